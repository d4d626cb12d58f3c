// The converter's life through its holder, as the stack start-up drives it: made only when the
// printer properties enable it, once, kept without a thread when its folder is refused, released
// while idle or converting, and stopped by the holder's destructor when the process ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CSerialize_PrinterProperty.h"
#include "CustomThreadBase.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "HotConverterSupport.h"
#include "Server_ExternalRip.h"
#include "Server_ExternalRip_Global.h"

using namespace hottest;

namespace
{
namespace fs = std::filesystem;

// The holder Server_ExternalRip_Global and the printer properties are global and outlive a test,
// so each test sets the properties first, then calls Initialize, and TearDown undoes both.
class HotConverterLife : public CHotConverterTest
{
protected:
    void TearDown() override
    {
        // Ends a converter that a failed assertion left running. After a test that released it
        // itself this is a second UnInitialize, which has to be harmless.
        Server_ExternalRip_Global::UnInitialize();
        // The defaults go back because the next test reads the same properties: "no folder by
        // default" holds only with an empty path.
        GC_Helper::PrinterProperty().HotFile_Set(SPrinterProperty_HotFile{}, false);
        CHotConverterTest::TearDown();
    }

    // JobType and PrnDpi keep their defaults, so the converter works at 720x720. A failed ASSERT
    // leaves only this helper, not the calling test.
    static void Settings_Set(bool enable, const std::wstring& path)
    {
        SPrinterProperty_HotFile hotFile;
        hotFile.Enable = enable;
        hotFile.Path = path;
        ASSERT_TRUE(GC_Helper::PrinterProperty().HotFile_Set(hotFile, false));
    }

    // The converter holds its writer thread: 2 threads run.
    static bool Converter_Idle()
    {
        // The pointer is tested first, as it is null before Initialize and after UnInitialize.
        // RunningCount covers the whole process, so a second running converter would push it past
        // 2.
        return Server_ExternalRip_Global::m_Hedrigal && Server_ExternalRip_Global::m_Hedrigal->ProcessState_Get() == 2 &&
               CustomThreadBase::RunningCount() == 2;
    }
};
} // namespace

TEST_F(HotConverterLife, TheSettingsReadAsTheStoreReadsThem)
{
    const SPrinterProperty_HotFile defaults;
    EXPECT_FALSE(defaults.Enable);
    EXPECT_TRUE(defaults.JobType);
    EXPECT_EQ(L"720x720", defaults.PrnDpi);
    EXPECT_TRUE(GC_Helper::PrinterProperty().HotFilePath().empty()) << "no folder by default";
    Settings_Set(true, L"images/hot");
    // Both sides go through fs_path, so paths are compared and not the spelling of wide strings.
    EXPECT_EQ(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "images" / "hot",
              FileHelper::fs_path(GC_Helper::PrinterProperty().HotFilePath()))
        << "a relative folder lies below the start folder";
    Settings_Set(true, FileHelper::wide_path_get(hot));
    EXPECT_EQ(hot, FileHelper::fs_path(GC_Helper::PrinterProperty().HotFilePath()));
}

TEST_F(HotConverterLife, NothingIsMadeWhenTheConverterIsNotEnabled)
{
    // The folder is a good one, so the disabled setting alone is the reason that nothing is made
    // in it.
    Settings_Set(false, FileHelper::wide_path_get(hot));
    Server_ExternalRip_Global::Initialize();
    EXPECT_EQ(nullptr, Server_ExternalRip_Global::m_Hedrigal);
    EXPECT_EQ(0, CustomThreadBase::RunningCount());
    EXPECT_TRUE(Entries_Of("").empty());
}

TEST_F(HotConverterLife, ABadFolderKeepsTheConverterWithoutAThread)
{
    Settings_Set(true, FileHelper::wide_path_get(hot / "missing"));
    Server_ExternalRip_Global::Initialize();
    ASSERT_NE(nullptr, Server_ExternalRip_Global::m_Hedrigal);
    // The object stays although Create refused the folder, so UnInitialize must also release a
    // converter that has no thread to stop.
    EXPECT_FALSE(Server_ExternalRip_Global::m_Hedrigal->joinable());
    EXPECT_EQ(0, CustomThreadBase::RunningCount());
    Server_ExternalRip_Global::UnInitialize();
    EXPECT_EQ(nullptr, Server_ExternalRip_Global::m_Hedrigal);
}

