// The job property dialog opened as the task list opens it (a modal window over a host window): its
// parts and size, the region kept in step with the picture, the colour-density panel and its stores,
// the ink estimate's parameters, a failed build, a queued job and the close with an edit pending
// (texts in the id-text mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "CheckBoxUI_Custom.h"
#include "ColorDensity_Control.h"
#include "ComboUI_Custom.h"
#include "CommonDlgTitle_Control.h"
#include "CopyConfig_Control.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "InkQuantity_Main_Control.h"
#include "JobBasicConfig_Control.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "JobProperty_Control.h"
#include "JobPropertyTestSupport.h"
#include "MessageBoxUI.h"
#include "PrintElement_Job.h"
#include "PrintWayConfig_Control.h"
#include "PrintWayPagesTestSupport.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using jobpropertytest::StoredJob;
using settingstest::CErrorLogMark;

namespace
{
// Counts destructor runs over the whole test program and is never reset, so `run` compares it with
// a value taken just before it makes its dialog.
int g_jobPropertyFreed = 0;

// Behaves as the real dialog, with the inherited constructors, and adds only the count. `run`
// always opens this type, because the dialog is freed by its own closing and a test holding the
// raw pointer could not otherwise tell when that happened.
class ProbedJobProperty : public JobProperty_Control
{
public:
    using JobProperty_Control::JobProperty_Control;
    // Overrides a virtual destructor, so the count also rises when the dialog is deleted through a
    // pointer to one of its bases.
    ~ProbedJobProperty() override { ++g_jobPropertyFreed; }
};

using DialogAnswer = std::function<void(JobProperty_Control&, UiTestKit::ModalContext&)>;

SIZE ClientSize(const JobProperty_Control& dialog)
{
    const RECT rect = dialog.GetClientRect();
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}
// SIZE is a plain Windows struct without a comparison operator, so both sides are compared by
// hand.
bool SizeSame(SIZE a, SIZE b)
{
    return a.cx == b.cx && a.cy == b.cy;
}
// True when the grid's fixed size is what its present contents ask for. It turns false when a row
// appears or goes and nobody sets the fixed size again, which is what the print-way test looks
// for.
bool FixedToPreferred(GridLayoutUI* grid)
{
    const SIZE preferred = grid->PreferredContainerSize();
    return grid->GetFixedWidth() == preferred.cx && grid->GetFixedHeight() == preferred.cy;
}

// Holds the job that the dialogs edit and opens them through `run`. Tests compare two views of
// that job: `info()` is the object in memory, `StoredJob()` is what the last accepted save left.
// The two differ after a refused save.
class JobPropertyDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Texts come out as ids such as "S397" from here on, so expectations do not depend on a
        // language. Tests that take shots switch to words with a `WordsShown` object.
        CSerialize_LocalString::IdText_Set(true);
        ASSERT_TRUE(Belcaster::Initialize());
        m_job = jobpropertytest::Job500_Make("dialog.prt");
        ASSERT_TRUE(m_job);
        // The dialog's build needs a density of the job for every carriage colour. Without this
        // call each `run` would end with 0, as in ColourWithoutJobDensityEndsTheDialog.
        Densities_Set(true);
    }
    // gtest calls this even when SetUp or the test body stopped at an ASSERT, so what SetUp
    // switched on is undone however the test ended.
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        wendlecot_test::RecordSet_Refuse("");
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    // Needs the job made by SetUp; a failed ASSERT there skips the test body. The reference is to
    // the job's live object, so a test sees at once what the dialog's pages change in memory.
    JobInformation& info() { return *m_job->JobInformation_Get(); }

    // A density of the job for every carriage colour (all but the last when `every` is false).
    void Densities_Set(bool every)
    {
        std::vector<EColorCode> codes;
        ASSERT_TRUE(GC_Helper::CartUnit().ColorCode_list(codes, false));
        // Two colours are the least the tests can work with: rows 0 and 1 are both edited, and
        // dropping the last colour must still leave a density in the list.
        ASSERT_GE(codes.size(), 2u);
        if (!every)
            codes.pop_back();
        std::vector<SColorDensity> list;
        // Gives every colour a different density, 90, 89, 88 and so on, so a value stored under
        // the wrong row shows up. The values also differ from those the tests type: row 1 starts
        // at 89 and a test later types 33 there.
        for (size_t i = 0; i < codes.size(); ++i)
            list.push_back(SColorDensity{codes[i], 90 - static_cast<int>(i), 0, 1});
        ColorDensity_Array array;
        ASSERT_TRUE(array.ColorDensity_list(list));
        ASSERT_TRUE(info().colorDensityParamArray(array));
        // Saves the list as well, so that memory and the stored job start out equal and a later
        // difference comes from the test. An ASSERT failing in this helper returns from the helper
        // alone; a caller in a test body carries on with the failure recorded.
        ASSERT_TRUE(Belcaster::Serialize_JobInformation().Serialize());
    }

    // Opens the dialog as the task list does and runs `answer` inside its modal loop; the answer
    // ends with the dialog closed. The result of ShowModal; the dialog is freed when this returns.
    // Without an answer the dialog is expected to end before its modal loop shows it.
    UINT run(HWND owner, const DialogAnswer& answer)
    {
        // Taken before the dialog exists, so the wait and the check at the end concern this dialog
        // and not those of earlier runs.
        const int freedBefore = g_jobPropertyFreed;
        // A raw pointer on purpose: once the window exists, closing it frees the dialog. The one
        // `delete` below belongs to the path on which no window was made.
        auto* dialog = new ProbedJobProperty(m_job);
        // Has to be registered before ShowModal, which blocks until the dialog is closed; the
        // answer runs inside that call. An empty `answer` registers nothing, so a dialog that did
        // reach its modal loop would be an unexpected one.
        if (answer)
            UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [dialog, answer](UiTestKit::ModalContext& modal) {
            // Fails if some other window, such as a message box, came up in the dialog's place.
            // The ASSERT leaves this lambda only, and the remaining code of `run` still executes.
            ASSERT_EQ(modal.window(), dialog);
            EXPECT_EQ(modal.record().title, L"JobProperty_Control");
            answer(*dialog, modal);
        });
        if (!dialog->Create(owner, L"JobProperty_Control", 0x10CF0000, 0))
        {
            ADD_FAILURE() << "the dialog's window was not created";
            // No window means no close that would free the object. The 0 returned next equals the
            // result of a failed build, and the recorded failure tells the two apart.
            delete dialog;
            return 0;
        }
        dialog->CenterWindow();
        // `dialog` may already be freed when this returns, so nothing below touches the pointer;
        // the counter is asked instead.
        const UINT result = dialog->ShowModal();
        // Waits for "more than before" and so stops at the first destructor run. The exact
        // comparison comes after a further pump, which lets messages still queued be handled and
        // would reveal a second run.
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return g_jobPropertyFreed > freedBefore; }));
        UiTestKit::pump();
        EXPECT_EQ(g_jobPropertyFreed, freedBefore + 1);
        return result;
    }
    // Static, so that answers which capture nothing can call it. An answer has to end with this or
    // with `modal.close`, since the modal loop goes on until the dialog is closed.
    static void closeByTitle(JobProperty_Control& dialog) { EXPECT_TRUE(UiTestKit::click(dialog.TitleBar_Get()->CloseButton_Get())); }
    // Rows follow the order of the job's density list: row 0 is checked against
    // `ColorDensity_list().at(0)`. A row that does not exist throws from `at` instead of giving a
    // bad pointer.
    static EditUI_Custom* densityEdit(JobProperty_Control& dialog, size_t row)
    {
        return dialog.ColorDensityPage_Get()->Rows_Get().at(row).density;
    }

    // Built with the fixture, before SetUp runs, and declared ahead of the job so that it is
    // destroyed after it.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    // The fixture keeps its own share of the job, so `info()` stays usable after the dialog has
    // been freed and the same job can be opened a second time.
    std::shared_ptr<PrintElement_Job> m_job;
};
} // namespace

