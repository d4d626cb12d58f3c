// The job-sending facade: its life with the stack, the version line, and the job timer the senders
// drive and the front ends read (on the sped-up clock, pauses left out, whole milliseconds, int range).
#include <gtest/gtest.h>

#include <climits>

#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "Quintara_Global.h"
#include "StaticHelper.h"
#include "StringUtils.h"

namespace
{
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;

class QuintaraFacade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_factor = CTiberonClock::SpeedFactor_Get();
        JDC_Helper::UnInitialize();
    }
    void TearDown() override
    {
        StaticHelper::Software_Version_Time_Unavailable_Set(false);
        JDC_Helper::UnInitialize();
        CTiberonClock::SpeedFactor_Set(m_factor);
    }

    double m_factor = 1.0;
};
} // namespace

TEST_F(QuintaraFacade, LifeWithTheStackAndTheVersionLine)
{
    ASSERT_TRUE(GC_Helper::PrinterProperty().PrinterType_Current_Set(L"TypeA", false));

    // Before Initialize: no timer, a read is 0 with "failure", the senders' calls do nothing.
    std::string mark = Log_Mark();
    EXPECT_EQ(JDC_Helper::PrintUsedTime_ms(), 0);
    EXPECT_FALSE(Quintara_Global::JobTimer_Restart());
    EXPECT_FALSE(Quintara_Global::JobTimer_Stop());
    EXPECT_FALSE(Quintara_Global::JobTimer_Resume());
    EXPECT_EQ(Count_Of(Log_After(mark), ",PrintUsedTime_ms,"), 1) << "one failure, from the read only";

    mark = Log_Mark();
    ASSERT_TRUE(JDC_Helper::Initialize());
    std::wstring version;
    ASSERT_TRUE(StaticHelper::Software_Version_Time(version));
    const std::wstring expected = L"Ver : " + version + L" - " + Fendrake::HeadBoardName().HBName_Current() +
                                  L"(TypeA) " + BLW_Helper::StartFolder_Get();
    EXPECT_NE(Log_After(mark, "Info").find(StringUtils::wstring_2_string(expected, CCharSetName::GBK)),
              std::string::npos);

    // A second Initialize keeps the running timer.
    ASSERT_TRUE(Quintara_Global::JobTimer_Test_Set(7000000000LL));
    ASSERT_TRUE(JDC_Helper::Initialize());
    EXPECT_EQ(JDC_Helper::PrintUsedTime_ms(), 7000);

    mark = Log_Mark();
    EXPECT_TRUE(JDC_Helper::UnInitialize());
    const std::string info = Log_After(mark, "Info");
    EXPECT_NE(info.find("JDC_Helper::UnInitialize : Start"), std::string::npos);
    EXPECT_NE(info.find("JDC_Helper::UnInitialize : End"), std::string::npos);
    EXPECT_EQ(JDC_Helper::PrintUsedTime_ms(), 0);
    EXPECT_FALSE(Quintara_Global::JobTimer_Stop());
    EXPECT_TRUE(JDC_Helper::UnInitialize()) << "a second release has nothing to do";
}

TEST_F(QuintaraFacade, VersionTextUnavailableFailsTheStartButKeepsTheInstance)
{
    StaticHelper::Software_Version_Time_Unavailable_Set(true);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(JDC_Helper::Initialize());
    const std::string errors = Log_After(mark);
    for (const char* scope : {",initialize,", ",instance_create,", ",Initialize,"})
        EXPECT_EQ(Count_Of(errors, scope), 1) << scope << " logs its failure";
    EXPECT_TRUE(Quintara_Global::instance_exists());
    EXPECT_TRUE(Quintara_Global::JobTimer_Restart());
    // The instance exists, so a second Initialize is true at once.
    EXPECT_TRUE(JDC_Helper::Initialize());
}

TEST_F(QuintaraFacade, ElapsedTimeInWholeMillisecondsWithinTheIntRange)
{
    ASSERT_TRUE(JDC_Helper::Initialize());
    const struct
    {
        int64_t elapsed_ns;
        int expected_ms;
    } rows[] = {
        {0, 0},
        {999999, 0},
        {1000000, 1},
        {1999999, 1},
        {int64_t(INT_MAX) * 1000000 + 999999, INT_MAX},
        {(int64_t(INT_MAX) + 1) * 1000000, INT_MAX},
        {INT64_MAX, INT_MAX},
    };
    for (const auto& row : rows)
    {
        ASSERT_TRUE(Quintara_Global::JobTimer_Test_Set(row.elapsed_ns));
        EXPECT_EQ(JDC_Helper::PrintUsedTime_ms(), row.expected_ms) << row.elapsed_ns << " ns";
    }
}

// A job paused for 10 minutes in the middle: the pause is left out, whatever the scheduling.
TEST_F(QuintaraFacade, PauseLeftOutOfThePrintingTime)
{
    CTiberonClock::SpeedFactor_Set(1000.0);
    ASSERT_TRUE(JDC_Helper::Initialize());
    ASSERT_TRUE(Quintara_Global::JobTimer_Test_Set(int64_t(3600) * 1000000000)); // a previous job's hour

    const int64_t begin = CTiberonClock::Now_ms();
    ASSERT_TRUE(Quintara_Global::JobTimer_Restart());
    CTiberonClock::Sleep_ms(2000);
    ASSERT_TRUE(Quintara_Global::JobTimer_Stop());
    const int atPause = JDC_Helper::PrintUsedTime_ms();
    CTiberonClock::Sleep_ms(10 * 60 * 1000);
    EXPECT_EQ(JDC_Helper::PrintUsedTime_ms(), atPause) << "frozen while paused";
    ASSERT_TRUE(Quintara_Global::JobTimer_Stop()) << "a second stop changes nothing";
    ASSERT_TRUE(Quintara_Global::JobTimer_Resume());
    CTiberonClock::Sleep_ms(3000);
    const int used = JDC_Helper::PrintUsedTime_ms();
    const int64_t total = CTiberonClock::Now_ms() - begin;

    EXPECT_GE(atPause, 2000);
    EXPECT_GE(used, 5000);
    EXPECT_LE(used, total - 10 * 60 * 1000);
}
