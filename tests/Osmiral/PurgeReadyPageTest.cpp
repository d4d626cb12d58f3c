// The purge list and ready-state pages: the purge list as (name, drive output) pairs replacing the
// stored units whole, names without a GBK form refused; the ready-state record stored and announced
// to the idle head protection thread once, a refused record announced to nobody.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CHeadProtect_Ve1.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_PurgeInk.h"
#include "GC_Helper.h"
#include "Info_PurgeInkConfig.h"
#include "Info_PwcPurgeInk.h"
#include "Info_ReadyParam.h"
#include "PWC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "SettingsTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class PurgeReadyPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        std::vector<SDeviceDrive_Output> outputs(2);
        outputs[0].Name = "Pump 1";
        outputs[1].Name = "Valve 2";
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, true));
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeUnit_list_Set(
            {{"K", {"Pump 1", "Valve 2"}}, {"C", {}}, {"M", {"Valve 2"}}}, false));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        GC_Helper::Store_Reload();
    }
};

using PurgePairs = std::vector<std::pair<std::wstring, std::wstring>>;

TEST_F(PurgeReadyPage, PurgeListReadsFirstOutputsAndIsReplacedWhole)
{
    Info_PurgeInkConfig::SCommonData data;
    data.purgeList = {{L"stale", L""}};
    ASSERT_TRUE(Info_PurgeInkConfig::CommonData_get(data));
    EXPECT_EQ(data.purgeList, (PurgePairs{{L"K", L"Pump 1"}, {L"C", L""}, {L"M", L"Valve 2"}}));

    // M dropped, C given an output; K keeps its second output with its first.
    data.purgeList = {{L"K", L"Pump 1"}, {L"C", L"Valve 2"}};
    ASSERT_TRUE(Info_PurgeInkConfig::CommonData_set(data));
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::PurgeInk().PurgeUnit_list(),
              (std::vector<SPurgeUnit>{{"K", {"Pump 1", "Valve 2"}}, {"C", {"Valve 2"}}}));

    Info_PurgeInkConfig::SDisplayData display;
    ASSERT_TRUE(Info_PurgeInkConfig::DisplayData_get(display));
    EXPECT_EQ(display.purgeNames, (std::vector<std::wstring>{L"K", L"C"}));
    EXPECT_EQ(display.driveNames, (std::vector<std::wstring>{L"", L"Pump 1", L"Valve 2"}));
}

TEST_F(PurgeReadyPage, EmptyPurgeListStillOffersTheOutputs)
{
    ASSERT_TRUE(Info_PurgeInkConfig::CommonData_set({}));
    Info_PurgeInkConfig::SDisplayData display{L"", {L"old"}, {L"old"}};
    ASSERT_TRUE(Info_PurgeInkConfig::DisplayData_get(display));
    EXPECT_TRUE(display.purgeNames.empty());
    EXPECT_EQ(display.driveNames, (std::vector<std::wstring>{L"", L"Pump 1", L"Valve 2"}));
    Info_PwcPurgeInk::SDisplayData step{L"", {L"old"}};
    ASSERT_TRUE(Info_PwcPurgeInk::DisplayData_get(step));
    EXPECT_TRUE(step.purgeNames.empty());
    EXPECT_NE(step.title.find(L"(AbsorbInkOfHead)"), std::wstring::npos) << step.title;
}

TEST_F(PurgeReadyPage, RefusedOrUnconvertibleListChangesNothing)
{
    const std::vector<SPurgeUnit> stored = GC_Helper::PurgeInk().PurgeUnit_list();
    const struct
    {
        const char* what;
        const char* refused;
        PurgePairs list;
        const char* logged;
    } rows[] = {
        {"store refuses", "SPurgeInfo", {{L"K", L""}}, "failure: purge list"},
        {"name without GBK form", "", {{L"K", L""}, {L"\U0001F600", L""}}, "failure: a name without a GBK form"},
        {"drive without GBK form", "", {{L"K", L"\u0E01"}}, "failure: a name without a GBK form"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        wendlecot_test::RecordSet_Refuse(row.refused);
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_PurgeInkConfig::CommonData_set({row.list}));
        wendlecot_test::RecordSet_Refuse("");
        EXPECT_TRUE(mark.Has(row.logged)) << mark.Text();
        EXPECT_EQ(GC_Helper::PurgeInk().PurgeUnit_list(), stored);
    }
}

TEST_F(PurgeReadyPage, ReadyRecordStoredAndAnnouncedOnce)
{
    Info_ReadyParam::SCommonData data;
    ASSERT_TRUE(Info_ReadyParam::CommonData_get(data));
    EXPECT_EQ(static_cast<const CPWCParam_Ready&>(data), GC_Helper::BasicConfig().pwcParam_Ready());
    data.m_enable_spit = true;
    data.m_absorbInk.m_interval_s = 77;

    // A full command queue of the stopped thread makes every announcement visible as the thread's own
    // "failure" record.
    ASSERT_TRUE(PWC_Helper::HeadProtect_Stop());
    CHeadProtect_Ve1& protect = PWC_Helper::HeadProtect_Get();
    while (protect.ReadyParam_Update())
    {
    }
    const std::string announced = "CHeadProtect_Ve1.cpp,ReadyParam_Update";
    {
        const CErrorLogMark mark;
        EXPECT_TRUE(Info_ReadyParam::CommonData_set(data));
        EXPECT_EQ(mark.Count(announced), 1u) << mark.Text();
    }
    GC_Helper::Store_Reload();
    EXPECT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready().m_enable_spit);
    EXPECT_EQ(GC_Helper::BasicConfig().pwcParam_Ready().m_absorbInk.m_interval_s, 77);

    wendlecot_test::RecordSet_Refuse("CPWCParam_Ready");
    const CErrorLogMark mark;
    data.m_absorbInk.m_interval_s = 5;
    EXPECT_FALSE(Info_ReadyParam::CommonData_set(data));
    EXPECT_TRUE(mark.Has("failure: ready-state record")) << mark.Text();
    EXPECT_EQ(mark.Count(announced), 0u) << mark.Text();
    EXPECT_EQ(GC_Helper::BasicConfig().pwcParam_Ready().m_absorbInk.m_interval_s, 77);
}
} // namespace
