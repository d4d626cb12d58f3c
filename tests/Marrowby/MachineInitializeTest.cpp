// The machine start-up sequence on the emulated USB3 printer (sped-up clock, motion model on): the states
// it passes, the printer status it leaves, what it posts and what reached the board, for a full start,
// the link-loss and power-loss returns into a print, its failures, the bus reaction, tool mode and the
// absorb-ink switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CEmuSerialDevices.h"
#include "CM_Helper.h"
#include "DLM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"
#include "EPrintType.h"
#include "Fendrake.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "MachineInitialize_Processor.h"
#include "PS_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "Tessaline.h"
#include "TarnovelUsbFixture.h"
#include "ToolInitialize_Processor.h"
#include "WriteWave_Processor.h"

namespace
{
using draviktest::Emu;
using draviktest::Eventually;
using MI_Transitions = std::vector<std::pair<EFallowmere, EFallowmere>>;

// Spit position 12.5 mm at 10 X pixels a millimetre: p = 125; (min + p) = -9 shifts to -3, not -2.
constexpr float MI_SpitPosition_mm = 12.5f;
constexpr int MI_SpitRange_Min = -134;
constexpr int MI_SpitRange_Max = 375;

const std::vector<int> MI_FullStart_Z = {1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

std::vector<SBrannochMessage> MI_Posted(EBrannochId id)
{
    std::vector<SBrannochMessage> out;
    for (const SBrannochMessage& m : CM_Helper::Recorded_Get())
        if (m.id == id)
            out.push_back(m);
    return out;
}

std::vector<EEmuMotor> MI_MotorsMoved()
{
    std::vector<EEmuMotor> out;
    for (const SEmuMotorMove& m : Emu().MotorMoves_Get())
        out.push_back(m.Motor);
    return out;
}

void MI_Post(EBrannochId id)
{
    CM_Helper::post_message(id, nullptr, 0);
}

void MI_PostKey(int32_t value)
{
    CM_Helper::post_message(EBrannochId::LcdKey_Notify, &value, sizeof value);
}

class MachineInitTest : public tarnovelusbtest::TarnovelUsbTest
{
protected:
    void SetUp() override
    {
        tarnovelusbtest::TarnovelUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Machine_Settings(true);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::Initialize()); // the print type the removal reads
        Tessaline::PrintParam().PrintType(EPrintType::None);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
        ASSERT_TRUE(m_machine.Initialize());
        PS_Helper::Transitions_Clear();
    }

    void TearDown() override
    {
        m_machine.UnInitialize();
        // The tray homing stores its outcome and the absorb-ink switch the spitting switch: no later test
        // of this folder may find those files.
        std::error_code ignored;
        std::filesystem::remove_all(proceduretest::SettingsFolder(), ignored);
        Emu().MainBoard_InitDone_Set(true);
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = false;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        Tessaline::UnInitialize();
        tarnovelusbtest::TarnovelUsbTest::TearDown();
    }

    static void Machine_Settings(bool zMotorDriven)
    {
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        ASSERT_TRUE(GC_Helper::Resolution().Raster_Dpi_Set(127, false));
        auto& motors = GC_Helper::MotorParam();
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 700, 70, 0, 15}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Limit, {EMotorId::X, 800, 100, 0, 20}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 3000, 100, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Move, {EMotorId::Tray, 4000, 200, 0, 2}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Origin, {EMotorId::Tray, 3000, 100, 0, 2}, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 0.0f;
        x.xLimitPos_mm = 3300.0f;
        x.gearRatio = 1.0;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = true;
        tray.liftCheck = false;
        tray.trayFault = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.zAutoHeight = zMotorDriven;
        z.initRiseUp_pulse = 300.9f; // truncated to 300
        z.initGoDown_pulse = 200.0f;
        z.dualTubeSensorMode = 1;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        std::vector<SMotorSensorParam> sensors(2);
        sensors[0].MotorId = EMotorId::Tray;
        sensors[1].MotorId = EMotorId::Z;
        for (auto& sensor : sensors)
        {
            sensor.PositionType = ESensorPositionType(1);
            sensor.TriggerType = ESensorTriggerType(1);
        }
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(sensors, false));
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = static_cast<EHeadBoardType>(194);
        board.HeadNums = 4;
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        ready.m_spitOpen.m_spit.m_spitPosition_mm = MI_SpitPosition_mm;
        ready.m_spitOpen.m_spit.m_spitParam.spitRang_Min_Set(MI_SpitRange_Min);
        ready.m_spitOpen.m_spit.m_spitParam.spitRang_Max_Set(MI_SpitRange_Max);
        ready.m_enable_spit = true;
        ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
        SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
        drive.autoOfferInk = true;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    }

    // Posts 51 and waits for the sequence's end.
    void Arrive()
    {
        MI_Post(EBrannochId::UsbDevice_Arrival);
        ASSERT_TRUE(Ends(m_machine));
    }

    // A first full start, then the records cleared.
    void Started()
    {
        Arrive();
        ASSERT_EQ(m_machine.State_Get(), 25);
        ASSERT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        m_machine.StatesPassed_Clear();
        PS_Helper::Transitions_Clear();
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        Emu().Records_Clear();
        Emu().Flatbed_Records_Clear();
    }

    MachineInitialize_Processor m_machine;
};
} // namespace

