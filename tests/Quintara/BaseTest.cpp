// The sender base's life cycle against the emulated printer: the style table, the thread start and its
// refusals, the pool emptied before a job, request routing with its bus message, the band-data and
// band-command objects, and deleting a sender in every state it can be in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BandInfo_SendProcedure.h"
#include "BaseTestSender.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_DPOption.h"
#include "SendPrintCmd_Ve1.h"
#include "QuintaraFixture.h"
#include "Tessaline.h"

namespace
{
using basetest::CFlagProcedure;
using basetest::CFlagRecord;
using basetest::CTestSender;
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;
using proceduretest::Posted;
using tarnoveltest::EndBound_ms;

using quintaratest::BandPool;
using quintaratest::SRecordShape;

class BaseLifeTest : public quintaratest::QuintaraTest
{
protected:
    void SetUp() override
    {
        quintaratest::QuintaraTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::Initialize());
        ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({8}, false));
    }

    ISendPrintCmd::SInParam Param(BandPool& pool) const
    {
        ISendPrintCmd::SInParam param;
        param.frequencyDivision = 2;
        param.bandInfoQueue = pool.Get();
        return param;
    }

    void TearDown() override
    {
        Tessaline::UnInitialize();
        quintaratest::QuintaraTest::TearDown();
    }
};

TEST(SendPrintCmdCreateTest, EveryStyleWithoutAClassOfItsOwnGetsTheDefaultSender)
{
    for (const int style : {0, 1, 3, 4, 5, 12, 17, 99, -1})
    {
        std::unique_ptr<ISendPrintCmd> sender(SendPrintCmd_Create(static_cast<EPrinterStyle>(style)));
        ASSERT_NE(sender, nullptr) << style;
        EXPECT_NE(dynamic_cast<CSendPrintCmd_Ve1*>(sender.get()), nullptr) << style;
        EXPECT_FALSE(sender->I_joinable()) << style;
    }
}

TEST_F(BaseLifeTest, CreateEmptiesThePoolStartsTheNamedThreadAndRefusesASecondJob)
{
    BandPool pool;
    SRecordShape move;
    move.type = EBandInfoType::Move;
    ASSERT_TRUE(pool.Push(move)); // records an earlier job never printed
    ASSERT_TRUE(pool.Push(move));

    CTestSender sender;
    std::atomic<int> fullAtFirstLoop{-1};
    sender.loop = [&](CTestSender& self) {
        int unseen = -1;
        fullAtFirstLoop.compare_exchange_strong(unseen, pool.Waiting());
        return !self.WaitStop(10);
    };
    ASSERT_TRUE(sender.I_Create(Param(pool)));
    EXPECT_TRUE(sender.I_joinable());
    EXPECT_EQ(sender.ThreadName(), "CSendPrintCmd_Ve1");
    ASSERT_TRUE(tarnoveltest::Eventually([&] { return fullAtFirstLoop.load() >= 0; }));
    EXPECT_EQ(fullAtFirstLoop.load(), 0);
    EXPECT_EQ(pool.Free(), 2);

    // A second job while the first runs: refused, the first keeps its parameters and its thread.
    BandPool other;
    ISendPrintCmd::SInParam second = Param(other);
    second.frequencyDivision = 7;
    const std::string mark = Log_Mark();
    EXPECT_FALSE(sender.I_Create(second));
    EXPECT_EQ(sender.m_param.frequencyDivision, 2);
    EXPECT_EQ(sender.m_param.bandInfoQueue, pool.Get());
    EXPECT_TRUE(sender.I_joinable());
    EXPECT_FALSE(sender.I_Wait_Exit(0));
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);

    sender.Stop();
    EXPECT_TRUE(sender.I_Wait_Exit(EndBound_ms));
    EXPECT_FALSE(sender.I_joinable());
}

TEST_F(BaseLifeTest, CreateWithoutAPoolStartsNothing)
{
    CTestSender sender;
    ISendPrintCmd::SInParam param;
    param.frequencyDivision = 1;
    EXPECT_FALSE(sender.I_Create(param));
    EXPECT_FALSE(sender.I_joinable());
}

TEST_F(BaseLifeTest, RequestsReachTheClassAndAnAbortIsAlwaysAnnounced)
{
    CTestSender sender;
    sender.abortResult = false;
    EXPECT_FALSE(sender.I_Print_Abort());
    EXPECT_EQ(sender.aborts.load(), 1);
    EXPECT_EQ(Posted(EBrannochId::Print_Abort), 1u);

    sender.abortResult = true;
    EXPECT_TRUE(sender.I_Print_Abort());
    EXPECT_EQ(Posted(EBrannochId::Print_Abort), 2u);

    const std::string mark = Log_Mark();
    sender.pauseResult = false;
    EXPECT_FALSE(sender.I_Print_Pause());
    sender.pauseResult = true;
    EXPECT_TRUE(sender.I_Print_Pause());
    EXPECT_EQ(sender.pauses.load(), 2);
    EXPECT_EQ(Count_Of(Log_After(mark, "Info"), "Pos"), 2);

    sender.resumeResult = false;
    EXPECT_FALSE(sender.I_Print_Resume());
    EXPECT_EQ(sender.resumes.load(), 1);

    sender.IsInAtomicOperation_Set(true);
    EXPECT_TRUE(sender.IsInAtomicOperation_Get());
    sender.IsInAtomicOperation_Set(false);
    EXPECT_FALSE(sender.IsInAtomicOperation_Get());
}