TEST_F(JobPropertyDialog, OpensWithEveryPartAtTheMainGridsSize)
{
    // Written before the dialog opens. Without a preview the selector's picture rectangle has no
    // width, as the next test shows.
    jobpagestest::Preview_Write(*m_job, 1000, 600);
    UiTestKit::HostWindow host;
    host.show();
    const UINT result = run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext& modal) {
        ASSERT_NE(dialog.MainGrid_Get(), nullptr);
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S229 S354"), nullptr);
        // The list type is spelled out because the parts have different pointer types, from which
        // a braced list could not deduce a common one.
        for (DuiLib::CControlUI* part : std::initializer_list<DuiLib::CControlUI*>{
                 dialog.TitleBar_Get(), dialog.Selector_Get(), dialog.BasicPage_Get(), dialog.CopyPage_Get(), dialog.RegionPage_Get(),
                 dialog.PrintWayPage_Get(), dialog.InkButton_Get(), dialog.PanelButton_Get()})
        {
            ASSERT_NE(part, nullptr);
            EXPECT_TRUE(part->IsVisible());
        }
        EXPECT_EQ(dialog.InkButton_Get()->GetText().str(), L"S214 S423");
        EXPECT_EQ(dialog.PanelButton_Get()->GetText().str(), L"S210 S399");
        EXPECT_EQ(dialog.SaveButton_Get()->GetText().str(), L"S397");
        // The panel starts hidden, although its save button already exists and can be asked for
        // its text.
        EXPECT_FALSE(dialog.Panel_Get()->IsVisible());
        EXPECT_EQ(dialog.Selector_Get()->GetFixedWidth(), 400);
        EXPECT_EQ(dialog.Selector_Get()->GetFixedHeight(), 300);
        EXPECT_GT(dialog.Selector_Get()->ImageRect_Get().right, dialog.Selector_Get()->ImageRect_Get().left) << "the preview is drawn";
        // The window must be exactly as large as its contents ask: smaller would cut parts off,
        // larger would leave a bare strip.
        EXPECT_TRUE(SizeSame(ClientSize(dialog), dialog.MainGrid_Get()->PreferredContainerSize()));
        DuiLib::CPaintManagerUI* pm = modal.root()->GetManager();
        const RECT box = pm->GetSizeBox();
        EXPECT_EQ(box.left + box.top + box.right + box.bottom, 0) << "not resizable by its border";
        EXPECT_EQ(pm->GetRoundCorner().cx, 10);
        UiTestKit::expectGeometryValid(modal.root());
        closeByTitle(dialog);
    });
    // 1 is the result of a close by the title; 0 stands for a dialog whose build failed.
    EXPECT_EQ(result, 1u);
    // The shot, of the dialog opened again in the operator's words (the texts above read the ids).
    const UiTestKit::WordsShown words;
    // A second dialog on the same job, possible because the first is already freed when its `run`
    // returns. `words` lives to the end of the test and so covers the whole of this run.
    EXPECT_EQ(run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext& modal) {
                  UiTestKit::expectGeometryValid(modal.root());
                  UiTestKit::shot(dialog.GetHWND(), "JobProperty_Control", "panel_hidden");
                  closeByTitle(dialog);
              }),
              1u);
}

