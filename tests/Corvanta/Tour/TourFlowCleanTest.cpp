// The operator's maintenance flows through the main window on the emulated printer: a head cleaning
// chosen from the toolbar's cleaning menu, whose steps reach the boards in their order while the
// printer shows the cleaning state, and a nozzle check printed from the calibration page through the
// print queue. Each step is photographed ("<flow>_<profile>_<NN>_<step>"), so that the contact sheet
// reads as the flow's storyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "BoostXmlSerialize_Base.h"
#include "BottomStatus_Control.h"
#include "ButtonUI_Custom.h"
#include "CBandData.h"
#include "CEmuPrinter.h"
#include "CPattern_Processor_Base.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "Cali_CheckNozzle_Container.h"
#include "Cali_CheckNozzle_Print_Control.h"
#include "Calibration_Control.h"
#include "CMultipleOperation.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PurgeInk.h"
#include "EFallowmere.h"
#include "EmuPacketWire.h"
#include "EmuMotion.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Info_BottomStatus.h"
#include "MainWnd_Center.h"
#include "MainWnd_Toolbar.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWCParam_Steps.h"
#include "PrintQueueManager_Base.h"
#include "Serialize_DeviceDrive.h"
#include "ToolbarButtonUI.h"
#include "TourFlowSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"

namespace
{
// The name of the cleaning list the operator chooses.
const wchar_t* const TourFlowClean_ListName = L"Daily";

// One thing the boards were told, in the order the main board's registers took it.
struct SCleanFlowEvent
{
    std::string what;
    bool operator==(const SCleanFlowEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SCleanFlowEvent& event)
{
    return out << event.what;
}

// The steps of "Daily" as they reach the boards, in their order: X moves on from its origin, output 2
// goes on, the spit step takes X back to its spit position (the X origin) from beyond it, first to the
// approach point 5 mm past it and then onto it, and spits with its purge output (1) on, output 2 goes
// off, Y moves on.
const std::vector<SCleanFlowEvent> g_cleanFlowDaily = {
    {"move X +"}, {"output 2 on"}, {"move X -"},    {"move X -"},     {"output 1 on"},
    {"spit"},     {"output 1 off"}, {"output 2 off"}, {"move Y +"},
};

// The registers of the USB main board (default map) and head board that say what a cleaning did: the
// motor start bits (X or tray 0x400B bit 0, Y0 0x40A4 bit 0, Y1 bit 4, Z or wiper 0x40C2 bit 0), the drive
// outputs (0x401E, 0x401F) and the micro spit's start (0x410B bit 7).
constexpr uint16_t CleanFlow_RegXControl = 0x400B;
constexpr uint16_t CleanFlow_RegYCommand = 0x40A4;
constexpr uint16_t CleanFlow_RegZControl = 0x40C2;
constexpr uint16_t CleanFlow_RegOutputsA = 0x401E;
constexpr uint16_t CleanFlow_RegOutputsB = 0x401F;
constexpr uint16_t CleanFlow_RegHeadControl3 = 0x410B;
const uint16_t g_cleanFlowRegisters[] = {CleanFlow_RegXControl, CleanFlow_RegYCommand, CleanFlow_RegZControl, CleanFlow_RegOutputsA, CleanFlow_RegOutputsB, CleanFlow_RegHeadControl3};

// A text of the window for a failure message (its ASCII letters).
std::string CleanFlow_Narrow(const std::wstring& text)
{
    std::string out;
    for (const wchar_t c : text)
        out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

bool CleanFlow_Rising(uint8_t before, uint8_t after, uint8_t mask)
{
    return (before & mask) == 0 && (after & mask) != 0;
}

const char* CleanFlow_MotorName(EEmuMotor motor)
{
    switch (motor)
    {
    case EEmuMotor::X: return "X";
    case EEmuMotor::Tray: return "tray";
    case EEmuMotor::Y0: return "Y";
    case EEmuMotor::Y1: return "Y1";
    case EEmuMotor::Z: return "Z";
    case EEmuMotor::Wiper: return "wiper";
    }
    return "?";
}

// The board's number of a drive output bit: 0x401E bits 7-0 are outputs 1-8, 0x401F bits 2-0 outputs
// 9-11 and bits 5-7 outputs 12-14; 0 for a bit that is none.
int CleanFlow_OutputNumber(uint16_t address, int bit)
{
    if (address == CleanFlow_RegOutputsA)
        return 8 - bit;
    if (bit <= 2)
        return 11 - bit;
    if (bit >= 5)
        return 7 + bit;
    return 0;
}

// What the boards were told since the records were cleared (`before` holds the registers' values then):
// the moves in start order as the emulator ran them, the outputs switched and the spits started.
std::vector<SCleanFlowEvent> CleanFlow_Story(const std::map<uint16_t, uint8_t>& before)
{
    CEmuPrinter& emu = CEmuPrinter::Instance();
    const std::vector<SEmuMotorMove> moves = emu.MotorMoves_Get();
    std::map<uint16_t, uint8_t> last = before;
    std::vector<SCleanFlowEvent> story;
    size_t move = 0;
    const auto moved = [&] {
        // A start bit the board refused starts no move: the emulator's own record names the motor.
        if (move < moves.size())
        {
            const SEmuMotorMove& m = moves[move++];
            story.push_back({std::string("move ") + CleanFlow_MotorName(m.Motor) + (m.Direction > 0 ? " +" : " -")});
        }
    };
    for (const SEmuRegisterAccess& access : emu.RegisterAccess_Get())
    {
        if (!access.Write || !last.count(access.Address))
            continue;
        const uint8_t old = last[access.Address];
        const uint8_t now = access.Value;
        last[access.Address] = now;
        switch (access.Address)
        {
        case CleanFlow_RegXControl:
            if (CleanFlow_Rising(old, now, 0x01) && (now & 0x04) == 0)
                moved();
            break;
        case CleanFlow_RegYCommand:
            if (CleanFlow_Rising(old, now, 0x01) && (now & 0x04) == 0)
                moved();
            if (CleanFlow_Rising(old, now, 0x10) && (now & 0x40) == 0)
                moved();
            break;
        case CleanFlow_RegZControl:
            if (CleanFlow_Rising(old, now, 0x01) && (now & 0x04) == 0)
                moved();
            break;
        case CleanFlow_RegOutputsA:
        case CleanFlow_RegOutputsB:
            for (int bit = 7; bit >= 0; --bit)
            {
                const uint8_t mask = static_cast<uint8_t>(1u << bit);
                const int output = CleanFlow_OutputNumber(access.Address, bit);
                if (output != 0 && (old & mask) != (now & mask))
                    story.push_back({"output " + std::to_string(output) + ((now & mask) ? " on" : " off")});
            }
            break;
        case CleanFlow_RegHeadControl3:
            if (CleanFlow_Rising(old, now, 0x80))
                story.push_back({"spit"});
            break;
        default: break;
        }
    }
    if (move != moves.size())
        story.push_back({"moves the registers do not show: " + std::to_string(moves.size() - move)});
    return story;
}

// What the packet face's boards were told while it lives, in the order the face took it: the motion
// commands of channel 0's main board as moves, the drive-output writes (main-board register 12, bit n
// the board's output n + 1) as outputs switched, and a spit count set on a head board from zero as a
// spit started. The face runs its hooks in arrival order on the receiving thread.
class CleanFlow_PacketStory
{
public:
    // The head board's spit count register: a count set starts the spitting, zero ends it.
    static constexpr uint32_t CleanFlow_PacketSpitCount = 32;

    CleanFlow_PacketStory() : m_shared(std::make_shared<SShared>())
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        m_shared->outputs = emu.PacketReg_Get(0, EmuPacketWire::Board_Main, 0, EmuPacketWire::Reg_DriveOutput);
        emu.PacketCommand_Hook_Set([shared = m_shared](int channel, uint32_t code, const std::vector<uint8_t>& payload) {
            if (channel != 0 || (code != EmuPacketWire::Cmd_MoveStart && code != EmuPacketWire::Cmd_Motor2Origin) || payload.size() < 4)
                return std::vector<SEmuSidePacket>{};
            uint32_t word = 0;
            std::memcpy(&word, payload.data(), sizeof(word));
            static const char* const motors[] = {"X", "Y", "tray", "Z", "wiper", "Y2"};
            const uint32_t motor = word & 0xFFu;
            const std::string name = motor >= 1 && motor <= 6 ? motors[motor - 1] : "motor " + std::to_string(motor);
            const bool positive = code == EmuPacketWire::Cmd_MoveStart && (word & 0x100u) != 0;
            shared->Add({(code == EmuPacketWire::Cmd_Motor2Origin ? "home " : "move ") + name +
                         (code == EmuPacketWire::Cmd_Motor2Origin ? "" : positive ? " +" : " -")});
            return std::vector<SEmuSidePacket>{};
        });
        emu.PacketReg_HookWrite_Set(EmuPacketWire::Board_Main, EmuPacketWire::Reg_DriveOutput, [shared = m_shared](int channel, uint8_t, uint32_t value) {
            if (channel != 0)
                return;
            const std::lock_guard<std::mutex> lock(shared->mutex);
            for (int bit = 0; bit < 16; ++bit)
            {
                const uint32_t mask = 1u << bit;
                if ((shared->outputs & mask) != (value & mask))
                    shared->events.push_back({"output " + std::to_string(bit + 1) + ((value & mask) ? " on" : " off")});
            }
            shared->outputs = value;
        });
        emu.PacketReg_HookWrite_Set(EmuPacketWire::Board_Head, CleanFlow_PacketSpitCount, [shared = m_shared](int channel, uint8_t board, uint32_t value) {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            uint32_t& count = shared->spitCounts[{channel, board}];
            if (count == 0 && value != 0)
                shared->events.push_back({"spit"});
            if (value != 0)
                shared->countsSet.push_back(value);
            count = value;
        });
    }
    ~CleanFlow_PacketStory()
    {
        CEmuPrinter& emu = CEmuPrinter::Instance();
        emu.PacketCommand_Hook_Set({});
        emu.PacketReg_HookWrite_Set(EmuPacketWire::Board_Main, EmuPacketWire::Reg_DriveOutput, {});
        emu.PacketReg_HookWrite_Set(EmuPacketWire::Board_Head, CleanFlow_PacketSpitCount, {});
    }
    CleanFlow_PacketStory(const CleanFlow_PacketStory&) = delete;
    CleanFlow_PacketStory& operator=(const CleanFlow_PacketStory&) = delete;

    std::vector<SCleanFlowEvent> events() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        return m_shared->events;
    }
    // The spit counts set on a head board, zeros left out.
    std::vector<uint32_t> countsSet() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        return m_shared->countsSet;
    }
    // The drive outputs as last written.
    uint32_t outputs() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        return m_shared->outputs;
    }