TEST_F(BaseLifeTest, ReportersPostOneBytePayloadsAndFailWhenRefused)
{
    struct SRow
    {
        bool (*report)(bool);
        EBrannochId id;
    };
    for (const SRow row : {SRow{&CTestSender::Report_MediaExist, EBrannochId::Media_Exist_Signal},
                           SRow{&CTestSender::Report_PrintStartSignal, EBrannochId::PrintStart_Signal}})
    {
        CM_Helper::Recorder_Start();
        EXPECT_TRUE(row.report(true));
        EXPECT_TRUE(row.report(false));
        std::vector<std::vector<uint8_t>> payloads;
        for (const auto& m : CM_Helper::Recorded_Get())
            if (m.id == row.id)
                payloads.push_back(m.payload);
        EXPECT_EQ(payloads, (std::vector<std::vector<uint8_t>>{{1}, {0}}));
        CM_Helper::PostRefused_Set(true);
        const std::string mark = Log_Mark();
        EXPECT_FALSE(row.report(true));
        CM_Helper::PostRefused_Set(false);
        EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);
    }
}

TEST_F(BaseLifeTest, JobObjectsAreCreatedOnceAndReleasedOnce)
{
    CTestSender sender;
    EXPECT_TRUE(sender.SpecialParam_Release()); // nothing there yet
    ASSERT_TRUE(sender.SpecialParam_Init());
    Data_2_Channel_All* splitter = sender.m_data2ChannelAll;
    BandInfo_SendProcedure* procedure = sender.m_bandInfoSendProcedure;
    ASSERT_NE(splitter, nullptr);
    ASSERT_NE(procedure, nullptr);
    EXPECT_TRUE(procedure->IsRunning());
    EXPECT_EQ(procedure->Param_Get().channelCount,
              static_cast<int32_t>(GC_Helper::NetworkCommon().MacChannel_list().size()));

    ASSERT_TRUE(sender.SpecialParam_Init());
    EXPECT_EQ(sender.m_data2ChannelAll, splitter);
    EXPECT_EQ(sender.m_bandInfoSendProcedure, procedure);

    EXPECT_TRUE(sender.SpecialParam_Release());
    EXPECT_EQ(sender.m_data2ChannelAll, nullptr);
    EXPECT_EQ(sender.m_bandInfoSendProcedure, nullptr);
    EXPECT_TRUE(sender.SpecialParam_Release());
    EXPECT_EQ(CustomThreadBase::RunningCount(), m_threadsBefore);
}

// Deleting a sender frees what it holds, whether its thread ended early, still waits or never ran.
TEST_F(BaseLifeTest, DeletingASenderStopsAndFreesEverythingItHolds)
{
    enum class EWhen
    {
        NeverStarted,
        EndedEarly,
        StillWaiting
    };
    for (const EWhen when : {EWhen::NeverStarted, EWhen::EndedEarly, EWhen::StillWaiting})
    {
        SCOPED_TRACE(static_cast<int>(when));
        BandPool pool;
        std::atomic<bool> childGone{false};
        std::atomic<bool> captureGone{false};
        std::atomic<bool> recordGone{false};
        auto* sender = new CTestSender;
        ASSERT_TRUE(sender->SpecialParam_Init());
        sender->m_childProcedure = new CFlagProcedure(childGone);
        ASSERT_TRUE(sender->m_childProcedure->Start("child"));
        sender->m_capturePrintStartSignal = new CFlagProcedure(captureGone);
        ASSERT_TRUE(sender->m_capturePrintStartSignal->Start("capture"));
        sender->m_currentBandInfo = new CFlagRecord(recordGone);
        if (when == EWhen::EndedEarly)
        {
            sender->loop = [](CTestSender&) { return false; };
            ASSERT_TRUE(sender->I_Create(Param(pool)));
            ASSERT_TRUE(sender->I_Wait_Exit(EndBound_ms));
        }
        if (when == EWhen::StillWaiting)
        {
            // The job waits for records that never come (an hour of clock time per round).
            sender->loop = [](CTestSender& self) { return !self.WaitStop(3600000); };
            ASSERT_TRUE(sender->I_Create(Param(pool)));
            ASSERT_TRUE(tarnoveltest::Eventually([&] { return sender->IsRunning(); }));
        }
        delete static_cast<ISendPrintCmd*>(sender);
        EXPECT_TRUE(childGone);
        EXPECT_TRUE(captureGone);
        EXPECT_TRUE(recordGone);
        EXPECT_EQ(CustomThreadBase::RunningCount(), m_threadsBefore);
    }
}
} // namespace