TEST_F(JobPropertyDialog, MissingPreviewStillTakesATypedRegion)
{
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
        EXPECT_EQ(dialog.Selector_Get()->ImageRect_Get().right, dialog.Selector_Get()->ImageRect_Get().left) << "no picture";
        ASSERT_TRUE(UiTestKit::toggle(dialog.RegionPage_Get()->Enable_Get()));
        // Leaving the edit is what stores the value; typing alone does not get it into the job.
        ASSERT_TRUE(UiTestKit::typeAndLeave(dialog.RegionPage_Get()->W_Get(), L"100"));
        closeByTitle(dialog);
    });
    // Read after `run`, when the dialog is gone, so the values come from what was saved and not
    // from the page.
    EXPECT_EQ(StoredJob()->RegionConfig().Width_mm, 100.0f);
    EXPECT_TRUE(StoredJob()->RegionConfig().Enable);
}

// The region typed on the page moves the picture's rectangle; the picture raises nothing back.
TEST_F(JobPropertyDialog, TypedRegionMovesThePicture)
{
    jobpagestest::Preview_Write(*m_job, 1000, 600);
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [this](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
        // The spies are locals of this answer while the dialog outlives it, so both connections
        // are cut before the close. A signal raised during closing would otherwise reach a
        // destroyed spy.
        jobpropertytest::SActionSpy pageSpy;
        jobpropertytest::SActionSpy selectorSpy;
        RegionConfig_Control* page = dialog.RegionPage_Get();
        SelectImageRegion_Control* selector = dialog.Selector_Get();
        auto pageConnection = page->connect_RunAction(pageSpy.slot<EActionType_RegionConfig_Control, RegionConfig_Control*>());
        auto selectorConnection =
            selector->connect_RunAction(selectorSpy.slot<EActionType_SelectImageRegion_Control, SelectImageRegion_Control*>());
        // Happens after the spies are connected and may itself raise a signal. The loop therefore
        // compares the count with its value before each edit and not with a fixed number.
        ASSERT_TRUE(UiTestKit::toggle(page->Enable_Get()));
        const RECT before = selector->RegionRect_Get();
        const std::pair<EditUI_Custom*, const wchar_t*> typed[] = {
            {page->X_Get(), L"50"}, {page->Y_Get(), L"20"}, {page->W_Get(), L"100"}, {page->H_Get(), L"80"}};
        for (const auto& [edit, text] : typed)
        {
            const int signalsBefore = pageSpy.count;
            ASSERT_TRUE(UiTestKit::typeAndLeave(edit, text));
            // Exactly one signal per edit left: none would leave the picture behind, two would
            // mean the change came back to the page.
            EXPECT_EQ(pageSpy.count, signalsBefore + 1);
            EXPECT_EQ(selector->m_region, info().RegionConfig());
        }
        // The page takes offsets from the left and the job stores X from the right: 50 typed, 100
        // wide and 350 stored add up to 500. For Y, 20, 80 and 200 add up to 300. The extra
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        EXPECT_EQ(info().RegionConfig(), (SRegionConfig{true, 350, 200, 100, 80}));
        EXPECT_NE(selector->RegionRect_Get().right - selector->RegionRect_Get().left, before.right - before.left);
        // If the picture answered a region set from the page with a signal of its own, page and
        // picture would go on updating each other.
        EXPECT_EQ(selectorSpy.count, 0);
        pageConnection.disconnect();
        selectorConnection.disconnect();
        closeByTitle(dialog);
    });
}

