// The calibration main page: its navigation by access level, link and emulation, the look record's
// margins, the switch of the content page (one page at a time, destroyed on every switch), the items
// without a button, foreign notifications, and "windowinit".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "BI_Helper.h"
#include "CC_LocalString.h"
#include "CSerialize_CommonBasic.h"
#include "CaliPageTestHost.h"
#include "Cali_CheckNozzle_Container.h"
#include "Cali_CheckNozzle_Print_Control.h"
#include "Cali_Motor_Control_tab.h"
#include "Cali_Setting_Control.h"
#include "Cali_StepBasic_Container_Control.h"
#include "Calibration_Control.h"
#include "ButtonUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_Cali_NozzleAbandon.h"
#include "OptionUI_Custom_fore.h"
#include "PageOptionGroups.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiScreen.h"
#include "UiTree.h"

using namespace calipagetest;
using Item = Calibration_Control::EItemType;

namespace
{
// A vector in navigation order, so comparing it checks the order of the buttons and catches
// duplicates as well as missing items.
std::vector<int> MainPage_Items(const Calibration_Control* page)
{
    std::vector<int> items;
    for (const auto& [item, button] : page->navigation())
        items.push_back(static_cast<int>(item));
    return items;
}

// The items whose buttons are selected, across the whole option group of the window.
std::vector<int> MainPage_Selected(DuiLib::CPaintManagerUI& pm, const Calibration_Control* page)
{
    std::vector<int> selected;
    // Without a group the result is empty. The tests here always expect at least one selected
    // item, so a missing group fails them.
    const std::vector<DuiLib::CControlUI*>* group = pm.GetOptionGroup(PageOptionGroups::TabPage_Calibration_Control.c_str());
    if (!group)
        return selected;
    for (DuiLib::CControlUI* control : *group)
    {
        auto* option = dynamic_cast<DuiLib::COptionUI*>(control);
        if (!option || !option->IsSelected())
            continue;
        // Stays -1 for a selected option that belongs to the group but not to this page's
        // navigation. Such a stray shows up in the result, as in {-1, 2}, and breaks the
        // comparison instead of being passed over.
        int item = -1;
        for (const auto& [type, button] : page->navigation())
            if (button == option)
                item = type;
        selected.push_back(item);
    }
    return selected;
}

// Meant for items that should have a button: a missing one is recorded as a failure and gives
// null. Tests of items without a button call Select_Item instead.
DuiLib::COptionUI* MainPage_Button(const Calibration_Control* page, Item item)
{
    for (const auto& [type, button] : page->navigation())
        if (type == item)
            return button;
    ADD_FAILURE() << "no button for item " << item;
    return nullptr;
}

// The text and image stem each item's button has.
std::pair<std::wstring, std::wstring> MainPage_Expected(int item)
{
    // Under the fixture's id texts the comparison checks which string ids are joined and in which
    // order, not the wording. The order matters: id 51 comes last for most items but first for
    // item 8.
    const CSerialize_LocalString& texts = CC_LocalString();
    switch (item)
    {
    case 1: return {texts.StringConnect({276, 51}), L"Motor"};
    case 2: return {texts.StringConnect({57, 293}), L"Nozzle_Check"};
    case 3: return {texts.StringConnect({426, 51}), L"Step"};
    case 4: return {texts.StringConnect({259, 51}), L"Mechanical"};
    case 5: return {texts.StringConnect({488, 51}), L"M_Head_Vertical"};
    case 6: return {texts.StringConnect({68, 51}), L"Color_Alignment"};
    case 7: return {texts.StringConnect({37, 51}), L"Bidirection"};
    case 8: return {texts.StringConnect({51, 399}), L"Setting"};
    case 13:
    {
        // This title comes from the display data and not from a pair of ids, so the test follows a
        // change of the title there.
        Info_Cali_NozzleAbandon::SDisplayData display;
        EXPECT_TRUE(Info_Cali_NozzleAbandon::DisplayData_get(display));
        return {display.title, L"NozzleAbandon"};
    }
    // An empty stem stands for a button without an icon; the navigation test then expects empty
    // image paths.
    case 14: return {texts.StringConnect({231, 241}), L""};
    case 15: return {texts.StringConnect({302, 51}), L"Origin_Adjust"};
    case 16: return {texts.StringResource(442), L""};
    default: return {};
    }
}

void MainPage_Link(ECommunicationType type)
{
    // Only the link type of the copy changes; the other common data is written back as read.
    SCB_CommonData common = Fendrake::CommonBasic().CommonData();
    common.CommunicationType = type;
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(common, false));
}

