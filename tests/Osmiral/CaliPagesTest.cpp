// The calibration pages after the horizontal ones, over the small calibration store: horizontal
// verify, calibration settings, head overlap, mechanical alignment with its step correction, nozzle
// check and nozzle abandon.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliConfig_Pattern.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_OptionBasic.h"
#include "CaliPageTestSupport.h"
#include "EColorCode.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Info_Cali_CheckNozzle_Print.h"
#include "Info_Cali_ColorPosition.h"
#include "Info_Cali_HeadOverlap.h"
#include "Info_Cali_HeadOverlap_Print.h"
#include "Info_Cali_HeadOverlap_Verify.h"
#include "Info_Cali_Horizon_Verify.h"
#include "Info_Cali_M_HeadAlignH.h"
#include "Info_Cali_M_HeadAlignV.h"
#include "Info_Cali_M_HeadVertical.h"
#include "Info_Cali_M_SurfaceParallel.h"
#include "Info_Cali_NozzleAbandon_Setting.h"
#include "Info_Cali_Setting_Normal.h"
#include "Kelmarsh.h"
#include "PageTestSupport.h"
#include "Serialize_HeadLayout.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"

namespace
{
// The fixture's store is the common start, and the helpers change one part of it in the middle of
// a test. The pages work on the global stores, so a helper's change is seen by the page calls
// after it and lasts until TearDown, unless the test changes it again.
class CaliPages : public ::testing::Test
{
protected:
    void SetUp() override { calitest::Store_Fixture(); }
    void TearDown() override { calitest::Store_Reset(); }
    // From here on the pages take and give lengths in inches while the stores stay in millimetres.
    // A page record read before the switch still holds millimetres and has to be read again before
    // it is written back.
    static void Inches() { ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch)); }
    static void Depth_Set(int32_t depth)
    {
        // The record is copied, changed in one word and stored whole, so the other options keep
        // their values.
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_TargetBitsPerPixel] = depth;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    }
    static void Group_Add(const SColorGroupUnitInfo& item)
    {
        CColorGroupInfo group;
        // The stored group is read back and extended, so calls add up. It has to exist already:
        // after Group_Empty this works too, because that keeps the group and its key.
        ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
        group.Items.push_back(item);
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
    }
    static void Group_Empty()
    {
        CColorGroupInfo group;
        // The group stays under the configured key with no items. The pages then find a group
        // without colours and succeed with empty lists, which differs from not finding the group.
        group.Key = GC_Helper::CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
    }
};

