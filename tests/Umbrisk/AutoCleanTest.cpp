// Automatic cleaning before and during a job against the emulated printer (packet link): which jobs
// and passes clean, the pass count in one-way and two-way printing with either X origin side, failures
// with and without a faulty tray, unknown cleaning types and a refused tray homing. Cleanings are seen
// as runs of the automatic programme (each run reports 0 percent before its one step).
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "BandEnums.h"
#include "CAutoClean_Procedure.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PWCConfigTool.h"
#include "CUmbrisk_Global.h"
#include "ELocationType_X.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"

using namespace umbrisktest;
using draviktest::Log_After;
using draviktest::Log_Mark;

namespace
{
constexpr EScanDirection_X L2R = EScanDirection_X::Left2Right;
constexpr EScanDirection_X R2L = EScanDirection_X::Right2Left;
// An automatic programme index that does not exist: the cleaning is refused.
constexpr int MissingProgramme = 99;

// "failure" lines written in the function's own scope (a line's text follows its scope column).
int Failures_In(const std::string& log, const std::string& function)
{
    const std::string scope = "," + function + ",";
    int n = 0;
    for (size_t at = log.find(scope); at != std::string::npos; at = log.find(scope, at + 1))
    {
        const size_t end = log.find('\n', at);
        n += end != std::string::npos && log.compare(end + 1, 8, "failure\n") == 0 ? 1 : 0;
    }
    return n;
}

class AutoCleanTest : public UmbriskTest
{
protected:
    void SetUp() override
    {
        UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        CPWCConfigCleanData automatic;
        automatic.m_cleanType = EPwcCleanType::Auto;
        automatic.m_programmes.resize(1);
        CPWCParam_Wait wait;
        wait.duration_ms(10);
        automatic.m_programmes[0].Step_Add(wait);
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({automatic}, false));
        // The idle head protection must not act beside the cleanings under test.
        ASSERT_TRUE(PWC_Helper::Initialize());
        EXPECT_TRUE(PWC_Helper::HeadProtect_Stop());
    }

    static CAutoClean_Procedure& AutoClean() { return CUmbrisk_Global::instance_ensure()->AutoClean_Get(); }

    // Runs of the automatic programme so far.
    size_t Cleanings() const
    {
        const std::vector<float> values = m_percent.Values();
        return static_cast<size_t>(std::count(values.begin(), values.end(), 0.0f));
    }

    static void ScanMode_Set(int32_t mode)
    {
        SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
        common.ScanMode = mode;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, false));
    }

    static void OriginX_Set(int32_t type)
    {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = static_cast<ELocationType_X>(type);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
    }

    static void TrayFault_Set(bool fault)
    {
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.trayFault = fault;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }
};

// The during-job table: the record, the machine, the passes and what each pass gives.
struct SPassCase
{
    const char* name;
    bool enable;
    int passInterval;
    EAutoCleanType type;
    int programme;
    int scanMode;
    int originX;
    bool trayFault;
    EFallowmere status;
    std::vector<EScanDirection_X> passes;
    std::string results;          // 'T' / 'F' for each pass
    std::vector<int32_t> counts;  // the pass count after each pass
    size_t cleanings;
    int failureLines;             // "failure" lines of CompleteOnePass itself
};

const EAutoCleanType List = EAutoCleanType::CleanList;
const EFallowmere Ready = EFallowmere::Ready;

