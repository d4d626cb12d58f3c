// The seeded machine as a newcomer meets it after the first print, through the Qt host's main window on
// the start folder scripts/run seeds (the program it calls), the emulated printer set up as a program
// run on it meets it, the hot-folder converter switched on: its cleaning list runs to its end, the
// calibration patterns find their colour group and the horizontal calibration its units, the sample
// job shows its preview (a shot), a 20-copy print leaves the error log without serial faults, and a
// BMP and a JPEG dropped into the converter's folder are printed, each with its history record.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PreviewFilePath.h"
#include "CSerialize_PrintHistory.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "CyAPI.h"
#include "ECaliHorizonSubType.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Info_Toolbar.h"
#include "JobInformation.h"
#include "LumbrelTestSupport.h"
#include "MainWindowSeededFixture.h"
#include "MainWindowSeededJob.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintPreview_Control.h"
#include "SPrintHistoryRecord.h"
#include "Server_ExternalRip.h"
#include "Server_ExternalRip_Global.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace mainwindowseededmachine
{
constexpr int64_t kWait_ms = 600000;
// The images' density: 120 dpi, in pixels per metre.
constexpr int kImagePpm = 4724;

std::wstring FileOf(const std::shared_ptr<PrintElement_Base>& job)
{
    const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
    return element && element->JobInformation_Get() ? element->JobInformation_Get()->JobFileFullPath() : std::wstring();
}

// Black rectangles on white, as a scanned drawing; written beside its name and renamed into place
// with an age the converter takes at once, as a program that finished it a while ago.
bool Image_Drop(const fs::path& path, const char* format)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 8; y < 32; ++y)
        for (int x = 10 + y % 3; x < 50; x += 4)
            image.setPixel(x, y, qRgb(0, 0, 0));
    image.setDotsPerMeterX(kImagePpm);
    image.setDotsPerMeterY(kImagePpm);
    const fs::path partial = path.parent_path() / ".partial";
    if (!image.save(QString::fromStdString(partial.string()), format))
        return false;
    std::error_code error;
    fs::last_write_time(partial, fs::file_time_type::clock::now() - std::chrono::seconds(30), error);
    fs::rename(partial, path, error);
    return !error;
}

// What the converter's folders hold, for a failure's message.
std::string Folders_Shown(const fs::path& folder)
{
    std::string shown;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        shown += " " + fs::relative(entry.path(), folder, error).string();
    return shown;
}

bool Transition_Seen(EFallowmere from, EFallowmere to)
{
    const auto transitions = PS_Helper::Transitions_Get();
    return std::find(transitions.begin(), transitions.end(), std::make_pair(from, to)) != transitions.end();
}

class MainWindowSeededMachineTest : public MainWindowSeededFixture
{
};
} // namespace mainwindowseededmachine

using mainwindowseededmachine::MainWindowSeededMachineTest;