// Adds the page under test to the calibration surroundings. Make only builds it, which lets a test
// add it before the window is shown; OpenShown builds it into a window that is already up. The
// difference decides whether the page hears "windowinit" and so which item it starts on.
class MainPage : public CaliPage
{
protected:
    void TearDown() override
    {
        // Access level and emulation are global and are asked while a page makes its buttons. Left
        // set, they would change the navigation of the next test's page.
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        GC_Helper::Is_Emulate_Debug_Set(false);
        CaliPage::TearDown();
    }
    // Static, so that a lambda without captures can use it too. The caller has to add the page to
    // a window, which then takes it over.
    static Calibration_Control* Make(DuiLib::CPaintManagerUI* pm)
    {
        auto* page = new Calibration_Control(pm);
        EXPECT_TRUE(page->Initialize());
        return page;
    }
    // Built after the window's first layout: no "windowinit" reaches it.
    Calibration_Control* OpenShown()
    {
        m_window.show();
        Calibration_Control* page = Make(m_window.pmp());
        m_window.add(page);
        UiTestKit::pump();
        return page;
    }
    // As a member it is destroyed after TearDown, together with the page in it, but before the
    // base class's machine.
    UiTestKit::HostWindow m_window{1600, 900};
};
} // namespace

// The cases fit one rule for each optional button: 13 needs function 25, 14 function 26, 15 the
// USB link and 16 emulation. The last two cases are opposites, so a page that confused the two
// functions, or the link with emulation, would fail both.
TEST_F(MainPage, NavigationByAccessLinkAndEmulation)
{
    const std::vector<int> fixed = {1, 2, 3, 4, 5, 6, 7, 8};
    // Optional items are appended, so they are expected after the eight fixed ones.
    const auto with = [&fixed](std::vector<int> more) {
        std::vector<int> all = fixed;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct
    {
        const char* name;
        const char* profile;
        std::set<int32_t> functions;
        bool emulate;
        std::vector<int> items;
    } cases[] = {
        {"withheld, network, no emulation", "packet-link", {}, false, fixed},
        {"granted, USB, emulation", "usb3-cali", {25, 26}, true, with({13, 14, 15, 16})},
        {"25 only, USB, no emulation", "usb3-cali", {25}, false, with({13, 15})},
        {"26 only, network, emulation", "packet-link", {26}, true, with({14, 16})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case has its own machine, because the link type comes from the profile. It is
        // declared before the window, so the window and its page are destroyed first.
        UiTestKit::UiMachine machine(c.profile);
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.functions);
        GC_Helper::Is_Emulate_Debug_Set(c.emulate);
        UiTestKit::HostWindow host(1600, 900);
        host.show();
        Calibration_Control* page = Make(host.pmp());
        host.add(page);
        EXPECT_EQ(MainPage_Items(page), c.items);
        for (const auto& [item, button] : page->navigation())
        {
            SCOPED_TRACE(static_cast<int>(item));
            const auto [text, stem] = MainPage_Expected(item);
            EXPECT_EQ(button->GetText().str(), text);
            const auto& look = dynamic_cast<OptionUI_Custom_fore*>(button)->m_param;
            // Item 1 with the stem Motor gives "Calibration/Motor_Normal.png"; items 14 and 16
            // have no stem and give an empty path.
            EXPECT_EQ(look.normalImage, stem.empty() ? L"" : L"Calibration/" + stem + L"_Normal.png");
            EXPECT_EQ(look.hotImage, stem.empty() ? L"" : L"Calibration/" + stem + L"_Hot.png");
            EXPECT_EQ(look.selectedImage, stem.empty() ? L"" : L"Calibration/" + stem + L"_Selected.png");
            // The control's own image attribute is only checked for presence, in step with the
            // stem. The exact paths are checked through m_param.
            EXPECT_EQ(std::wstring(button->GetNormalImage()).empty(), stem.empty());
            // Shared by all the buttons, including those without an icon.
            EXPECT_EQ(look.selectedBkImage, L"Calibration/OptionUI_bk_image_selected.png");
            EXPECT_EQ(look.iconBox.left, 14);
            EXPECT_EQ(look.iconBox.top, 10);
            EXPECT_EQ(look.iconBox.bottom, 10);
            EXPECT_EQ(look.textInsets.right, 14);
            EXPECT_EQ(std::wstring(button->GetGroup()), PageOptionGroups::TabPage_Calibration_Control);
        }
        // Item 1's text, fetched one string at a time, is the joined text of its ids.
        EXPECT_EQ(MainPage_Button(page, Item::Item_Motor)->GetText().str(),
                  CC_LocalString().StringConnect({CC_LocalString().StringResource(276), CC_LocalString().StringResource(51)}));
        UiTestKit::expectGeometryValid(page);
    }
}

// The words the operator reads, from the string table itself: each navigation button names its
// area, and the nozzle-check page's rows name their values (a wrong id reads as an unrelated phrase).
TEST_F(MainPage, NavigationAndNozzleCheckLabelsReadAsTheirAreas)
{
    // Has to come before the page is built, because the buttons take their texts while they are
    // made. The fixture had switched to id texts.
    CSerialize_LocalString::IdText_Set(false);
    BI_Helper::SoftPassword_get().Permit_Test_Set({22, 25, 26});
    // Emulation and the two functions bring optional buttons into the navigation; the Origin
    // Calibration button comes from the machine's USB link.
    GC_Helper::Is_Emulate_Debug_Set(true);
    Calibration_Control* page = OpenShown();
    const struct
    {
        Item item;
        const wchar_t* text;
    } buttons[] = {
        {Item::Item_Motor, L"Motor Calibration"},
        {Item::Item_CheckNozzle, L"Check Nozzle"},
        {Item::Item_Step, L"Step Calibration"},
        {Item::Item_Mechanical, L"Mechanical Calibration"},
        {Item::Item_M_HeadVertical, L"Vertical Calibration"},
        {Item::Item_ColorAlignment, L"Color bar Calibration"},
        {Item::Item_Bidirection, L"Bidirectional color Calibration"},
        {Item::Item_Setting, L"Calibration Settings"},
        {Item::Item_NozzleAbandon, L"Nozzle Error"},
        {Item::Item_LadderLine, L"Ladder Line"},
        {Item::Item_Origin_Adjust, L"Origin Calibration"},
    };
    for (const auto& b : buttons)
    {
        DuiLib::COptionUI* button = MainPage_Button(page, b.item);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetText().str(), b.text) << static_cast<int>(b.item);
    }

    ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, Item::Item_CheckNozzle)));
    UiTestKit::pump();
    // The cast gives null for an empty area as well as for a page of another class, so one check
    // covers both.
    auto* container = dynamic_cast<Cali_CheckNozzle_Container*>(page->contentArea()->GetItemAt(0));
    ASSERT_NE(container, nullptr);
    Cali_CheckNozzle_Print_Control* print = container->printPage();
    ASSERT_NE(print, nullptr);
    // Each label: the words, then at most a unit in brackets.
    const wchar_t* rows[] = {L"Nozzle width", L"Number Nozzle Count", L"Image width", L"Font Size", L"Interval", L"Vertical Line Interval"};
    // The position in the array is the row number given to label(), so the array has to keep the
    // page's row order.
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row)
    {
        ASSERT_NE(print->label(row), nullptr) << row;
        const std::wstring text = print->label(row)->GetText().str();
        const std::wstring words = rows[row];
        EXPECT_EQ(text.substr(0, words.size()), words) << row;
        // The start is clamped because substr throws when it lies beyond the end. "Font Size" has
        // 9 characters: a text of 4 gives an empty rest, and the comparison above has already
        // failed, while "Font Size(x)" leaves "(x)", which passes.
        const std::wstring rest = text.substr(std::min(text.size(), words.size()));
        EXPECT_TRUE(rest.empty() || rest.front() == L'(') << row;
    }
    UiTestKit::shot(m_window.hwnd(), "Calibration_Control", "nozzle_check_words");
}

