// The centre of the main window and its print panel on settings machines: the guide bar and its page
// switch (kept and rebuilt pages, the real pages of its items), the file page's requests, the task
// column's width and drag, and the task view following the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <typeindex>

#include "Advanced_Control.h"
#include "BoostXmlSerialize_Base.h"
#include "CSerialize_GeneralConfig.h"
#include "Calibration_Control.h"
#include "CentreTestSupport.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "Firmware_Control.h"
#include "File_TaskManagerUI.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "ICustomNotifier.h"
#include "HeadSetting_Control.h"
#include "HeadSetting_Page_Create.h"
#include "JobViewItemUI.h"
#include "JobViewListUI.h"
#include "JobViewManagerUI.h"
#include "MainWnd_Center.h"
#include "MessageBoxUI.h"
#include "OptionUI_Custom_fore.h"
#include "Osmiral.h"
#include "Pemberlin.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "Print_TaskManagerUI.h"
#include "Print_TaskViewUI.h"
#include "Rip_zolv_Container.h"
#include "SettingsTestSupport.h"
#include "Setting_Control.h"
#include "Setting_General_Control.h"
#include "Stelvar_zolv.h"
#include "EBrannochId.h"
#include "TaskManagerUI.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTree.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

namespace centretest
{
namespace
{
using Item = MainWnd_Center::EItemType;

// Keeps the order of the guide bar, so one comparison with a list checks both which buttons exist
// and how they are arranged.
std::vector<Item> Centre_Items(MainWnd_Center* centre)
{
    std::vector<Item> items;
    for (const auto& entry : centre->guideItems())
        items.push_back(entry.first);
    return items;
}

// Returns null for an item without a button, such as the head settings. The tests use the result
// directly, so they ask only for items whose button they know to be there.
OptionUI_Custom_fore* Centre_Button(MainWnd_Center* centre, Item item)
{
    for (const auto& entry : centre->guideItems())
        if (entry.first == item)
            return entry.second;
    return nullptr;
}

// A page that records its end.
class CentreTest_Page : public DuiLib::CContainerUI
{
public:
    // The counter is shared and not a reference to a local: the page still shown when a test ends
    // is destroyed later, after the test's own variables are gone.
    explicit CentreTest_Page(std::shared_ptr<int> ended) : m_ended(std::move(ended)) {}
    ~CentreTest_Page() override { ++*m_ended; }

private:
    std::shared_ptr<int> m_ended;
};

class Centre : public CentreTest
{
protected:
    void TearDown() override
    {
        // The page makers are static and would go on building test pages in later tests; some of
        // them also hold a pointer to the fixture that set them. Setting and Calibration are the
        // two items replaced in these tests, so a test that replaces another must clear it here as
        // well.
        MainWnd_Center::PageMaker_Test_Set(Item::EItemType_Setting, nullptr);
        MainWnd_Center::PageMaker_Test_Set(Item::EItemType_Calibration, nullptr);
        // Resets the refusal that the column test sets for its settings file. Like the makers it
        // is global state, so it is cleared before the base class tears down.
        wendlecot_test::Serialize_Refuse(L"");
        CentreTest::TearDown();
    }
};

// A page whose click opens a modal box.
class CentreTest_BoxPage : public DuiLib::CContainerUI
{
public:
    CentreTest_BoxPage(std::shared_ptr<int> ended, std::function<void()> box) : m_ended(std::move(ended)), m_box(std::move(box)) {}
    ~CentreTest_BoxPage() override { ++*m_ended; }
    void DoEvent(DuiLib::TEventUI& event) override
    {
        // The box runs its modal loop inside this call, and the base class's DoEvent is called on
        // the same object afterwards. If the page were freed while the loop is running, that call
        // would use a destroyed object; the forced-switch test depends on this.
        if (event.Type == DuiLib::UIEVENT_BUTTONDOWN)
            m_box();
        DuiLib::CContainerUI::DoEvent(event);
    }

private:
    std::shared_ptr<int> m_ended;
    std::function<void()> m_box;
};

// A page registered for the window's notifications that counts those reaching it; a click opens a
// modal box.
class CentreTest_NotifiedPage : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The page registers itself when built and takes itself off only in its destructor. If it
    // falls silent between being switched away and being freed, the centre must have removed it.
    CentreTest_NotifiedPage(DuiLib::CPaintManagerUI* pm, std::shared_ptr<int> heard, std::function<void()> box)
        : ICustomNotifier(pm), m_heard(std::move(heard)), m_box(std::move(box))
    {
        Notifier_Add();
    }
    ~CentreTest_NotifiedPage() override { Notifier_Remove(); }
    void Notify(DuiLib::TNotifyUI&) override { ++*m_heard; }
    void DoEvent(DuiLib::TEventUI& event) override
    {
        // As in the box page, the modal loop runs within the page's own event handling, which
        // keeps the page in use until the box is answered.
        if (event.Type == DuiLib::UIEVENT_BUTTONDOWN)
            m_box();
        DuiLib::CContainerUI::DoEvent(event);
    }

private:
    std::shared_ptr<int> m_heard;
    std::function<void()> m_box;
};

// Value-initialised, so every field apart from type and mouse position is zero. Callers store the
// result in a variable because DoEvent takes a reference it may change.
DuiLib::TEventUI Centre_Event(int type, POINT point)
{
    DuiLib::TEventUI event{};
    event.Type = type;
    event.ptMouse = point;
    return event;
}
} // namespace

