// The wait, spit and simple-spit cleaning steps against the emulated printer on both links: the wait's
// time and success mark, the spit's moves, board settings and purge outputs (switched by name, so other
// outputs keep their state, and switched off again on every way out), the printer status given back even
// when the board no longer answers, and the simple spit's status rule.
#include <memory>

#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CSpit.h"
#include "EAxisPosition.h"
#include "CSpit_Simple.h"
#include "CTiberonTimer.h"
#include "CWait.h"
#include "CleanStepSupport.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "StaticHelper.h"
#include "UmbriskFixture.h"

using namespace cleansteptest;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using tarnoveltest::RegWrites_Of;
using umbrisktest::Eventually;

namespace waitspittest
{
using Transitions = std::vector<std::pair<EFallowmere, EFallowmere>>;

constexpr unsigned Bit_Purge = 0x0004;
constexpr unsigned Bit_Suction = 0x0020;

// A spit at the machine's spit position with purge unit P1 (output PurgeA) and spit unit H1.
PWCParam_Spit SpitRecord(int duration_ms)
{
    PWCParam_Spit spit;
    spit.m_spitPos_IsOrigin = true;
    spit.m_duration_ms = duration_ms;
    spit.m_purge.m_purgeUnitNames = {"P1"};
    spit.m_spitSimple.m_spitUnitNames = {"H1"};
    spit.m_spitSimple.m_spitParam.frquency_Hz_Set(2000);
    spit.m_spitSimple.m_spitParam.interval_ms_Set(4);
    spit.m_spitSimple.m_spitParam.spitCount_Set(7);
    return spit;
}

class WaitSpitTest : public umbrisktest::UmbriskTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
        Outputs_Define({{"PurgeA", Bit_Purge}, {"Suction", Bit_Suction}});
        PurgeUnits_Define({{"P1", {"PurgeA"}}, {"Unknown", {"NoSuchOutput"}}});
    }

    void TearDown() override
    {
        CEmuMotion::Instance().Link_Drop(false);
        umbrisktest::UmbriskTest::TearDown();
    }
};

TEST_F(WaitSpitTest, WaitHoldsItsTimeAndMarksItselfSuccessful)
{
    for (unsigned duration : {0u, 600u})
    {
        SCOPED_TRACE(duration);
        CWait wait;
        const CTiberonTimer timer;
        ASSERT_TRUE(wait.Create(true, duration, EFallowmere::Clean));
        ASSERT_TRUE(Ends(wait));
        EXPECT_GE(StaticHelper::cpu_timer_elapsed_ms(timer), int64_t(duration));
        EXPECT_TRUE(wait.CustomSuccess_Get());
        EXPECT_EQ(wait.ThreadName(), "CWait");
    }
    // The wait never touches the printer status, whatever it is given.
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

TEST_F(WaitSpitTest, WaitStoppedOrCutOffIsNotSuccessful)
{
    {
        CWait wait;
        ASSERT_TRUE(wait.Create(false, 100000000u, EFallowmere::Clean));
        wait.Stop();
        ASSERT_TRUE(Ends(wait));
        EXPECT_FALSE(wait.CustomSuccess_Get());
    }
    const std::string mark = Log_Mark();
    CWait wait;
    ASSERT_TRUE(wait.Create(false, 100000000u, EFallowmere::Clean));
    CEmuMotion::Instance().Link_Drop(true);
    ASSERT_TRUE(Ends(wait));
    CEmuMotion::Instance().Link_Drop(false);
    EXPECT_FALSE(wait.CustomSuccess_Get());
    EXPECT_NE(Log_After(mark).find("Network disconnect"), std::string::npos);
}

// A whole spit: X to the spit position, the purge output on beside an output already on, the board's
// spit settings, then spitting off, the purge output off (the other kept), every unit selected again.
TEST_F(WaitSpitTest, SpitRunsWithItsPurgeOutputsAndGivesTheBoardItsSettingsBack)
{
    Axis_At(EEmuAxis::X, 300);
    OutputWord_Set(Bit_Suction);
    CSpit spit;
    ASSERT_TRUE(spit.Create(SpitRecord(500), true));
    ASSERT_TRUE(Ends(spit));
    EXPECT_EQ(spit.ThreadName(), "CSpit");
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0); // the spit position: the X origin
    const auto words = RegWrites_Of(umbrisktest::RegMain_DriveOutputWord);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), Bit_Suction | Bit_Purge);
    EXPECT_EQ(OutputWord(), Bit_Suction);
    // The X move preparation closes spitting first; the step's count follows, then 0 twice (restore, Finally).
    EXPECT_EQ(HeadWrites(RegHead_SpitCount), (std::vector<uint32_t>{0, 7, 0, 0}));
    const auto selections = HeadWrites(RegHead_SpitSelect);
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections.front(), 0x3u);  // unit H1
    EXPECT_EQ(selections.back() & 0xFu, 0xFu); // every unit again
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (Transitions{{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}}));
    EXPECT_FALSE(spit.CustomSuccess_Get());
}

