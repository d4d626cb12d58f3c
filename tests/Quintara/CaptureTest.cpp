// The print-start capture thread against the emulated printer: the signal is the step motor's start
// sensor in the main-board sensor word, read through the job parameters with the sensor mode of the
// step-motor settings.
#include "QuintaraFixture.h"

#include "CSerialize_AxisPrint.h"
#include "CapturePrintStartSignal.h"
#include "GC_Helper.h"
#include "Tessaline.h"

namespace
{
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;
using draviktest::Report_Set;
using quintaratest::EndBound_ms;

constexpr int StartSensorBit = 9;

class QuintaraCapture : public quintaratest::QuintaraTest
{
protected:
    void SetUp() override
    {
        quintaratest::QuintaraTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::Initialize());
        Mode_Set(1);
        Signal_Set(false);
    }
    void TearDown() override
    {
        Tessaline::UnInitialize();
        quintaratest::QuintaraTest::TearDown();
    }

    // Both step motors (Y and Y2) watch the same start sensor in the given mode: 1 high-active,
    // 2 low-active, others always present.
    static void Mode_Set(int32_t mode)
    {
        std::vector<SStepMotorInfo> motors;
        for (int32_t motor : {2, 6})
        {
            SStepMotorInfo info;
            info.MotorId = motor;
            info.PrintStartSignalMode = mode;
            info.Key = SSensorParam_Key(EBoardType(1), 0, StartSensorBit);
            motors.push_back(info);
        }
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
    }
    static void Signal_Set(bool high) { Report_Set(EEmuReportWord::MainBoardSensor, high ? 1u << StartSensorBit : 0u); }
};
} // namespace

// Present at the first poll in every mode that reports it: latched and ended by itself.
TEST_F(QuintaraCapture, SignalPresentAtOnceEndsByItself)
{
    const struct
    {
        int32_t mode;
        bool high;
    } rows[] = {{1, true}, {2, false}, {0, false}, {3, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " level " << row.high);
        Mode_Set(row.mode);
        Signal_Set(row.high);
        CapturePrintStartSignal capture;
        EXPECT_FALSE(capture.IsReceived());
        ASSERT_TRUE(capture.Create());
        ASSERT_TRUE(Ends(capture)) << "ends without a stop";
        EXPECT_TRUE(capture.IsReceived());
    }
}

// Absent: the thread keeps polling until its owner stops it, and reports nothing received.
TEST_F(QuintaraCapture, SignalNeverPresentPollsUntilStopped)
{
    for (const auto& [mode, high] : {std::pair{1, false}, std::pair{2, true}})
    {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        Mode_Set(mode);
        Signal_Set(high);
        CapturePrintStartSignal capture;
        ASSERT_TRUE(capture.Create());
        EXPECT_FALSE(capture.Wait_Exit(1000)) << "still polling after 1 s of clock time";
        EXPECT_TRUE(capture.StopAndWaitExit(EndBound_ms));
        EXPECT_FALSE(capture.IsReceived());
    }
}

// Seen while the sender is still busy, then gone: the flag stays latched.
TEST_F(QuintaraCapture, SignalSeenThenGoneStaysLatched)
{
    CapturePrintStartSignal capture;
    ASSERT_TRUE(capture.Create());
    EXPECT_FALSE(capture.Wait_Exit(300));
    Signal_Set(true);
    ASSERT_TRUE(Ends(capture));
    Signal_Set(false);
    EXPECT_TRUE(capture.IsReceived());
}

// A second Create while the thread runs fails; the object's destructor stops and joins a running
// thread (the fixture checks that no thread body is left).
TEST_F(QuintaraCapture, SecondCreateFailsAndDestructorJoins)
{
    const std::string mark = Log_Mark();
    {
        CapturePrintStartSignal capture;
        ASSERT_TRUE(capture.Create());
        EXPECT_FALSE(capture.Create());
        EXPECT_TRUE(capture.joinable());
    }
    EXPECT_GE(Count_Of(Log_After(mark), ",Create,"), 1) << "the refused start logs in Create";
}
