#include "TourSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <typeinfo>

#include <cxxabi.h>

#include "BI_Helper.h"
#include "BoostXmlSerialize_Base.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CEmuSerialDevices.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintWay.h"
#include "EColorCode.h"
#include "EMotorId.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "File_TaskManagerUI.h"
#include "JobViewListUI.h"
#include "OptionUI_Custom_fore.h"
#include "JobViewManagerUI.h"
#include "PrintTaskListUI.h"
#include "ProcessCmd_zolv.h"
#include "Serialize_Waveform_Ricoh.h"
#include "SoftPassword.h"
#include "UiMachineStack.h"
#include "UiShot.h"
#include "UiTree.h"

namespace fs = std::filesystem;

namespace tourtest
{
namespace
{
// The groups of navigation lists and tab bars (the radio groups of settings rows are none of them).
bool Tour_IsNavigationGroup(const std::wstring& group)
{
    return group.rfind(L"TabPage", 0) == 0 || group.find(L"GROUP") != std::wstring::npos || group == L"Wave_Data_Container_Control";
}

// Geometry faults the tour found in pages, reported by it and left to their pages' owners: a fault
// holding the text in a state whose name holds the state part is printed as a known finding instead
// of failing the walk.
struct SKnownGeometry
{
    const char* state;
    const char* text;
};
// None is known now.
const std::vector<SKnownGeometry> g_tourKnownGeometry{};

// Hosts whose first entry builds fewer controls on the first visit than on the later ones (a steady
// count from the second visit on, so no leak), by shot name part. None is known now.
const std::vector<const char*> g_tourKnownFirstVisit{};

// The machine the walk shows, on top of its profile: a Z axis fitted, with its move, origin and
// initialisation profiles (the settings host's Z-axis entry and the Z pages' speeds), a waveform file
// (the advanced host's waveform editor entry) and print ways of two colour groups, the first with a
// custom colour, so that the job's pages have both to show.
void Tour_MachineSeed()
{
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_Z z = axes.AxisCommon_z();
    z.zEnable = true;
    ASSERT_TRUE(axes.AxisCommon_z_Set(z, true));
    const SMotorParam zProfile{.motor = EMotorId::Z, .maxFreq = 2000, .minFreq = 200, .accTime_ms = 5};
    for (const EMotorParamType type : {EMotorParamType::Z_Move, EMotorParamType::Z_Origin, EMotorParamType::Z_Init})
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, zProfile, true));

    Serialize_Waveform_Ricoh waveform;
    Serialize_Waveform_Ricoh::SParam_Segment segment;
    segment.dot_list = {{0.5f, 20}, {0.8f, 20}, {0.8f, 20}};
    Serialize_Waveform_Ricoh::SParam_Channel channel{L"C1", 0, 20.0f, 0, {segment}};
    waveform.wave_list() = {{L"W1", {{L"H1", 0, {channel}}}}};
    ASSERT_TRUE(waveform.Serialize());

    const std::wstring firstKey = L"ColorGroup_1";
    const std::wstring secondKey = L"ColorGroup_2";
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    const auto first = std::find_if(groups.begin(), groups.end(), [&](const CColorGroupInfo& g) { return g.Key == firstKey; });
    ASSERT_NE(first, groups.end()) << "the profile's colour group";
    first->CustomColors = {EColorCode::W};
    CColorGroupInfo second = *first;
    second.Key = secondKey;
    second.CustomColors.clear();
    groups.push_back(second);
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, true));
    std::vector<SPrintWayType> types = GC_Helper::PrintWay().PrintWayType_list();
    for (SPrintWayType& type : types)
        for (SPrintWayItem& way : type.Items)
            if (way.ColorGroupKeys == std::vector<std::wstring>{firstKey})
                way.ColorGroupKeys.push_back(secondKey);
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set(types, true));
}

// The failures the tour expects a page to log (test name part, text of the entry), in the walk and
// in the dialogs:
// on packet-link the emergency reads ask the USB device layer, which a packet machine has no device
// object in, and the register monitor finds no board of its choice.
struct STourExpectedFailure
{
    const char* test;
    const char* text;
};
const STourExpectedFailure g_tourExpectedFailures[] = {
    {"packet_link", "the device object is missing"},
    {"packet_link", "RegisterMonitor_Control.cpp"},
};