TEST_F(MachineInitTest, FullStartOfAG5iMachineAfterPowerOn)
{
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 600); // the carriage away from its park position
    draviktest::HeadPosition_Set(600);
    // Four of the nine sensors wired: inputs 1, 9 and 12 trigger high, 3 low (its bit set before).
    auto& sensors = GC_Helper::SensorConfig();
    const auto wired = [](ESensorTriggerType trigger, int32_t bit) {
        SCertainSensorParam sensor;
        sensor.TriggerType = trigger;
        sensor.Key.bitNumber = bit;
        return sensor;
    };
    ASSERT_TRUE(sensors.SensorParam_ExistMedia_Set(wired(ESensorTriggerType::High, 1), false));
    ASSERT_TRUE(sensors.SensorParam_Pause_Set(wired(ESensorTriggerType::High, 9), false));
    ASSERT_TRUE(sensors.SensorParam_SafetyGate_Set(wired(ESensorTriggerType::High, 12), false));
    ASSERT_TRUE(sensors.SensorParam_Emergency_Set(wired(ESensorTriggerType::Low, 3), false));
    Emu().Register_Set(0x4A0E, 0x08);
    Emu().Register_Set(0x4A0F, 0x00);
    Emu().SerialPeer_Add(std::make_shared<CEmuHeadControllerPeer>());
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(), MI_FullStart_Z);
    EXPECT_EQ(m_machine.State_Get(), 25);

    // Offline, then Initializing for the whole run (moves show their own status in between), then Ready.
    const MI_Transitions transitions = PS_Helper::Transitions_Get();
    ASSERT_GE(transitions.size(), 3u);
    EXPECT_EQ(transitions[0], std::make_pair(EFallowmere::Offline, EFallowmere::Offline));
    EXPECT_EQ(transitions[1], std::make_pair(EFallowmere::Offline, EFallowmere::Initializing));
    EXPECT_EQ(transitions.back().second, EFallowmere::Ready);
    for (size_t i = 1; i < transitions.size(); ++i)
        EXPECT_NE(transitions[i].second, EFallowmere::Offline) << i;

    // Message 65 with one byte after the open; the waveform write announced; no operator text.
    const auto kinds = MI_Posted(EBrannochId::Usb_Interface_Kind);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].payload.size(), 1u);
    EXPECT_EQ(MI_Posted(EBrannochId::Waveform_Write_Start).size(), 1u);
    EXPECT_FALSE(MI_Posted(EBrannochId::Waveform_Write_Progress).empty()); // the write ran
    EXPECT_TRUE(MI_Posted(EBrannochId::Text_Message).empty());
    EXPECT_TRUE(MI_Posted(EBrannochId::PowerLoss_PrintResume).empty());

    // Z up, tray homed, X parked, Z down, in that order.
    const std::vector<EEmuMotor> moves = MI_MotorsMoved();
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), EEmuMotor::Z);
    EXPECT_EQ(moves.back(), EEmuMotor::Z);
    const auto tray = std::find(moves.begin(), moves.end(), EEmuMotor::Tray);
    const auto x = std::find(moves.begin(), moves.end(), EEmuMotor::X);
    EXPECT_TRUE(tray != moves.end() && x != moves.end() && tray < x) << ::testing::PrintToString(moves);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
    const auto zMoves = Emu().MotorMoves_Get();
    EXPECT_EQ(zMoves.front().Direction, +1);
    EXPECT_EQ(zMoves.front().Length, 300u);
    EXPECT_EQ(zMoves.back().Direction, -1);
    EXPECT_EQ(zMoves.back().Length, 200u);

    // Board: routing set twice, micro range shifted, three power steps, ink supply on, position units
    // reduced by the resolutions' common factor, index written, UV off.
    EXPECT_EQ(Emu().SerialRouting_WriteCount(), 2u);
    EXPECT_TRUE(Emu().SerialRouting_Get());
    EXPECT_EQ(Emu().HeadMicroRange_Get(), std::make_pair(static_cast<uint16_t>(-3), static_cast<uint16_t>(125)));
    const std::vector<uint8_t> power = Emu().HeadPowerWrites_Get();
    ASSERT_EQ(power.size(), 3u);
    EXPECT_EQ(power[0] & 0x10, 0x10);
    EXPECT_EQ(power[1] & 0x14, 0x14);
    EXPECT_EQ(power[2] & 0x15, 0x14);
    EXPECT_TRUE(Emu().AutoInkSupply_Get());
    EXPECT_EQ(Emu().Register_Get(0x416C), 1); // raster 127 dpi / 127
    EXPECT_EQ(Emu().Register_Get(0x416E), 2); // X 254 dpi / 127
    EXPECT_EQ(Emu().Register_Get(0x4004) & 0x0F, 1);
    const auto uv = Emu().UvRecords_Get();
    ASSERT_FALSE(uv.empty());
    for (const auto& record : uv)
        EXPECT_FALSE(record.Left || record.Right);
    EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 1);
    EXPECT_TRUE(DLM_Helper::ExistBoardPacket());

    // The head temperatures: one target and one offset frame for the four heads (old protocol).
    int temperatureFrames = 0;
    for (const auto& record : Emu().Wire_Get())
        if (record.Kind == EEmuWireKind::Control && record.Setup.Request == 0xEC && (record.Setup.RequestType & 0x80) == 0 &&
            record.Data.size() >= 6 && record.Data[0] == 0x51 && record.Data[3] == 'G')
            ++temperatureFrames;
    EXPECT_EQ(temperatureFrames, 2);

    // A polarity write for each of the nine sensors (an unwired one, trigger None on input 0, clears bit 0).
    EXPECT_EQ(Emu().Register_Get(0x4A0E), 0x02);
    EXPECT_EQ(Emu().Register_Get(0x4A0F), 0x12);
    const auto accesses = Emu().RegisterAccess_Get();
    EXPECT_GE(std::count_if(accesses.begin(), accesses.end(),
                            [](const SEmuRegisterAccess& a) { return a.Write && (a.Address & 0xFFFE) == 0x4A0E; }),
              9);
}