TEST_F(MainWindowSeededMachineTest, CleansCalibratesPreviewsAndPrintsWhatTheConverterMakes)
{
    namespace self = mainwindowseededmachine;
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error)) << error;
    const pipeline::CFailureWatch failures;
    // The operator switches the converter on; it starts with the stack.
    const UiTestKit::UiMachine machine(m_folder, UiTestKit::UiMachine::ETier::Stack, [] {
        SPrinterProperty_HotFile converter = GC_Helper::PrinterProperty().HotFile();
        converter.Enable = true;
        ASSERT_TRUE(GC_Helper::PrinterProperty().HotFile_Set(converter, false));
    });
    ASSERT_TRUE(machine.stackUp());
    CyBackend_Emulator_ProgramSetup();
    m_window = std::make_unique<Tolvar_MainApp>();
    m_window->show();
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, self::kWait_ms)) << "the printer never became ready";
    const fs::path start = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get());

    // The seeded folder's own sample job, which its preview list names (the tier copied the folder).
    const fs::path sample = fs::path(m_folder) / pipeline::kSampleFile;
    std::shared_ptr<PrintElement_Base> job;
    {
        SCOPED_TRACE("the sample job's preview");
        std::wstring preview;
        ASSERT_TRUE(GC_Helper::PreviewFilePath().PreviewFilePath_Get(sample.wstring(), preview));
        EXPECT_EQ(preview, sample.wstring() + L".png");
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({sample.wstring()}));
        m_window->Action_AddJob()->trigger();
        ASSERT_TRUE(UiTestKit::waitUntil([&] {
            for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
                if (self::FileOf(element) == sample.wstring())
                    job = element;
            return job != nullptr;
        }));
        EXPECT_TRUE(MainWindowSeededJob::PreviewBars_Shown(*m_window, "SamplePreview")) << "the preview shows the sample's bars";
    }
    {
        SCOPED_TRACE("a 20-copy print");
        const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
        ASSERT_TRUE(element != nullptr && element->JobInformation_Get());
        SCopyConfig copies = element->JobInformation_Get()->CopyConfig();
        copies.yCopyCount = 20;
        ASSERT_TRUE(element->JobInformation_Get()->CopyConfig(copies));
        const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
        const settingstest::CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_window->Action_PrintJob()->isEnabled(); }))
            << "print is not offered for the sample job";
        const int64_t started_ms = CTiberonClock::Now_ms();
        m_window->Action_PrintJob()->trigger();
        ASSERT_TRUE(UiTestKit::waitUntil(
            [&] { return GC_Helper::PrintHistory().printHistory_list().size() > historyBefore; }, self::kWait_ms))
            << "the print never ended";
        std::cout << "[ seeded ] 20 copies printed in " << CTiberonClock::Now_ms() - started_ms
                  << " ms of the printer's clock\n";
        ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, self::kWait_ms));
        EXPECT_FALSE(GC_Helper::PrintHistory().printHistory_list().back().jobCancel());
        EXPECT_FALSE(errors.Has("serial reply length")) << errors.Text();
        EXPECT_EQ(failures.Told(), "");
    }
    {
        SCOPED_TRACE("a BMP and a JPEG through the converter");
        const fs::path images = start / pipeline::kHotImageFolder;
        const std::wstring printHot = GC_Helper::DPConfig().HotFolderPath();
        ASSERT_FALSE(printHot.empty());
        // The converter started with the stack. It keeps no free-space reserve here: how full the
        // shared disk of the tests is, is none of its concern.
        ASSERT_NE(Server_ExternalRip_Global::m_Hedrigal, nullptr);
        Server_ExternalRip_Global::m_Hedrigal->FreeReserve_Set(0);
        const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
        const settingstest::CErrorLogMark errors;
        ASSERT_TRUE(self::Image_Drop(images / "drawing.bmp", "BMP"));
        ASSERT_TRUE(self::Image_Drop(images / "photo.jpg", "JPG"));
        ASSERT_TRUE(UiTestKit::waitUntil(
            [&] { return GC_Helper::PrintHistory().printHistory_list().size() >= historyBefore + 2; }, self::kWait_ms))
            << "the converted images were not both printed; the converter's folder holds" << self::Folders_Shown(images)
            << "\n"
            << errors.Text();
        ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, self::kWait_ms));
        const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
        ASSERT_EQ(history.size(), historyBefore + 2);
        std::set<std::wstring> printed;
        for (size_t i = historyBefore; i < history.size(); ++i)
        {
            EXPECT_FALSE(history[i].jobCancel());
            // Where the main program takes announced files only: inside the print hot folder.
            EXPECT_TRUE(FileHelper::path_inside_folder(history[i].jobFullPath(), printHot));
            printed.insert(fs::path(history[i].jobFullPath()).filename().wstring());
        }
        EXPECT_EQ(printed, (std::set<std::wstring>{L"drawing.prn", L"photo.prn"}));
        EXPECT_TRUE(fs::exists(images / "Bak" / "drawing.bmp"));
        EXPECT_TRUE(fs::exists(images / "Bak" / "photo.jpg"));
        EXPECT_EQ(failures.Told(), "");
    }
    {
        SCOPED_TRACE("the cleaning list");
        ASSERT_EQ(GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_2), 1);
        EXPECT_NE(m_window->findChild<QAction*>("action_Clean"), nullptr) << "the tool bar offers Clean";
        PS_Helper::Transitions_Clear();
        const settingstest::CErrorLogMark errors;
        const int64_t started_ms = CTiberonClock::Now_ms();
        ASSERT_TRUE(Info_Toolbar::Clean_Exec(EPwcCleanType::Operator_2, 0));
        ASSERT_TRUE(UiTestKit::waitUntil(
            [] { return self::Transition_Seen(EFallowmere::Clean, EFallowmere::Ready) && pipeline::Printer_Idle(); },
            self::kWait_ms))
            << "the cleaning run never ended";
        const int64_t cleaned_ms = CTiberonClock::Now_ms() - started_ms;
        EXPECT_TRUE(self::Transition_Seen(EFallowmere::Ready, EFallowmere::Clean));
        // Its purge waits 2 s; the whole run takes a few seconds of the printer's clock.
        EXPECT_GE(cleaned_ms, 2000);
        EXPECT_LT(cleaned_ms, 30000);
        EXPECT_FALSE(errors.Has("failure")) << errors.Text();
        EXPECT_EQ(failures.Told(), "");
        std::cout << "[ seeded ] the cleaning list ran " << cleaned_ms << " ms of the printer's clock\n";
    }
    {
        SCOPED_TRACE("the calibration patterns' colour group");
        CColorGroupInfo group;
        ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
        const settingstest::CErrorLogMark errors;
        Cali_Horizon_Unidir_Control page;
        ASSERT_TRUE(page.Initialize(ECaliHorizonSubType::Unidir_Unit_Left2Right)) << errors.Text();
        EXPECT_EQ(page.Rows().size(), group.ItemInfo_list().size()) << errors.Text();
        EXPECT_FALSE(page.Rows().empty());
    }

    m_window.reset();
}

