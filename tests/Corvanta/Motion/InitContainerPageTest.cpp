// The machine-initialisation container and the initialisation information page without a board: the
// ten pages in two rows, their rebuild after the import page loaded an initial-parameter file (the old
// pages gone only after its handler returned), the senders and actions that rebuild nothing, and the
// X and Y axis pages side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <typeinfo>

#include "AxisParam_x_Control.h"
#include "AxisParam_y_Control.h"
#include "ButtonUI_Custom.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InitInfo_Control.h"
#include "InitPagesTestSupport.h"
#include "Init_Container_Control.h"
#include "Init_Motor_Tray_Control.h"
#include "Init_Motor_Wiper_Control.h"
#include "Init_Motor_X_Control.h"
#include "Init_Motor_Y2_Control.h"
#include "Init_Motor_Y_Control.h"
#include "Init_Motor_Z_Control.h"
#include "Init_Other_Control.h"
#include "Init_Sensor_Control.h"
#include "Init_SettingInOut_Control.h"
#include "Init_SimulatePrint_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
namespace fs = std::filesystem;

// Raises the import page's signal from inside a notification of a button, as the page's own handlers
// do; keeps the signal's combined answer.
class InitContainer_Raiser : public DuiLib::INotifyUI
{
public:
    InitContainer_Raiser(DuiLib::CPaintManagerUI& pm, DuiLib::CControlUI* button, Init_Container_Control* container)
        : m_pm(pm), m_button(button), m_container(container)
    {
        m_pm.AddNotifier(this);
    }
    ~InitContainer_Raiser() override { m_pm.RemoveNotifier(this); }
    void Notify(DuiLib::TNotifyUI& msg) override
    {
        if (msg.sType != DUI_MSGTYPE_CLICK || msg.pSender != m_button)
            return;
        Init_SettingInOut_Control* page = m_container->settingInOut_get();
        m_answer = page->invoke_RunAction_result(EActionType_Init_SettingInOut_Control::RefreshAll, page, nullptr);
        // The page that raised it is of the earlier build now, alive until this handler returns.
        m_staleAnswer = m_container->Init_SettingInOut_Control_RunAction(EActionType_Init_SettingInOut_Control::RefreshAll, page);
    }
    std::optional<bool> answer() const { return m_answer ? std::optional<bool>(*m_answer) : std::nullopt; }
    std::optional<bool> staleAnswer() const { return m_staleAnswer; }

private:
    DuiLib::CPaintManagerUI& m_pm;
    DuiLib::CControlUI* m_button;
    Init_Container_Control* m_container;
    boost::optional<bool> m_answer;
    std::optional<bool> m_staleAnswer;
};

class InitContainerPage : public InitPagesTest::Fixture
{
protected:
    void TearDown() override
    {
        m_host.close();
        InitPagesTest::Fixture::TearDown();
    }
    Init_Container_Control* container_open()
    {
        auto* container = new Init_Container_Control(m_host.pmp());
        m_host.add(container);
        m_host.show();
        return container;
    }
    static void rebound_Set(int32_t pulses)
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.reboundDis_pulse = pulses;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    }
    // The X page's rebound edit (its third edit).
    static std::wstring rebound_Shown(Init_Container_Control* container)
    {
        const auto edits = UiTestKit::findAll<EditUI_Custom>(container->pages_get().at(0));
        return edits.size() == 3 ? MotionTest::text(edits[2]) : L"?";
    }
    // The import page's file load, its dialog answered with the path.
    static void file_Load(Init_Container_Control* container, const fs::path& path)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({path.wstring()}));
        ASSERT_TRUE(UiTestKit::click(container->settingInOut_get()->Button_File2UI_Get()));
    }
    static void file_Save(Init_Container_Control* container, const fs::path& path)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({path.wstring()}));
        ASSERT_TRUE(UiTestKit::click(container->settingInOut_get()->Button_UI2File_Get()));
    }

    UiTestKit::HostWindow m_host{1920, 1080};
};
} // namespace

