// The RIP service container and its start page against the stand-in service: the tabs the emulation
// switch offers, the page shown at creation and after each switch, and the start page's commands
// (the service program started and quit, the version box, the test query).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ButtonUI_Custom.h"
#include "MessageBoxUI.h"
#include "Rip_zolv_Container.h"
#include "Rip_zolv_Driver_Control.h"
#include "Rip_zolv_Rip_Control.h"
#include "Rip_zolv_Start_Control.h"
#include "RipParam_Template_Control.h"
#include "RipServicePageTestSupport.h"
#include "Stelvar_zolv.h"
#include "UiShot.h"
#include "UiTree.h"

using namespace ripservicetest;
using Texts = std::vector<std::wstring>;

namespace
{
// The captions come out in the order of items(), so a comparison with a literal list checks the
// order of the tabs as well as their words.
Texts containerTest_tabs(const Rip_zolv_Container& container)
{
    Texts tabs;
    for (const auto& item : container.items())
        tabs.push_back(item.second->GetText().str());
    return tabs;
}

// Looks a tab up by its type, since its position depends on the emulation switch: Rip is first of
// two tabs with emulation off and third of four with it on. A type that is not offered gives null.
DuiLib::COptionUI* containerTest_tab(const Rip_zolv_Container& container, int type)
{
    for (const auto& item : container.items())
    {
        if (item.first == type)
            return item.second;
    }
    return nullptr;
}

class RipContainer : public CRipServicePageTest
{
protected:
    // A failed ASSERT leaves a test at once, so the service program may still be running here. It
    // is told to quit before the variables are removed and before the base class takes its own
    // set-up down.
    void TearDown() override
    {
        if (Stelvar_zolv::service_pid_get() != 0)
            Stelvar_zolv::cmd_service_quit();
        // setenv changes the whole test process, so variables left behind would reach the programs
        // started by later tests.
        for (const char* name : {"STV_RIP_STANDIN_PORT", "STV_RIP_STANDIN_LOG", "STV_RIP_STANDIN_READY"})
            ::unsetenv(name);
        CRipServicePageTest::TearDown();
    }
    // Reaches the start page by its tab, because the container opens on the Rip page even when
    // emulation is on. Emulation has to be switched on before the container is opened, or there is
    // no such tab. The cast gives null if another page is shown, which the callers check.
    Rip_zolv_Start_Control* StartPage(Rip_zolv_Container* container)
    {
        EXPECT_TRUE(UiTestKit::click(containerTest_tab(*container, Rip_zolv_Container::EItemType_Start)));
        return dynamic_cast<Rip_zolv_Start_Control*>(container->page());
    }
};
} // namespace

TEST_F(RipContainer, TheTabsFollowTheEmulationSwitchAndRipIsShownFirst)
{
    const struct
    {
        bool emulate;
        Texts tabs;
        // The type of the leftmost tab, which has its own pair of images. It is not the page shown
        // first: with emulation on it is the start tab, while Rip is the one selected.
        int first;
    } cases[] = {{false, {L"Rip", L"S122"}, Rip_zolv_Container::EItemType_Rip},
                 {true, {L"S422", L"S300", L"Rip", L"S122"}, Rip_zolv_Container::EItemType_Start}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.emulate ? "emulation on" : "emulation off");
        // Set before the container is opened, because the tabs are expected to match the switch as
        // it stood at creation.
        GC_Helper::Is_Emulate_CertainPC_Set(c.emulate);
        auto* container = Open<Rip_zolv_Container>();
        EXPECT_EQ(containerTest_tabs(*container), c.tabs);
        for (const auto& [type, option] : container->items())
        {
            const bool first = type == c.first;
            // The two names cannot be taken for each other: "bk_normal.png" is not part of
            // "bk_normal_R.png", so a leftmost tab with the wrong image fails the search.
            EXPECT_EQ(std::wstring(option->GetNormalImage()).find(first ? L"Common/Option/bk_normal.png" : L"Common/Option/bk_normal_R.png") !=
                          std::wstring::npos,
                      true)
                << type;
            EXPECT_EQ(std::wstring(option->GetSelectedImage()).find(first ? L"Common/Option/bk_selected.png" : L"Common/Option/bk_selected_R.png") !=
                          std::wstring::npos,
                      true)
                << type;
            EXPECT_EQ(option->IsSelected(), type == Rip_zolv_Container::EItemType_Rip) << type;
        }
        EXPECT_EQ(container->currentItem(), Rip_zolv_Container::EItemType_Rip);
        EXPECT_NE(dynamic_cast<Rip_zolv_Rip_Control*>(container->page()), nullptr);
        EXPECT_EQ(container->contentArea()->GetCount(), 1);
        UiTestKit::expectGeometryValid(m_host.root());
        Close(container);
    }
}