TEST_F(CaliPages, HorizonVerifyStepLabelAndJobWidth)
{
    const pagetest::IdTexts ids;
    // In this record the counts are A = 2 and B = 1, with lengths of 2.5 and 5.0 mm, so one dot
    // level is 2 x 2.5 + 1 x 5.0 = 10 mm wide.
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify_Set({3, 2, 4, 1, 2.5f, 5.0f}, false));
    std::wstring label;
    ASSERT_TRUE(Info_Cali_Horizon_Verify::Step_Label_get(label));
    EXPECT_EQ(label, L"S426(mm), 10.00");
    // The job width (count A x length A + count B x length B, per dot level) by the data depth.
    const struct
    {
        int32_t depth;
        float width_mm;
        size_t failures;
    } depths[] = {{1, 10.0f, 0}, {2, 30.0f, 0}, {5, 30.0f, 0}, {3, 0.0f, 1}, {0, 0.0f, 1}};
    // Depth 1 prints one dot level (10 mm), depths 2 and 5 print three (30 mm). For another depth
    // the page still returns true but shows a width of 0 and logs one failure, so the log is where
    // the cause can be seen.
    for (const auto& c : depths)
    {
        SCOPED_TRACE(c.depth);
        Depth_Set(c.depth);
        // The mark is taken after the depth is stored, so the count covers the page's own
        // failures.
        const settingstest::CErrorLogMark mark;
        Info_Cali_Horizon_Verify::SCommonData page;
        ASSERT_TRUE(Info_Cali_Horizon_Verify::CommonData_get(page));
        EXPECT_FLOAT_EQ(page.jobWidth, c.width_mm);
        EXPECT_EQ(mark.Count("failure"), c.failures) << mark.Text();
    }

    // In inches: the label's number and the lengths converted; stored back through millimetres, the
    // label and width not written.
    Inches();
    Info_Cali_Horizon_Verify::SCommonData page;
    ASSERT_TRUE(Info_Cali_Horizon_Verify::CommonData_get(page));
    EXPECT_EQ(page.stepLabel, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"S426") + L", 0.39");
    EXPECT_FLOAT_EQ(page.lengthA, 2.5f / 25.4f);
    EXPECT_EQ(page.stepCount, 4);
    page.lengthB = 1.0f;
    page.countA = 7;
    // The label is made from the stored values on each read, so a text set here has no effect on
    // the store.
    page.stepLabel = L"ignored";
    ASSERT_TRUE(Info_Cali_Horizon_Verify::CommonData_set(page));
    const SCaliHorizon_Verify& stored = GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify();
    EXPECT_EQ(stored.countA, 7);
    // Length A was not edited, yet it went from millimetres to inches and back in single
    // precision, hence the tolerance in place of an exact comparison.
    EXPECT_NEAR(stored.lengthA_mm, 2.5f, 1e-5);
    EXPECT_NEAR(stored.lengthB_mm, 25.4f, 1e-4);
    wendlecot_test::RecordSet_Refuse("SCaliHorizon_Verify");
    page.countA = 9;
    EXPECT_FALSE(Info_Cali_Horizon_Verify::CommonData_set(page));
    // The refused write leaves the earlier count, 7, in the store.
    EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify().countA, 7);

    Info_Cali_Horizon_Verify::SDisplayData texts;
    ASSERT_TRUE(Info_Cali_Horizon_Verify::DisplayData_get(texts));
    EXPECT_EQ(texts.scanModeList, (Info_OptionList{{1, L"Left2Right"}, {2, L"Right2Left"}, {3, L"Bidirection"}}));
}

// Colour 0 (units 1, 2; 2 without a map place) prints horizontal patterns only, colour 1 (discarded)
// neither, colour 2 both; a colour without units fails the list it is reached in.
TEST_F(CaliPages, SettingColourListsAndStepMotors)
{
    // Unit 2 without a map place is enough to keep colour 0 off the step list, although unit 1 is
    // placed; the horizontal list still takes the colour. List values are colour indexes and are
    // not renumbered when a colour is left out.
    Info_Cali_Setting_Normal::SDisplayData page;
    ASSERT_TRUE(Info_Cali_Setting_Normal::DisplayData_get(page));
    EXPECT_EQ(page.stepColorList, (Info_OptionList{{2, L"M"}}));
    EXPECT_EQ(page.horizonColorList, (Info_OptionList{{0, L"K"}, {2, L"M"}}));
    EXPECT_EQ(page.dotSizeModeList, (Info_OptionList{{1, L"_1_Small"}, {2, L"_2_Middle"}, {3, L"_3_Big"}}));

    // Y2 listed in its place only while its motor is in use.
    SStepMotorInfo y;
    y.MotorId = 2;
    SStepMotorInfo y2;
    y2.MotorId = 6;
    SStepMotorInfo x;
    x.MotorId = 1;
    // The motor list follows the stored order, not the motor ids, which is why X with id 1 comes
    // last.
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({y, y2, x}, false));
    ASSERT_TRUE(Info_Cali_Setting_Normal::DisplayData_get(page));
    EXPECT_EQ(page.stepMotorList, (Info_OptionList{{2, L"Y"}, {1, L"X"}}));
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y2_Set({.motor_exist = true}, false));
    ASSERT_TRUE(Info_Cali_Setting_Normal::DisplayData_get(page));
    EXPECT_EQ(page.stepMotorList, (Info_OptionList{{2, L"Y"}, {6, L"Y2"}, {1, L"X"}}));

    // The added item has colour index 4, so the colours now run from 0 to 4 with a gap at 3. The
    // step list is built first and stops at the gap: it keeps M of colour 2, never reaches colour
    // 4, and the horizontal label after it stays as the caller set it.
    Group_Add({4, 0, 0, 5, 1}); // colour 3 has no units
    page.horizonColorLabel = L"unfilled";
    const settingstest::CErrorLogMark mark;
    EXPECT_FALSE(Info_Cali_Setting_Normal::DisplayData_get(page));
    EXPECT_EQ(page.stepColorList, (Info_OptionList{{2, L"M"}}));
    EXPECT_EQ(page.horizonColorLabel, L"unfilled");
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
}

