// The single-instance guard and the front end's check, the other instance a child process.
#include <gtest/gtest.h>

#include <QDir>
#include <QSharedMemory>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CCustomBoostLog.h"
#include "CGavrossin.h"
#include "Gavrossin.h"
#include "GavrossinChildSupport.h"
#include "LogAfter.h"
#include "RunAppInSingletonMode_QT.h"

namespace fs = std::filesystem;

namespace
{
// Keys are system-wide: each test process uses keys of its own.
std::string GuardTest_Key(const std::string& name)
{
    return "gavrossin_test_" + std::to_string(::getpid()) + "_" + name;
}
std::wstring GuardTest_WKey(const std::string& name)
{
    const std::string key = GuardTest_Key(name);
    return std::wstring(key.begin(), key.end());
}
std::string GuardTest_Mark()
{
    static int serial = 0;
    const std::string mark = "gavrossin-mark-" + std::to_string(++serial) + ";";
    KLOG(Info) << mark;
    return mark;
}

// The lock files go to a folder of this test, shared with its children.
class InstanceLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::current_path() / ("runtime_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        ::setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_RUNTIME_DIR"); }
    fs::path m_folder;
};
} // namespace

TEST(SingletonGuard, SameKeyTwiceHoldsOneBlockAndAnotherKeyIsRefused)
{
    const std::wstring key = GuardTest_WKey("same");
    {
        RunAppInSingletonMode_QT guard;
        EXPECT_TRUE(guard.CanRunAppInSingletonMode(key));
        EXPECT_TRUE(guard.CanRunAppInSingletonMode(key));
        // Another key: refused, and the first block kept (a second guard cannot have it).
        EXPECT_FALSE(guard.CanRunAppInSingletonMode(GuardTest_WKey("other")));
        EXPECT_FALSE(guard.CanRunAppInSingletonMode(key + L" "));
        RunAppInSingletonMode_QT second;
        EXPECT_FALSE(second.CanRunAppInSingletonMode(key));
        EXPECT_TRUE(second.CanRunAppInSingletonMode(GuardTest_WKey("other"))) << "the refused key was never taken";
    }
    // Both guards gone: the one block of the key went with the first.
    RunAppInSingletonMode_QT again;
    EXPECT_TRUE(again.CanRunAppInSingletonMode(key));
    QSharedMemory probe(QString::fromStdWString(key));
    EXPECT_FALSE(probe.create(1)) << "the block is held";
}

TEST(SingletonGuard, KeyOfALiveChildIsRefusedUntilItsGuardGoesOrItEnds)
{
    const std::string key = GuardTest_Key("child");
    const std::wstring wkey(key.begin(), key.end());
    {
        GavrossinChild child("shm", key);
        ASSERT_TRUE(child.held());
        RunAppInSingletonMode_QT guard;
        const std::string mark = GuardTest_Mark();
        EXPECT_FALSE(guard.CanRunAppInSingletonMode(wkey));
        const std::string info = testlog::Log_After(mark, "Info");
        EXPECT_NE(info.find("create shared memory failure, errorCode = " + std::to_string(static_cast<int>(QSharedMemory::AlreadyExists))), std::string::npos) << info;
        // A failed call leaves the guard without a block: the retry after the child let go succeeds.
        ASSERT_TRUE(child.release());
        EXPECT_TRUE(guard.CanRunAppInSingletonMode(wkey));
    }
    {
        GavrossinChild child("shm", key);
        ASSERT_TRUE(child.held());
        RunAppInSingletonMode_QT guard;
        EXPECT_FALSE(guard.CanRunAppInSingletonMode(wkey));
        child.exit();
        EXPECT_TRUE(guard.CanRunAppInSingletonMode(wkey));
    }
    // This process holds it now: a child is refused.
    RunAppInSingletonMode_QT mine;
    ASSERT_TRUE(mine.CanRunAppInSingletonMode(wkey));
    GavrossinChild refused("shm", key);
    EXPECT_FALSE(refused.held());
}

// A killed holder leaves its block behind; the next start reclaims it.
TEST(SingletonGuard, KeyOfAKilledChildIsFreeForTheNextStart)
{
    const std::string key = GuardTest_Key("killed");
    GavrossinChild child("shm", key);
    ASSERT_TRUE(child.held());
    child.kill();
    RunAppInSingletonMode_QT guard;
    EXPECT_TRUE(guard.CanRunAppInSingletonMode(std::wstring(key.begin(), key.end())));
}

TEST(SingletonGuard, StaticEntryPointsAnswerTrue)
{
    EXPECT_TRUE(Gavrossin::runAppInSingletonMode_apply(L""));
    EXPECT_TRUE(Gavrossin::runAppInSingletonMode_apply(L"any name"));
    EXPECT_TRUE(Gavrossin::runAppInSingletonMode_release());
}

TEST_F(InstanceLockTest, LiveChildIsAPreviousInstanceAndAnEndedOrKilledOneIsNot)
{
    const std::string name = GuardTest_Key("lock");
    const std::wstring wname(name.begin(), name.end());
    {
        GavrossinChild child("lock", name);
        ASSERT_TRUE(child.held());
        EXPECT_TRUE(CGavrossin::exist_previous_instance(wname));
        child.exit();
    }
    {
        GavrossinChild child("lock", name);
        ASSERT_TRUE(child.held()) << "an ended holder holds nothing";
        child.kill();
    }
    // A killed holder holds nothing either; this process takes the name and keeps it.
    EXPECT_FALSE(CGavrossin::exist_previous_instance(wname));
    EXPECT_FALSE(CGavrossin::exist_previous_instance(wname)) << "this process itself is no previous instance";
    GavrossinChild later("lock", name);
    EXPECT_FALSE(later.held());
}

TEST_F(InstanceLockTest, NamesStayInsideTheLockFolder)
{
    const std::wstring names[] = {L"../escape", L"a/b", L"..", L"/", L"x y.%", L"Tolvar_Unique_Name_Mac_1", L"名"};
    for (const std::wstring& name : names)
    {
        const fs::path path = CGavrossin::LockFilePath_Get(name);
        SCOPED_TRACE(path.string());
        EXPECT_EQ(path.parent_path(), m_folder);
        EXPECT_EQ(path.filename().string().find('/'), std::string::npos);
        EXPECT_NE(path.filename().string().rfind("..", 0), 0u) << "no name starts with ..";
        EXPECT_FALSE(CGavrossin::exist_previous_instance(name));
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_EQ(fs::path(CGavrossin::LockFilePath_Get(L"../escape")).filename(), "%2E%2E%2Fescape.lock");
    EXPECT_EQ(fs::path(CGavrossin::LockFilePath_Get(L"Tolvar_Unique_Name_Mac_1")).filename(), "Tolvar_Unique_Name_Mac_1.lock");
    EXPECT_NE(CGavrossin::LockFilePath_Get(L"a/b"), CGavrossin::LockFilePath_Get(L"a%2Fb")) << "the code of '%' is written too";
}

// Without $XDG_RUNTIME_DIR the lock lies in the start folder.
TEST(InstanceLockFolder, StartFolderWithoutRuntimeFolder)
{
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(fs::path(CGavrossin::LockFilePath_Get(L"n")).parent_path(), fs::current_path());
}
