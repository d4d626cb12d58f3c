// The notification rules of the layer (the contract pages rely on): what a user's input sends, what a
// call from code sends, in which order, to whom. New rules are added to the table here.
#include "UiTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GridLayoutUI.h"

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
// Every notification but the window's start and the focus/typing chatter, with its sender's name and,
// for options, the selection at the moment it was sent.
struct NotifyLog : INotifyUI
{
    // Entries keep the order of dispatch, and a case compares the whole vector, so a missing,
    // extra or swapped notification fails it. A plain entry is "type:sender", as in "click:b"; an
    // option adds its state, as in "selectchanged:o=1", and a combo or list pick adds the index,
    // as in "itemselect:c#2".
    std::vector<std::wstring> seen;
    void Notify(TNotifyUI& msg) override
    {
        const std::wstring type = msg.sType.GetData();
        // Types dropped here leave no trace, so a rule about one of them cannot be checked through
        // this log; the tests for "windowinit" and "timer" bring their own notifier.
        if (type == L"windowinit" || type == L"setfocus" || type == L"textchanged" || type == L"itemclick" || type == L"timer")
            return;
        std::wstring entry = type + L":" + (msg.pSender ? msg.pSender->GetName().GetData() : L"-");
        // The cast gives null for a null sender, so this is fine after the "-" entry. Check boxes
        // match it too, which is why their entries also end in "=0" or "=1". The state is read
        // during the dispatch: a click that is sent before the flip shows the old state.
        if (auto* option = dynamic_cast<COptionUI*>(msg.pSender))
            entry += option->IsSelected() ? L"=1" : L"=0";
        if (type == L"itemselect")
            entry += L"#" + std::to_wstring(msg.wParam);
        seen.push_back(entry);
    }
};

// Returns a control that no container owns yet; the caller has to add it to one. The name matters
// as much as the text, since the logs identify senders by it.
template <class T>
T* notifyRules_Make(const wchar_t* name, const wchar_t* text, int height = 28)
{
    auto* c = new T();
    c->SetName(name);
    c->SetText(text);
    c->SetFixedHeight(height);
    return c;
}

// One row of the table: the scenario and the exact log it must leave. The run function gets a
// shown window and a registered log, so its calls are recorded from the first one on.
struct SRuleCase
{
    // Printed through SCOPED_TRACE when an expectation fails, so it has to tell which case of the
    // table broke.
    const char* rule;
    // Builds the controls into the row, runs the input or calls, and returns the notifications.
    std::function<void(HostWindow& host, CHorizontalLayoutUI* row, NotifyLog& log)> run;
    std::vector<std::wstring> expected;
};
} // namespace

