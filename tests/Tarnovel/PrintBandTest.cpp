// One band handed to the packet boards through the motion API: the X travel check and its bus message,
// the band command as it reaches the board, the wait for room in the band-command queue and the
// outcomes the job sender sees (sent, refused for good, not sent and to be tried again).
#include <atomic>
#include <thread>

#include "CM_Helper.h"
#include "CPrint_Band.h"
#include "EmuMotion.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"
#include "TarnovelUsbFixture.h"

using namespace tarnoveltest;

namespace
{
constexpr uint32_t Cmd_PrintBand = 34;
constexpr uint32_t WorkStatus_Reg = 19;

// Limit 10000 px, run-up 100 px, two pixels a fire: a band of 100 fires spans 200 px, its travel 400 px.
CPrint_Band::SInParam Input()
{
    CPrint_Band::SInParam in;
    in.channelCount = 1;
    in.xAccDis_pixel = 100;
    in.xLimitPosition_pixel = 10000;
    in.freqDiv = 2;
    return in;
}

SBandInfo_PrintData Band(int32_t xStart, EScanDirection_X dir = EScanDirection_X::Left2Right, int32_t yStep = 0)
{
    SBandInfo_PrintData band;
    band.channel = 0;
    band.index = 7;
    band.frameCountOfFire = 3;
    band.fireCount = 100;
    band.xDir = dir;
    band.xStartPos = xStart;
    band.speed = 500;
    band.yStep = yStep;
    band.progress = 12.5f;
    return band;
}

class PrintBandTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        TarnovelTest::TearDown();
    }

    // A full band-command queue on channel 0: capacity 1 and one band whose X sweep lasts until stopped.
    static void Queue_Fill()
    {
        Motion_On();
        Emu().BandQueue_Capacity_Set(1);
        Axis_Slow(EEmuAxis::X, true);
        ASSERT_TRUE(TarnovelHelper::PrintOneBand(false, Input(), Band(1000)));
        ASSERT_EQ(Emu().BandQueue_Size(0), 1u);
        Emu().PacketRecords_Clear();
    }
};
} // namespace