TEST_F(CaliPages, SettingValuesAreStoredInTheirThreeObjects)
{
    Info_Cali_Setting_Normal::SCommonData page;
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_get(page));
    EXPECT_EQ(page.dotSizeMode, 3);
    // Unchanged, every value is still stored (each file written).
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_set(page));
    for (const char* file : {"CaliConfig_Step.xml", "CaliConfig_Pattern.xml", "CaliConfig_Horizon.xml"})
        EXPECT_TRUE(std::filesystem::exists(settingstest::SettingsFolder() / file)) << file;
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_set({1, 2, 2, 1}));
    // The reload drops what is in memory, so the values read next must have come from the files
    // that the setter wrote.
    GC_Helper::Store_Reload();
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_get(page));
    EXPECT_EQ(page.dotSizeMode, 1);
    EXPECT_EQ(page.stepColor, 2);
    EXPECT_EQ(page.horizonColor, 2);
    EXPECT_EQ(page.horizonHead, 1);
    // The page puts its colour and head into the horizontal parameters and stores the record
    // whole, so the speed set by the fixture must come through the file as well.
    EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().printSpeed, 3); // kept
    // A refused second step leaves the first stored and the third not tried.
    wendlecot_test::Serialize_Refuse(L"CaliConfig_Pattern.xml");
    // The three stores are written one after the other with nothing undone: step colour 0 is
    // already kept when the pattern file is refused, while the horizontal colour is still the
    // earlier 2. A caller that gets false must therefore expect a partly changed configuration.
    EXPECT_FALSE(Info_Cali_Setting_Normal::CommonData_set({2, 0, 0, 0}));
    EXPECT_EQ(GC_Helper::CaliConfig_Step().commonData()[2], 0);
    EXPECT_EQ(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().colorIndex, 2);
}

TEST_F(CaliPages, HeadOverlapValuesAndColourLists)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage_Set({4, 1, 2.0f, 1.0f, 8.0f, 6, 12.9f}, false));
    Info_Cali_HeadOverlap_Print::SCommonData print;
    ASSERT_TRUE(Info_Cali_HeadOverlap_Print::CommonData_get(print));
    // The page's font size is a whole number and the stored one a float: 12.9 is cut to 12, not
    // rounded to 13. Writing the page back stores 12.0, so the fraction is lost even if the
    // operator changed nothing.
    EXPECT_EQ(print.fontSize, 12);
    EXPECT_EQ(print.baseColor, 1);
    print.fontSize = 12;
    print.intersection = 3.0f; // longer than the line width: no check here
    ASSERT_TRUE(Info_Cali_HeadOverlap_Print::CommonData_set(print));
    EXPECT_EQ(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage(),
              (SHeadOverlapImage{4, 1, 2.0f, 3.0f, 8.0f, 6, 12.0f}));
    ASSERT_TRUE(Info_Cali_HeadOverlap::CommonData_set({2}));
    Info_Cali_HeadOverlap::SCommonData plain;
    ASSERT_TRUE(Info_Cali_HeadOverlap::CommonData_get(plain));
    EXPECT_EQ(plain.baseColor, 2);

    // In inches a length read and written back stays the stored millimetres.
    Inches();
    // The page is read again after the switch to inches; the record above still held 8.0 for the
    // third length, which would have been stored as 203.2 mm.
    ASSERT_TRUE(Info_Cali_HeadOverlap_Print::CommonData_get(print));
    EXPECT_FLOAT_EQ(print.thirdLength, 8.0f / 25.4f);
    ASSERT_TRUE(Info_Cali_HeadOverlap_Print::CommonData_set(print));
    EXPECT_NEAR(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage().thirdLength, 8.0f, 1e-5);

    // The added colour 3 holds unit 5, which is M like colour 2. The two entries share a text and
    // differ in their index alone, so a selection has to go by the value. The print page leaves
    // out the discarded C that the plain page lists.
    Group_Add({3, 0, 0, 5, 1});
    Info_Cali_HeadOverlap::SDisplayData all;
    ASSERT_TRUE(Info_Cali_HeadOverlap::DisplayData_get(all));
    EXPECT_EQ(all.baseColorList, (Info_OptionList{{0, L"K"}, {1, L"C"}, {2, L"M"}, {3, L"M"}}));
    Info_Cali_HeadOverlap_Print::SDisplayData printPage;
    printPage.baseColorList = {{9, L"old"}};
    ASSERT_TRUE(Info_Cali_HeadOverlap_Print::DisplayData_get(printPage));
    EXPECT_EQ(printPage.baseColorList, (Info_OptionList{{0, L"K"}, {2, L"M"}, {3, L"M"}}));
    Group_Empty();
    // No colours is a valid state for both pages: the call succeeds and the earlier entries are
    // removed.
    ASSERT_TRUE(Info_Cali_HeadOverlap_Print::DisplayData_get(printPage));
    EXPECT_TRUE(printPage.baseColorList.empty());
    ASSERT_TRUE(Info_Cali_HeadOverlap::DisplayData_get(all));
    EXPECT_TRUE(all.baseColorList.empty());

    // A colour without a name stops the list, the later texts unfilled.
    Group_Add({0, 0, 0, 77, 1});
    all.buttonText1 = L"unfilled";
    EXPECT_FALSE(Info_Cali_HeadOverlap::DisplayData_get(all));
    EXPECT_EQ(all.buttonText1, L"unfilled");
}