private:
    struct SShared
    {
        mutable std::mutex mutex;
        std::vector<SCleanFlowEvent> events;
        uint32_t outputs = 0;
        std::map<std::pair<int, uint8_t>, uint32_t> spitCounts;
        std::vector<uint32_t> countsSet;
        void Add(SCleanFlowEvent event)
        {
            const std::lock_guard<std::mutex> lock(mutex);
            events.push_back(std::move(event));
        }
    };
    std::shared_ptr<SShared> m_shared;
};

// Holds a cleaning run at the start of its end (the steps done, the printer still in the cleaning
// state) until released, so that the window can be photographed in that state. The run copies the
// hook, so the state it waits on lives as long as the run needs it.
class CleanFlow_RunHold
{
public:
    CleanFlow_RunHold() : m_state(std::make_shared<SState>())
    {
        CMultipleOperation::Finally_Hook_Set([state = m_state] {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->entered = true;
            // Bounded: a test that failed before its release must not hold the run for ever.
            state->releasedCv.wait_for(lock, std::chrono::milliseconds(tourtest::TourFlow_Wait_ms), [&] { return state->released; });
        });
    }
    ~CleanFlow_RunHold()
    {
        release();
        CMultipleOperation::Finally_Hook_Set(nullptr);
    }
    CleanFlow_RunHold(const CleanFlow_RunHold&) = delete;
    CleanFlow_RunHold& operator=(const CleanFlow_RunHold&) = delete;
    bool entered() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->entered;
    }
    void release()
    {
        {
            const std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->released = true;
        }
        m_state->releasedCv.notify_all();
    }