TEST_F(MachineInitTest, StartTablesWithoutMotorDrivenZAndWithSkippedInitialisation)
{
    // Without a motor-driven Z: no Z moves; the first start after loading is a full one.
    Machine_Settings(false);
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(),
              (std::vector<int>{1, 2, 4, 6, 7, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    for (EEmuMotor motor : MI_MotorsMoved())
        EXPECT_NE(motor, EEmuMotor::Z);

    // A later arrival with the board's index kept (a mere link loss, nothing printing): no head set-up.
    m_machine.StatesPassed_Clear();
    MI_Post(EBrannochId::UsbDevice_Removal);
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(), (std::vector<int>{1, 2, 4, 6, 7, 10, 11, 12, 22, 23}));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);

    // The board asks to skip the initialisation: 2 goes straight to 23.
    m_machine.StatesPassed_Clear();
    Emu().Markers_Set(false, true);
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(), (std::vector<int>{1, 2, 23}));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// The ready spit range as the settings file keeps it: after the basic settings are read anew, state 17
// sends (min + p) >> 2 and (max + p) >> 2 of the stored values (p = 125 pixels).
TEST_F(MachineInitTest, TheStoredSpitRangeReachesTheBoardAfterTheSettingsAreReadAnew)
{
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitOpen.m_spit.m_spitParam.spitRang_Min_Set(-40);
    ready.m_spitOpen.m_spit.m_spitParam.spitRang_Max_Set(900);
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true));
    // Memory forgets it: only the file can bring it back.
    ready.m_spitOpen.m_spit.m_spitParam.spitRang_Min_Set(0);
    ready.m_spitOpen.m_spit.m_spitParam.spitRang_Max_Set(0);
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    CSerialize_BasicConfig fresh;
    ASSERT_TRUE(fresh.Load());
    GC_Helper::BasicConfig() = fresh;

    Arrive();
    EXPECT_EQ(m_machine.State_Get(), 25);
    EXPECT_EQ(Emu().HeadMicroRange_Get(), std::make_pair(static_cast<uint16_t>(21), static_cast<uint16_t>(256)));
}

TEST_F(MachineInitTest, SimulatedPrintingBoardFailsWithItsText)
{
    const auto& texts = CC_LocalString();
    const std::u16string expected = [&] {
        const std::wstring w = texts.StringConnect({402, 350}) + L"...!!";
        return std::u16string(w.begin(), w.end());
    }();
    for (bool debug : {false, true})
    {
        SCOPED_TRACE(debug ? "debug mode" : "normal");
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = debug;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        m_machine.StatesPassed_Clear();
        Emu().Markers_Set(true, false);
        Arrive();
        EXPECT_EQ(m_machine.StatesPassed_Get(), (std::vector<int>{1, 2}));
        EXPECT_EQ(m_machine.State_Get(), 0);
        const auto messages = MI_Posted(EBrannochId::Text_Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Text_Get(), expected);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), debug ? EFallowmere::Ready : EFallowmere::Offline);
    }
}

