// Band intake of the flatbed sender: the end of the stream, records of every type, the Y target move
// that re-homes Y, and a record that cannot be given back at once.
#include "LoBandFixture.h"

#include "CSerialize_AxisParam.h"
#include "CSerialize_SensorConfig.h"
#include "PS_Helper.h"

namespace
{
using namespace lobandtest;

TEST_F(LoBandTest, AnEmptyJobGoesFromTheBandWaitToItsEnd)
{
    m_sender = std::make_unique<SendPrintCmd_Lo1>();
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({}));
    ASSERT_TRUE(Job_Ends());
    const auto steps = Steps();
    EXPECT_TRUE(InOrder(steps, {"WaitBandInfo", "AllBandSendCompleted", "Last_Procedure"})) << Join(steps);
    EXPECT_EQ(Count(steps, "Band_Check_Relative"), 0u) << Join(steps);
    EXPECT_NE(Log_After(mark, "Info").find("Band complete"), std::string::npos);
    EXPECT_TRUE(HasText(StepTexts(), L"Lo1:All Band Send Completed!"));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(LoBandTest, TheCompleteFlagAloneDoesNotEndTheLoop)
{
    // The sender first looks at its pool only once the writer has passed on the band and marked its
    // output complete: the band is still there and is printed.
    At({{ELoStep::WaitBandInfo,
         [this] {
             EXPECT_TRUE(Eventually([this] { return m_bands->Output() && m_bands->Output()->complete_flag_get(); }));
         }}});
    ASSERT_TRUE(Job_Start({Band(0)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(m_bands->BandsPrinted(), 1);
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,WaitBandInfo,Band_Check_Relative,CurrentBandInfo_Get,"
                             "BandCmd_Prepare,BandCmd_Process,"
                             "BandCmd_IsMotorBusy_X,BandCmd_Move2StartPos_X_Start,BandCmd_Process_IsMotorBusy_X,"
                             "BandCmd_Process_SetParam,BandCmd_Process_SetUVLight,BandCmd_Process_IsMotorBusy_Y,"
                             "BandCmd_Process_FireStart,BandCmd_Process_CarMove2Printing,"
                             "BandCmd_Process_CheckPassDone,BandCmd_Process_IsPrintOK,BandCmd_Process_Step_Y_Move,"
                             "BandCmd_Process_IsPrintJetOutOK,BandCmd_Process_SetUVLight2,"
                             "BandCmd_Process_CarMoveBack,BandCmd_Process_BandInfo_Complete,Input_Release,"
                             "WaitBandInfo,AllBandSendCompleted");
    EXPECT_EQ(Messages(), "11");
    // The step texts of one band, from the wait to the end of the stream.
    const std::vector<std::wstring> band = {
        L"Lo1:Band Check Relative!", L"Lo1:Current Band Info Get!", L"Lo1:BandCmd Process!",
        L"Lo1:Check Is MotorX Busy!", L"Lo1:BandCmd Move to StartPos X Start!",
        L"Lo1:BandCmd Process Is MotorX Busy!", L"Lo1:BandCmd Process SetParam!",
        L"Lo1:BandCmd Process SetUVParam!", L"Lo1:BandCmd Process Is MotorY Busy!",
        L"Lo1:BandCmd Process Fire Start!", L"Lo1:BandCmd Process CarMove to Printing!",
        L"Lo1:BandCmd Process Check PassDone!", L"Lo1:BandCmd Process Is Print OK!",
        L"Lo1:BandCmd Process Step Y Move!", L"Lo1:Is Printing JetOut OK!",
        L"Lo1:BandCmd Process Band Info Complete!", L"Lo1:Input Release!", L"Lo1:Wait Band Info!",
        L"Lo1:All Band Send Completed!"};
    const auto texts = StepTexts();
    const auto from = std::find(texts.begin(), texts.end(), band.front());
    ASSERT_NE(from, texts.end());
    ASSERT_GE(static_cast<size_t>(texts.end() - from), band.size());
    EXPECT_EQ(std::vector<std::wstring>(from, from + static_cast<std::ptrdiff_t>(band.size())), band);
}

TEST_F(LoBandTest, RecordsOfAnUnknownTypeOrOfTheKernelsOwnEndTheJob)
{
    // Types the base refuses stop in BandCmd_Prepare; the colour-group marks pass it and are refused by
    // the dispatch.
    const struct
    {
        int type;
        const char* lastStep;
    } cases[] = {{0, "BandCmd_Prepare"}, {8, "BandCmd_Prepare"}, {6, "BandCmd_Process"}, {7, "BandCmd_Process"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Job_Start({OfType(static_cast<EBandInfoType>(c.type)), Band(1)}));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), c.lastStep) << Join(steps);
        EXPECT_EQ(m_bands->BandsPrinted(), 0);
        const std::string errors = Log_After(mark);
        EXPECT_NE(errors.find("bandInfoType = " + std::to_string(c.type)), std::string::npos) << errors;
        EXPECT_NE(errors.find("m_processState = " + std::to_string(StateOf(ELoStep::Band_Check_Relative) +
                                                                    (c.type == 6 || c.type == 7 ? 5 : 4))),
                  std::string::npos)
            << errors;
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        Sender_End();
    }
}

TEST_F(LoBandTest, AYTargetMoveInAbsoluteModeReHomesYAndOtherMovesDoNot)
{
    const struct
    {
        int32_t mode;
        EAxisPosition position;
        const char* next;
    } cases[] = {
        {1, EAxisPosition::TargetPosition, "Motor2Origin_Y_Start"},
        {1, EAxisPosition::Distance, "BandCmd_Process_Move"},
        {0, EAxisPosition::TargetPosition, "BandCmd_Process_Move"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(static_cast<int>(c.position));
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.positioningMode = c.mode;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Job_Start({Move(EMotorId::Y, c.position, 40, 40)}));
        ASSERT_TRUE(Job_Ends());
        const auto steps = Steps();
        EXPECT_TRUE(InOrder(steps, {"BandCmd_Process", c.next, "Input_Release", "AllBandSendCompleted"}))
            << Join(steps);
        const bool rehome = std::string(c.next) == "Motor2Origin_Y_Start";
        EXPECT_EQ(Count(steps, "Motor2Origin_Y_Start") > 0, rehome) << Join(steps);
        if (rehome)
        {
            EXPECT_NE(Log_After(mark, "Info").find("Lo1::BandCmd_Process_Move colorInfoString="),
                      std::string::npos);
            EXPECT_TRUE(HasText(StepTexts(), L"Lo1:MotorY To Origin Start!"));
        }
        Sender_End();
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
    }
}

TEST_F(LoBandTest, ARecordThatCannotBeGivenBackStaysHeldUntilThereIsRoom)
{
    // At the first release the writer has passed on the second band and waits for more: fill its
    // pool's free list so that the record finds no room.
    size_t fillers = 0;
    At({{ELoStep::Input_Release, [&] {
             CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_bands->Output();
             ASSERT_NE(pool, nullptr);
             ASSERT_TRUE(Eventually([pool] { return pool->full_wait_pop(0); }));
             for (;;)
             {
                 auto* filler = new BandInfo_Base(EBandInfoType::Move);
                 if (!pool->empty_push(filler, 0))
                 {
                     delete filler;
                     break;
                 }
                 ++fillers;
             }
         }}});
    ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::Distance, 10), Band(1)}, false));
    ASSERT_TRUE(Eventually([this] { return m_sender->ProcessState_Get() == StateOf(ELoStep::Input_Release); }));
    const int64_t from = CTiberonClock::Now_ms();
    ASSERT_TRUE(Eventually([from] { return CTiberonClock::Now_ms() - from >= 1000; }));
    // Tried again and again for a second: still held, the next band not taken.
    EXPECT_EQ(m_sender->ProcessState_Get(), StateOf(ELoStep::Input_Release));
    EXPECT_EQ(Count(Steps(), "WaitBandInfo"), 1u) << Join(Steps());
    ASSERT_GT(fillers, 0u);
    // Room again (as many records out of the free list as were put in): the record goes back, the
    // next band is printed and the job ends.
    for (size_t i = 0; i < fillers; ++i)
    {
        BandInfo_Base* taken = nullptr;
        ASSERT_TRUE(m_bands->Output()->empty_pop(taken, 0));
        delete taken;
    }
    m_pool.Complete();
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(m_bands->BandsPrinted(), 1);
    EXPECT_EQ(Count(Steps(), "Input_Release"), 2u) << Join(Steps());
}