TEST_F(Centre, AfterStartFiveButtonsFileFirstFileShownThePrintListBuiltButNeverShown)
{
    const UiTestKit::WordsShown words;
    ASSERT_NE(Open(), nullptr);
    MainWnd_Center* c = centre();
    ASSERT_NE(c, nullptr);
    // No RIP service below this start folder: no RIP button.
    EXPECT_EQ(Centre_Items(c), (std::vector<Item>{Item::EItemType_File, Item::EItemType_Print, Item::EItemType_Setting,
                                                   Item::EItemType_Calibration, Item::EItemType_Advanced}));
    EXPECT_EQ(c->currentItem(), Item::EItemType_File);
    EXPECT_TRUE(Centre_Button(c, Item::EItemType_File)->IsSelected());
    EXPECT_EQ(c->currentContent(), c->filePage());
    // The list exists although the Print item has not been selected yet: the print page is built
    // with the centre and merely hidden.
    ASSERT_NE(taskList(), nullptr);
    EXPECT_FALSE(printPage()->IsVisible());
    EXPECT_TRUE(filePage()->IsVisible());
    Frame_MachineSize();
    UiTestKit::advance(1000);
    UiTestKit::expectGeometryValid(m_frame->GetPaintManager().GetRoot());
    // The page takes the width the guide bar leaves.
    EXPECT_EQ(c->contentContainer()->GetPos().left, c->guideBar()->GetPos().right);
    EXPECT_EQ(c->contentContainer()->GetPos().right, c->GetPos().right);
    Frame_Shot("centre", "centre_usb3_default");
}

TEST_F(Centre, WithTheRipServiceSixButtonsRipFirstTheServiceAskedToQuitWhenTheCentreGoes)
{
    const UiTestKit::WordsShown words;
    m_beforeCreate = [] {
        const fs::path installed = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Rip_zolv" / "StvRipServiceApp.exe";
        fs::create_directories(installed.parent_path());
        fs::copy_file(STV_RIP_STANDIN_EXE, installed, fs::copy_options::overwrite_existing);
    };
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Centre_Items(centre()), (std::vector<Item>{Item::EItemType_Rip, Item::EItemType_File, Item::EItemType_Print, Item::EItemType_Setting,
                                                          Item::EItemType_Calibration, Item::EItemType_Advanced}));
    EXPECT_NE(Stelvar_zolv::service_pid_get(), 0);
    ASSERT_TRUE(UiTestKit::click(Centre_Button(centre(), Item::EItemType_Rip)));
    EXPECT_NE(dynamic_cast<Rip_zolv_Container*>(centre()->currentContent()), nullptr);
    Frame_Shot("centre", "centre_rip_service");
    // Closed here and not left to TearDown, since the check that follows is about what the closing
    // itself does to the service.
    Frame_Close();
    EXPECT_EQ(Stelvar_zolv::service_pid_get(), 0) << "the service quit with the centre";
}

TEST_F(Centre, WithoutTheServiceTheCentreStillAsksItToQuit)
{
    // Opened without the executable, so the guide bar begins with File and the service is not
    // started.
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Centre_Items(centre()).front(), Item::EItemType_File) << "never started";
    // The executable found only now: the quit is sent, and finds no service to answer.
    const fs::path installed = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Rip_zolv" / "StvRipServiceApp.exe";
    fs::create_directories(installed.parent_path());
    fs::copy_file(STV_RIP_STANDIN_EXE, installed, fs::copy_options::overwrite_existing);
    // Records from just before the close. The count is checked as "at least one", which leaves
    // room for other texts posted while the window goes down.
    UiTestKit::BusRecorder bus;
    Frame_Close();
    EXPECT_GE(bus.count(EBrannochId::Text_Message), 1u) << "the quit's connection text";
    EXPECT_EQ(Stelvar_zolv::service_pid_get(), 0);
}