private:
    struct SState
    {
        std::mutex mutex;
        std::condition_variable releasedCv;
        bool entered = false;
        bool released = false;
    };
    std::shared_ptr<SState> m_state;
};

class TourFlowClean : public tourtest::TourFlow
{
protected:
    void TearDown() override
    {
        UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() != EFallowmere::Clean; }, tourtest::TourFlow_Wait_ms);
        CPattern_Processor_Base::Records_Test_Set({});
        tourtest::TourFlow::TearDown();
    }

    // The pop-up menu open now (taken inside the menu's answer), numbered as the flow's next step.
    void Flow_ShotPopup(const std::string& step)
    {
        EXPECT_FALSE(UiTestKit::shotPopup(Flow_StepName(step)).empty()) << step;
    }

    std::wstring statusText() const
    {
        return m_frame->BottomStatus_Get()->StatusText_Get()->GetText().GetData();
    }
    // The status bar shows the text of that printer status (after the link's prefix).
    bool statusShows(EFallowmere status) const
    {
        std::wstring expected;
        if (!Info_BottomStatus::Fallowmere_String(status, nullptr, expected) || expected.empty())
            return false;
        const std::wstring shown = statusText();
        return shown.size() >= expected.size() && shown.compare(shown.size() - expected.size(), expected.size(), expected) == 0;
    }

    void Flow5_HeadCleaning(const std::string& profile);
    void Flow6_NozzleCheck(const std::string& profile);

};