TEST_F(RipContainer, TheShownTabPickedAgainOrWindowInitRebuildsNothing)
{
    auto* container = Open<Rip_zolv_Container>();
    DuiLib::CContainerUI* shown = container->page();
    // The Rip page asks for the driver list once while it is built, so this count shows a rebuild:
    // a second page would make it two.
    ASSERT_EQ(Service().Requests_Of("query:driverList").size(), 1u);
    ASSERT_TRUE(UiTestKit::click(containerTest_tab(*container, Rip_zolv_Container::EItemType_Rip)));
    m_host.pm().SendNotify(container, DUI_MSGTYPE_WINDOWINIT);
    UiTestKit::pump();
    // The owner's Initialize after the constructor (as the main window's centre calls it): one tab bar
    // and one content area still.
    EXPECT_TRUE(container->Initialize());
    UiTestKit::pump();
    EXPECT_EQ(container->GetCount(), 2);
    EXPECT_EQ(container->items().size(), 2u);
    // A new page could be given the address of a freed one, so the equal pointer is backed by the
    // request count on the next line.
    EXPECT_EQ(container->page(), shown);
    EXPECT_EQ(Service().Requests_Of("query:driverList").size(), 1u);
    EXPECT_TRUE(containerTest_tab(*container, Rip_zolv_Container::EItemType_Rip)->IsSelected());
}

TEST_F(RipContainer, ASwitchDestroysTheShownPageAndItsCallbackBeforeTheNextPage)
{
    auto* container = Open<Rip_zolv_Container>();
    auto* rip = dynamic_cast<Rip_zolv_Rip_Control*>(container->page());
    ASSERT_NE(rip, nullptr);
    // Both notifier addresses are taken while the pages live. After the switch they serve only as
    // keys for the lookup and must not be dereferenced.
    DuiLib::INotifyUI* ripNotifier = rip;
    DuiLib::INotifyUI* templateNotifier = rip->templatePage();
    ASSERT_TRUE(UiTestKit::click(containerTest_tab(*container, Rip_zolv_Container::EItemType_Driver)));
    EXPECT_NE(dynamic_cast<Rip_zolv_Driver_Control*>(container->page()), nullptr);
    EXPECT_EQ(container->contentArea()->GetCount(), 1);
    // Gone from the bus and the window: their registrations were removed by their destructors.
    EXPECT_FALSE(CM_Helper::Callback_Remove(rip, &Rip_zolv_Rip_Control::Brannoch_callback));
    // RemoveNotifier returns false for an address that is not registered, so false here means that
    // the destructor has already taken it out.
    EXPECT_FALSE(m_host.pm().RemoveNotifier(ripNotifier));
    EXPECT_FALSE(m_host.pm().RemoveNotifier(templateNotifier));
    // Back again: a new page, which asks the service afresh.
    ASSERT_TRUE(UiTestKit::click(containerTest_tab(*container, Rip_zolv_Container::EItemType_Rip)));
    EXPECT_NE(dynamic_cast<Rip_zolv_Rip_Control*>(container->page()), nullptr);
    // One request came from the first Rip page and one from the new page. The driver page shown in
    // between asks for no list.
    EXPECT_EQ(Service().Requests_Of("query:driverList").size(), 2u);
}