TEST_F(CaliPages, HeadOverlapVerifyKeepsTheMembersItDoesNotShow)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify_Set({2, 1, 0.5f, 3, 4, 1.5f, 6.0f, 12.9f, 8}, false));
    Info_Cali_HeadOverlap_Verify::SCommonData page;
    ASSERT_TRUE(Info_Cali_HeadOverlap_Verify::CommonData_get(page));
    EXPECT_EQ(page.fontSize, 12);
    EXPECT_EQ(page.featherValue, 0.5f);
    page.featherMode = 2;
    page.countB = 9;
    ASSERT_TRUE(Info_Cali_HeadOverlap_Verify::CommonData_set(page));
    // The page's values are put into the stored record, so members without a page field survive.
    // Three values differ from the start: the feather mode (1 to 2), count B (4 to 9) and the font
    // size, cut from 12.9 to 12.
    EXPECT_EQ(GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify(),
              (SHeadOverlap_Verify{2, 2, 0.5f, 3, 9, 1.5f, 6.0f, 12.0f, 8}));
    Info_Cali_HeadOverlap_Verify::SDisplayData texts;
    texts.scanModeList = {{7, L"old"}};
    ASSERT_TRUE(Info_Cali_HeadOverlap_Verify::DisplayData_get(texts));
    EXPECT_EQ(texts.scanModeList, (Info_OptionList{{1, L"Left2Right"}, {2, L"Right2Left"}}));
    // The feather modes are listed as 0, 2, 1, so a position in the list is not the stored value.
    EXPECT_EQ(texts.featherModeList, (Info_OptionList{{0, L"None"}, {2, L"Uniform"}, {1, L"Gradient"}}));
    wendlecot_test::RecordSet_Refuse("SHeadOverlap_Verify");
    EXPECT_FALSE(Info_Cali_HeadOverlap_Verify::CommonData_set(page));
}

