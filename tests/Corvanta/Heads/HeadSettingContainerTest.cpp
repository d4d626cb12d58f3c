// The head settings of the USB generation: the sub-pages and their counts per head-board type, head
// count and divided-wave flag, and the page a host gets for each communication type.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CommonBasic.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_SpitMode.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_Control.h"
#include "HeadSetting_Page_Create.h"
#include "HeadSetting_U_Control.h"
#include "HeadSetting_U_G5i_WaveControl.h"
#include "HeadSetting_U_Item.h"
#include "HeadSetting_U_McuInfoControl.h"
#include "HeadSetting_U_McuInfoControl_3200_2_4.h"
#include "HeadSetting_U_McuInfoControl_Richo.h"
#include "HeadSetting_U_McuInfoControl_Toshiba.h"
#include "HeadSetting_U_Toshiba_WaveControl.h"
#include "HeadSetting_U_WaveControl.h"
#include "UIControls.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// A sub-page's class and the count it was built for ("" and 0 for none).
using HeadContainer_Page = std::pair<std::string, int>;

HeadContainer_Page HeadContainer_Page_Of(DuiLib::CContainerUI* page)
{
    if (!page)
        return {"", 0};
    if (auto* p = dynamic_cast<HeadSetting_U_WaveControl*>(page))
        return {"WaveControl", static_cast<int>(p->WaveRows_Get().Rows_Get().size())};
    if (auto* p = dynamic_cast<HeadSetting_U_G5i_WaveControl*>(page))
        return {"G5i_WaveControl", static_cast<int>(p->WaveRows_Get().Rows_Get().size())};
    if (auto* p = dynamic_cast<HeadSetting_U_Toshiba_WaveControl*>(page))
        return {"Toshiba_WaveControl", static_cast<int>(p->m_channelRows.size())};
    if (auto* p = dynamic_cast<HeadSetting_U_Item*>(page))
        return {"Item", p->HeadCount_Get()};
    if (auto* p = dynamic_cast<HeadSetting_U_McuInfoControl_3200_2_4*>(page))
        return {"McuInfoControl_3200_2_4", static_cast<int>(p->Items_Get().size())};
    if (auto* p = dynamic_cast<HeadSetting_U_McuInfoControl_Richo*>(page))
        return {"McuInfoControl_Richo", static_cast<int>(p->Items_Get().size())};
    if (auto* p = dynamic_cast<HeadSetting_U_McuInfoControl_Toshiba*>(page))
        return {"McuInfoControl_Toshiba", static_cast<int>(p->Items_Get().size())};
    if (auto* p = dynamic_cast<HeadSetting_U_McuInfoControl*>(page))
        return {"McuInfoControl", static_cast<int>(p->Items_Get().size())};
    return {"?", 0};
}

