// The two navigation hosts: the Advanced page (its buttons by link, access level and waveform file,
// the buttons a factory password adds, the empty page of unreadable register settings, the switch of
// its content) and the settings page (its options by access level, Z axis and link, the pages of the
// link, a refused title, the switch of its content and "windowinit").
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <typeindex>

#include "Advanced_Control.h"
#include "AutoClean_Control.h"
#include "CC_LocalString.h"
#include "EditUI_Custom.h"
#include "FactoryInfo_Content_Control.h"
#include "FactoryInfo_Control.h"
#include "FactoryInfo_Password_Control.h"
#include "GeneralSensorConfig_Control.h"
#include "GeneralSensorConfig_Control_U.h"
#include "CSerialize_AxisPrint.h"
#include "GridLayoutUI.h"
#include "HeadSetting_Control.h"
#include "HeadSetting_Page_Create.h"
#include "Info_FWUpdate.h"
#include "Info_RegisterMonitor.h"
#include "OptionUI_Custom_fore.h"
#include "OtherInfo_Control.h"
#include "PageOptionGroups.h"
#include "SettingsHostTestSupport.h"
#include "SettingsTestSupport.h"
#include "Setting_Control.h"
#include "Setting_General_Control.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "VersionInfo_Control.h"

using namespace hosttest;
using Adv = Advanced_Control::EItemType;
using Set = Setting_Control::EItemType;

namespace
{
// The items of the Advanced page's buttons, in the order of the navigation column.
std::vector<int> Adv_Buttons(Advanced_Control* page)
{
    // Walks the column on the outside and the items on the inside, so the result follows the order
    // on screen and not that of items(). Children that belong to no item are skipped.
    std::vector<int> buttons;
    // A page whose build failed has no navigation column; it yields an empty list instead of a
    // crash.
    if (!page->navigation())
        return buttons;
    for (int i = 0; i < page->navigation()->GetCount(); ++i)
        for (const Advanced_Control::SItemParam& item : page->items())
            if (item.option == page->navigation()->GetItemAt(i))
                buttons.push_back(item.type);
    return buttons;
}

// Items without a button stay in items() with a null option, hence the second condition. A missing
// button marks the test as failed but does not stop it; the caller receives null.
OptionUI_Custom_fore* Adv_Button(Advanced_Control* page, Adv type)
{
    for (const Advanced_Control::SItemParam& item : page->items())
        if (item.type == type && item.option)
            return item.option;
    ADD_FAILURE() << "no button for item " << type;
    return nullptr;
}

// Null unless the area holds exactly one page. A dynamic_cast of null is null again, so a missing,
// empty or doubly filled area fails the caller's check without being dereferenced.
DuiLib::CControlUI* Adv_Shown(Advanced_Control* page)
{
    return page->contentArea() && page->contentArea()->GetCount() == 1 ? page->contentArea()->GetItemAt(0) : nullptr;
}

// The settings page lists just the options it made, so no entry needs a null check here, unlike
// the items of the Advanced page.
std::vector<int> Set_Options(Setting_Control* page)
{
    std::vector<int> options;
    for (const auto& [item, option] : page->items())
        options.push_back(item);
    return options;
}

OptionUI_Custom_fore* Set_Option(Setting_Control* page, Set type)
{
    for (const auto& [item, option] : page->items())
        if (item == type)
            return option;
    ADD_FAILURE() << "no option for item " << type;
    return nullptr;
}

// Counts the destruction of a control.
std::shared_ptr<int> Destroyed_Count(DuiLib::CControlUI* control)
{
    // The handler holds its own share of the counter, so the test can go on reading it after the
    // control and its handlers are gone.
    auto count = std::make_shared<int>(0);
    control->OnDestroy += DuiLib::CDelegate([count](void*) {
        ++*count;
        return true;
    });
    return count;
}

// Opens the page in a shown host window (built after the first layout: no "windowinit" reaches it).
template <class TPage>
TPage* Host_Open(UiTestKit::HostWindow& host)
{
    // Tests that need "windowinit" to reach the page do not use this helper; they construct the
    // page themselves and show the window last.
    host.show();
    auto* page = new TPage(host.pmp());
    host.add(page);
    UiTestKit::pump();
    return page;
}

class Navigation : public HostTest
{
protected:
    void TearDown() override
    {
        // The refused title is static and would otherwise carry over into the next test. TearDown
        // runs even when an ASSERT has left the test early.
        Setting_Control::TitleRefused_Test_Set(Set::EItemType_None);
        HostTest::TearDown();
    }
};
} // namespace