// No program is copied into the start folder here, unlike in the next test, so the start has to
// fail. The failure goes to the error log only: no process id is kept, no text is posted and no
// box opens.
TEST_F(RipContainer, StartWithoutTheServiceProgramLogsAFailureAndShowsNothing)
{
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    auto* container = Open<Rip_zolv_Container>();
    Rip_zolv_Start_Control* start = StartPage(container);
    ASSERT_NE(start, nullptr);
    const settingstest::CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::click(start->startButton()));
    EXPECT_TRUE(errors.Has("failure: the RIP service was not started"));
    EXPECT_EQ(Stelvar_zolv::service_pid_get(), 0);
    EXPECT_EQ(BusTexts(), Texts{});
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(RipContainer, StartRunsTheServiceProgramAndQuitEndsIt)
{
    const fs::path program = settingstest::StartFolder() / "AssemblyData" / "Rip_zolv" / "StvRipServiceApp.exe";
    fs::create_directories(program.parent_path());
    fs::copy_file(STV_RIP_STANDIN_EXE, program, fs::copy_options::overwrite_existing);
    const fs::path ready = settingstest::StartFolder() / "service.ready";
    // The child reads its port, log and ready file from the environment it inherits when it is
    // created, so all three are set before the start click. Port 0 leaves the choice of a free
    // port to the system, and the number chosen comes back through the ready file.
    const fs::path log = settingstest::StartFolder() / "service.log";
    ::setenv("STV_RIP_STANDIN_PORT", "0", 1);
    ::setenv("STV_RIP_STANDIN_READY", ready.c_str(), 1);
    ::setenv("STV_RIP_STANDIN_LOG", log.c_str(), 1);
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    auto* container = Open<Rip_zolv_Container>();
    Rip_zolv_Start_Control* start = StartPage(container);
    ASSERT_NE(start, nullptr);

    ASSERT_TRUE(UiTestKit::click(start->startButton()));
    const int pid = Stelvar_zolv::service_pid_get();
    ASSERT_GT(pid, 0);
    // The process id is known as soon as the child exists, but its port only once the child has
    // written the ready file.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return fs::exists(ready); }, 600000));
    std::istringstream readyText(settingstest::File_Read(ready));
    // Both numbers start at zero, so a ready file that cannot be read fails the comparison with
    // the process id, which is known to be above zero.
    long readyPid = 0;
    unsigned port = 0;
    readyText >> readyPid >> port;
    EXPECT_EQ(readyPid, pid);
    // From here the commands go to the child. Without this the quit command would go to the port
    // set before, and the child would keep running.
    ProcessCmd_zolv::ServerPort_Set(static_cast<uint16_t>(port));
    EXPECT_EQ(BusTexts(), Texts{});

    ASSERT_TRUE(UiTestKit::click(start->quitButton()));
    // The whole log is compared, so the quit command must be the only thing logged and must be
    // there exactly once.
    EXPECT_EQ(settingstest::File_Read(log), "{\"cmd\":\"quit\"}\n");
    EXPECT_EQ(Stelvar_zolv::service_pid_get(), 0) << "the child has ended and was reaped";
    // Quitting the service leaves the container alone: the four emulation tabs and the same start
    // page are still there.
    EXPECT_EQ(container->items().size(), 4u);
    EXPECT_EQ(container->page(), start);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(RipContainer, VersionIsShownOnlyWhenTheServiceAnswers)
{
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    auto* container = Open<Rip_zolv_Container>();
    Rip_zolv_Start_Control* start = StartPage(container);
    ASSERT_NE(start, nullptr);
    std::wstring text;
    std::wstring title;
    // The answer is registered before the click, because the box is modal and the click returns
    // only after it has been closed. The text and title are therefore copied out while the box
    // exists.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        text = box->Param_Get().text;
        title = box->Param_Get().title;
        EXPECT_TRUE(modal.clickButton(L"S297"));
    });
    ASSERT_TRUE(UiTestKit::click(start->versionButton()));
    EXPECT_EQ(text, L"3.1.4");
    EXPECT_EQ(title, L"Tips");
    EXPECT_EQ(BusTexts(), Texts{});

    Service_Down();
    ASSERT_TRUE(UiTestKit::click(start->versionButton()));
    // The list of boxes covers the whole test, so one entry is the box of the first click.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u) << "no second box";
    const Texts texts = BusTexts();
    ASSERT_EQ(texts.size(), 1u);
    // rfind with position 0 can match only at the beginning, so this is a prefix test. The words
    // between the prefix and the connection text are left open.
    EXPECT_EQ(texts[0].rfind(L"S155 : ", 0), 0u) << StringUtils::wstring_2_string(texts[0]);
    EXPECT_NE(texts[0].find(L"(connect server failure.)"), std::wstring::npos);
}

TEST_F(RipContainer, TestQueriesTheFixedImageAndShowsNothing)
{
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    auto* container = Open<Rip_zolv_Container>();
    Rip_zolv_Start_Control* start = StartPage(container);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->testButton(), nullptr);
    ASSERT_TRUE(UiTestKit::click(start->testButton()));
    Service().Reply_Set("query:fileProperties", R"({"ec":3,"info":"no such image"})");
    ASSERT_TRUE(UiTestKit::click(start->testButton()));
    const auto requests = Service().Requests_Of("query:fileProperties");
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests)
        EXPECT_EQ(request.image, "d:\\Rip\\Tiff\\\xe9\xb8\x9f.tif");
    // Only the refused query leaves a text, and it is the service's own. The answered one posts
    // nothing, so one entry stands for two clicks.
    EXPECT_EQ(BusTexts(), Texts{L"no such image"});
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(RipContainer, TreesAndShots)
{
    const UiTestKit::PageMaker make = [](DuiLib::CPaintManagerUI& pm) { return new Rip_zolv_Container(&pm); };
    // Taken while emulation is still off. The maker builds a new container for each tree, and that
    // container follows the switch as it stands at that moment.
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Container_emulation_off", make);
    {
        // The operator's words hold only inside this block, so the golden trees below are again
        // taken with the text ids.
        const UiTestKit::WordsShown words;
        auto* container = Open<Rip_zolv_Container>();
        UiTestKit::expectGeometryValid(m_host.root());
        UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Container", "emulation_off");
        Close(container);
    }
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Container_emulation_on", make);
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Start_Control", [](DuiLib::CPaintManagerUI& pm) { return new Rip_zolv_Start_Control(&pm); });
    // The last golden tree is done, so the words may now stay in force to the end of the test.
    const UiTestKit::WordsShown words;
    auto* container = Open<Rip_zolv_Container>();
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Container", "emulation_on");
    ASSERT_NE(StartPage(container), nullptr);
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Start_Control");
}