// The spits of the list's spit step: a packet head board spits that many (0 spits none); the USB micro
// spit runs without a count.
constexpr int CleanFlow_SpitCount = 5;

// The cleaning lists of the operator's type: "Daily" and, before it, "Short" (a single wait), so that
// the choice by name matters. Drive output "M1_K" is the board's output 1 (the purge pump of unit
// "P1"), "M1_C" output 2.
void CleanFlow_Lists_Store()
{
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"M1_K", {0, 1}}, {"M1_C", {0, 2}}}, false));
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({{"P1", "M1_K"}}, false));
    CPWCConfigCleanData_Sub shortList;
    shortList.NameKey_Set(L"Short");
    shortList.Step_Add(CPWCParam_Wait());

    CPWCConfigCleanData_Sub daily;
    daily.NameKey_Set(TourFlowClean_ListName);
    CPWCParam_Move_X moveX;
    moveX.m_distance_mm = 20.0f;
    daily.Step_Add(moveX);
    PWCParam_DeviceDrive_Open open;
    open.m_displayNames = {"M1_C"};
    daily.Step_Add(open);
    PWCParam_Spit spit;
    spit.m_spitPos_IsOrigin = true;
    spit.m_duration_ms = 100;
    spit.m_purge.m_purgeUnitNames = {"P1"};
    spit.m_spitSimple.m_spitParam.spitCount_Set(CleanFlow_SpitCount);
    daily.Step_Add(spit);
    PWCParam_DeviceDrive_Close close;
    close.m_displayNames = {"M1_C"};
    daily.Step_Add(close);
    CPWCParam_Move_Y moveY;
    moveY.m_distance_mm = 5.0f;
    daily.Step_Add(moveY);

    CPWCConfigCleanData lists;
    lists.m_cleanType = EPwcCleanType::Operator_2;
    lists.m_programmes = {shortList, daily};
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({lists}, true));
}

// The head board's waveform description, which a spit needs (the micro spit selects its wave): one
// head type (the board's default key) whose first dot mode uses wave 1, in the folder of the machine's
// head board (the settings folder's unnamed one when the machine names none); the head board reads it
// when the stack starts.
void CleanFlow_WaveInfo_Write()
{
    const std::filesystem::path variable = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    const std::filesystem::path folder = variable / FileHelper::fs_path(Fendrake::HeadBoardName().HBName_Current()) / "Machine Data";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "WaveForHead.wv") << "[GENERAL_PARAMS]\nnHeadTypeNums=1\n"
                                                "[PRINT_WAVE_PARAM_0]\nnHeadTypeID=4096\nnPrintDotModeNum=1\nszHeadName=Head\n"
                                                "[PRINT_WAVE_PARAM_0_DOT_MODE_0]\nbyWaveNum=1\n";
}