TEST(NotifyRules, Table)
{
    // To add a rule, append a case: put the controls into the row, call pump() before any
    // simulated input, and list every entry the filter of NotifyLog lets through, also those from
    // steps that only prepare the scene.
    const std::vector<SRuleCase> cases = {
        {"a user click flips an ungrouped option and sends click, then selectchanged",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* o = notifyRules_Make<COptionUI>(L"o", L"Option");
             row->Add(o);
             pump();
             // The first click logs "click:o=0" and then "selectchanged:o=1", because the option
             // flips between the two notifications. The second click starts from the selected
             // state and logs "click:o=1", then "selectchanged:o=0".
             click(o);
             click(o);
         },
         {L"click:o=0", L"selectchanged:o=1", L"click:o=1", L"selectchanged:o=0"}},
        {"in a group a click only selects; only the newly selected option notifies",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* a = notifyRules_Make<COptionUI>(L"a", L"A");
             auto* b = notifyRules_Make<COptionUI>(L"b", L"B");
             a->SetGroup(L"g");
             b->SetGroup(L"g");
             row->Add(a);
             row->Add(b);
             // Selected silently, so the log starts with the click on b and not with an entry for
             // a.
             a->Selected(true, false);
             pump();
             click(b);
             // b is already selected now, so this click adds "click:b=1" and no selectchanged.
             // That a lost its selection shows in no entry, hence the separate check below.
             click(b);
             EXPECT_FALSE(a->IsSelected());
         },
         {L"click:b=0", L"selectchanged:b=1", L"click:b=1"}},
        {"Selected(true, false) is silent, Selected(true) notifies",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* o = notifyRules_Make<COptionUI>(L"o", L"Option");
             row->Add(o);
             // The two silent calls leave the option unselected again, so the first Selected(true)
             // below is a real change. The second one changes nothing and sends nothing: four
             // calls, one entry.
             o->Selected(true, false);
             o->Selected(false, false);
             o->Selected(true);
             o->Selected(true);
         },
         {L"selectchanged:o=1"}},
        {"SetCheck(s, false) is silent, SetCheck(s) notifies",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* c = notifyRules_Make<CCheckBoxUI>(L"c", L"Check");
             row->Add(c);
             // The silent call must still change the state, otherwise SetCheck(false) would have
             // nothing to change and the expected "selectchanged:c=0" would not come.
             c->SetCheck(true, false);
             EXPECT_TRUE(c->GetCheck());
             c->SetCheck(false);
         },
         {L"selectchanged:c=0"}},
        {"a check box sends click before it toggles, then selectchanged",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* c = notifyRules_Make<CCheckBoxUI>(L"c", L"Check");
             row->Add(c);
             pump();
             toggle(c);
             EXPECT_TRUE(c->GetCheck());
         },
         {L"click:c=0", L"selectchanged:c=1"}},
        {"an edit's killfocus comes before the click of the button that took the focus",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* e = notifyRules_Make<CEditUI>(L"e", L"");
             auto* b = notifyRules_Make<CButtonUI>(L"b", L"OK");
             row->Add(e);
             row->Add(b);
             pump();
             // This click only gives the edit the focus; its setfocus is filtered out of the log.
             // The click on the button then takes the focus away, and the order of the two entries
             // is the rule: a page can take over the edited text in killfocus before it acts on
             // the click.
             click(e);
             click(b);
         },
         {L"killfocus:e", L"click:b"}},
        {"an edit sends return on Enter and killfocus when the focus leaves",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* e = notifyRules_Make<CEditUI>(L"e", L"");
             row->Add(e);
             pump();
             // Enter leaves the focus in the edit, so the only killfocus comes from typeAndLeave.
             // The second text replaces the first: the result is "345", not "12345". The
             // textchanged notifications of the typing are filtered out.
             typeAndReturn(e, L"12");
             EXPECT_EQ(e->GetText(), L"12");
             typeAndLeave(e, L"345");
             EXPECT_EQ(e->GetText(), L"345");
         },
         {L"return:e", L"killfocus:e"}},
        {"an edit that has the focus when it or its page is removed sends killfocus before it goes",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog& log) {
             // The edit itself, its page, every page of the row.
             for (const wchar_t* kind : {L"edit", L"page", L"all"})
             {
                 // A string of its own for each pass, captured by value below, so that the destroy
                 // delegate does not depend on the loop variable still being there when it runs.
                 const std::wstring removal = kind;
                 auto* page = new CVerticalLayoutUI();
                 auto* e = notifyRules_Make<CEditUI>(L"e", L"");
                 page->Add(e);
                 row->Add(page);
                 pump();
                 // The edit must hold the focus when it is removed, or there would be no killfocus
                 // to put in order.
                 click(e);
                 // Destruction is written into the same log as the notifications, so one
                 // comparison proves that each killfocus came before the end of its edit.
                 e->OnDestroy += CDelegate([&log, removal](void*) {
                     log.seen.push_back(L"destroyed:" + removal);
                     return true;
                 });
                 // Removing only the edit leaves its empty page in the row. The last pass
                 // therefore calls RemoveAll on two pages: that leftover one and the new one with
                 // the focused edit.
                 if (removal == L"edit")
                     EXPECT_TRUE(page->Remove(e));
                 else if (removal == L"page")
                     EXPECT_TRUE(row->Remove(page));
                 else
                     row->RemoveAll();
                 pump();
             }
         },
         {L"killfocus:e", L"destroyed:edit", L"killfocus:e", L"destroyed:page", L"killfocus:e", L"destroyed:all"}},
        {"a user's combo pick sends itemselect; a pick of the selected item and code without notify send none",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* c = notifyRules_Make<CComboUI>(L"c", L"");
             c->SetFixedWidth(120);
             // Each item gets a text, a tag and a user string; the checks at the end read back 11
             // and "o" for index 1.
             c->AddItem(L"zero", 10, L"z");
             c->AddItem(L"one", 11, L"o");
             c->AddItem(L"two", 12, L"t");
             row->Add(c);
             pump();
             EXPECT_EQ(c->GetCurSel(), -1);
             // The four selections are 2, 2, 0 and 1. The first logs "#2", the second repeats the
             // selected item and logs nothing, the third has its last argument (notify) false, and
             // the fourth has it true and logs "#1".
             pickItem(c, 2);
             EXPECT_EQ(c->GetCurSel(), 2);
             EXPECT_EQ(c->GetText(), L"two");
             pickItem(c, 2);
             EXPECT_TRUE(c->SelectItem(0, false, false));
             EXPECT_TRUE(c->SelectItem(1, false, true));
             EXPECT_EQ(c->GetItemTag(1), 11u);
             EXPECT_EQ(c->GetItemUserData(1), L"o");
         },
         {L"itemselect:c#2", L"itemselect:c#1"}},
        {"a list row click sends itemselect from the list, a double click or Enter itemactivate from the row",
         [](HostWindow& host, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* list = new CListUI();
             list->SetName(L"list");
             list->SetFixedHeight(120);
             auto* header = new CListHeaderUI();
             // The header goes in through the same Add as the rows but does not count as an item:
             // GetItemAt(2) below is the row named r2.
             list->Add(header);
             auto* h0 = new CListHeaderItemUI();
             h0->SetText(L"Key");
             header->Add(h0);
             for (int i = 0; i < 3; ++i)
             {
                 auto* r = new CListTextElementUI();
                 r->SetName((L"r" + std::to_wstring(i)).c_str());
                 list->Add(r);
                 r->SetText(0, (L"row " + std::to_wstring(i)).c_str());
             }
             row->Add(list);
             pump();
             pickRow(list, 1);
             // A double click on an unselected row first selects it, so "itemselect:list#2" comes
             // before "itemactivate:r2". The first has the list as sender, the second the row.
             doubleClick(list->GetItemAt(2));
             EXPECT_EQ(list->GetCurSel(), 2);
             // Moves the selection from row 2 to row 0 without a notification. The Enter below
             // must then log r0, which shows that it activates the selected row and not the one
             // clicked last.
             EXPECT_TRUE(list->SelectItem(0, false, false));
             // Enter on the list (it took the focus with the click) activates the selected row.
             key(host.hwnd(), VK_RETURN);
         },
         {L"itemselect:list#1", L"itemselect:list#2", L"itemactivate:r2", L"itemactivate:r0"}},
        {"a user click on a button sends click; a disabled or hidden button sends nothing",
         [](HostWindow&, CHorizontalLayoutUI* row, NotifyLog&) {
             auto* b = notifyRules_Make<CButtonUI>(L"b", L"Go");
             auto* d = notifyRules_Make<CButtonUI>(L"d", L"Off");
             row->Add(b);
             row->Add(d);
             pump();
             click(b);
             // Disabled only after the layout has run, so the click is aimed at a button that has
             // its place in the row. Activate() is the way in from code and must refuse as well.
             d->SetEnabled(false);
             click(d);
             EXPECT_FALSE(d->Activate());
         },
         {L"click:b"}},
    };

    // Each case gets a window and a log of its own, so no selection, focus or option group carries
    // over from one case to the next.
    for (const SRuleCase& c : cases)
    {
        SCOPED_TRACE(c.rule);
        HostWindow host(640, 240);
        auto* row = new CHorizontalLayoutUI();
        row->SetFixedHeight(160);
        host.add(row);
        host.show();
        // Created and registered after show(), so notifications sent while the window came up are
        // not in the log.
        NotifyLog log;
        host.pm().AddNotifier(&log);
        c.run(host, row, log);
        // Whatever is still waiting after the last step gets delivered while the log is
        // registered; without this a late notification could be missed.
        pump();
        // The log is declared after the window and so is destroyed before it. It has to be
        // unregistered here, or the closing window would notify an object that is gone.
        host.pm().RemoveNotifier(&log);
        EXPECT_EQ(log.seen, c.expected);
    }
}

