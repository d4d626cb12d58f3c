// The maintenance API: the list, file and single-step forms of a cleaning run, background runs and
// their replacement, head protection control and ink loading through the global.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CHeadProtect_Ve1.h"
#include "CMultipleOperation.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSpit_Simple.h"
#include "CUmbrisk_Global.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"

namespace umbrisktest
{
namespace
{
using Transition = std::pair<EFallowmere, EFallowmere>;
using tarnoveltest::Log_After;
using tarnoveltest::Log_Mark;

CPWCConfigCleanData_Sub Programme_Of(const std::vector<int>& waits_ms)
{
    CPWCConfigCleanData_Sub programme;
    for (const int ms : waits_ms)
    {
        CPWCParam_Wait wait;
        wait.m_duration_ms = ms;
        programme.Step_Add(wait);
    }
    return programme;
}

CPWCConfigCleanData Type_Of(EPwcCleanType type, std::vector<CPWCConfigCleanData_Sub> programmes)
{
    CPWCConfigCleanData data;
    data.m_cleanType = type;
    data.m_programmes = std::move(programmes);
    return data;
}

std::vector<Transition> Ready_Clean_Ready()
{
    return {{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}};
}

class ApiTest : public UmbriskTest
{
protected:
    void SetUp() override
    {
        UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Maintenance_Quiet();
        // Operator list 1: programme 0 one short wait, programme 1 empty, programme 2 two waits.
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set(
            {Type_Of(EPwcCleanType::Operator_1, {Programme_Of({10}), Programme_Of({}), Programme_Of({0, 0})})},
            false));
        PS_Helper::Transitions_Clear();
    }

    void TearDown() override
    {
        CMultipleOperation::Finally_Hook_Set(nullptr);
        UmbriskTest::TearDown();
    }

    // A programme file in the test's folder.
    static std::wstring File_Write(const std::string& name, const std::vector<CPWCConfigCleanData>& types)
    {
        const auto path = proceduretest::SettingsFolder() / name;
        CSerialize_PWCConfigTool file;
        EXPECT_TRUE(file.CleanData_list_Set(types, false));
        EXPECT_TRUE(file.Serialize(path.wstring()));
        return path.wstring();
    }

    static CMultipleOperation* Background() { return CUmbrisk_Global::instance_get()->CleanProcessor_Get(); }
};

TEST_F(ApiTest, ProgrammeOfAList)
{
    // Outside the list: refused.
    for (const int index : {-1, 3})
        EXPECT_FALSE(PWC_Helper::MultipleOperation(true, EPwcCleanType::Operator_1, index, EFallowmere::Clean, false));
    EXPECT_FALSE(PWC_Helper::MultipleOperation(true, EPwcCleanType::Operator_2, 0, EFallowmere::Clean, false));
    // An empty programme: true, and nothing runs.
    EXPECT_TRUE(PWC_Helper::MultipleOperation(true, EPwcCleanType::Operator_1, 1, EFallowmere::Clean, false));
    EXPECT_TRUE(m_percent.Values().empty());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    // Programme 2 synchronously, through the selection record.
    EXPECT_TRUE(PWC_Helper::MultipleOperation(true, SCleanItemParam{EPwcCleanType::Operator_1, 2, EFallowmere::Clean},
                                              false));
    EXPECT_EQ(m_percent.Values(), (std::vector<float>{0.0f, 50.0f, 100.0f}));
    EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());
    EXPECT_EQ(PWC_Helper::clean_percent_get(), 100.0f);
}