std::string Tour_TwoDigits(size_t n)
{
    std::string number = n < 10 ? "0" : "";
    number += std::to_string(n);
    return number;
}
} // namespace

SNavigation Navigation_Find(DuiLib::CControlUI* root, const std::vector<std::wstring>& skip)
{
    SNavigation nav;
    for (DuiLib::COptionUI* option : UiTestKit::findAll<DuiLib::COptionUI>(root))
    {
        const std::wstring group = option->GetGroup() ? option->GetGroup() : L"";
        if (group.empty() || !Tour_IsNavigationGroup(group) || std::find(skip.begin(), skip.end(), group) != skip.end())
            continue;
        DuiLib::CControlUI* bar = option->GetParent();
        if (!bar)
            continue;
        nav.group = group;
        // The bar's own options only: a page below may use the same group name.
        for (DuiLib::COptionUI* other : UiTestKit::findAll<DuiLib::COptionUI>(bar))
            if (other->GetParent() == bar && other->GetGroup() && group == other->GetGroup())
                nav.options.push_back(other);
        // The content area is the cell after the bar in the host's grid.
        auto* grid = dynamic_cast<DuiLib::CContainerUI*>(bar->GetParent());
        if (grid)
        {
            const int at = grid->GetItemIndex(bar);
            if (at >= 0 && at + 1 < grid->GetCount())
                nav.content = dynamic_cast<DuiLib::CContainerUI*>(grid->GetItemAt(at + 1));
        }
        return nav;
    }
    return nav;
}

bool Known_FirstVisit(const std::string& name)
{
    for (const char* text : g_tourKnownFirstVisit)
        if (name.find(text) != std::string::npos)
            return true;
    return false;
}