TEST_F(CaliPages, AlignmentLinesListTheirHeadsThatAreNotDiscarded)
{
    const pagetest::IdTexts ids;
    ASSERT_TRUE(GC_Helper::CaliConfig_Mechanical().HACV_BaseHeadIndex_list_Set({2}, false));
    Info_Cali_M_HeadAlignV::SDisplayData page;
    ASSERT_TRUE(Info_Cali_M_HeadAlignV::DisplayData_get(page));
    ASSERT_EQ(page.lineList.size(), 2u);
    EXPECT_EQ(page.lineList[0].name, L"S186 S3831,S33 S485");
    EXPECT_EQ(page.lineList[0].baseHeadIndex, 2);
    // The remaining heads keep their own index, 0 and 2, so that a base head index still points at
    // the right one.
    EXPECT_EQ(page.lineList[0].heads, (Info_OptionList{{0, L"K"}, {2, L"M"}})); // head 1 (C) discarded
    EXPECT_EQ(page.lineList[1].lineIndex, 1);
    EXPECT_EQ(page.lineList[1].baseHeadIndex, 0);
    EXPECT_EQ(page.lineList[1].heads, (Info_OptionList{{0, L"K"}}));

    // A line of discarded heads only is listed without heads; no lines, no list.
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({{0, 0, 0, 3}, {0, 1, 0, 25}}, false));
    Info_Cali_M_HeadAlignH::SDisplayData horizontal;
    ASSERT_TRUE(Info_Cali_M_HeadAlignH::DisplayData_get(horizontal));
    ASSERT_EQ(horizontal.lineList.size(), 1u);
    EXPECT_TRUE(horizontal.lineList[0].heads.empty());
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({}, false));
    ASSERT_TRUE(Info_Cali_M_HeadAlignH::DisplayData_get(horizontal));
    EXPECT_TRUE(horizontal.lineList.empty());

    // A head whose unit 0 is missing stops the list, the texts after it unfilled.
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({{0, 0, 0, 1}, {1, 0, 1, 2}}, false));
    horizontal.loopCountLabel = L"unfilled";
    EXPECT_FALSE(Info_Cali_M_HeadAlignH::DisplayData_get(horizontal));
    EXPECT_EQ(horizontal.lineList.size(), 1u);
    EXPECT_EQ(horizontal.loopCountLabel, L"unfilled");
}

TEST_F(CaliPages, MechanicalValuesIgnoreTheJobWidth)
{
    // The 999 passed as job width is a marker: it must not come back, because the getter works the
    // width out from the stored values, here 80 mm for four loops.
    ASSERT_TRUE(Info_Cali_M_HeadAlignH::CommonData_set({4, 999.0f}));
    Info_Cali_M_HeadAlignH::SCommonData h;
    ASSERT_TRUE(Info_Cali_M_HeadAlignH::CommonData_get(h));
    EXPECT_EQ(h.loopCount, 4);
    EXPECT_FLOAT_EQ(h.jobWidth, 80.0f);
    ASSERT_TRUE(Info_Cali_M_HeadAlignV::CommonData_set({50, 2, 999.0f}));
    Info_Cali_M_HeadAlignV::SCommonData v;
    ASSERT_TRUE(Info_Cali_M_HeadAlignV::CommonData_get(v));
    EXPECT_FLOAT_EQ(v.jobWidth, 60.0f);
    Inches();
    ASSERT_TRUE(Info_Cali_M_HeadVertical::CommonData_set({2, 10, 0.1f, 1, 999.0f}));
    Info_Cali_M_HeadVertical::SCommonData vertical;
    ASSERT_TRUE(Info_Cali_M_HeadVertical::CommonData_get(vertical));
    EXPECT_EQ(vertical.scanDir_x, 2);
    EXPECT_NEAR(GC_Helper::CaliConfig_Mechanical().HeadVertical_Image().lineWidth, 2.54f, 1e-5);
    // The line width of 0.1 inch is stored as 2.54 mm. The width is added up in millimetres, 20 +
    // 2.54 = 22.54, and then converted, which gives about 0.887 inch.
    EXPECT_NEAR(vertical.jobWidth, (20.0f + 2.54f) / 25.4f, 1e-5);
    ASSERT_TRUE(Info_Cali_M_SurfaceParallel::CommonData_set({1, 360, 2, 999.0f}));
    const SSurfaceParallel_Image& parallel = GC_Helper::CaliConfig_Mechanical().SurfaceParallel_Image();
    EXPECT_EQ(parallel.speedMode, 1);
    EXPECT_EQ(parallel.xFireResolution, 360);
    EXPECT_EQ(parallel.loopCount, 2);
    wendlecot_test::RecordSet_Refuse("SSurfaceParallel_Image");
    EXPECT_FALSE(Info_Cali_M_SurfaceParallel::CommonData_set({1, 720, 2, 0.0f}));

    Info_Cali_M_HeadVertical::SDisplayData verticalPage;
    ASSERT_TRUE(Info_Cali_M_HeadVertical::DisplayData_get(verticalPage));
    // This page lists right to left first, unlike the scan mode lists of the verify pages, so a
    // caller must not take the first entry to be value 1.
    EXPECT_EQ(verticalPage.scanDirList, (Info_OptionList{{2, L"Right2Left"}, {1, L"Left2Right"}}));
    Info_Cali_M_SurfaceParallel::SDisplayData parallelPage;
    parallelPage.extraText = L"kept";
    ASSERT_TRUE(Info_Cali_M_SurfaceParallel::DisplayData_get(parallelPage));
    EXPECT_EQ(parallelPage.speedModeList, (Info_OptionList{{1, L"Low"}, {2, L"Middle"}, {3, L"High"}}));
    EXPECT_EQ(parallelPage.xFireResolutionList, (Info_OptionList{{360, L"360"}, {720, L"720"}}));
    EXPECT_EQ(parallelPage.extraText, L"kept");
}

