// The start table through the main window on the seeded machine, its queue running on the emulated
// printer: each row laid out in the hot folder before the program starts again. What a start removes
// is named with its path below the folder; what it cannot remove is named once, not printed until it
// changes, and the machine parks; a printed file that cannot be deleted prints once over three starts;
// a subfolder that cannot be read is named once by each listing while it stays so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PipelineHotFolder.h"
#include "SettingsTestSupport.h"
#include "TourFlowSupport.h"
#include "UiTestKit.h"

namespace tourtest
{
namespace
{
class TourFlowHotFolderStart : public TourFlow
{
protected:
    pipeline::SHotFolderStartFront Front()
    {
        pipeline::SHotFolderStartFront front;
        front.restart = [this](const std::function<void()>& layOut) {
            m_layOut = layOut;
            // The flow's seeding keeps what a restart is given: the lay-out is handed over once.
            const bool first = !m_restarted;
            m_restarted = true;
            const auto seed = [this] {
                if (m_layOut)
                    m_layOut();
            };
            return (first ? Flow_Restart(seed) : Flow_Restart()) != nullptr;
        };
        front.wait = [](const std::function<bool()>& done) { return UiTestKit::waitUntil(done, TourFlow_Wait_ms); };
        front.errorLog = &settingstest::ErrorLog_Read;
        front.infoLog = &settingstest::InfoLog_Read;
        return front;
    }

    std::function<void()> m_layOut;
    bool m_restarted = false;
};

TEST_F(TourFlowHotFolderStart, AStartPrintsNothingLeftFromBeforeIt)
{
    ASSERT_NE(Flow_Open("hot_folder_start", "usb3-default"), nullptr);
    const pipeline::SHotFolderStartFront front = Front();
    for (const pipeline::SHotFolderStartRow& row : pipeline::HotFolderStart_Rows())
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pipeline::HotFolderStart_RowRun(row, m_harness, front), "");
    }
}

TEST_F(TourFlowHotFolderStart, APrintedFileThatCannotBeDeletedPrintsOnceOverThreeStarts)
{
    ASSERT_NE(Flow_Open("hot_folder_three_starts", "usb3-default"), nullptr);
    EXPECT_EQ(pipeline::HotFolderStart_ThreeStarts(m_harness, Front()), "");
}

TEST_F(TourFlowHotFolderStart, ASubfolderThatCannotBeReadIsNamedOnce)
{
    ASSERT_NE(Flow_Open("hot_folder_unreadable", "usb3-default"), nullptr);
    EXPECT_EQ(pipeline::HotFolderStart_Unreadable(m_harness, Front()), "");
}
} // namespace
} // namespace tourtest