// Away from the spit position X jogs by the distance in motor pulses; 10 pulses or less is no move.
TEST_F(WaitSpitTest, SpitAtAPositionJogsXOnlyBeyondTenPulses)
{
    struct Case
    {
        const char* name;
        double gearRatio;
        float target_mm;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {"10 pulses above", 1.0, 11.0f, {}},
        {"11 pulses above", 1.0, 11.1f, {{+1, 11}}},
        {"11 pulses below", 1.0, 8.9f, {{-1, 11}}},
        {"5 px at ratio 2", 2.0, 10.5f, {}},
        {"6 px at ratio 2", 2.0, 10.6f, {{+1, 12}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GearRatio_Set(c.gearRatio);
        Axis_At(EEmuAxis::X, 100);
        PWCParam_Spit record = SpitRecord(0);
        record.m_spitPos_IsOrigin = false;
        record.m_spitPosition_mm = c.target_mm;
        CSpit spit;
        ASSERT_TRUE(spit.Create(record, false));
        ASSERT_TRUE(Ends(spit));
        EXPECT_EQ(Moves(EEmuAxis::X), c.moves);
        EXPECT_EQ(HeadWrites(RegHead_SpitCount).back(), 0u);
    }
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

// Z goes to the step's position only where a Z motor is fitted and may go to its print height; the tray
// step always runs; an empty purge list switches no output at all.
TEST_F(WaitSpitTest, SpitBringsZAndTrayIntoPlaceAsFitted)
{
    struct Case
    {
        const char* name;
        bool zFitted, zPrintHeight, trayFitted;
        std::vector<std::string> purgeUnits;
        std::vector<Move> z, tray;
    };
    const Case cases[] = {
        {"Z with print height", true, true, false, {"P1"}, {{+1, 25}}, {}},
        {"Z without print height", true, false, false, {"P1"}, {}, {}},
        {"no Z motor", false, true, false, {"P1"}, {}, {}},
        {"tray target, no purge units", false, false, true, {}, {}, {{+1, 100}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Z_Set(c.zFitted, c.zPrintHeight);
        Tray_Set(c.trayFitted);
        Axis_At(EEmuAxis::Tray, 0);
        Axis_At(EEmuAxis::Z, 5);
        Axis_At(EEmuAxis::X, 100);
        PWCParam_Spit record = SpitRecord(0);
        record.m_spitPos_IsOrigin = false;
        record.m_spitPosition_mm = 10.0f; // where X stands: no X move, no move preparation
        record.m_z.m_moveStyle = EAxisPosition::TargetPosition;
        record.m_z.m_targetPos_mm = 3.0f; // 30 pulses
        record.m_tray.m_moveStyle = EAxisPosition::TargetPosition;
        record.m_tray.m_targetPos_pulse = 100;
        record.m_purge.m_purgeUnitNames = c.purgeUnits;
        CSpit spit;
        ASSERT_TRUE(spit.Create(record, false));
        ASSERT_TRUE(Ends(spit));
        EXPECT_EQ(Moves(EEmuAxis::Z), c.z);
        EXPECT_EQ(Moves(EEmuAxis::Tray), c.tray);
        EXPECT_TRUE(Moves(EEmuAxis::X, true).empty());
        EXPECT_EQ(RegWrites_Of(umbrisktest::RegMain_DriveOutputWord).empty(), c.purgeUnits.empty());
        EXPECT_EQ(HeadWrites(RegHead_SpitCount), (std::vector<uint32_t>{7, 0, 0}));
    }
}

// Stopped while spitting, and cut off from the board: spitting and the purge output go off (where the
// board still answers) and the status comes back in both cases, even when switching spitting off fails.
TEST_F(WaitSpitTest, SpitStoppedOrCutOffLeavesNoPurgeOnAndTheStatusBack)
{
    for (bool linkLost : {false, true})
    {
        SCOPED_TRACE(linkLost ? "link lost" : "stopped");
        OutputWord_Set(Bit_Suction);
        Emu().PacketRecords_Clear();
        PS_Helper::Transitions_Clear();
        const std::string mark = Log_Mark();
        CSpit spit;
        ASSERT_TRUE(spit.Create(SpitRecord(100000000), true));
        ASSERT_TRUE(Eventually([] { return (OutputWord() & Bit_Purge) != 0; }));
        if (linkLost)
            CEmuMotion::Instance().Link_Drop(true);
        else
            spit.Stop();
        ASSERT_TRUE(Ends(spit));
        EXPECT_FALSE(spit.CustomSuccess_Get());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (Transitions{{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}}));
        CEmuMotion::Instance().Link_Drop(false);
        if (linkLost)
        {
            // Finally tried both, each refused on its own, and the status switch went on regardless.
            EXPECT_EQ(draviktest::Count_Of(Log_After(mark), "[CSpit.cpp,Finally,"), 2);
            continue;
        }
        EXPECT_EQ(OutputWord(), Bit_Suction);
        EXPECT_EQ(HeadWrites(RegHead_SpitCount).back(), 0u);
    }
}

TEST_F(WaitSpitTest, SpitFailuresEndTheStepWithNothingLeftOn)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void(PWCParam_Spit&)> edit;
        const char* state;
    };
    const Case cases[] = {
        // The X profile's maximum frequency is divided by the gear ratio.
        {"gear ratio 0", [] { GearRatio_Set(0.0); }, [](PWCParam_Spit&) {}, "m_processState = 5"},
        {"no X profile", [] { Profile_Remove(EMotorParamType::X_Clean); }, [](PWCParam_Spit&) {},
         "m_processState = 5"},
        {"unknown purge output", [] {}, [](PWCParam_Spit& s) { s.m_purge.m_purgeUnitNames = {"Unknown"}; },
         "m_processState = 11"},
        {"unknown purge unit", [] {}, [](PWCParam_Spit& s) { s.m_purge.m_purgeUnitNames = {"P9"}; },
         "m_processState = 11"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Settings_Common();
        Axis_At(EEmuAxis::X, 300);
        OutputWord_Set(Bit_Suction);
        Emu().PacketRecords_Clear();
        PS_Helper::Transitions_Clear();
        c.arrange();
        PWCParam_Spit record = SpitRecord(0);
        c.edit(record);
        const std::string mark = Log_Mark();
        CSpit spit;
        ASSERT_TRUE(spit.Create(record, true));
        ASSERT_TRUE(Ends(spit));
        EXPECT_NE(Log_After(mark).find(c.state), std::string::npos);
        EXPECT_EQ(OutputWord(), Bit_Suction);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(PS_Helper::Transitions_Get().size(), 2u);
    }
}

// The simple spit leaves the board spitting; with the switch flag it only runs from Ready.
TEST_F(WaitSpitTest, SimpleSpitHandsOverTheSettingsAndNeedsReadyToSwitch)
{
    struct Case
    {
        const char* name;
        bool switchStatus;
        EFallowmere status;
        bool runs;
        Transitions transitions;
    };
    const Case cases[] = {
        {"switch from Ready", true, EFallowmere::Ready, true,
         {{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}}},
        {"switch while printing", true, EFallowmere::Printing, false, {}},
        {"no switch while printing", false, EFallowmere::Printing, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PS_Helper::Fallowmere_Test_Set(c.status);
        PS_Helper::Transitions_Clear();
        Emu().PacketRecords_Clear();
        CSpit_Simple spit;
        ASSERT_TRUE(spit.Create(SpitRecord(0).pwcParam_Spit_Simple(), c.switchStatus));
        ASSERT_TRUE(Ends(spit));
        EXPECT_EQ(spit.ThreadName(), "CSpit_Simple");
        EXPECT_EQ(HeadWrites(RegHead_SpitCount), c.runs ? std::vector<uint32_t>{7} : std::vector<uint32_t>{});
        EXPECT_EQ(PS_Helper::Transitions_Get(), c.transitions);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), c.status);
    }
}

// USB main-board outputs: M1_K is bit 7 and M1_C bit 6 of 0x401E.
constexpr uint8_t UsbBit_K = 0x80;
constexpr uint8_t UsbBit_C = 0x40;
constexpr int UsbOutput_K = 1;  // the board numbers 0x401E bit 7 as drive output 1

class UsbSpitTest : public umbrisktest::UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        // Waveforms selected head by head, so the micro-spit skips heads without a waveform record.
        SPrinterProperty_Board board;
        board.DividWaveMode = true;
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        umbrisktest::UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings_Common();
        ASSERT_TRUE(GC_Helper::HeadSetting().WaveformUsb_list_Set({3, 2, 1, 1}, false));
        PurgeUnits_Define({{"P1", {"M1_K"}}});
    }

    void TearDown() override
    {
        DLM_Helper::ExistBoardPacket_Set(true);
        umbrisktest::UmbriskUsbTest::TearDown();
    }

    static uint8_t Outputs() { return Emu().Register_Get(0x401E); }
};