// The access checks are made while the buttons are made: withholding them later changes no button.
TEST_F(MainPage, AccessWithheldLaterChangesNoButton)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({25, 26});
    Calibration_Control* page = OpenShown();
    // From here all three inputs are turned round. A page built now would have items 1 to 8 and
    // 16, whereas this one keeps 13, 14 and 15 and gains no 16.
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    GC_Helper::Is_Emulate_Debug_Set(true);
    MainPage_Link(ECommunicationType::NetWork);
    UiTestKit::pump();
    EXPECT_EQ(MainPage_Items(page), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15}));
    // The button kept from before still takes the selection, although its function is now
    // withheld.
    ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, Item::Item_LadderLine)));
    EXPECT_EQ(MainPage_Selected(m_window.pm(), page), std::vector<int>{14});
}

// One page goes through a chain of switches, and each block starts from the state the block before
// it left, so the steps can't be reordered. The counter follows the first nozzle-check container
// from its creation to its end.
TEST_F(MainPage, SwitchingShowsOnePageAtATime)
{
    // Functions 25 and 26 withheld: no button for items 13 and 14.
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    Calibration_Control* page = OpenShown();
    // Button 1 selected, item 1 shown directly: the motor tab.
    EXPECT_EQ(MainPage_Selected(m_window.pm(), page), std::vector<int>{1});
    EXPECT_EQ(page->currentItem(), Item::Item_Motor);
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    EXPECT_NE(dynamic_cast<Cali_Motor_Control_tab*>(page->contentArea()->GetItemAt(0)), nullptr);

    ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, Item::Item_CheckNozzle)));
    EXPECT_EQ(MainPage_Selected(m_window.pm(), page), std::vector<int>{2});
    EXPECT_EQ(page->currentItem(), Item::Item_CheckNozzle);
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    auto* container = dynamic_cast<Cali_CheckNozzle_Container*>(page->contentArea()->GetItemAt(0));
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->printPage(), nullptr);
    int destroyed = 0;
    // The counter is captured by reference and has to outlive the container, which is destroyed
    // further down in this same test.
    container->OnDestroy += DuiLib::CDelegate([&destroyed](void*) {
        ++destroyed;
        return true;
    });

    // The button of the item shown keeps its page.
    ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, Item::Item_CheckNozzle)));
    UiTestKit::pump();
    EXPECT_EQ(MainPage_Selected(m_window.pm(), page), std::vector<int>{2});
    EXPECT_EQ(page->contentArea()->GetItemAt(0), container);
    EXPECT_EQ(destroyed, 0);

    // Foreign "selectchanged" notifications: from a control of the shown page and of another page.
    UiTestKit::HostWindow other;
    // Sits in a second window with its own paint manager, so it is no part of this page's
    // navigation.
    auto* stranger = new DuiLib::COptionUI();
    other.add(stranger);
    for (DuiLib::CControlUI* sender : {static_cast<DuiLib::CControlUI*>(container->printPage()->printButton()),
                                       static_cast<DuiLib::CControlUI*>(stranger)})
    {
        // Both ways in are tried, the full message and the direct call. An unknown sender is no
        // error: the direct call returns true and the page shown stays.
        DuiLib::TNotifyUI msg;
        msg.sType = DUI_MSGTYPE_SELECTCHANGED;
        msg.pSender = sender;
        page->Notify(msg);
        EXPECT_TRUE(page->Notify_SelectChanged(sender));
    }
    EXPECT_EQ(page->currentItem(), Item::Item_CheckNozzle);
    EXPECT_EQ(page->contentArea()->GetItemAt(0), container);

    // Items without a button change nothing: 9 has none, 14 none with function 26 withheld.
    for (const Item item : {Item::Item_Horizon, Item::Item_LadderLine})
    {
        SCOPED_TRACE(static_cast<int>(item));
        // Made anew for each item, so the second refusal has to log its own failure and can't pass
        // on the entry of the first.
        settingstest::CErrorLogMark log;
        EXPECT_FALSE(page->Select_Item(item));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        EXPECT_EQ(page->currentItem(), Item::Item_CheckNozzle);
        EXPECT_EQ(MainPage_Selected(m_window.pm(), page), std::vector<int>{2});
    }
    // Pumped before the count is read, so that a destruction merely put off would be noticed too.
    UiTestKit::pump();
    EXPECT_EQ(destroyed, 0);

    // A value without a page: the container is destroyed, the area left empty.
    EXPECT_TRUE(page->Show_Item(Item::Item_LineLocation));
    // Show_Item takes the item without going through a button and returns true even though there
    // is nothing to show, unlike Select_Item above. The pump lets a delayed destruction happen
    // before the count is checked. From here on the container pointer must not be used.
    UiTestKit::pump();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(page->currentItem(), Item::Item_None);
    EXPECT_EQ(page->contentArea()->GetCount(), 0);

    // A click back on item 2, whose button stayed selected: a new container.
    ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, Item::Item_CheckNozzle)));
    EXPECT_EQ(MainPage_Selected(m_window.pm(), page), std::vector<int>{2});
    EXPECT_EQ(page->currentItem(), Item::Item_CheckNozzle);
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    // Checks the type and not the address: the first container is gone, and the new one may lie
    // where it was.
    EXPECT_NE(dynamic_cast<Cali_CheckNozzle_Container*>(page->contentArea()->GetItemAt(0)), nullptr);
    // Another item destroys it: the settings container of item 8, then the step container of item 3.
    ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, Item::Item_Setting)));
    EXPECT_EQ(MainPage_Selected(m_window.pm(), page), std::vector<int>{8});
    EXPECT_EQ(page->currentItem(), Item::Item_Setting);
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    EXPECT_NE(dynamic_cast<Cali_Setting_Control*>(page->contentArea()->GetItemAt(0)), nullptr);
    ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, Item::Item_Step)));
    EXPECT_EQ(page->currentItem(), Item::Item_Step);
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    auto* steps = dynamic_cast<Cali_StepBasic_Container_Control*>(page->contentArea()->GetItemAt(0));
    ASSERT_NE(steps, nullptr);
    // Set up as the main page does: its pages made and laid out, the container registered.
    ASSERT_EQ(steps->pages().size(), 1u);
    EXPECT_EQ(steps->GetItemAt(0), steps->mainGrid());
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(page);
}

