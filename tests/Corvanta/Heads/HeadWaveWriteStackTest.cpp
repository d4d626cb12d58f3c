// The voltage offsets and the waveform write of the USB generation on the emulated USB3 printer: the
// offset registers Apply writes with the register option (per head-board type, and up to a refused
// write), and a waveform chosen on the page written end to end, with the main window's overlay
// following it and the page showing the base voltages the write stored. Each row's boards are set in
// the machine's set-up step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CWriteWaveViewUI.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "HeadSetting_U_G5i_WaveControl.h"
#include "HeadSetting_U_Item.h"
#include "PS_Helper.h"
#include "EFallowmere.h"
#include "ProgressUI_Custom.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace corvantatest
{
namespace
{
namespace fs = std::filesystem;

// The register words the emulated board was written, in order (a word: its low byte's address and the
// value of both bytes).
std::vector<std::pair<uint16_t, uint16_t>> WaveStack_Words(const std::vector<SEmuRegisterAccess>& accesses,
                                                           const std::vector<uint16_t>& addresses)
{
    std::vector<std::pair<uint16_t, uint16_t>> words;
    for (size_t i = 0; i + 1 < accesses.size(); ++i)
    {
        const SEmuRegisterAccess& low = accesses[i];
        const SEmuRegisterAccess& high = accesses[i + 1];
        if (!low.Write || !high.Write || high.Address != low.Address + 1 ||
            std::find(addresses.begin(), addresses.end(), low.Address) == addresses.end())
            continue;
        words.emplace_back(low.Address, static_cast<uint16_t>(low.Value | (high.Value << 8)));
        ++i;
    }
    return words;
}

// The final value of the last write since the recorder started; 0 while none ended.
int32_t WaveStack_End(const UiTestKit::BusRecorder& bus)
{
    int32_t end = 0;
    for (const SBrannochMessage& message : bus.messages())
    {
        int32_t value = 0;
        if (message.id == EBrannochId::Waveform_Write_Progress && message.payload.size() == 4)
            std::memcpy(&value, message.payload.data(), 4);
        if (value >= CWriteWaveViewUI::Value_Success)
            end = value;
    }
    return end;
}

std::vector<int32_t> WaveStack_Progress(const UiTestKit::BusRecorder& bus)
{
    std::vector<int32_t> values;
    for (const SBrannochMessage& message : bus.messages())
    {
        int32_t value = 0;
        if (message.id == EBrannochId::Waveform_Write_Progress && message.payload.size() == 4)
        {
            std::memcpy(&value, message.payload.data(), 4);
            values.push_back(value);
        }
    }
    return values;
}

// G5i waveform files (head type 112) of the current head board, one description and, per dot mode, one
// wave-data file per head: dot modes 0 and 1 (waveforms 1 and 2) select waves 2 and 5 of six; wave w's
// first level, which the board reports as the base value, is 100 + w in dot mode 0 and 110 + w in dot
// mode 1.
void WaveStack_G5iFiles_Write(int heads)
{
    const fs::path folder = fs::path(UiTestKit::UiMachine::settingsFolder()) /
                            FileHelper::fs_path(Fendrake::HeadBoardName().HBName_Current()) / "Machine Data";
    fs::create_directories(folder);
    for (int head = 0; head < heads; ++head)
    {
        std::ofstream(folder / ("WaveForHead" + std::to_string(head) + ".wv"))
            << "[GENERAL_PARAMS]\nnHeadTypeNums=1\n[PRINT_WAVE_PARAM_0]\nnHeadTypeID=112\nnPrintDotModeNum=16\n"
               "szHeadName=test\n[PRINT_WAVE_PARAM_0_DOT_MODE_0]\nbyWaveNum=2\ndwWaveSel_0=0x55555552\n"
               "[PRINT_WAVE_PARAM_0_DOT_MODE_1]\nbyWaveNum=2\ndwWaveSel_0=0x55555552\n";
        for (uint16_t mode = 0; mode < 2; ++mode)
        {
            std::vector<uint8_t> data(64, 0);
            for (uint16_t w = 0; w < 6; ++w)
            {
                data[4 * w + 1] = 2;
                const uint16_t level = static_cast<uint16_t>(100 + 10 * mode + w);
                for (uint16_t v : {level, uint16_t(0), uint16_t(0), uint16_t(200 + w), uint16_t(4), uint16_t(0)})
                {
                    data.push_back(static_cast<uint8_t>(v));
                    data.push_back(static_cast<uint8_t>(v >> 8));
                }
            }
            std::ofstream(folder / ("WVData_" + std::to_string(head) + "_" + std::to_string(mode) + ".bin"), std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
    }
}

class HeadWaveWriteStack : public FrameTest
{
protected:
    // Messages 54 the main window handled so far.
    size_t ProgressHandled() const
    {
        const std::vector<int32_t>& ids = m_frame->HandledIds_Get();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), static_cast<int32_t>(EBrannochId::Waveform_Write_Progress)));
    }
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        CSerialize_LocalString::IdText_Set(true);
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        CEmuPrinter::Instance().RegisterFaults_Clear();
        CSerialize_LocalString::IdText_Set(false);
    }
public:
    // The stack on these boards, with two heads of the given offsets and the register option; waits for
    // the waveform write of the start-up to end.
    std::unique_ptr<UiTestKit::UiMachine> Machine(int mainBoard, int headBoard, const std::vector<float>& offsets)
    {
        UiTestKit::BusRecorder bus;
        auto machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack, [&] {
            UiTestKit::UiMachine::Boards_Set({.mainBoard = mainBoard, .headBoard = headBoard, .heads = 2});
            HeadSetting_Waveform::SVoltTemp voltTemp;
            voltTemp.VoltOffseUsb_list = offsets;
            EXPECT_TRUE(GC_Helper::HeadSetting().Waveform_VoltTemp_Set(voltTemp, true));
            EXPECT_TRUE(GC_Helper::PrinterProperty().IsOnlyModifyRegister(true, true));
        });
        EXPECT_TRUE(machine->stackUp());
        EXPECT_TRUE(UiTestKit::waitUntil([&bus] { return WaveStack_End(bus) != 0; }, 600000));
        return machine;
    }
};
} // namespace

