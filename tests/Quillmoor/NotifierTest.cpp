// A page's registration with its window (notifications and, for filters, messages) and the post to
// the UI thread that skips pages which are gone.
#include <gtest/gtest.h>

#include <boost/signals2/signal.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ICustomNotifier.h"
#include "UiTestKit.h"
#include "UiThread.h"

namespace
{
constexpr UINT NotifierTest_Message = WM_USER + 31;
// Clock time a wait for another thread may take on a loaded machine (the kit's clock runs fast).
constexpr int64_t CrossThread_ms = 60000;

class NotifierTest_Page : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit NotifierTest_Page(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}
    ~NotifierTest_Page() override { Notifier_Remove(); }
    void Notify(DuiLib::TNotifyUI& msg) override { notified.push_back(msg.sType.str()); }
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override
    {
        list.clear();
        for (ICustomNotifier* child : children)
            list.push_back(child);
        return true;
    }
    std::vector<std::wstring> notified;
    std::vector<ICustomNotifier*> children;
};

class NotifierTest_FilterPage : public NotifierTest_Page, public DuiLib::IMessageFilterUI
{
public:
    using NotifierTest_Page::NotifierTest_Page;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) override
    {
        if (uMsg == NotifierTest_Message)
        {
            messages.push_back(static_cast<int>(wParam));
            bHandled = handles;
        }
        return 0;
    }
    std::vector<int> messages;
    bool handles = false;
};

// A page that forgets to unregister in its destructor.
class NotifierTest_CarelessPage : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public DuiLib::IMessageFilterUI, public ICustomNotifier
{
public:
    explicit NotifierTest_CarelessPage(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}
    void Notify(DuiLib::TNotifyUI&) override {}
    LRESULT MessageHandler(UINT, WPARAM, LPARAM, bool&) override { return 0; }
};

void notifierTest_post(DuiLib::WindowImplBase& window, int value)
{
    ASSERT_TRUE(window.PostMessage(NotifierTest_Message, static_cast<WPARAM>(value), 0));
}
} // namespace

TEST(QuillmoorNotifier, AFilterPageGetsTheWindowsMessagesOnlyWhileRegistered)
{
    UiTestKit::HostWindow host;
    auto* filterPage = new NotifierTest_FilterPage(host.pmp());
    auto* plainPage = new NotifierTest_Page(host.pmp());
    host.add(filterPage);
    host.add(plainPage);
    host.show();
    EXPECT_EQ(filterPage->paintManager_get(), host.pmp());

    notifierTest_post(host.window(), 1);
    UiTestKit::pump();
    EXPECT_TRUE(filterPage->messages.empty());

    ASSERT_TRUE(filterPage->Notifier_Add());
    ASSERT_TRUE(filterPage->Notifier_Add()); // twice changes nothing
    ASSERT_TRUE(plainPage->Notifier_Add());
    notifierTest_post(host.window(), 2);
    host.pm().SendNotify(plainPage, DUI_MSGTYPE_CLICK);
    UiTestKit::pump();
    EXPECT_EQ(filterPage->messages, std::vector<int>{2});
    EXPECT_EQ(filterPage->notified, std::vector<std::wstring>{L"click"});
    EXPECT_EQ(plainPage->notified, std::vector<std::wstring>{L"click"});

    ASSERT_TRUE(filterPage->Notifier_Remove());
    notifierTest_post(host.window(), 3);
    host.pm().SendNotify(plainPage, DUI_MSGTYPE_CLICK);
    UiTestKit::pump();
    EXPECT_EQ(filterPage->messages, std::vector<int>{2});
    EXPECT_EQ(filterPage->notified.size(), 1u);
    EXPECT_EQ(plainPage->notified.size(), 2u);
    // The pages go with their window, before its paint manager (their destructors unregister).
}

TEST(QuillmoorNotifier, EmbeddedPagesAreRegisteredAndRemovedWithTheirHost)
{
    UiTestKit::HostWindow host;
    auto* hostPage = new NotifierTest_Page(host.pmp());
    auto* embedded = new NotifierTest_FilterPage(host.pmp());
    hostPage->Add(embedded);
    hostPage->children.push_back(embedded);
    host.add(hostPage);
    host.show();
    ASSERT_TRUE(hostPage->Notifier_Add());
    host.pm().SendNotify(hostPage, DUI_MSGTYPE_TIMER);
    notifierTest_post(host.window(), 7);
    UiTestKit::pump();
    EXPECT_EQ(embedded->notified, std::vector<std::wstring>{L"timer"});
    EXPECT_EQ(embedded->messages, std::vector<int>{7});
    // Registered once even when it registers itself too.
    ASSERT_TRUE(embedded->Notifier_Add());
    ASSERT_TRUE(hostPage->Notifier_Remove());
    host.pm().SendNotify(hostPage, DUI_MSGTYPE_TIMER);
    notifierTest_post(host.window(), 8);
    UiTestKit::pump();
    EXPECT_EQ(embedded->notified.size(), 1u);
    EXPECT_EQ(embedded->messages.size(), 1u);
}