TEST_F(InitContainerPage, BuiltWithTenPagesInTwoRowsOfFive)
{
    Init_Container_Control* container = container_open();
    const std::vector<DuiLib::CControlUI*>& pages = container->pages_get();
    ASSERT_EQ(pages.size(), 10u);
    const std::type_info* types[] = {&typeid(Init_Motor_X_Control),    &typeid(Init_Motor_Y_Control),   &typeid(Init_Motor_Tray_Control),
                                     &typeid(Init_Motor_Wiper_Control), &typeid(Init_Motor_Z_Control),   &typeid(Init_Motor_Y2_Control),
                                     &typeid(Init_Sensor_Control),      &typeid(Init_Other_Control),     &typeid(Init_SimulatePrint_Control),
                                     &typeid(Init_SettingInOut_Control)};
    auto* grid = dynamic_cast<GridLayoutUI*>(pages[0]->GetParent());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetParent(), container);
    EXPECT_EQ(grid->DataCount(), 10);
    for (size_t i = 0; i < pages.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(typeid(*pages[i]) == *types[i]);
        GridCell cell;
        ASSERT_TRUE(grid->Cell_get(pages[i], cell));
        EXPECT_EQ(cell.row, static_cast<int>(i / 5));
        EXPECT_EQ(cell.column, static_cast<int>(i % 5));
        EXPECT_GT(pages[i]->GetFixedWidth(), 0);
    }
    EXPECT_EQ(pages[9], container->settingInOut_get());
}

TEST_F(InitContainerPage, AFileLoadedByTheImportPageRebuildsEveryPageFromTheStore)
{
    rebound_Set(11);
    Init_Container_Control* container = container_open();
    ASSERT_EQ(rebound_Shown(container), L"11");
    // The file holds 22; the store goes back to 11 before the load, the pages still show 11.
    rebound_Set(22);
    const fs::path file = fs::current_path() / "init.dat";
    file_Save(container, file);
    rebound_Set(11);
    const unsigned built = container->pagesBuilt_get();
    std::vector<const std::type_info*> types;
    for (DuiLib::CControlUI* page : container->pages_get())
        types.push_back(&typeid(*page));

    file_Load(container, file);
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().reboundDis_pulse, 22);
    // Built anew (the old pages are freed: their addresses may come again), of the same kinds.
    EXPECT_EQ(container->pagesBuilt_get(), built + 1);
    const std::vector<DuiLib::CControlUI*>& after = container->pages_get();
    ASSERT_EQ(after.size(), 10u);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(typeid(*after[i]) == *types[i]) << i;
    EXPECT_EQ(rebound_Shown(container), L"22");
    // The old pages are out of the tree (and, the sanitizers say, freed after the handler).
    const auto shown = UiTestKit::findAll<Init_Motor_X_Control>(container);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], after[0]);
    UiTestKit::pump();
}

TEST_F(InitContainerPage, OnlyActionOneFromTheCurrentImportPageRebuildsAndOnlyOnce)
{
    Init_Container_Control* container = container_open();
    const fs::path file = fs::current_path() / "init.dat";
    file_Save(container, file);
    const unsigned built = container->pagesBuilt_get();
    file_Load(container, file);
    file_Load(container, file);
    ASSERT_EQ(container->pagesBuilt_get(), built + 2);

    EXPECT_TRUE(container->Init_SettingInOut_Control_RunAction(EActionType_Init_SettingInOut_Control::None, container->settingInOut_get()));
    {
        UiTestKit::HostWindow other;
        auto* stranger = new Init_SettingInOut_Control(other.pmp());
        other.add(stranger);
        EXPECT_FALSE(container->Init_SettingInOut_Control_RunAction(EActionType_Init_SettingInOut_Control::RefreshAll, stranger));
    }
    EXPECT_EQ(container->pagesBuilt_get(), built + 2);

    // Raised once after two rebuilds: the one connected slot rebuilds and answers true (a second slot
    // would find its sender stale and answer false last); the raising page, of the earlier build then,
    // rebuilds nothing more.
    auto* button = ButtonUI_Custom::create_instance(m_host.pmp(), L"raise");
    m_host.add(button);
    InitContainer_Raiser raiser(m_host.pm(), button, container);
    ASSERT_TRUE(UiTestKit::click(button));
    ASSERT_TRUE(raiser.answer().has_value());
    EXPECT_TRUE(*raiser.answer());
    EXPECT_EQ(raiser.staleAnswer(), std::optional<bool>(false));
    EXPECT_EQ(container->pagesBuilt_get(), built + 3);
    EXPECT_EQ(container->pages_get().size(), 10u);
}

