// The container hosts of the settings area, the firmware tab page and the factory information pair:
// which sub-pages each holds in which order under which condition, the colour densities stored whole,
// the switch of the firmware tab page, the factory page's lock, and what a host does with the pages
// it holds when it switches or goes (their notifiers removed first; the sanitizers find a leak).
#include <gtest/gtest.h>

#include <algorithm>

#include "BI_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "ColorDensity_Control.h"
#include "DriveCollection_Control.h"
#include "EditUI_Custom.h"
#include "FWUpdate_Control.h"
#include "FactoryInfo_Content_Control.h"
#include "FactoryInfo_Control.h"
#include "FactoryInfo_Password_Control.h"
#include "Firmware_Control.h"
#include "GridLayoutUI.h"
#include "ICustomNotifier.h"
#include "InitInfo_Control.h"
#include "InkChannelConfig_Custom_Control.h"
#include "MotorVerify_Control.h"
#include "OtherInfo_Control.h"
#include "PeripheralVerify_Control.h"
#include "Serialize_InkChannel.h"
#include "Serialize_UVParam.h"
#include "SettingsHostTestSupport.h"
#include "SettingsHost_Kit.h"
#include "SettingsTestSupport.h"
#include "Setting_General_Control.h"
#include "Setting_Preference_Control.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace hosttest;
using FwItem = Firmware_Control::EItemType;

namespace
{
// Copies the current UV record and changes just the fitted flag, so the profile's other UV values
// stay as they are. A failed ASSERT returns from this helper alone; the calling test goes on with
// its next line.
void Uv_Set(bool fitted)
{
    SUVCommonParam uv = GC_Helper::UVParam().UVCommonParam();
    uv.uvExist = fitted;
    ASSERT_TRUE(GC_Helper::UVParam().UVCommonParam_Set(uv, false));
}

// Same copy, change and set back as in Uv_Set. The getter and the setter share one name here:
// without arguments stelvarRipParam returns the record, with a record and a flag it stores it and
// reports success.
void Rip_Set(bool enabled)
{
    SStelvarRipParam rip = GC_Helper::BasicConfig().stelvarRipParam();
    rip.enable(enabled);
    ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(rip, false));
}

// The page in a shown host window.
template <class TPage>
TPage* Container_Open(UiTestKit::HostWindow& host, TPage* page)
{
    // The window is shown before the page goes in, so the first layout is already over when the
    // page arrives. The pump afterwards lets the layout place the sub-pages; position checks need
    // it. The page is handed to the window, and no test deletes it.
    host.show();
    host.add(page);
    UiTestKit::pump();
    return page;
}

// A page that records its registration and every notification that reaches it.
class ContainerTest_Probe : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The log is shared with the test because it is written up to the destructor and read after
    // the probe is gone; a member held by value would vanish with it.
    ContainerTest_Probe(DuiLib::CPaintManagerUI* pm, std::shared_ptr<std::vector<std::string>> log) : ICustomNotifier(pm), m_log(std::move(log))
    {
        Notifier_Add();
    }
    // Inside the destructor the virtual call resolves to this class's own Notifier_Remove, so
    // "destroyed" is followed by a "removed" entry. A correct switch therefore logs "removed",
    // "destroyed", "removed"; one that skips the early removal starts with "destroyed".
    ~ContainerTest_Probe() override
    {
        m_log->push_back("destroyed");
        Notifier_Remove();
    }
    // Logs before passing on to the base, so the entry marks the moment the removal is asked for,
    // whatever the base returns.
    bool Notifier_Remove() override
    {
        m_log->push_back("removed");
        return ICustomNotifier::Notifier_Remove();
    }
    void Notify(DuiLib::TNotifyUI&) override { m_log->push_back("notified"); }

private:
    std::shared_ptr<std::vector<std::string>> m_log;
};

class Containers : public HostTest
{
};
} // namespace