TEST_F(Navigation, AdvancedButtonsByLinkAccessAndWaveformFile)
{
    // The numbers are item values in column order. Items 3, 7 and 10 are missing on USB; 11
    // depends on the waveform file and needs no function beyond 0, as the last row shows. 11
    // stands before 9, so the column does not follow the numeric order.
    const struct
    {
        const char* name;
        const char* profile;
        std::set<int32_t> permitted;
        bool waveform;
        std::vector<int> buttons;
    } cases[] = {
        {"USB, all, waveform file", "usb3-default", AllFunctions(), true, {1, 2, 4, 5, 6, 8, 11, 9}},
        {"network, all, no waveform file", "packet-link", AllFunctions(), false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"network, only function 0, waveform file", "packet-link", {0}, true, {1, 2, 3, 11}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::UiMachine machine(c.profile);
        PrinterConfigFolders_Seed();
        Permit(c.permitted);
        // The file is written or removed before the page is built, since the page looks for it
        // while making its buttons.
        Waveform_Present(c.waveform);
        UiTestKit::HostWindow host(1600, 900);
        auto* page = Host_Open<Advanced_Control>(host);
        EXPECT_TRUE(page->Initialize()) << "the second call";
        EXPECT_EQ(Adv_Buttons(page), c.buttons);
        // No click has happened yet: the page chooses the factory item by itself as soon as that
        // item has a button.
        EXPECT_EQ(page->currentItem(), Adv::Factory_Mode);
        EXPECT_NE(dynamic_cast<FactoryInfo_Control*>(Adv_Shown(page)), nullptr);
        for (const Advanced_Control::SItemParam& item : page->items())
        {
            // An item that is not permitted or does not fit the link is still listed, but without
            // a button to check.
            if (!item.option)
                continue;
            SCOPED_TRACE(static_cast<int>(item.type));
            EXPECT_EQ(item.option->GetText().str(), item.text);
            // rfind with position 0 is a test for the prefix: the image name has to start with the
            // folder.
            EXPECT_EQ(item.option->m_param.normalImage.rfind(L"Advanced/", 0), 0u);
            EXPECT_EQ(item.option->m_param.selectedBkImage, L"Advanced/OptionUI_bk_image_selected.png");
            EXPECT_EQ(std::wstring(item.option->GetGroup()), L"ADVANCED_CONTROL_OPTION_GROUP_1");
            // Checked over all the buttons, so it also proves that no second one is selected.
            EXPECT_EQ(item.option->IsSelected(), item.type == Adv::Factory_Mode);
        }
        // The titles of the firmware and register items come from their procedures.
        if (std::string(c.profile) == "packet-link")
        {
            Info_FWUpdate::SDisplayData firmware;
            Info_FWUpdate::DisplayData_get(firmware);
            EXPECT_EQ(Adv_Button(page, Adv::FirmwareUpgrade)->GetText().str(), firmware.title);
        }
        UiTestKit::expectGeometryValid(page);
    }
}

TEST_F(Navigation, AdvancedWithoutFactoryButtonShowsNothingUntilAButtonIsChosen)
{
    UiTestKit::UiMachine machine("usb3-default");
    // Functions 31 and 35 give buttons 5 and 9. Function 0 is withheld, and with it the factory
    // button that would be chosen at the start.
    Permit({31, 35});
    UiTestKit::HostWindow host(1600, 900);
    auto* page = Host_Open<Advanced_Control>(host);
    EXPECT_EQ(Adv_Buttons(page), (std::vector<int>{5, 9}));
    EXPECT_EQ(page->currentItem(), Adv::EItemType_None);
    EXPECT_EQ(page->contentArea()->GetCount(), 0);
    for (const Advanced_Control::SItemParam& item : page->items())
        EXPECT_FALSE(item.option && item.option->IsSelected());
    {
        const settingstest::CErrorLogMark log;
        // An item without a button cannot be selected from code either: the call fails and logs
        // instead of showing a page that has no button.
        EXPECT_FALSE(page->Select_Item(Adv::Factory_Mode));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
    }
    ASSERT_TRUE(UiTestKit::click(Adv_Button(page, Adv::Advanced_Other)));
    // Checked straight after the click without a pump: the switch is done by the time the click
    // returns.
    EXPECT_EQ(page->currentItem(), Adv::Advanced_Other);
    EXPECT_NE(dynamic_cast<OtherInfo_Control*>(Adv_Shown(page)), nullptr);
}

// The factory password accepted on the factory page: the items the lock now permits get their buttons
// at the end of the column, once.
TEST_F(Navigation, AdvancedFactoryPasswordAppendsTheNewlyPermittedButtonsOnce)
{
    UiTestKit::UiMachine machine("usb3-default");
    SCB_CommonData record = Fendrake::CommonBasic().CommonData();
    record.Password = L"586";
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(record, true));
    PrinterConfigFolders_Seed();
    // Function 0 brings the factory button, but not the content behind it, so the factory page
    // starts with its password page.
    Permit({0});
    // Without the waveform file button 11 stays out of both lists, before and after the password.
    Waveform_Present(false);
    UiTestKit::HostWindow host(1600, 900);
    auto* page = Host_Open<Advanced_Control>(host);
    ASSERT_EQ(Adv_Buttons(page), (std::vector<int>{1, 2}));
    // Taken before the password, to show below that the added buttons may widen the column but do
    // not narrow it.
    const int narrow = page->navigation()->GetFixedWidth();
    auto* factory = dynamic_cast<FactoryInfo_Control*>(Adv_Shown(page));
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(factory->passwordPage(), nullptr);
    EXPECT_EQ(factory->contentPage(), nullptr);

    // What the lock opens once it accepted the password.
    Permit(AllFunctions());
    // The wider permission has to be in place before the password is accepted, because the page
    // asks the lock for the new buttons in response to it.
    ASSERT_TRUE(UiTestKit::typeAndReturn(factory->passwordPage()->PasswordEdit_Get(), L"586"));
    UiTestKit::pump();
    // 1 and 2 keep their places and the new buttons follow: the column is extended and not
    // rebuilt, so the factory page held in "factory" remains the shown one.
    EXPECT_EQ(Adv_Buttons(page), (std::vector<int>{1, 2, 4, 5, 6, 8, 9}));
    EXPECT_NE(factory->contentPage(), nullptr);
    EXPECT_FALSE(factory->passwordPage()->IsVisible());
    EXPECT_GE(page->navigation()->GetFixedWidth(), narrow);
    // Called directly, as if the factory page had reported again. Both values return true and add
    // nothing, as items that already have a button are passed over.
    EXPECT_TRUE(page->FactoryInfo_Control_RunAction(1));
    EXPECT_TRUE(page->FactoryInfo_Control_RunAction(2));
    EXPECT_EQ(Adv_Buttons(page), (std::vector<int>{1, 2, 4, 5, 6, 8, 9})) << "none added twice";
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "Advanced_Control", "password_accepted");
    // A button added later must be wired like those of the first build, so one of them is clicked
    // as well.
    ASSERT_TRUE(UiTestKit::click(Adv_Button(page, Adv::MotorInitAction)));
    EXPECT_EQ(page->currentItem(), Adv::MotorInitAction);
}

