// The Toshiba waveform and ink page on the emulated USB3 printer with the Toshiba head board: the dot
// types at the board, the waveform write it asks for run end to end, the 5 V base voltage at the head
// controller, and dot types of more heads than the board's block takes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CEmuPrinter.h"
#include "CEmuSerialDevices.h"
#include "CInkCfgMagr.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "HeadSetting_U_Toshiba_WaveControl.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

using settingstest::CErrorLogMark;
namespace fs = std::filesystem;

namespace
{
class ToshibaWaveStack : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }

    // After the start: the head controller, the stored channels (wave value 5 + c, channel 3 white),
    // the dot types 1-4, and the ink table with its wave data file.
    void Machine_Prepare()
    {
        ASSERT_TRUE(m_machine.stackUp());
        m_controller = std::make_shared<CEmuToshibaControllerPeer>();
        CEmuPrinter::Instance().SerialPeer_Add(m_controller);
        CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
        for (int c = 0; c < CSerialize_HeadSetting_Toshiba::ChannelCount; ++c)
            ASSERT_TRUE(settings.WaveVolTemp_Single_Update(c, {{c == 3 ? 1.0f : 0.0f, float(5 + c), 0, 0, 0, 0}}));
        for (int head = 0; head < 4; ++head)
            ASSERT_TRUE(settings.InkPointIndex_Set(head, head + 1));
        settings.InkVoltageCueve_Set(0);
        CInkCfgMagr table;
        table.SetHeadBoardName(StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GB2312));
        m_table = fs::path(table.TargetFile_get(L"DataCfg.ini"));
        fs::create_directories(m_table.parent_path());
        std::vector<char> wave(CInkCfgMagr::SelectedWaveDataBytes);
        for (size_t i = 0; i < wave.size(); ++i)
            wave[i] = static_cast<char>(i * 7 + 3);
        std::ofstream(m_table.parent_path() / "wave.bin", std::ios::binary).write(wave.data(), static_cast<std::streamsize>(wave.size()));
        std::ofstream(m_table) << "[nInkType]\nCounts = 1\n[Ink0]\nstrFileName = wave.bin\nWaveSel[0] = 9\nWaveSel[20] = 7\n";
    }
    _InkCfg_ InkRow_Read() const
    {
        CInkCfgMagr table;
        table.SetHeadBoardName(StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GB2312));
        EXPECT_TRUE(table.ReadCfg());
        return table.GetInkInfo(0);
    }
    // The page's writes of the dot-type block (0x4120-0x4127).
    static std::vector<std::pair<uint16_t, uint8_t>> DotTypeWrites_Get()
    {
        std::vector<std::pair<uint16_t, uint8_t>> writes;
        for (const SEmuRegisterAccess& access : CEmuPrinter::Instance().RegisterAccess_Get())
            if (access.Write && access.Address >= 0x4120 && access.Address < 0x4128)
                writes.emplace_back(access.Address, access.Value);
        return writes;
    }
    static std::vector<int32_t> Progress_Get(const UiTestKit::BusRecorder& bus)
    {
        std::vector<int32_t> values;
        for (const SBrannochMessage& message : bus.messages())
        {
            if (message.id != EBrannochId::Waveform_Write_Progress || message.payload.size() < sizeof(int32_t))
                continue;
            int32_t value = 0;
            std::copy(message.payload.begin(), message.payload.begin() + sizeof value, reinterpret_cast<uint8_t*>(&value));
            values.push_back(value);
        }
        return values;
    }

    UiTestKit::UiMachine m_machine{"usb3-default", UiTestKit::UiMachine::ETier::Stack,
                                   [] { UiTestKit::UiMachine::Boards_Set({.headBoard = 209, .heads = 4}); }};
    std::shared_ptr<CEmuToshibaControllerPeer> m_controller;
    fs::path m_table;
};
} // namespace

// The stored channels go into the ink row, the dot types of four heads to the board (two a byte),
// and the waveform write that 53 asks for runs to its end.
TEST_F(ToshibaWaveStack, TheWriteSendsTheDotTypesAndTheWaveformWriteRunsToItsEnd)
{
    Machine_Prepare();
    UiTestKit::HostWindow host(1900, 1000);
    auto* page = new HeadSetting_U_Toshiba_WaveControl(host.pmp(), 8);
    host.add(page);
    host.show();
    CEmuPrinter::Instance().Records_Clear();
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::click(page->m_write));
    EXPECT_EQ(DotTypeWrites_Get(), (std::vector<std::pair<uint16_t, uint8_t>>{{0x4120, 0x21}, {0x4121, 0x43}}));
    EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), 1u);
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            const std::vector<int32_t> progress = Progress_Get(bus);
            return !progress.empty() && progress.back() >= 100;
        },
        120000));
    EXPECT_EQ(Progress_Get(bus).back(), 100);
    const _InkCfg_ row = InkRow_Read();
    for (int c = 0; c < 16; ++c)
    {
        EXPECT_EQ(row.WaveSel[c], 5 + c) << c;
        EXPECT_EQ(row.bWhite[c], c == 3) << c;
    }
    EXPECT_EQ(row.WaveSel[20], 7);
    EXPECT_EQ(std::string(row.strFileName), "wave.bin");
}

// 2.37 V in twentieths of a volt, truncated: 47, kind 10, heads 1-4.
TEST_F(ToshibaWaveStack, TheFiveVoltValueGoesToHeadsOneToFour)
{
    Machine_Prepare();
    UiTestKit::HostWindow host(1900, 1000);
    auto* page = new HeadSetting_U_Toshiba_WaveControl(host.pmp(), 8);
    host.add(page);
    host.show();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_5v.edit(), L"2.37"));
    ASSERT_TRUE(UiTestKit::click(page->m_5v_send));
    for (uint8_t head = 0; head < 4; ++head)
        EXPECT_EQ(m_controller->Block_Get(head, HeadSetting_U_Toshiba_WaveControl::BaseVolt5v_Kind),
                  (std::array<uint8_t, 8>{47, 0, 0, 0, 0, 0, 0, 0}))
            << int(head);
}

// Ten heads' dot types do not fit the block of eight: "failure", nothing at the board; the ink
// table is still stored and the waveform write still asked for.
TEST_F(ToshibaWaveStack, DotTypesOfMoreThanEightHeadsAreNotSent)
{
    Machine_Prepare();
    UiTestKit::HostWindow host(1900, 1000);
    auto* page = new HeadSetting_U_Toshiba_WaveControl(host.pmp(), 20);
    host.add(page);
    host.show();
    CEmuPrinter::Instance().Records_Clear();
    UiTestKit::BusRecorder bus;
    const CErrorLogMark mark;
    ASSERT_TRUE(UiTestKit::click(page->m_write));
    EXPECT_TRUE(mark.Has("failure: the dot types of 10 heads"));
    EXPECT_TRUE(DotTypeWrites_Get().empty());
    EXPECT_EQ(bus.count(EBrannochId::Waveform_Write_Start), 1u);
    EXPECT_EQ(InkRow_Read().WaveSel[15], 20);
    // The write it asked for ends before the stack is released.
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            const std::vector<int32_t> progress = Progress_Get(bus);
            return !progress.empty() && progress.back() >= 100;
        },
        120000));
}