// Three moves of a drag on the picture: the page's fields and the job follow each; the page raises
// nothing.
TEST_F(JobPropertyDialog, DragOnThePictureUpdatesThePageEachMove)
{
    jobpagestest::Preview_Write(*m_job, 1000, 600);
    // Set in the job before the dialog opens, so the rectangle is on the picture from the start
    // and can be taken hold of.
    ASSERT_TRUE(info().RegionConfig(SRegionConfig{true, 350, 200, 100, 80}));
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [this](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
        RegionConfig_Control* page = dialog.RegionPage_Get();
        SelectImageRegion_Control* selector = dialog.Selector_Get();
        jobpropertytest::SActionSpy pageSpy;
        auto pageConnection = page->connect_RunAction(pageSpy.slot<EActionType_RegionConfig_Control, RegionConfig_Control*>());
        // Filled during the drag and compared afterwards, so that the state after every single
        // move is kept and not just the final one.
        std::vector<std::wstring> shownX;
        std::vector<SRegionConfig> stored;
        // Connected after the dialog's slot: sees what the dialog made of each move.
        auto selectorConnection = selector->connect_RunAction([&](EActionType_SelectImageRegion_Control, SelectImageRegion_Control*, void*) {
            shownX.push_back(page->X_Get()->GetText().str());
            stored.push_back(info().RegionConfig());
            EXPECT_EQ(info().RegionConfig(), selector->m_region);
            return true;
        });
        const RECT r = selector->RegionRect_Get();
        // The middle of the rectangle, well away from its edges, so the drag shifts the region as
        // a whole.
        const POINT from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // Hands events straight to the control, so the drag depends neither on the real cursor nor
        // on window messages.
        const auto event = [selector](int type, POINT point) {
            DuiLib::TEventUI e;
            e.Type = type;
            e.pSender = selector;
            e.ptMouse = point;
            selector->Event(e);
        };
        event(DuiLib::UIEVENT_SETCURSOR, from);
        event(DuiLib::UIEVENT_BUTTONDOWN, from);
        for (int i = 1; i <= 3; ++i)
        {
            // The points are computed from the start and not from the previous move: (12, 6), (24,
            // 12), (36, 18). The button is released at the last of them, so the release adds no
            // distance.
            const POINT at{from.x + 12 * i, from.y + 6 * i};
            event(DuiLib::UIEVENT_SETCURSOR, at);
            event(DuiLib::UIEVENT_MOUSEMOVE, at);
        }
        event(DuiLib::UIEVENT_BUTTONUP, POINT{from.x + 36, from.y + 18});
        // At least three, because the release may raise a signal too. The loop below compares the
        // first three entries, which belong to the moves, and this ASSERT keeps its indexes in
        // range.
        ASSERT_GE(stored.size(), 3u);
        for (size_t i = 1; i < 3; ++i)
        {
            EXPECT_NE(shownX[i], shownX[i - 1]) << i;
            EXPECT_LT(stored[i].X_mm, stored[i - 1].X_mm) << "moved right on the picture, the offset from the right shrinks";
        }
        // By the end of the drag the region is in the saved list as well, not just in memory.
        EXPECT_EQ(StoredJob()->RegionConfig(), info().RegionConfig());
        EXPECT_EQ(pageSpy.count, 0);
        pageConnection.disconnect();
        selectorConnection.disconnect();
        closeByTitle(dialog);
    });
}