TEST(QuillmoorNotifier, APageDestroyedWithoutRemovingItselfLeavesTheLists)
{
    UiTestKit::HostWindow host;
    auto* careless = new NotifierTest_CarelessPage(host.pmp());
    auto* witness = new NotifierTest_FilterPage(host.pmp());
    host.add(careless);
    host.add(witness);
    host.show();
    ASSERT_TRUE(careless->Notifier_Add());
    ASSERT_TRUE(witness->Notifier_Add());
    ASSERT_TRUE(host.root()->Remove(careless, true));
    delete careless;
    // Nothing reaches the destroyed page (the sanitizer build would stop on it).
    host.pm().SendNotify(witness, DUI_MSGTYPE_CLICK);
    notifierTest_post(host.window(), 5);
    UiTestKit::pump();
    EXPECT_EQ(witness->notified, std::vector<std::wstring>{L"click"});
    EXPECT_EQ(witness->messages, std::vector<int>{5});
}

TEST(QuillmoorNotifier, WithoutAPaintManagerOrAsNeitherKindRegistrationFails)
{
    NotifierTest_Page orphan(nullptr);
    EXPECT_FALSE(orphan.Notifier_Add());
    EXPECT_EQ(orphan.paintManager_get(), nullptr);
    UiTestKit::HostWindow host;
    ICustomNotifier bare(host.pmp());
    EXPECT_FALSE(bare.Notifier_Add());
}

TEST(QuillmoorUiThread, PostsRunOnTheUiThreadInOrder)
{
    UiTestKit::HostWindow host;
    auto* page = new NotifierTest_Page(host.pmp());
    host.add(page);
    host.show();
    const std::thread::id uiThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::atomic<bool> offThread{false};
    std::thread worker([&] {
        for (int index = 0; index < 20; ++index)
        {
            EXPECT_TRUE(UiThread::post(page, [&, index] {
                if (std::this_thread::get_id() != uiThread)
                    offThread = true;
                ran.push_back(index);
                page->SetText(std::to_wstring(index).c_str());
            }));
        }
    });
    worker.join();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return ran.size() == 20; }));
    EXPECT_FALSE(offThread);
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(ran[static_cast<size_t>(index)], index);
    EXPECT_EQ(page->GetText().str(), L"19");

    // Posting never runs the function at once, not even on the UI thread.
    bool now = false;
    ASSERT_TRUE(UiThread::post(page, [&] { now = true; }));
    EXPECT_FALSE(now);
    UiTestKit::pump();
    EXPECT_TRUE(now);
    EXPECT_FALSE(UiThread::post(nullptr, [] {}));
    EXPECT_FALSE(UiThread::post(page, nullptr));
    // The token form: a token that was never a page's, no function.
    EXPECT_FALSE(UiThread::post(std::weak_ptr<const void>(), [] {}));
    EXPECT_FALSE(UiThread::post(page->lifetime_get(), nullptr));
}

TEST(QuillmoorUiThread, APostForADestroyedPageRunsNothing)
{
    UiTestKit::HostWindow host;
    auto* page = new NotifierTest_Page(host.pmp());
    auto* survivor = new NotifierTest_Page(host.pmp());
    host.add(page);
    host.add(survivor);
    host.show();
    int ranForPage = 0;
    int ranForSurvivor = 0;
    std::thread worker([&] {
        EXPECT_TRUE(UiThread::post(page, [&] {
            ++ranForPage;
            page->SetText(L"touched");
        }));
        EXPECT_TRUE(UiThread::post(survivor, [&] { ++ranForSurvivor; }));
    });
    worker.join();
    // The page goes before the UI thread gets to the posts.
    ASSERT_TRUE(host.root()->Remove(page, true));
    delete page;
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return ranForSurvivor == 1; }));
    UiTestKit::pump();
    EXPECT_EQ(ranForPage, 0);

    // A function that throws is logged; the next post still runs.
    ASSERT_TRUE(UiThread::post(survivor, [] { throw std::runtime_error("posted trouble"); }));
    ASSERT_TRUE(UiThread::post(survivor, [&] { ++ranForSurvivor; }));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return ranForSurvivor == 2; }));
}

