// The horizontal calibration pages over the small calibration store: the key, the bidirectional
// correction and its refusals, the settings page's lists, the unit data and the unidirectional unit
// and head lists.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CPrintParamGlobal.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_Resolution.h"
#include "CaliHorizonData_Color.h"
#include "CaliHorizonData_Unit.h"
#include "CaliPageTestSupport.h"
#include "ECaliHorizonSubType.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "Info_Cali_Horizon.h"
#include "Info_Cali_Horizon_Setting.h"
#include "Info_Cali_Horizon_Unidir.h"
#include "Info_Cali_Horizon_Unidir_Head.h"
#include "Info_Cali_Horizon_bidir.h"
#include "PageTestSupport.h"
#include "SCaliInfo_Horizon_Key.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"

namespace
{
class CaliHorizonPage : public ::testing::Test
{
protected:
    void SetUp() override { calitest::Store_Fixture(); }
    void TearDown() override { calitest::Store_Reset(); }

    static SCaliInfo_Horizon_Key Key()
    {
        SCaliInfo_Horizon_Key key;
        EXPECT_TRUE(Info_Cali_Horizon_bidir::HorizonCaliInfo_Key_get(key));
        return key;
    }
    static float Stored() { return GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(Key()); }
    static void Stored_Set(float value)
    {
        ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(Key(), value, false));
    }
    static void Settings_Set(int speed, int xResolution, int waveform)
    {
        ASSERT_TRUE(Info_Cali_Horizon_Setting::CommonData_set({speed, xResolution, waveform}));
    }
};

// Corrections closer to 0 than 0.01 (as floats, 0.01 itself) leave the stored value; others add in
// single precision; a sum or correction that is not finite fails and stores nothing.
TEST_F(CaliHorizonPage, BidirectionalCorrectionIsAddedToTheStoredValue)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float stored;
        std::vector<float> applied;
        bool ok;
        float result;
    } cases[] = {
        {1.5f, {0.005f}, true, 1.5f},
        {1.5f, {-0.0099f}, true, 1.5f},
        {1.5f, {0.01f}, true, 1.5f},
        {1.5f, {-0.01f}, true, 1.5f},
        {1.5f, {0.0101f}, true, 1.5f + 0.0101f},
        {1.5f, {-0.0101f}, true, 1.5f - 0.0101f},
        {1.5f, {-2.0f}, true, -0.5f},
        {1.5f, {0.5f, 0.5f}, true, 2.5f},
        {1.5f, {std::nanf("")}, false, 1.5f},
        {1.5f, {inf}, false, 1.5f},
        {std::numeric_limits<float>::max(), {std::numeric_limits<float>::max()}, false,
         std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.applied.front() << " x" << c.applied.size());
        Stored_Set(c.stored);
        const settingstest::CErrorLogMark mark;
        for (const float correction : c.applied)
            EXPECT_EQ(Info_Cali_Horizon_bidir::Apply_CalibrationVlue(correction), c.ok);
        EXPECT_EQ(Stored(), c.result);
        EXPECT_EQ(mark.Has("failure"), !c.ok) << mark.Text();
        float shown = 0.0f;
        ASSERT_TRUE(Info_Cali_Horizon_Unidir_Head::bidir_value_get(shown));
        EXPECT_EQ(shown, c.result);
    }
}

// A changed key shows its own correction and keeps the old one; the per-head class works on the same.
TEST_F(CaliHorizonPage, EachKeyKeepsItsOwnCorrection)
{
    ASSERT_TRUE(Info_Cali_Horizon_bidir::Apply_CalibrationVlue(0.5f));
    const SCaliInfo_Horizon_Key first = Key();
    EXPECT_EQ(first, (SCaliInfo_Horizon_Key{3, 720, 1, 2}));
    Settings_Set(1, 720, 1);
    Info_Cali_Horizon_bidir::SCommonData page;
    ASSERT_TRUE(Info_Cali_Horizon_bidir::CommonData_get(page));
    EXPECT_EQ(page.bidirValue, 0.0f);
    ASSERT_TRUE(Info_Cali_Horizon_Unidir_Head::Apply_CalibrationVlue(-0.25f));
    EXPECT_EQ(Stored(), -0.25f);
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(first), 0.5f);
    Settings_Set(3, 720, 1);
    ASSERT_TRUE(Info_Cali_Horizon_bidir::CommonData_get(page));
    EXPECT_EQ(page.bidirValue, 0.5f);
}