// The panel grows the window to the right and returns it to its size exactly; the title's close
// with the panel open ends the dialog with 1 and keeps what the pages stored.
TEST_F(JobPropertyDialog, PanelGrowsAndShrinksTheWindowAndTitleCloses)
{
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    host.show();
    const UINT result = run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext& modal) {
        // Compared with the window after the panel was shown and hidden again; a width added and
        // taken back unequally would make the window creep with every pair of clicks.
        const RECT before = dialog.GetWindowRect();
        ASSERT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
        EXPECT_TRUE(dialog.Panel_Get()->IsVisible());
        const RECT shown = dialog.GetWindowRect();
        EXPECT_GT(shown.right - shown.left, before.right - before.left);
        EXPECT_TRUE(SizeSame(ClientSize(dialog), dialog.MainGrid_Get()->PreferredContainerSize()));
        UiTestKit::expectGeometryValid(modal.root());
        UiTestKit::shot(dialog.GetHWND(), "JobProperty_Control", "panel_shown");
        ASSERT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
        const RECT hidden = dialog.GetWindowRect();
        EXPECT_EQ(hidden.right - hidden.left, before.right - before.left);
        EXPECT_EQ(hidden.bottom - hidden.top, before.bottom - before.top);
        // The same button shows and hides the panel, so this third click opens it again for the
        // typing and for a close with the panel open.
        ASSERT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
        ASSERT_TRUE(UiTestKit::typeAndLeave(densityEdit(dialog, 0), L"42"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(dialog.CopyPage_Get()->Edit_Get(0), L"3"));
        closeByTitle(dialog);
    });
    EXPECT_EQ(result, 1u);
    const auto stored = StoredJob();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->colorDensityParamArray().ColorDensity_list().at(0).Density, 42);
    // `Edit_Get(0)` of the copy page is the X count; the Y count is `Edit_Get(1)`.
    EXPECT_EQ(stored->CopyConfig().xCopyCount, 3);
}

namespace
{
// The rectangles of the shown controls below `control` that draw something (containers draw only
// their ground, which is what is probed).
void DrawnRects_Collect(DuiLib::CControlUI* control, std::vector<RECT>& rects)
{
    auto* box = dynamic_cast<DuiLib::CContainerUI*>(control);
    if (!box)
        return;
    for (int index = 0; index < box->GetCount(); ++index)
    {
        DuiLib::CControlUI* child = box->GetItemAt(index);
        if (!child || !child->IsVisible())
            continue;
        if (dynamic_cast<DuiLib::CContainerUI*>(child))
            DrawnRects_Collect(child, rects);
        else
            rects.push_back(child->GetPos());
    }
}
// Left and top belong to the rectangle, right and bottom do not, as is usual for RECT: from 0 to
// 10 it covers 0 to 9. Cells that touch therefore never claim the same pixel.
bool Inside(const RECT& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}
} // namespace

// The colour-density page sits in the panel without its settings ground and frame: its grid keeps
// only a left margin there, so a frame would run under its last column and row, the white edits
// covering it. Every pixel of the page that no label or edit covers shows the dialog's ground, as
// the panel beside the save button does.
TEST_F(JobPropertyDialog, PanelPageShowsTheDialogGroundAroundItsCells)
{
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
        ASSERT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
        UiTestKit::pump();
        const UiTestKit::RenderedImage image = UiTestKit::render(dialog.GetHWND());
        const RECT page = dialog.ColorDensityPage_Get()->GetPos();
        const RECT save = dialog.SaveButton_Get()->GetPos();
        // The sample is taken 2 pixels inside the page's left edge at the height of the save
        // button. This makes sure the spot lies left of the button and not on it.
        ASSERT_GT(save.left - 4, page.left + 2) << "room in the panel beside the save button";
        // Keeps the pixel reads of the loops below within the picture.
        ASSERT_LE(page.right, image.width);
        ASSERT_LE(page.bottom, image.height);
        const uint32_t ground = image.pixel(page.left + 2, (save.top + save.bottom) / 2);
        std::vector<RECT> drawn;
        DrawnRects_Collect(dialog.ColorDensityPage_Get(), drawn);
        int free = 0;
        int differing = 0;
        std::string first;
        for (int y = page.top; y < page.bottom; ++y)
            for (int x = page.left; x < page.right; ++x)
            {
                if (std::any_of(drawn.begin(), drawn.end(), [x, y](const RECT& r) { return Inside(r, x, y); }))
                    continue;
                ++free;
                if (image.pixel(x, y) == ground)
                    continue;
                // The increment comes after the comparison, so the place is written down for the
                // first differing pixel only while the count goes on.
                if (differing++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y);
            }
        // Without a single free pixel the next check would pass having compared nothing.
        EXPECT_GT(free, 0);
        EXPECT_EQ(differing, 0) << "of " << free << " pixels around the cells, the first at " << first;
        closeByTitle(dialog);
    });
}