// Items 3 and 8 as the operator sees them on the main page.
TEST_F(MainPage, StepAndSettingItemsShots)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({24});
    // Declared before the page is built, so that its buttons already take the real words.
    const UiTestKit::WordsShown words;
    Calibration_Control* page = OpenShown();
    for (const Item item : {Item::Item_Step, Item::Item_Setting})
    {
        SCOPED_TRACE(static_cast<int>(item));
        ASSERT_TRUE(UiTestKit::click(MainPage_Button(page, item)));
        UiTestKit::pump();
        EXPECT_EQ(page->currentItem(), item);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "Calibration_Control", item == Item::Item_Step ? "item3_step" : "item8_setting");
    }
}

// The page built before its window's first layout hears "windowinit" and selects the setting item;
// one built afterwards stays on item 1.
TEST_F(MainPage, WindowInitSelectsTheSettingItem)
{
    // The order is what is tested: built and added first, shown afterwards, so the page is in the
    // window at the first layout.
    Calibration_Control* early = Make(m_window.pmp());
    m_window.add(early);
    m_window.show();
    EXPECT_EQ(MainPage_Selected(m_window.pm(), early), std::vector<int>{8});

    // A second window is needed because m_window has already had its first layout.
    UiTestKit::HostWindow later(1600, 900);
    later.show();
    Calibration_Control* page = Make(later.pmp());
    later.add(page);
    UiTestKit::pump();
    EXPECT_EQ(MainPage_Selected(later.pm(), page), std::vector<int>{1});
}

