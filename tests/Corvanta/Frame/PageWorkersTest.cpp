#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>

#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "PageWorkers.h"

namespace
{
// A procedure that runs until it is asked to stop and records its deletion.
class StopOnlyProcedure : public CustomThreadBase
{
public:
    explicit StopOnlyProcedure(std::shared_ptr<std::atomic<bool>> deleted) : m_deleted(std::move(deleted)) {}
    ~StopOnlyProcedure() override
    {
        StopAndWaitExit(CTiberonClock::Infinite);
        m_deleted->store(true);
    }
    bool OneLoop() override { return !WaitStop(CTiberonClock::Infinite); }

private:
    std::shared_ptr<std::atomic<bool>> m_deleted;
};
} // namespace

// Join waits for a started worker and asks a kept procedure to stop; both are gone afterwards, and
// the process refuses new workers until the test resets it.
TEST(PageWorkers, JoinWaitsForEveryWorkerAndRefusesLaterOnes)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> bodyDone{false};
    ASSERT_TRUE(PageWorkers::Start("held", [released, &bodyDone] {
        released.wait();
        bodyDone = true;
    }));
    ASSERT_TRUE(PageWorkers::Start("throws", [] { throw std::runtime_error("thrown by a worker"); }));

    auto deleted = std::make_shared<std::atomic<bool>>(false);
    auto procedure = std::make_unique<StopOnlyProcedure>(deleted);
    ASSERT_TRUE(procedure->Start("stop only"));
    ASSERT_TRUE(PageWorkers::Keep(std::move(procedure)));
    EXPECT_GE(PageWorkers::Running(), 2);

    release.set_value();
    PageWorkers::Join();
    EXPECT_TRUE(bodyDone.load());
    EXPECT_TRUE(deleted->load());
    EXPECT_EQ(PageWorkers::Running(), 0);

    bool ran = false;
    EXPECT_FALSE(PageWorkers::Start("late", [&ran] { ran = true; }));
    auto late = std::make_shared<std::atomic<bool>>(false);
    auto lateProcedure = std::make_unique<StopOnlyProcedure>(late);
    ASSERT_TRUE(lateProcedure->Start("late"));
    EXPECT_FALSE(PageWorkers::Keep(std::move(lateProcedure)));
    EXPECT_TRUE(late->load());
    EXPECT_FALSE(ran);

    PageWorkers::Join_Test_Reset();
    EXPECT_TRUE(PageWorkers::Start("after reset", [] {}));
    PageWorkers::Join();
}

// A kept procedure that ends by itself is deleted without a join.
TEST(PageWorkers, AKeptProcedureIsDeletedOnceItEnded)
{
    auto deleted = std::make_shared<std::atomic<bool>>(false);
    auto procedure = std::make_unique<StopOnlyProcedure>(deleted);
    ASSERT_TRUE(procedure->Start("ends"));
    procedure->Stop();
    ASSERT_TRUE(PageWorkers::Keep(std::move(procedure)));
    while (PageWorkers::Running() != 0)
        std::this_thread::yield();
    EXPECT_TRUE(deleted->load());
}
