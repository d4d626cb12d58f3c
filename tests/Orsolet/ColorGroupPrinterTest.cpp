// The colour-group threads against the emulated printer: the print-start output switched by its
// device's whole output word once per colour group (nothing written on the USB link), the print-start
// signal awaited and reported until the emulated input rises, and Ve81's origin move taken from the Y
// and Y2 positions the boards report.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "ColorGroupSupport.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "Tessaline.h"

using namespace orsolettest;
using draviktest::Emu;
using draviktest::Report_Set;

namespace
{
constexpr int PrintStartOutputBit = 6;

void PrintStartOutput_Configure()
{
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"PrintStart", {0, 1u << PrintStartOutputBit}}}, false));
    SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
    common.PrintStartSignal_OutputName = "PrintStart";
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
}

std::vector<uint32_t> DriveWords()
{
    std::vector<uint32_t> words;
    for (const SEmuDriveOutputWrite& w : Emu().DriveOutputWrites_Get())
        if (w.Register == RegMain_DriveOutput)
            words.push_back(w.Value);
    return words;
}

void Sensor_Set(bool high)
{
    Report_Set(EEmuReportWord::MainBoardSensor, high ? 1u << PrintStartSensorBit : 0u);
}

class ColorGroupPrinter : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        pipeline::SMachine machine = Machine_Default();
        machine.colours = 2;
        machine.groups = 2;
        ASSERT_TRUE(Job_Setup(machine, 16, kRasterHeight));
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        Tessaline::UnInitialize();
        draviktest::DravikStackTest::TearDown();
    }
};

class ColorGroupPrinterUsb : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Job_Setup(Machine_Default(), 16, kRasterHeight));
        ASSERT_TRUE(Usb_Start());
    }
    void TearDown() override
    {
        Tessaline::UnInitialize();
        draviktest::DravikUsbTest::TearDown();
    }
};
} // namespace

// Present at once: the output's whole word once per colour group, no message 25.
TEST_F(ColorGroupPrinter, PrintStartOutputWordOncePerColourGroup)
{
    PrintStartOutput_Configure();
    PrintStartSignal_Set(2, 1);
    Sensor_Set(true);
    Emu().PacketRecords_Clear();
    for (int group = 0; group < 2; ++group)
    {
        SCOPED_TRACE(group);
        ASSERT_TRUE(Group_Prepare(group));
        const SRun run = Seam_Run(EStyle::Ve1, {{10}, {20}});
        EXPECT_TRUE(run.complete);
        EXPECT_EQ(DriveWords(), std::vector<uint32_t>(size_t(group) + 1, 1u << PrintStartOutputBit));
    }
    EXPECT_EQ(PrintStartSignals(), "");
}

// Absent: message 25 with 0, the thread polls (no output switched), the input rises: message 25 with
// 1, the output switched once, the bands follow (the last with the step to the job's end, the job having
// two colour groups). Every style that awaits the signal.
TEST_F(ColorGroupPrinter, PrintStartSignalAbsentThenPresent)
{
    PrintStartOutput_Configure();
    PrintStartSignal_Set(2, 1);
    const struct
    {
        EStyle style;
        int wait;
        const char* records;
    } rows[] = {
        {EStyle::Ve1, 11, "start | band i=0 y=10 step=20 p=10 | band i=1 y=20 step=160 p=100 | end"},
        {EStyle::Ve2, 9, "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=160 p=100"},
        {EStyle::Ve08, 9, "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=160 p=100"},
        {EStyle::Ve6, 7, "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=160 p=100"},
        {EStyle::Ve80, 7, "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=160 p=100"},
        {EStyle::Ve81, 10, "band i=0 y=10 step=20 p=10 | band i=1 y=20 step=160 p=100"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(Style_Name(row.style));
        Sensor_Set(false);
        Emu().PacketRecords_Clear();
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        CBoardBands pool(4);
        ASSERT_TRUE(pool.Push({10}));
        ASSERT_TRUE(pool.Push({20}));
        pool.Complete();
        std::unique_ptr<ISeam> seam = Seam_Make(row.style);
        RipFile_Data_ColorGroup_Machine& thread = seam->Thread();
        std::mutex mutex;
        std::condition_variable arrived;
        bool waiting = false;
        thread.StateHook_Set([&](int state) {
            if (state != row.wait)
                return;
            std::lock_guard<std::mutex> lock(mutex);
            waiting = true;
            arrived.notify_all();
        });
        ASSERT_TRUE(seam->Seam_Start(pool.Get()));
        CDrain drain(thread);
        {
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(60), [&] { return waiting; }));
        }
        EXPECT_FALSE(thread.I_Wait_Exit(300)) << "waits while the input is low";
        EXPECT_EQ(thread.ProcessState_Get(), row.wait);
        EXPECT_EQ(PrintStartSignals(), "0");
        EXPECT_TRUE(DriveWords().empty());
        Sensor_Set(true);
        EXPECT_TRUE(drain.Complete());
        EXPECT_EQ(Join(drain.Records()), row.records);
        EXPECT_TRUE(thread.I_Wait_Exit(60000));
        EXPECT_EQ(PrintStartSignals(), "0,1");
        EXPECT_EQ(DriveWords(), std::vector<uint32_t>{1u << PrintStartOutputBit});
    }
}

