// The about page on the emulated printer: the network list over two channels and over head boards
// (one of them silent), a failing head count ending the firmware section, the USB list with the
// machine kinds, the style names and the version blocks, and the lines left out when a value cannot
// be read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BI_Helper.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "ELocationType_X.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Info_About.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"
#include "StaticHelper.h"

namespace
{
using draviktest::Emu;
using settingstest::CErrorLogMark;
using AboutPage_List = Info_About::InfoList;

constexpr uint8_t AboutPage_Main = 1;
constexpr uint8_t AboutPage_Head = 3;

std::wstring AboutPage_SoftwareVersion()
{
    std::wstring version;
    EXPECT_TRUE(StaticHelper::Software_Version_Time(version));
    return version;
}

// The configuration line of the settings AboutPage_Settings gives.
std::pair<std::wstring, std::wstring> AboutPage_ConfigLine()
{
    return {L"S409 S74:", Fendrake::HeadBoardName().HBName_Current() + L"(Flat)(720)(Right)"};
}

void AboutPage_Settings()
{
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    ASSERT_TRUE(GC_Helper::PrinterProperty().PrinterType_Current_Set(L"Flat", false));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(720, false));
    SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    origin.X = ELocationType_X::Right;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
}

AboutPage_List AboutPage_Lines()
{
    Info_About::SDisplayData data;
    data.infoList = {{L"stale", L"stale"}};
    EXPECT_TRUE(Info_About::DisplayData_get(data));
    EXPECT_EQ(data.title, L"S3");
    EXPECT_EQ(data.productName, L"Tolvar");
    return data.infoList;
}

// The lines of answering boards as the page reads them. A register read that meets no reply within its
// time-out gives up, as the link is meant to, and on a loaded machine the sped-up clock can run out
// before a reply of an answering board arrives: read again, a few times, until the lines are these.
AboutPage_List AboutPage_Lines_Until(const AboutPage_List& expected)
{
    AboutPage_List lines;
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        lines = AboutPage_Lines();
        if (lines == expected)
            break;
    }
    return lines;
}

void AboutPage_Restore()
{
    BI_Helper::PrinterStyle_Test_Clear();
    StaticHelper::Software_Version_Time_Unavailable_Set(false);
    Fendrake::CommonBasic().MachineIndex_Set(0);
}

class AboutPage : public draviktest::DravikStackTest
{
protected:
    void SetUp() override { AboutPage_Settings(); }
    void TearDown() override
    {
        AboutPage_Restore();
        DravikStackTest::TearDown();
    }
};

// A main board of 8 heads with UV lamps and a tray but no wiper, beside one of no heads and no UV.
constexpr uint32_t AboutPage_Version8 = 0x23061598u;
constexpr uint32_t AboutPage_Version0 = 0x23061500u;

TEST_F(AboutPage, TwoChannelsWithoutHeadBoards)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 2));
    const pagetest::IdTexts ids;
    BI_Helper::PrinterStyle_Test_Set(14);
    Emu().PacketReg_Set(0, AboutPage_Main, 0, RegMain_EEprom_HardwareVersion, 0x01020304u);
    Emu().PacketReg_Set(1, AboutPage_Main, 0, RegMain_EEprom_HardwareVersion, 0x05060708u);
    Emu().PacketReg_Set(0, AboutPage_Main, 0, RegMain_Version, AboutPage_Version8);
    Emu().PacketReg_Set(1, AboutPage_Main, 0, RegMain_Version, AboutPage_Version0);
    Emu().PacketReg_Set(0, AboutPage_Main, 0, RegMain_ErrorCode, 0x1A2Bu);
    Emu().PacketReg_Set(1, AboutPage_Main, 0, RegMain_ErrorCode, 0u);

    const AboutPage_List expected{
        {L"S348 S459 S199", L"14"},
        {L"S185:S251_1", DCC_Helper::RegValue_2_VersionStr_Hardware(0x01020304u)},
        {L"S185:S251_2", DCC_Helper::RegValue_2_VersionStr_Hardware(0x05060708u)},
        {L"S409(Normal):", AboutPage_SoftwareVersion()},
        AboutPage_ConfigLine(),
        {L"S163:S251_1", DCC_Helper::RegValue_2_VersionStr(AboutPage_Version8) + L"8H,UV,S455"},
        {L"S163:S251_2", DCC_Helper::RegValue_2_VersionStr(AboutPage_Version0) + L"S123,"},
        {L"ErrorCode", L"MB_1(0x00001A2B)MB_2(0x00000000)\n"},
    };
    EXPECT_EQ(AboutPage_Lines(), expected);
}