// With the register option, Apply writes each head's offset code (0.41 V: 9; -0.82 V: -19, a sign and
// magnitude word) straight into the offset registers: twice a head on the paired boards, once on the
// others; nothing else is asked. One stack a process: a row per test.
void HeadWaveWriteStack_RegisterRow(HeadWaveWriteStack& test, int mainBoard, int headBoard,
                                    const std::vector<std::pair<uint16_t, uint16_t>>& expected)
{
    const auto machine = test.Machine(mainBoard, headBoard, {0.41f, -0.82f});
    ASSERT_TRUE(machine->stackUp());
    UiTestKit::HostWindow host;
    auto* page = new HeadSetting_U_Item(host.pmp(), 2);
    host.add(page);
    host.show();
    CEmuPrinter::Instance().Records_Clear();
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(page->Apply_Get()));
    EXPECT_EQ(WaveStack_Words(CEmuPrinter::Instance().RegisterAccess_Get(), {0x4162, 0x4170, 0x4172, 0x4174}), expected);
    EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), 0u);
}

constexpr uint16_t WaveStack_Plus9 = 9;
constexpr uint16_t WaveStack_Minus19 = 0x8000 | 19;

TEST_F(HeadWaveWriteStack, ApplyWithTheRegisterOptionWritesTwoRegistersAHeadOnBoard194)
{
    HeadWaveWriteStack_RegisterRow(*this, 0, 194,
                                   {{0x4162, WaveStack_Plus9}, {0x4170, WaveStack_Plus9}, {0x4172, WaveStack_Minus19}, {0x4174, WaveStack_Minus19}});
}

TEST_F(HeadWaveWriteStack, ApplyWithTheRegisterOptionWritesOneRegisterAHeadOnBoard458)
{
    HeadWaveWriteStack_RegisterRow(*this, 0, 458, {{0x4162, WaveStack_Plus9}, {0x4170, WaveStack_Minus19}});
}

// A refused write ends the run there ("failure"): the heads after it are not written.
TEST_F(HeadWaveWriteStack, ARefusedRegisterWriteStopsTheLaterHeads)
{
    const auto machine = Machine(0, 194, {0.41f, -0.82f});
    UiTestKit::HostWindow host;
    auto* page = new HeadSetting_U_Item(host.pmp(), 2);
    host.add(page);
    host.show();
    CEmuPrinter::Instance().Records_Clear();
    CEmuPrinter::Instance().RegisterFault_Inject({.Address = 0x4170, .Write = true, .Count = SEmuRegisterFault::Forever});
    const settingstest::CErrorLogMark errors;
    EXPECT_FALSE(page->PrintHeadVoltage_DevSet());
    EXPECT_TRUE(errors.Has("failure"));
    const std::vector<std::pair<uint16_t, uint16_t>> words =
        WaveStack_Words(CEmuPrinter::Instance().RegisterAccess_Get(), {0x4162, 0x4170, 0x4172, 0x4174});
    EXPECT_EQ(words, (std::vector<std::pair<uint16_t, uint16_t>>{{0x4162, 9}}));
}