// n = 300 base-step nozzles (two units of 150 on the one head of colour 0).
TEST_F(CaliPages, SurfaceParallelStepCorrection)
{
    // The correction c scales the pulses by n / (n + c), with n = 300: c = 300 turns 100 pulses
    // into 100 x 300 / 600 = 50. A stored detail is worked into the pulses in the same step and
    // returns to 0, so it does not count twice at the next correction.
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set({360, 150}, false));
    const struct
    {
        SStepParam stored;
        int correction;
        bool ok;
        SStepParam result;
    } cases[] = {
        {{100, 100.0, 0}, 0, true, {100, 100.0, 0}},
        {{100, 100.0, 0}, 300, true, {100, 50.0, 0}},
        {{100, 100.0, 5}, 0, true, {100, 100.0, 0}}, // 100 / 100.5 x 100 rounds to 100
        {{100, 0.004, 0}, 0, false, {100, 0.004, 0}},  // rounds to 0
        {{100, 100.0, 0}, -300, false, {100, 100.0, 0}}, // n + c = 0
        {{100, 100.0, 0}, -400, false, {100, 100.0, 0}}, // below 0
        {{0, 100.0, 0}, 0, false, {0, 100.0, 0}},        // a + f/10 = 0
    };
    // The correction goes to the step motor chosen in the step configuration, so the test has to
    // store and read that motor's parameters.
    const auto motor = static_cast<EMotorId>(GC_Helper::CaliConfig_Step().commonData()[0]);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stored.nozzleCount << " " << c.stored.pulses << " " << c.stored.detail
                                        << " + " << c.correction);
        // The parameters are stored anew for each case, since a successful correction would
        // otherwise be the start of the next one.
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(motor, c.stored, false));
        std::wstring message = L"as given";
        const settingstest::CErrorLogMark mark;
        EXPECT_EQ(Info_Cali_M_SurfaceParallel::StepParam_update(c.correction, message), c.ok);
        // A refused correction leaves all three stored members as they were, the detail included.
        EXPECT_EQ(GC_Helper::CaliInfo_Step().StepParam(motor), c.result);
        // The message stays as the caller gave it on success and on failure; the reason for a
        // refusal goes to the log alone.
        EXPECT_EQ(message, L"as given");
        EXPECT_EQ(mark.Has("failure"), !c.ok) << mark.Text();
    }
}