const SPassCase PassCases[] = {
    {"one way, every third pass", true, 3, List, 0, 1, 1, false, Ready,
     {L2R, L2R, L2R, L2R, L2R, L2R, L2R}, "TTTTTTT", {1, 2, 0, 1, 2, 0, 1}, 2, 0},
    {"both ways, origin left: the right-to-left pass cleans", true, 3, List, 0, 3, 1, false, Ready,
     {L2R, R2L, L2R, R2L, L2R, R2L, L2R}, "TTTTTTT", {1, 2, 3, 0, 1, 2, 3}, 1, 0},
    {"both ways, origin right: the left-to-right pass cleans", true, 3, List, 0, 3, 2, false, Ready,
     {R2L, L2R, R2L, L2R}, "TTTT", {1, 2, 3, 0}, 1, 0},
    {"both ways, unknown origin side: never cleans", true, 3, List, 0, 3, 0, false, Ready,
     {L2R, R2L, L2R, R2L}, "TTTT", {1, 2, 3, 4}, 0, 2},
    {"one way, unknown origin side: cleans all the same", true, 2, List, 0, 1, 0, false, Ready,
     {L2R, L2R}, "TT", {1, 0}, 1, 1},
    {"failure while the tray is faulty: retried after each pass, the job goes on", true, 3, List,
     MissingProgramme, 1, 1, true, Ready, {L2R, L2R, L2R, L2R, L2R}, "TTTTT", {1, 2, 2, 2, 2}, 0, 0},
    {"failure with a sound tray: false, retried after the next pass", true, 3, List, MissingProgramme, 1, 1,
     false, Ready, {L2R, L2R, L2R, L2R}, "TTFF", {1, 2, 3, 4}, 0, 0},
    {"unknown cleaning type: nothing runs, the tray homes, the count restarts", true, 2,
     EAutoCleanType(7), 0, 1, 1, false, Ready, {L2R, L2R, L2R}, "TTT", {1, 0, 1}, 0, 0},
    {"tray homing refused after the cleaning", true, 2, EAutoCleanType::None, 0, 1, 1, false,
     EFallowmere::Offline, {L2R, L2R, L2R}, "TFF", {1, 2, 3}, 0, 2},
    {"disabled", false, 2, List, 0, 1, 1, false, Ready, {L2R, L2R, L2R}, "TTT", {0, 0, 0}, 0, 0},
    {"interval 0", true, 0, List, 0, 1, 1, false, Ready, {L2R, L2R}, "TT", {0, 0}, 0, 0},
};
} // namespace

TEST_F(AutoCleanTest, DuringTheJob)
{
    for (const SPassCase& row : PassCases)
    {
        SCOPED_TRACE(row.name);
        PWCParam_Clean_WhenPrint record;
        record.m_enable = row.enable;
        record.m_passInterval = row.passInterval;
        record.m_autoCleanType = row.type;
        record.m_clean_SubItemIndex = row.programme;
        ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint_Set(record, false));
        ScanMode_Set(row.scanMode);
        OriginX_Set(row.originX);
        TrayFault_Set(row.trayFault);
        ASSERT_TRUE(PWC_Helper::AutoClean_StartJob(1)); // the before-print cleaning is off
        PS_Helper::Fallowmere_Test_Set(row.status);
        const size_t before = Cleanings();
        const std::string mark = Log_Mark();
        std::string results;
        std::vector<int32_t> counts;
        for (EScanDirection_X direction : row.passes)
        {
            results += PWC_Helper::AutoClean_CompleteOnePass(direction) ? 'T' : 'F';
            counts.push_back(AutoClean().PassCount_Get());
        }
        PS_Helper::Fallowmere_Test_Set(Ready);
        EXPECT_EQ(results, row.results);
        EXPECT_EQ(counts, row.counts);
        EXPECT_EQ(Cleanings() - before, row.cleanings);
        EXPECT_EQ(Failures_In(Log_After(mark), "CompleteOnePass"), row.failureLines);
    }
    TrayFault_Set(false);
}