TEST_F(ApiTest, ProgrammeFileHoldsExactlyOneTypeWithOneProgramme)
{
    const std::wstring good = File_Write("good.xml", {Type_Of(EPwcCleanType::Operator_2, {Programme_Of({0, 0})})});
    const std::wstring twoTypes = File_Write("two-types.xml", {Type_Of(EPwcCleanType::Operator_1, {Programme_Of({0})}),
                                                                Type_Of(EPwcCleanType::Operator_2, {Programme_Of({0})})});
    const std::wstring twoProgrammes =
        File_Write("two-programmes.xml", {Type_Of(EPwcCleanType::Operator_1, {Programme_Of({0}), Programme_Of({0})})});
    const std::wstring missing = (proceduretest::SettingsFolder() / "missing.xml").wstring();
    for (const auto& bad : {twoTypes, twoProgrammes, missing})
        EXPECT_FALSE(PWC_Helper::MultipleOperation(true, bad, EFallowmere::Clean, false));
    EXPECT_TRUE(m_percent.Values().empty());

    EXPECT_TRUE(PWC_Helper::MultipleOperation(true, good, EFallowmere::Clean, false));
    EXPECT_EQ(m_percent.Values(), (std::vector<float>{0.0f, 50.0f, 100.0f}));
    // In the background too: the run has its own copies of the steps once the call returns.
    m_percent.Start();
    ASSERT_TRUE(PWC_Helper::MultipleOperation(true, good, EFallowmere::Clean, true));
    ASSERT_NE(Background(), nullptr);
    ASSERT_TRUE(Ends(*Background()));
    EXPECT_TRUE(Background()->CustomSuccess_Get());
    EXPECT_EQ(m_percent.Values().size(), 3u);
}

TEST_F(ApiTest, SingleSteps)
{
    CPWCParam_Wait wait;
    wait.m_duration_ms = 20;
    EXPECT_TRUE(PWC_Helper::SingleOperation(true, wait, false));
    EXPECT_EQ(m_percent.Values(), (std::vector<float>{0.0f, 100.0f}));
    EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());

    // From the settings and from a file; a step that does not exist is refused.
    const std::wstring file = File_Write("steps.xml", {Type_Of(EPwcCleanType::Auto, {Programme_Of({0, 5})})});
    EXPECT_TRUE(PWC_Helper::SingleOperation(false, EPwcCleanType::Operator_1, 2, 1, false));
    EXPECT_TRUE(PWC_Helper::SingleOperation(false, file, EPwcCleanType::Auto, 0, 1, false));
    EXPECT_FALSE(PWC_Helper::SingleOperation(false, EPwcCleanType::Operator_1, 2, 2, false));
    EXPECT_FALSE(PWC_Helper::SingleOperation(false, EPwcCleanType::Operator_1, 1, 0, false));
    EXPECT_FALSE(PWC_Helper::SingleOperation(false, EPwcCleanType::Auto, 0, 0, false));
    EXPECT_FALSE(PWC_Helper::SingleOperation(false, file, EPwcCleanType::Auto, 0, 2, false));
    EXPECT_FALSE(PWC_Helper::SingleOperation(false, file, EPwcCleanType::Operator_1, 0, 0, false));

    // A refused run (printer busy) reports false.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Moving_X);
    EXPECT_FALSE(PWC_Helper::SingleOperation(true, wait, false));
}

TEST_F(ApiTest, BackgroundRunIsAbortedAndReplaced)
{
    CPWCParam_Wait wait;
    wait.m_duration_ms = 600000;
    ASSERT_TRUE(PWC_Helper::SingleOperation(true, wait, true));
    CMultipleOperation* first = Background();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Eventually([this] { return !m_percent.Values().empty(); }));
    EXPECT_TRUE(PWC_Helper::CleanProcessor_Abort());
    ASSERT_TRUE(Ends(*first));
    EXPECT_FALSE(first->CustomSuccess_Get());
    EXPECT_EQ(PS_Helper::Transitions_Get(), Ready_Clean_Ready());
    EXPECT_TRUE(PWC_Helper::CleanProcessor_Abort()) << "nothing left to abort";

    // A new background run replaces a running one, which is stopped first.
    ASSERT_TRUE(PWC_Helper::SingleOperation(false, wait, true));
    CMultipleOperation* second = Background();
    ASSERT_TRUE(Eventually([this] { return m_percent.Values().size() >= 2; }));
    ASSERT_TRUE(PWC_Helper::SingleOperation(false, wait, true));
    EXPECT_NE(Background(), second);
    EXPECT_TRUE(PWC_Helper::CleanProcessor_Abort());
    ASSERT_TRUE(Ends(*Background()));
}