// Head board (0, 0) answers; (0, 1) is configured but silent: no hardware line, an empty firmware
// value, an empty type, no error code. Without a known style and a software version neither line is
// there.
TEST_F(AboutPage, HeadBoardsAndTheLinesOfASilentOne)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1, 1));
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}}, false));
    const pagetest::IdTexts ids;
    StaticHelper::Software_Version_Time_Unavailable_Set(true);
    Emu().PacketReg_Set(0, AboutPage_Main, 0, RegMain_EEprom_HardwareVersion, 0x01020304u);
    Emu().PacketReg_Set(0, AboutPage_Main, 0, RegMain_Version, AboutPage_Version0 | 0x40u);
    Emu().PacketReg_Set(0, AboutPage_Head, 0, RegHead_HardwareVersion, 0x0A0B0C0Du);
    Emu().PacketReg_Set(0, AboutPage_Head, 0, RegHead_Version, 0x23070104u);
    Emu().PacketReg_Set(0, AboutPage_Head, 0, RegHead_BoardType, 209u);
    Emu().PacketReg_Set(0, AboutPage_Head, 0, RegHead_ErrorCode, 0x10u);

    const CErrorLogMark mark;
    const AboutPage_List expected{
        {L"S185:S251_1", DCC_Helper::RegValue_2_VersionStr_Hardware(0x01020304u)},
        {L"S185:S186 S42(1_1)", DCC_Helper::RegValue_2_VersionStr_Hardware(0x0A0B0C0Du)},
        AboutPage_ConfigLine(),
        {L"S163:S251_1", DCC_Helper::RegValue_2_VersionStr(AboutPage_Version0 | 0x40u) + L"S123,S501 S276,"},
        {L"S163:S186 S42(1_1)", DCC_Helper::RegValue_2_VersionStr(0x23070104u) + L"4H"},
        {L"S163:S186 S42(1_2)", L""},
        {L"S186 S42 S459(1_1)", L"HB_209"},
        {L"S186 S42 S459(1_2)", L""},
        {L"ErrorCode", L"MB_1(0x00000000)\nHB_1_1(0x00000010)"},
    };
    EXPECT_EQ(AboutPage_Lines_Until(expected), expected);
    EXPECT_TRUE(mark.Has("failure"));
}

// The head count of channel 0 (the second read of its version word) goes unanswered: no firmware
// line of any main or head board; the sections after it are there.
TEST_F(AboutPage, AFailingHeadCountEndsTheFirmwareSection)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 2, 1));
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
    const pagetest::IdTexts ids;
    Emu().PacketReg_Set(0, AboutPage_Main, 0, RegMain_Version, AboutPage_Version8);
    Emu().PacketReg_Set(1, AboutPage_Main, 0, RegMain_Version, AboutPage_Version8);
    Emu().PacketReg_Set(0, AboutPage_Head, 0, RegHead_BoardType, 0u);
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 0};
    fault.Register = RegMain_Version;
    fault.Skip = 1;
    Emu().Fault_Inject(fault);

    const CErrorLogMark mark;
    const AboutPage_List lines = AboutPage_Lines();
    EXPECT_TRUE(mark.Has("failure"));
    std::vector<std::wstring> labels;
    for (const auto& line : lines)
        labels.push_back(line.first);
    const std::vector<std::wstring> expected{L"S185:S251_1", L"S185:S251_2", L"S185:S186 S42(1_1)", L"S409(Normal):",
                                             L"S409 S74:", L"S186 S42 S459(1_1)", L"ErrorCode"};
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(lines[5].second, L"None");
}