TEST_F(Centre, KeptPagesKeepTheirInstanceOtherPagesAreNewEachTimeAndFreedWhenLeft)
{
    auto ended = std::make_shared<int>(0);
    // The pointers in this list serve only to count the pages and to compare addresses. Most of
    // those pages are freed during the test, so they must not be dereferenced.
    auto made = std::make_shared<std::vector<DuiLib::CControlUI*>>();
    for (Item item : {Item::EItemType_Setting, Item::EItemType_Calibration})
        MainWnd_Center::PageMaker_Test_Set(item, [ended, made](DuiLib::CPaintManagerUI*) {
            made->push_back(new CentreTest_Page(ended));
            return made->back();
        });
    ASSERT_NE(Open(), nullptr);
    MainWnd_Center* c = centre();
    File_TaskManagerUI* file = filePage();

    ASSERT_TRUE(c->Select_Item(Item::EItemType_Setting));
    EXPECT_FALSE(file->IsVisible());
    ASSERT_TRUE(c->Select_Item(Item::EItemType_File));
    EXPECT_EQ(filePage(), file) << "the same file page";
    EXPECT_TRUE(file->IsVisible());
    // A page that was left is freed by way of the message queue, not within Select_Item, so its
    // end can be counted only after the pump.
    UiTestKit::pump();
    EXPECT_EQ(*ended, 1) << "the setting page freed once left";

    // Three more selections after the first Setting page make four pages in all. Each switch frees
    // the page before it, which leaves three ended and the fourth on show.
    ASSERT_TRUE(c->Select_Item(Item::EItemType_Setting));
    ASSERT_TRUE(c->Select_Item(Item::EItemType_Calibration));
    ASSERT_TRUE(c->Select_Item(Item::EItemType_Setting));
    UiTestKit::pump();
    // A page built on each of the four selections (addresses of freed ones may come again).
    ASSERT_EQ(made->size(), 4u) << "a new page each time";
    EXPECT_EQ(*ended, 3);
    EXPECT_EQ(c->currentContent(), (*made)[3]);

    // The selected button clicked again rebuilds nothing.
    ASSERT_TRUE(UiTestKit::click(Centre_Button(c, Item::EItemType_Setting)));
    UiTestKit::pump();
    // Still four pages: clicking the button of the item already shown must not throw away a page
    // the operator may be working in.
    EXPECT_EQ(made->size(), 4u);
    EXPECT_EQ(c->currentContent(), (*made)[3]);
}

TEST_F(Centre, EachGuideSelectionShowsItsRealPage)
{
    const UiTestKit::WordsShown words;
    // The installation's access level: every function open.
    ASSERT_NE(Open(), nullptr);
    MainWnd_Center* c = centre();
    // Each row pairs an item with a test of the page it must show. The first three ask for a type,
    // because those pages are new on each visit; Print asks for the very page the fixture knows,
    // because that one is kept.
    const struct
    {
        Item item;
        std::function<bool(DuiLib::CControlUI*)> isPage;
        const char* shot;
    } cases[] = {{Item::EItemType_Setting, [](DuiLib::CControlUI* p) { return dynamic_cast<Setting_Control*>(p) != nullptr; }, "centre_setting"},
                 {Item::EItemType_Calibration, [](DuiLib::CControlUI* p) { return dynamic_cast<Calibration_Control*>(p) != nullptr; },
                  "centre_calibration"},
                 {Item::EItemType_Advanced, [](DuiLib::CControlUI* p) { return dynamic_cast<Advanced_Control*>(p) != nullptr; }, "centre_advanced"},
                 {Item::EItemType_Print, [this](DuiLib::CControlUI* p) { return p == printPage(); }, "centre_print_empty"}};
    for (const auto& row : cases)
    {
        ASSERT_TRUE(UiTestKit::click(Centre_Button(c, row.item))) << row.shot;
        // Also frees the page just left. Without the pump it could still sit in the container and
        // upset the count below.
        UiTestKit::pump();
        EXPECT_EQ(c->currentItem(), row.item);
        EXPECT_TRUE(row.isPage(c->currentContent())) << row.shot;
        EXPECT_TRUE(c->currentContent()->IsVisible());
        // The file and print pages stay in the container even when hidden. Print is one of the
        // two, so the count is 2; any other page in this table comes on top and makes 3.
        EXPECT_EQ(c->contentContainer()->GetCount(), row.item == Item::EItemType_Print ? 2 : 3) << "the kept pages and the one shown";
        // The page takes the content area (its own geometry is checked with the page).
        EXPECT_EQ(c->currentContent()->GetPos().left, c->contentContainer()->GetPos().left);
        EXPECT_EQ(c->currentContent()->GetPos().right, c->contentContainer()->GetPos().right);
        Frame_Shot("centre", row.shot);
    }
    // Built by the centre and set up once: the pages' own Initialize ran in their constructors.
    ASSERT_TRUE(c->Select_Item(Item::EItemType_Advanced));
    auto* advanced = dynamic_cast<Advanced_Control*>(c->currentContent());
    ASSERT_NE(advanced, nullptr);
    // A second Initialize would add the buttons again, so the count shows that set-up ran once.
    EXPECT_EQ(advanced->navigation()->GetCount(), 7) << "one button per permitted item, none twice";
    // Leaving the settings page and coming back shows its General page again.
    ASSERT_TRUE(c->Select_Item(Item::EItemType_Setting));
    auto* settings = dynamic_cast<Setting_Control*>(c->currentContent());
    ASSERT_NE(settings, nullptr);
    // Moves off the General page first. The check after the pump confirms it; otherwise finding
    // General again later would prove nothing.
    ASSERT_TRUE(UiTestKit::click(settings->items().at(2).second));
    UiTestKit::pump();
    EXPECT_NE(settings->currentItem(), Setting_Control::General);
    ASSERT_TRUE(c->Select_Item(Item::EItemType_File));
    ASSERT_TRUE(c->Select_Item(Item::EItemType_Setting));
    // Fetched again, as the earlier pointer belongs to a page that was freed when File was
    // selected.
    settings = dynamic_cast<Setting_Control*>(c->currentContent());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->currentItem(), Setting_Control::General);
    EXPECT_NE(dynamic_cast<Setting_General_Control*>(settings->currentPage()), nullptr);
}