// The main grid's margins and the navigation's round corners come from the style's calibration look.
TEST_F(MainPage, MarginsAndRoundFromTheLook)
{
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the settings are read again. The reload is needed because the fixture has loaded the
    // settings already.
    std::ofstream(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "UIConfig.xml")
        << "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode><CommonData><UIStyle>UIStyle_1</UIStyle></CommonData>"
           "<UIStyle_vs_Data_Array><UIStyle_vs_Data UIStyle=\"UIStyle_1\"><SUIData><SUIData_Calibration>"
           "<margin_hex>0x0A0B0C0D</margin_hex><leftNavigate_border_round_hex>0x00060007</leftNavigate_border_round_hex>"
           "</SUIData_Calibration></SUIData></UIStyle_vs_Data></UIStyle_vs_Data_Array></CustomSerializeNode>\n";
    UiTestKit::UiMachine::reloadSettings();
    Calibration_Control* page = OpenShown();
    // The hex value is read from the highest byte down: 0x0A0B0C0D gives left 10, top 11, right 12
    // and bottom 13.
    const RECT margins = page->mainGrid()->gridLayout_get().Margins();
    EXPECT_EQ(margins.left, 10);
    EXPECT_EQ(margins.top, 11);
    EXPECT_EQ(margins.right, 12);
    EXPECT_EQ(margins.bottom, 13);
    // The high word is the width and the low word the height: 0x00060007 gives 6 by 7.
    EXPECT_EQ(page->navigationGrid()->GetBorderRound().cx, 6);
    EXPECT_EQ(page->navigationGrid()->GetBorderRound().cy, 7);
    // The page's own corners don't follow the navigation's value; they stay 8 by 8.
    EXPECT_EQ(page->GetBorderRound().cx, 8);
    EXPECT_EQ(page->GetBorderRound().cy, 8);
    // The content area takes the width the navigation leaves.
    EXPECT_EQ(page->contentArea()->GetPos().left, page->navigationGrid()->GetPos().right + 8);
    // 12 is the right margin from the file; the 8 added on the left is the gap between navigation
    // and content.
    EXPECT_EQ(page->contentArea()->GetPos().right, page->mainGrid()->GetPos().right - 12);
}