TEST_F(MachineInitTest, LinkLossDuringAJobPrintReturnsToThePrintWithoutMotion)
{
    Started();
    for (EFallowmere printing : {EFallowmere::Printing, EFallowmere::Printing_Pause})
    {
        SCOPED_TRACE(static_cast<int>(printing));
        PS_Helper::Fallowmere_Test_Set(printing);
        Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning);
        MI_Post(EBrannochId::UsbDevice_Removal);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
        EXPECT_EQ(m_machine.StatusToRestore_Get(), static_cast<int>(printing));
        EXPECT_FALSE(DLM_Helper::GetUsbLinkStatus());
        EXPECT_FALSE(DLM_Helper::ExistBoardPacket());
        // A second removal while down keeps the print to restore.
        MI_Post(EBrannochId::UsbDevice_Removal);
        EXPECT_EQ(m_machine.StatusToRestore_Get(), static_cast<int>(printing));
        m_machine.StatesPassed_Clear();
        Emu().Flatbed_Records_Clear();
        Arrive();
        EXPECT_EQ(m_machine.StatesPassed_Get(), (std::vector<int>{1, 2, 4, 24}));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), printing);
        EXPECT_TRUE(Emu().MotorMoves_Get().empty());
        EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 1);
        EXPECT_TRUE(DLM_Helper::ExistBoardPacket());
    }
}

TEST_F(MachineInitTest, LinkLossDuringAPatternPrintCancelsAndStartsNormally)
{
    Started();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    Tessaline::PrintParam().PrintType(EPrintType::Pattern_Test);
    MI_Post(EBrannochId::UsbDevice_Removal);
    EXPECT_EQ(PS_Helper::Transitions_Get(), (MI_Transitions{{EFallowmere::Printing, EFallowmere::Printing_Cancel},
                                                         {EFallowmere::Printing_Cancel, EFallowmere::Offline}}));
    EXPECT_EQ(m_machine.StatusToRestore_Get(), static_cast<int>(EFallowmere::Offline));
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(), (std::vector<int>{1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 23}));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(MachineInitTest, PowerLossDuringAPrintRunsTheFullSequenceAndRestoresThePrint)
{
    Started();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning);
    MI_Post(EBrannochId::UsbDevice_Removal);
    Emu().Register_Set(0x4004, 0); // the board lost its power: the index reads 0 again
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(), MI_FullStart_Z);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing);
    EXPECT_EQ(MI_Posted(EBrannochId::PowerLoss_PrintResume).size(), 1u);
    const MI_Transitions transitions = PS_Helper::Transitions_Get();
    ASSERT_FALSE(transitions.empty());
    EXPECT_EQ(transitions.back().second, EFallowmere::Printing);
}

TEST_F(MachineInitTest, FourFailedPowerUpsFailWithTheirText)
{
    Emu().Register_ReadSide_Set(0x4110, 0xEE); // the switches never read back as written
    Arrive();
    EXPECT_EQ(m_machine.State_Get(), 0);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_EQ(Emu().HeadPowerWrites_Get().size(), 4u); // one first step per attempt
    const auto messages = MI_Posted(EBrannochId::Text_Message);
    ASSERT_EQ(messages.size(), 1u);
    const std::wstring w = CC_LocalString().StringConnect({207, 187, 155}) + L"!!";
    EXPECT_EQ(messages[0].Text_Get(), std::u16string(w.begin(), w.end()));
}

