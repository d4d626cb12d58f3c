// The two absorb steps against the emulated printer on both links: X homed first by the head step only,
// the wiper homed, the tray and Z brought to the step's heights with at most one corrective move, and the
// purge outputs switched on by name for the step's time and off again on every way out while other
// outputs keep their state.
#include <functional>
#include <memory>

#include "CAbsorbInkOfHead.h"
#include "CAbsorbInkOfTray.h"
#include "CleanStepSupport.h"
#include "DCC_Helper.h"
#include "UmbriskFixture.h"

using namespace cleansteptest;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using tarnoveltest::RegWrites_Of;
using umbrisktest::Eventually;

namespace
{
constexpr unsigned Bit_Purge = 0x0004;
constexpr unsigned Bit_Suction = 0x0020;

template <class Record>
Record AbsorbRecord(int duration_ms)
{
    Record record;
    record.m_inkTrayHeight_pulse = 100;
    record.m_zHeight_adjust = true;
    record.m_zHeight_mm = 3.0f; // 30 pulses
    record.m_duration_ms = duration_ms;
    record.m_purge.m_purgeUnitNames = {"P1"};
    return record;
}

// One absorb step of either kind behind one face.
struct Step
{
    std::unique_ptr<CustomThreadBase> thread;
    std::function<bool(int duration_ms, const std::function<void(SPWCParam_Absorb&)>& edit)> create;
};

Step Step_Make(bool head)
{
    Step step;
    if (head)
    {
        auto* p = new CAbsorbInkOfHead;
        step.thread.reset(p);
        step.create = [p](int duration, const auto& edit) {
            auto record = AbsorbRecord<CPWCParam_AbsorbInkOfHead>(duration);
            edit(record);
            return p->Create(true, record);
        };
    }
    else
    {
        auto* p = new CAbsorbInkOfTray;
        step.thread.reset(p);
        step.create = [p](int duration, const auto& edit) {
            auto record = AbsorbRecord<CPWCParam_AbsorbInkOfTray>(duration);
            edit(record);
            return p->Create(true, record);
        };
    }
    return step;
}

const auto NoEdit = [](SPWCParam_Absorb&) {};

class AbsorbTest : public umbrisktest::UmbriskTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
        Outputs_Define({{"PurgeA", Bit_Purge}, {"Suction", Bit_Suction}});
        PurgeUnits_Define({{"P1", {"PurgeA"}}});
    }

    // Tray, Z, wiper and X where a case wants them, the suction output on, the records cleared.
    void Machine_Set(bool trayFitted, int32_t tray, bool zFitted, int32_t x = 300)
    {
        Settings_Common();
        Tray_Set(trayFitted);
        Z_Set(zFitted, zFitted);
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(SAxisCommon_Wiper{}, false));
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Tray, SEmuAxisFixture{});
        Axis_At(EEmuAxis::Tray, tray);
        Axis_At(EEmuAxis::Z, 5);
        Axis_At(EEmuAxis::X, x);
        OutputWord_Set(Bit_Suction);
        Emu().PacketRecords_Clear();
        PS_Helper::Transitions_Clear();
    }

    static bool PurgeWasOn()
    {
        for (uint32_t word : RegWrites_Of(umbrisktest::RegMain_DriveOutputWord))
            if (word == (Bit_Suction | Bit_Purge))
                return true;
        return false;
    }
};
} // namespace

TEST_F(AbsorbTest, StationIntoPlaceThenPurgeForTheDuration)
{
    struct Case
    {
        const char* name;
        bool head;
        bool trayFitted;
        int32_t trayFrom;
        int32_t trayTravelMax;
        bool zFitted;
        bool wiper;
        size_t wiperHomings;
        std::vector<Move> tray, z;
    };
    const Case cases[] = {
        {"tray within 10 pulses", false, true, 90, 1000000, false, false, 0, {}, {}},
        {"tray 11 pulses off", false, true, 89, 1000000, false, false, 0, {{+1, 11}}, {}},
        {"tray above its height", false, true, 300, 1000000, false, false, 0, {{-1, 200}}, {}},
        // The tray stops short at its travel end: exactly one more move, then the step goes on.
        {"tray stopped short", false, true, 0, 60, false, false, 0, {{+1, 100}, {+1, 40}}, {}},
        {"no tray motor", false, false, 0, 1000000, false, false, 0, {}, {}},
        {"Z to its height, wiper homed", false, false, 0, 1000000, true, true, 1, {}, {{+1, 25}}},
        // Without a tray motor: on the packet link the X move preparation would find a fitted tray faulty.
        // That preparation parks the wiper before the step homes it.
        {"head step", true, false, 89, 1000000, true, true, 2, {}, {{+1, 25}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Machine_Set(c.trayFitted, c.trayFrom, c.zFitted);
        SEmuAxisFixture tray;
        tray.TravelMax = c.trayTravelMax;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Tray, tray);
        if (c.wiper)
            Wiper_Fit(500);
        Step step = Step_Make(c.head);
        ASSERT_TRUE(step.create(300, NoEdit));
        ASSERT_TRUE(Ends(*step.thread));
        EXPECT_EQ(step.thread->ThreadName(), c.head ? "CAbsorbInkOfHead" : "CAbsorbInkOfTray");
        EXPECT_EQ(Moves(EEmuAxis::Tray), c.tray);
        EXPECT_EQ(Moves(EEmuAxis::Z), c.z);
        EXPECT_EQ(Moves(EEmuAxis::Wiper, true).size(), c.wiperHomings);
        // Only the head step brings X to its origin.
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), c.head ? 0 : 300);
        EXPECT_TRUE(PurgeWasOn());
        EXPECT_EQ(OutputWord(), Bit_Suction);
        EXPECT_FALSE(step.thread->CustomSuccess_Get());
        EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    }
}