// Rows removed outside an event are freed at once; the list lets each go first and keeps counting
// its selection (the sanitizer build finds a row touched after it was freed).
TEST(NotifyRules, ListRowsRemovedOutsideAnEvent)
{
    HostWindow host(400, 300);
    auto* list = new CListUI();
    list->SetFixedHeight(100);
    list->Add(new CListHeaderUI());
    for (int i = 0; i < 4; ++i)
        list->Add(new CListTextElementUI());
    host.add(list);
    host.show();
    // With row 2 of four selected, removing row 0 moves the same row to index 1, so GetCurSel()
    // must answer 1 although the selection itself did not change.
    ASSERT_TRUE(list->SelectItem(2, false, false));
    ASSERT_TRUE(list->RemoveAt(0));
    EXPECT_EQ(list->GetCurSel(), 1);
    // Clears the rows and the selection but keeps the header, and the list must accept new rows
    // afterwards.
    list->RemoveAll();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->GetCurSel(), -1);
    EXPECT_NE(list->GetHeader(), nullptr);
    list->Add(new CListTextElementUI());
    EXPECT_EQ(list->GetCount(), 1);
}

// A selection by an index outside the items changes nothing and answers false.
TEST(NotifyRules, SelectionOutsideTheItems)
{
    HostWindow host(400, 300);
    auto* combo = new CComboUI();
    combo->AddItem(L"a");
    combo->AddItem(L"b");
    auto* list = new CListUI();
    list->SetFixedHeight(100);
    auto* row = new CListTextElementUI();
    list->Add(row);
    auto* tabs = new CTabLayoutUI();
    tabs->SetFixedHeight(50);
    tabs->Add(new CControlUI());
    host.add(combo);
    host.add(list);
    host.add(tabs);
    host.show();
    NotifyLog log;
    host.pm().AddNotifier(&log);
    // Gives the combo a selection that a refused call could disturb. It is made silently, so the
    // log must still be empty at the end.
    ASSERT_TRUE(combo->SelectItem(1, false, false));
    // -1 is refused like any other index outside the items; it does not clear the selection. 2 is
    // the first index past the two items of the combo, and it lies outside the single row and the
    // single tab page too.
    for (int index : {-1, 2, 3})
    {
        // Notify is requested here and for the list, so the empty log at the end proves that a
        // refused selection sends nothing even when asked to.
        EXPECT_FALSE(combo->SelectItem(index, false, true)) << index;
        EXPECT_EQ(combo->GetCurSel(), 1);
        EXPECT_FALSE(list->SelectItem(index, false, true)) << index;
        EXPECT_EQ(list->GetCurSel(), -1);
        EXPECT_FALSE(tabs->SelectItem(index)) << index;
        EXPECT_EQ(tabs->GetCurSel(), 0);
    }
    host.pm().RemoveNotifier(&log);
    EXPECT_TRUE(log.seen.empty());
}

