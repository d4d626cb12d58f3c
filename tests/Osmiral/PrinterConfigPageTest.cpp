// The printer configuration page on the emulated printer: the head-board type the board reports (type
// 0 with no heads when none answers), and the two choices for the next start, checked against the
// configuration folders of the settings folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PrinterProperty.h"
#include "DravikFixture.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Info_PrinterConfig.h"
#include "SettingsTestSupport.h"

namespace
{
using draviktest::Emu;
using settingstest::CErrorLogMark;
namespace fs = std::filesystem;

fs::path PrinterConfig_NamesFile()
{
    return settingstest::SettingsFolder() / "HeadBoardName.xml";
}

class PrinterConfigPage : public draviktest::DravikStackTest
{
protected:
    // Head-board folders A (printer type PT_A2; PT_A1 has no layout) and B (PT_B1), and NoLayout, which
    // is none; A in use.
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        fs::copy(fs::path(PRINTER_FIXTURES) / "fendrake" / "headboards", settingstest::SettingsFolder(),
                 fs::copy_options::recursive);
        std::ofstream(PrinterConfig_NamesFile())
            << settingstest::SettingsXml("<HBName_Current>A</HBName_Current><HBName_Next></HBName_Next>");
        ASSERT_TRUE(Fendrake::HeadBoardName().Deserialize());
        GC_Helper::Store_Reload();
    }
};

TEST_F(PrinterConfigPage, NoHeadBoardAnsweringReadsAsTypeZeroWithoutHeads)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1, 0));
    Info_PrinterConfig::SCommonData data;
    ASSERT_TRUE(Info_PrinterConfig::CommonData_get(data));
    EXPECT_EQ(data.currentHeadBoardType, L"None(0H)");
    EXPECT_EQ(data.headBoardNameNext, L"A");
    EXPECT_EQ(data.printerTypeNext, L"");
}

TEST_F(PrinterConfigPage, TheHeadBoardsTypeAndHeadCount)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1, 1));
    Emu().PacketReg_Set(0, 3, 0, RegHead_BoardType, 209u);
    Emu().PacketReg_Set(0, 3, 0, RegHead_Version, 0x23070104u);
    Info_PrinterConfig::SCommonData data;
    ASSERT_TRUE(Info_PrinterConfig::CommonData_get(data));
    EXPECT_EQ(data.currentHeadBoardType, L"HB_209(4H)");
}

TEST_F(PrinterConfigPage, ChoicesForTheNextStartAreCheckedAgainstTheFolders)
{
    const std::string before = settingstest::File_Read(PrinterConfig_NamesFile());
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_PrinterConfig::configHeadBoardName_set(L"NoLayout"));
        EXPECT_FALSE(Info_PrinterConfig::configHeadBoardName_set(L"../A"));
        EXPECT_TRUE(mark.Has("failure"));
    }
    EXPECT_EQ(settingstest::File_Read(PrinterConfig_NamesFile()), before);

    ASSERT_TRUE(Info_PrinterConfig::configHeadBoardName_set(L"B"));
    // Printer types are those of the configuration in use, A.
    EXPECT_FALSE(Info_PrinterConfig::configPrinterType_set(L"PT_B1"));
    EXPECT_FALSE(Info_PrinterConfig::configPrinterType_set(L"PT_A1"));
    ASSERT_TRUE(Info_PrinterConfig::configPrinterType_set(L"PT_A2"));
    GC_Helper::Store_Reload();
    Info_PrinterConfig::SCommonData data;
    ASSERT_TRUE(Info_PrinterConfig::CommonData_get(data));
    EXPECT_EQ(data.headBoardNameNext, L"B");
    EXPECT_EQ(data.printerTypeNext, L"PT_A2");
    EXPECT_EQ(Fendrake::HeadBoardName().HBName_Current(), L"A");
    EXPECT_EQ(GC_Helper::PrinterProperty().PrinterType_Current(), L"");

    Info_PrinterConfig::SDisplayData display;
    ASSERT_TRUE(Info_PrinterConfig::DisplayData_get(display));
    EXPECT_EQ(display.headBoardNameList, (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(display.printerTypeList, (std::vector<std::wstring>{L"PT_A2"}));
}

// No configuration folder at all: an empty name list is no failure, the printer types of no
// configuration are.
TEST_F(PrinterConfigPage, AnEmptyNameListAndARefusedPrinterTypeList)
{
    settingstest::SettingsFolder_Reset();
    EXPECT_FALSE(Fendrake::HeadBoardName().Deserialize());
    Info_PrinterConfig::SDisplayData display;
    display.headBoardNameList = {L"stale"};
    display.printerTypeList = {L"stale"};
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_PrinterConfig::DisplayData_get(display));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_TRUE(display.headBoardNameList.empty());
    EXPECT_FALSE(display.printerTypeLabel.empty());
    EXPECT_EQ(display.printerTypeList, std::vector<std::wstring>{L"stale"});
    EXPECT_FALSE(Info_PrinterConfig::configPrinterType_set(L"PT_A2"));
}
} // namespace
