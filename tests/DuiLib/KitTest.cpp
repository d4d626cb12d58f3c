// The window base's messages (size, system commands, keys) and skin file, and the kit's own parts the
// pages lean on: look-up, the answerer for menus and file dialogs, and its failure on a modal nobody
// scripted.
#include "UiTestKit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "DUI_Helper.h"
#include "FileDialog.h"
#include "IUiServices.h"
#include "StaticHelper_Win.h"
#include "UiScreen.h"

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
class MessageWindow : public WindowImplBase
{
public:
    explicit MessageWindow(const wchar_t* skin = L"") : m_skin(skin) {}
    LPCTSTR GetWindowClassName() const override { return L"MessageWindow"; }
    CDuiString GetSkinFile() override { return CDuiString(m_skin); }
    void InitWindow() override { ++m_initWindow; }
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        if (uMsg == WM_SIZE)
        {
            m_lastSize = SIZE{LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam))};
            m_lastSizeKind = wParam;
        }
        if (uMsg == WM_KEYUP)
            m_keysUp.push_back(static_cast<int>(wParam));
        return WindowImplBase::HandleCustomMessage(uMsg, wParam, lParam, bHandled);
    }
    LRESULT OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        m_keysDown.push_back(static_cast<int>(wParam));
        m_ctrlAtKey.push_back(GetKeyState(VK_CONTROL) < 0);
        return WindowImplBase::OnKeyDown(uMsg, wParam, lParam, bHandled);
    }

    std::wstring m_skin;
    int m_initWindow = 0;
    SIZE m_lastSize{};
    WPARAM m_lastSizeKind = 0;
    std::vector<int> m_keysDown;
    std::vector<bool> m_ctrlAtKey;
    std::vector<int> m_keysUp;
};

void kitTest_Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}
} // namespace