std::string Class_Name(const DuiLib::CControlUI* control)
{
    if (!control)
        return "none";
    const char* mangled = typeid(*control).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

std::vector<std::string> Log_FailureEntries(const std::string& log)
{
    // An entry starts at a line that begins with its date ("2026-...").
    std::vector<std::string> entries;
    for (size_t at = 0; at < log.size();)
    {
        size_t next = at;
        do
            next = log.find('\n', next + 1);
        while (next != std::string::npos && !(next + 5 < log.size() && std::isdigit(static_cast<unsigned char>(log[next + 1])) && log[next + 5] == '-'));
        std::string entry = log.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
        at = next == std::string::npos ? log.size() : next + 1;
        if (entry.find("failure") != std::string::npos)
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool Failure_Expected(const std::string& test, const std::string& entry)
{
    for (const STourExpectedFailure& known : g_tourExpectedFailures)
        if (test.find(known.test) != std::string::npos && entry.find(known.text) != std::string::npos)
            return true;
    return false;
}

std::string Shot_Name(const std::wstring& text)
{
    std::string name;
    for (const wchar_t c : text)
    {
        if (name.size() >= 24)
            break;
        if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9'))
            name.push_back(static_cast<char>(c));
    }
    return name.empty() ? "entry" : name;
}

void TourTest::SetUp()
{
    centretest::CentreTest::SetUp();
    // The operator's texts, not their ids.
    CSerialize_LocalString::IdText_Set(false);
}

void TourTest::TearDown()
{
    centretest::CentreTest::TearDown();
    ProcessCmd_zolv::ServerPort_Set(0);
    ::unsetenv("STV_RIP_STANDIN_PORT");
    ::unsetenv("STV_RIP_STANDIN_READY");
    BI_Helper::SoftPassword_get().Level_Test_Reset();
}

MainFrameWnd* TourTest::Tour_Open(const std::string& profile)
{
    const auto setUp = m_machineSetUp;
    m_machineSetUp = [setUp, seed = m_walkSeed] {
        if (seed)
            Tour_MachineSeed();
        if (setUp)
            setUp();
    };
    auto ready = std::make_shared<fs::path>();
    m_beforeCreate = [ready] {
        std::set<int32_t> every;
        for (int32_t id = static_cast<int32_t>(EFunctionId::First); id <= static_cast<int32_t>(EFunctionId::Last); ++id)
            every.insert(id);
        BI_Helper::SoftPassword_get().Permit_Test_Set(every);
        const fs::path start = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get());
        const fs::path installed = start / "AssemblyData" / "Rip_zolv" / "StvRipServiceApp.exe";
        fs::create_directories(installed.parent_path());
        fs::copy_file(STV_RIP_STANDIN_EXE, installed, fs::copy_options::overwrite_existing);
        *ready = start / "rip-standin-ready.txt";
        ::setenv("STV_RIP_STANDIN_PORT", "0", 1);
        ::setenv("STV_RIP_STANDIN_READY", ready->c_str(), 1);
    };
    UiTestKit::UiMachineStack_Install();
    MainFrameWnd* frame = Frame_Open(profile, nullptr, UiTestKit::UiMachine::ETier::Stack);
    if (frame && !m_machine->stackUp())
    {
        ADD_FAILURE() << "the stack of " << profile << " did not come up";
        return nullptr;
    }
    // The head controller behind the head board's serial line, which the head pages read.
    if (frame)
        CEmuPrinter::Instance().SerialPeer_Add(std::make_shared<CEmuHeadControllerPeer>());
    if (!frame)
        return nullptr;
    // The client talks to the stand-in on the port it took.
    if (!UiTestKit::waitUntil([ready] { return fs::exists(*ready); }, 60000))
    {
        ADD_FAILURE() << "the stand-in RIP service did not start";
        return nullptr;
    }
    int pid = 0;
    int port = 0;
    std::ifstream(*ready) >> pid >> port;
    ProcessCmd_zolv::ServerPort_Set(static_cast<uint16_t>(port));
    // A job on the print list and its file on the file page.
    const std::wstring rip = centretest::RipFile_Write(centretest::JobsFolder() / "tour_job.prn");
    EXPECT_TRUE(taskList() && taskList()->AddTask(rip));
    if (filePage() && filePage()->manager() && filePage()->manager()->list())
    {
        filePage()->manager()->list()->folderPath(FileHelper::wide_path_get(centretest::JobsFolder()));
        EXPECT_TRUE(filePage()->manager()->list()->SubControl_Reload());
    }
    UiTestKit::advance(500);
    // The window opens maximised, but the offscreen platform maximises to its first screen size
    // (800 x 600), not to the kit's desktop: the window is given the desktop's work area, as a
    // maximised window has it.
    frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    UiTestKit::pump();
    const RECT area = DuiLib::DesktopWorkArea_get();
    frame->ResizeClient(area.right - area.left, area.bottom - area.top);
    EXPECT_TRUE(UiTestKit::waitUntil([frame, area] { return frame->GetPaintManager().GetClientSize().cx == area.right - area.left; }))
        << "the window takes the work area";
    UiTestKit::advance(500);
    return frame;
}

MainWnd_Center::EItemType TourTest::Item_Other(MainWnd_Center::EItemType item) const
{
    // A guide button not selected now, so that its click switches.
    for (const auto& [entry, button] : centre()->guideItems())
        if (entry != item && !button->IsSelected() && entry != MainWnd_Center::EItemType_Rip)
            return entry;
    return MainWnd_Center::EItemType_File;
}

bool TourTest::Item_Choose(MainWnd_Center::EItemType item)
{
    for (const auto& [entry, button] : centre()->guideItems())
        if (entry == item)
            return UiTestKit::click(button);
    if (item == MainWnd_Center::EItemType_HeadSetting || item == MainWnd_Center::EItemType_Firmware)
        return centre()->update_content_control(item);
    ADD_FAILURE() << "no guide button for item " << static_cast<int>(item);
    return false;
}

void TourTest::State_Check(const std::string& name)
{
    SCOPED_TRACE(name);
    ++m_states;
    UiTestKit::pump();
    const UiTestKit::RenderedImage picture = UiTestKit::render(m_frame->GetHWND());
    ASSERT_GT(picture.argb.size(), 0u);
    bool varied = false;
    for (const uint32_t pixel : picture.argb)
        if (pixel != picture.argb.front())
        {
            varied = true;
            break;
        }
    EXPECT_TRUE(varied) << "one colour";
    EXPECT_FALSE(UiTestKit::shot(picture, name).empty());
    std::vector<std::string> faults;
    for (const std::string& fault : UiTestKit::geometryViolations(m_frame->GetPaintManager().GetRoot()))
    {
        bool known = false;
        for (const SKnownGeometry& entry : g_tourKnownGeometry)
            known = known || (name.find(entry.state) != std::string::npos && fault.find(entry.text) != std::string::npos);
        if (known)
            std::cout << "[ tour ] known finding in " << name << ": " << fault << "\n";
        else
            faults.push_back(fault);
    }
    std::string listed;
    for (size_t i = 0; i < faults.size() && i < 8; ++i)
        listed += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " geometry faults:" << listed;
    // The centre shows exactly one page; the kept ones are hidden.
    DuiLib::CContainerUI* content = centre()->contentContainer();
    int shown = 0;
    for (int i = 0; i < content->GetCount(); ++i)
        shown += content->GetItemAt(i)->IsVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "pages shown in the centre";
}

void TourTest::Navigation_Walk(DuiLib::CControlUI* root, const std::string& prefix, int depth, std::vector<std::wstring> skip)
{
    const SNavigation nav = Navigation_Find(root, skip);
    if (nav.options.empty())
        return;
    skip.push_back(nav.group);
    {
        // One bar of this navigation below the host (outside its own content area): two mean the host
        // was built twice.
        std::set<DuiLib::CControlUI*> bars;
        for (DuiLib::COptionUI* option : UiTestKit::findAll<DuiLib::COptionUI>(root))
        {
            if (!option->GetGroup() || nav.group != option->GetGroup())
                continue;
            bool inside = false;
            for (DuiLib::CControlUI* up = option->GetParent(); up && !inside; up = up->GetParent())
                inside = up == nav.content;
            if (!inside)
                bars.insert(option->GetParent());
        }
        EXPECT_EQ(bars.size(), 1u) << prefix << ": bars of the navigation (a host built twice)";
    }
    UiTestKit::SLiveCounts first;
    for (size_t i = 0; i < nav.options.size(); ++i)
    {
        DuiLib::COptionUI* option = nav.options[i];
        const std::string name = prefix + "_" + Tour_TwoDigits(i + 1) + "_" + Shot_Name(option->GetText().GetData());
        SCOPED_TRACE(name);
        if (!option->IsVisible() || !option->IsEnabled())
        {
            ADD_FAILURE() << "an entry nobody can choose";
            continue;
        }
        if (!option->IsSelected())
        {
            ASSERT_TRUE(UiTestKit::click(option));
        }
        UiTestKit::advance(200);
        EXPECT_TRUE(option->IsSelected());
        if (nav.content)
            EXPECT_EQ(nav.content->GetCount(), 1) << "pages in the host's content area";
        else
            ADD_FAILURE() << "no content area beside the navigation";
        State_Check(name);
        if (depth == 0 && m_entryShown)
            m_entryShown(i, nav.content && nav.content->GetCount() > 0 ? nav.content->GetItemAt(0) : nullptr);
        if (nav.content && depth < 1)
            Navigation_Walk(nav.content, name, depth + 1, skip);
        if (i == 0)
            first = UiTestKit::liveCounts(m_frame->GetPaintManager());
    }
    if (nav.options.size() > 1)
    {
        ASSERT_TRUE(UiTestKit::click(nav.options.front()));
        UiTestKit::advance(200);
        const UiTestKit::SLiveCounts back = UiTestKit::liveCounts(m_frame->GetPaintManager());
        EXPECT_EQ(back.notifiers, first.notifiers) << prefix << ": notifiers after returning to the first entry";
        EXPECT_EQ(back.filters, first.filters) << prefix << ": message filters";
        if (Known_FirstVisit(prefix) && back.controls != first.controls)
        {
            // A known finding: the first visit builds fewer controls than later ones; later visits
            // must then keep the count (no growth per visit).
            std::cout << "[ tour ] known finding in " << prefix << ": " << first.controls << " controls on the first visit, "
                      << back.controls << " on the next\n";
            ASSERT_TRUE(UiTestKit::click(nav.options[1]));
            UiTestKit::advance(200);
            ASSERT_TRUE(UiTestKit::click(nav.options.front()));
            UiTestKit::advance(200);
            EXPECT_EQ(UiTestKit::liveCounts(m_frame->GetPaintManager()).controls, back.controls) << prefix << ": live controls per visit";
        }
        else
        {
            EXPECT_EQ(back.controls, first.controls) << prefix << ": live controls";
        }
    }
}
} // namespace tourtest