TEST_F(Navigation, AdvancedWithUnreadableRegisterSettingsStaysEmpty)
{
    UiTestKit::UiMachine machine("packet-link");
    Permit(AllFunctions());
    // An unclosed tag cannot be parsed as XML. It is written after the machine has set up its
    // settings folder and before the page reads it.
    settingstest::File_Write(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "RegisterMonitor.xml", "<broken");
    const settingstest::CErrorLogMark log;
    UiTestKit::HostWindow host(1600, 900);
    auto* page = Host_Open<Advanced_Control>(host);
    EXPECT_TRUE(log.Has("failure: the register monitor's settings")) << log.Text();
    // The failure is remembered: a second call neither tries again nor reports success.
    EXPECT_FALSE(page->Initialize()) << "the first call's outcome";
    // Nothing half built is left behind, and the accessors return null; the helpers above test for
    // that before they use them.
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(page->navigation(), nullptr);
    EXPECT_EQ(page->contentArea(), nullptr);
}

TEST_F(Navigation, AdvancedChosenAgainKeepsItsPageAnotherAndBackBuildsANewOne)
{
    UiTestKit::UiMachine machine("usb3-default");
    PrinterConfigFolders_Seed();
    Permit(AllFunctions());
    UiTestKit::HostWindow host(1600, 900);
    // Built before the first layout: "windowinit" selects the factory item again, which is current.
    auto* page = new Advanced_Control(host.pmp());
    // The factory page exists as soon as the constructor returns, before the page belongs to a
    // window.
    DuiLib::CControlUI* first = Adv_Shown(page);
    ASSERT_NE(first, nullptr);
    // Attached before the window is shown, so a page replaced during "windowinit" would be
    // counted.
    const auto firstGone = Destroyed_Count(first);
    host.add(page);
    host.show();
    EXPECT_EQ(Adv_Shown(page), first);
    ASSERT_TRUE(UiTestKit::click(Adv_Button(page, Adv::Factory_Mode)));
    UiTestKit::pump();
    // The counter is needed beside the pointer comparison: a new page could be allocated at the
    // address of a destroyed one and would then compare equal.
    EXPECT_EQ(*firstGone, 0);
    EXPECT_EQ(Adv_Shown(page), first);

    ASSERT_TRUE(UiTestKit::click(Adv_Button(page, Adv::VersionInfo)));
    UiTestKit::pump();
    // From here on "first" points to a destroyed page and must not be used again.
    EXPECT_EQ(*firstGone, 1);
    EXPECT_NE(dynamic_cast<VersionInfo_Control*>(Adv_Shown(page)), nullptr);
    ASSERT_TRUE(UiTestKit::click(Adv_Button(page, Adv::Factory_Mode)));
    UiTestKit::pump();
    EXPECT_EQ(page->currentItem(), Adv::Factory_Mode);
    // Checked by type and not against the old pointer, because the new page may happen to get the
    // same address.
    EXPECT_NE(dynamic_cast<FactoryInfo_Control*>(Adv_Shown(page)), nullptr);
    // A value without a page empties the area and keeps the current item.
    EXPECT_TRUE(page->update_content_control(static_cast<Adv>(12)));
    EXPECT_EQ(page->contentArea()->GetCount(), 0);
    EXPECT_EQ(page->currentItem(), Adv::Factory_Mode);
}

