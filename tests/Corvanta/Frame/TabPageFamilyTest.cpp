// The tab-page family: one test tab page per row of the family's table (its style, two or three
// stub content pages), built with the family's helpers as the calibration tab pages are: the start
// and remembered item, the switch, the missing-item rule, "windowinit", the layout differences, and
// the tab colour word.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "CCustomBoostLog.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "ICustomNotifier.h"
#include "LogAfter.h"
#include "StaticHelper.h"
#include "TabPage_Family.h"
#include "UiMachine.h"
#include "UiScreen.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "UIStylePalette.h"

namespace
{
using Style = const TabPage_Family::SStyle& (*)();

// What the content pages did, in order: "make 2", "destroy 2".
using TabLog = std::vector<std::string>;

class StubContentPage : public DuiLib::CContainerUI
{
public:
    StubContentPage(int item, std::shared_ptr<TabLog> log) : m_item(item), m_log(std::move(log))
    {
        m_log->push_back("make " + std::to_string(item));
        auto* label = new DuiLib::CLabelUI();
        label->SetText((L"Content page " + std::to_wstring(item)).c_str());
        label->SetTextColor(0xFF1E2230);
        label->SetTextPadding(RECT{12, 8, 12, 8});
        Add(label);
        SetBkColor(0xFFE8ECF2);
        SetFixedWidth(360 + 40 * item);
        SetFixedHeight(120);
    }
    ~StubContentPage() override { m_log->push_back("destroy " + std::to_string(m_item)); }

private:
    int m_item;
    std::shared_ptr<TabLog> m_log;
};

// A tab page of the family, shaped as the calibration tab pages are.
class TestTabPage : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    TestTabPage(DuiLib::CPaintManagerUI* pm, const TabPage_Family::SStyle& style, std::vector<std::pair<int, std::wstring>> items)
        : ICustomNotifier(pm), m_style(style), m_itemTexts(std::move(items)), m_log(std::make_shared<TabLog>())
    {
        Initialize();
    }
    ~TestTabPage() override { Notifier_Remove(); }

    bool Initialize()
    {
        m_curItem = 0;
        if (!Initialize_Control() || !Initialize_Layout())
            return false;
        Notifier_Add();
        return true;
    }
    bool Initialize_Control()
    {
        for (const auto& [item, text] : m_itemTexts)
            m_items.emplace_back(item, TabPage_Family::Option_create(m_style, text));
        m_content = TabPage_Family::Content_create(m_style);
        TabPage_Family::Select_Item(m_style, m_items, TabPage_Family::StartItem_get(m_style));
        return Item_Show(TabPage_Family::SelectedItem_get(m_items));
    }
    bool Initialize_Layout()
    {
        return TabPage_Family::Initialize_Layout_top(m_style, paintManager_get(), m_items, m_layout_top) &&
               TabPage_Family::Initialize_Layout(m_style, this, m_layout_top, m_content, m_layout_main);
    }
    bool Select_Item(int item) { return TabPage_Family::Select_Item(m_style, m_items, item); }
    bool Item_Show(int item)
    {
        TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
        return TabPage_Family::Item_Show(m_style, page, item, factory());
    }
    void Notify(DuiLib::TNotifyUI& msg) override
    {
        if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        {
            TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
            TabPage_Family::Notify_SelectChanged(m_style, page, msg.pSender, factory());
        }
        else if (msg.sType == DUI_MSGTYPE_WINDOWINIT && m_style.windowInitItem != 0)
            Select_Item(m_style.windowInitItem);
    }
    DuiLib::COptionUI* option(int item) const
    {
        for (const auto& [i, o] : m_items)
        {
            if (i == item)
                return o;
        }
        return nullptr;
    }

    // Items 1 to 6 have a content page; 9 has none.
    TabPage_Family::Factory factory()
    {
        return [log = m_log](int item) -> DuiLib::CContainerUI* { return item >= 1 && item <= 6 ? new StubContentPage(item, log) : nullptr; };
    }

    TabPage_Family::SStyle m_style;
    std::vector<std::pair<int, std::wstring>> m_itemTexts;
    std::shared_ptr<TabLog> m_log;
    int m_curItem = 0;
    TabPage_Family::Items m_items;
    GridLayoutUI* m_layout_top = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
    GridLayoutUI* m_layout_main = nullptr;
};