TEST(WindowBase, SizeSystemCommandsAndKeys)
{
    auto* window = new MessageWindow();
    window->Create(nullptr, L"Messages", WS_VISIBLE, 0, 0, 0, 200, 100);
    pump();
    EXPECT_EQ(window->m_initWindow, 1);
    window->ResizeClient(300, 150);
    pump();
    EXPECT_EQ(window->m_lastSize.cx, 300);
    EXPECT_EQ(window->m_lastSize.cy, 150);
    EXPECT_FALSE(window->IsZoomed());
    window->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    pump();
    EXPECT_TRUE(window->IsZoomed());
    // Maximised and restored windows report their size, whether the screen changed it or not.
    EXPECT_EQ(window->m_lastSizeKind, SIZE_MAXIMIZED);
    window->PostMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    pump();
    EXPECT_FALSE(window->IsZoomed());
    EXPECT_EQ(window->m_lastSizeKind, SIZE_RESTORED);
    EXPECT_EQ(window->m_lastSize.cx, 300);
    ASSERT_TRUE(key(window->GetHWND(), VK_LEFT, Control));
    ASSERT_TRUE(key(window->GetHWND(), VK_UP));
    // Ctrl goes down and up as a key of its own, as the keyboard sends it.
    EXPECT_EQ(window->m_keysDown, (std::vector<int>{VK_CONTROL, VK_LEFT, VK_UP}));
    EXPECT_EQ(window->m_ctrlAtKey, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(window->m_keysUp, (std::vector<int>{VK_LEFT, VK_CONTROL, VK_UP}));
    delete window;
}

// The skin file gives the window its size, fonts, default text colours, default attribute lists and
// root; a missing file means no root (the window's own set-up still runs).
TEST(WindowBase, SkinFileGivesTheRoot)
{
    const std::filesystem::path skin = std::filesystem::current_path() / "skin";
    CPaintManagerUI::SetResourcePath(skin.wstring().c_str());
    kitTest_Write(skin / "xml" / "MainFrameWnd.xml",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                  "<Window size=\"320,240\" roundcorner=\"4,4\" defaultfontcolor=\"#FFE6E8EC\" disabledfontcolor=\"0xFFA9B0BD\">\n"
                  "  <Font id=\"-1\" name=\"DejaVu Sans\" size=\"13\" default=\"true\"/>\n"
                  "  <Font id=\"2\" name=\"DejaVu Sans\" size=\"16\" bold=\"true\"/>\n"
                  "  <Default name=\"VScrollBar\" value=\"width=&quot;6&quot;\"/>\n"
                  "  <VerticalLayout name=\"root\" bkcolor=\"#FF102030\" inset=\"2,2,2,2\">\n"
                  "    <Label name=\"title\" text=\"Title\" height=\"20\"/>\n"
                  "  </VerticalLayout>\n"
                  "</Window>\n");
    for (const wchar_t* file : {L"xml/MainFrameWnd.xml", L"XML\\mainframewnd.XML"})
    {
        auto* window = new MessageWindow(file);
        window->Create(nullptr, L"Skinned", 0, 0, 0, 0, 100, 100);
        CPaintManagerUI& pm = window->GetPaintManager();
        ASSERT_NE(pm.GetRoot(), nullptr);
        EXPECT_EQ(pm.GetRoot()->GetName(), L"root");
        EXPECT_EQ(pm.GetRoot()->GetBkColor(), 0xFF102030u);
        EXPECT_NE(pm.FindControl(L"title"), nullptr);
        EXPECT_EQ(pm.GetFontInfo(2)->iSize, 16);
        EXPECT_TRUE(pm.GetFontInfo(2)->bBold);
        EXPECT_EQ(pm.GetDefaultFontInfo()->iSize, 13);
        EXPECT_EQ(pm.GetFontInfo(9)->iSize, 13) << "an unknown id is the default font";
        EXPECT_NE(pm.GetDefaultAttributeList(L"VScrollBar"), nullptr);
        EXPECT_EQ(window->GetClientRect().right, 320);
        EXPECT_EQ(pm.GetRoundCorner().cx, 4);
        EXPECT_EQ(pm.GetDefaultFontColor(), 0xFFE6E8ECu);
        EXPECT_EQ(pm.GetDefaultDisabledColor(), 0xFFA9B0BDu);
        EXPECT_EQ(window->m_initWindow, 1);
        pm.AddFont(5, L"DejaVu Sans", 20, false, false, false);
        EXPECT_EQ(pm.GetFontInfo(5)->iSize, 20);
        EXPECT_TRUE(pm.RemoveFont(5));
        EXPECT_EQ(pm.GetFontInfo(5)->iSize, 13);
        delete window;
    }
    auto* bare = new MessageWindow(L"xml/None.xml");
    bare->Create(nullptr, L"Bare", 0, 0, 0, 0, 100, 100);
    EXPECT_EQ(bare->GetPaintManager().GetRoot(), nullptr);
    EXPECT_EQ(bare->GetPaintManager().GetDefaultFontColor(), 0xFF000000u) << "without a skin file the text stays black";
    EXPECT_EQ(bare->m_initWindow, 1);
    delete bare;
}

TEST(TestKit, FindsControlsByTextNameAndType)
{
    HostWindow host(300, 200);
    auto* row = new CHorizontalLayoutUI();
    auto* label = new CLabelUI();
    label->SetText(L"OK");
    auto* button = new CButtonUI();
    button->SetText(L"OK");
    auto* named = new CButtonUI();
    named->SetName(L"apply");
    row->Add(label);
    row->Add(button);
    row->Add(named);
    host.add(row);
    EXPECT_EQ(find<CLabelUI>(host.root(), L"OK"), label);
    EXPECT_EQ(find<CButtonUI>(host.root(), L"OK"), button);
    EXPECT_EQ(find<CButtonUI>(host.root(), L"apply"), named);
    EXPECT_EQ(find<CEditUI>(host.root(), L"OK"), nullptr);
    EXPECT_EQ(findAll<CButtonUI>(host.root()).size(), 2u);
    EXPECT_EQ(findAll<CLabelUI>(host.root()).size(), 3u);
}

// The kit's main gives every UI test binary the pages' environment before its first test: the skin of
// the first style beside the program, the pinned font family and the scripted screen.
TEST(TestKit, EveryBinaryStartsInThePagesEnvironment)
{
    const std::wstring skin = CPaintManagerUI::GetResourcePath().str();
    EXPECT_TRUE(skin.starts_with(CPaintManagerUI::GetInstancePath().str() + L"SkinRes/UIStyle_1")) << std::string(skin.begin(), skin.end());
    int width = 0;
    int height = 0;
    ASSERT_TRUE(StaticHelper_Win::DesktopSize(width, height));
    EXPECT_EQ(width, DesktopWidth);
    EXPECT_EQ(height, DesktopHeight);
    HostWindow host(200, 100);
    host.pm().AddFont(7, L"DejaVu Serif", 14, false, false, false);
    ASSERT_TRUE(DUI_Helper::update_resource_font(host.pmp()));
    EXPECT_EQ(host.pm().GetFontInfo(7)->sFontName, L"DejaVu Sans");
}

// A menu of plain, disabled, ticked and sub-menu items: a disabled item cannot be chosen, a sub-menu's
// item can; the answerer records the items.
TEST(TestKit, MenusAreAnsweredItemByItem)
{
    HostWindow host(300, 200);
    host.show();
    std::vector<SPopupMenuItem> items(4);
    items[0].id = 1;
    items[0].text = L"Plain";
    items[1].id = 2;
    items[1].text = L"Disabled";
    items[1].enabled = false;
    items[2].id = 3;
    items[2].text = L"Ticked";
    items[2].checked = true;
    items[3].text = L"More";
    items[3].children.resize(1);
    items[3].children[0].id = 31;
    items[3].children[0].text = L"Inner";
    int chosen = 0;
    expectModal(EModalKind::Menu, [](ModalContext& m) {
        EXPECT_EQ(m.record().items, (std::vector<std::wstring>{L"Plain", L"Disabled", L"Ticked", L"More"}));
        EXPECT_FALSE(m.chooseMenuItem(2));
        EXPECT_FALSE(m.chooseMenuItem(99));
        EXPECT_TRUE(m.chooseMenuItem(31));
    });
    ASSERT_TRUE(PopupMenu_Show(host.hwnd(), POINT{20, 20}, items, [&chosen](int id) { chosen = id; }));
    ASSERT_TRUE(waitUntil([&chosen] { return chosen != 0; }));
    EXPECT_EQ(chosen, 31);
    // Dismissed: -1.
    chosen = 0;
    expectModal(EModalKind::Menu, cancelAnswer());
    ASSERT_TRUE(PopupMenu_Show(host.hwnd(), POINT{20, 20}, items, [&chosen](int id) { chosen = id; }));
    ASSERT_TRUE(waitUntil([&chosen] { return chosen != 0; }));
    EXPECT_EQ(chosen, -1);
}

TEST(TestKit, FileDialogsAreAnsweredFromTheScript)
{
    HostWindow host(300, 200);
    host.show();
    const std::filesystem::path file = std::filesystem::current_path() / "job.prn";
    std::ofstream(file) << "data";
    SFileDialogRequest request;
    request.title = L"Open";
    request.startPath = std::filesystem::current_path().wstring();
    request.filters = {{L"Jobs", L"*.prn;*.prt"}};
    std::vector<std::wstring> chosen;
    expectModal(EModalKind::FileDialog, acceptFilesAnswer({file.wstring()}));
    ASSERT_TRUE(FileDialog_Run(host.hwnd(), request, chosen));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], file.wstring());
    expectModal(EModalKind::FileDialog, cancelAnswer());
    EXPECT_FALSE(FileDialog_Run(host.hwnd(), request, chosen));
    EXPECT_TRUE(chosen.empty());
}