// A carriage colour without a density of the job: the build stops, the failure box shows over the
// owner and the dialog ends with 0 without staying open.
TEST_F(JobPropertyDialog, ColourWithoutJobDensityEndsTheDialog)
{
    // Replaces the full list from SetUp with one that lacks the last carriage colour, in memory
    // and in the saved list.
    Densities_Set(false);
    UiTestKit::HostWindow host;
    host.show();
    std::wstring boxText;
    // Registered here because `run` gets no answer and expects no window itself. The box is closed
    // with IDOK from inside its own modal loop.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        boxText = box->Param_Get().text;
        modal.close(IDOK);
    });
    const CErrorLogMark mark;
    const size_t seen = UiTestKit::modalsSeen().size();
    // The null answer says that the dialog must not reach its modal loop. `run` still checks that
    // it was freed, since a failed build has to release it too.
    const UINT result = run(host.hwnd(), nullptr);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen + 1) << "the box only: the empty dialog never ran";
    EXPECT_EQ(boxText, UiTestKit::localString(155));
    EXPECT_TRUE(mark.Has("failure"));
    // Shows that the expected box really came up; an expectation never met would still be pending.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

// A density typed in the job's panel is corrected, stored in the job and the job list saved; a
// refused save shows the failure box and keeps the density in memory.
TEST_F(JobPropertyDialog, DensityEditsStoreIntoTheJob)
{
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [this](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
        ASSERT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
        ASSERT_TRUE(UiTestKit::typeAndLeave(densityEdit(dialog, 0), L"150"));
        // 150 is above the upper limit, so the edit itself shows the corrected 100, and the same
        // number is then looked for in memory and in the saved job.
        EXPECT_EQ(densityEdit(dialog, 0)->GetText().str(), L"100");
        EXPECT_EQ(info().colorDensityParamArray().ColorDensity_list().at(0).Density, 100);
        EXPECT_EQ(StoredJob()->colorDensityParamArray().ColorDensity_list().at(0).Density, 100);

        // Refused only after the first edit was saved, so the failure belongs to the edit of row 1
        // alone.
        wendlecot_test::Serialize_Refuse(L"JobInformation.xml");
        std::wstring boxText;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            boxText = box->Param_Get().text;
            modal.close(IDOK);
        });
        ASSERT_TRUE(UiTestKit::typeAndLeave(densityEdit(dialog, 1), L"33"));
        // The box's answer writes to `boxText`, a local captured by reference, so it has to have
        // run before the text is compared and before this scope ends.
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        EXPECT_EQ(boxText, UiTestKit::localString(155));
        EXPECT_EQ(info().colorDensityParamArray().ColorDensity_list().at(1).Density, 33);
        wendlecot_test::Serialize_Refuse(L"");
        // The saved list still has the density row 1 started with, 90 - 1 = 89.
        EXPECT_NE(StoredJob()->colorDensityParamArray().ColorDensity_list().at(1).Density, 33);
        closeByTitle(dialog);
    });
}

// The save button writes the page's rows as the global densities (success box); the job's own stay
// as they were. With the global record refused: "failure" and no box.
TEST_F(JobPropertyDialog, SaveButtonWritesTheGlobalDensities)
{
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [this](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
        ASSERT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
        ASSERT_TRUE(UiTestKit::typeAndLeave(densityEdit(dialog, 0), L"70"));
        // Copied after the 70 was stored in the job by leaving the edit, so the comparison further
        // down covers what the save button does and nothing else.
        const ColorDensity_Array jobBefore = info().colorDensityParamArray();
        std::wstring boxText;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            boxText = box->Param_Get().text;
            modal.close(IDOK);
        });
        ASSERT_TRUE(UiTestKit::click(dialog.SaveButton_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        EXPECT_EQ(boxText, UiTestKit::localString(432));
        std::vector<SColorDensity> rows;
        ASSERT_TRUE(dialog.ColorDensityPage_Get()->colorDensity_list_get(rows));
        // A new object loaded from the store, so the check sees what was written and not values
        // the program still holds in memory.
        CSerialize_ColorDensity fresh;
        ASSERT_TRUE(fresh.Load());
        for (const SColorDensity& row : rows)
        {
            SColorDensity global;
            ASSERT_TRUE(fresh.ColorDensity_get(row.ColorCode, global));
            EXPECT_EQ(global, row);
        }
        EXPECT_EQ(info().colorDensityParamArray(), jobBefore);

        wendlecot_test::RecordSet_Refuse("SColorDensitySettings");
        // No window is expected from here on, so the number seen must stay the same. The mark is
        // set anew so that it covers only this second click.
        const size_t seen = UiTestKit::modalsSeen().size();
        const CErrorLogMark mark;
        ASSERT_TRUE(UiTestKit::click(dialog.SaveButton_Get()));
        // Gives a box that was wrongly opened the chance to appear before the windows are counted.
        UiTestKit::pump();
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
        closeByTitle(dialog);
    });
}