TEST_F(Centre, HeadSettingsAndAnItemWithoutPage)
{
    // Both links run through one test body, so each round must end by closing everything it opened
    // before the next Open.
    for (const char* profile : {"usb3-default", "packet-link"})
    {
        ASSERT_NE(Open(profile), nullptr);
        MainWnd_Center* c = centre();
        {
            // Select_Item goes through the guide bar and must refuse an item that has no button
            // there. The mark sits in its own braces, so the log check is confined to this call.
            const CErrorLogMark mark;
            EXPECT_FALSE(c->Select_Item(Item::EItemType_HeadSetting)) << "no button";
            EXPECT_TRUE(mark.Has("failure: no guide button for item 6")) << mark.Text();
        }
        // The page the head settings' chooser gives for the link; none on a link it has no page for.
        std::optional<std::type_index> expected;
        // The probe lives only for this statement: its dynamic type is noted and the page
        // destroyed again before the centre builds its own. A null probe leaves "expected" empty,
        // and the centre must then return false.
        if (const std::unique_ptr<DuiLib::CContainerUI> probe(HeadSetting_Page_Create(&m_frame->GetPaintManager())); probe)
            expected = typeid(*probe);
        EXPECT_EQ(c->update_content_control(Item::EItemType_HeadSetting), expected.has_value());
        // The comparison with the chooser would also pass if chooser and centre were wrong
        // together, so for this link the page type is named outright.
        if (std::string(profile) == "packet-link")
        {
            EXPECT_NE(dynamic_cast<HeadSetting_Control*>(c->currentContent()), nullptr);
        }
        if (expected)
        {
            ASSERT_NE(c->currentContent(), nullptr);
            EXPECT_EQ(std::type_index(typeid(*c->currentContent())), *expected);
            EXPECT_EQ(c->currentItem(), Item::EItemType_HeadSetting);
        }
        // Called directly and not through a button, as the firmware page is reached here without
        // the guide bar.
        ASSERT_TRUE(c->update_content_control(Item::EItemType_Firmware));
        auto* firmware = dynamic_cast<Firmware_Control*>(c->currentContent());
        ASSERT_NE(firmware, nullptr);
        EXPECT_EQ(firmware->currentItem(), Firmware_Control::EItemType_InitInfo);
        EXPECT_EQ(firmware->items().size(), 4u) << "set up once";
        {
            const CErrorLogMark mark;
            // An item with no page is refused, yet the page shown before is already gone: the
            // current item stays Firmware while the current content is null. Code that reads
            // currentContent must therefore expect null even when currentItem names an item.
            EXPECT_FALSE(c->update_content_control(static_cast<Item>(8)));
            EXPECT_TRUE(mark.Has("failure: item 8 has no page")) << mark.Text();
        }
        EXPECT_EQ(c->currentItem(), Item::EItemType_Firmware) << "the current item kept";
        EXPECT_EQ(c->currentContent(), nullptr);
        UiTestKit::pump();
        // Only the two kept pages remain, both hidden.
        EXPECT_EQ(Content_Names(c).size(), 2u);
        EXPECT_FALSE(filePage()->IsVisible());
        EXPECT_FALSE(printPage()->IsVisible());
        // The frame goes first, then the job manager and the queue its pages work with. Clearing
        // the flag tells the fixture that the manager is already down, so it is not shut down
        // twice.
        Frame_Close();
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        m_osmiralUp = false;
    }
}