TEST_F(Containers, GeneralSubPagesInLayoutOrderWithTheUvPageByItsFlag)
{
    UiTestKit::UiMachine machine("usb3-default");
    for (const bool uv : {false, true})
    {
        SCOPED_TRACE(uv ? "UV" : "no UV");
        // Set before the page is constructed, since the page decides on its UV sub-page while it
        // is being built; each round therefore gets a window and a page of its own.
        Uv_Set(uv);
        UiTestKit::HostWindow host(1920, 1000);
        auto* page = Container_Open(host, new Setting_General_Control(host.pmp()));
        std::vector<std::string> expected = {"InkStripe_Control", "Preference_Control", "FeatherConfig_Control", "PreStepParam_Control",
                                             "Advanced_Other_Control"};
        // The UV page comes second, not last: the order is then InkStripe, UVSetting, Preference,
        // Feather, PreStep, Advanced_Other.
        if (uv)
            expected.insert(expected.begin() + 1, "UVSetting_Control");
        EXPECT_EQ(ChildClasses(page->grid()), expected);
        EXPECT_EQ(page->grid()->ColumnCount(), 3);
        // uvPage() is null when the flag is off, so a caller has to test it before use.
        EXPECT_EQ(page->uvPage() != nullptr, uv);
        UiTestKit::expectGeometryValid(page);
    }
}