TEST_F(HotConverterLife, InitializeTwiceMakesOneConverterThatConverts)
{
    // Relative to the start folder, as a setting may be.
    Settings_Set(true, FileHelper::wide_path_get(scratch.filename() / "hot"));
    Server_ExternalRip_Global::Initialize();
    Server_ExternalRip* first = Server_ExternalRip_Global::m_Hedrigal;
    // The second call must keep the first object: replacing it would leave two converters on one
    // folder or stop one at work.
    Server_ExternalRip_Global::Initialize();
    EXPECT_EQ(first, Server_ExternalRip_Global::m_Hedrigal);
    Image_Drop(hot / "a.bmp", Bmp24_Drawing(30, 20, 4724, 1));
    EXPECT_EQ(std::vector<fs::path>{hot / "Prns" / "a.prn"}, Announced_Wait(1));
    EXPECT_TRUE(Until(&HotConverterLife::Converter_Idle)) << "one converter and its writer";
    Server_ExternalRip_Global::UnInitialize();
    EXPECT_EQ(nullptr, Server_ExternalRip_Global::m_Hedrigal);
    EXPECT_EQ(0, CustomThreadBase::RunningCount());
}

TEST_F(HotConverterLife, UnInitializeWhileIdleAndWhileConverting)
{
    Settings_Set(true, FileHelper::wide_path_get(hot));
    Server_ExternalRip_Global::Initialize();
    ASSERT_TRUE(Until(&HotConverterLife::Converter_Idle));
    // The thread count is read straight afterwards without waiting, so UnInitialize may return
    // only when converter and writer have both ended.
    Server_ExternalRip_Global::UnInitialize();
    EXPECT_EQ(nullptr, Server_ExternalRip_Global::m_Hedrigal);
    EXPECT_EQ(0, CustomThreadBase::RunningCount());

    // The settings still stand, so the holder can make a new converter after a release.
    Server_ExternalRip_Global::Initialize();
    Server_ExternalRip* converting = Server_ExternalRip_Global::m_Hedrigal;
    ASSERT_NE(nullptr, converting);
    // The writer stays in its first write until the converter has left its loop.
    converting->WriteHook_Set([converting] { return Until([converting] { return converting->Finally_Entered_Get(); }); });
    Image_Drop(hot / "tall.bmp", Bmp24_Drawing(24, 200, 4724, 2));
    // The 200 rows become 1200 lines, more than the buffers hold. With one buffer at the writer
    // and nine full, the converter is stuck in the middle of the file when the stop comes.
    ASSERT_TRUE(Until([&] { return converting->Output_FullCount_Get() == 9; }));
    Server_ExternalRip_Global::UnInitialize();
    EXPECT_EQ(nullptr, Server_ExternalRip_Global::m_Hedrigal);
    EXPECT_EQ(0, CustomThreadBase::RunningCount());
    EXPECT_TRUE(fs::exists(hot / "tall.bmp"));
    EXPECT_TRUE(Entries_Of("Prns").empty()) << "the unfinished print file is dropped";
    EXPECT_TRUE(Announced().empty());
}

// exit() while the converter is converting: the holder's destructor stops it; the process ends with
// code 0, which the sanitizers would change on any fault or leak.
TEST_F(HotConverterLife, AProcessEndingWithTheConverterRunningEndsClean)
{
    // This style runs the test program anew for the child instead of only forking, which would
    // carry over just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of static objects but neither unwinds this block nor reaches
    // TearDown, so no UnInitialize helps. If the buffers never fill, _Exit(3) ends the child with
    // another code and the test fails.
    EXPECT_EXIT(
        {
            Settings_Set(true, FileHelper::wide_path_get(hot));
            Server_ExternalRip_Global::Initialize();
            Server_ExternalRip* running = Server_ExternalRip_Global::m_Hedrigal;
            running->WriteHook_Set([running] { return Until([running] { return running->Finally_Entered_Get(); }); });
            Image_Drop(hot / "tall.bmp", Bmp24_Drawing(24, 200, 4724, 3));
            if (!Until([running] { return running->Output_FullCount_Get() == 9; }))
                std::_Exit(3);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The parent looks at the folder after the child has ended; it started no converter of its
    // own.
    EXPECT_TRUE(fs::exists(hot / "tall.bmp")) << "the image stays for the next start";
    EXPECT_TRUE(Entries_Of("Prns").empty()) << "no print file, no temporary file";
}