TEST_F(MachineInitTest, RefusedRoutingIsRetriedAfter100msThenTheLostLinkEndsTheRunAndTheNextArrivalStarts)
{
    // Real time for the margin between the emulator's relink (70 ms after the refusal began) and the
    // retry's look at the link (its 100 ms wait after the refused call).
    CTiberonClock::SpeedFactor_Set(1.0);
    std::mutex mutex;
    std::vector<int64_t> routingReads; // clock times of the routing step's reads of its register
    Emu().Register_HookRead_Set(0x4008, [&](uint16_t, uint8_t value) {
        if (m_machine.State_Get() != 6)
            return value;
        std::lock_guard<std::mutex> lock(mutex);
        const int64_t now = CTiberonClock::Now_ms();
        routingReads.push_back(now);
        // Every transfer fails from here: the write is refused and the device layer takes its link
        // down. The first time the link comes back after 70 ms, as a relink raises it; the second not.
        if (routingReads.size() == 1)
            Emu().Link_Down_Span(now, now + 70, [] { DLM_Helper::SetUsbLinkStatus(true); });
        else if (routingReads.size() == 2)
            Emu().Link_Down_Span(now, now + 100000000);
        return value;
    });
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(m_machine.State_Get(), 0);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    {
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(routingReads.size(), 2u);
        EXPECT_GE(routingReads[1] - routingReads[0], static_cast<int64_t>(MachineInitialize_Processor::Retry_Wait_ms));
    }

    // A new plug: the next arrival brings the machine to Ready.
    CTiberonClock::SpeedFactor_Set(ClockFactor);
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    CEmuMotion::Instance().Enable(true);
    m_machine.StatesPassed_Clear();
    Arrive();
    EXPECT_EQ(m_machine.StatesPassed_Get(), MI_FullStart_Z);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// Register replies that come after their read's three IN tries (the board keeps them and answers in
// order): the reads after them still get their own values, so the next arrival brings the machine to
// Ready with no power cycle, also after an unplug while a late reply was still to come.
TEST_F(MachineInitTest, LateRegisterRepliesLeaveTheNextArrivalReady)
{
    constexpr uint32_t Late_ms = 4500;  // past three tries of 1000 ms
    for (uint32_t late : {1u, 3u, 4u, 12u})
    {
        SCOPED_TRACE(late);
        Emu().Fault_Inject({EEmuFaultKind::LateReply, EEmuFaultTarget::Endpoint, 0x02, late, Late_ms});
        // Four late replies in a row take a read's four attempts and the link down: that arrival's
        // run ends, the next one starts again.
        int arrivals = 0;
        do
        {
            m_machine.StatesPassed_Clear();
            DLM_Helper::SetUSBAutoReline(false);
            Arrive();
        } while (PS_Helper::Fallowmere_Get() != EFallowmere::Ready && ++arrivals < 5);
        EXPECT_LE(arrivals, static_cast<int>(late / 4));
        EXPECT_EQ(m_machine.State_Get(), 25);
        ASSERT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    }

    // Unplugged while a read waits for its reply, which comes after the plug.
    Emu().Fault_Inject({EEmuFaultKind::LateReply, EEmuFaultTarget::Endpoint, 0x02, 1, Late_ms});
    Emu().Device_Unplug_At(CTiberonClock::Now_ms() + Late_ms / 3);
    Arrive();
    EXPECT_NE(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    Emu().Device_Plug();
    m_machine.StatesPassed_Clear();
    DLM_Helper::SetUSBAutoReline(false);
    Arrive();
    EXPECT_EQ(m_machine.State_Get(), 25);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(MachineInitTest, BusReactionWhileRunningAndNotReady)
{
    // The board keeps initialising: the sequence waits in state 2; a second arrival is ignored.
    Emu().MainBoard_InitDone_Set(false);
    MI_Post(EBrannochId::UsbDevice_Arrival);
    ASSERT_TRUE(Eventually([&] { return m_machine.StatesPassed_Get() == std::vector<int>{1, 2}; }));
    MI_Post(EBrannochId::UsbDevice_Arrival);
    EXPECT_EQ(m_machine.State_Get(), 2);
    EXPECT_TRUE(m_machine.IsRunning());
    // 53 while not Ready starts no waveform write.
    MI_Post(EBrannochId::Waveform_Write_Start);
    EXPECT_TRUE(MI_Posted(EBrannochId::Waveform_Write_Progress).empty());
    Emu().MainBoard_InitDone_Set(true);
    ASSERT_TRUE(Ends(m_machine));
    EXPECT_EQ(m_machine.StatesPassed_Get(), MI_FullStart_Z);
    EXPECT_EQ(MI_Posted(EBrannochId::Usb_Interface_Kind).size(), 1u);

    // Ready: 53 runs the waveform write again (on its own thread, to its final progress).
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    MI_Post(EBrannochId::Waveform_Write_Start);
    EXPECT_TRUE(Eventually([] {
        for (const SBrannochMessage& m : MI_Posted(EBrannochId::Waveform_Write_Progress))
        {
            int32_t value = 0;
            if (m.payload.size() == sizeof value)
                std::memcpy(&value, m.payload.data(), sizeof value);
            if (value == 100 || value == 220)
                return true;
        }
        return false;
    }));
}

TEST_F(MachineInitTest, UnInitializeStopsAWaitingSequenceAndRefusesWithoutItsCallback)
{
    Emu().MainBoard_InitDone_Set(false);
    MI_Post(EBrannochId::UsbDevice_Arrival);
    ASSERT_TRUE(Eventually([&] { return m_machine.State_Get() == 2; }));
    EXPECT_TRUE(m_machine.UnInitialize());
    EXPECT_FALSE(m_machine.joinable());
    EXPECT_EQ(m_machine.State_Get(), 0);
    // Disarmed: arrivals no longer reach it, and a second UnInitialize has nothing to remove.
    MI_Post(EBrannochId::UsbDevice_Arrival);
    EXPECT_FALSE(m_machine.IsRunning());
    EXPECT_FALSE(m_machine.UnInitialize());

    MachineInitialize_Processor never;
    EXPECT_FALSE(never.UnInitialize());
    ASSERT_TRUE(m_machine.Initialize());
}

// The wait for a child move ends on the stop, which stops the child procedure (the board's own move is
// the child's business: this one would run for ever).
TEST_F(MachineInitTest, UnInitializeDuringTheZRiseEndsTheWaitAndTheMoveProcedure)
{
    const int running = CustomThreadBase::RunningCount();
    Emu().Motor_MoveTime_Set(EEmuMotor::Z, 100000000); // a rise that would last for ever
    MI_Post(EBrannochId::UsbDevice_Arrival);
    ASSERT_TRUE(Eventually([&] { return m_machine.State_Get() == 9 && Emu().Motor_IsMoving(EEmuMotor::Z); }));
    EXPECT_TRUE(m_machine.UnInitialize());
    EXPECT_FALSE(m_machine.joinable());
    EXPECT_EQ(m_machine.State_Get(), 0);
    EXPECT_TRUE(Emu().Motor_IsMoving(EEmuMotor::Z));
    EXPECT_EQ(CustomThreadBase::RunningCount(), running);
    ASSERT_TRUE(m_machine.Initialize());
}

// The board falls silent as the head temperatures are to be sent (every transfer times out): a release
// asked then ends the run within a few seconds of clock, not after the serial exchanges' time-outs.
TEST_F(MachineInitTest, UnInitializeDuringTheHeadTemperaturesOfASilentBoardEndsSoon)
{
    Emu().Register_HookWrite_Set(0x412E, [](uint16_t, uint8_t) {
        Emu().Fault_Inject({EEmuFaultKind::Timeout, EEmuFaultTarget::Any, 0, 1000000});
    });
    MI_Post(EBrannochId::UsbDevice_Arrival);
    ASSERT_TRUE(Eventually([&] { return m_machine.State_Get() == 18; }));
    const int64_t asked = CTiberonClock::Now_ms();
    EXPECT_TRUE(m_machine.UnInitialize());
    const int64_t ended = CTiberonClock::Now_ms();
    EXPECT_FALSE(m_machine.joinable());
    EXPECT_LT(ended - asked, 5000);
    Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    ASSERT_TRUE(m_machine.Initialize());
}

TEST_F(MachineInitTest, ToolModeOnlyOpensTheDevice)
{
    ASSERT_TRUE(m_machine.UnInitialize());
    ToolInitialize_Processor tool;
    ASSERT_TRUE(tool.Initialize());
    MI_Post(EBrannochId::UsbDevice_Arrival);
    ASSERT_TRUE(Ends(tool));
    EXPECT_EQ(tool.StatesPassed_Get(), std::vector<int>{1});
    EXPECT_EQ(tool.State_Get(), 2);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(Emu().SerialRouting_WriteCount(), 0u);
    EXPECT_TRUE(Emu().MotorMoves_Get().empty());
    // Not restarted by a later arrival.
    MI_Post(EBrannochId::UsbDevice_Arrival);
    EXPECT_FALSE(tool.IsRunning());
    EXPECT_EQ(tool.StatesPassed_Get(), std::vector<int>{1});
    EXPECT_TRUE(tool.UnInitialize());

    // A device that cannot be opened leaves the printer Offline.
    ToolInitialize_Processor unplugged;
    ASSERT_TRUE(unplugged.Initialize());
    Emu().Device_Unplug();
    MI_Post(EBrannochId::UsbDevice_Arrival);
    ASSERT_TRUE(Ends(unplugged));
    EXPECT_EQ(unplugged.State_Get(), 1);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_TRUE(unplugged.UnInitialize());
    ASSERT_TRUE(m_machine.Initialize());
}

TEST_F(MachineInitTest, AbsorbInkSwitchesThePurgeOutputs)
{
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeUnit_list_Set({{"P1", {"M1_K"}}, {"P2", {"M1_C"}}}, false));
    Emu().Register_Set(0x401E, 0);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    EXPECT_FALSE(m_machine.AbsorbInk_Start()); // neither Ready nor paused
    EXPECT_FALSE(Emu().UsbOutput_Get(1));

    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    MI_PostKey(31);
    EXPECT_TRUE(Emu().UsbOutput_Get(1));
    EXPECT_TRUE(Emu().UsbOutput_Get(2));
    EXPECT_FALSE(GC_Helper::BasicConfig().pwcParam_Ready().enable_spit());
    MI_PostKey(32);
    EXPECT_FALSE(Emu().UsbOutput_Get(1));
    EXPECT_FALSE(Emu().UsbOutput_Get(2));
    EXPECT_FALSE(GC_Helper::BasicConfig().pwcParam_Ready().enable_spit()); // stop leaves spitting off
}

TEST_F(MachineInitTest, AbsorbInkGivesUpOnALostLinkOrATrayThatStaysBusy)
{
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeUnit_list_Set({{"P1", {"M1_K"}}}, false));
    Emu().Register_Set(0x401E, 0);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);

    // The link gone: the tray reads busy, the wait ends at once.
    DLM_Helper::SetUsbLinkStatus(false);
    EXPECT_FALSE(m_machine.AbsorbInk_Start());
    DLM_Helper::SetUsbLinkStatus(true);
    EXPECT_FALSE(Emu().UsbOutput_Get(1));

    // The tray held busy: the wait ends after 60 s of clock, measured by the clock itself.
    Emu().Motor_Fault_Set(EEmuMotor::Tray, EEmuMotorFault::NeverRests);
    CTiberonClock::SpeedFactor_Set(200.0);
    const int64_t start = CTiberonClock::Now_ms();
    EXPECT_FALSE(m_machine.AbsorbInk_Start());
    EXPECT_GE(CTiberonClock::Now_ms() - start, static_cast<int64_t>(MachineInitialize_Processor::AbsorbInk_TrayWait_ms));
    EXPECT_FALSE(Emu().UsbOutput_Get(1));
}