// The ink estimate is opened modally, owned by the dialog, for the job's file and its prints; the
// count is formed in 64 bits and capped (a change from the original's int product, which overflowed).
TEST_F(JobPropertyDialog, InkEstimateIsAskedForTheJobsPrints)
{
    // First case: 2 x 3 copies, printed 4 times, are 24. Second: 10000 x 8000000 is
    // 80,000,000,000, far above INT_MAX, so the count is capped and "failure" is logged.
    const struct
    {
        SCopyConfig copy;
        float side_mm;
        int printTimes;
        int prints;
        bool failure;
    } cases[] = {
        {{2, 3, 0, 0}, 100.0f, 4, 24, false},
        {{10000, 8000000, 0, 0}, 1.0f, 1, INT_MAX, true},
    };
    UiTestKit::HostWindow host;
    host.show();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.prints);
        ASSERT_TRUE(info().RegionConfig(SRegionConfig{true, 0, 0, c.side_mm, c.side_mm}));
        ASSERT_TRUE(info().CopyConfig(c.copy));
        info().PrintTimes(c.printTimes);
        // `c` is captured by reference, which holds because `run` returns only after the dialog
        // has closed, within the same turn of the loop.
        run(host.hwnd(), [this, &c](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
            // The page must show the count as set; had it cut the number down on opening, the
            // product below would be a different one.
            EXPECT_EQ(dialog.CopyPage_Get()->Edit_Get(0)->GetText().str(), std::to_wstring(c.copy.xCopyCount));
            std::wstring path;
            int copies = 0;
            HWND owner = nullptr;
            // The estimate is examined while it is open, and the values are copied to locals
            // because the window is gone once it is closed.
            UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
                auto* estimate = dynamic_cast<InkQuantity_Main_Control*>(modal.window());
                ASSERT_NE(estimate, nullptr);
                EXPECT_EQ(modal.record().title, L"JobProperty_Control");
                path = estimate->RipFilePath_Get();
                copies = estimate->Copies_Get();
                owner = estimate->GetOwnerHWND();
                modal.close(1);
            });
            const CErrorLogMark mark;
            ASSERT_TRUE(UiTestKit::click(dialog.InkButton_Get()));
            ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
            EXPECT_EQ(path, info().JobFileFullPath());
            EXPECT_EQ(copies, c.prints);
            EXPECT_EQ(owner, dialog.GetHWND());
            // The log must have the failure exactly when the count was capped; an ordinary count
            // leaves none.
            EXPECT_EQ(mark.Has("failure"), c.failure) << mark.Text();
            closeByTitle(dialog);
        });
    }
}

TEST(JobPropertyPrintCount, FormedIn64BitsAndCapped)
{
    // 46341 x 46341 is 2,147,488,281, just 4,634 above INT_MAX. Three times INT_MAX exceeds even
    // 64 bits, so a plain product capped at the end would not do. 1000 x 1000 x 2147 stays 483,647
    // below INT_MAX and must come back unchanged.
    const struct
    {
        int64_t x, y, times;
        int prints;
    } cases[] = {
        {2, 3, 4, 24},
        {1, 1, 1, 1},
        {10000, 8000000, 1, INT_MAX},
        {46341, 46341, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {1000, 1000, 2147, 2147000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JobProperty_Control::PrintCount_Get(c.x, c.y, c.times), c.prints) << c.x << " " << c.y << " " << c.times;
}

// A queued job: the pages lock their controls as each does for a job no longer idle; the panel's
// buttons stay usable.
TEST_F(JobPropertyDialog, QueuedJobLocksThePages)
{
    const UiTestKit::WordsShown words;
    // Set before the dialog is opened, so the pages find the job busy when they are built.
    m_job->Status_Set(EPrintElementStatus::Printing);
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext& modal) {
        for (DuiLib::CControlUI* control : dialog.BasicPage_Get()->PageControls_Get())
            EXPECT_FALSE(control->IsEnabled());
        for (DuiLib::CControlUI* control : dialog.CopyPage_Get()->PageControls_Get())
            EXPECT_FALSE(control->IsEnabled());
        EXPECT_FALSE(dialog.RegionPage_Get()->Enable_Get()->IsEnabled());
        EXPECT_FALSE(dialog.PrintWayPage_Get()->PrintWayCombo_Get()->IsEnabled());
        EXPECT_TRUE(dialog.InkButton_Get()->IsEnabled());
        EXPECT_TRUE(dialog.PanelButton_Get()->IsEnabled());
        // The save button sits in the panel, which has to be shown before the button is checked
        // and the shot is taken.
        ASSERT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
        EXPECT_TRUE(dialog.SaveButton_Get()->IsEnabled());
        UiTestKit::expectGeometryValid(modal.root());
        UiTestKit::shot(dialog.GetHWND(), "JobProperty_Control", "queued");
        closeByTitle(dialog);
    });
}