namespace
{
// Writes its own name for each click it receives, then runs an optional action once. Several of
// them share one vector, which makes the order among notifiers visible.
struct OrderNotifier : INotifyUI
{
    // Not owned, and used without a check: it has to be set before the first click arrives.
    std::vector<std::wstring>* order = nullptr;
    std::wstring name;
    std::function<void()> onNotify;
    void Notify(TNotifyUI& msg) override
    {
        if (msg.sType != L"click")
            return;
        order->push_back(name);
        if (onNotify)
        {
            // The action is copied and the member cleared before the call, so it runs for the
            // first click only, and a nested notification during the call could not start it
            // again.
            auto fn = onNotify;
            onNotify = nullptr;
            fn();
        }
    }
};
} // namespace

// Every notifier gets every notification in registration order, over a snapshot of the list: one
// removed during the dispatch gets nothing more, one added during it waits for the next.
TEST(NotifyRules, NotifiersInRegistrationOrderOverASnapshot)
{
    HostWindow host(300, 200);
    auto* button = notifyRules_Make<CButtonUI>(L"b", L"Go");
    host.add(button);
    host.show();
    std::vector<std::wstring> order;
    OrderNotifier first, second, third, late;
    first.order = second.order = third.order = late.order = &order;
    first.name = L"first";
    second.name = L"second";
    third.name = L"third";
    late.name = L"late";
    // Runs inside the first click, after "first" was logged and before the turn of second and
    // third. third is taken out before its turn and stays silent; late joins when the snapshot
    // already exists and is first called on the second click.
    first.onNotify = [&] {
        host.pm().RemoveNotifier(&third);
        host.pm().AddNotifier(&late);
    };
    host.pm().AddNotifier(&first);
    host.pm().AddNotifier(&second);
    host.pm().AddNotifier(&third);
    click(button);
    EXPECT_EQ(order, (std::vector<std::wstring>{L"first", L"second"}));
    order.clear();
    // The action of first is used up, so this click only shows the resulting list: first, second,
    // late.
    click(button);
    EXPECT_EQ(order, (std::vector<std::wstring>{L"first", L"second", L"late"}));
    // The notifiers live on the stack of the test, so each one still registered is taken out
    // before they go. third was already removed during the first click.
    host.pm().RemoveNotifier(&first);
    host.pm().RemoveNotifier(&second);
    host.pm().RemoveNotifier(&late);
}

namespace
{
// A dialog without a skin: its root is a plain container with one button.
class RulesDialog : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"RulesDialog"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    // Builds the content in code in place of a skin. The container is handed to the paint manager
    // with the button already in it.
    void InitWindow() override
    {
        auto* root = new CVerticalLayoutUI();
        m_button = new CButtonUI();
        m_button->SetText(L"Inside");
        m_button->SetFixedHeight(30);
        root->Add(m_button);
        m_pm.AttachDialog(root);
    }
    CButtonUI* m_button = nullptr;
};

// Compares addresses only and does not dereference the control, so it may be asked about one that
// is already destroyed. The answer is right as long as the control's OnDestroy delegate writes
// into the given vector.
bool notifyRules_Alive(std::vector<CControlUI*>& destroyed, CControlUI* c) { return std::find(destroyed.begin(), destroyed.end(), c) == destroyed.end(); }
} // namespace