TEST_F(MachineInitTest, ResolutionsWithoutACommonFactorFailBeforeTheyDivide)
{
    for (int raster : {0, -127})
    {
        SCOPED_TRACE(raster);
        ASSERT_TRUE(GC_Helper::Resolution().Raster_Dpi_Set(raster, false));
        m_machine.StatesPassed_Clear();
        Arrive();
        EXPECT_EQ(m_machine.StatesPassed_Get(), (std::vector<int>{1, 2, 4}));
        EXPECT_EQ(m_machine.State_Get(), 0);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    }
    EXPECT_EQ(GC_Helper::LCM_get(720, 1440), 720);
    EXPECT_EQ(GC_Helper::LCM_get(600, 1440), 120);
    EXPECT_EQ(GC_Helper::LCM_get(720, 0), 0);
}

TEST_F(MachineInitTest, PanelLanguageIsSetOnPanelModes3And6)
{
    Panels_Add();
    struct Case
    {
        ELcdMode mode;
        ELanguageType language;
        int expected; // what the panel holds afterwards; -1 never set
    };
    const Case cases[] = {
        {ELcdMode::Panel_1, ELanguageType::English, -1},
        {ELcdMode::Panel_3, ELanguageType::English, 0},
        {ELcdMode::Panel_Extended, ELanguageType::Chinese_Simplified, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ASSERT_TRUE(GC_Helper::LCDConfig().current_lcd_mode(c.mode, false));
        Kelmarsh::NoneImportProperty().LanguageType_Set(c.language);
        Arrive();
        EXPECT_EQ(m_machine.State_Get(), 25);
        EXPECT_EQ(m_panel->Language_Get(), c.expected);
    }
    Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::English);
}