// The classes' rows of the band intake, one table with a column per class.
TEST_F(LoBandTest, BandIntakeByClass)
{
    const struct
    {
        int lo;
        bool debugSkipsCheck;     // debug mode runs no per-band check
        const char* yTargetNext;  // where a Y target move goes with Y in absolute mode
        bool colorText;           // the re-homing logs the colour group's text first
        const char* jobEnd;       // the step after the band stream's end
        const wchar_t* jobEndText; // and its text (null: none)
    } rows[] = {
        {1, false, "Motor2Origin_Y_Start", true, "JobComplete_2_DeviceOutput", L"Lo1:JobComplete to DeviceOutput!"},
        {2, true, "Motor2Origin_Y_Start", false, "PrintComplete_Start", L"Lo2:Print Complete Start!"},
        {3, true, "Motor2Origin_Y_Start", false, "PrintComplete_Start", nullptr},
        {4, false, "BandCmd_Process_Move", false, "JobComplete_2_DeviceOutput", L"Lo4:JobComplete to DeviceOutput!"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.lo);
        const std::string prefix = "Lo" + std::to_string(row.lo) + ":";
        // A Y target move with the Y axis in absolute mode: the re-homing, or (Lo4) "failure" and an
        // ordinary move band.
        {
            SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
            y.positioningMode = 1;
            ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
            Bands_Renew(row.lo);
            draviktest::Emu().Flatbed_Records_Clear();
            CM_Helper::Recorder_Stop();
            CM_Helper::Recorder_Start();
            const int32_t target = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y()) + 400;
            const std::string mark = Log_Mark();
            ASSERT_TRUE(Job_Start({Move(EMotorId::Y, EAxisPosition::TargetPosition, 0, target)}));
            ASSERT_TRUE(Job_Ends());
            const auto steps = Steps();
            EXPECT_TRUE(InOrder(steps, {"BandCmd_Process", row.yTargetNext, "Input_Release", "AllBandSendCompleted"}))
                << Join(steps);
            const bool rehome = std::string(row.yTargetNext) == "Motor2Origin_Y_Start";
            EXPECT_EQ(Count(steps, "Motor2Origin_Y_Start") > 0, rehome) << Join(steps);
            const std::wstring wprefix(prefix.begin(), prefix.end());
            EXPECT_TRUE(HasText(StepTexts(), wprefix + (rehome ? L"MotorY To Origin Start!" : L"BandCmd Process Move!")));
            const std::string info = Log_After(mark, "Info");
            EXPECT_EQ(info.find(prefix + ":BandCmd_Process_Move colorInfoString=") != std::string::npos,
                      row.colorText || !rehome)
                << info;
            const std::string errors = Log_After(mark);
            EXPECT_EQ(errors.find("[SendPrintCmd_LoMachine_Band.cpp,BandCmd_Process,") != std::string::npos, !rehome)
                << errors;
            if (!rehome)
            {
                EXPECT_FALSE(Moves(EEmuMotor::Y0).empty());
            }
            Sender_End();
            y.positioningMode = 0;
            ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        }
        // The end of the band stream: the class's first job-end step and its text.
        {
            Bands_Renew(row.lo);
            m_probe->JobEnd_Run(true);
            CM_Helper::Recorder_Stop();
            CM_Helper::Recorder_Start();
            ASSERT_TRUE(Job_Start({}));
            ASSERT_TRUE(Job_Ends());
            const auto steps = Steps();
            ASSERT_GE(steps.size(), 2u);
            EXPECT_EQ(steps[steps.size() - 2], "AllBandSendCompleted") << Join(steps);
            EXPECT_EQ(steps.back(), row.jobEnd) << Join(steps);
            // The last text before the empty one the sender's end posts.
            auto texts = StepTexts();
            while (!texts.empty() && texts.back().empty())
                texts.pop_back();
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back(), row.jobEndText ? row.jobEndText : L"Lo3:All Band Send Completed!");
            Sender_End();
        }
        // Debug mode with a medium sensor that reports no medium: Lo2 and Lo3 print without the check;
        // Lo1 and Lo4 post message 17 and pause at the check.
        {
            DebugMode_Set(true);
            SCertainSensorParam media;
            media.TriggerType = ESensorTriggerType::High;
            media.Key.bitNumber = 5;
            ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(media, false));
            draviktest::Emu().Register_Set(0x400E, 0x00);
            Bands_Renew(row.lo);
            CM_Helper::Recorder_Stop();
            CM_Helper::Recorder_Start();
            At({{ELoStep::Print_Pause_Start, [this] { m_sender->Stop(); }}});
            ASSERT_TRUE(Job_Start({Band(0)}));
            ASSERT_TRUE(Job_Ends());
            EXPECT_EQ(m_probe->BandsPrinted(), row.debugSkipsCheck ? 1 : 0) << Join(Steps());
            EXPECT_EQ(Messages().find("17") != std::string::npos, !row.debugSkipsCheck) << Messages();
            if (!row.debugSkipsCheck)
            {
                EXPECT_TRUE(InOrder(Steps(), {"Band_Check_Relative", "Print_Pause_Start"})) << Join(Steps());
            }
            Sender_End();
            ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(SCertainSensorParam{}, false));
            DebugMode_Set(false);
            PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        }
    }
}
} // namespace