TEST_F(Centre, TheFilePageRequestsAddAddAndPrintAndItsEnd)
{
    ASSERT_NE(Open(), nullptr);
    MainWnd_Center* c = centre();
    const std::wstring rip = RipFile_Write(JobsFolder() / "tile.prn");
    JobViewListUI* tiles = filePage()->manager()->list();
    // The tile list is pointed at the job folder and reloaded by hand, since the file was written
    // after the frame had opened. One file gives one tile.
    tiles->folderPath(FileHelper::wide_path_get(JobsFolder()));
    ASSERT_TRUE(tiles->SubControl_Reload());
    ASSERT_EQ(tiles->tiles().size(), 1u);

    // Action 3 with no tile selected: nothing added, nothing printed.
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(c->File_TaskManagerUI_RunAction(File_TaskManagerUI::Action_AddAndPrint, filePage()));
        EXPECT_TRUE(mark.Has("failure: no selected RIP file on the file page")) << mark.Text();
        EXPECT_TRUE(taskList()->rows_get().empty());
    }
    // With a tile selected, Add creates a row and switches to the Print item but leaves the queue
    // empty. AddAndPrint does the same and also queues the job.
    tiles->tiles()[0]->selected(true);
    EXPECT_TRUE(c->File_TaskManagerUI_RunAction(File_TaskManagerUI::Action_Add, filePage()));
    ASSERT_EQ(taskList()->rows_get().size(), 1u);
    EXPECT_EQ(File_Of(taskList()->rows_get()[0]->JobElement_get()), rip);
    EXPECT_EQ(c->currentItem(), Item::EItemType_Print);
    EXPECT_FALSE(pagetest::HoldingQueue().Next()) << "added, not queued";

    EXPECT_TRUE(c->File_TaskManagerUI_RunAction(File_TaskManagerUI::Action_AddAndPrint, filePage()));
    // The same file is still selected, so it is in the list twice now: this way of adding does not
    // reject a duplicate.
    ASSERT_EQ(taskList()->rows_get().size(), 2u);
    const auto queued = pagetest::HoldingQueue().Next();
    ASSERT_TRUE(queued);
    // Compares the elements themselves and not their paths. Both jobs have the same file, so a
    // comparison of paths would also accept the older one.
    EXPECT_EQ(queued, Osmiral::PrintElementManager_get().PrintElement_back()) << "the job just added";

    // The page reports its end: the next File selection builds a new one.
    File_TaskManagerUI* old = filePage();
    // After this report the centre no longer points to the page, and filePage returns null until
    // File is selected again.
    EXPECT_TRUE(c->File_TaskManagerUI_RunAction(File_TaskManagerUI::Action_Destroyed, old));
    EXPECT_EQ(filePage(), nullptr);
    ASSERT_TRUE(c->Select_Item(Item::EItemType_File));
    ASSERT_NE(filePage(), nullptr);
    EXPECT_NE(filePage(), old);
}

TEST_F(Centre, APageSwitchForcedInsideTheShownPagesModalLoopFreesThePageAfterTheLoop)
{
    auto ended = std::make_shared<int>(0);
    MainWnd_Center::PageMaker_Test_Set(Item::EItemType_Setting, [this, ended](DuiLib::CPaintManagerUI*) {
        return new CentreTest_BoxPage(ended, [this] { MessageBoxUI::MsgBox(m_frame->GetHWND(), L"page box", L"Tips"); });
    });
    ASSERT_NE(Open(), nullptr);
    const std::wstring rip = RipFile_Write(JobsFolder() / "forced.prn");
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Setting));
    UiTestKit::pump();
    // -1 stands for "the handler never ran", so a box that failed to open cannot pass for a page
    // that was kept.
    int endedInLoop = -1;
    // The page's box is open when message 42 arrives; its handler selects the Print page.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        const std::vector<unsigned char> payload = Path_Payload(rip);
        // Handles the message's payload directly while the box is still open. This adds the job
        // and selects Print, so the page whose click opened the box is switched away underneath
        // it.
        EXPECT_TRUE(m_frame->On_RipFile_Add_2_TaskList(payload.data(), static_cast<unsigned int>(payload.size())));
        UiTestKit::pump();
        // Read after a pump inside the loop: a deletion that was merely posted would have its
        // chance to run there, and it must not happen yet. Only after the click has returned may
        // the count reach 1.
        endedInLoop = *ended;
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
    });
    ASSERT_TRUE(UiTestKit::click(centre()->currentContent()));
    UiTestKit::pump();
    EXPECT_EQ(endedInLoop, 0) << "not freed inside the loop";
    EXPECT_EQ(*ended, 1);
    EXPECT_EQ(centre()->currentItem(), Item::EItemType_Print);
}

// A page switched away inside the page's own modal loop lives on until the loop ends, out of the
// window's notifications.
TEST_F(Centre, APageSwitchedAwayHearsNoNotificationBeforeItIsFreed)
{
    // Shared with the page, which may be destroyed after this test's variables have gone.
    auto heard = std::make_shared<int>(0);
    MainWnd_Center::PageMaker_Test_Set(Item::EItemType_Setting, [this, heard](DuiLib::CPaintManagerUI* pm) {
        return new CentreTest_NotifiedPage(pm, heard, [this] { MessageBoxUI::MsgBox(m_frame->GetHWND(), L"page box", L"Tips"); });
    });
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Setting));
    UiTestKit::pump();
    int heardAfterSwitch = -1;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        // The switch comes before the count is taken, so notifications sent by the switch itself
        // are left out. Only the one sent next is measured.
        ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Print));
        const int before = *heard;
        // Goes to whatever is registered with the window, with the centre as sender. The page is
        // still alive at this moment, so a count of 0 means that it was taken off the list, not
        // that it was destroyed.
        m_frame->GetPaintManager().SendNotify(centre(), DUI_MSGTYPE_CLICK);
        heardAfterSwitch = *heard - before;
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
    });
    ASSERT_TRUE(UiTestKit::click(centre()->currentContent()));
    UiTestKit::pump();
    EXPECT_EQ(heardAfterSwitch, 0);
    EXPECT_EQ(centre()->currentItem(), Item::EItemType_Print);
}