// Ve81's origin move is a distance from the position the board reports when the record is made: Y from
// the automatic report, Y2 from its register; from the far end in direction 2. A difference beyond a
// 32-bit count ends the thread in the origin step.
TEST_F(ColorGroupPrinter, Ve81OriginMoveFromTheReportedPosition)
{
    const int origin = GC_Helper::mm_2_pulse_Y(5.0f);
    struct SRow
    {
        const char* what;
        EMotorId motor;
        EDirectionGeneral direction;
        uint32_t reported;
        std::string records;
    };
    const std::vector<SRow> rows = {
        {"Y ahead of the origin", EMotorId::Y, EDirectionGeneral::Positive, 1000,
         "move Y dist=" + std::to_string(origin - 1000)},
        {"Y behind the origin, direction 2", EMotorId::Y, EDirectionGeneral::Negative, 50,
         "move Y dist=" + std::to_string(origin + 200 - 50)},
        {"Y2 from its register", EMotorId::Y2, EDirectionGeneral::Positive, 700,
         "move Y2 dist=" + std::to_string(origin - 700)},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        StepMotor_Set(row.motor);
        YDirection_Set(row.direction);
        Step_Set(EMotorId::Y, 20.0, 10);
        AxisFlags_Set(Flags_FromOrigin());
        YOrigin_Set(5.0f);
        if (row.motor == EMotorId::Y2)
            Emu().PacketReg_Set(0, 1, 0, RegMain_MotorPos_Y2, row.reported);
        else
            Report_Set(EEmuReportWord::MotorPos_Y, row.reported);
        const SRun run = Seam_Run(EStyle::Ve81, {});
        EXPECT_TRUE(run.complete);
        EXPECT_EQ(Join(run.records), row.records);
        EXPECT_EQ(Count_Of(run.errors, "failure"), 0) << run.errors;
    }

    // A position far below the origin: the difference does not fit a 32-bit count.
    StepMotor_Set(EMotorId::Y);
    YDirection_Set(EDirectionGeneral::Positive);
    AxisFlags_Set(Flags_FromOrigin());
    YOrigin_Set(5.0f);
    Report_Set(EEmuReportWord::MotorPos_Y, 0x80000001u);
    const SRun run = Seam_Run(EStyle::Ve81, {{10}});
    EXPECT_FALSE(run.complete);
    EXPECT_EQ(Join(run.records), "");
    EXPECT_EQ(run.trace.back(), 4);
    EXPECT_NE(run.errors.find("the origin distance"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("m_processState = 4"), std::string::npos) << run.errors;
}

// The USB link switches no output word: the step goes on with nothing written; Ve81's Y2 position
// is not read there and counts from 0.
TEST_F(ColorGroupPrinterUsb, NoOutputWordAndY2FromZero)
{
    PrintStartOutput_Configure();
    // A sensor mode that needs no sensor: present.
    PrintStartSignal_Set(2, 0);
    SRun run = Seam_Run(EStyle::Ve1, {{10}, {20}});
    EXPECT_TRUE(run.complete);
    EXPECT_EQ(Join(run.records), "start | band i=0 y=10 step=20 p=10 | band i=1 y=20 step=0 p=100 | end");
    EXPECT_NE(Join(run.trace).find(",12,13,"), std::string::npos) << "the output step ran";
    EXPECT_TRUE(Emu().DriveOutputWrites_Get().empty());

    StepMotor_Set(EMotorId::Y2);
    Step_Set(EMotorId::Y, 20.0, 10);
    AxisFlags_Set(Flags_FromOrigin());
    YOrigin_Set(5.0f);
    run = Seam_Run(EStyle::Ve81, {});
    EXPECT_TRUE(run.complete);
    EXPECT_EQ(Join(run.records), "move Y2 dist=" + std::to_string(GC_Helper::mm_2_pulse_Y(5.0f)));
    EXPECT_EQ(Count_Of(run.errors, "failure"), 0) << run.errors;
}
