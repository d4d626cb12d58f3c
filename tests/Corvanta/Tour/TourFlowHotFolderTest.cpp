// The hot-folder table through the main window's search on the seeded machine, its queue running on
// the emulated printer: a file the window cannot take holds no later file back, nor the machine's
// parking after the last print; two whole files print in a row without a parking between.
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
protected:
    pipeline::SHotFolderFront Front()
    {
        pipeline::SHotFolderFront front;
        front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, TourFlow_Wait_ms); };
        front.list = [this](const std::wstring& path) { return m_frame->Add_Task(path); };
        front.unlist = [this](const std::wstring& path) { return m_frame->Task_Remove(path); };
        front.errorLog = &settingstest::ErrorLog_Read;
        return front;
    }
};

TEST_F(TourFlowHotFolder, AFileTheSearchCannotTakeHoldsNoLaterFileBack)
{
    ASSERT_NE(Flow_Open("hot_folder", "usb3-default"), nullptr);
    const pipeline::SHotFolderFront front = Front();
    for (const pipeline::SHotFolderRow& row : pipeline::HotFolder_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::HotFolder_RowRun(row, m_harness, front), "");
    }
}

// Head protection stays off from the first print to the second and starts after the second.
TEST_F(TourFlowHotFolder, TwoWholeFilesBesideACutCopyPrintInARow)
{
    ASSERT_NE(Flow_Open("hot_folder_in_a_row", "usb3-default"), nullptr);
    EXPECT_EQ(pipeline::HotFolder_RowRun(pipeline::HotFolder_InARow(), m_harness, Front()), "");
}
} // namespace
} // namespace tourtest