class HeadSettingContainer : public ::testing::Test
{
protected:
    // The boards as the container reads them (in memory).
    static void Boards_Set(int headBoard, int heads, bool divided)
    {
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = static_cast<EHeadBoardType>(headBoard);
        board.HeadNums = heads;
        board.DividWaveMode = divided;
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(HeadSettingContainer, TheSubPagesFollowTheHeadBoardType)
{
    // Three spit units: the MCU page of the 117 family counts them, not the heads.
    ASSERT_TRUE(GC_Helper::SpitMode().Unit_list_Set({{"U1", {}}, {"U2", {}}, {"U3", {}}}, false));
    struct SRow
    {
        int board;
        int heads;
        bool divided;
        HeadContainer_Page waveform;
        HeadContainer_Page offset;
        HeadContainer_Page mcu;
    };
    const SRow rows[] = {
        {117, 4, true, {"WaveControl", 4}, {"Item", 4}, {"McuInfoControl_3200_2_4", 3}},
        {121, 4, true, {"WaveControl", 4}, {"Item", 4}, {"McuInfoControl", 4}},
        {121, 4, false, {"WaveControl", 1}, {"Item", 4}, {"McuInfoControl", 4}},
        {121, 6, true, {"WaveControl", 4}, {"Item", 6}, {"McuInfoControl", 6}},
        {136, 4, false, {"WaveControl", 4}, {"Item", 4}, {"McuInfoControl", 4}},
        {193, 6, false, {"G5i_WaveControl", 2}, {"Item", 2}, {"McuInfoControl_Richo", 2}},
        {202, 4, false, {"G5i_WaveControl", 4}, {"Item", 4}, {"McuInfoControl_Richo", 4}},
        {209, 4, false, {"Toshiba_WaveControl", 8}, {"", 0}, {"McuInfoControl_Toshiba", 8}},
        {999, 4, false, {"WaveControl", 1}, {"Item", 4}, {"McuInfoControl", 4}},
        {999, 4, true, {"WaveControl", 4}, {"Item", 4}, {"McuInfoControl", 4}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.board) + ", " + std::to_string(row.heads) + (row.divided ? ", divided" : ""));
        Boards_Set(row.board, row.heads, row.divided);
        UiTestKit::HostWindow host(1900, 1000);
        auto* page = new HeadSetting_U_Control(host.pmp());
        host.add(page);
        host.show();
        EXPECT_EQ(HeadContainer_Page_Of(page->waveformPage()), row.waveform);
        EXPECT_EQ(HeadContainer_Page_Of(page->offsetPage()), row.offset);
        EXPECT_EQ(HeadContainer_Page_Of(page->mcuPage()), row.mcu);
        // The pages present, top to bottom, in the container's grid.
        std::vector<DuiLib::CControlUI*> present;
        for (DuiLib::CContainerUI* sub : {page->waveformPage(), page->offsetPage(), page->mcuPage()})
            if (sub)
                present.push_back(sub);
        ASSERT_EQ(page->grid()->GetCount(), static_cast<int>(present.size()));
        for (size_t k = 0; k < present.size(); ++k)
            EXPECT_EQ(page->grid()->GetItemAt(static_cast<int>(k)), present[k]) << k;
        EXPECT_NE(page->GetVerticalScrollBar(), nullptr);
        EXPECT_NE(page->GetHorizontalScrollBar(), nullptr);
    }
}

TEST_F(HeadSettingContainer, TheHostsPageFollowsTheCommunicationType)
{
    Boards_Set(136, 4, false);
    for (const auto& [type, tabPage] : {std::pair{ECommunicationType::NetWork, true}, std::pair{ECommunicationType::USB2, false},
                                        std::pair{ECommunicationType::USB3, false}, std::pair{ECommunicationType::USB_NetWork, false}})
    {
        SCOPED_TRACE(static_cast<int>(type));
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.CommunicationType = type;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        UiTestKit::HostWindow host(1900, 1000);
        DuiLib::CContainerUI* page = HeadSetting_Page_Create(host.pmp());
        ASSERT_NE(page, nullptr);
        host.add(page);
        host.show();
        EXPECT_EQ(dynamic_cast<HeadSetting_Control*>(page) != nullptr, tabPage);
        EXPECT_EQ(dynamic_cast<HeadSetting_U_Control*>(page) != nullptr, !tabPage);
    }
}

TEST_F(HeadSettingContainer, TreesGeometryAndShots)
{
    for (const auto& [board, heads] : {std::pair{121, 4}, std::pair{193, 2}, std::pair{209, 4}})
    {
        SCOPED_TRACE(board);
        Boards_Set(board, heads, board == 121);
        const std::string name = "HeadSetting_U_Control_" + std::to_string(board);
        EXPECT_UI_TREE_GOLDEN(name, [](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_U_Control(&pm); });
        UiTestKit::HostWindow host(1900, 1000);
        auto* page = new HeadSetting_U_Control(host.pmp());
        host.add(page);
        host.show();
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, name);
    }
}