// The rows of the table, each with the items of its tab page.
struct SRow
{
    const char* name;
    Style style;
    std::vector<std::pair<int, std::wstring>> items;
};
const std::vector<SRow>& tabPageRows()
{
    static const std::vector<SRow> rows = {
        {"Cali_ColorAlignment_Control", &TabPage_Family::Style_Cali_ColorAlignment_Control,
         {{1, L"Head spacing"}, {2, L"Micro adjust"}, {6, L"Vertical alignment"}}},
        {"Cali_Head_Vertical_Alignment_Control", &TabPage_Family::Style_Cali_Head_Vertical_Alignment_Control,
         {{1, L"Head position"}, {2, L"Head overlap"}, {3, L"Colour position"}}},
        {"Cali_HeadSpace_MicroAdjust_Control", &TabPage_Family::Style_Cali_HeadSpace_MicroAdjust_Control,
         {{2, L"Per head, right to left"}, {1, L"Per head, left to right"}, {3, L"Vertical"}}},
        {"Cali_Setting_HeadSpace_Control", &TabPage_Family::Style_Cali_Setting_HeadSpace_Control, {{1, L"Horizontal"}, {2, L"Vertical"}}},
        {"Cali_HeadOverlap_Control", &TabPage_Family::Style_Cali_HeadOverlap_Control, {{1, L"Print"}, {2, L"Verify"}}},
        {"Cali_M_Control", &TabPage_Family::Style_Cali_M_Control, {{1, L"Surface parallel"}, {3, L"Head alignment H"}, {4, L"Head alignment V"}}},
        {"Cali_NozzleAbandon_Control", &TabPage_Family::Style_Cali_NozzleAbandon_Control, {{1, L"Nozzle abandon print"}, {2, L"Nozzle setting"}}},
    };
    return rows;
}

const SRow& tabPageRow(const std::string& name)
{
    for (const SRow& row : tabPageRows())
    {
        if (row.name == name)
            return row;
    }
    ADD_FAILURE() << "no row " << name;
    return tabPageRows().front();
}