TEST_F(Navigation, SettingOptionsByAccessZAxisAndLink)
{
    // Options 1 to 4 appear in every row. Option 5 needs function 5 and a Z axis together, as the
    // two rows with {5} show. Functions 18 and 20 bring 7 and 10 on USB too. Value 8 has no option
    // in any row.
    const struct
    {
        const char* name;
        const char* profile;
        std::set<int32_t> permitted;
        bool zAxis;
        std::vector<int> options;
    } cases[] = {
        {"none of 4, 5, 18, 20, 21; Z; USB", "usb3-default", AllBut({4, 5, 18, 20, 21}), true, {1, 2, 3, 4}},
        {"none; no Z; network", "packet-link", {}, false, {1, 2, 3, 4}},
        {"5 without Z", "usb3-default", {5}, false, {1, 2, 3, 4}},
        {"5 with Z", "usb3-default", {5}, true, {1, 2, 3, 4, 5}},
        {"all; Z; network", "packet-link", AllFunctions(), true, {1, 2, 3, 4, 5, 6, 7, 9, 10}},
        {"18 and 20 only", "usb3-default", {18, 20}, true, {1, 2, 3, 4, 7, 10}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::UiMachine machine(c.profile);
        Permit(c.permitted);
        // Set before the page is built, since the options are decided in the build; changing the
        // axis later would not show on this page.
        ZAxis_Set(c.zAxis);
        UiTestKit::HostWindow host(1920, 1000);
        auto* page = Host_Open<Setting_Control>(host);
        EXPECT_TRUE(page->Initialize()) << "the second call";
        EXPECT_EQ(Set_Options(page), c.options);
        EXPECT_EQ(page->currentItem(), Set::General);
        EXPECT_NE(dynamic_cast<Setting_General_Control*>(page->currentPage()), nullptr);
        for (const auto& [item, option] : page->items())
        {
            EXPECT_EQ(std::wstring(option->GetGroup()), PageOptionGroups::TabPage_Setting_Control);
            EXPECT_EQ(option->m_param.selectedBkImage, L"Setting/OptionUI_bk_image_selected.png");
            // General has to be the one selected option, matching currentItem() above.
            EXPECT_EQ(option->IsSelected(), item == Set::General);
        }
        UiTestKit::expectGeometryValid(page);
    }
}

TEST_F(Navigation, SettingHeadAndSensorPagesFollowTheLinkAtEachBuild)
{
    for (const char* profile : {"packet-link", "usb3-default"})
    {
        SCOPED_TRACE(profile);
        UiTestKit::UiMachine machine(profile);
        Permit(AllFunctions());
        // The sensor page's print-start rows stay empty on the profiles' step motors; none here.
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({}, false));
        UiTestKit::HostWindow host(1920, 1000);
        auto* page = Host_Open<Setting_Control>(host);
        ASSERT_TRUE(UiTestKit::click(Set_Option(page, Set::GeneralSensor)));
        UiTestKit::pump();
        const bool network = std::string(profile) == "packet-link";
        // The two checks together demand exactly the variant of the link: the plain class on the
        // network and the _U class on USB. A missing page would fail one of them on either link.
        EXPECT_EQ(dynamic_cast<GeneralSensorConfig_Control*>(page->currentPage()) != nullptr, network);
        EXPECT_EQ(dynamic_cast<GeneralSensorConfig_Control_U*>(page->currentPage()) != nullptr, !network);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "Setting_Control", std::string("sensor_") + profile);
        // The head settings: the page the chooser gives for the link (none where it has none yet).
        std::optional<std::type_index> expected;
        // The probe is built just to learn its class. The unique_ptr owns it and frees it at the
        // end of the if statement; the type_index kept from it does not refer to the object.
        if (const std::unique_ptr<DuiLib::CContainerUI> probe(HeadSetting_Page_Create(host.pmp())); probe)
            expected = typeid(*probe);
        // Without a page for the link the call has to return false, so its result is compared with
        // whether the chooser gave one. The content is switched directly here, without a click on
        // the option.
        EXPECT_EQ(page->update_content_control(Set::Voltage), expected.has_value());
        if (network)
        {
            EXPECT_NE(dynamic_cast<HeadSetting_Control*>(page->currentPage()), nullptr);
        }
        if (expected)
        {
            // typeid on a dereferenced null pointer throws, so the page has to exist before its
            // class is compared.
            ASSERT_NE(page->currentPage(), nullptr);
            EXPECT_EQ(std::type_index(typeid(*page->currentPage())), *expected);
            UiTestKit::pump();
            UiTestKit::expectGeometryValid(page);
            UiTestKit::shot(page, "Setting_Control", std::string("head_") + profile);
        }
    }
}