TEST_F(Centre, TheTaskColumnOpensAtMostHalfTheDesktopAndRemembersEachDraggedWidth)
{
    const UiTestKit::WordsShown words;
    for (const int stored : {5000, 300})
    {
        // Stored before the window exists, because the column takes its width from the record when
        // it is built. The number is captured by copy, as the hook is kept in the fixture.
        m_beforeCreate = [stored] {
            SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
            record.taskManagerUI_width = stored;
            ASSERT_TRUE(GC_Helper::GeneralConfig().UIRestoreData(record, false));
        };
        ASSERT_NE(Open(), nullptr);
        // 5000 is held to 960, half of a desktop 1920 pixels wide; 300 is below that limit and
        // stays.
        EXPECT_EQ(column()->GetFixedWidth(), stored == 5000 ? 960 : 300);
        // Only the first frame is closed here. The second, with its column of 300, stays open for
        // the rest of the test.
        if (stored == 5000)
        {
            Frame_Close();
            EXPECT_TRUE(Osmiral::UnInitialize());
            pagetest::HoldingQueue_Remove();
            m_osmiralUp = false;
        }
    }
    m_beforeCreate = nullptr;
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Print));
    UiTestKit::pump();
    TaskManagerUI* col = column();
    // A copy of the position at width 300. The mouse positions below are computed from this first
    // edge, even after the column has changed its width.
    const RECT pos = col->GetPos();
    const int y = (pos.top + pos.bottom) / 2;

    // The band: 10 pixels left of the right edge up to the edge.
    const struct
    {
        // 11 pixels from the edge is just outside, 10 and 0 are the two ends, so both ends belong
        // to the band. Each press is released without a move, which leaves the width at 300.
        int fromEdge;
        bool drags;
    } presses[] = {{11, false}, {10, true}, {0, true}};
    for (const auto& press : presses)
    {
        auto down = Centre_Event(DuiLib::UIEVENT_BUTTONDOWN, POINT{pos.right - press.fromEdge, y});
        col->DoEvent(down);
        EXPECT_EQ(col->dragging(), press.drags) << press.fromEdge;
        auto up = Centre_Event(DuiLib::UIEVENT_BUTTONUP, POINT{pos.right - press.fromEdge, y});
        col->DoEvent(up);
        EXPECT_FALSE(col->dragging());
    }

    // The cursor over the band, off it, and left alone during a drag.
    auto over = Centre_Event(DuiLib::UIEVENT_SETCURSOR, POINT{pos.right - 3, y});
    col->DoEvent(over);
    EXPECT_EQ(UiTestKit::cursorLastSet(), IDC_SIZEWE);
    auto off = Centre_Event(DuiLib::UIEVENT_SETCURSOR, POINT{pos.left + 5, y});
    col->DoEvent(off);
    EXPECT_EQ(UiTestKit::cursorLastSet(), IDC_ARROW);

    // This press, 2 pixels left of the edge, starts the drag that all the moves below belong to.
    // It ends only with the last button-up of the test.
    auto down = Centre_Event(DuiLib::UIEVENT_BUTTONDOWN, POINT{pos.right - 2, y});
    col->DoEvent(down);
    ASSERT_TRUE(col->dragging());
    col->DoEvent(off);
    EXPECT_EQ(UiTestKit::cursorLastSet(), IDC_ARROW);
    auto overDuring = Centre_Event(DuiLib::UIEVENT_SETCURSOR, POINT{pos.right - 3, y});
    col->DoEvent(overDuring);
    // The same kind of position gave the sizing arrow before the press. That it does not do so now
    // shows that the column leaves the cursor alone while dragging.
    EXPECT_EQ(UiTestKit::cursorLastSet(), IDC_ARROW) << "unchanged during a drag";

    // Far left stops at 10; far right has no bound; every move is stored.
    const struct
    {
        int x;
        int width;
        const char* shot;
    } moves[] = {{pos.right - 2 - 5000, 10, "centre_column_narrow"}, {pos.right - 2 + 900, 300 + 900, "centre_column_wide"}};
    // The width is the width at the press plus the distance from the press, not from the previous
    // move. 5000 to the left would give -4700 and is held at 10; 900 to the right then gives 300 +
    // 900 = 1200, not 910.
    for (const auto& move : moves)
    {
        auto event = Centre_Event(DuiLib::UIEVENT_MOUSEMOVE, POINT{move.x, y});
        col->DoEvent(event);
        EXPECT_EQ(col->GetFixedWidth(), move.width);
        // A separate object that loads from the settings file, so the check sees what was stored
        // and not what the running program holds in memory.
        CSerialize_GeneralConfig fresh;
        ASSERT_TRUE(fresh.Load());
        EXPECT_EQ(fresh.UIRestoreData().taskManagerUI_width, move.width) << "stored";
        UiTestKit::pump();
        Frame_Shot("centre", move.shot);
    }

    // A refused store still applies the width.
    wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
    {
        const CErrorLogMark mark;
        // Again measured from the press: 300 + 100 = 400, although the column was 1200 wide a
        // moment ago. The failed store is logged and does not hold back the change on screen.
        auto event = Centre_Event(DuiLib::UIEVENT_MOUSEMOVE, POINT{pos.right - 2 + 100, y});
        col->DoEvent(event);
        EXPECT_EQ(col->GetFixedWidth(), 400);
        EXPECT_TRUE(mark.Has("failure: the task column's width is not remembered")) << mark.Text();
    }
    // Released at x = 0, far away from the band: letting go ends the drag wherever the mouse is.
    auto up = Centre_Event(DuiLib::UIEVENT_BUTTONUP, POINT{0, y});
    col->DoEvent(up);
    EXPECT_FALSE(col->dragging());
}