// The carriage parked at its X origin before the cleaning, where the USB machine's start-up and the
// end of every print leave it. A network machine runs no start-up sequence and a fresh packet board
// reports X at 0, short of the origin, from where the spit's move to the origin is one step on (no
// approach from beyond): the packet machine's carriage is put there. Waited for until the board's
// report says so.
void CleanFlow_CarriageAtOrigin(bool usb)
{
    const uint32_t origin = static_cast<uint32_t>(GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().AxisCommon_x().Origin_mm));
    if (!usb)
        CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, origin);
    EXPECT_TRUE(UiTestKit::waitUntil([origin] { return AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr) == origin; },
                                     tourtest::TourFlow_Wait_ms))
        << "X at " << AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr) << ", not at its origin " << origin;
}

void TourFlowClean::Flow5_HeadCleaning(const std::string& profile)
{
    const bool usb = profile != "packet-link";
    m_flowSetUp = [usb] {
        CleanFlow_WaveInfo_Write();
        // The packet machine's one head board (the board of channel 0): a head-board setter reaches the
        // boards listed here, and none without the list.
        if (!usb)
        {
            ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, true));
        }
    };
    ASSERT_NE(Flow_Open("flow5", profile), nullptr);
    CleanFlow_Lists_Store();
    if (HasFatalFailure())
        return;
    CleanFlow_CarriageAtOrigin(usb);
    MainWnd_Toolbar* toolbar = m_frame->Toolbar_Get();
    ASSERT_TRUE(UiTestKit::waitUntil([this] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && statusShows(EFallowmere::Ready); },
                                     tourtest::TourFlow_Wait_ms));
    ASSERT_TRUE(toolbar->CleanButton_Get()->IsEnabled());
    // The status bar's next tick shows where the carriage stands.
    UiTestKit::advance(BottomStatus_Control::TimerPeriod_ms);
    Flow_Shot("ready");

    // What the boards are told from here on.
    CEmuPrinter& emu = CEmuPrinter::Instance();
    std::map<uint16_t, uint8_t> before;
    std::unique_ptr<CleanFlow_PacketStory> packetStory;
    if (usb)
    {
        for (const uint16_t address : g_cleanFlowRegisters)
            before[address] = emu.Register_Get(address);
        emu.WireRecords_Clear();
        emu.Flatbed_Records_Clear();
    }
    else
    {
        packetStory = std::make_unique<CleanFlow_PacketStory>();
        emu.PacketRecords_Clear();
        CEmuMotion::Instance().Moves_Clear();
    }
    PS_Helper::Transitions_Clear();
    UiTestKit::BusRecorder bus;
    CleanFlow_RunHold hold;

    // The clean button opens the menu of the lists; the operator picks "Daily".
    std::vector<std::wstring> items;
    bool chosen = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [&](UiTestKit::ModalContext& modal) {
        items = modal.record().items;
        Flow_ShotPopup("cleaning_menu");
        chosen = modal.chooseMenuItem(std::wstring(TourFlowClean_ListName));
    });
    ASSERT_TRUE(UiTestKit::click(toolbar->CleanButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return chosen; }, tourtest::TourFlow_Wait_ms)) << "the menu was not answered";
    EXPECT_EQ(items, (std::vector<std::wstring>{L"Short", TourFlowClean_ListName}));

    // The run holds at its end, every step done: the window shows the cleaning state.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return hold.entered() && statusShows(EFallowmere::Clean); }, tourtest::TourFlow_Wait_ms))
        << "status text: " << CleanFlow_Narrow(statusText());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Clean);
    // While cleaning, the operator can cancel but not print or clean again.
    EXPECT_TRUE(toolbar->CancelButton_Get()->IsEnabled());
    EXPECT_FALSE(toolbar->PrintButton_Get()->IsEnabled());
    EXPECT_FALSE(toolbar->CleanButton_Get()->IsEnabled());
    // Its next tick shows where the steps left the axes.
    UiTestKit::advance(BottomStatus_Control::TimerPeriod_ms);
    EXPECT_TRUE(statusShows(EFallowmere::Clean)) << CleanFlow_Narrow(statusText());
    Flow_Shot("cleaning");
    hold.release();

    // Back to Ready; the run announces no status at its end: the window's next ticks (status bar and
    // toolbar) show it.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return PS_Helper::Transitions_Get().size() >= 2; }, tourtest::TourFlow_Wait_ms))
        << PS_Helper::Transitions_Get().size() << " status changes; status " << static_cast<int>(PS_Helper::Fallowmere_Get());
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<std::pair<EFallowmere, EFallowmere>>{{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}}));
    UiTestKit::advance(std::max(BottomStatus_Control::TimerPeriod_ms, MainWnd_Toolbar::TimerPeriod_ms));
    EXPECT_TRUE(statusShows(EFallowmere::Ready)) << CleanFlow_Narrow(statusText());
    EXPECT_GE(bus.count(EBrannochId::Fallowmere_Changed), 2u);
    EXPECT_TRUE(toolbar->CleanButton_Get()->IsEnabled());
    EXPECT_TRUE(toolbar->PrintButton_Get()->IsEnabled());
    EXPECT_FALSE(toolbar->CancelButton_Get()->IsEnabled());
    Flow_Shot("ready_again");

    if (!usb)
    {
        const std::vector<SCleanFlowEvent> told = packetStory->events();
        std::cout << "[ flow5 ] packet-link story:";
        for (const SCleanFlowEvent& event : told)
            std::cout << " [" << event.what << "]";
        std::cout << "\n";
        EXPECT_EQ(told, g_cleanFlowDaily);
        EXPECT_EQ(packetStory->outputs() & 0x3u, 0u) << "an output left on";
        // The stored list's count reached the head board, once, and the board was left not spitting.
        EXPECT_EQ(packetStory->countsSet(), (std::vector<uint32_t>{static_cast<uint32_t>(CleanFlow_SpitCount)}));
        EXPECT_EQ(emu.PacketReg_Get(0, EmuPacketWire::Board_Head, 0, CleanFlow_PacketStory::CleanFlow_PacketSpitCount), 0u) << "the head board left spitting";
        return;
    }
    EXPECT_EQ(CleanFlow_Story(before), g_cleanFlowDaily);
    // Nothing left on or spitting.
    EXPECT_FALSE(emu.UsbOutput_Get(1));
    EXPECT_FALSE(emu.UsbOutput_Get(2));
}

