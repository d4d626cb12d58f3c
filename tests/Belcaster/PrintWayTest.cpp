/*
 * Runs the print way calls of JobInformation against a small set of colour groups and two print
 * ways held in the shared GC_Helper settings. The fixture fills those settings first and then
 * initialises one job from a raster file, so each test starts on way A. Tests then change the job,
 * the settings or both, and check what selecting a way takes from each. Settings changed in a test
 * body reach the job through later calls on it, so the order of settings calls and selections
 * matters.
 */
#include <gtest/gtest.h>

#include "BelcasterTestSupport.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PrintWay.h"
#include "JobInformation.h"

using namespace belcastertest;
using namespace settingstest;

namespace
{
const std::vector<EColorCode> Cmyk{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K};

// Only N1 gets true as the second attribute, so a test can tell a value taken from the settings
// from a plain false. Each group has a default nozzle fraction of 1/2.
CColorGroupInfo Group(const std::wstring& key, EDirectionGeneral direction, std::vector<EColorCode> custom = {})
{
    CColorGroupInfo group;
    group.Key = key;
    group.Attribute = {direction, key == L"N1", false};
    group.UsedNozzleCount_Default = CFraction(1, 2);
    group.CustomColors = std::move(custom);
    return group;
}

// Print way A has only Negative groups, B one Positive and one Negative.
class PrintWays : public CSettingsTest
{
protected:
    void SetUp() override
    {
        CSettingsTest::SetUp();
        // Groups and ways have to be in the settings before Initialize, because the job picks its
        // first way and builds its groups from them.
        GC_Helper::ColorGroup().ItemInfo_list_Set({Group(L"N1", EDirectionGeneral::Negative, {EColorCode::W}),
                                                   Group(L"N2", EDirectionGeneral::Negative),
                                                   Group(L"P1", EDirectionGeneral::Positive, {EColorCode::W, EColorCode::V})},
                                                  false);
        GC_Helper::PrintWay().PrintWayType_list_Set(
            {{Cmyk, {{L"A", L"Way A", true, {L"N1", L"N2"}, {}, {}}, {L"B", L"Way B", false, {L"N2", L"P1"}, {}, {}}}}}, false);
        ASSERT_TRUE(m_job.Initialize(rastertest::Raster_Write("job.prt", Shape_Default())));
    }
    JobInformation m_job;
};
} // namespace

TEST_F(PrintWays, ListAndSelectByDirection)
{
    EXPECT_EQ(m_job.PrintWayKey_Get(), L"A");
    EXPECT_EQ(m_job.SupportPrintWayCount_Get(), 2);
    EXPECT_EQ(m_job.SupportPrintWayKey_Get(1), L"B");
    EXPECT_EQ(m_job.SupportPrintWayName_Get(0), L"Way A");
    EXPECT_FALSE(m_job.SupportPrintWayEnable_Get(1));
    // Two ways give the indexes 0 and 1; index 2 is the first one outside and yields an empty key,
    // not an exception.
    EXPECT_EQ(m_job.SupportPrintWayKey_Get(2), L"");

    EXPECT_TRUE(m_job.PrintWay_2_Positive());
    EXPECT_EQ(m_job.PrintWayKey_Get(), L"B");
    // B was chosen for its Positive group P1, yet its first group is N2, so the first direction is
    // Negative. The search for a Positive way therefore can't look at the first group alone.
    EXPECT_EQ(m_job.FirstColorGroup_YPrintDir(), EDirectionGeneral::Negative);
    std::wstring name;
    ASSERT_TRUE(m_job.PrintWayName_Get(name));
    EXPECT_EQ(name, L"Way B");
    // B holds the Negative group N2 as well, but the call still moves from B to A.
    EXPECT_TRUE(m_job.PrintWay_2_Negative());
    EXPECT_EQ(m_job.PrintWayKey_Get(), L"A");

    // No way with a Positive group: false without a log line, the last way tried stays.
    GC_Helper::ColorGroup().ItemInfo_list_Set({Group(L"N1", EDirectionGeneral::Negative), Group(L"N2", EDirectionGeneral::Negative),
                                               Group(L"P1", EDirectionGeneral::Negative)},
                                              false);
    CErrorLogMark log;
    // The job goes in on A and comes out on B, the last way in the list. A failed PrintWayKey_Set
    // behaves differently and returns to the way it came from.
    EXPECT_FALSE(m_job.PrintWay_2_Positive());
    EXPECT_FALSE(log.Has("failure"));
    EXPECT_EQ(m_job.PrintWayKey_Get(), L"B");
}

