// The about page and the version page around it, with the information from a test list: one row of
// name and value per entry under a title, the page as wide as its longest text, read-only, made once;
// the version page's one row holding a new about page on each refresh, scrolling when it is larger.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "About_Control.h"
#include "DUI_Helper.h"
#include "RowLayoutUI.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "VersionInfo_Control.h"

using settingstest::CErrorLogMark;

namespace
{
// Makes a new list on each call, so a test can change its copy and still compare the page with the
// unchanged entries.
Info_About::InfoList about_Three()
{
    return {{L"Printer type", L"Flat"}, {L"Main board", L"1.2.3.4"}, {L"Software", L"2026-12-01"}};
}

class AboutVersionPage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The window and its pages go before the source they read from. The source is a static
        // setting and would otherwise stay in force for later tests.
        m_host.reset();
        About_Control::DisplaySource_Test_Set(nullptr);
    }
    // The information the pages read: a title and the list; ok false gives the same, failed.
    static void list(Info_About::InfoList entries, bool ok = true)
    {
        // The lambda owns the entries and gives the same list on each read. It fills the data
        // before it returns ok, so a read reported as failed still carries a title and rows. Call
        // it before the page is opened.
        About_Control::DisplaySource_Test_Set([entries = std::move(entries), ok](Info_About::SDisplayData& data) {
            data.title = L"About";
            data.infoList = entries;
            return ok;
        });
    }
    // A second call replaces the window and destroys the page in it, so pointers from an earlier
    // call must not be used afterwards.
    template <class TPage>
    TPage* open(int width = 800, int height = 600)
    {
        m_host = std::make_unique<UiTestKit::HostWindow>(width, height);
        auto* page = new TPage(m_host->pmp());
        m_host->add(page);
        m_host->show();
        UiTestKit::pump();
        return page;
    }

    // Declared first, hence destroyed last, after any window still open.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
};
} // namespace

TEST_F(AboutVersionPage, OneRowOfNameAndValuePerEntryUnderTheTitle)
{
    list(about_Three());
    EXPECT_UI_TREE_GOLDEN("About_Control", [](DuiLib::CPaintManagerUI& pm) { return new About_Control(&pm); });
    auto* page = open<About_Control>();
    ASSERT_NE(page->Title_Get(), nullptr);
    EXPECT_EQ(page->Title_Get()->GetText().str(), L"About");
    ASSERT_EQ(page->Labels_Get().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        const auto& [name, value] = page->Labels_Get()[i];
        EXPECT_EQ(name->GetText().str(), about_Three()[i].first);
        EXPECT_EQ(value->GetText().str(), about_Three()[i].second);
        EXPECT_EQ(name->GetPos().top, value->GetPos().top) << "one row";
        EXPECT_LT(name->GetPos().left, value->GetPos().left);
    }
    // Compares the title's width with the span from the left edge of a name to the right edge of
    // its value, not with one label.
    EXPECT_GE(page->Title_Get()->GetPos().right - page->Title_Get()->GetPos().left,
              page->Labels_Get()[0].second->GetPos().right - page->Labels_Get()[0].first->GetPos().left)
        << "the title spans both columns";
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "About_Control", "three_entries");

    // A second Initialize by an owner changes nothing.
    EXPECT_TRUE(page->Initialize());
    EXPECT_EQ(page->Labels_Get().size(), 3u);
    // One title and three rows of two labels make seven. A second build would leave more of them
    // in the tree even if Labels_Get still gave three.
    EXPECT_EQ(UiTestKit::findAll<DuiLib::CLabelUI>(page).size(), 7u);
}

TEST_F(AboutVersionPage, AnEmptyListGivesTheTitleOnlyAndAFailedReadShowsWhatItHas)
{
    list({});
    auto* page = open<About_Control>();
    EXPECT_TRUE(page->Labels_Get().empty());
    // The one label left is the title.
    EXPECT_EQ(UiTestKit::findAll<DuiLib::CLabelUI>(page).size(), 1u);

    // The source returns false here but has filled both entries, and the page is expected to show
    // them.
    list({{L"A", L"1"}, {L"B", L"2"}}, false);
    page = open<About_Control>();
    ASSERT_EQ(page->Labels_Get().size(), 2u);
    EXPECT_EQ(page->Labels_Get()[1].second->GetText().str(), L"2");
}

TEST_F(AboutVersionPage, ALongValueWidensThePage)
{
    list(about_Three());
    // Only the number is kept, because the next open destroys this page.
    const int shortWidth = open<About_Control>()->GetFixedWidth();
    Info_About::InfoList entries = about_Three();
    entries[1].second = std::wstring(200, L'W');
    list(entries);
    // The wide window leaves room for the row of 200 letters, so the check below sees the label at
    // no less than its wanted width.
    auto* page = open<About_Control>(1900, 600);
    EXPECT_GT(page->GetFixedWidth(), shortWidth);
    EXPECT_GE(page->Labels_Get()[1].second->GetPos().right - page->Labels_Get()[1].second->GetPos().left,
              page->Labels_Get()[1].second->GetFixedWidth());
}