// Answers a file dialog cannot take fail the test and cancel the dialog at once, never hang it: a file
// to open that is not there is refused before the dialog sees it; a box the dialog opens inside the
// answer (replace an existing file?) is answered as any unexpected modal.
TEST(TestKit, FileDialogAnswersItCannotTakeFailAndCancelIt)
{
    HostWindow host(300, 200);
    host.show();
    const std::filesystem::path folder = std::filesystem::current_path();
    std::ofstream(folder / "kept.prn") << "data";
    SFileDialogRequest request;
    request.startPath = folder.wstring();
    std::vector<std::wstring> chosen;
    bool accepted = true;
    const size_t seenBefore = modalsSeen().size();
    for (const std::wstring& missing : {(folder / "missing.prn").wstring(), std::wstring(L"missing.prn")})
    {
        expectModal(EModalKind::FileDialog, acceptFilesAnswer({missing}));
        EXPECT_NONFATAL_FAILURE(accepted = FileDialog_Run(host.hwnd(), request, chosen), "which does not exist");
        EXPECT_FALSE(accepted);
        EXPECT_TRUE(chosen.empty());
    }
    request.save = true;
    expectModal(EModalKind::FileDialog, acceptFilesAnswer({(folder / "kept.prn").wstring()}));
    EXPECT_NONFATAL_FAILURE(accepted = FileDialog_Run(host.hwnd(), request, chosen), "unexpected message box");
    EXPECT_FALSE(accepted);
    ASSERT_EQ(modalsSeen().size(), seenBefore + 4);
    EXPECT_EQ(modalsSeen().back().kind, EModalKind::MessageBox);
    // The dialog is still the layer's and takes a sound answer.
    expectModal(EModalKind::FileDialog, acceptFilesAnswer({(folder / "new.prn").wstring()}));
    ASSERT_TRUE(FileDialog_Run(host.hwnd(), request, chosen));
    EXPECT_EQ(chosen, std::vector<std::wstring>{(folder / "new.prn").wstring()});
}