TEST_F(PrintWays, SelectingRebuildsTheGroupsFromTheSettings)
{
    // Has to come before the selection, since the fraction is taken over when the groups are
    // built. N2 then shows 3/4 from here, while N1 has no entry and falls back to its default of
    // 1/2.
    GC_Helper::GeneralConfig().ColorGroup_vs_UsedNozzleCount_set(L"N2", CFraction(3, 4), false);
    ASSERT_TRUE(m_job.PrintWayKey_Set(L"A"));
    ASSERT_TRUE(m_job.IsMirror_X_Set(L"N1", false));
    ASSERT_TRUE(m_job.nozzle_Efficiency_set(L"N1", true));
    ASSERT_TRUE(m_job.CustomColorParam_Operation_Set(L"N1", EColorCode::W, ECustomColorOperation::Not));
    // Selecting the key that is already current is not skipped: it rebuilds the groups and drops
    // the three changes made to N1 above.
    ASSERT_TRUE(m_job.PrintWayKey_Set(L"A"));

    bool flag = false;
    ASSERT_TRUE(m_job.IsMirror_X_Get(L"N1", flag));
    EXPECT_TRUE(flag);
    ASSERT_TRUE(m_job.nozzle_Efficiency_get(L"N1", flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(m_job.CustomColorParam_Operation_Get(L"N1", EColorCode::W), ECustomColorOperation::FF);
    EXPECT_EQ(m_job.CustomColorParam_DotSizeMode_Get(L"N1", EColorCode::W), EDotSizeMode::_2_Middle);
    CFraction fraction;
    ASSERT_TRUE(m_job.UsedNozzleCount_Fraction_get(L"N1", fraction));
    EXPECT_EQ(fraction, CFraction(1, 2));
    ASSERT_TRUE(m_job.UsedNozzleCount_Fraction_get(L"N2", fraction));
    EXPECT_EQ(fraction, CFraction(3, 4));
    std::vector<std::wstring> keys;
    ASSERT_TRUE(m_job.ColorGroupKeyList_Get(keys));
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"N1", L"N2"}));
}

// A failed switch brings back the previous print way with its colour-group options.
TEST_F(PrintWays, FailedSwitchRestoresThePreviousWay)
{
    // A rebuild from the settings would lose this option, so the comparison below holds only if
    // the failed switch puts back the saved groups.
    ASSERT_TRUE(m_job.IsMirror_Y_Set(L"N2", true));
    const auto groups = m_job.ColorGroupRelativeInfo_List();
    CErrorLogMark log;
    EXPECT_FALSE(m_job.PrintWayKey_Set(L"NoSuchWay"));
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(m_job.PrintWayKey_Get(), L"A");
    EXPECT_EQ(m_job.ColorGroupRelativeInfo_List(), groups);
}