// Stopped while the tray moves or while purging, and failing on its way: the step ends, and no purge
// output stays on while the other output keeps its state.
TEST_F(AbsorbTest, StoppedOrFailingStepsLeaveOnlyTheOtherOutputsOn)
{
    struct Case
    {
        const char* name;
        bool head;
        std::function<void()> arrange;
        std::function<void(SPWCParam_Absorb&)> edit;
        bool stopWhilePurging;
        bool stopWhileTrayMoves;
        const char* state; // the exit line of a failure; null: stopped
        bool purged;
    };
    const Case cases[] = {
        {"stopped while purging", false, [] {}, NoEdit, true, false, nullptr, true},
        {"stopped while the tray moves", false, [] { Axis_Slow(EEmuAxis::Tray, true); }, NoEdit, false, true, nullptr,
         false},
        // The X profile's maximum frequency is divided by the gear ratio.
        {"gear ratio 0", true, [] { GearRatio_Set(0.0); }, NoEdit, false, false, "m_processState = 4", false},
        {"no tray profile", false, [] { Profile_Remove(EMotorParamType::Tray_Move); }, NoEdit, false, false,
         "m_processState = 6", false},
        {"unknown purge unit", true, [] {}, [](SPWCParam_Absorb& r) { r.m_purge.m_purgeUnitNames = {"P9"}; }, false,
         false, "m_processState = 17", false},
        {"unknown purge unit, tray step", false, [] {},
         [](SPWCParam_Absorb& r) { r.m_purge.m_purgeUnitNames = {"P9"}; }, false, false, "m_processState = 13", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Machine_Set(true, 0, false);
        c.arrange();
        const std::string mark = Log_Mark();
        Step step = Step_Make(c.head);
        ASSERT_TRUE(step.create(c.state ? 0 : 100000000, c.edit));
        if (c.stopWhilePurging)
        {
            ASSERT_TRUE(Eventually([] { return (OutputWord() & Bit_Purge) != 0; }));
        }
        if (c.stopWhileTrayMoves)
        {
            ASSERT_TRUE(Eventually([] { return CEmuMotion::Instance().IsBusy(EEmuAxis::Tray); }));
        }
        if (!c.state)
            step.thread->Stop();
        ASSERT_TRUE(Ends(*step.thread));
        if (c.state)
        {
            EXPECT_NE(Log_After(mark).find(c.state), std::string::npos);
        }
        step.thread.reset(); // a tray jog still running is stopped and joined here
        if (c.stopWhileTrayMoves)
        {
            // The board finishes a jog's pulses by itself; the next case needs the tray (and so X) idle.
            Axis_Slow(EEmuAxis::Tray, false);
            ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Tray));
            ASSERT_TRUE(Eventually([] { return !CEmuMotion::Instance().IsBusy(EEmuAxis::Tray); }));
        }
        EXPECT_EQ(PurgeWasOn(), c.purged);
        EXPECT_EQ(OutputWord(), Bit_Suction);
        EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    }
}

namespace
{
// USB main-board outputs: M1_K is bit 7 and M1_C bit 6 of 0x401E.
constexpr uint8_t UsbBit_K = 0x80;
constexpr uint8_t UsbBit_C = 0x40;

class UsbAbsorbTest : public umbrisktest::UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
        PurgeUnits_Define({{"P1", {"M1_K"}}});
    }
};
} // namespace

// On USB each step switches exactly its purge outputs: on for its time, off at its end, another output
// untouched (not every output and pump of the board).
TEST_F(UsbAbsorbTest, OnlyThePurgeOutputsAreSwitched)
{
    for (bool head : {true, false})
    {
        SCOPED_TRACE(head ? "head" : "tray");
        ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"M1_C"}));
        Step step = Step_Make(head);
        ASSERT_TRUE(step.create(100000000, NoEdit));
        ASSERT_TRUE(Eventually([] { return (Emu().Register_Get(0x401E) & UsbBit_K) != 0; }));
        step.thread->Stop();
        ASSERT_TRUE(Ends(*step.thread));
        EXPECT_EQ(Emu().Register_Get(0x401E) & (UsbBit_K | UsbBit_C), UsbBit_C);
    }
}
