// The wipe step against the emulated printer on both links: the X distances (pixels on the packet link,
// motor pulses through the gear ratio on USB), the brush raised by the wiper motor or by its drive output,
// the tray and Z heights, the faulty tray that stops everything, and the brush drive output switched off
// again when a later part of the wipe fails.
#include <functional>

#include "CSerialize_SensorConfig.h"
#include "CWipeInk.h"
#include "DravikUsbFixture.h"
#include "CleanStepSupport.h"
#include "UmbriskFixture.h"

using namespace cleansteptest;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using tarnoveltest::RegWrites_Of;

namespace wipetest
{
constexpr unsigned Bit_Suction = 0x0020;
constexpr unsigned Bit_Brush = 0x0100;

CPWCParam_WipeInk WipeRecord()
{
    CPWCParam_WipeInk wipe;
    wipe.m_headPrepare_mm = 5.0f;
    wipe.m_headWipe_mm = -20.0f;
    wipe.m_brushPosition_pulse = 200;
    wipe.m_brush_drive_name = L"Brush";
    wipe.m_inkTrayHeight_pulse = 100;
    wipe.m_zHeight_adjust = true;
    wipe.m_zHeight_mm = 3.0f;
    return wipe;
}

class WipeTest : public umbrisktest::UmbriskTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
        Outputs_Define({{"Suction", Bit_Suction}, {"Brush", Bit_Brush}});
    }

    static bool BrushWasOn()
    {
        for (uint32_t word : RegWrites_Of(umbrisktest::RegMain_DriveOutputWord))
            if (word & Bit_Brush)
                return true;
        return false;
    }
};

TEST_F(WipeTest, WipeMovesByTheRecordWithoutATrayMotor)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void(CPWCParam_WipeInk&)> edit;
        std::vector<Move> x, wiper, z;
        bool brushDrive;
    };
    const Case cases[] = {
        // Packet boards take X in pixels: the gear ratio does not change the counts.
        {"brush drive, ratio 2", [] { GearRatio_Set(2.0); }, [](CPWCParam_WipeInk&) {}, {{+1, 50}, {-1, 200}}, {}, {},
         true},
        {"wiper motor", [this] { Wiper_Fit(500); }, [](CPWCParam_WipeInk&) {}, {{+1, 50}, {-1, 200}},
         {{-1, 0}, {+1, 200}, {-1, 0}}, {}, false},
        {"no brush drive name", [] {}, [](CPWCParam_WipeInk& w) { w.m_brush_drive_name.clear(); },
         {{+1, 50}, {-1, 200}}, {}, {}, false},
        {"10 px is no move, 11 px is", [] {},
         [](CPWCParam_WipeInk& w) {
             w.m_headPrepare_mm = 1.0f;
             w.m_headWipe_mm = -1.1f;
         },
         {{-1, 11}}, {}, {}, true},
        {"Z to its wiping height", [] { Z_Set(true, true); }, [](CPWCParam_WipeInk&) {}, {{+1, 50}, {-1, 200}}, {},
         {{+1, 25}}, true},
        {"Z not asked for", [] { Z_Set(true, true); }, [](CPWCParam_WipeInk& w) { w.m_zHeight_adjust = false; },
         {{+1, 50}, {-1, 200}}, {}, {}, true},
        {"Z without print height", [] { Z_Set(true, false); }, [](CPWCParam_WipeInk&) {}, {{+1, 50}, {-1, 200}}, {},
         {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Settings_Common();
        Z_Set(false, false);
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(SAxisCommon_Wiper{}, false));
        c.arrange();
        Axis_At(EEmuAxis::Z, 5);
        Axis_At(EEmuAxis::X, 1000);
        OutputWord_Set(Bit_Suction);
        Emu().PacketRecords_Clear();
        CWipeInk wipe;
        CPWCParam_WipeInk record = WipeRecord();
        c.edit(record);
        ASSERT_TRUE(wipe.Create(true, record));
        ASSERT_TRUE(Ends(wipe));
        EXPECT_EQ(wipe.ThreadName(), "CWipeInk");
        EXPECT_EQ(Moves(EEmuAxis::X), c.x);
        EXPECT_EQ(Moves(EEmuAxis::Wiper, true), c.wiper);
        EXPECT_EQ(Moves(EEmuAxis::Z), c.z);
        EXPECT_TRUE(Moves(EEmuAxis::Tray, true).empty()); // no tray motor: no tray move
        EXPECT_EQ(BrushWasOn(), c.brushDrive);
        EXPECT_EQ(OutputWord(), Bit_Suction);
        EXPECT_FALSE(wipe.CustomSuccess_Get());
    }
    // The wipe never switches the printer status itself.
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

// A failure after the brush went up (no Z profile) ends the wipe there, and the brush goes down again.
TEST_F(WipeTest, ABrushDriveOutputIsSwitchedOffWhenALaterPartFails)
{
    Z_Set(true, true);
    Profile_Remove(EMotorParamType::Z_Move);
    Axis_At(EEmuAxis::X, 1000);
    OutputWord_Set(Bit_Suction);
    const std::string mark = Log_Mark();
    CWipeInk wipe;
    ASSERT_TRUE(wipe.Create(false, WipeRecord()));
    ASSERT_TRUE(Ends(wipe));
    EXPECT_NE(Log_After(mark).find("m_processState = 2"), std::string::npos);
    EXPECT_EQ(Moves(EEmuAxis::X), (std::vector<Move>{{+1, 50}})); // the wiping pass never ran
    EXPECT_TRUE(BrushWasOn());
    EXPECT_EQ(OutputWord(), Bit_Suction);
}

// A stop during the wipe takes effect once the wipe has run through: every move made, the brush down.
TEST_F(WipeTest, AStopDuringTheWipeEndsItWithTheBrushDown)
{
    SEmuAxisFixture x = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
    x.MoveTime_ms = 2000; // the wiping pass lasts while the test stops the step
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, x);
    Axis_At(EEmuAxis::X, 1000);
    OutputWord_Set(Bit_Suction);
    CWipeInk wipe;
    ASSERT_TRUE(wipe.Create(false, WipeRecord()));
    ASSERT_TRUE(umbrisktest::Eventually([] { return (OutputWord() & Bit_Brush) != 0; }));
    wipe.Stop();
    ASSERT_TRUE(Ends(wipe));
    EXPECT_EQ(Moves(EEmuAxis::X), (std::vector<Move>{{+1, 50}, {-1, 200}}));
    EXPECT_EQ(OutputWord(), Bit_Suction);
    EXPECT_FALSE(wipe.CustomSuccess_Get());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

// On the packet link the tray never reports its origin, so its homing marks it faulty: nothing moves after.
TEST_F(WipeTest, AFaultyTrayStopsTheWipeAfterTheTrayHoming)
{
    Tray_Set(true);
    Wiper_Fit(500);
    Axis_At(EEmuAxis::X, 1000);
    const std::string mark = Log_Mark();
    CWipeInk wipe;
    ASSERT_TRUE(wipe.Create(false, WipeRecord()));
    ASSERT_TRUE(Ends(wipe));
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_tray().trayFault);
    EXPECT_NE(Log_After(mark).find("m_processState = 2"), std::string::npos);
    EXPECT_TRUE(Moves(EEmuAxis::X, true).empty());
    EXPECT_TRUE(Moves(EEmuAxis::Wiper, true).empty());
    EXPECT_FALSE(BrushWasOn());
}