TEST_F(CaliPages, NozzleCheckModesAndValues)
{
    // The two modes depend on separate conditions: Standard needs a carriage without discarded
    // colours, OnePassLine needs at least one stored line item. With a discarded colour and no
    // items neither holds, and the page succeeds with an empty list.
    const struct
    {
        bool discarded;
        bool items;
        Info_OptionList modes;
    } cases[] = {
        {true, false, {}},
        {false, true, {{1, L"Standard"}, {2, L"OnePassLine"}}},
        {true, true, {{2, L"OnePassLine"}}},
        {false, false, {{1, L"Standard"}}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set(
            c.discarded ? std::vector<EColorCode>{EColorCode::C} : std::vector<EColorCode>{}, false));
        ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().ItemInfo_list_Set(
            c.items ? std::vector<SOnePassLineItem>{{1, true, 0}} : std::vector<SOnePassLineItem>{}, false));
        Info_Cali_CheckNozzle_Print::SDisplayData page;
        page.modeList = {{9, L"old"}};
        ASSERT_TRUE(Info_Cali_CheckNozzle_Print::DisplayData_get(page));
        EXPECT_EQ(page.modeList, c.modes);
    }

    SCaliParam_CheckNozzle stored;
    stored.fontSize = 9.6f;
    stored.modeValue = 3;
    stored.flagA = true;
    ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam_Set(stored, false));
    Info_Cali_CheckNozzle_Print::SCommonData page;
    ASSERT_TRUE(Info_Cali_CheckNozzle_Print::CommonData_get(page));
    EXPECT_EQ(page.fontSize, 9);
    EXPECT_TRUE(page.flagA);
    Inches();
    // The page is read again in inches before the edit. Without this the lengths not edited would
    // still be millimetres and would be stored 25.4 times too large, which the check on length D
    // below would show.
    ASSERT_TRUE(Info_Cali_CheckNozzle_Print::CommonData_get(page));
    page.lengthA = 1.0f;
    ASSERT_TRUE(Info_Cali_CheckNozzle_Print::CommonData_set(page));
    const SCaliParam_CheckNozzle& written = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    EXPECT_EQ(written.fontSize, 9.0f);
    EXPECT_NEAR(written.lengthA, 25.4f, 1e-4);
    EXPECT_NEAR(written.lengthD, stored.lengthD, 1e-5);
    // The stored mode 3 is kept, though the page's list never offers it.
    EXPECT_EQ(written.modeValue, 3);
    wendlecot_test::RecordSet_Refuse("SCaliParam_CheckNozzle");
    EXPECT_FALSE(Info_Cali_CheckNozzle_Print::CommonData_set(page));

    // A damaged font size (not finite, beyond int) shows 0 and is logged.
    wendlecot_test::RecordSet_Refuse("");
    // Converting either value straight to int is undefined behaviour in C++: NaN has no integer
    // value and 3e9 is above the int maximum of 2147483647. The page has to check first, and it
    // still returns true, so the other fields can be shown.
    for (const float damaged : {std::nanf(""), 3e9f})
    {
        stored.fontSize = damaged;
        ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam_Set(stored, false));
        const settingstest::CErrorLogMark mark;
        ASSERT_TRUE(Info_Cali_CheckNozzle_Print::CommonData_get(page));
        EXPECT_EQ(page.fontSize, 0);
        EXPECT_TRUE(mark.Has("failure: stored font size")) << mark.Text();
    }
}

TEST_F(CaliPages, AbandonUnitsByIdWithoutUnplacedAndDiscarded)
{
    Info_Cali_NozzleAbandon_Setting::SDisplayData page;
    page.nozzleUnitList = {{9, L"old"}};
    ASSERT_TRUE(Info_Cali_NozzleAbandon_Setting::DisplayData_get(page));
    // Of units 1 to 4, unit 2 has no map place and unit 3 is of the discarded colour C. The value
    // is the unit id, not a position in the list.
    EXPECT_EQ(page.nozzleUnitList, (Info_OptionList{{1, L"K_1"}, {4, L"M_1"}}));
    Group_Empty();
    ASSERT_TRUE(Info_Cali_NozzleAbandon_Setting::DisplayData_get(page));
    EXPECT_TRUE(page.nozzleUnitList.empty());
    // A placed unit without a name (not on the carriage) stops the list.
    ASSERT_TRUE(GC_Helper::MapId().MapId_Update(77, 77, false));
    Group_Add({0, 0, 0, 1, 1});
    Group_Add({0, 0, 1, 77, 1});
    page.tailText = L"unfilled";
    EXPECT_FALSE(Info_Cali_NozzleAbandon_Setting::DisplayData_get(page));
    // Unit 1 is listed before the failure, so after false the list may hold a part of the units.
    EXPECT_EQ(page.nozzleUnitList, (Info_OptionList{{1, L"K_1"}}));
    EXPECT_EQ(page.tailText, L"unfilled");
    Info_Cali_NozzleAbandon_Setting::SCommonData none;
    EXPECT_TRUE(Info_Cali_NozzleAbandon_Setting::CommonData_get(none));
    EXPECT_TRUE(Info_Cali_NozzleAbandon_Setting::CommonData_set(none));
}
} // namespace