// The pages' key is the print parameters' key: a value applied on the page is the one a job of that
// speed, X resolution and header byte prints with, at, above and below the fire maximum (720).
TEST_F(CaliHorizonPage, AppliedValueIsTheOneAJobReads)
{
    ASSERT_TRUE(Info_Cali_Horizon_bidir::CommonData_set({2, 5, 0.0f, false}));
    const struct
    {
        int xResolution;
        SCaliInfo_Horizon_Key key;
        float applied;
    } cases[] = {
        {720, {3, 720, 1, 2}, 1.25f},
        {1440, {3, 720, 1, 2}, 2.5f}, // the same key as 720
        {360, {3, 360, 1, 4}, -0.75f},
        {0, {3, 0, 1, 0}, 0.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.xResolution);
        Settings_Set(3, c.xResolution, 1);
        EXPECT_EQ(Key(), c.key);
        Stored_Set(0.0f);
        ASSERT_TRUE(Info_Cali_Horizon_bidir::Apply_CalibrationVlue(c.applied));
        if (c.xResolution < 1)
            continue; // no job prints at a fire resolution below 1
        CPrintParamGlobal job;
        SRipJobInfo info;
        info.XResolution = c.xResolution;
        info.HeaderByte53 = 1;
        ASSERT_TRUE(job.JobInfo(info));
        ASSERT_TRUE(job.XSpeed(EPrintSpeedMode::High));
        ASSERT_TRUE(job.PrintType(EPrintType::Pattern_Bidirection));
        ASSERT_TRUE(job.Init_FrequencyDivision());
        ASSERT_TRUE(job.Init_UnitInfo_Horizon());
        EXPECT_EQ(job.UnitInfo_Horizon().Bidir_Left2Right(), c.applied);
    }
}

TEST_F(CaliHorizonPage, BidirectionalSettingsRoundTrip)
{
    ASSERT_TRUE(Info_Cali_Horizon_bidir::CommonData_set({3, 5, 9.0f, false}));
    EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliBidirConfig_Image(), (SCaliBidirConfig_Image{-5, 5}));
    Info_Cali_Horizon_bidir::SCommonData page;
    ASSERT_TRUE(Info_Cali_Horizon_bidir::CommonData_get(page));
    EXPECT_EQ(page.dotSizeMode, 3);
    EXPECT_EQ(page.patternRange, 5);
    EXPECT_FALSE(page.applyUnidir);
    EXPECT_EQ(page.bidirValue, 0.0f); // not written back
    Info_Cali_Horizon_Unidir_Head::SCommonData head;
    head.dotSizeMode = 1;
    head.patternRange = 7;
    head.applyUnidir = true;
    ASSERT_TRUE(Info_Cali_Horizon_Unidir_Head::CommonData_set(head));
    ASSERT_TRUE(Info_Cali_Horizon_bidir::CommonData_get(page));
    EXPECT_EQ(page.dotSizeMode, 1);
    EXPECT_EQ(page.patternRange, 7);
    EXPECT_TRUE(page.applyUnidir);

    // The second store refused: the first stays.
    wendlecot_test::RecordSet_Refuse("SCaliBidirConfig_Image");
    EXPECT_FALSE(Info_Cali_Horizon_bidir::CommonData_set({2, 9, 0.0f, false}));
    EXPECT_EQ(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().dotSizeMode, EDotSizeMode(2));
    EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliBidirConfig_Image(), (SCaliBidirConfig_Image{-7, 7}));
}

// Mend: the container and settings pages fail when the store refuses their record (the pages would
// refresh as if it were kept).
TEST_F(CaliHorizonPage, RefusedPageSettingsFail)
{
    Info_Cali_Horizon::SCommonData sub;
    ASSERT_TRUE(Info_Cali_Horizon::CommonData_set({4}));
    ASSERT_TRUE(Info_Cali_Horizon::CommonData_get(sub));
    EXPECT_EQ(sub.subType, 4);
    Info_Cali_Horizon_Setting::SCommonData settings;
    ASSERT_TRUE(Info_Cali_Horizon_Setting::CommonData_get(settings));
    EXPECT_EQ(settings.printSpeed, 3);
    EXPECT_EQ(settings.xResolution, 720);
    EXPECT_EQ(settings.waveformMode, 1);

    wendlecot_test::RecordSet_Refuse("SCaliParam_Horizontal");
    const settingstest::CErrorLogMark mark;
    EXPECT_FALSE(Info_Cali_Horizon::CommonData_set({5}));
    EXPECT_FALSE(Info_Cali_Horizon_Setting::CommonData_set({1, 360, 2}));
    EXPECT_EQ(mark.Count("failure: store"), 2u) << mark.Text();
}