namespace
{
// Runs the main page in the UI style given as the parameter. The style is stored after the base
// SetUp and before a test builds its page, since the page reads its look from the settings.
class MainPageLook : public MainPage, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        MainPage::SetUp();
        Style_Use(GetParam());
    }
    void TearDown() override
    {
        // The skin is set globally, so later tests get style 1 back.
        UiTestKit::skinStyle_use(1);
        MainPage::TearDown();
    }
};
} // namespace

// Covers the smallest and the largest navigation in the parameter's style, first as a tree
// compared with the stored one, then as a picture with real words.
TEST_P(MainPageLook, TreeGeometryAndShots)
{
    // Not "S" + std::to_string(...): g++ 12 at -O3 warns falsely (restrict) on that form.
    std::string style = std::to_string(GetParam());
    style.insert(0, 1, 'S');
    for (const bool twelve : {false, true})
    {
        SCOPED_TRACE(twelve ? "twelve" : "eight");
        // Eight: neither function 25 nor 26, network link, no emulation, so no optional button.
        // Twelve: both functions, USB and emulation, so items 13 to 16 join.
        BI_Helper::SoftPassword_get().Permit_Test_Set(twelve ? std::set<int32_t>{22, 25, 26} : std::set<int32_t>{22});
        GC_Helper::Is_Emulate_Debug_Set(twelve);
        // The fixture's machine has a USB link, so the case of eight has to override it, or item
        // 15 would appear.
        MainPage_Link(twelve ? ECommunicationType::USB3 : ECommunicationType::NetWork);
        const std::string state = twelve ? "twelve" : "eight";
        const auto make = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return Make(&pm); };
        // A failing ASSERT leaves only this lambda and not the test.
        const auto showCheckNozzle = [](DuiLib::CControlUI* control) {
            auto* page = dynamic_cast<Calibration_Control*>(control);
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->Select_Item(Item::Item_CheckNozzle));
        };
        // The name carries the number of buttons but not the style, so both styles are held to the
        // same stored tree.
        EXPECT_UI_TREE_GOLDEN("Calibration_Control_" + state, make, showCheckNozzle);

        // Starts after the tree comparison, which therefore still runs with id texts, independent
        // of the wording.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1600, 900);
        Style_Dress(window, GetParam());
        Calibration_Control* page = Make(window.pmp());
        window.add(page);
        window.show();
        // Has to follow show(): the page was added before the first layout, so "windowinit"
        // selects item 8 and would undo an earlier choice of item 2.
        showCheckNozzle(page);
        UiTestKit::pump();
        EXPECT_EQ(page->navigation().size(), twelve ? 12u : 8u);
        EXPECT_EQ(page->currentItem(), Item::Item_CheckNozzle);
        UiTestKit::expectGeometryValid(page);
        // The picture's name carries the style as well, as in "twelve_S2", so the runs don't
        // overwrite each other.
        UiTestKit::shot(page, "Calibration_Control", state + "_" + style);
    }
}

// Two styles with two states each make four pictures.
INSTANTIATE_TEST_SUITE_P(Styles, MainPageLook, ::testing::Values(1, 2));