// One pass of the nozzle check as the pattern library hands it to the print: fireCount fires of four
// bytes (byte i = i mod 251) from X pixel xStart in that direction, then yStep.
BandInfo_Base NozzleFlow_Pass(int index, EScanDirection_X direction, int32_t fireCount, int32_t yStep)
{
    constexpr int32_t bytesPerFire = 4;
    BandInfo_Base record(EBandInfoType::PrintData);
    const int bytes = fireCount * bytesPerFire;
    ExpandBuffer data;
    EXPECT_TRUE(data.buffer_valid_len(bytes, true, true));
    for (int i = 0; i < bytes; ++i)
        data.m_buffer[i] = static_cast<uint8_t>(i % 251);
    EXPECT_TRUE(record.expandBuffer(data));
    CBandData::SProperty property;
    property.Width = bytesPerFire * 8;
    property.Height = fireCount;
    property.BitsPerPixel = 1;
    property.BytesPerLine = bytesPerFire;
    property.AlignBytesPerLine = 1;
    record.bandData_Property(property);
    CBandData::SProperty_1 attributes;
    attributes.Index = index;
    attributes.ScanDir_X = direction;
    attributes.yStep = yStep;
    attributes.fireCount = fireCount;
    record.bandData_Property_1(attributes);
    record.FireCount_Set(fireCount);
    record.ByteCountOfEachFire_Set(bytesPerFire);
    record.XStartPrintPos_Set(1000);
    record.Buffer_Valid_Len(bytes);
    return record;
}