// The whole road on a divided-wave board: waveform 2 chosen for head 1 is saved, the write button in
// Ready asks for the write, the start-up's write thread writes head 1's bank with waveform 2, the main
// window's overlay runs to 100 and hides, and the page shows the base value the write stored (wave 2's
// first level of dot mode 1, 112 steps: 4.26 V; head 2 kept waveform 1: 102, 3.88 V). Apply of the
// offsets page, without the register option, asks for the same write.
TEST_F(HeadWaveWriteStack, AChosenWaveformIsWrittenEndToEnd)
{
    UiTestKit::BusRecorder startUp;
    m_machineSetUp = [] {
        UiTestKit::UiMachine::Boards_Set({.headBoard = 194, .heads = 2, .dividedWave = true});
        WaveStack_G5iFiles_Write(2);
    };
    ASSERT_NE(Frame_Open("usb3-default", nullptr, UiTestKit::UiMachine::ETier::Stack), nullptr);
    ASSERT_TRUE(m_machine->stackUp());
    // The start-up wrote waveform 1 into both banks, before the window came.
    ASSERT_TRUE(UiTestKit::waitUntil([&startUp] { return WaveStack_End(startUp) != 0; }, 600000));
    ASSERT_EQ(WaveStack_End(startUp), CWriteWaveViewUI::Value_Success);
    CWriteWaveViewUI* overlay = m_frame->WriteWaveViewUI_Get();
    ASSERT_FALSE(overlay->IsVisible());
    const std::vector<uint8_t> waveform1 = CEmuPrinter::Instance().WaveMemory_Get(0, 0);
    ASSERT_EQ(CEmuPrinter::Instance().WaveMemory_Get(0, 1), waveform1);

    UiTestKit::HostWindow host;
    auto* page = new HeadSetting_U_G5i_WaveControl(host.pmp(), 2);
    host.add(page);
    host.show();
    const std::vector<HeadSetting_U_WaveRows::SRow>& rows = page->WaveRows_Get().Rows_Get();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].baseEdit->GetText().str(), L"3.88");
    ASSERT_TRUE(UiTestKit::pickItem(rows[0].combo, 1));
    {
        CSerialize_HeadSetting saved;
        ASSERT_TRUE(saved.Load());
        EXPECT_EQ(saved.Waveform().WaveformUsb_Get(0), 2);
    }
    UiTestKit::BusRecorder write;
    const size_t handled = ProgressHandled();
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, 600000));
    ASSERT_TRUE(UiTestKit::click(page->WaveRows_Get().Write_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([&write] { return WaveStack_End(write) != 0; }, 600000));
    EXPECT_EQ(WaveStack_Progress(write), (std::vector<int32_t>{0, 50, 100}));
    // The overlay shows the end, then hides; the page shows what the write stored.
    ASSERT_TRUE(UiTestKit::waitUntil([this, handled] { return ProgressHandled() == handled + 3; }));
    EXPECT_EQ(overlay->Progress_Get()->GetText().str(), L"S502 S432");
    EXPECT_TRUE(overlay->IsVisible());
    ASSERT_TRUE(UiTestKit::waitUntil([&rows] { return rows[0].baseEdit->GetText().str() == L"4.26"; }));
    EXPECT_EQ(rows[1].baseEdit->GetText().str(), L"3.88");
    UiTestKit::advance(CWriteWaveViewUI::HideTimer_ms);
    EXPECT_FALSE(overlay->IsVisible());

    EXPECT_NE(CEmuPrinter::Instance().WaveMemory_Get(0, 0), waveform1) << "head 1's bank holds waveform 2";
    EXPECT_EQ(CEmuPrinter::Instance().WaveMemory_Get(0, 1), waveform1) << "head 2's bank keeps waveform 1";
    CSerialize_HeadSetting saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.Waveform().WaveFormBaseVoltage_Get(0), 112);
    EXPECT_EQ(saved.Waveform().WaveFormBaseVoltage_Get(1), 102);

    // Apply of the offsets without the register option, in Ready: the same write, the same overlay.
    UiTestKit::HostWindow offsets;
    auto* item = new HeadSetting_U_Item(offsets.pmp(), 2);
    offsets.add(item);
    offsets.show();
    UiTestKit::BusRecorder apply;
    const size_t applied = ProgressHandled();
    ASSERT_TRUE(UiTestKit::click(item->Apply_Get()));
    EXPECT_EQ(apply.count(EBrannochId::Waveform_Write_Start), 1u);
    ASSERT_TRUE(UiTestKit::waitUntil([&apply] { return WaveStack_End(apply) != 0; }, 600000));
    EXPECT_EQ(WaveStack_Progress(apply), (std::vector<int32_t>{0, 50, 100}));
    ASSERT_TRUE(UiTestKit::waitUntil([this, applied] { return ProgressHandled() == applied + 3; }));
    EXPECT_EQ(overlay->Progress_Get()->GetText().str(), L"S502 S432");
    EXPECT_TRUE(overlay->IsVisible());
    UiTestKit::advance(CWriteWaveViewUI::HideTimer_ms);
    EXPECT_FALSE(overlay->IsVisible());
}
} // namespace corvantatest