// The operator's drag: the mouse pressed on the column's edge over a task row, moved and let go,
// through the window as input. The rows under the edge must not take the press.
TEST_F(Centre, TheTaskColumnWidensByAMouseDragOverItsRows)
{
    const UiTestKit::WordsShown words;
    m_beforeCreate = [] {
        SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
        record.taskManagerUI_width = 300;
        ASSERT_TRUE(GC_Helper::GeneralConfig().UIRestoreData(record, false));
    };
    ASSERT_NE(Open(), nullptr);
    // The hook has done its work in Open and is emptied again.
    m_beforeCreate = nullptr;
    for (const char* name : {"a.prn", "b.prn"})
        ASSERT_TRUE(taskList()->AddTask(RipFile_Write(JobsFolder() / name)));
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Print));
    UiTestKit::pump();
    TaskManagerUI* col = column();
    const RECT pos = col->GetPos();
    const int width = col->GetFixedWidth();
    PrintTaskItemUI* row = taskList()->rows_get().at(0);
    const RECT rowPos = row->GetPos();
    // The precondition of the whole test: if the row ended before the band, the press would never
    // have to compete with it.
    ASSERT_GE(rowPos.right, pos.right - WidthDragBand::Band_Width) << "the row reaches into the band";
    // The helpers take points relative to the control, so the column's top is subtracted here, and
    // "edge" is simply the column's width.
    const int y = (rowPos.top + rowPos.bottom) / 2 - pos.top;
    const int edge = pos.right - pos.left;
    // Just left of the band the row keeps its press; in the band the cursor turns to the sizing arrow.
    ASSERT_TRUE(UiTestKit::pressAt(col, POINT{edge - WidthDragBand::Band_Width - 4, y}));
    EXPECT_FALSE(col->dragging());
    // Released before going on, so the row's press does not last into the hover that follows.
    ASSERT_TRUE(UiTestKit::releaseMouse());
    ASSERT_TRUE(UiTestKit::hoverAt(col, POINT{edge - 5, y}));
    EXPECT_EQ(UiTestKit::cursorLastSet(), IDC_SIZEWE);

    // Pressed in the band over the row, moved with the button held, let go over the band (which
    // follows the edge, so the button goes up where the last move left the mouse).
    DuiLib::CControlUI* band = col->edgeBand();
    ASSERT_NE(band, nullptr);
    const RECT bandPos = band->GetPos();
    const int half = (bandPos.right - bandPos.left) / 2;
    // The same height expressed relative to the band: adding the column's top gives the window
    // position, subtracting the band's top the position inside the band.
    ASSERT_TRUE(UiTestKit::pressAt(band, POINT{half, y + pos.top - bandPos.top}));
    EXPECT_TRUE(col->dragging());
    // The press in the column's coordinates. The moves are sent relative to the column, whose left
    // side stays in place, while the band travels with the edge.
    const int pressX = bandPos.left + half - pos.left;
    // Distances from the press, not steps: from 300 the column goes to 360, then 440, then 280.
    // Adding them up would give other widths.
    const struct
    {
        int dx;
        int width;
    } moves[] = {{60, width + 60}, {140, width + 140}, {-20, width - 20}};
    for (const auto& move : moves)
    {
        ASSERT_TRUE(UiTestKit::hoverAt(col, POINT{pressX + move.dx, y}));
        EXPECT_EQ(col->GetFixedWidth(), move.width) << move.dx;
    }
    ASSERT_TRUE(UiTestKit::release(band));
    EXPECT_FALSE(col->dragging());
    UiTestKit::pump();
    // GetFixedWidth is only the requested width. After the pump the layout must have given the
    // column that same width.
    EXPECT_EQ(col->GetPos().right - col->GetPos().left, width - 20);
    CSerialize_GeneralConfig fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.UIRestoreData().taskManagerUI_width, width - 20) << "the last width stored";
    Frame_Shot("centre", "centre_column_dragged");

    // Moving afterwards, the button up, changes nothing; the band followed the new edge.
    ASSERT_TRUE(UiTestKit::hoverAt(col, POINT{edge + 100, y}));
    EXPECT_EQ(col->GetFixedWidth(), width - 20);
    // The edge now lies 20 pixels further left, and 5 pixels inside it must count as the band
    // again.
    ASSERT_TRUE(UiTestKit::pressAt(col, POINT{edge - 20 - 5, y}));
    EXPECT_TRUE(col->dragging());
    ASSERT_TRUE(UiTestKit::releaseMouse());
}

