// The maintenance global's life cycle: creation (once, also on first use and from many threads at
// once), release with a background run and a held ink loading, the lazily made thread objects.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CHeadProtect_Ve1.h"
#include "CMultipleOperation.h"
#include "CSerialize_PWCConfigTool.h"
#include "CUmbrisk_Global.h"
#include "CutPaper_Manual.h"
#include "CustomThreadBase.h"
#include "LoadInk.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"
#include "WhiteInk_Loop.h"
#include "WhiteInk_Stir.h"

namespace umbrisktest
{
namespace
{
using tarnoveltest::Log_After;
using tarnoveltest::Log_Mark;

class GlobalTest : public UmbriskTest
{
protected:
    // Ink loading needs a purge unit and a tray height from an absorb step of the operator's list.
    static LoadInk::SInParam LoadInk_Ready()
    {
        MotorParams_Set();
        Outputs_Define({{"PumpA", 0x01}, {"Suction", 0x80}});
        PurgeUnits_Define({{"UnitA", {"PumpA"}}});
        CPWCConfigCleanData_Sub programme;
        programme.Step_Add(CPWCParam_AbsorbInkOfHead());
        CPWCConfigCleanData data;
        data.m_cleanType = EPwcCleanType::Operator_1;
        data.m_programmes = {programme};
        EXPECT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, false));
        LoadInk::SInParam in;
        in.purgeInk.m_purgeUnitNames = {"UnitA"};
        return in;
    }
};

TEST_F(GlobalTest, InitializeTwiceKeepsOneObjectAndReleaseEmptiesIt)
{
    EXPECT_TRUE(PWC_Helper::UnInitialize()) << "nothing created yet";
    EXPECT_EQ(CUmbrisk_Global::instance_get(), nullptr);
    ASSERT_TRUE(PWC_Helper::Initialize());
    CUmbrisk_Global* first = CUmbrisk_Global::instance_get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->initialized_get());
    EXPECT_TRUE(first->HeadProtect_Get().joinable());
    EXPECT_TRUE(first->CutPaper_Get().joinable());
    // Without a white-ink unit the white-ink objects exist but run no thread.
    EXPECT_FALSE(first->WhiteInkStir_Get().joinable());
    EXPECT_FALSE(first->WhiteInkLoop_Get().joinable());
    EXPECT_TRUE(PWC_Helper::Initialize());
    EXPECT_EQ(CUmbrisk_Global::instance_get(), first);
    EXPECT_TRUE(PWC_Helper::UnInitialize());
    EXPECT_EQ(CUmbrisk_Global::instance_get(), nullptr);
    EXPECT_TRUE(PWC_Helper::UnInitialize());
}

// A call after the release (a late callback during the stack's release) must not start the threads
// again: they would run on over the layers released after this one. The next start gives them back.
TEST_F(GlobalTest, AfterTheReleaseTheApiStartsNoThreadUntilTheNextInitialize)
{
    ASSERT_TRUE(PWC_Helper::Initialize());
    ASSERT_TRUE(PWC_Helper::UnInitialize());
    const int running = CustomThreadBase::RunningCount();
    const std::string mark = Log_Mark();
    EXPECT_FALSE(PWC_Helper::HeadProtect_IsRunning());
    CUmbrisk_Global* late = CUmbrisk_Global::instance_get();
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->initialized_get());
    EXPECT_FALSE(late->CutPaper_Get().joinable());
    EXPECT_FALSE(late->HeadProtect_Get().joinable());
    EXPECT_EQ(CustomThreadBase::RunningCount(), running);
    EXPECT_NE(Log_After(mark).find("failure: the maintenance library was released"), std::string::npos);

    ASSERT_TRUE(PWC_Helper::Initialize());
    EXPECT_EQ(CUmbrisk_Global::instance_get(), late);
    EXPECT_TRUE(late->initialized_get());
    EXPECT_TRUE(late->HeadProtect_Get().joinable());
    EXPECT_TRUE(late->CutPaper_Get().joinable());
    EXPECT_TRUE(PWC_Helper::UnInitialize());
    EXPECT_EQ(CUmbrisk_Global::instance_get(), nullptr);
}

TEST_F(GlobalTest, FirstUseCreatesTheGlobalOnceEvenFromManyThreads)
{
    // Tool mode: no Initialize; every thread asks at the same moment.
    std::atomic<bool> go{false};
    std::vector<CUmbrisk_Global*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            seen[i] = CUmbrisk_Global::instance_ensure();
        });
    go = true;
    for (auto& t : threads)
        t.join();
    CUmbrisk_Global* global = CUmbrisk_Global::instance_get();
    ASSERT_NE(global, nullptr);
    for (CUmbrisk_Global* p : seen)
        EXPECT_EQ(p, global);
    EXPECT_TRUE(global->initialized_get());
    EXPECT_EQ(PWC_Helper::clean_percent_get(), 0.0f);
    EXPECT_TRUE(PWC_Helper::HeadProtect_IsRunning());
}

TEST_F(GlobalTest, ReleaseAbortsTheBackgroundRunAndWaitsForIt)
{
    Maintenance_Quiet();
    CPWCParam_Wait wait;
    wait.m_duration_ms = 600000;
    ASSERT_TRUE(PWC_Helper::SingleOperation(true, wait, true));
    ASSERT_TRUE(Eventually([this] { return !m_percent.Values().empty(); }));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Clean);
    EXPECT_TRUE(PWC_Helper::UnInitialize());
    // The run has ended (status back) before the global went.
    EXPECT_EQ(CUmbrisk_Global::instance_get(), nullptr);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(GlobalTest, InkLoadingIsHeldOnceAndReleasedWithItsOutputsOff)
{
    Maintenance_Quiet();
    EXPECT_TRUE(PWC_Helper::loadInk_release()) << "nothing held";
    EXPECT_FALSE(PWC_Helper::loadInk_isRunning());
    const LoadInk::SInParam in = LoadInk_Ready();
    OutputWord_Set(0x80);
    ASSERT_TRUE(PWC_Helper::loadInk_create(in));
    EXPECT_TRUE(PWC_Helper::loadInk_isRunning());
    LoadInk* held = CUmbrisk_Global::instance_get()->loadInk_get();
    const std::string mark = Log_Mark();
    EXPECT_FALSE(PWC_Helper::loadInk_create(in));
    EXPECT_NE(Log_After(mark).find("instance already exist."), std::string::npos);
    EXPECT_EQ(CUmbrisk_Global::instance_get()->loadInk_get(), held);
    ASSERT_TRUE(Eventually([] { return (OutputWord() & 0x01u) != 0; }));
    EXPECT_TRUE(PWC_Helper::loadInk_release());
    EXPECT_FALSE(PWC_Helper::loadInk_isRunning());
    EXPECT_EQ(OutputWord(), 0x80u);
}

TEST_F(GlobalTest, ReleaseStopsAHeldInkLoading)
{
    Maintenance_Quiet();
    const LoadInk::SInParam in = LoadInk_Ready();
    ASSERT_TRUE(PWC_Helper::loadInk_create(in));
    ASSERT_TRUE(Eventually([] { return (OutputWord() & 0x01u) != 0; }));
    EXPECT_TRUE(PWC_Helper::UnInitialize());
    EXPECT_EQ(OutputWord() & 0x01u, 0u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}
} // namespace
} // namespace umbrisktest