TEST_F(Navigation, SettingRefusedTitleLeavesThePageEmpty)
{
    // Three different items are refused in turn, so the build breaks off with different numbers of
    // options already made, and each time has to clean up after itself.
    for (const Set item : {Set::PrintColorGroup, Set::PrintClean, Set::GeneralSensor})
    {
        SCOPED_TRACE(static_cast<int>(item));
        UiTestKit::UiMachine machine("usb3-default");
        Permit(AllFunctions());
        // Set before the page is constructed, as the titles are asked for during the build. The
        // log mark is taken next, so that it covers the failure.
        Setting_Control::TitleRefused_Test_Set(item);
        const settingstest::CErrorLogMark log;
        UiTestKit::HostWindow host(1920, 1000);
        auto* page = Host_Open<Setting_Control>(host);
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        EXPECT_FALSE(page->Initialize());
        // The whole build is undone, and not just the refused option: the page has no child, no
        // option and no content area.
        EXPECT_EQ(page->GetCount(), 0);
        EXPECT_TRUE(page->items().empty()) << "no option left without a parent";
        EXPECT_EQ(page->contentArea(), nullptr);
    }
}

TEST_F(Navigation, SettingSwitchKeepsTheShownPageAndWindowInitChangesNothing)
{
    UiTestKit::UiMachine machine("usb3-default");
    Permit(AllFunctions());
    UiTestKit::HostWindow host(1920, 1000);
    auto* page = new Setting_Control(host.pmp());
    // The constructor has already shown General, so there is a page to compare with before the
    // window appears.
    DuiLib::CControlUI* general = page->currentPage();
    ASSERT_NE(general, nullptr);
    const auto generalGone = Destroyed_Count(general);
    host.add(page);
    host.show();
    EXPECT_EQ(page->currentPage(), general) << "\"windowinit\" selects General, which is shown";
    EXPECT_EQ(*generalGone, 0);
    // A click on the option already chosen must not rebuild its page, or input on it would be
    // lost.
    ASSERT_TRUE(UiTestKit::click(Set_Option(page, Set::General)));
    UiTestKit::pump();
    EXPECT_EQ(page->currentPage(), general);

    ASSERT_TRUE(UiTestKit::click(Set_Option(page, Set::PrintClean)));
    UiTestKit::pump();
    // The old page is destroyed by the switch and not kept for later; coming back below therefore
    // builds a new one.
    EXPECT_EQ(*generalGone, 1);
    EXPECT_NE(dynamic_cast<AutoClean_Control*>(page->currentPage()), nullptr);
    // One child means that the old page left the area when the new one came in.
    EXPECT_EQ(page->contentArea()->GetCount(), 1);
    ASSERT_TRUE(UiTestKit::click(Set_Option(page, Set::General)));
    UiTestKit::pump();
    EXPECT_NE(dynamic_cast<Setting_General_Control*>(page->currentPage()), nullptr);
    {
        const settingstest::CErrorLogMark log;
        // A value without a page fails here and is logged, whereas the Advanced page returns true
        // for such a value. In both hosts the area is emptied and the current item stays, here
        // General from the last click.
        EXPECT_FALSE(page->update_content_control(static_cast<Set>(8)));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
    }
    EXPECT_EQ(page->contentArea()->GetCount(), 0);
    EXPECT_EQ(page->currentItem(), Set::General);
}