// The colour position: the stored fields in the operator's unit (the pixel value whole), the first
// unit's carriage position and Y offset as the results, and the calibration value refused for one
// colour against itself, ignored at 0 and otherwise added to the colour's first head.
TEST_F(CaliPages, ColorPositionValuesAndCalibrationValue)
{
    // Unit 4 is the first unit of colour 2, the colour calibrated below. Its 12.7 mm position and
    // 2.54 mm offset come back as 0.5 and 0.1 once the page works in inches.
    std::vector<SCartUnit> cart = GC_Helper::CartUnit().ItemInfo_list();
    for (SCartUnit& unit : cart)
        if (unit.unitId == 4)
            unit.yPos_mm = 12.7;
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Set(4, 2.54, false));
    SColorPositionImage image;
    image.scanMode = 2;
    image.baseColorIndex = 0;
    image.caliColorIndex = 2;
    image.colorWidth = 25.4f;
    image.intersectionWidth = 5.08f;
    image.pixelValue = 7;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().ColorPositionImage(image, false));
    Inches();
    Info_Cali_ColorPosition::SCommonData data;
    ASSERT_TRUE(Info_Cali_ColorPosition::CommonData_get(data));
    EXPECT_EQ(data.scanMode, 2);
    EXPECT_EQ(data.caliColor, 2);
    EXPECT_FLOAT_EQ(data.colorWidth, 1.0f);
    EXPECT_FLOAT_EQ(data.intersectionWidth, 0.2f);
    // The pixel value is a count and not a length, so it stays 7 in inches too.
    EXPECT_FLOAT_EQ(data.pixelValue, 7.0f);
    EXPECT_FLOAT_EQ(data.unitPosition, 0.5f);
    EXPECT_FLOAT_EQ(data.unitYOffset, 0.1f);
    // The pixel value is rounded to the nearest whole number, 8.6 to 9, unlike the font sizes of
    // the other pages, which are cut.
    data.pixelValue = 8.6f;
    data.unitPosition = 99.0f; // read only: not stored anywhere
    ASSERT_TRUE(Info_Cali_ColorPosition::CommonData_set(data));
    EXPECT_EQ(GC_Helper::CaliConfig_LineLocation().ColorPositionImage().pixelValue, 9);
    EXPECT_NEAR(GC_Helper::CaliConfig_LineLocation().ColorPositionImage().colorWidth, 25.4f, 1e-4);

    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    std::wstring message;
    // Calibration values add up on head 0 of colour 2: 0 changes nothing, then 4 and -1 leave 3
    // overlap nozzles.
    EXPECT_TRUE(Info_Cali_ColorPosition::Apply_CalibrationValue(0, message));
    EXPECT_TRUE(Info_Cali_ColorPosition::Apply_CalibrationValue(4, message));
    EXPECT_TRUE(Info_Cali_ColorPosition::Apply_CalibrationValue(-1, message));
    int nozzles = -1;
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(group, 2, 0, nozzles));
    EXPECT_EQ(nozzles, 3);
    EXPECT_TRUE(message.empty());
    // The calibrated colour is now the base colour 0 itself. The value is refused with a message
    // for the operator, and the overlap of colour 0 stays at 0.
    data.caliColor = 0;
    ASSERT_TRUE(Info_Cali_ColorPosition::CommonData_set(data));
    EXPECT_FALSE(Info_Cali_ColorPosition::Apply_CalibrationValue(4, message));
    EXPECT_FALSE(message.empty());
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(group, 0, 0, nozzles));
    EXPECT_EQ(nozzles, 0);

    // A colour without units has no results.
    data.caliColor = 5;
    // The setter accepts a colour index without units; the getter is the one that fails, because
    // it needs the colour's first unit for the position and offset.
    ASSERT_TRUE(Info_Cali_ColorPosition::CommonData_set(data));
    EXPECT_FALSE(Info_Cali_ColorPosition::CommonData_get(data));
}