// The version block of the example: bytes 2-11 in hexadecimal, then the text from byte 12.
const std::vector<uint8_t> AboutPage_Block{0xEE, 0xEE, 0x01, 0x02, 0x20, 0x23, 0x06, 0x15,
                                           0x00, 0x0A, 0xFF, 0x10, 'V',  '1',  0,    0};
const std::wstring AboutPage_BlockText = L"1.2 20.23.6.15 0.a.ff.10 V1";

class AboutPageUsb : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        AboutPage_Settings();
        ASSERT_TRUE(Usb_Start());
    }
    void TearDown() override
    {
        AboutPage_Restore();
        DravikUsbTest::TearDown();
    }

    static void Block_Set(uint16_t address, const std::vector<uint8_t>& block)
    {
        for (size_t i = 0; i < block.size(); ++i)
            Emu().Register_Set(static_cast<uint16_t>(address + i), block[i]);
    }

    static void Style_Set(int32_t style)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = style;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    }
};

TEST_F(AboutPageUsb, MachineKindStyleAndTheThreeVersionBlocks)
{
    const pagetest::IdTexts ids;
    // Ignored on this generation: the network list's printer type line.
    BI_Helper::PrinterStyle_Test_Set(3);
    Block_Set(0x40F0, AboutPage_Block);
    std::vector<uint8_t> head = AboutPage_Block;
    head[2] = 0x7;
    head[12] = 'H';
    Block_Set(0x41F0, head);
    std::vector<uint8_t> firmware = AboutPage_Block;
    firmware[13] = 0;
    Emu().Firmware_Set(firmware);
    Fendrake::CommonBasic().MachineIndex_Set(22);
    Style_Set(18);

    const CErrorLogMark mark;
    const AboutPage_List expected{
        {L"S348 S459:", L"EllipseS348  None"},
        {L"S185_S251S487:", AboutPage_BlockText},
        {L"S185_S186 S42S487:", L"7.2 20.23.6.15 0.a.ff.10 H1"},
        {L"S163_S251_1:", L"1.2 20.23.6.15 0.a.ff.10 V"},
        {L"S409(Normal):", AboutPage_SoftwareVersion()},
        AboutPage_ConfigLine(),
    };
    EXPECT_EQ(AboutPage_Lines(), expected);
    // A style above the table is logged.
    EXPECT_TRUE(mark.Has("failure"));
}

// Any other machine index names itself with a line feed; a firmware block the board refuses (bytes 2
// to 4 zero) and an unavailable software version leave their lines out.
TEST_F(AboutPageUsb, OtherMachineIndexAndRefusedLinesLeftOut)
{
    const pagetest::IdTexts ids;
    Block_Set(0x40F0, AboutPage_Block);
    Block_Set(0x41F0, AboutPage_Block);
    Emu().Firmware_Set(std::vector<uint8_t>(16, 0));
    Fendrake::CommonBasic().MachineIndex_Set(3);
    Style_Set(14);
    StaticHelper::Software_Version_Time_Unavailable_Set(true);

    const AboutPage_List expected{
        {L"S348 S459:", L"S42 S459:3\n  Lo02"},
        {L"S185_S251S487:", AboutPage_BlockText},
        {L"S185_S186 S42S487:", AboutPage_BlockText},
        AboutPage_ConfigLine(),
    };
    EXPECT_EQ(AboutPage_Lines(), expected);
}

// The other kinds of the machine index, by the table.
TEST_F(AboutPageUsb, TheNamedMachineKinds)
{
    const pagetest::IdTexts ids;
    Style_Set(1);
    const struct
    {
        uint32_t index;
        const wchar_t* kind;
    } rows[] = {{5, L"Photo(5)S348"}, {17, L"PhotoS348"}, {18, L"S324 S348"}, {19, L"CartonS348"}, {0, L"S42 S459:0\n"}};
    for (const auto& row : rows)
    {
        Fendrake::CommonBasic().MachineIndex_Set(row.index);
        const AboutPage_List lines = AboutPage_Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().second, std::wstring(row.kind) + L"  Ve01") << row.index;
    }
}
} // namespace