// A token post from another thread while the page is destroyed on the UI thread, round after round:
// what was posted runs only while the page lives, and nothing touches it after (the sanitizer build
// stops on any access).
TEST(QuillmoorUiThread, TokenPostsWhileThePageIsDestroyedRunOnlyWhileItLives)
{
    UiTestKit::HostWindow host;
    host.show();
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        auto* page = new NotifierTest_Page(host.pmp());
        host.add(page);
        const std::weak_ptr<const void> token = page->lifetime_get();
        bool destroyed = false;
        int ran = 0;
        int ranAfterDestruction = 0;
        std::atomic<int> posted{0};
        std::atomic<int> refused{0};
        std::atomic<bool> stop{false};
        std::thread worker([&, token] {
            // The worker has its own copy of the token and nothing else of the page.
            while (!stop)
            {
                const bool queued = UiThread::post(token, [&, page] {
                    if (destroyed)
                        ++ranAfterDestruction;
                    ++ran;
                    page->SetText(std::to_wstring(ran).c_str());
                });
                (queued ? posted : refused) += 1;
            }
        });
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return ran > 0; }, CrossThread_ms));
        ASSERT_TRUE(host.root()->Remove(page, true));
        delete page;
        destroyed = true;
        // The worker goes on posting with the token of a page that is gone.
        const int refusedAtDestruction = refused;
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return refused > refusedAtDestruction + 5; }, CrossThread_ms));
        stop = true;
        worker.join();
        UiTestKit::pump();
        EXPECT_EQ(ranAfterDestruction, 0);
        EXPECT_GT(posted.load(), 0);
    }
}

namespace
{
// A page whose slot on a signal fired on another thread posts its work with the page's token; the
// connection ends with the page.
class NotifierTest_SlotPage : public NotifierTest_Page
{
public:
    // slotEntered runs on the signal's thread first; posted gets what the slot's post answered.
    NotifierTest_SlotPage(DuiLib::CPaintManagerUI* pm, boost::signals2::signal<void()>& signal, std::function<void()> slotEntered,
                          std::function<void(bool)> posted, int& ran)
        : NotifierTest_Page(pm)
    {
        // Taken here, on the UI thread, when the slot is connected; the slot touches nothing else of
        // the page on its own thread.
        const std::weak_ptr<const void> token = lifetime_get();
        m_connection = signal.connect([this, token, slotEntered = std::move(slotEntered), posted = std::move(posted), &ran] {
            slotEntered();
            posted(UiThread::post(token, [this, &ran] {
                ++ran;
                SetText(L"updated");
            }));
        });
    }

private:
    boost::signals2::scoped_connection m_connection;
};
} // namespace

// A slot of a signal fired on another thread is still running when the page is destroyed (ending the
// connection does not wait for it); its post with the token runs nothing on the destroyed page.
TEST(QuillmoorUiThread, ASlotPostingWithTheTokenRunsNothingOnADestroyedPage)
{
    UiTestKit::HostWindow host;
    host.show();
    boost::signals2::signal<void()> signal;
    std::atomic<int> slotsEntered{0};
    std::atomic<bool> holdSlot{false};
    std::atomic<bool> pageDestroyed{false};
    std::vector<bool> postsQueued; // written by the signal's threads one after the other
    int ran = 0;
    auto* page = new NotifierTest_SlotPage(
        host.pmp(), signal,
        [&] {
            ++slotsEntered;
            // The slot waits, once, until the page is gone.
            while (holdSlot && !pageDestroyed)
                std::this_thread::yield();
        },
        [&](bool queued) { postsQueued.push_back(queued); }, ran);
    host.add(page);

    // Before: the slot's post runs on the UI thread.
    std::thread first([&] { signal(); });
    first.join();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return ran == 1; }, CrossThread_ms));
    EXPECT_EQ(page->GetText().str(), L"updated");

    holdSlot = true;
    std::thread second([&] { signal(); });
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return slotsEntered == 2; }, CrossThread_ms));
    ASSERT_TRUE(host.root()->Remove(page, true));
    delete page;
    pageDestroyed = true;
    second.join();
    UiTestKit::pump();
    EXPECT_EQ(ran, 1);
    // The running slot's post found the token expired and queued nothing.
    EXPECT_EQ(postsQueued, (std::vector<bool>{true, false}));
    // The connection ended with the page: a later signal reaches no slot.
    signal();
    EXPECT_EQ(slotsEntered, 2);
}