// A count typed and the title's close clicked at once: the edit's leave stores first, and nothing
// reaches the pages once the window is gone.
TEST_F(JobPropertyDialog, PendingEditIsStoredBeforeTheClose)
{
    UiTestKit::HostWindow host;
    host.show();
    const UINT result = run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext&) {
        EditUI_Custom* edit = dialog.CopyPage_Get()->Edit_Get(1);
        ASSERT_TRUE(UiTestKit::click(edit));
        // Selects the old count so that the 7 replaces it; typed behind a 1 it would give 17.
        ASSERT_TRUE(UiTestKit::key(dialog.GetHWND(), 'A', UiTestKit::Control));
        ASSERT_TRUE(UiTestKit::key(dialog.GetHWND(), '7'));
        // The focus is still in the edit here. The click on the title has to make it store first,
        // which is why the test does not leave the edit by itself.
        closeByTitle(dialog);
    });
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(info().CopyConfig().yCopyCount, 7);
    EXPECT_EQ(StoredJob()->CopyConfig().yCopyCount, 7);
}

TEST_F(JobPropertyDialog, WindowTrees)
{
    jobpagestest::Preview_Write(*m_job, 1000, 600);
    UiTestKit::HostWindow host;
    host.show();
    const HWND owner = host.hwnd();
    for (const bool panel : {false, true})
    {
        // `dump` has to be called inside the modal loop, as the window's tree exists only while
        // the dialog is open. Each of the two states has its own golden name.
        const auto build = [this, owner, panel](const auto& dump) {
            run(owner, [dump, panel](JobProperty_Control& dialog, UiTestKit::ModalContext& modal) {
                if (panel)
                {
                    EXPECT_TRUE(UiTestKit::click(dialog.PanelButton_Get()));
                }
                dump(modal.root());
                modal.close(1);
            });
        };
        EXPECT_UI_WINDOW_TREE_GOLDEN(panel ? "JobProperty_Control_panel" : "JobProperty_Control", build);
    }
}

namespace
{
// Over the print-way pages' settings: a print way of two colour groups.
class JobPropertyPrintWay : public JobPropertyDialog
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        printwaytest::Settings_Write();
        ASSERT_TRUE(printwaytest::JobList_Start());
        m_job = printwaytest::Job_Add("ways.prt");
        ASSERT_TRUE(m_job);
        // Needed here too: this job is new, and without densities its dialog would end before
        // showing.
        Densities_Set(true);
    }
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        printwaytest::JobList_Stop();
        CSerialize_LocalString::IdText_Set(false);
    }
};
} // namespace

TEST_F(JobPropertyPrintWay, PrintWayOfTwoGroupsLaysTheDialogOutAgain)
{
    UiTestKit::HostWindow host;
    host.show();
    run(host.hwnd(), [](JobProperty_Control& dialog, UiTestKit::ModalContext& modal) {
        const SIZE before = ClientSize(dialog);
        ComboUI_Custom* combo = dialog.PrintWayPage_Get()->PrintWayCombo_Get();
        // Stays -1 when no entry matches, and the ASSERT below then stops before the combo is
        // asked to pick an entry that does not exist.
        int index = -1;
        for (int i = 0; i < combo->GetCount(); ++i)
        {
            // Found by the entry's user data and not by the text shown, so neither the order nor
            // the wording of the entries matters.
            if (combo->GetItemUserData(i).str() == L"W2")
                index = i;
        }
        ASSERT_GE(index, 0);
        ASSERT_TRUE(UiTestKit::pickItem(combo, index));
        UiTestKit::pump();
        EXPECT_TRUE(dialog.PrintWayPage_Get()->ColorGroupCombo_Get()->IsVisible());
        // The change has to travel outwards: the column of pages grows by the new combo, then the
        // grid around it, then the window. A step left out would keep an old fixed size and cut
        // off the lowest part.
        EXPECT_TRUE(FixedToPreferred(dialog.PageColumn_Get()));
        EXPECT_TRUE(FixedToPreferred(dialog.ContentGrid_Get()));
        EXPECT_TRUE(SizeSame(ClientSize(dialog), dialog.MainGrid_Get()->PreferredContainerSize()));
        EXPECT_GT(ClientSize(dialog).cy, before.cy);
        UiTestKit::expectGeometryValid(modal.root());
        closeByTitle(dialog);
    });
}