TEST_F(MachineInitTest, AToshibaHeadBoardGetsItsDryRunHeadSelectionAndPointModeBeforeTheWaveWrite)
{
    // The stack comes up again on a Toshiba CE4 head board (the device layer takes the stored type at
    // its start).
    Usb_Stop();
    SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
    board.HeadBoardType = static_cast<EHeadBoardType>(209);
    board.HeadNums = 4;
    ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
    ASSERT_TRUE(Usb_Start());
    Emu().SerialPeer_Add(std::make_shared<CEmuToshibaControllerPeer>());
    SToshibaJobParam job = GC_Helper::HeadSetting_Toshiba().JobParam();
    job.DryRun = true;
    job.HeadSelected = {true, false, true, true};
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().JobParam_Set(job, false));
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_DotSizeMode] = 1;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    // What the steps change is set the other way first.
    Emu().Register_Set(0x4109, 0x02);
    Emu().Register_Set(0x411E, 0x00);
    Arrive();
    EXPECT_EQ(m_machine.State_Get(), 25);
    EXPECT_EQ(Emu().Register_Get(0x411E) & 0x10, 0x10) << "dry run on";
    // Four heads: the first two positions are examined, the second is not selected.
    EXPECT_EQ(Emu().Register_Get(0x41E0) | (Emu().Register_Get(0x41E1) << 8), 0x000C);
    EXPECT_EQ(Emu().Register_Get(0x4109) & 0x02, 0) << "point mode 1";
    EXPECT_EQ(MI_Posted(EBrannochId::Waveform_Write_Start).size(), 1u);
}