TEST_F(PrintBandTest, TheXTravelWithItsRunUpMustStayWithinZeroAndTheLimit)
{
    struct Case
    {
        const char* name;
        EScanDirection_X dir;
        int32_t xStart;
        bool sent;
    };
    // Travel: xStart - 100 up to xStart + 300.
    const Case cases[] = {
        {"start on 0", EScanDirection_X::Left2Right, 100, true},
        {"start one below 0", EScanDirection_X::Left2Right, 99, false},
        {"end on the limit", EScanDirection_X::Left2Right, 9700, true},
        {"end one past the limit", EScanDirection_X::Left2Right, 9701, false},
        {"backwards: end on 0", EScanDirection_X::Right2Left, 100, true},
        {"backwards: end one below 0", EScanDirection_X::Right2Left, 99, false},
        {"backwards: start on the limit", EScanDirection_X::Right2Left, 9700, true},
        {"backwards: start one past the limit", EScanDirection_X::Right2Left, 9701, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        CM_Helper::Recorder_Start();
        // A refused band is done with as well: sending it again would only be refused again.
        EXPECT_TRUE(TarnovelHelper::PrintOneBand(false, Input(), Band(c.xStart, c.dir)));
        EXPECT_EQ(Commands_Of(Cmd_PrintBand).size(), c.sent ? 1u : 0u);
        EXPECT_EQ(proceduretest::Posted(EBrannochId::InvalidValue_Origin_JobWidth), c.sent ? 0u : 1u);
    }

    // Backwards the travel starts at the far end, and the log says so.
    const std::string mark = Log_Mark();
    EXPECT_TRUE(TarnovelHelper::PrintOneBand(false, Input(), Band(99, EScanDirection_X::Right2Left)));
    EXPECT_NE(Log_After(mark).find("startMovePos =399 endMovePos = -1 m_xLimitPosition =10000"), std::string::npos);
}

TEST_F(PrintBandTest, TheBandCommandCarriesTheRecordByteForByte)
{
    struct Case
    {
        const char* name;
        EScanDirection_X dir;
        int32_t yStep;
        std::vector<uint8_t> payload;
        const char* logged;
    };
    const Case cases[] = {
        // Word 0: frames per fire, X direction code, frequency division, Y direction; then fire count,
        // X start, speed x frequency division, |Y step|, band index.
        {"forward, Y step 0", EScanDirection_X::Left2Right, 0,
         {3, 1, 2, 1, 100, 0, 0, 0, 0xE8, 3, 0, 0, 0xE8, 3, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0},
         "channel=0,index=7,xDir=Left2Right,frameCountOfFire=3,fireCount=100,xStartPos=1000,speed=500,yStep=0,"
         "freqDiv=2"},
        {"backwards, Y step -5", EScanDirection_X::Right2Left, -5,
         {3, 0, 2, 0, 100, 0, 0, 0, 0xE8, 3, 0, 0, 0xE8, 3, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}, "xDir=Right2Left"},
        // A direction without a name is logged as "None" and the band still goes out.
        {"direction 7", EScanDirection_X(7), 300,
         {3, 0, 2, 1, 100, 0, 0, 0, 0xE8, 3, 0, 0, 0xE8, 3, 0, 0, 0x2C, 1, 0, 0, 7, 0, 0, 0}, "xDir=None"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        EXPECT_TRUE(TarnovelHelper::PrintOneBand(false, Input(), Band(1000, c.dir, c.yStep)));
        const auto sent = Commands_Of(Cmd_PrintBand);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Channel, 0);
        EXPECT_EQ(sent[0].Payload, c.payload);
        EXPECT_NE(Log_After(mark, "Info").find(c.logged), std::string::npos);
    }
}

TEST_F(PrintBandTest, AFullQueueIsPolledUntilItHasRoomThenTheBandGoesOut)
{
    Queue_Fill();
    // The board finishes the band in progress after the step has found the queue full three times.
    std::atomic<int> fullReads{0};
    Emu().PacketReg_HookRead_Set(1, WorkStatus_Reg, [&](int, uint8_t, uint32_t value) {
        if ((value & 0x80) != 0 && ++fullReads == 3)
            CEmuMotion::Instance().Move_Stop(EEmuAxis::X);
        return value;
    });
    const std::string mark = Log_Mark();
    EXPECT_TRUE(TarnovelHelper::PrintOneBand(false, Input(), Band(2000)));
    EXPECT_GE(fullReads.load(), 3);
    EXPECT_EQ(Commands_Of(Cmd_PrintBand).size(), 1u);
    EXPECT_EQ(Log_After(mark).find("still full"), std::string::npos);
    Emu().PacketReg_HookRead_Set(1, WorkStatus_Reg, nullptr);
}

TEST_F(PrintBandTest, AQueueStillFullAtTheBoundLeavesTheBandUnsentAndReportsFailure)
{
    Queue_Fill();
    const std::string mark = Log_Mark();
    const int64_t began = CTiberonClock::Now_ms();
    CPrint_Band band;
    ASSERT_TRUE(band.Create(Input(), Band(2000)));
    ASSERT_TRUE(Ends(band));
    EXPECT_FALSE(band.CustomSuccess_Get());
    EXPECT_GE(CTiberonClock::Now_ms() - began, int64_t(CPrint_Band::QueueFullBound_ms));
    EXPECT_TRUE(Commands_Of(Cmd_PrintBand).empty());
    // One read every 100 ms, and one more after the bound.
    const size_t reads = RegAccess_Of(1, WorkStatus_Reg).size();
    EXPECT_GE(reads, 2u);
    EXPECT_LE(reads, CPrint_Band::QueueFullBound_ms / CPrint_Band::QueuePoll_ms + 2);
    EXPECT_NE(Log_After(mark).find("still full after 5000 ms; band 7 not sent"), std::string::npos);
    CEmuMotion::Instance().Move_Stop(EEmuAxis::X);
}

TEST_F(PrintBandTest, ALostLinkOrARefusedCommand)
{
    // A band command without reply is sent again on the next loop.
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, int(Cmd_PrintBand), 1, 0});
    std::string mark = Log_Mark();
    EXPECT_TRUE(TarnovelHelper::PrintOneBand(false, Input(), Band(1000)));
    EXPECT_EQ(Commands_Of(Cmd_PrintBand).size(), 2u);
    EXPECT_NE(Log_After(mark).find("Cmd_Print_Band(...) failure."), std::string::npos);

    // With the link gone the band is not sent, and the sender hears so.
    Emu().PacketRecords_Clear();
    CEmuMotion::Instance().Link_Drop(true);
    mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::PrintOneBand(false, Input(), Band(1000)));
    CEmuMotion::Instance().Link_Drop(false);
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
    EXPECT_NE(Log_After(mark).find("Network disconnect"), std::string::npos);
}

namespace
{
using PrintBandUsbTest = tarnovelusbtest::TarnovelUsbTest;
}

TEST_F(PrintBandUsbTest, OnUsbTheStepEndsAtTheQueueCheckAndTheBandCountsAsDone)
{
    const std::string mark = draviktest::Log_Mark();
    CPrint_Band band;
    ASSERT_TRUE(band.Create(Input(), Band(1000)));
    ASSERT_TRUE(Ends(band));
    EXPECT_TRUE(band.CustomSuccess_Get());
    EXPECT_TRUE(TarnovelHelper::PrintOneBand(false, Input(), Band(1000)));
    const std::string log = draviktest::Log_After(mark);
    EXPECT_NE(log.find(",Judge_BandCmdQueue,"), std::string::npos);
    EXPECT_EQ(draviktest::Log_After(mark, "Info").find("channel=0,index=7"), std::string::npos);
}