TEST_F(AboutVersionPage, ClicksAndKeysChangeNothing)
{
    list(about_Three());
    // Made before the page, so a message sent while the page is built would be recorded as well.
    UiTestKit::BusRecorder bus;
    auto* page = open<About_Control>();
    const std::string treeBefore = UiTestKit::treeDump(page);
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::click(page->Labels_Get()[0].second));
    ASSERT_TRUE(UiTestKit::click(page->Title_Get()));
    ASSERT_TRUE(UiTestKit::key(m_host->hwnd(), VK_RETURN));
    UiTestKit::pump();
    // The whole tree is compared as text, which covers any control of the page and not just the
    // three that were used.
    EXPECT_EQ(UiTestKit::treeDump(page), treeBefore);
    EXPECT_TRUE(bus.messages().empty());
    EXPECT_FALSE(errors.Has("failure"));
}

TEST_F(AboutVersionPage, TheVersionPageHoldsOneAboutPageAndMakesItAnewOnRefresh)
{
    list(about_Three());
    EXPECT_UI_TREE_GOLDEN("VersionInfo_Control", [](DuiLib::CPaintManagerUI& pm) { return new VersionInfo_Control(&pm); });
    auto* page = open<VersionInfo_Control>();
    RowLayoutUI* rows = page->Rows_Get();
    ASSERT_NE(rows, nullptr);
    // The row layout is the page's only child; the about page sits in that layout's single row.
    EXPECT_EQ(page->GetCount(), 1);
    EXPECT_EQ(rows->DataCount(), 1);
    ASSERT_NE(page->About_Get(), nullptr);
    EXPECT_EQ(page->About_Get()->Labels_Get().size(), 3u);
    ASSERT_NE(rows->GetVerticalScrollBar(), nullptr);
    ASSERT_NE(rows->GetHorizontalScrollBar(), nullptr);
    EXPECT_EQ(rows->GetVerticalScrollBar()->GetFixedWidth(), 16);
    EXPECT_EQ(rows->GetHorizontalScrollBar()->GetFixedHeight(), 16);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "VersionInfo_Control", "shown");

    // Each refresh destroys the earlier page (the sanitizer build sees it freed once).
    for (int refresh = 0; refresh < 2; ++refresh)
    {
        // Kept for comparison only. The refresh destroys the object, so the pointer must not be
        // followed after the next line.
        About_Control* before = page->About_Get();
        EXPECT_TRUE(page->refresh_all_control());
        UiTestKit::pump();
        EXPECT_NE(page->About_Get(), before);
        EXPECT_EQ(rows->DataCount(), 1);
        // Counted in the tree, since About_Get would name the new page even if the old one were
        // still in a row.
        EXPECT_EQ(UiTestKit::findAll<About_Control>(page).size(), 1u);
    }
}

TEST_F(AboutVersionPage, AListLargerThanTheFrameScrollsAndKeepsItsSize)
{
    Info_About::InfoList entries;
    // Forty rows are too high and values of 120 letters too wide for a frame of 400 by 300, so
    // both scroll ranges must be above zero.
    for (int i = 0; i < 40; ++i)
        entries.emplace_back(L"Entry " + std::to_wstring(i), std::wstring(120, L'V'));
    list(entries);
    auto* page = open<VersionInfo_Control>(400, 300);
    About_Control* about = page->About_Get();
    ASSERT_NE(about, nullptr);
    const SIZE range = page->Rows_Get()->GetScrollRange();
    EXPECT_GT(range.cx, 0);
    EXPECT_GT(range.cy, 0);
    // The page is laid out at its full fixed size and not squeezed into the frame.
    EXPECT_EQ(about->GetPos().right - about->GetPos().left, about->GetFixedWidth());
    EXPECT_EQ(about->GetPos().bottom - about->GetPos().top, about->GetFixedHeight());
    UiTestKit::shot(page, "VersionInfo_Control", "scrolled_frame");
}

TEST_F(AboutVersionPage, ADestroyedVersionPageLeavesTheNotifierListFirst)
{
    list(about_Three());
    auto* page = open<VersionInfo_Control>();
    // Converted to the notifier base while both objects are alive. The list holds base pointers,
    // whose address can differ from that of the page, and a deleted page must not be converted.
    DuiLib::INotifyUI* const frame = page;
    DuiLib::INotifyUI* const about = page->About_Get();
    // AddNotifier refuses a pointer that is already on the list, so false proves the registration
    // and leaves the list as it was.
    EXPECT_FALSE(m_host->pm().AddNotifier(frame)) << "registered";
    EXPECT_FALSE(m_host->pm().AddNotifier(about)) << "registered";
    ASSERT_TRUE(m_host->root()->Remove(page));
    UiTestKit::pump();
    // A notification sent after the pages went reaches no freed notifier (sanitizer build), and
    // neither is on the list any more (the pointers are compared, not followed).
    DuiLib::TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_CLICK;
    msg.pSender = m_host->root();
    m_host->pm().SendNotify(msg);
    for (DuiLib::INotifyUI* gone : {frame, about})
    {
        // True means the pointer was absent, but the call has now added a dead one. It is taken
        // off at once, before anything else is sent.
        EXPECT_TRUE(m_host->pm().AddNotifier(gone));
        m_host->pm().RemoveNotifier(gone);
    }
}
