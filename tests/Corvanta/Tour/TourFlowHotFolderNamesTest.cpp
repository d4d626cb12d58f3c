// A hot-folder print file whose name is not UTF-8, beside a file the main window's search passes over,
// on the seeded machine with its queue running on the emulated printer: its line comes once from each
// listing while it stays.
#include <gtest/gtest.h>

#include <string>

#include "MainFrameWnd.h"
#include "PipelineHotFolderNames.h"
#include "SettingsTestSupport.h"
#include "TourFlowSupport.h"
#include "UiTestKit.h"

namespace tourtest
{
namespace
{
class TourFlowHotFolderNames : public TourFlow
{
};

TEST_F(TourFlowHotFolderNames, ABadlyNamedFileIsNamedOnceByEachListing)
{
    ASSERT_NE(Flow_Open("hot_folder_names", "usb3-default"), nullptr);
    pipeline::SHotFolderNamesFront front;
    front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, TourFlow_Wait_ms); };
    front.search = [this] { m_frame->On_HotFolderFile_Search(); };
    front.errorLog = &settingstest::ErrorLog_Read;
    for (const pipeline::SHotFolderNamesRow& row : pipeline::HotFolderNames_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::HotFolderNames_RowRun(row, m_harness, front), "");
    }
}
} // namespace
} // namespace tourtest
