// The hot-folder table through the main window's search on the seeded machine, its queue running on
// the emulated printer: a file the window cannot take holds no later file back.
#include <gtest/gtest.h>

#include <string>

#include "PipelineHotFolder.h"
#include "SettingsTestSupport.h"
#include "TourFlowSupport.h"
#include "UiTestKit.h"

namespace tourtest
{
namespace
{
class TourFlowHotFolder : public TourFlow
{
};

TEST_F(TourFlowHotFolder, AFileTheSearchCannotTakeHoldsNoLaterFileBack)
{
    ASSERT_NE(Flow_Open("hot_folder", "usb3-default"), nullptr);
    pipeline::SHotFolderFront front;
    front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, TourFlow_Wait_ms); };
    front.list = [this](const std::wstring& path) { return m_frame->Add_Task(path); };
    front.unlist = [this](const std::wstring& path) { return m_frame->Task_Remove(path); };
    front.errorLog = &settingstest::ErrorLog_Read;
    for (const pipeline::SHotFolderRow& row : pipeline::HotFolder_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::HotFolder_RowRun(row, m_harness, front), "");
    }
}
} // namespace
} // namespace tourtest
