// A print file added by hand on the seeded machine, as a shop adds its own files: the preview library
// draws its picture, and the Qt host's preview panel shows it; nothing on the way is logged as a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CSerialize_PreviewFilePath.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "MainWindowSeededJob.h"
#include "SettingsTestSupport.h"

namespace MainWindowSeededPreviewTest
{
namespace
{
namespace fs = std::filesystem;

class MainWindowSeededPreview : public MainWindowSeededJob::Fixture
{
};

TEST_F(MainWindowSeededPreview, AHandAddedCopyOfTheSampleShowsItsPicture)
{
    ASSERT_TRUE(Up());
    const fs::path copy = Sample().parent_path() / "Kunde M\xC3\xBCller #1.prn";
    fs::copy_file(Sample(), copy);
    const std::wstring path = FileHelper::wide_path_get(copy);
    const settingstest::CErrorLogMark errors;
    ASSERT_TRUE(Add(copy, SCopyConfig()));
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            std::wstring preview;
            return GC_Helper::PreviewFilePath().PreviewFilePath_Get(path, preview) && preview == path + L".png";
        },
        MainWindowSeededJob::Wait_ms))
        << "the picture is drawn and registered";
    UiTestKit::pump();
    EXPECT_TRUE(MainWindowSeededJob::PreviewBars_Shown(*m_window, "HandAddedPreview")) << "the panel shows the copy's bars";
    EXPECT_FALSE(errors.Has("failure")) << errors.Text();
}
} // namespace
} // namespace MainWindowSeededPreviewTest