// The platform helpers on the layer's screen services (as the program runs them): a FileDialog is the
// layer's dialog, answered by the modal answerer like any other; the desktop is the work area.
TEST(TestKit, PlatformFileDialogsAreTheLayersAndAnsweredFromTheScript)
{
    // The layer installed its services when it loaded; the kit may have put its own over them.
    IUiServices* const before = IUiServices::Installed();
    ASSERT_NE(before, nullptr);
    IUiServices::Install(UiServices_get());
    HostWindow host(300, 200);
    host.show();
    const std::filesystem::path folder = std::filesystem::current_path() / "jobs";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "job.prn") << "data";
    FileDialog dialog;
    dialog.hwndOwner(host.hwnd());
    ASSERT_TRUE(dialog.file_filter().filter_add(L"Jobs", {L"prn", L".prt"}));
    // A folder removed since: the dialog starts in the nearest one that exists.
    dialog.init_full_dir((folder / "gone").wstring());
    std::wstring path;
    // Bare names, as an operator types them: they are taken in the folder the dialog started in.
    expectModal(EModalKind::FileDialog, [](ModalContext& modal) {
        EXPECT_EQ(modal.record().windowClass, L"QFileDialog");
        EXPECT_TRUE(modal.acceptFiles({L"job.prn"}));
    });
    ASSERT_TRUE(dialog.Show(path));
    EXPECT_EQ(path, (folder / "job.prn").wstring());
    dialog.mode(FileDialog::EDialogMode::Save);
    dialog.init_file_name(L"new.prn");
    expectModal(EModalKind::FileDialog, acceptFilesAnswer({L"new.prn"}));
    ASSERT_TRUE(dialog.Show(path));
    EXPECT_EQ(path, (folder / "new.prn").wstring());
    expectModal(EModalKind::FileDialog, cancelAnswer());
    path = L"kept";
    EXPECT_FALSE(dialog.Show(path));
    EXPECT_EQ(path, L"kept");

    int width = 0;
    int height = 0;
    ASSERT_TRUE(StaticHelper_Win::DesktopSize(width, height));
    const RECT work = DesktopWorkArea_get();
    EXPECT_EQ(width, work.right - work.left);
    EXPECT_EQ(height, work.bottom - work.top);
    std::vector<std::wstring> fonts;
    ASSERT_TRUE(StaticHelper_Win::FontNameList_get(fonts));
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), L"DejaVu Sans"), fonts.end());
    IUiServices::Install(before);
}

namespace
{
class KitDialog : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"KitDialog"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
};
KitDialog* g_kitTestDialog = nullptr;
UINT g_kitTestCode = 0;
} // namespace

// A modal nobody scripted fails the test and is closed, so the test goes on.
TEST(TestKit, AnUnexpectedModalFailsAndIsClosed)
{
    HostWindow host(300, 200);
    host.show();
    g_kitTestDialog = new KitDialog();
    g_kitTestDialog->Create(host.hwnd(), L"Surprise", 0, 0, 0, 0, 100, 80);
    EXPECT_NONFATAL_FAILURE(g_kitTestCode = g_kitTestDialog->ShowModal(), "unexpected layer window");
    EXPECT_EQ(g_kitTestCode, static_cast<UINT>(IDCANCEL));
    delete g_kitTestDialog;
    g_kitTestDialog = nullptr;
}