class UsbWipeTest : public umbrisktest::UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
    }
};

// USB boards take X in motor pulses: the pixel distances go through the gear ratio.
TEST_F(UsbWipeTest, HeadDistancesAreConvertedByTheGearRatio)
{
    GearRatio_Set(2.0);
    CPWCParam_WipeInk record = WipeRecord();
    record.m_brush_drive_name = L"M1_C";
    CWipeInk wipe;
    ASSERT_TRUE(wipe.Create(false, record));
    ASSERT_TRUE(Ends(wipe));
    EXPECT_EQ(Moves(EEmuAxis::X), (std::vector<Move>{{+1, 100}, {-1, 400}}));
    EXPECT_EQ(Emu().Register_Get(0x401E) & 0x40, 0); // the brush output is down again
}

// With a tray motor X is brought to its origin before the head distances and again after the wipe; a gear
// ratio of 0, by which the X homing's maximum frequency is divided, fails the wipe at the first X homing.
TEST_F(UsbWipeTest, WithATrayMotorXIsHomedBeforeAndAfterTheWipe)
{
    // A tray whose origin input works (USB input line 6), off its origin.
    SMotorSensorParam sensor;
    sensor.MotorId = EMotorId::Tray;
    sensor.PositionType = ESensorPositionType(1);
    sensor.TriggerType = ESensorTriggerType(1);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
    SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Tray);
    fixture.TravelMin = 0;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::Tray, fixture);
    Tray_Set(true);
    CPWCParam_WipeInk record = WipeRecord();
    record.m_brush_drive_name.clear();
    record.m_inkTrayHeight_pulse = 0;
    for (double ratio : {1.0, 0.0})
    {
        SCOPED_TRACE(ratio);
        GearRatio_Set(ratio);
        CEmuMotion::Instance().Position_Set(EEmuAxis::Tray, 200);
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 300);
        draviktest::HeadPosition_Set(300);
        CEmuMotion::Instance().Moves_Clear();
        const std::string mark = Log_Mark();
        CWipeInk wipe;
        ASSERT_TRUE(wipe.Create(false, record));
        ASSERT_TRUE(Ends(wipe));
        if (ratio == 0.0)
        {
            EXPECT_TRUE(Moves(EEmuAxis::X, true).empty());
            EXPECT_NE(Log_After(mark).find("m_processState = 2"), std::string::npos);
            continue;
        }
        // The USB X homing is a relative move back to the origin count.
        EXPECT_EQ(Moves(EEmuAxis::X, true), (std::vector<Move>{{-1, 300}, {+1, 50}, {-1, 200}, {+1, 150}}));
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
    }
}

} // namespace wipetest