std::string tabPageMark()
{
    static int serial = 0;
    const std::string mark = "tabpage-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

class TabPageFamily : public ::testing::Test
{
protected:
    // The page in a shown window, added after the window's "windowinit" (as the centre adds pages
    // long after it): "windowinit" reaches it only where a test sends it. Remembered items start
    // afresh.
    TestTabPage* open(UiTestKit::HostWindow& host, const SRow& row)
    {
        remember(TabPage_Family::ERemembered::Cali_ColorAlignment, 0);
        remember(TabPage_Family::ERemembered::Cali_HeadSpace_Micro_Adjust, 0);
        host.show();
        auto* page = new TestTabPage(host.pmp(), row.style(), row.items);
        host.add(page);
        return page;
    }
    static void remember(TabPage_Family::ERemembered where, int item)
    {
        Serialize_UIConfig& config = Fendrake::UIConfig();
        if (where == TabPage_Family::ERemembered::Cali_ColorAlignment)
            config.CurItemType_Cali_ColorAlignment_set(item);
        else
            config.curItemType_Cali_HeadSpace_Micro_Adjust_set(item);
        ASSERT_TRUE(config.Serialize());
        UiTestKit::UiMachine::reloadSettings();
    }
    static int remembered(TabPage_Family::ERemembered where)
    {
        UiTestKit::UiMachine::reloadSettings();
        const Serialize_UIConfig& config = Fendrake::UIConfig();
        return where == TabPage_Family::ERemembered::Cali_ColorAlignment ? config.CurItemType_Cali_ColorAlignment_get()
                                                                          : config.curItemType_Cali_HeadSpace_Micro_Adjust_get();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(TabPageFamily, TheRememberedItemOpensAndEverySwitchIsWrittenAtOnce)
{
    for (const char* name : {"Cali_ColorAlignment_Control", "Cali_HeadSpace_MicroAdjust_Control"})
    {
        const SRow& row = tabPageRow(name);
        const TabPage_Family::ERemembered where = row.style().remembered;
        // The stored item read back by a fresh store opens its page at build.
        remember(where, 2);
        UiTestKit::HostWindow host;
        host.show();
        auto* page = new TestTabPage(host.pmp(), row.style(), row.items);
        EXPECT_EQ(page->m_curItem, 2) << name;
        EXPECT_TRUE(page->option(2)->IsSelected()) << name;
        EXPECT_EQ(*page->m_log, TabLog({"make 2"})) << name;
        host.add(page);
        // A switch to 1 is in the file at once.
        ASSERT_TRUE(UiTestKit::click(page->option(1))) << name;
        EXPECT_EQ(page->m_curItem, 1) << name;
        EXPECT_EQ(remembered(where), 1) << name;
    }
    // A page without remembered item writes nothing.
    UiTestKit::HostWindow host;
    TestTabPage* overlap = open(host, tabPageRow("Cali_HeadOverlap_Control"));
    remember(TabPage_Family::ERemembered::Cali_ColorAlignment, 5);
    ASSERT_TRUE(UiTestKit::click(overlap->option(2)));
    EXPECT_EQ(overlap->m_curItem, 2);
    EXPECT_EQ(remembered(TabPage_Family::ERemembered::Cali_ColorAlignment), 5);
}

TEST_F(TabPageFamily, ARememberedItemNotInTheBarOpensTheFirstItemWhichIsRememberedThen)
{
    // Item 6 hidden (the access lock grants no function 30), item 6 remembered.
    remember(TabPage_Family::ERemembered::Cali_ColorAlignment, 6);
    UiTestKit::HostWindow host;
    host.show();
    auto* page = new TestTabPage(host.pmp(), TabPage_Family::Style_Cali_ColorAlignment_Control(), {{1, L"Head spacing"}, {2, L"Micro adjust"}});
    EXPECT_EQ(page->m_curItem, 1);
    EXPECT_TRUE(page->option(1)->IsSelected());
    EXPECT_EQ(*page->m_log, TabLog({"make 1"}));
    EXPECT_EQ(remembered(TabPage_Family::ERemembered::Cali_ColorAlignment), 1);
    host.add(page);
}

TEST_F(TabPageFamily, ASwitchFreesTheOldPageBeforeTheNewOneIsMadeAndTheShownTabAgainChangesNothing)
{
    for (const SRow& row : tabPageRows())
    {
        UiTestKit::HostWindow host;
        TestTabPage* page = open(host, row);
        const int first = row.items.front().first;
        const int second = row.items[1].first;
        ASSERT_EQ(page->m_curItem, first) << row.name;
        // The shown tab chosen again, by a click and by its notification: nothing made or freed.
        ASSERT_TRUE(UiTestKit::click(page->option(first))) << row.name;
        DuiLib::TNotifyUI again;
        again.sType = DUI_MSGTYPE_SELECTCHANGED;
        again.pSender = page->option(first);
        page->Notify(again);
        EXPECT_EQ(*page->m_log, TabLog({"make " + std::to_string(first)})) << row.name;

        ASSERT_TRUE(UiTestKit::click(page->option(second))) << row.name;
        EXPECT_EQ(*page->m_log, TabLog({"make " + std::to_string(first), "destroy " + std::to_string(first), "make " + std::to_string(second)}))
            << row.name;
        EXPECT_EQ(page->m_curItem, second) << row.name;
        ASSERT_EQ(page->m_pages.size(), 1u) << row.name;
        EXPECT_EQ(page->m_content->GetCount(), 1) << row.name;
        EXPECT_EQ(page->m_content->GetItemAt(0), page->m_pages.front()) << row.name;
        UiTestKit::expectGeometryValid(host.root());

        // A sender that is no option of the bar, and an item without page: the content area empties,
        // the current item stays.
        again.pSender = page->m_content;
        page->Notify(again);
        EXPECT_EQ(page->m_log->size(), 3u) << row.name;
        EXPECT_TRUE(page->Item_Show(9)) << row.name;
        EXPECT_EQ(page->m_content->GetCount(), 0) << row.name;
        EXPECT_EQ(page->m_curItem, second) << row.name;
    }
}

TEST_F(TabPageFamily, AMissingItemFailsOrTakesTheFirstOptionAsTheRowSays)
{
    for (const SRow& row : tabPageRows())
    {
        UiTestKit::HostWindow host;
        TestTabPage* page = open(host, row);
        const int second = row.items[1].first;
        ASSERT_TRUE(UiTestKit::click(page->option(second))) << row.name;
        const std::string mark = tabPageMark();
        const bool fails = row.style().missingItemFails;
        EXPECT_EQ(page->Select_Item(9), !fails) << row.name;
        const std::string logged = testlog::Log_After(mark);
        EXPECT_EQ(logged.find("failure") != std::string::npos, fails) << row.name;
        // Falling back selects the first option, which shows its page.
        EXPECT_EQ(page->m_curItem, fails ? second : row.items.front().first) << row.name;
    }
    UiTestKit::HostWindow host;
    const std::string mark = tabPageMark();
    auto* empty = new TestTabPage(host.pmp(), TabPage_Family::Style_Cali_ColorAlignment_Control(), {});
    EXPECT_FALSE(empty->Select_Item(1));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_TRUE(empty->m_log->empty());
    EXPECT_EQ(empty->m_curItem, 0);
    host.add(empty);
    host.show();
}

TEST_F(TabPageFamily, WindowInitSelectsTheRowsItemAndTheNozzleAbandonRowIgnoresIt)
{
    const struct
    {
        const char* row;
        int other;    // chosen before "windowinit"
        int selected; // after it
    } cases[] = {
        {"Cali_ColorAlignment_Control", 2, 1},  {"Cali_Head_Vertical_Alignment_Control", 2, 1}, {"Cali_HeadSpace_MicroAdjust_Control", 1, 3},
        {"Cali_Setting_HeadSpace_Control", 2, 1}, {"Cali_HeadOverlap_Control", 2, 1},          {"Cali_M_Control", 4, 1},
        {"Cali_NozzleAbandon_Control", 2, 2},
    };
    for (const auto& c : cases)
    {
        UiTestKit::HostWindow host;
        TestTabPage* page = open(host, tabPageRow(c.row));
        ASSERT_TRUE(UiTestKit::click(page->option(c.other))) << c.row;
        host.pm().SendNotify(host.root(), DUI_MSGTYPE_WINDOWINIT);
        EXPECT_EQ(TabPage_Family::SelectedItem_get(page->m_items), c.selected) << c.row;
        EXPECT_EQ(page->m_curItem, c.selected) << c.row;
    }
}

TEST_F(TabPageFamily, OnlyTheNozzleAbandonRowIgnoresASwitchToTheCurrentItemWithNoPageShown)
{
    for (const char* name : {"Cali_NozzleAbandon_Control", "Cali_HeadOverlap_Control"})
    {
        UiTestKit::HostWindow host;
        TestTabPage* page = open(host, tabPageRow(name));
        // The shown page taken away: the current item is still 1, no page is shown.
        page->m_content->RemoveAll();
        page->m_pages.clear();
        UiTestKit::pump();
        page->m_log->clear();
        ASSERT_TRUE(page->Item_Show(1));
        const bool ignored = page->m_style.sameItemIgnored;
        EXPECT_EQ(*page->m_log, ignored ? TabLog() : TabLog({"make 1"})) << name;
        EXPECT_EQ(page->m_content->GetCount(), ignored ? 0 : 1) << name;
    }
}

TEST_F(TabPageFamily, LayoutOfEachRowTreeGeometryAndShot)
{
    for (const SRow& row : tabPageRows())
    {
        const TabPage_Family::SStyle& style = row.style();
        EXPECT_UI_TREE_GOLDEN(std::string("TabPage_Family_") + row.name,
                              [&row](DuiLib::CPaintManagerUI& pm) { return new TestTabPage(&pm, row.style(), row.items); });
        UiTestKit::HostWindow host;
        TestTabPage* page = open(host, row);
        GridCell bar;
        ASSERT_TRUE(page->m_layout_main->Cell_get(page->m_layout_top, bar)) << row.name;
        const bool fixedRow = std::string(row.name) == "Cali_HeadSpace_MicroAdjust_Control" || std::string(row.name) == "Cali_Setting_HeadSpace_Control";
        EXPECT_EQ(bar.data.verticalAlignment, fixedRow ? 1 : 4) << row.name;
        EXPECT_EQ(bar.data.grabExcessHorizontalSpace, fixedRow) << row.name;
        EXPECT_EQ(page->m_content->GetVerticalScrollBar() != nullptr, style.contentScrollBars) << row.name;
        EXPECT_EQ(page->m_content->GetHorizontalScrollBar() != nullptr, style.contentScrollBars) << row.name;
        EXPECT_EQ(page->m_layout_top->ColumnCount(), static_cast<int>(row.items.size())) << row.name;
        // Options side by side without gaps; the mechanical row's fill their cells.
        EXPECT_EQ(page->m_layout_top->gridLayout_get().HorizontalSpacing(), 0) << row.name;
        EXPECT_EQ(page->m_layout_top->gridLayout_get().Margins().left, 0) << row.name;
        GridCell optionCell;
        ASSERT_TRUE(page->m_layout_top->Cell_get(page->option(row.items[1].first), optionCell)) << row.name;
        EXPECT_EQ(optionCell.data.horizontalAlignment, std::string(row.name) == "Cali_M_Control" ? 4 : 1) << row.name;
        EXPECT_EQ(optionCell.data.verticalAlignment, 4) << row.name;
        // The first option carries the first-tab images, the others the right-hand ones.
        EXPECT_NE(std::wstring(page->option(row.items.front().first)->GetNormalImage()).find(L"bk_normal.png"), std::wstring::npos) << row.name;
        EXPECT_NE(std::wstring(page->option(row.items[1].first)->GetNormalImage()).find(L"bk_normal_R.png"), std::wstring::npos) << row.name;
        // The content area takes all of the page below the bar, also after the window changes size.
        const auto expectContentFills = [&] {
            const RECT pagePos = page->GetPos();
            const RECT contentPos = page->m_content->GetPos();
            EXPECT_EQ(contentPos.left, pagePos.left) << row.name;
            EXPECT_EQ(contentPos.right, pagePos.right) << row.name;
            EXPECT_EQ(contentPos.bottom, pagePos.bottom) << row.name;
            EXPECT_GT(contentPos.top, page->m_layout_top->GetPos().top) << row.name;
        };
        expectContentFills();
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, std::string("TabPage_Family_") + row.name);
        host.window().ResizeClient(900, 600);
        UiTestKit::pump();
        expectContentFills();
    }
}

// The chosen tab lies on the style's selected fill: its text must read there, in the light and in
// the dark style (white on the light fill hardly showed).
TEST_F(TabPageFamily, TheSelectedTabReadsInBothStylesShot)
{
    const UiTestKit::UiMachine machine("usb3-default");
    const auto styleUse = [](int style) {
        SUIConfig_CommonData common = Fendrake::UIConfig().CommonData();
        common.UIStyle = static_cast<EUIStyle>(style);
        ASSERT_TRUE(Fendrake::UIConfig().CommonData(common, true));
        UiTestKit::UiMachine::reloadSettings();
        UiTestKit::skinStyle_use(style);
    };
    for (const int style : {1, 2})
    {
        SCOPED_TRACE(style);
        styleUse(style);
        UiTestKit::HostWindow host;
        const SUIPalette& palette = UIPalette_of(style);
        host.pm().SetDefaultFontColor(palette.text);
        host.root()->SetBkColor(palette.surface);
        TestTabPage* page = open(host, tabPageRow("Cali_ColorAlignment_Control"));
        for (const int item : {1, 2})
        {
            ASSERT_TRUE(UiTestKit::click(page->option(item)));
            UiTestKit::pump();
            ASSERT_TRUE(page->option(item)->IsSelected());
            // Inside the text padding: the words on the fill, not the tab's outline.
            const RECT pos = page->option(item)->GetPos();
            const RECT padding = page->option(item)->GetTextPadding();
            const RECT words{pos.left + padding.left, pos.top + padding.top, pos.right - padding.right, pos.bottom - padding.bottom};
            EXPECT_GE(UiTestKit::inkContrast(UiTestKit::render(host.hwnd()), words), 4.5) << "selected tab " << item;
        }
        UiTestKit::shot(page, "TabPage_Family_selected", style == 1 ? "light" : "dark");
    }
    styleUse(1);
}

TEST(TabPageColour, TheTabTextColourWordAndItsParts)
{
    EXPECT_EQ(StaticHelper::rgb_2_int32(143, 144, 151, 255), 0xFF8F9097u);
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    StaticHelper::int32_2_rgb(0xFF8F9097u, red, green, blue, alpha);
    EXPECT_EQ(red, 143);
    EXPECT_EQ(green, 144);
    EXPECT_EQ(blue, 151);
    EXPECT_EQ(alpha, 255);
    StaticHelper::int32_2_rgb(StaticHelper::rgb_2_int32(1, 2, 3, 0), red, green, blue, alpha);
    EXPECT_EQ(red + green + blue + alpha, 6);
    EXPECT_EQ(StaticHelper::rgb_2_int32(255, 0, 0, 128), 0x80FF0000u);
}
