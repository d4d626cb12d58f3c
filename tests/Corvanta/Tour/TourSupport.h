#pragma once
// The tour of the main window: the window as the program builds it, on a machine of a profile with
// every access function open, the stand-in RIP service installed (so that the centre has its RIP
// item) and a job and its RIP file seeded; and the checks every photographed state passes.
#include <functional>
#include <string>
#include <vector>

#include "CentreTestSupport.h"
#include "MainWnd_Center.h"
#include "UiTestKit.h"

namespace DuiLib
{
class COptionUI;
} // namespace DuiLib

namespace tourtest
{
// A host's navigation as found at run time: the options of one group under one parent, in order,
// and the container beside them that shows the page of the selected one.
struct SNavigation
{
    std::wstring group;
    std::vector<DuiLib::COptionUI*> options;
    DuiLib::CContainerUI* content = nullptr;
};
// The first navigation below root (tree order) whose group is a navigation or tab group and is not
// one of skip; empty options when there is none.
SNavigation Navigation_Find(DuiLib::CControlUI* root, const std::vector<std::wstring>& skip);
// A host known to build fewer controls on its first entry's first visit than on later ones (a
// finding), by a state's name.
bool Known_FirstVisit(const std::string& name);
// The class of the control as its source names it ("none" for null).
std::string Class_Name(const DuiLib::CControlUI* control);
// The entries of a log text that say "failure".
std::vector<std::string> Log_FailureEntries(const std::string& log);
// Whether the tour expects a page to log this failure entry in the test of this name.
bool Failure_Expected(const std::string& test, const std::string& entry);
// A plain name of an option's text for a shot name (letters and digits, at most 24).
std::string Shot_Name(const std::wstring& text);

class TourTest : public centretest::CentreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window of the profile on the stack tier, the printer behind it emulated. Null when it
    // did not come up.
    // Besides the profile the machine has a Z axis, a waveform file and print ways of two colour
    // groups, the first with the custom colour W, which the seeded job takes.
    MainFrameWnd* Tour_Open(const std::string& profile);
    // Chooses the item as the program reaches it: its guide button, else (items 6 and 9, which have
    // none) update_content_control.
    bool Item_Choose(MainWnd_Center::EItemType item);
    // Another item whose guide button a click switches to (the File and Print pages are kept: the
    // cheapest to go to).
    MainWnd_Center::EItemType Item_Other(MainWnd_Center::EItemType item) const;
    // The checks of one state, then its shot "<name>.png": the picture is not one colour, the whole
    // window keeps the geometry invariants, the centre shows exactly one page.
    void State_Check(const std::string& name);
    // Chooses each entry of the first navigation below root in turn, checks and photographs each
    // (prefix_<MM>_<entry>), walks the navigation of each entry's page too (depth below 2), returns
    // to the first entry and checks the window's counts against those after the first entry.
    void Navigation_Walk(DuiLib::CControlUI* root, const std::string& prefix, int depth, std::vector<std::wstring> skip);

    size_t m_states = 0;
    // The walk's machine on top of the profile (Z axis, waveform file, two colour groups); a fixture
    // that writes a machine of its own turns it off.
    bool m_walkSeed = true;
    // Told of each entry of the item's own navigation (depth 0) once it is shown and checked: its
    // position and the page in the host's content area (null when that is empty).
    std::function<void(size_t index, DuiLib::CControlUI* page)> m_entryShown;
};
} // namespace tourtest