void TourFlowClean::Flow6_NozzleCheck(const std::string& profile)
{
    ASSERT_NE(Flow_Open("flow6", profile), nullptr);
    ASSERT_TRUE(UiTestKit::waitUntil([this] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && statusShows(EFallowmere::Ready); },
                                     tourtest::TourFlow_Wait_ms));

    // The guide bar's calibration item shows the calibration page.
    ASSERT_TRUE(Item_Choose(MainWnd_Center::EItemType_Calibration));
    UiTestKit::advance(200);
    const std::vector<Calibration_Control*> pages = UiTestKit::findAll<Calibration_Control>(centre()->contentContainer());
    ASSERT_EQ(pages.size(), 1u);
    Calibration_Control* calibration = pages.front();
    ASSERT_TRUE(calibration->IsVisible());
    Flow_Shot("calibration_page");

    // Its nozzle-check item shows the nozzle-check print page; the operator sets the count and the
    // first length.
    DuiLib::COptionUI* nozzleItem = nullptr;
    for (const auto& [item, button] : calibration->navigation())
        if (item == Calibration_Control::Item_CheckNozzle)
            nozzleItem = button;
    ASSERT_NE(nozzleItem, nullptr);
    ASSERT_TRUE(UiTestKit::click(nozzleItem));
    UiTestKit::advance(200);
    ASSERT_EQ(calibration->currentItem(), Calibration_Control::Item_CheckNozzle);
    const std::vector<Cali_CheckNozzle_Container*> containers = UiTestKit::findAll<Cali_CheckNozzle_Container>(calibration->contentArea());
    ASSERT_EQ(containers.size(), 1u);
    Cali_CheckNozzle_Print_Control* page = containers.front()->printPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Cali_CheckNozzle_Print_Control::Row_CountA), L"6"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->edit(Cali_CheckNozzle_Print_Control::Row_LengthA), L"2.50"));
    const SCaliParam_CheckNozzle stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    EXPECT_EQ(stored.countA, 6);
    Flow_Shot("nozzle_check_page");

    // The pattern library draws the nozzle check (outside this program; its stand-in hands over
    // what it is given): two passes, the first stepping Y on.
    CPattern_Processor_Base::Records_Test_Set(
        {NozzleFlow_Pass(0, EScanDirection_X::Left2Right, 120, 60), NozzleFlow_Pass(1, EScanDirection_X::Right2Left, 80, 0)});
    CEmuPrinter& emu = CEmuPrinter::Instance();
    const bool usb = profile != "packet-link";
    emu.Flatbed_Records_Clear();
    emu.PacketRecords_Clear();
    const uint64_t bytesBefore = emu.BulkSink_Bytes();
    // The passes the boards took: armed on the USB head board, band commands on the packet face.
    const auto passesTaken = [&emu, usb] {
        if (usb)
            return emu.HeadPasses_Get().size();
        const std::vector<SEmuBandCommand> commands = emu.BandCommands_Get(0);
        return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [](const SEmuBandCommand& c) { return c.Accepted; }));
    };
    PS_Helper::Transitions_Clear();
    UiTestKit::BusRecorder bus;
    {
        // Held after its first pass, the print shows in the window.
        tourtest::CBusGate gate(EBrannochId::Band_Complete, 1);
        ASSERT_TRUE(UiTestKit::click(page->printButton()));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return gate.Held() && PS_Helper::Fallowmere_Get() == EFallowmere::Printing; },
                                         tourtest::TourFlow_Wait_ms))
            << "the nozzle check did not start printing";
        // The packet face's sender may queue the next band's command ahead; the USB face's waits for
        // the pass before.
        if (usb)
            EXPECT_EQ(passesTaken(), 1u);
        else
            EXPECT_GE(passesTaken(), 1u);
        // The toolbar's next tick follows the print (nothing announces its start).
        UiTestKit::advance(MainWnd_Toolbar::TimerPeriod_ms);
        EXPECT_FALSE(m_frame->Toolbar_Get()->CheckNozzleButton_Get()->IsEnabled());
        EXPECT_FALSE(m_frame->Toolbar_Get()->PrintButton_Get()->IsEnabled());
        EXPECT_TRUE(m_frame->Toolbar_Get()->PauseButton_Get()->IsEnabled());
        Flow_Shot("printing");
        gate.Release();
    }

    // Through the queue to its end: the print process ended, the queue is empty, the printer Ready.
    PrintQueueManager_Base& queue = Osmiral::PrintQueueManager_get();
    const bool ended = UiTestKit::waitUntil(
        [&] {
            // Idle once the machine is parked again after the print.
            return bus.count(EBrannochId::PrintProcess_End) >= 1 && !queue.PrintElement_Exist(0) && Queue_Idle();
        },
        tourtest::TourFlow_Wait_ms);
    // The carriage's move back after the print's last report ends without a message: the status bar's
    // next tick shows the printer ready.
    UiTestKit::advance(BottomStatus_Control::TimerPeriod_ms);
    CPattern_Processor_Base::Records_Test_Set({});
    ASSERT_TRUE(ended) << "the nozzle check did not end; status " << static_cast<int>(PS_Helper::Fallowmere_Get()) << ", "
                       << bus.count(EBrannochId::PrintProcess_End) << " print ends, waiting " << queue.PrintElement_Exist(0)
                       << ", shown " << CleanFlow_Narrow(statusText());
    EXPECT_TRUE(statusShows(EFallowmere::Ready)) << CleanFlow_Narrow(statusText());
    EXPECT_TRUE(m_frame->Toolbar_Get()->CheckNozzleButton_Get()->IsEnabled());
    EXPECT_EQ(bus.count(EBrannochId::PrintProcess_Start), 1u);
    const auto transitions = PS_Helper::Transitions_Get();
    ASSERT_FALSE(transitions.empty());
    EXPECT_EQ(transitions.front(), (std::pair<EFallowmere, EFallowmere>{EFallowmere::Ready, EFallowmere::Printing}));
    EXPECT_EQ(transitions.back().second, EFallowmere::Ready);
    Flow_Shot("printed");

    if (!usb)
    {
        // The band commands of channel 0: the two passes, in their directions (code 1 Positive), and
        // their data in full.
        std::vector<SEmuBandCommand> bands = emu.BandCommands_Get(0);
        bands.erase(std::remove_if(bands.begin(), bands.end(), [](const SEmuBandCommand& c) { return !c.Accepted; }), bands.end());
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(bands[0].XDirection, 1u);
        EXPECT_NE(bands[1].XDirection, 1u);
        EXPECT_EQ(bands[0].FireCount, 120);
        EXPECT_EQ(bands[1].FireCount, 80);
        uint64_t bytes = 0;
        for (const SEmuPrintBand& band : emu.PrintBands_Get(0))
            bytes += band.BytesReceived;
        EXPECT_GE(bytes, uint64_t(120 * 4 + 80 * 4));
        return;
    }
    // What the head board was armed for: the two passes, in their directions, each done; their data
    // reached the board.
    const std::vector<SEmuPassRecord> passes = emu.HeadPasses_Get();
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_TRUE(passes[0].Positive);
    EXPECT_FALSE(passes[1].Positive);
    EXPECT_EQ(passes[0].FireCount, 120u);
    EXPECT_EQ(passes[1].FireCount, 80u);
    for (const SEmuPassRecord& pass : passes)
        EXPECT_TRUE(pass.Done);
    EXPECT_GE(emu.BulkSink_Bytes() - bytesBefore, uint64_t(120 * 4 + 80 * 4));
}
} // namespace

TEST_F(TourFlowClean, HeadCleaningShot_usb3_default)
{
    Flow5_HeadCleaning("usb3-default");
}

TEST_F(TourFlowClean, HeadCleaningShot_packet_link)
{
    Flow5_HeadCleaning("packet-link");
}

TEST_F(TourFlowClean, NozzleCheckShot_usb3_default)
{
    Flow6_NozzleCheck("usb3-default");
}

TEST_F(TourFlowClean, NozzleCheckShot_packet_link)
{
    Flow6_NozzleCheck("packet-link");
}
