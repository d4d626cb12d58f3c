#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "Fendrake.h"
#include "SettingsTestSupport.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
class FendrakeFacade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fendrake::UnInitialize();
        SettingsFolder_Reset();
    }
    void TearDown() override { Fendrake::UnInitialize(); }
};
} // namespace

TEST_F(FendrakeFacade, FirstUseWithoutFilesGivesDefaultsAndWritesNothing)
{
    EXPECT_TRUE(Fendrake::Test());
    EXPECT_EQ(Fendrake::CommonBasic().CommonData().UsbInitType, EUsbInitType::Printer);
    EXPECT_EQ(Fendrake::UIConfig().CommonData().UIStyle, EUIStyle::UIStyle_1);
    EXPECT_TRUE(Fendrake::CaliDescription().description_Cali_bidir().description_list().empty());
    EXPECT_TRUE(fs::is_empty(SettingsFolder()));
}

TEST_F(FendrakeFacade, AbsentHeadBoardNameLogsOnceAndStaysEmpty)
{
    CErrorLogMark log;
    EXPECT_TRUE(Fendrake::HeadBoardName().HBName_Current().empty());
    EXPECT_EQ(&Fendrake::HeadBoardName(), &Fendrake::HeadBoardName());
    EXPECT_EQ(log.Count("failure: load HeadBoardName.xml"), 1u);
    EXPECT_FALSE(fs::exists(SettingsFolder() / "HeadBoardName.xml"));
}

TEST_F(FendrakeFacade, ConcurrentFirstCallsShareOneObject)
{
    ASSERT_TRUE(Fendrake::Initialize()); // the start-up creates the holder before any thread asks
    Serialize_UIConfig* seen[4] = {};
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &Fendrake::UIConfig(); });
    for (auto& thread : threads)
        thread.join();
    for (auto* object : seen)
        EXPECT_EQ(object, seen[0]);
}

// A failed load is logged and nothing is written back: the unreadable file stays for recovery.
TEST_F(FendrakeFacade, FailedLoadWritesNothingBack)
{
    const std::string broken = "<CustomSerializeNode><SCB_CommonData><UsbInitType>Tool";
    File_Write(SettingsFolder() / "CommonBasic.xml", broken);
    File_Write(SettingsFolder() / "CaliDescription.xml",
               SettingsXml("<Description_Cali_CheckNozzle><Description><x/></Description></Description_Cali_CheckNozzle>"));
    const std::string cali = File_Read(SettingsFolder() / "CaliDescription.xml");
    CErrorLogMark log;
    Fendrake::CommonBasic();
    Fendrake::CaliDescription();
    EXPECT_TRUE(log.Has("failure: load CommonBasic.xml"));
    EXPECT_TRUE(log.Has("failure: load CaliDescription.xml"));
    EXPECT_EQ(File_Read(SettingsFolder() / "CommonBasic.xml"), broken);
    EXPECT_EQ(File_Read(SettingsFolder() / "CaliDescription.xml"), cali);
    EXPECT_EQ(File_Read(SettingsFolder() / "CommonBasic.xml.unreadable"), broken);
}

TEST_F(FendrakeFacade, UnInitializeThenAccessReloadsFromTheFile)
{
    EXPECT_TRUE(Fendrake::UnInitialize());
    EXPECT_TRUE(Fendrake::UnInitialize());
    EXPECT_TRUE(Fendrake::Initialize());
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.UsbInitType = EUsbInitType::Tool;
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, true));
    EXPECT_TRUE(Fendrake::UnInitialize());
    EXPECT_EQ(Fendrake::CommonBasic().CommonData().UsbInitType, EUsbInitType::Tool);
}

// A reload while another thread holds an object (a running machine's thread): the held object stays
// valid with what it read, the next use reads the file anew.
TEST_F(FendrakeFacade, ReloadReadsTheFileAnewAndKeepsHeldObjectsValid)
{
    ASSERT_TRUE(Fendrake::Initialize());
    CSerialize_CommonBasic& held = Fendrake::CommonBasic();
    EXPECT_EQ(held.CommonData().UsbInitType, EUsbInitType::Printer);
    SCB_CommonData data = held.CommonData();
    data.UsbInitType = EUsbInitType::Tool;
    ASSERT_TRUE(held.CommonData(data, true));
    File_Write(SettingsFolder() / "CommonBasic.xml", File_Read(SettingsFolder() / "CommonBasic.xml"));
    data.UsbInitType = EUsbInitType::Printer;
    ASSERT_TRUE(held.CommonData(data, false)); // memory only: the file still says Tool
    EXPECT_TRUE(Fendrake::Reload());
    EXPECT_EQ(held.CommonData().UsbInitType, EUsbInitType::Printer);
    EXPECT_NE(&Fendrake::CommonBasic(), &held);
    EXPECT_EQ(Fendrake::CommonBasic().CommonData().UsbInitType, EUsbInitType::Tool);
}
