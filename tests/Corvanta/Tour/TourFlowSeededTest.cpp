// The newcomer's first print: the start folder seeded as scripts/run seeds run/ (the program it calls),
// the main window on it on the emulated printer, the sample job added through the toolbar's file
// dialog, printed from the toolbar to its end, its record in the print history and what the printer
// received decoded back to the file exactly; nothing on the way tells the operator of a failure (no
// text, no failed waveform write, no box).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "CEmuPrinter.h"
#include "CSerialize_PreviewFilePath.h"
#include "EBrannochId.h"
#include "FileHelper.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "JobProperty_Control.h"
#include "JobSmallPreview_Control.h"
#include "Pemberlin.h"
#include "PipelineHotFolder.h"
#include "PipelineSeed.h"
#include "PrintTaskItemUI.h"
#include "SPrintHistoryRecord.h"
#include "SelectImageRegion_Control.h"
#include "SettingsTestSupport.h"
#include "TourFlowSupport.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace tourtest
{
namespace
{
class TourFlowSeeded : public TourFlow
{
protected:
    // A copy of the sample under that name in the start folder, added by hand: the preview library
    // draws its picture, the card and Job Properties show it, and opening and closing Job Properties
    // writes nothing to the Error log (without the picture its image region selector logs two failures
    // each time).
    void HandCopy_Check(const char* name);
};

void TourFlowSeeded::HandCopy_Check(const char* name)
{
    SCOPED_TRACE(name);
    const fs::path folder = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get());
    const fs::path copy = folder / name;
    fs::copy_file(folder / pipeline::kSampleFile, copy);
    const std::wstring path = FileHelper::wide_path_get(copy);
    const std::wstring picture = path + L".png";
    const settingstest::CErrorLogMark errors;
    const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(path);
    ASSERT_TRUE(job);
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            std::wstring registered;
            return GC_Helper::PreviewFilePath().PreviewFilePath_Get(path, registered) && registered == picture;
        },
        TourFlow_Wait_ms))
        << "the picture is drawn and registered";
    UiTestKit::pump();
    RECT card{};
    EXPECT_TRUE(Row_Of(job)->Preview_Get()->Calculate_Image_DestRect(card)) << "the card draws the picture";
    EXPECT_GT(card.right - card.left, 0);
    Flow_Shot("added");

    auto seen = std::make_shared<bool>(false);
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&, seen](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<JobProperty_Control*>(modal.window());
        ASSERT_NE(dialog, nullptr);
        SelectImageRegion_Control* selector = dialog->Selector_Get();
        EXPECT_EQ(selector->m_imageFilePath, picture);
        const RECT image = selector->ImageRect_Get();
        EXPECT_GT(image.right - image.left, 0) << "the selector draws the picture";
        EXPECT_GT(image.bottom - image.top, 0);
        Flow_ShotWindow(dialog->GetHWND(), "property");
        EXPECT_TRUE(UiTestKit::click(dialog->TitleBar_Get()->CloseButton_Get()));
        *seen = true;
    });
    ASSERT_TRUE(UiTestKit::doubleClick(Row_Of(job)->Preview_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([seen] { return *seen; })) << "Job Properties opened";
    UiTestKit::advance(200);
    EXPECT_EQ(errors.Text(), "");
}