// Remove(item, false) detaches at once and destroys when the outermost dispatch returns, also when the
// handler runs a modal loop in between.
TEST(NotifyRules, RemoveDetachesAtOnceAndDestroysAfterTheOutermostDispatch)
{
    HostWindow host(400, 300);
    auto* button = notifyRules_Make<CButtonUI>(L"b", L"Remove");
    auto* page = new CVerticalLayoutUI();
    page->SetFixedHeight(50);
    auto* inner = notifyRules_Make<CLabelUI>(L"inner", L"inner");
    page->Add(inner);
    host.add(button);
    host.add(page);
    host.show();

    std::vector<CControlUI*> destroyed;
    page->OnDestroy += CDelegate([&destroyed, page](void*) {
        destroyed.push_back(page);
        return true;
    });
    // All of these start with the opposite of what is expected at the end (false, index 0, the
    // page as its own parent), so the test also fails when the handler does not run at all.
    bool aliveAfterRemove = false;
    bool aliveInModal = false;
    bool aliveAfterModal = false;
    int detachedIndex = 0;
    CControlUI* detachedParent = page;
    struct Handler : INotifyUI
    {
        std::function<void(TNotifyUI&)> fn;
        void Notify(TNotifyUI& msg) override { fn(msg); }
    } handler;
    handler.fn = [&](TNotifyUI& msg) {
        if (msg.sType != L"click" || msg.pSender != button)
            return;
        // From here on the page has no parent but still exists, so asking it for its parent below
        // is valid. It is destroyed later, once the dispatch of this click has returned.
        ASSERT_TRUE(host.root()->Remove(page, false));
        detachedIndex = host.root()->GetItemIndex(page);
        detachedParent = page->GetParent();
        aliveAfterRemove = notifyRules_Alive(destroyed, page);
        auto* dialog = new RulesDialog();
        dialog->Create(host.hwnd(), L"Rules", WS_VISIBLE, 0, 0, 0, 200, 100);
        // Set up before ShowModal(), which does not return until the dialog is closed. The
        // callback looks at the page from inside the modal loop and closes with 4, the value
        // ShowModal() must return.
        expectModal(EModalKind::LayerWindow, [&](ModalContext& m) {
            aliveInModal = notifyRules_Alive(destroyed, page);
            m.close(4);
        });
        EXPECT_EQ(dialog->ShowModal(), 4u);
        delete dialog;
        // The dispatches of the modal loop have returned by now, but the click that opened it has
        // not. The page must still be alive, which shows that the end of an inner dispatch does
        // not trigger the destruction.
        aliveAfterModal = notifyRules_Alive(destroyed, page);
    };
    host.pm().AddNotifier(&handler);
    click(button);
    host.pm().RemoveNotifier(&handler);
    EXPECT_EQ(detachedIndex, -1);
    EXPECT_EQ(detachedParent, nullptr);
    EXPECT_TRUE(aliveAfterRemove);
    EXPECT_TRUE(aliveInModal);
    EXPECT_TRUE(aliveAfterModal);
    // After this the page must have been destroyed exactly once, and the root must hold nothing
    // but the button.
    pump();
    EXPECT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(host.root()->GetCount(), 1);
}

// A focused edit whose window closes sends its killfocus while the window still stands.
TEST(NotifyRules, AFocusedEditOfAClosingWindowSendsKillfocusFirst)
{
    HostWindow host(300, 200);
    auto* edit = notifyRules_Make<CEditUI>(L"e", L"");
    host.add(edit);
    host.show();
    // Copied up front, so the handler can look the window up by its handle during the close
    // without going through the host.
    const HWND hwnd = host.hwnd();
    std::vector<std::wstring> seen;
    struct FocusLog : INotifyUI
    {
        std::function<void(TNotifyUI&)> fn;
        void Notify(TNotifyUI& msg) override { fn(msg); }
    } focusLog;
    focusLog.fn = [&seen, hwnd](TNotifyUI& msg) {
        // The state of the window is made part of the entry, so the comparison at the end covers
        // both the order and whether the window was still there.
        if (msg.sType == L"killfocus")
            seen.push_back(TestHooks::Window_of(hwnd) ? L"killfocus, window open" : L"killfocus, window gone");
    };
    host.pm().AddNotifier(&focusLog);
    click(edit);
    ASSERT_TRUE(edit->IsFocused());
    // Writes into the same vector as the notifier, which fixes the place of the edit's
    // destruction: after the killfocus.
    edit->OnDestroy += CDelegate([&seen](void*) {
        seen.push_back(L"destroyed");
        return true;
    });
    host.close();
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"killfocus, window open", L"destroyed"}));
}