// On USB the purge output goes on beside another output and off again, after a complete spit and after a
// lost board link.
TEST_F(UsbSpitTest, PurgeOutputsGoOffAfterACompleteSpitAndAfterALostLink)
{
    for (bool linkLost : {false, true})
    {
        SCOPED_TRACE(linkLost ? "link lost" : "complete");
        ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"M1_C"}));
        PS_Helper::Transitions_Clear();
        // The purge output's switch-on is waited for in the board's record of output changes: the
        // complete spit keeps it on for 30 ms of real time only, which a poll of the register can miss.
        const auto purgeOn = [] {
            size_t n = 0;
            for (const SEmuUsbOutputChange& change : Emu().UsbOutputChanges_Get())
                n += change.Output == UsbOutput_K && change.On ? 1 : 0;
            return n;
        };
        const size_t onBefore = purgeOn();
        CSpit spit;
        ASSERT_TRUE(spit.Create(SpitRecord(linkLost ? 100000000 : 300), true));
        ASSERT_TRUE(Eventually([&] { return purgeOn() > onBefore; }));
        EXPECT_EQ(Outputs() & UsbBit_C, UsbBit_C);
        if (linkLost)
            DLM_Helper::ExistBoardPacket_Set(false);
        ASSERT_TRUE(Ends(spit));
        DLM_Helper::ExistBoardPacket_Set(true);
        EXPECT_EQ(Outputs() & (UsbBit_K | UsbBit_C), UsbBit_C);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(PS_Helper::Transitions_Get().size(), 2u);
    }
}

// The USB boards take the spit range around the spit position: 0 at the machine's spit position, the
// record's position in pixels otherwise.
TEST_F(UsbSpitTest, TheSpitRangeFollowsTheSpitPosition)
{
    struct Case
    {
        const char* name;
        bool atOrigin;
        float position_mm;
        int rangeMin; // (position + spitRang_Min) / 4 as the board's 16-bit word
    };
    const Case cases[] = {
        {"machine spit position", true, 50.0f, 0xFFFB}, // (0 - 20) / 4
        {"at 50 mm", false, 50.0f, 120},                // (500 - 20) / 4
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PWCParam_Spit record = SpitRecord(0);
        record.m_spitPos_IsOrigin = c.atOrigin;
        record.m_spitPosition_mm = c.position_mm;
        record.m_spitSimple.m_spitParam.spitRang_Min_Set(-20);
        record.m_spitSimple.m_spitParam.spitRang_Max_Set(400);
        CSpit spit;
        ASSERT_TRUE(spit.Create(record, false));
        ASSERT_TRUE(Ends(spit));
        EXPECT_EQ(Emu().Register_Get(0x412C) | (Emu().Register_Get(0x412D) << 8), c.rangeMin);
    }
}

} // namespace waitspittest