// Tree goldens, geometry and shots of both navigation hosts with every function permitted.
TEST_F(Navigation, TreesGeometryAndShotsOnBothLinks)
{
    for (const char* profile : {"usb3-default", "packet-link"})
    {
        SCOPED_TRACE(profile);
        UiTestKit::UiMachine machine(profile);
        PrinterConfigFolders_Seed();
        Permit(AllFunctions());
        // The Z axis and the waveform file are both present, so the recorded trees include
        // settings option 5 and Advanced button 11.
        ZAxis_Set(true);
        Waveform_Present(true);
        // The golden comparison gets a factory and makes a page of its own; the page shown below
        // is a separate one.
        EXPECT_UI_TREE_GOLDEN(std::string("Advanced_Control_") + profile,
                              [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Advanced_Control(&pm); });
        EXPECT_UI_TREE_GOLDEN(std::string("Setting_Control_") + profile,
                              [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Setting_Control(&pm); });
        // Both hosts use this one window in turn, so the second is also tested in a window that
        // has held another page before.
        UiTestKit::HostWindow host(1920, 1000);
        auto* advanced = Host_Open<Advanced_Control>(host);
        UiTestKit::expectGeometryValid(advanced);
        UiTestKit::shot(advanced, "Advanced_Control", profile);
        // The Advanced page has to go before the settings page is added; otherwise the two would
        // share the window, and the settings page would be measured and shot in a part of it.
        host.root()->Remove(advanced, false);
        UiTestKit::pump();
        auto* settings = new Setting_Control(host.pmp());
        host.add(settings);
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(settings);
        UiTestKit::shot(settings, "Setting_Control", profile);
    }
}