TEST_F(CaliHorizonPage, SettingsPageLists)
{
    const pagetest::IdTexts ids;
    const struct
    {
        std::vector<int32_t> offered;
        Info_OptionList listed;
    } waveforms[] = {
        {{1, 2}, {{1, L"_01"}, {2, L"_02"}, {0, L"_None"}}},
        {{0, 3}, {{0, L"_None"}, {3, L"_03"}}},
        {{}, {}},
        {{12}, {{12, L"_None"}, {0, L"_None"}}}, // beyond the names: the table's first name
    };
    ASSERT_TRUE(GC_Helper::Resolution().JobResolution_Set({{1440, 360, 720}, {360}}, false));
    for (const auto& c : waveforms)
    {
        ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Set(c.offered, false));
        Info_Cali_Horizon_Setting::SDisplayData page;
        page.waveformModeList = {{7, L"old"}};
        ASSERT_TRUE(Info_Cali_Horizon_Setting::DisplayData_get(page));
        EXPECT_EQ(page.waveformModeList, c.listed);
        EXPECT_EQ(page.printSpeedList, (Info_OptionList{{3, L"High"}, {2, L"Middle"}, {1, L"Low"}}));
        EXPECT_EQ(page.xResolutionList, (Info_OptionList{{1440, L"1440"}, {360, L"360"}, {720, L"720"}}));
    }

    // No X resolutions: fails after the speed texts, the later texts unfilled.
    wendlecot_test::XJobResolution_SupportList_Refuse(true);
    Info_Cali_Horizon_Setting::SDisplayData page;
    page.xResolutionList = {{1, L"old"}};
    page.waveformModeLabel = L"unfilled";
    EXPECT_FALSE(Info_Cali_Horizon_Setting::DisplayData_get(page));
    EXPECT_EQ(page.printSpeedLabel, L"S411");
    EXPECT_EQ(page.printSpeedList.size(), 3u);
    EXPECT_EQ(page.xResolutionLabel, L"S371(X)");
    EXPECT_TRUE(page.xResolutionList.empty());
    EXPECT_EQ(page.waveformModeLabel, L"unfilled");

    // The dot-size list is appended to what the record held.
    SConfigParam_Bidir bidir = GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir();
    bidir.dotSizeMode_list = {EDotSizeMode(3), EDotSizeMode(1)};
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir_Set(bidir, false));
    Info_Cali_Horizon_bidir::SDisplayData bidirPage;
    bidirPage.dotSizeModeList = {{0, L"held"}};
    ASSERT_TRUE(Info_Cali_Horizon_bidir::DisplayData_get(bidirPage));
    EXPECT_EQ(bidirPage.dotSizeModeList, (Info_OptionList{{0, L"held"}, {3, L"_3_Big"}, {1, L"_1_Small"}}));
}

TEST_F(CaliHorizonPage, UnitDataOwnsItsNameAndHeadEntry)
{
    CaliHorizonData_Unit unit;
    EXPECT_EQ(unit.unit_id(), -1);
    EXPECT_EQ(unit.unit_name(), L"");
    EXPECT_EQ(unit.actualHeadUnit(), SActualHeadUnit{});
    ASSERT_TRUE(unit.Init(1));
    EXPECT_EQ(unit.unit_name(), L"K_1");
    EXPECT_EQ(unit.actualHeadUnit(), (SActualHeadUnit{0, 0, 0, 1, L""}));
    CaliHorizonData_Unit copy(unit);
    copy.unit_name(L"renamed");
    CaliHorizonData_Unit assigned;
    assigned = copy;
    assigned.unit_name(L"again");
    EXPECT_EQ(unit.unit_name(), L"K_1");
    EXPECT_EQ(copy.unit_name(), L"renamed");
    EXPECT_EQ(assigned.unit_id(), 1);

    // A unit the layout does not know fails after its name was filled.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 0, 1, L""}}, false));
    CaliHorizonData_Unit unknown;
    EXPECT_FALSE(unknown.Init(4));
    EXPECT_EQ(unknown.unit_id(), 4);
    EXPECT_EQ(unknown.unit_name(), L"M_1");

    // A colour takes every unit (the one without a map place too); one without units is empty.
    calitest::Store_Fixture();
    CaliHorizonData_Color colour;
    ASSERT_TRUE(colour.Init(0));
    EXPECT_EQ(colour.color_index(), 0);
    ASSERT_EQ(colour.CaliHorizonData_Unit_list().size(), 2u);
    EXPECT_EQ(colour.CaliHorizonData_Unit_list()[1]->unit_id(), 2);
    CaliHorizonData_Color none;
    ASSERT_TRUE(none.Init(5));
    EXPECT_TRUE(none.CaliHorizonData_Unit_list().empty());
}