TEST_F(Containers, PreferenceSubPagesByAccessAndWithoutADensityRecord)
{
    UiTestKit::UiMachine machine("usb3-cali");
    // Withholding function 42 costs just the HeadId_vs_hbChannelId page. A missing density costs
    // more: with every function permitted, the general output, head id and density pages are all
    // absent and only import/export remains.
    const struct
    {
        const char* name;
        std::set<int32_t> permitted;
        bool densities;
        std::vector<std::string> pages;
    } cases[] = {
        {"all", AllFunctions(), true,
         {"GeneralOutput_Control", "HeadId_vs_hbChannelId_Control", "SettingImportExport_Control", "ColorDensity_Control"}},
        {"no function 42", AllBut({42}), true, {"GeneralOutput_Control", "SettingImportExport_Control", "ColorDensity_Control"}},
        {"a colour without a density", AllFunctions(), false, {"SettingImportExport_Control"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Permit(c.permitted);
        // Reloading comes before the density record is replaced below; the other way round the
        // store would be read anew and the case would lose its prepared record.
        UiTestKit::UiMachine::reloadSettings();
        if (!c.densities)
        {
            // An empty list with a default of -1 leaves the carriage colours with no density at
            // all. With a usable default, such as the 90 in the next test, an empty or foreign
            // list is no failure.
            ASSERT_TRUE(GC_Helper::ColorDensityParam().Settings_Set(SColorDensitySettings{.DefaultDensity = -1, .Densities = {}}, false));
        }
        const settingstest::CErrorLogMark log;
        UiTestKit::HostWindow host(1920, 1000);
        auto* page = Container_Open(host, new Setting_Preference_Control(host.pmp()));
        EXPECT_EQ(ChildClasses(page->grid()), c.pages);
        // Compares in both directions: the message must appear in the case without densities and
        // must not appear in the two others.
        EXPECT_EQ(log.Has("failure: the colour densities"), !c.densities) << log.Text();
        UiTestKit::expectGeometryValid(page);
    }
}

// A density changed on the sub-page: the densities of every carriage colour replace the stored list
// at once, in the file (a fresh store reads them).
TEST_F(Containers, PreferenceStoresTheWholeDensityListOfTheCarriage)
{
    UiTestKit::UiMachine machine("usb3-cali");
    Permit(AllFunctions());
    std::vector<EColorCode> colours;
    // The carriage's own colour order is the expected order of the rows on the page and of the
    // stored list.
    ASSERT_TRUE(GC_Helper::CartUnit().ColorCode_list(colours, false));
    // Row 1 is edited below and row 0 has to keep its value, so two colours are the least that can
    // tell a changed entry from an untouched one.
    ASSERT_GE(colours.size(), 2u);
    // A stored entry of a colour the carriage lacks, and none of the carriage's own.
    SColorDensity stray;
    stray.ColorCode = static_cast<EColorCode>(80);
    stray.Density = 40;
    // None of the carriage's colours has an entry, so their rows start from the default of 90.
    ASSERT_TRUE(GC_Helper::ColorDensityParam().Settings_Set(SColorDensitySettings{.DefaultDensity = 90, .Densities = {stray}}, true));
    UiTestKit::HostWindow host(1920, 1000);
    auto* page = Container_Open(host, new Setting_Preference_Control(host.pmp()));
    ColorDensity_Control* densities = page->colorDensityPage();
    ASSERT_NE(densities, nullptr);
    ASSERT_EQ(densities->Rows_Get().size(), colours.size());
    // The value is taken over when the edit loses the focus; there is no save button to press.
    ASSERT_TRUE(UiTestKit::typeAndLeave(densities->Rows_Get()[1].density, L"55"));
    UiTestKit::pump();

    // Drops the settings held in memory, so the checks below see what the page wrote and not what
    // it merely kept.
    UiTestKit::UiMachine::reloadSettings();
    const SColorDensitySettings stored = GC_Helper::ColorDensityParam().Settings();
    // Equal sizes also mean that the stray colour 80 is gone: the list is replaced, not merged.
    ASSERT_EQ(stored.Densities.size(), colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored.Densities[i].ColorCode, colours[i]);
        // With three colours the stored densities would be 90, 55, 90: the untouched rows are
        // written out with their default value as entries of their own.
        EXPECT_EQ(stored.Densities[i].Density, i == 1 ? 55 : 90);
    }
    EXPECT_EQ(stored.DefaultDensity, 90) << "the rest of the record kept";
}

TEST_F(Containers, OtherSubPagesByRipSettingsAndAccess)
{
    UiTestKit::UiMachine machine("usb3-default");
    // Both conditions flip together. The row with neither lacks CombineSetting_2_Control and
    // StelvarRip_Control; the row with both has them between CombineSetting_1_Control and
    // WhiteInkSetting_Control.
    const struct
    {
        const char* name;
        bool rip;
        std::set<int32_t> permitted;
        std::vector<std::string> pages;
    } cases[] = {
        {"RIP disabled, no function 39", false, AllBut({39}), {"PrintParam_1_Control", "CombineSetting_1_Control", "WhiteInkSetting_Control"}},
        {"RIP enabled, all", true, AllFunctions(),
         {"PrintParam_1_Control", "CombineSetting_1_Control", "CombineSetting_2_Control", "StelvarRip_Control", "WhiteInkSetting_Control"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rip_Set(c.rip);
        Permit(c.permitted);
        UiTestKit::HostWindow host(1920, 1000);
        auto* page = new OtherInfo_Control(host.pmp());
        // This page is built by an explicit Initialize before it enters the window, unlike the
        // general and preference pages above, which are just constructed and added.
        EXPECT_TRUE(page->Initialize());
        EXPECT_TRUE(page->Initialize()) << "a second call builds nothing more";
        Container_Open(host, page);
        EXPECT_EQ(ChildClasses(page->grid()), c.pages);
        // A second build would have added another child; a single one proves that the repeated
        // Initialize left the page alone.
        EXPECT_EQ(page->GetCount(), 1);
        UiTestKit::expectGeometryValid(page);
    }
}

TEST_F(Containers, PeripheralStacksSensorsAboveDrives)
{
    UiTestKit::UiMachine machine("packet-link");
    UiTestKit::HostWindow host(1600, 900);
    auto* page = Container_Open(host, new PeripheralVerify_Control(host.pmp()));
    // The peripheral page is itself the container of its two parts, so its own children are listed
    // and not those of a grid.
    EXPECT_EQ(ChildClasses(page), (std::vector<std::string>{"SensorStatusCollection_Control", "DriveCollection_Control"}));
    EXPECT_EQ(page->GetChildPadding(), 8);
    // Positions exist only after a layout, which the pump in Container_Open has run. Touching
    // edges would pass; an overlap would not.
    EXPECT_LE(page->GetItemAt(0)->GetPos().bottom, page->GetItemAt(1)->GetPos().top);
    UiTestKit::expectGeometryValid(page);
}

// The switch every host makes: the page leaves the window's notifications before it is taken out,
// and nothing reaches it until it is destroyed.
TEST_F(Containers, TheSwitchRemovesAPagesNotifierBeforeTakingItOut)
{
    UiTestKit::HostWindow host;
    // A plain container takes the place of a host's content area, so the shared clearing routine
    // is tested without any real page.
    auto* content = new DuiLib::CContainerUI();
    host.add(content);
    host.show();
    auto log = std::make_shared<std::vector<std::string>>();
    content->Add(new ContainerTest_Probe(host.pmp(), log));
    SettingsHost_Kit::content_clear(content);
    // Sent after the clearing: a probe still registered with the window would be reached here and
    // log "notified".
    host.pm().SendNotify(host.root(), DUI_MSGTYPE_CLICK);
    // Lets a destruction that is still pending run before its entries are counted.
    UiTestKit::pump();
    EXPECT_EQ(content->GetCount(), 0);
    // front() on an empty vector is undefined, so an empty log has to end the test here.
    ASSERT_FALSE(log->empty());
    EXPECT_EQ(log->front(), "removed");
    // Exactly one: none would mean a leaked page, two a page destroyed twice.
    EXPECT_EQ(std::count(log->begin(), log->end(), "destroyed"), 1);
    EXPECT_EQ(std::count_if(log->begin(), log->end(), [](const std::string& entry) { return entry.rfind("notified", 0) == 0; }), 0);
}

TEST_F(Containers, FirmwareShowsItemOneAtBuildAndEachOptionItsPage)
{
    UiTestKit::UiMachine machine("packet-link");
    UiTestKit::HostWindow host(1600, 900);
    auto* page = new Firmware_Control(host.pmp());
    ASSERT_TRUE(page->Initialize());
    // Built before the first layout: "windowinit" selects item 1, which is shown.
    host.add(page);
    // The page is shown before the host has a layout. The pointer is kept to prove below that
    // "windowinit" does not build item 1 a second time.
    DuiLib::CControlUI* first = page->contentArea()->GetItemAt(0);
    ASSERT_NE(dynamic_cast<InitInfo_Control*>(first), nullptr);
    host.show();
    EXPECT_EQ(page->contentArea()->GetItemAt(0), first);
    EXPECT_TRUE(page->Initialize()) << "a second call builds nothing";
    EXPECT_EQ(page->items().size(), 4u);
    EXPECT_EQ(page->leftColumn()->GetFixedWidth(), 200);
    // DuiLib options of one group exclude each other, so a shared group name is what makes these
    // four act as tabs.
    for (const auto& [item, option] : page->items())
        EXPECT_EQ(std::wstring(option->GetGroup()), L"FIRMWARE_CONTROL_OPTIONUI_GROUP");
    // Item 1 comes last because it is already shown at the start; in this order each click is a
    // real change of page.
    const struct
    {
        FwItem item;
        const char* page;
    } cases[] = {{FwItem::EItemType_MotorVerify, "MotorVerify_Control"},
                 {FwItem::EItemType_PeripheralVerify, "PeripheralVerify_Control"},
                 {FwItem::EItemType_FWUpdate, "FWUpdate_Control"},
                 {FwItem::EItemType_InitInfo, "InitInfo_Control"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.page);
        // Item values start at 1 and the list at index 0, hence the subtraction: InitInfo, item 1,
        // is found at index 0.
        ASSERT_TRUE(UiTestKit::click(page->items()[static_cast<size_t>(c.item) - 1].second));
        UiTestKit::pump();
        EXPECT_EQ(page->currentItem(), c.item);
        // Comparing with a one-element list also shows that the previous page has been taken out
        // of the area.
        EXPECT_EQ(ChildClasses(page->contentArea()), std::vector<std::string>{c.page});
        UiTestKit::expectGeometryValid(page);
    }
    // 5 lies behind the last of the four items. The call succeeds and empties the area, while the
    // current item stays at InitInfo, the last one clicked.
    EXPECT_TRUE(page->update_content_control(static_cast<FwItem>(5)));
    EXPECT_EQ(page->contentArea()->GetCount(), 0);
    EXPECT_EQ(page->currentItem(), FwItem::EItemType_InitInfo);
    {
        const settingstest::CErrorLogMark log;
        // Selecting is stricter than updating the content: the same value 5, accepted above, is
        // refused here and logged.
        EXPECT_FALSE(page->Select_Item(static_cast<FwItem>(5)));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
    }
}

TEST_F(Containers, FactoryOpensAtOnceOrBehindThePassword)
{
    UiTestKit::UiMachine machine("packet-link");
    PrinterConfigFolders_Seed();
    SCB_CommonData record = Fendrake::CommonBasic().CommonData();
    record.Password = L"586";
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(record, true));
    // Declared before the windows because the handlers hold a reference to it and may run as long
    // as a page lives.
    int actions = 0;
    const auto open = [&actions](UiTestKit::HostWindow& host) {
        auto* page = new FactoryInfo_Control(host.pmp());
        // Connected before the page enters the window, so an action sent on opening would be
        // counted too.
        page->connect_RunAction([&actions](EActionType_FactoryInfo_Control action, FactoryInfo_Control*, void* param) {
            EXPECT_EQ(action, EActionType_FactoryInfo_Control_Opened);
            EXPECT_EQ(param, nullptr);
            ++actions;
            return true;
        });
        return Container_Open(host, page);
    };
    {
        // Function 2 alone opens the content directly. No password page is made, and no "Opened"
        // action is reported, since that action announces an unlocking by password.
        Permit({2});
        UiTestKit::HostWindow host(1600, 900);
        FactoryInfo_Control* page = open(host);
        EXPECT_EQ(ChildClasses(page), std::vector<std::string>{"FactoryInfo_Content_Control"});
        EXPECT_EQ(page->passwordPage(), nullptr);
        EXPECT_EQ(actions, 0);
    }
    Permit({});
    UiTestKit::HostWindow host(1600, 900);
    FactoryInfo_Control* page = open(host);
    EXPECT_EQ(ChildClasses(page), std::vector<std::string>{"FactoryInfo_Password_Control"});
    // Has to be announced before the wrong password is typed, because the message window opens and
    // waits while the input is being handled.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, UiTestKit::closeWith(1));
    ASSERT_TRUE(UiTestKit::typeAndReturn(page->passwordPage()->PasswordEdit_Get(), L"wrong"));
    UiTestKit::pump();
    EXPECT_EQ(page->contentPage(), nullptr);
    // The same edit takes the second attempt, so a refused password leaves the password page in
    // use.
    ASSERT_TRUE(UiTestKit::typeAndReturn(page->passwordPage()->PasswordEdit_Get(), L"586"));
    UiTestKit::pump();
    // The password page is hidden and not removed, so passwordPage() stays valid for the calls
    // below and the page keeps two children.
    EXPECT_EQ(ChildClasses(page), (std::vector<std::string>{"FactoryInfo_Password_Control (hidden)", "FactoryInfo_Content_Control"}));
    EXPECT_EQ(actions, 1);
    // A stray report of the password page opens nothing twice.
    EXPECT_TRUE(page->FactoryInfo_Password_Control_RunAction(EActionType_FactoryInfo_Password_Accepted, page->passwordPage()));
    EXPECT_TRUE(page->FactoryInfo_Password_Control_RunAction(EActionType_FactoryInfo_Password_Accepted, nullptr));
    // Both repeated reports return true, the one without a sender included, yet they add no second
    // content page and raise no second action.
    EXPECT_EQ(page->GetCount(), 2);
    EXPECT_EQ(actions, 1);
    UiTestKit::expectGeometryValid(page);
}

TEST_F(Containers, FactoryContentByLinkAndInkChannelList)
{
    const struct
    {
        const char* profile;
        bool custom;
        std::vector<std::string> pages;
    } cases[] = {
        {"packet-link", false, {"PrinterConfig_Control", "PrintWayListConfig_Control", "InkChannelConfig_Control", "NetworkConfig_Control"}},
        {"usb3-default", true, {"PrinterConfig_Control", "PrintWayListConfig_Control", "InkChannelConfig_Custom_Control"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.profile);
        UiTestKit::UiMachine machine(c.profile);
        PrinterConfigFolders_Seed();
        if (c.custom)
        {
            // One entry is enough to choose the custom variant, even one without items: what
            // counts is that the list is not empty.
            ASSERT_TRUE(GC_Helper::InkChannel().Custom_InkChannelConfig_list_Set({SInkChannelConfig{.Items = {}, .Name = "Empty"}}, false));
        }
        UiTestKit::HostWindow host(1600, 900);
        auto* page = Container_Open(host, new FactoryInfo_Content_Control(host.pmp()));
        EXPECT_EQ(ChildClasses(page->grid()), c.pages);
        GridCell ink;
        // inkChannelPage() returns whichever of the two variants was built, so the same placement
        // check serves both profiles.
        ASSERT_TRUE(page->grid()->Cell_get(page->inkChannelPage(), ink));
        EXPECT_EQ(ink.row, 1);
        EXPECT_EQ(ink.data.horizontalSpan, 2);
        UiTestKit::expectGeometryValid(page);
    }
}

// Tree goldens, geometry and shots of the containers, the firmware tab page and the factory page on
// both links with every function permitted.
TEST_F(Containers, TreesGeometryAndShotsOnBothLinks)
{
    using Make = std::function<DuiLib::CControlUI*(DuiLib::CPaintManagerUI&)>;
    // Factories and not finished pages, because a page belongs to one window: the golden
    // comparison takes the factory, and the shot below calls it again for its own window.
    const std::pair<const char*, Make> hosts[] = {
        {"Setting_General_Control", [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Setting_General_Control(&pm); }},
        {"Setting_Preference_Control", [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Setting_Preference_Control(&pm); }},
        {"OtherInfo_Control",
         [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
             auto* page = new OtherInfo_Control(&pm);
             page->Initialize();
             return page;
         }},
        {"PeripheralVerify_Control", [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new PeripheralVerify_Control(&pm); }},
        {"Firmware_Control",
         [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
             auto* page = new Firmware_Control(&pm);
             page->Initialize();
             return page;
         }},
        {"FactoryInfo_Control", [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new FactoryInfo_Control(&pm); }},
    };
    for (const char* profile : {"usb3-default", "packet-link"})
    {
        SCOPED_TRACE(profile);
        UiTestKit::UiMachine machine(profile);
        PrinterConfigFolders_Seed();
        Permit(AllFunctions());
        // UV and RIP are switched on so that the optional sub-pages appear in the recorded trees.
        Uv_Set(true);
        Rip_Set(true);
        for (const auto& [name, make] : hosts)
        {
            SCOPED_TRACE(name);
            // The profile is part of the golden's name, for example
            // "Firmware_Control_packet-link", since the two links give different trees.
            EXPECT_UI_TREE_GOLDEN(std::string(name) + "_" + profile, make);
            UiTestKit::HostWindow host(1600, 900);
            host.show();
            DuiLib::CControlUI* page = make(host.pm());
            host.add(page);
            UiTestKit::pump();
            UiTestKit::expectGeometryValid(page);
            UiTestKit::shot(page, name, profile);
        }
    }
}