namespace
{
// A page that, as every page does, unregisters from its window's paint manager in its destructor.
class RulesUnregisteringPage : public CVerticalLayoutUI, public INotifyUI
{
public:
    // Keeps references to the paint manager and the log; both must outlive the page, because its
    // destructor uses them.
    RulesUnregisteringPage(CPaintManagerUI& pm, std::vector<std::wstring>& log) : m_pm(pm), m_log(log) { m_pm.AddNotifier(this); }
    // This line is the actual check. The entry "unregistered" needs a paint manager that still
    // exists and still knows the page; had it dropped the page earlier, the entry would be "not
    // registered".
    ~RulesUnregisteringPage() override { m_log.push_back(m_pm.RemoveNotifier(this) ? L"unregistered" : L"not registered"); }
    void Notify(TNotifyUI&) override {}

private:
    CPaintManagerUI& m_pm;
    std::vector<std::wstring>& m_log;
};

class RulesPageDialog : public WindowImplBase
{
public:
    // Decides who frees the window: with true it deletes itself on its final message, with false
    // whoever created it has to.
    explicit RulesPageDialog(bool selfDelete) : m_selfDelete(selfDelete) {}
    LPCTSTR GetWindowClassName() const override { return L"RulesPageDialog"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void InitWindow() override
    {
        m_root = new CVerticalLayoutUI();
        m_pm.AttachDialog(m_root);
    }
    void OnFinalMessage(HWND hWnd) override
    {
        // The base goes first, because after "delete this" no member may be touched any more.
        WindowImplBase::OnFinalMessage(hWnd);
        if (m_selfDelete)
            delete this;
    }
    // Set by InitWindow, so it can be used only after Create.
    CVerticalLayoutUI* m_root = nullptr;

private:
    bool m_selfDelete;
};
} // namespace

// The pages of a window go before its paint manager: when the window closes (it frees itself on its
// final message, inside the dispatch of the close), and when it is deleted inside a dispatch that
// removed one of its pages earlier.
TEST(NotifyRules, PagesGoBeforeTheirWindowsPaintManager)
{
    std::vector<std::wstring> log;
    auto* closing = new RulesPageDialog(true);
    closing->Create(nullptr, L"Closing", WS_VISIBLE, 0, 0, 0, 200, 100);
    closing->m_root->Add(new RulesUnregisteringPage(closing->GetPaintManager(), log));
    pump();
    // The window frees itself from here on, so the test does not touch the pointer again and
    // follows the end through the log, which belongs to the test.
    closing->Close(0);
    ASSERT_TRUE(waitUntil([&log] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::wstring>{L"unregistered"});

    log.clear();
    auto* deleted = new RulesPageDialog(false);
    deleted->Create(nullptr, L"Deleted", WS_VISIBLE, 0, 0, 0, 200, 100);
    auto* removed = new RulesUnregisteringPage(deleted->GetPaintManager(), log);
    deleted->m_root->Add(removed);
    deleted->m_root->Add(new RulesUnregisteringPage(deleted->GetPaintManager(), log));
    pump();
    bool ran = false;
    // Posted so that the body runs inside a dispatch, where a removed page is kept for later. It
    // captures locals by reference, and the wait below holds the test until it has run.
    ASSERT_TRUE(UiThread_Post([&] {
        EXPECT_TRUE(deleted->m_root->Remove(removed));
        EXPECT_TRUE(log.empty()); // it waits for the end of the dispatch...
        // Has to destroy both pages: the one still in the tree and the removed one that is
        // waiting. Each adds an entry, hence the size of 2 right after it.
        delete deleted;
        EXPECT_EQ(log.size(), 2u); // ...or for its window's end, whichever comes first
        ran = true;
    }));
    ASSERT_TRUE(waitUntil([&ran] { return ran; }));
    EXPECT_EQ(log, (std::vector<std::wstring>{L"unregistered", L"unregistered"}));
}

// "windowinit" goes out once per window, after its first layout; a page added later gets none.
TEST(NotifyRules, WindowInitOncePerWindowAfterTheFirstLayout)
{
    HostWindow host(320, 200);
    struct InitLog : INotifyUI
    {
        HostWindow* host = nullptr;
        int count = 0;
        int rootWidthAtInit = 0;
        void Notify(TNotifyUI& msg) override
        {
            if (msg.sType == L"windowinit")
            {
                ++count;
                // Read during the notification itself: a width of 320, that of the window, shows
                // that the root already had its layout at that moment.
                rootWidthAtInit = host->root()->GetWidth();
            }
        }
    } early, late;
    early.host = late.host = &host;
    host.pm().AddNotifier(&early);
    host.show();
    EXPECT_EQ(early.count, 1);
    EXPECT_EQ(early.rootWidthAtInit, 320);
    // Joins after the window's own "windowinit", so its count could only rise if the label added
    // next caused another one.
    host.pm().AddNotifier(&late);
    host.add(new CLabelUI());
    advance(500);
    EXPECT_EQ(early.count, 1);
    EXPECT_EQ(late.count, 0);
    host.pm().RemoveNotifier(&early);
    host.pm().RemoveNotifier(&late);
}

// Option groups are per window, and a destroyed option leaves its group.
TEST(NotifyRules, OptionGroupsPerWindowAndADestroyedOptionLeavesIt)
{
    HostWindow one(300, 200, L"one");
    HostWindow two(300, 200, L"two");
    auto* a = notifyRules_Make<COptionUI>(L"a", L"A");
    auto* b = notifyRules_Make<COptionUI>(L"b", L"B");
    auto* other = notifyRules_Make<COptionUI>(L"other", L"Other");
    // The same group name in both windows: a and b form one group, other forms a group of one.
    for (COptionUI* o : {a, b, other})
        o->SetGroup(L"same");
    one.add(a);
    one.add(b);
    two.add(other);
    one.show();
    two.show();
    // Selected before a. If the windows shared the group, selecting a would take the selection
    // away from it.
    other->Selected(true, false);
    a->Selected(true, false);
    EXPECT_TRUE(other->IsSelected());
    click(b);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(other->IsSelected());
    ASSERT_NE(one.pm().GetOptionGroup(L"same"), nullptr);
    // Two members, a and b; the option of the other window is not counted.
    EXPECT_EQ(one.pm().GetOptionGroup(L"same")->size(), 2u);
    // The removed option is destroyed later, so pump() has to run before the group can have shrunk
    // from two members to one.
    ASSERT_TRUE(one.root()->Remove(b, false));
    pump();
    ASSERT_NE(one.pm().GetOptionGroup(L"same"), nullptr);
    EXPECT_EQ(one.pm().GetOptionGroup(L"same")->size(), 1u);
    // Selecting an option has to deal with the other members of its group, so a pointer to the
    // destroyed b left in there would be used here.
    a->Selected(true, false);
    EXPECT_TRUE(a->IsSelected());
}

namespace
{
// The event types the passing rules are about: presses, right button down, double click, focus,
// set-cursor, timer (moves, enters and releases are left out of the logs).
bool notifyRules_Watched(int type)
{
    for (int watched : {UIEVENT_BUTTONDOWN, UIEVENT_RBUTTONDOWN, UIEVENT_DBLCLICK, UIEVENT_KILLFOCUS, UIEVENT_SETFOCUS, UIEVENT_SETCURSOR, UIEVENT_TIMER})
    {
        if (type == watched)
            return true;
    }
    return false;
}

// A container that logs what reaches its DoEvent ("name:type:sender") and handles the given types
// (all of them, as a page that overrides DoEvent without calling the base) or passes them to the base.
class RulesEventBox : public CVerticalLayoutUI
{
public:
    // With an empty list and handlesAll left false the box handles nothing and only records what
    // passes through it.
    RulesEventBox(const wchar_t* name, std::vector<std::wstring>& log, std::vector<int> handles, bool handlesAll = false)
        : m_log(log), m_handles(std::move(handles)), m_handlesAll(handlesAll)
    {
        SetName(name);
    }
    void DoEvent(TEventUI& event) override
    {
        // Logged before the decision below, so an event the box handles shows up as well as one it
        // passes on.
        if (notifyRules_Watched(event.Type))
            m_log.push_back(std::wstring(GetName().GetData()) + L":" + std::to_wstring(event.Type) + L":" + (event.pSender ? event.pSender->GetName().GetData() : L"-"));
        if (m_handlesAll || std::find(m_handles.begin(), m_handles.end(), event.Type) != m_handles.end())
            return;
        // The base is what sends an event further up. Returning before this call ends the chain.
        CVerticalLayoutUI::DoEvent(event);
    }

private:
    std::vector<std::wstring>& m_log;
    std::vector<int> m_handles;
    bool m_handlesAll;
};

// A control that asks for set-cursor events and leaves them to the base.
class RulesCursorControl : public CControlUI
{
public:
    UINT GetControlFlags() const override { return UIFLAG_SETCURSOR; }
};

// outer > page (handles everything, as the pages do; its OnEvent delegates log too) > [middle, which
// handles double clicks only] > grid > label, button, edit, set-cursor control.
struct SEventTree
{
    // Plain pointers into the tree of the window, which owns the controls; they are good only
    // while that window and the tree exist.
    RulesEventBox* outer = nullptr;
    RulesEventBox* page = nullptr;
    GridLayoutUI* grid = nullptr;
    CLabelUI* label = nullptr;
    CButtonUI* button = nullptr;
    CEditUI* edit = nullptr;
    RulesCursorControl* cursor = nullptr;
};

SEventTree notifyRules_EventTree(HostWindow& host, std::vector<std::wstring>& log, bool withMiddle)
{
    SEventTree t;
    // Handles nothing, so anything the page let through would add an "outer:" entry. No case
    // expects one, which proves that the page ends the chain.
    t.outer = new RulesEventBox(L"outer", log, {});
    t.page = new RulesEventBox(L"page", log, {}, true);
    t.page->SetFixedHeight(160);
    // Logs under a different prefix than the page's DoEvent, so the two paths can be told apart.
    // The event still reaches DoEvent after the delegate returns true, as the case on the page
    // itself shows.
    t.page->OnEvent += CDelegate([&log](void* param) {
        const int type = static_cast<TEventUI*>(param)->Type;
        if (notifyRules_Watched(type))
            log.push_back(L"page delegate:" + std::to_wstring(type));
        return true;
    });
    t.grid = new GridLayoutUI(4);
    t.grid->SetName(L"grid");
    t.grid->SetFixedHeight(40);
    t.label = notifyRules_Make<CLabelUI>(L"label", L"Label");
    t.button = notifyRules_Make<CButtonUI>(L"button", L"Button");
    t.edit = notifyRules_Make<CEditUI>(L"edit", L"12");
    t.cursor = new RulesCursorControl();
    t.cursor->SetName(L"cursor");
    t.cursor->SetFixedHeight(28);
    // The casts give the list a single element type; from four different pointer types the loop
    // could not deduce one.
    for (CControlUI* c : {static_cast<CControlUI*>(t.label), static_cast<CControlUI*>(t.button), static_cast<CControlUI*>(t.edit), static_cast<CControlUI*>(t.cursor)})
    {
        c->SetFixedWidth(90);
        t.grid->AddData(c);
    }
    if (withMiddle)
    {
        // Puts one more container between grid and page, so a chain can end below the page for one
        // event type and go on for the others.
        auto* middle = new RulesEventBox(L"middle", log, {UIEVENT_DBLCLICK});
        middle->SetFixedHeight(40);
        middle->Add(t.grid);
        t.page->Add(middle);
    }
    else
        t.page->Add(t.grid);
    t.outer->Add(t.page);
    host.add(t.outer);
    host.show();
    return t;
}

struct SEventCase
{
    const char* rule;
    bool withMiddle;
    std::function<void(SEventTree& t, HostWindow& host)> run;
    std::vector<std::wstring> expected;
};
} // namespace

// An event a control does not handle goes up to its parent's DoEvent unchanged, the control still its
// sender, until a container handles it without calling the base; the parents' OnEvent delegates do
// not run for it. The double-click switches and the pop-up menus of the pages rely on it.
TEST(NotifyRules, EventsAChildLeavesReachItsParentWithItsSender)
{
    // Entries carry the numeric event type. A double click on the label logs 13 for its press and
    // then 16; middle handles UIEVENT_DBLCLICK alone, and 16 is the entry that stops there. An
    // ASSERT that fails in a case leaves only its function, and the log is still compared.
    const std::vector<SEventCase> cases = {
        {"a double click on a label in a grid in a page reaches the page with the label as sender", false,
         [](SEventTree& t, HostWindow&) { ASSERT_TRUE(doubleClick(t.label)); },
         {L"page:13:label", L"page:16:label"}},
        {"a right button down on that label too", false, [](SEventTree& t, HostWindow&) { ASSERT_TRUE(rightClick(t.label)); }, {L"page:15:label"}},
        {"on the page itself its delegates run first; the page ends the chain", false,
         [](SEventTree& t, HostWindow&) {
             // Below the grid: the page's own area.
             const RECT pos = t.page->GetPos();
             // The page is 160 high and the grid takes 40 of it, so there is free area of the page
             // itself below the grid. The check fails early if the layout did not give the page
             // that room.
             ASSERT_GT(pos.bottom - pos.top, 100);
             ASSERT_TRUE(doubleClick(t.page));
         },
         {L"page delegate:13", L"page:13:page", L"page delegate:16", L"page:16:page"}},
        {"buttons and edits keep their presses and double clicks", false,
         [](SEventTree& t, HostWindow&) {
             // The expected log is empty: neither the presses nor the double clicks may reach the
             // page, which would log whatever arrives.
             ASSERT_TRUE(doubleClick(t.button));
             ASSERT_TRUE(doubleClick(t.edit));
         },
         {}},
        {"a container that handles the double click without calling the base ends its chain there", true,
         [](SEventTree& t, HostWindow&) {
             // The press (13) passes through middle to the page, the double click (16) ends in
             // middle, and the right button down (15) passes through again. Five entries result,
             // with the label as sender in each.
             ASSERT_TRUE(doubleClick(t.label));
             ASSERT_TRUE(rightClick(t.label));
         },
         {L"middle:13:label", L"page:13:label", L"middle:16:label", L"middle:15:label", L"page:15:label"}},
        {"set-cursor, focus and timer events stay with their control", false,
         [](SEventTree& t, HostWindow& host) {
             // The event log must stay empty here, so this second notifier shows that the timer
             // event was not simply lost.
             struct TimerSeen : INotifyUI
             {
                 std::vector<std::wstring> seen;
                 void Notify(TNotifyUI& msg) override
                 {
                     if (msg.sType == L"timer")
                         seen.push_back(std::wstring(msg.pSender->GetName().GetData()) + L"#" + std::to_wstring(msg.wParam));
                 }
             } timers;
             host.pm().AddNotifier(&timers);
             ASSERT_TRUE(hover(t.cursor));
             // Sent to the label directly, without real focus or timers, so each type is tested
             // whatever the window happens to do. The wParam of 7 comes back in "label#7".
             for (int type : {UIEVENT_SETFOCUS, UIEVENT_KILLFOCUS, UIEVENT_SETCURSOR, UIEVENT_TIMER})
             {
                 TEventUI ev;
                 ev.Type = type;
                 ev.pSender = t.label;
                 ev.wParam = 7;
                 t.label->Event(ev);
             }
             pump();
             // The notifier is a local of this function and has to be unregistered before it
             // returns.
             host.pm().RemoveNotifier(&timers);
             // The timer event became the label's own notification.
             EXPECT_EQ(timers.seen, std::vector<std::wstring>{L"label#7"});
         },
         {}},
    };
    for (const SEventCase& c : cases)
    {
        SCOPED_TRACE(c.rule);
        HostWindow host(640, 240);
        std::vector<std::wstring> log;
        SEventTree tree = notifyRules_EventTree(host, log, c.withMiddle);
        // Building and showing the tree may already have logged events; only what the case itself
        // causes may be compared.
        pump();
        log.clear();
        c.run(tree, host);
        // Lets events that are still waiting arrive before the comparison, so one that wrongly
        // climbs late is caught too.
        pump();
        EXPECT_EQ(log, c.expected);
    }
}