namespace
{
// One wait of the sequence that does not end by itself, made so on the emulated printer and mended.
struct SMI_EndlessWait
{
    const char* what;
    std::function<void()> fault;
    std::function<void()> mend;
    std::vector<int> states; // the states passed up to the one that waited
    uint32_t bound_ms;
    const char* record;     // the failure record
};

// Each wait given up at its bound (the clock measured from the arrival, which comes before the wait's
// start): the run ends in the failure path with its record, no procedure of it left running; with the
// fault gone, the next arrival reaches Ready.
void MI_EndlessWaits_Check(MachineInitialize_Processor& machine, const std::vector<SMI_EndlessWait>& waits)
{
    const int running = CustomThreadBase::RunningCount();
    for (const SMI_EndlessWait& wait : waits)
    {
        SCOPED_TRACE(wait.what);
        wait.fault();
        machine.StatesPassed_Clear();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
        const std::string mark = draviktest::Log_Mark();
        const int64_t posted = CTiberonClock::Now_ms();
        MI_Post(EBrannochId::UsbDevice_Arrival);
        ASSERT_TRUE(machine.Wait_Exit(20 * wait.bound_ms));
        EXPECT_GE(CTiberonClock::Now_ms() - posted, static_cast<int64_t>(wait.bound_ms));
        EXPECT_EQ(machine.StatesPassed_Get(), wait.states);
        EXPECT_EQ(machine.State_Get(), 0);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
        EXPECT_NE(draviktest::Log_After(mark).find(wait.record), std::string::npos) << wait.record;
        EXPECT_EQ(CustomThreadBase::RunningCount(), running);

        wait.mend();
        machine.StatesPassed_Clear();
        MI_Post(EBrannochId::UsbDevice_Arrival);
        ASSERT_TRUE(machine.Wait_Exit(tarnovelusbtest::UsbEndBound_ms));
        EXPECT_EQ(machine.State_Get(), 25);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}
} // namespace

// A G5i head board (194) behind a double-fibre main board, and a tray that never leaves its rest (the
// homing command is sent again and again) or never comes to rest: the start-up gives the homing up
// after the move bound, stops it and fails.
TEST_F(MachineInitTest, ATrayHomingThatNeverEndsFailsTheStartAfterTheMoveBound)
{
    Usb_Stop();
    SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
    board.MainBoardType = EMainBoardType::DoubleFiber;
    ASSERT_EQ(static_cast<int>(board.HeadBoardType), 194);
    ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
    ASSERT_TRUE(
        Usb_Start(ECommunicationType::USB3, ELcdMode::None, {EEmuController::Usb3, EEmuRegisterMap::DoubleFiber}));
    CEmuMotion::Instance().Enable(true);
    const std::vector<int> states = {1, 2, 4, 6, 7, 8, 9, 10, 11};
    const char* record = "failure: the tray homing has not ended within 60000 ms";
    const auto tray = [](EEmuMotorFault fault) { return [fault] { Emu().Motor_Fault_Set(EEmuMotor::Tray, fault); }; };
    MI_EndlessWaits_Check(
        m_machine,
        {{"never leaves its rest", tray(EEmuMotorFault::NeverLeavesRest), tray(EEmuMotorFault::None), states,
          MachineInitialize_Processor::Move_Bound_ms, record},
         {"never comes to rest", tray(EEmuMotorFault::NeverRests), tray(EEmuMotorFault::None), states,
          MachineInitialize_Processor::Move_Bound_ms, record}});
}

// A Z rise that lasts for ever ends the start the same way; a micro spit that never closes ends the
// waveform write after its own bound with 220, and the start-up fails on it.
TEST_F(MachineInitTest, AZRiseOrAMicroSpitThatNeverEndsFailsTheStartAfterItsBound)
{
    MI_EndlessWaits_Check(
        m_machine,
        {{"Z rise", [] { Emu().Motor_MoveTime_Set(EEmuMotor::Z, 100000000); },
          [] { Emu().Motor_MoveTime_Set(EEmuMotor::Z, 30); }, {1, 2, 4, 6, 7, 8, 9},
          MachineInitialize_Processor::Move_Bound_ms, "failure: the Z rise has not ended within 60000 ms"},
         {"micro spit",
          [] {
              Emu().Register_Set(0x4004, 0); // a power cycle: the full start writes the waveforms
              Emu().HeadMicroSpit_OpenFor(1000000);
          }, [] { Emu().HeadMicroSpit_OpenFor(0); },
          {1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, WriteWave_Processor::MicroSpitClose_Bound_ms,
          "failure: the micro spit did not close for the waveform write"}});
}

// The tray homing after a power loss during a print (state 23) has the same bound: a tray whose origin
// sensor stops reporting and that no longer leaves its rest, from the moment the board's power-up index
// is written, ends that start in the failure path too.
TEST_F(MachineInitTest, ATrayHomingAfterAPowerLossThatNeverEndsFailsTheStartAfterTheMoveBound)
{
    Started();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning);
    MI_Post(EBrannochId::UsbDevice_Removal);
    Emu().Register_Set(0x4004, 0); // the board lost its power: the index reads 0 again
    Emu().Register_HookWrite_Set(0x4004, [](uint16_t, uint8_t) {
        CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::OriginStuckOff);
        Emu().Motor_Fault_Set(EEmuMotor::Tray, EEmuMotorFault::NeverLeavesRest);
    });
    const int running = CustomThreadBase::RunningCount();
    const std::string mark = draviktest::Log_Mark();
    const int64_t posted = CTiberonClock::Now_ms();
    MI_Post(EBrannochId::UsbDevice_Arrival);
    ASSERT_TRUE(m_machine.Wait_Exit(20 * MachineInitialize_Processor::Move_Bound_ms));
    EXPECT_GE(CTiberonClock::Now_ms() - posted, static_cast<int64_t>(MachineInitialize_Processor::Move_Bound_ms));
    EXPECT_EQ(m_machine.StatesPassed_Get(), MI_FullStart_Z);
    EXPECT_EQ(m_machine.State_Get(), 0);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
    EXPECT_TRUE(MI_Posted(EBrannochId::PowerLoss_PrintResume).empty());
    EXPECT_NE(draviktest::Log_After(mark).find("failure: the tray homing has not ended within 60000 ms"),
              std::string::npos);
    EXPECT_EQ(CustomThreadBase::RunningCount(), running);
}