TEST_F(CaliHorizonPage, UnidirectionalUnitListSkipsUnplacedAndDiscardedUnits)
{
    std::vector<CaliHorizonData_Unit> units(1);
    ASSERT_TRUE(Info_Cali_Horizon_Unidir::CaliHorizonData_Unit_list(units));
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].unit_id(), 1);
    EXPECT_EQ(units[1].unit_id(), 4);
    EXPECT_EQ(units[1].actualHeadUnit(), (SActualHeadUnit{0, 0, 3, 4, L""}));
    int base = 0;
    ASSERT_TRUE(Info_Cali_Horizon_Unidir::BaseDrawUnitId(base));
    EXPECT_EQ(base, 9);

    // A unit that the layout does not know stops the list after the earlier ones.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 0, 1, L""}}, false));
    EXPECT_FALSE(Info_Cali_Horizon_Unidir::CaliHorizonData_Unit_list(units));
    ASSERT_EQ(units.size(), 1u);
    SCaliConfig_Horizon config = GC_Helper::CaliConfig_Horizon().CaliConfig();
    config.BaseDrawUnitId = -1;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set(config, false));
    EXPECT_FALSE(Info_Cali_Horizon_Unidir::BaseDrawUnitId(base));
}

// Per-head entries: every head but the base draw unit's (group 0, head 1), the unit of the base colour
// (K), else the first not discarded; named after the unit with "_P" and its head number, or its label.
TEST_F(CaliHorizonPage, HeadEntriesByBaseColourAndFallback)
{
    calitest::HeadUnits_Add();
    const auto entries = [] {
        Info_Cali_Horizon_Unidir_Head::SDisplayData page;
        page.items.resize(3);
        EXPECT_TRUE(Info_Cali_Horizon_Unidir_Head::DisplayData_get(ECaliHorizonSubType::Unidir_Head_Left2Right, page));
        std::vector<std::pair<int, std::wstring>> out;
        for (const auto& item : page.items)
            out.emplace_back(item.headUnit.unitId, item.name);
        return out;
    };
    using Entries = std::vector<std::pair<int, std::wstring>>;
    // Head (1, 0): 17 is M, 18 K; head (1, 1): 25 is C (discarded), 26 M.
    EXPECT_EQ(entries(), (Entries{{1, L"K_1_P1"}, {18, L"K_3_P3"}, {26, L"M_2_P4"}}));

    // Unit 13 (label H3) of the base colour in head (0, 1), with the base draw unit in head (0, 0).
    std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
    cart[8].colorCode = EColorCode::M;
    cart[12].colorCode = EColorCode::K;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    SCaliConfig_Horizon config = GC_Helper::CaliConfig_Horizon().CaliConfig();
    config.BaseDrawUnitId = 1;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set(config, false));
    EXPECT_EQ(entries(), (Entries{{13, L"K_4_H3"}, {18, L"K_3_P3"}, {26, L"M_2_P4"}}));
    std::vector<SActualHeadUnit> layout = GC_Helper::ActualHeadLayout().ItemInfo_list();
    layout[12].label.clear();
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(layout, false));
    EXPECT_EQ(entries().front(), (std::pair<int, std::wstring>{13, L"K_4_P2"}));

    // A chosen unit without a map place drops its head; a head of discarded colours only has no entry.
    ASSERT_TRUE(GC_Helper::MapId().MapId_Update(18, -1, false));
    for (int i = 24; i < 32; ++i)
        cart[static_cast<size_t>(i)].colorCode = EColorCode::C;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    EXPECT_EQ(entries(), (Entries{{13, L"K_4_P2"}}));
}