TEST_F(InitContainerPage, InformationPageShowsXLeftAndYRightInEqualColumnsAlsoWhenXFails)
{
    for (const bool xFails : {false, true})
    {
        SCOPED_TRACE(xFails);
        if (xFails)
            MotionTest::profileRemove(EMotorParamType::X_Origin);
        UiTestKit::HostWindow host(1920, 1080);
        auto* page = new InitInfo_Control(host.pmp());
        MotionTest::show(host, page);
        const auto xs = UiTestKit::findAll<AxisParam_x_Control>(page);
        const auto ys = UiTestKit::findAll<AxisParam_y_Control>(page);
        ASSERT_EQ(xs.size(), 1u);
        ASSERT_EQ(ys.size(), 1u);
        auto* grid = dynamic_cast<GridLayoutUI*>(xs[0]->GetParent());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->ColumnCount(), 2);
        EXPECT_TRUE(grid->gridLayout_get().IsSameSize_ColumnWidth());
        GridCell xCell;
        GridCell yCell;
        ASSERT_TRUE(grid->Cell_get(xs[0], xCell));
        ASSERT_TRUE(grid->Cell_get(ys[0], yCell));
        EXPECT_EQ(xCell.row, 0);
        EXPECT_EQ(yCell.row, 0);
        EXPECT_EQ(xCell.column, 0);
        EXPECT_EQ(yCell.column, 1);
        const RECT x = xs[0]->GetPos();
        const RECT y = ys[0]->GetPos();
        EXPECT_LT(x.right, y.left);
        EXPECT_EQ(x.right - x.left, y.right - y.left);
        EXPECT_EQ(xs[0]->GetCount() == 0, xFails);
        EXPECT_GT(UiTestKit::findAll<EditUI_Custom>(ys[0]).size(), 0u);
    }
}

TEST_F(InitContainerPage, TreesGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("Init_Container_Control", [](DuiLib::CPaintManagerUI& pm) { return new Init_Container_Control(&pm); });
    EXPECT_UI_TREE_GOLDEN("InitInfo_Control", [](DuiLib::CPaintManagerUI& pm) { return new InitInfo_Control(&pm); });
    Init_Container_Control* container = container_open();
    UiTestKit::expectGeometryValid(container);
    UiTestKit::shot(m_host.hwnd(), "Init_Container_Control");
    UiTestKit::HostWindow host(1920, 1080);
    auto* info = new InitInfo_Control(host.pmp());
    MotionTest::show(host, info);
    UiTestKit::expectGeometryValid(info);
    UiTestKit::shot(host.hwnd(), "InitInfo_Control");
}

// In a content area smaller than its pages (the advanced page's, beside its navigation), the grid
// keeps to the container and scrolls both ways.
TEST_F(InitContainerPage, GridKeepsToASmallerContainerAndScrolls)
{
    UiTestKit::HostWindow host(1000, 400);
    auto* container = new Init_Container_Control(host.pmp());
    host.add(container);
    host.show();
    auto* grid = dynamic_cast<GridLayoutUI*>(container->pages_get().at(0)->GetParent());
    ASSERT_NE(grid, nullptr);
    EXPECT_LE(grid->GetPos().right, container->GetPos().right);
    EXPECT_LE(grid->GetPos().bottom, container->GetPos().bottom);
    ASSERT_NE(grid->GetHorizontalScrollBar(), nullptr);
    ASSERT_NE(grid->GetVerticalScrollBar(), nullptr);
    EXPECT_TRUE(grid->GetHorizontalScrollBar()->IsVisible());
    EXPECT_TRUE(grid->GetVerticalScrollBar()->IsVisible());
    UiTestKit::expectGeometryValid(container);
    UiTestKit::shot(host.hwnd(), "Init_Container_Control", "scrolled");
}
