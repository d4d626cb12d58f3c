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

#include "ICustomNotifier.h"
#include "MainFrameWnd.h"
#include "MainWnd_Center.h"
#include "SettingsTestSupport.h"
#include "TourSupport.h"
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

// The failures logged during the walk that the tour expects (test name part, text of the entry):
// on packet-link the window runs on the settings tier without a board, so the status bar's position
// and emergency reads find no device.
struct STourExpectedFailure
{
    const char* test;
    const char* text;
};
const STourExpectedFailure g_tourExpectedFailures[] = {
    {"packet_link", "MotorPos_x"},
    {"packet_link", "MotorPos_y"},
    {"packet_link", "the device object is missing"},
    // The device layer's board reads on packet-link, which has no board on its tier.
    {"packet_link", "DCC_Helper.cpp"},
    {"packet_link", "RegisterMonitor_Control.cpp"},
    {"calibration", "Cali_Align_Horizon_H_Control.cpp"},
    {"calibration", "Cali_Horizontal_Unidir_Head_Control.cpp"},
    {"calibration", "Info_Cali_Horizon_Unidir_Head.cpp"},
    {"calibration", "Cali_Setting_Normal_Control.cpp"},
    // Findings of the advanced and firmware hosts' pages: the printer configuration page finds no
    // head-board folder name and so no printer types (the host reports it not set up whole); the head
    // channel page finds no head list; the initialisation motor pages and the manual move page find
    // no speed profiles 5, 10, 14, 17, 19, 21 and no motor profile of type 0.
    {"advanced", "HeadId_vs_hbChannelId_Control.cpp"},
    {"advanced", "SettingsHost_Kit.cpp"},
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

// Expires with the page when it is one that registers with the window.
std::weak_ptr<const void> Tour_Lifetime(DuiLib::CControlUI* page)
{
    auto* notifier = dynamic_cast<ICustomNotifier*>(page);
    return notifier ? notifier->lifetime_get() : std::weak_ptr<const void>();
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
    const std::weak_ptr<const void> lifetime = Tour_Lifetime(page);
    // A page that registers with nothing (no notifier): that it left the centre is what can be seen of it.
    const bool tracked = !lifetime.expired();
    ASSERT_TRUE(Item_Choose(Item_Other(item)));
    UiTestKit::advance(200);
    if (kept)
    {
        EXPECT_GE(c->contentContainer()->GetItemIndex(page), 0) << "a kept page stays";
    }
    else
    {
        EXPECT_LT(c->contentContainer()->GetItemIndex(page), 0) << "the page left is gone from the centre";
        if (tracked)
        {
            EXPECT_TRUE(lifetime.expired()) << "the page left is freed";
        }
    }
    ASSERT_TRUE(Item_Choose(item));
    UiTestKit::advance(200);
    ASSERT_NE(c->currentContent(), nullptr);
    if (kept)
    {
        EXPECT_EQ(c->currentContent(), page) << "the same page on the second visit";
    }
    else if (tracked)
    {
        EXPECT_FALSE(Tour_Lifetime(c->currentContent()).expired()) << "a new page, alive";
    }

    State_Check(base);
    Navigation_Walk(c->currentContent(), base, 0, {});
    std::cout << "[ tour ] " << base << ": " << m_states << " states\n";

    // No page logged a failure it is not expected to (the log read entry by entry).
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string unexpected;
    const std::string log = mark.Text();
    for (size_t at = 0; at < log.size();)
    {
        size_t next = at;
        do
            next = log.find('\n', next + 1);
        while (next != std::string::npos && !(next + 5 < log.size() && std::isdigit(static_cast<unsigned char>(log[next + 1])) && log[next + 5] == '-'));
        const std::string entry = log.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
        at = next == std::string::npos ? log.size() : next + 1;
        if (entry.find("failure") == std::string::npos)
            continue;
        bool expected = false;
        for (const STourExpectedFailure& known : g_tourExpectedFailures)
            expected = expected || (test.find(known.test) != std::string::npos && entry.find(known.text) != std::string::npos);
        if (!expected)
            unexpected += entry;
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected;
}

INSTANTIATE_TEST_SUITE_P(Walk, Tour, ::testing::ValuesIn(Tour_Cases()),
                         [](const ::testing::TestParamInfo<STourCase>& info) { return Tour_CaseName(info.param); });
} // namespace tourtest