TEST_F(ApiTest, BackgroundRunThatCannotBeRegisteredIsEndedAndReported)
{
    // The first run is held in its end until the test lets it go (also when an assertion leaves the
    // test early), so it cannot stop within 1000 ms.
    std::mutex mutex;
    std::condition_variable released;
    bool letGo = false;
    std::atomic<int> calls{0};
    const auto release = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            letGo = true;
        }
        released.notify_all();
    };
    const std::unique_ptr<void, std::function<void(void*)>> guard(reinterpret_cast<void*>(1),
                                                                   [&](void*) { release(); });
    CMultipleOperation::Finally_Hook_Set([&] {
        if (calls.fetch_add(1) != 0)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [&] { return letGo; });
    });
    CPWCParam_Wait wait;
    wait.m_duration_ms = 600000;
    ASSERT_TRUE(PWC_Helper::SingleOperation(false, wait, true));
    CMultipleOperation* first = Background();
    ASSERT_TRUE(Eventually([this] { return !m_percent.Values().empty(); }));

    const std::string mark = Log_Mark();
    EXPECT_FALSE(PWC_Helper::SingleOperation(false, wait, true));
    // The refused run has ended and is gone; the old one is still the one held.
    EXPECT_EQ(Background(), first);
    EXPECT_EQ(calls.load(), 2);
    EXPECT_NE(Log_After(mark).find(",CleanProcessor_Set,"), std::string::npos);
    release();
    ASSERT_TRUE(Ends(*first));
}

TEST_F(ApiTest, SynchronousRunReportsWhetherItCompleted)
{
    // A run that ends before Complete (here: the bus refuses its progress message) reports false.
    CPWCParam_Wait ok;
    EXPECT_TRUE(PWC_Helper::SingleOperation(false, ok, false));
    CM_Helper::PostRefused_Set(true);
    EXPECT_FALSE(PWC_Helper::SingleOperation(false, ok, false));
    CM_Helper::PostRefused_Set(false);
}

TEST_F(ApiTest, HeadProtectionControl)
{
    ASSERT_TRUE(PWC_Helper::HeadProtect_Start());
    EXPECT_TRUE(PWC_Helper::HeadProtect_IsRunning());
    EXPECT_FALSE(PWC_Helper::HeadProtect_Start()) << "already running";
    EXPECT_TRUE(PWC_Helper::HeadProtect_Restart());
    EXPECT_TRUE(PWC_Helper::HeadProtect_IsRunning());
    EXPECT_TRUE(PWC_Helper::HeadProtect_Stop());
    EXPECT_FALSE(PWC_Helper::HeadProtect_IsRunning());
    EXPECT_TRUE(PWC_Helper::HeadProtect_Stop()) << "nothing to stop";
    PWC_Helper::HeadProtect_Enable_Set(false);
    EXPECT_FALSE(PWC_Helper::HeadProtect_Enable_Get());
    PWC_Helper::HeadProtect_Enable_Set(true);
    EXPECT_TRUE(PWC_Helper::HeadProtect_Enable_Get());
    EXPECT_EQ(&PWC_Helper::HeadProtect_Get(), &CUmbrisk_Global::instance_get()->HeadProtect_Get());
}

TEST_F(ApiTest, ProceduresThroughTheRunStep)
{
    // Synchronous: the call returns after the procedure's end.
    CPWCParam_Spit_Simple spit;
    EXPECT_TRUE(PWC_Helper::Spit_Simple(false, spit, false));
    EXPECT_TRUE(PWC_Helper::Print_Resume(0, false, false));
}
} // namespace
} // namespace umbrisktest