TEST_F(CaliHorizonPage, HeadEntriesWithoutUnitsPerHeadOfTheFirstHead)
{
    // Group 0 holds only head index 1, so head (0, 0) has no units: "_P" divides by the entry's own
    // head (2 units: unit 4 gives 3), and the head without units gets no entry.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(
        {{0, 1, 0, 9, L""}, {0, 1, 1, 1, L""}, {1, 0, 0, 4, L""}, {1, 0, 1, 5, L""}}, false));
    SCaliConfig_Horizon config = GC_Helper::CaliConfig_Horizon().CaliConfig();
    config.BaseDrawUnitId = 9;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set(config, false));
    Info_Cali_Horizon_Unidir_Head::SDisplayData page;
    ASSERT_TRUE(Info_Cali_Horizon_Unidir_Head::DisplayData_get(ECaliHorizonSubType::Unidir_Head_Right2Left, page));
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items[0].headUnit, (SActualHeadUnit{1, 0, 0, 4, L""}));
    EXPECT_EQ(page.items[0].name, L"M_1_P3");

    // Without a base draw unit nothing is filled.
    config.BaseDrawUnitId = -1;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set(config, false));
    page.selectAllText = L"unfilled";
    EXPECT_FALSE(Info_Cali_Horizon_Unidir_Head::DisplayData_get(ECaliHorizonSubType::Unidir_Head_Right2Left, page));
    EXPECT_EQ(page.selectAllText, L"unfilled");
}

TEST_F(CaliHorizonPage, CopyQuestionAndResetBySubType)
{
    const pagetest::IdTexts ids;
    calitest::HeadUnits_Add();
    const struct
    {
        ECaliHorizonSubType subType;
        const wchar_t* question;
    } unit[] = {{ECaliHorizonSubType::Unidir_Unit_Left2Right, L"S82 S172 S375(S377)"},
                {ECaliHorizonSubType::Unidir_Unit_Right2Left, L"S82 S172 S375(S236)"}},
      head[] = {{ECaliHorizonSubType::Unidir_Head_Left2Right, L"S82 S172 S375(S377)"},
                {ECaliHorizonSubType::Unidir_Head_Right2Left, L"S82 S172 S375(S236)"}};
    for (const auto& c : unit)
    {
        Info_Cali_Horizon_Unidir::SDisplayData page;
        ASSERT_TRUE(Info_Cali_Horizon_Unidir::DisplayData_get(c.subType, page));
        EXPECT_EQ(page.copyQuestion, c.question);
    }
    for (const auto& c : head)
    {
        Info_Cali_Horizon_Unidir_Head::SDisplayData page;
        ASSERT_TRUE(Info_Cali_Horizon_Unidir_Head::DisplayData_get(c.subType, page));
        EXPECT_EQ(page.copyQuestion, c.question);
    }

    // The reset clears the sub-type's values of the current key only.
    const SCaliInfo_Horizon_Key key = Key();
    SCaliInfo_Horizon_Key other = key;
    other.speedMode = 1;
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set(
        {{key, 1.5f, {{1, {3, 4}}, {4, {5, 6}}}}, {other, 2.5f, {{1, {7, 8}}}}}, false));
    ASSERT_TRUE(Info_Cali_Horizon_Unidir::Reset_CaliValue(ECaliHorizonSubType::Unidir_Unit_Right2Left));
    SUnidir_CaliInfo value;
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Get(key, 4, value));
    EXPECT_EQ(value, (SUnidir_CaliInfo{5, 0}));
    ASSERT_TRUE(Info_Cali_Horizon_Unidir_Head::Reset_CaliValue(ECaliHorizonSubType::Unidir_Head_Left2Right));
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Get(key, 1, value));
    EXPECT_EQ(value, (SUnidir_CaliInfo{0, 0}));
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Get(other, 1, value));
    EXPECT_EQ(value, (SUnidir_CaliInfo{7, 8}));
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(key), 1.5f);
    const settingstest::CErrorLogMark mark;
    EXPECT_FALSE(Info_Cali_Horizon_Unidir::Reset_CaliValue(ECaliHorizonSubType::Verify));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
}
} // namespace