TEST_F(PrintWays, CustomColourCodes)
{
    ASSERT_TRUE(m_job.PrintWayKey_Set(L"B"));
    const EColorCode codes[] = {EColorCode::C, EColorCode::K, EColorCode::Lc};
    ASSERT_TRUE(m_job.CustomColorParam_RipColorInfo_Set(L"P1", EColorCode::V, codes, 3));
    int count = 0;
    // With a null buffer the call only reports the number of codes, here 3, and succeeds.
    EXPECT_TRUE(m_job.CustomColorParam_RipColorInfo_Get(L"P1", EColorCode::V, nullptr, count));
    EXPECT_EQ(count, 3);
    EColorCode buffer[3] = {};
    // Room for 2 codes is too little for 3: the call fails, leaves the buffer untouched and writes
    // 3 into count, which the next call then passes as the right size.
    count = 2;
    EXPECT_FALSE(m_job.CustomColorParam_RipColorInfo_Get(L"P1", EColorCode::V, buffer, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(buffer[0], EColorCode::None);
    EXPECT_TRUE(m_job.CustomColorParam_RipColorInfo_Get(L"P1", EColorCode::V, buffer, count));
    EXPECT_EQ(buffer[2], EColorCode::Lc);

    SCustomColorParam param;
    ASSERT_TRUE(m_job.CustomColorParam_Get(L"P1", EColorCode::W, param));
    param.DotSizeMode = EDotSizeMode::_3_Big;
    EXPECT_TRUE(m_job.CustomColorParam_Update(L"P1", param));
    EXPECT_EQ(m_job.CustomColorParam_DotSizeMode_Get(L"P1", EColorCode::W), EDotSizeMode::_3_Big);
    // The origin colour picks the entry to update. P1 has entries for W and V but none for K, so
    // the update fails and adds nothing; index 1 is P1 because way B lists N2 first.
    param.OriginRipColorInfo = EColorCode::K;
    EXPECT_FALSE(m_job.CustomColorParam_Update(L"P1", param));
    EXPECT_EQ(m_job.ColorGroupRelativeInfo_List()[1].CustomColorParams.size(), 2u);
}

// Where a key or colour is unknown, operations log and give false, an empty key or None; nothing
// throws.
TEST_F(PrintWays, UnknownKeysAndColoursFailWithoutThrowing)
{
    CErrorLogMark log;
    // Starts as true so that a failed read which wrote false would show.
    bool flag = true;
    EXPECT_FALSE(m_job.IsMirror_X_Get(L"Nope", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(log.Has("colorGroupKey = Nope"));
    EXPECT_FALSE(m_job.IsMirror_X_Set(L"Nope", true));
    EXPECT_FALSE(m_job.UsedNozzleCount_Fraction_set(L"Nope", CFraction(1, 3)));
    EXPECT_FALSE(m_job.CustomColorParam_Update(L"Nope", SCustomColorParam{}));
    // N1 is a known group, but its only custom colour is W, so this covers the unknown colour and
    // not the unknown key.
    EXPECT_EQ(m_job.CustomColorParam_Operation_Get(L"N1", EColorCode::K), ECustomColorOperation::None);
    EXPECT_TRUE(log.Has("colorGroupKey = N1 Origin color code = K"));
    EXPECT_EQ(m_job.CustomColorParam_DotSizeMode_Get(L"Nope", EColorCode::W), EDotSizeMode::None);
    EXPECT_FALSE(m_job.CustomColorParam_Operation_Set(L"N1", EColorCode::K, ECustomColorOperation::Or));
    int count = 0;
    EXPECT_FALSE(m_job.CustomColorParam_RipColorInfo_Get(L"N1", EColorCode::K, nullptr, count));
    EXPECT_FALSE(m_job.CustomColorParam_RipColorInfo_Set(L"N1", EColorCode::K, nullptr, 0));
    EXPECT_EQ(m_job.ColorGroupKey_Get(-1), L"");
    EXPECT_EQ(m_job.ColorGroupKey_Get(m_job.ColorGroupCount_Get()), L"");

    // The job was built before the list is emptied, yet the direction becomes None, so the answer
    // depends on the current settings.
    GC_Helper::ColorGroup().ItemInfo_list_Set({}, false);
    EXPECT_EQ(m_job.FirstColorGroup_YPrintDir(), EDirectionGeneral::None);
    EXPECT_TRUE(log.Has("failure"));
}
