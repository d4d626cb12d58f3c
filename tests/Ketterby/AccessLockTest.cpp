// The access lock: its starting level from the installation file, passwords judged against the hashed
// settings password (and only that), the test hook, and no typed text in any log file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "BI_Helper.h"
#include "BLW_Helper.h"
#include "CSerialize_CommonBasic.h"
#include "Fendrake.h"
#include "SettingsTestSupport.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
// Every id the lock knows, open or not.
std::set<int32_t> OpenIds()
{
    std::set<int32_t> open;
    for (int32_t id = int32_t(EFunctionId::First); id <= int32_t(EFunctionId::Last); ++id)
        if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(id)))
            open.insert(id);
    return open;
}

std::set<int32_t> AllIds()
{
    std::set<int32_t> all;
    for (int32_t id = int32_t(EFunctionId::First); id <= int32_t(EFunctionId::Last); ++id)
        all.insert(id);
    return all;
}

void Installation_Write(const std::string& children)
{
    File_Write(SettingsFolder() / "Installation.xml", SettingsXml("<SInstallation>" + children + "</SInstallation>"));
}

// Every log file of every channel, flushed first (removing the sinks closes the files).
std::string AllLogs_Read()
{
    BLW_Helper::UnInitialize();
    std::string text;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(StartFolder() / "Log", error))
        if (entry.is_regular_file())
            text += File_Read(entry.path());
    BLW_Helper::Initialize();
    return text;
}

class AccessLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsFolder_Reset();
        Installation_Write("<InitialPassword>Qx-7391</InitialPassword><AccessLevel>Operator</AccessLevel>");
        Lock().Level_Test_Reset();
    }
    static SoftPassword& Lock() { return BI_Helper::SoftPassword_get(); }
};
} // namespace

TEST_F(AccessLock, TheInstallationGivesTheStartingLevel)
{
    const struct
    {
        const char* element;
        bool open;
        size_t failures;
    } cases[] = {
        {"", true, 0},
        {"<AccessLevel>Factory</AccessLevel>", true, 0},
        {"<AccessLevel>Operator</AccessLevel>", false, 0},
        {"<AccessLevel>Admin</AccessLevel>", false, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        Installation_Write(c.element);
        const CErrorLogMark mark;
        Lock().Level_Test_Reset();
        EXPECT_EQ(OpenIds(), c.open ? AllIds() : std::set<int32_t>{});
        EXPECT_EQ(mark.Count("failure"), c.failures);
        EXPECT_FALSE(Lock().is_valid_password());
    }
}

TEST_F(AccessLock, OnlyTheSettingsPasswordOpensTheFactoryLevel)
{
    // A wrong one and an empty one change no level.
    for (const std::wstring typed : {L"Qx-7392", L"", L"qx-7391"})
    {
        EXPECT_FALSE(Lock().Validate_Password(typed));
        EXPECT_FALSE(Lock().is_valid_password());
        EXPECT_TRUE(OpenIds().empty());
    }
    EXPECT_TRUE(Lock().Validate_Password(L"Qx-7391"));
    EXPECT_TRUE(Lock().is_valid_password());
    EXPECT_EQ(OpenIds(), AllIds());
    // A later refusal answers for itself but does not close the level again.
    EXPECT_FALSE(Lock().Validate_Password(L"Ny-2208"));
    EXPECT_FALSE(Lock().is_valid_password());
    EXPECT_EQ(OpenIds(), AllIds());

    const std::string logs = AllLogs_Read();
    for (const char* typed : {"Qx-7391", "Qx-7392", "qx-7391", "Ny-2208"})
        EXPECT_EQ(logs.find(typed), std::string::npos) << typed;
}

TEST_F(AccessLock, AnEmptyStoredPasswordAcceptsTheEmptyText)
{
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.Password = L"";
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, true));
    EXPECT_FALSE(Lock().Validate_Password(L" "));
    EXPECT_TRUE(Lock().Validate_Password(L""));
    EXPECT_EQ(OpenIds(), AllIds());
}

TEST_F(AccessLock, ANewStoredPasswordIsTheOneJudged)
{
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.Password = L"Ny-2208";
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, true));
    EXPECT_FALSE(Lock().Validate_Password(L"Qx-7391"));
    EXPECT_TRUE(OpenIds().empty());
    EXPECT_TRUE(Lock().Validate_Password(L"Ny-2208"));
    EXPECT_EQ(OpenIds(), AllIds());

    const std::string logs = AllLogs_Read();
    for (const char* typed : {"Qx-7391", "Ny-2208"})
        EXPECT_EQ(logs.find(typed), std::string::npos) << typed;
}

TEST_F(AccessLock, TheHookOpensExactlyItsSetUntilReset)
{
    Lock().Permit_Test_Set({2, 37});
    EXPECT_EQ(OpenIds(), (std::set<int32_t>{2, 37}));
    Lock().Level_Test_Reset();
    EXPECT_TRUE(OpenIds().empty());
}