TEST_F(Centre, TheTaskViewFollowsTheListAndRedrawsOnlyForTheShownJobsExactPath)
{
    const UiTestKit::WordsShown words;
    ASSERT_NE(Open(), nullptr);
    const std::wstring a = RipFile_Write(JobsFolder() / "a.prn");
    const std::wstring b = RipFile_Write(JobsFolder() / "b.prn");
    const std::wstring c = RipFile_Write(JobsFolder() / "c.prn");
    for (const std::wstring& path : {a, b, c})
        ASSERT_TRUE(taskList()->AddTask(path));
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Print));
    UiTestKit::pump();
    Print_TaskViewUI* view = printPage()->taskView();
    // Three tasks were added in turn, and the last one is the selected one that the view shows.
    EXPECT_EQ(File_Of(view->JobElement_get()), c) << "the selected task shown";
    Frame_Shot("centre", "centre_print_three_tasks");

    // The counter is read before the notices come in, so the checks below concern only the redraws
    // they cause.
    const int redraws = view->PreviewRedraws_get();
    std::wstring upper = c;
    // Turns "c.prn" into "c.prN". The two paths differ in the case of one letter, which already
    // makes them different jobs for the view.
    upper.back() = L'N';
    EXPECT_TRUE(printPage()->On_GenerateRipPreviewCompleted(upper));
    EXPECT_EQ(view->PreviewRedraws_get(), redraws) << "case counts";
    EXPECT_TRUE(printPage()->On_GenerateRipPreviewCompleted(a));
    EXPECT_EQ(view->PreviewRedraws_get(), redraws) << "another job";
    EXPECT_TRUE(printPage()->On_GenerateRipPreviewCompleted(c));
    EXPECT_EQ(view->PreviewRedraws_get(), redraws + 1);

    // Removing every task hands the empty element on.
    for (const std::wstring& path : {a, b, c})
        ASSERT_TRUE(taskList()->Task_Remove(path));
    // With the last task gone the view must let go of its job; otherwise it would still show one
    // that is no longer in the list.
    EXPECT_FALSE(view->JobElement_get());
}

// A start over a job list: nothing is selected, the view is empty and no preview is asked for, so an
// outside print request prints nothing until the operator picks a row; then it prints that row.
TEST_F(Centre, AStartWithJobsSelectsNothingAndPrintsOnlyTheRowTheOperatorPicks)
{
    const UiTestKit::WordsShown words;
    std::wstring a, b, c;
    // The jobs go straight to the manager before the window exists, as if left from an earlier
    // run, so the list has to build its rows from them on its own.
    m_beforeCreate = [&] {
        a = RipFile_Write(JobsFolder() / "a.prn");
        b = RipFile_Write(JobsFolder() / "b.prn");
        c = RipFile_Write(JobsFolder() / "c.prn");
        for (const std::wstring& path : {a, b, c})
            EXPECT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(path));
        // Drops whatever adding the jobs has queued, so an entry found later must come from the
        // start of the window or from a click.
        Pemberlin::Queue_Clear();
    };
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Print));
    UiTestKit::pump();
    const std::vector<PrintTaskItemUI*> rows = taskList()->rows_get();
    ASSERT_EQ(rows.size(), 3u);
    // Added as a, b, c and listed with the newest first, so the row at index 1, clicked below, is
    // b.
    EXPECT_EQ(File_Of(rows[0]->JobElement_get()), c) << "the newest job on top";
    for (PrintTaskItemUI* row : rows)
        EXPECT_FALSE(row->selected());
    EXPECT_EQ(taskList()->cur_task_get(), nullptr);
    EXPECT_FALSE(printPage()->taskView()->JobElement_get()) << "the view shows no job";
    EXPECT_TRUE(Pemberlin::Queued_Get().empty()) << "no preview asked for";
    Frame_Shot("centre", "centre_print_start_with_jobs");

    // The request names no file, so it depends on the selection alone. With no row selected the
    // queue must stay empty.
    Post_And_Wait(EBrannochId::Print_Start_Request, L"");
    EXPECT_FALSE(pagetest::HoldingQueue().Next()) << "nobody chose a job";

    ASSERT_TRUE(UiTestKit::click(rows[1]));
    EXPECT_TRUE(rows[1]->selected());
    EXPECT_FALSE(rows[0]->selected());
    EXPECT_FALSE(rows[2]->selected());
    EXPECT_EQ(printPage()->taskView()->JobElement_get(), rows[1]->JobElement_get());
    // Exactly one entry: the click asks for the preview of the picked row and of no other.
    EXPECT_EQ(Pemberlin::Queued_Get(), std::vector<std::wstring>{b}) << "the click asks for its preview";
    Frame_Shot("centre", "centre_print_start_row_picked");

    Post_And_Wait(EBrannochId::Print_Start_Request, L"");
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    EXPECT_EQ(File_Of(queued), b);
    // Next takes the job out of the queue, so a second call finding nothing proves that the
    // request printed the one picked row and nothing else.
    EXPECT_FALSE(pagetest::HoldingQueue().Next());
}

} // namespace centretest