// Before the job: every jobInterval-th job by index (0 included); an interval of 0 cleans no job and lets
// every job start; a refused cleaning fails the start with "failure"; a new job restarts the pass count.
TEST_F(AutoCleanTest, BeforeTheJob)
{
    PWCParam_Clean_WhenPrint during;
    during.m_enable = true;
    during.m_passInterval = 5;
    ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint_Set(during, false));
    ScanMode_Set(1);

    const struct
    {
        const char* name;
        bool enable;
        int jobInterval;
        int programme;
        std::string results; // jobs 0 to 4
        size_t cleanings;
    } rows[] = {
        {"every second job", true, 2, 0, "TTTTT", 3},
        {"interval 0: no job is cleaned", true, 0, 0, "TTTTT", 0},
        {"disabled", false, 2, 0, "TTTTT", 0},
        {"refused cleaning", true, 2, MissingProgramme, "FTFTF", 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        PWCParam_Clean_BeforePrint record;
        record.m_enable = row.enable;
        record.m_jobInterval = row.jobInterval;
        record.m_autoCleanType = EAutoCleanType::CleanList;
        record.m_clean_SubItemIndex = row.programme;
        ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(record, false));
        const size_t before = Cleanings();
        const std::string mark = Log_Mark();
        std::string results;
        for (int job = 0; job < 5; ++job)
        {
            ASSERT_TRUE(PWC_Helper::AutoClean_CompleteOnePass(L2R));
            ASSERT_EQ(AutoClean().PassCount_Get(), 1);
            results += PWC_Helper::AutoClean_StartJob(job) ? 'T' : 'F';
            EXPECT_EQ(AutoClean().PassCount_Get(), 0);
        }
        EXPECT_EQ(results, row.results);
        EXPECT_EQ(Cleanings() - before, row.cleanings);
        const int failed = static_cast<int>(std::count(results.begin(), results.end(), 'F'));
        EXPECT_EQ(Failures_In(Log_After(mark), "StartJob"), failed);
    }
}

// Cleaning type 1 spits with the record's own spit step (its purge unit's output goes on and off again)
// and runs no programme.
TEST_F(AutoCleanTest, SpitCleaning)
{
    Outputs_Define({{"PurgeA", 0x0004}});
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = 1.0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    for (EMotorParamType type : {EMotorParamType::X_Clean, EMotorParamType::X_Origin})
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, {EMotorId::X, 800, 100, 0, 20}, false));
    PurgeUnits_Define({{"P1", {"PurgeA"}}});
    PWCParam_Clean_BeforePrint record;
    record.m_enable = true;
    record.m_jobInterval = 1;
    record.m_autoCleanType = EAutoCleanType::Spit;
    record.m_spit.m_duration_ms = 100;
    record.m_spit.m_purge.m_purgeUnitNames = {"P1"};
    ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(record, false));
    draviktest::Emu().PacketRecords_Clear();
    ASSERT_TRUE(PWC_Helper::AutoClean_StartJob(0));
    const std::vector<uint32_t> words = tarnoveltest::RegWrites_Of(RegMain_DriveOutputWord);
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](uint32_t w) { return (w & 0x0004) != 0; }));
    EXPECT_FALSE(OutputWord() & 0x0004);
    EXPECT_EQ(Cleanings(), 0u);
}

// A pass reported while a job's cleaning runs on another thread waits until that cleaning has ended.
TEST_F(AutoCleanTest, PassWaitsForTheJobsCleaning)
{
    CPWCConfigCleanData automatic;
    automatic.m_cleanType = EPwcCleanType::Auto;
    automatic.m_programmes.resize(1);
    CPWCParam_Wait wait;
    wait.duration_ms(3000);
    automatic.m_programmes[0].Step_Add(wait);
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({automatic}, false));
    PWCParam_Clean_BeforePrint record;
    record.m_enable = true;
    record.m_jobInterval = 1;
    record.m_autoCleanType = EAutoCleanType::CleanList;
    ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(record, false));

    std::thread job([] { EXPECT_TRUE(PWC_Helper::AutoClean_StartJob(0)); });
    // The cleaning has begun (its first progress report) while the job start holds the state.
    ASSERT_TRUE(Eventually([this] { return Cleanings() == 1; }));
    EXPECT_TRUE(PWC_Helper::AutoClean_CompleteOnePass(L2R));
    // By now the run has made its last report (100 percent), which comes before its end.
    const std::vector<float> values = m_percent.Values();
    EXPECT_EQ(std::count(values.begin(), values.end(), 100.0f), 1);
    job.join();
}