TEST_F(TourFlowSeeded, SampleJobPrintsOnTheSeededMachine)
{
    const pipeline::CFailureWatch failures;
    // The window on the seeded folder as it stands: no settings of the flow's own.
    ASSERT_NE(Flow_Open("sample", "usb3-default"), nullptr);
    EXPECT_EQ(failures.Told(), "") << "during the start";
    EXPECT_TRUE(failures.WaveWritten()) << "the start wrote the head board's waveforms";
    Flow_Shot("open");

    // The sample job is the seeded machine's colour bars and scale, small enough to ship with a seeding.
    const fs::path sample = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / pipeline::kSampleFile;
    std::string error;
    ASSERT_TRUE(pipeline::Raster_Read(sample.wstring(), m_fixture, error)) << error;
    EXPECT_TRUE(m_fixture.planes == pipeline::Sample_Raster().planes) << "the sample file holds the sample raster";
    const uintmax_t bytes = fs::file_size(sample);
    EXPECT_LT(bytes, uintmax_t(4) << 20);
    // The USB board counts a fire's bytes as jetted, as Fixture_Write sets it for a fixture.
    const int fireBytes = pipeline::SDecodeShape::Of(m_harness, m_fixture.width, m_fixture.height).FireBytes();
    CEmuPrinter::Instance().HeadJetOut_WordsPerFire_Set(static_cast<uint32_t>(std::max(1, fireBytes / 2)));

    const size_t historyBefore = History().size();
    const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(sample.wstring());
    ASSERT_TRUE(job);
    Flow_Shot("added");
    const CJobWatch watch(job);
    const int64_t started_ms = CTiberonClock::Now_ms();
    ASSERT_TRUE(Print_Start(job));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return job->Status_Get() == EPrintElementStatus::Idle && Queue_Idle(); },
                                     TourFlow_Wait_ms))
        << "the sample job's print never ended";
    const int64_t printed_ms = CTiberonClock::Now_ms() - started_ms;
    Flow_Shot("printed");
    EXPECT_TRUE(watch.seen(EPrintElementStatus::Printing));
    EXPECT_EQ(job->print_progress(), 100.0f);

    ASSERT_EQ(History().size(), historyBefore + 1);
    const SPrintHistoryRecord record = History().back();
    EXPECT_EQ(record.jobFullPath(), sample.wstring());
    EXPECT_FALSE(record.jobCancel());
    EXPECT_EQ(Received_Compare(m_fixture), "");
    EXPECT_EQ(failures.Told(), "") << "during the start or the print";
    // Only the file dialog came up.
    for (const UiTestKit::ModalRecord& modal : UiTestKit::modalsSeen())
        EXPECT_EQ(modal.kind, UiTestKit::EModalKind::FileDialog) << std::string(modal.title.begin(), modal.title.end());

    std::cout << "[ sample ] " << m_fixture.width << " x " << m_fixture.height << " pixels, " << bytes << " bytes, printed in "
              << printed_ms << " ms of the emulated printer's clock (" << CTiberonClock::SpeedFactor_Get() << " times real time)\n";
}
// A copy of the sample added by hand, as a shop adds its own files, under a plain name and one with
// spaces and letters outside ASCII.
TEST_F(TourFlowSeeded, HandAddedCopyShowsItsPictureAndItsPropertiesLogNothing)
{
    ASSERT_NE(Flow_Open("hand", "usb3-default"), nullptr);
    for (const char* name : {"hand1.prn", "Kunde M\xC3\xBCller #1.prn"})
        ASSERT_NO_FATAL_FAILURE(HandCopy_Check(name));
}

// Hot-folder jobs, each queued for its picture and not drawn (their files leave the folder), print and
// leave the list; the preview library keeps none of them queued (it would fill up over a long run and
// refuse every later file), and a copy of the sample added by hand afterwards shows its picture.
TEST_F(TourFlowSeeded, AfterHotFolderJobsPrintedAndLeftAHandAddedCopyShowsItsPicture)
{
    ASSERT_NE(Flow_Open("hot_then_hand", "usb3-default"), nullptr);
    pipeline::SHotFolderFront front;
    front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, TourFlow_Wait_ms); };
    front.list = [this](const std::wstring& path) { return m_frame->Add_Task(path); };
    front.unlist = [this](const std::wstring& path) { return m_frame->Task_Remove(path); };
    front.errorLog = &settingstest::ErrorLog_Read;
    const size_t historyBefore = History().size();
    EXPECT_EQ(pipeline::HotFolder_RowRun(pipeline::HotFolder_InARow(), m_harness, front), "");

    std::vector<std::wstring> printed;
    for (const SPrintHistoryRecord& record : History())
        printed.push_back(record.jobFullPath());
    printed.erase(printed.begin(), printed.begin() + std::ptrdiff_t(std::min(historyBefore, printed.size())));
    EXPECT_EQ(printed.size(), 3u) << "two files together, and one copied in later";
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            return std::all_of(printed.begin(), printed.end(), [&](const std::wstring& path) { return !Job_OfFile(path); });
        },
        TourFlow_Wait_ms))
        << "the printed hot-folder jobs left the list";
    ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(TourFlow_Wait_ms));
    const std::vector<std::wstring> queued = Pemberlin::Queued_Get();
    for (const std::wstring& path : printed)
        EXPECT_EQ(std::count(queued.begin(), queued.end(), path), 0) << FileHelper::fs_path(path).string() << " stays queued";
    Flow_Shot("hot_folder_printed");

    ASSERT_NO_FATAL_FAILURE(HandCopy_Check("after the hot folder.prn"));
}
} // namespace
} // namespace tourtest
