// The walk through the main window, one guide-bar item of one profile per test (each test runs in a
// process of its own): the item chosen as the operator chooses it, its page's lifetime, then every
// entry of its navigation (and of the tabs of each entry's page) chosen in order, each state checked
// and photographed as "<profile>_<NN>_<item>[_<MM>_<entry>...]". The entries are found at run time,
// so that pages landing later join the walk as they come.
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <memory>
#include <string>

#include "ComboUI_Custom.h"
#include "EColorCode.h"
#include "JobInformation.h"
#include "JobProperty_Control.h"
#include "MainFrameWnd.h"
#include "MainWnd_Center.h"
#include "PrintElement_Job.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "PrintWayConfig_Control.h"
#include "SettingsTestSupport.h"
#include "TourSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"

using settingstest::CErrorLogMark;

namespace tourtest
{
namespace
{
using Item = MainWnd_Center::EItemType;

struct STourItem
{
    Item item;
    const char* name;
};

struct STourCase
{
    const char* profile;
    STourItem item;
};

std::vector<STourCase> Tour_Cases()
{
    const STourItem items[] = {{Item::EItemType_Rip, "rip"},
                               {Item::EItemType_File, "file"},
                               {Item::EItemType_Print, "print"},
                               {Item::EItemType_Setting, "setting"},
                               {Item::EItemType_Calibration, "calibration"},
                               {Item::EItemType_HeadSetting, "headsetting"},
                               {Item::EItemType_Advanced, "advanced"},
                               {Item::EItemType_Firmware, "firmware"}};
    std::vector<STourCase> cases;
    for (const char* profile : {"usb3-default", "packet-link"})
        for (const STourItem& item : items)
            cases.push_back({profile, item});
    // The head pages differ on the double-fibre boards.
    cases.push_back({"usb3-double-fibre", {Item::EItemType_HeadSetting, "headsetting"}});
    return cases;
}

std::string Tour_Number(const STourCase& c)
{
    const int nn = static_cast<int>(c.item.item);
    std::string number = nn < 10 ? "0" : "";
    number += std::to_string(nn);
    return number + "_" + c.item.name;
}

// The test's name (letters, digits and '_' only) and its shots' prefix.
std::string Tour_CaseName(const STourCase& c)
{
    std::string profile = c.profile;
    for (char& ch : profile)
        if (ch == '-')
            ch = '_';
    return profile + "_" + Tour_Number(c);
}

void PrintTo(const STourCase& c, std::ostream* out)
{
    *out << c.profile << " " << c.item.name;
}

class Tour : public TourTest, public ::testing::WithParamInterface<STourCase>
{
};

// Set once the page is destroyed, whatever it registers with.
std::shared_ptr<bool> Tour_Watch(DuiLib::CControlUI* page)
{
    auto destroyed = std::make_shared<bool>(false);
    page->OnDestroy += DuiLib::CDelegate([destroyed](void*) {
        *destroyed = true;
        return true;
    });
    return destroyed;
}

// The pages of a host's entries in order, by the profile's link: the link variants of the settings
// host's head and sensor entries, the Z-axis entry (the tour's machine has the axis), the advanced
// host's firmware, peripheral and register entries on packet-link only and its waveform editor (the
// machine has the waveform file).
struct SHostPages
{
    const char* link; // the start of the profile's name
    Item item;
    std::vector<std::string> pages;
};
const SHostPages g_tourHostPages[] = {
    {"usb3", Item::EItemType_Setting,
     {"Setting_General_Control", "HeadSetting_U_Control", "ManualPurgeInk_Control", "CleanSimpleConfig_Control",
      "Z_Axis_Relative_Control", "ReadyParamRelative_Control", "PrintColorGroup_Control", "AutoClean_Control",
      "GeneralSensorConfig_Control_U"}},
    {"packet-link", Item::EItemType_Setting,
     {"Setting_General_Control", "HeadSetting_Control", "ManualPurgeInk_Control", "CleanSimpleConfig_Control",
      "Z_Axis_Relative_Control", "ReadyParamRelative_Control", "PrintColorGroup_Control", "AutoClean_Control",
      "GeneralSensorConfig_Control"}},
    {"usb3", Item::EItemType_Advanced,
     {"FactoryInfo_Control", "VersionInfo_Control", "Setting_Preference_Control", "Init_Container_Control",
      "MotorVerify_Control", "PWCConfigTool_Control", "Wave_Main_Control", "OtherInfo_Control"}},
    {"packet-link", Item::EItemType_Advanced,
     {"FactoryInfo_Control", "VersionInfo_Control", "FWUpdate_Control", "Setting_Preference_Control",
      "Init_Container_Control", "MotorVerify_Control", "PeripheralVerify_Control", "PWCConfigTool_Control",
      "Wave_Main_Control", "OtherInfo_Control", "RegisterMonitor_Control"}},
    {"", Item::EItemType_Firmware, {"InitInfo_Control", "MotorVerify_Control", "PeripheralVerify_Control", "FWUpdate_Control"}},
    // Every access function is open; the origin adjustment only over USB; the emulated machines are
    // no debug emulation (no RIP parameter template entry).
    {"usb3", Item::EItemType_Calibration,
     {"Cali_Motor_Control_tab", "Cali_CheckNozzle_Container", "Cali_StepBasic_Container_Control", "Cali_M_Control",
      "Cali_M_HeadVertical_Container", "Cali_ColorAlignment_Control", "Cali_Horizon_bidir_Container", "Cali_Setting_Control",
      "Cali_NozzleAbandon_Control", "Cali_LadderLine_Control", "Cali_Origin_Adjust_Control"}},
    {"packet-link", Item::EItemType_Calibration,
     {"Cali_Motor_Control_tab", "Cali_CheckNozzle_Container", "Cali_StepBasic_Container_Control", "Cali_M_Control",
      "Cali_M_HeadVertical_Container", "Cali_ColorAlignment_Control", "Cali_Horizon_bidir_Container", "Cali_Setting_Control",
      "Cali_NozzleAbandon_Control", "Cali_LadderLine_Control"}},
};

const SHostPages* Tour_HostPages(const std::string& profile, Item item)
{
    for (const SHostPages& host : g_tourHostPages)
        if (host.item == item && profile.rfind(host.link, 0) == 0)
            return &host;
    return nullptr;
}

std::string Tour_List(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}
} // namespace

TEST_P(Tour, Shot)
{
    const STourCase& tour = GetParam();
    const std::string base = std::string(tour.profile) + "_" + Tour_Number(tour);
    ASSERT_NE(Tour_Open(tour.profile), nullptr);
    MainWnd_Center* c = centre();
    ASSERT_NE(c, nullptr);
    const CErrorLogMark mark;
    const Item item = tour.item.item;
    const bool kept = item == Item::EItemType_File || item == Item::EItemType_Print;

    // The lifetime of the item's page: the same object on a second visit, or a new one each time and
    // the old one freed.
    ASSERT_TRUE(Item_Choose(item));
    UiTestKit::advance(200);
    ASSERT_EQ(c->currentItem(), item);
    DuiLib::CControlUI* page = c->currentContent();
    ASSERT_NE(page, nullptr);
    const std::shared_ptr<bool> destroyed = Tour_Watch(page);
    ASSERT_TRUE(Item_Choose(Item_Other(item)));
    UiTestKit::advance(200);
    if (kept)
    {
        EXPECT_FALSE(*destroyed) << "a kept page stays";
        EXPECT_GE(c->contentContainer()->GetItemIndex(page), 0) << "a kept page stays in the centre";
    }
    else
    {
        EXPECT_TRUE(UiTestKit::waitUntil([destroyed] { return *destroyed; })) << "the page left is freed";
    }
    ASSERT_TRUE(Item_Choose(item));
    UiTestKit::advance(200);
    ASSERT_NE(c->currentContent(), nullptr);
    if (kept)
    {
        EXPECT_EQ(c->currentContent(), page) << "the same page on the second visit";
        EXPECT_FALSE(*destroyed);
    }
    else
    {
        // The old page is gone, so the page shown is another object (whatever its address).
        EXPECT_TRUE(*destroyed) << "a new page on the second visit";
    }

    State_Check(base);
    const UiTestKit::SLiveCounts start = UiTestKit::liveCounts(m_frame->GetPaintManager());
    std::vector<std::string> pages;
    m_entryShown = [&pages](size_t, DuiLib::CControlUI* shown) { pages.push_back(Class_Name(shown)); };
    Navigation_Walk(c->currentContent(), base, 0, {});
    m_entryShown = nullptr;
    std::cout << "[ tour ] " << base << ": " << m_states << " states; entries: " << Tour_List(pages) << "\n";
    if (const SHostPages* host = Tour_HostPages(tour.profile, item))
    {
        EXPECT_EQ(Tour_List(pages), Tour_List(host->pages)) << "the host's entries and their pages";
    }

    // The walk ends on the first entry of each navigation again: the window holds what it held after
    // the first visit.
    const UiTestKit::SLiveCounts end = UiTestKit::liveCounts(m_frame->GetPaintManager());
    EXPECT_EQ(end.notifiers, start.notifiers) << "notifiers at the end of the item's walk";
    EXPECT_EQ(end.filters, start.filters) << "message filters at the end of the item's walk";
    if (Known_FirstVisit(base) && end.controls != start.controls)
    {
        std::cout << "[ tour ] known finding in " << base << ": " << start.controls << " controls on the first visit, " << end.controls
                  << " at the end of the walk\n";
    }
    else
    {
        EXPECT_EQ(end.controls, start.controls) << "live controls at the end of the item's walk";
    }

    // No page logged a failure it is not expected to.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string unexpected;
    for (const std::string& entry : Log_FailureEntries(mark.Text()))
        if (!Failure_Expected(test, entry))
            unexpected += entry;
    EXPECT_TRUE(unexpected.empty()) << unexpected;
}

// The job the tour seeds has what the job pages show: two colour groups, the first with the custom
// colour W; the job property window's print way page offers both groups and a button for the colour.
class TourJob : public TourTest
{
};

TEST_F(TourJob, TheSeededJobHasTwoColourGroupsAndACustomColour)
{
    ASSERT_NE(Tour_Open("packet-link"), nullptr);
    ASSERT_TRUE(Item_Choose(Item::EItemType_Print));
    UiTestKit::advance(200);
    ASSERT_NE(taskList(), nullptr);
    const std::vector<PrintTaskItemUI*> rows = taskList()->rows_get();
    ASSERT_EQ(rows.size(), 1u);
    const auto* job = dynamic_cast<const PrintElement_Job*>(rows.front()->JobElement_get().get());
    ASSERT_TRUE(job && job->JobInformation_Get());
    const std::vector<SColorGroupRelativeInfo>& groups = job->JobInformation_Get()->ColorGroupRelativeInfo_List();
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].CustomColorParams.size(), 1u);
    EXPECT_EQ(groups[0].CustomColorParams[0].OriginRipColorInfo, EColorCode::W);
    EXPECT_TRUE(groups[1].CustomColorParams.empty());

    auto seen = std::make_shared<bool>(false);
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [seen](UiTestKit::ModalContext& modal) {
        auto* property = dynamic_cast<JobProperty_Control*>(modal.window());
        PrintWayConfig_Control* way = property ? property->PrintWayPage_Get() : nullptr;
        EXPECT_NE(way, nullptr) << "the job property window with its print way page";
        if (way && way->ColorGroupCombo_Get())
        {
            EXPECT_TRUE(way->ColorGroupCombo_Get()->IsVisible()) << "a print way of several groups offers the choice";
            EXPECT_EQ(way->ColorGroupCombo_Get()->GetCount(), 2);
            EXPECT_EQ(way->ColorButtons_Get().size(), 1u);
            if (!way->ColorButtons_Get().empty())
            {
                EXPECT_EQ(way->ColorButtons_Get().front()->GetText().str(), L"W");
            }
        }
        if (modal.window())
        {
            EXPECT_FALSE(UiTestKit::shot(modal.window()->GetHWND(), "packet-link_03_print_job_colours").empty());
        }
        modal.close(IDCANCEL);
        *seen = true;
    });
    ASSERT_TRUE(UiTestKit::doubleClick(rows.front()));
    EXPECT_TRUE(UiTestKit::waitUntil([seen] { return *seen; })) << "the job property window opened";
    UiTestKit::advance(200);
}

INSTANTIATE_TEST_SUITE_P(Walk, Tour, ::testing::ValuesIn(Tour_Cases()),
                         [](const ::testing::TestParamInfo<STourCase>& info) { return Tour_CaseName(info.param); });
} // namespace tourtest
