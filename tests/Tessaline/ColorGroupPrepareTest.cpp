// Colour-group preparation: its steps in order, each step's failure with what stays, the colour
// filter, the pass-mask request and the heights derived from the prepared group.
#include <functional>

#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_Resolution.h"
#include "TessalineFixture.h"

using namespace tessalinetest;
using settingstest::CErrorLogMark;

namespace
{
// Runs the colour-group preparation on a small stored job and compares the group, pass mask, band
// count, Y origin and heights with figures worked out by hand. A test first changes settings or
// the stored group, then prepares the job, then calls ColorGroup_Prepare or a single step, and
// reads the results back through Param(). The order matters: a step takes the stored group as it
// is when the step runs, so a later change needs another preparation. Failures are checked by the
// returned false, the logged function names and the results left behind.
class ColorGroupPrepare : public CTessalineTest
{
protected:
    // The 7 mm also serves as a marker: in the failure test an origin of 7 shows that the second
    // step ran, and 0 that it did not.
    void SetUp() override
    {
        CTessalineTest::SetUp();
        // Y origin 7 mm: written by the second step.
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set([] { SAxisCommon_Y y{}; y.Origin_mm = 7.0f; return y; }(), false));
    }

    // Edits the stored group itself, so the change lasts until the settings are set up again. It
    // is static so that the capture-free lambdas in the case tables can call it. A failed ASSERT
    // leaves only this helper: the test is marked as failed but goes on with the group unchanged.
    static void Group_Change(const std::wstring& key, const std::function<void(CColorGroupInfo&)>& change)
    {
        CColorGroupInfo* group = nullptr;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_by_Key(key, group));
        change(*group);
    }

    // Picks the recorded messages of one id and keeps their order, so messages with other ids do
    // not disturb a count.
    static std::vector<SBrannochMessage> Messages(EBrannochId id)
    {
        std::vector<SBrannochMessage> found;
        for (const auto& message : CM_Helper::Recorded_Get())
            if (message.id == id)
                found.push_back(message);
        return found;
    }
};

// Returned in item order, so a comparison checks the order of the units as well as their colour
// numbers.
std::vector<int> ColorIndexes(const CColorGroupInfo& group)
{
    std::vector<int> indexes;
    for (const auto& item : group.ItemInfo_list())
        indexes.push_back(item.colorIndex);
    return indexes;
}

std::vector<int> UnitIds(const CColorGroupInfo& group)
{
    std::vector<int> ids;
    for (const auto& item : group.ItemInfo_list())
        ids.push_back(item.unitId);
    return ids;
}
} // namespace

// The fixture job (1440 x 40 at 720 x 360 dpi, 4 passes) on group G4: every member of the colour group
// written, and the band count on the bus as a 4-byte int.
TEST_F(ColorGroupPrepare, AllStepsWriteTheirMembers)
{
    ASSERT_TRUE(Job_Prepare());
    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));

    EXPECT_EQ(Param().ColorGroupInfo_Get().Key, L"G4");
    EXPECT_EQ(UnitIds(Param().ColorGroupInfo_Get()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(Param().YOrigin_mm(), 7.0f);
    EXPECT_EQ(Param().VerticalCaliInfoList_Color_Get().size(), 4u);

    // With one X pass, one Y pass and a multiple of 1, the four job passes reach the mask
    // unchanged: 1 x 4 / 1 / 1 = 4. No nozzles go to duplicate copies, so all 100 stay.
    const SMaskParam& mask = Param().MaskParam_Get();
    EXPECT_EQ(mask.nozzleCount, 100);
    EXPECT_EQ(mask.passNum, 4);
    EXPECT_EQ(mask.xResPass, 1);
    EXPECT_EQ(mask.yResPass, 1);
    EXPECT_EQ(mask.bitsPerPixel, 2);
    EXPECT_EQ(mask.inkMultiple, 1);
    EXPECT_EQ(mask.density, 100);
    EXPECT_EQ(mask.splitRes, (SSplitResParam{1, 1}));
    ASSERT_NE(Param().MaskData(), nullptr);
    // Band height 100 / 4 = 25, window 100, band step 25: (40 + 99) / 25 bands.
    EXPECT_EQ(Param().MaskData()->WindowHeight(), 100);
    // 139 / 25 is 5.56, and the integer division drops the rest.
    EXPECT_EQ(Param().TotalBandCount(), 5);
    const auto posted = Messages(EBrannochId::TotalBandCount);
    ASSERT_EQ(posted.size(), 1u);
    // Lowest byte first, the layout of an int on a little-endian machine. A change of the
    // integer's width or byte order on the bus shows up here.
    EXPECT_EQ(posted[0].payload, (std::vector<uint8_t>{5, 0, 0, 0}));

    EXPECT_EQ(Param().StepParam_Get(), GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y));
    EXPECT_EQ(Param().SpitSlotParam(), SSpitSlotParam_Pixel{});
    EXPECT_EQ(Param().annotationBand(), nullptr);
    // The progress gets its heights from the group just prepared, so this step has to follow the
    // vertical calibration and the mask.
    EXPECT_EQ(Param().printProgress_CopyCount().InParam().job_height, Param().VirtualJobHeight_Get());
    EXPECT_EQ(Param().printProgress_CopyCount().InParam().cart_height, Param().CaliInfo_Vertical().cart_height());
}

// Each step failing in turn: its own "failure" line, ColorGroup_Prepare's, false; the earlier steps'
// results stay and the later steps never run.
TEST_F(ColorGroupPrepare, EachStepFailingStopsThePreparation)
{
    // The rows follow the order of the steps: three faults in the group, two in the mask request,
    // one in the mask itself, one in posting the band count. The three flags tell how far the
    // preparation came, so a new step or a changed order needs new flags here.
    const struct
    {
        const char* name;
        std::function<void()> fault;
        // The commas on both sides make the function name match as a whole field of the log line,
        // not as part of a longer name.
        const char* scope;
        bool originWritten, maskMade, bandCountPosted;
    } cases[] = {
        {"unknown key", [] { Group_Change(L"G4", [](CColorGroupInfo& g) { g.Key = L"renamed"; }); },
         ",Init_ColorGroupInfo,", false, false, false},
        {"unit not on the cart",
         [] { Group_Change(L"G4", [](CColorGroupInfo& g) { g.Items[2].unitId = 9; }); },
         ",Init_ColorGroupInfo,", false, false, false},
        {"unparsable colour string", [] { Group_Change(L"G4", [](CColorGroupInfo& g) { g.ColorInfo = L"KCQ"; }); },
         ",Init_ColorGroupInfo,", false, false, false},
        {"no duplicate parameter",
         [] { ASSERT_TRUE(GC_Helper::DPConfig().DuplicateParam_Set({false, 1, 0}, false)); }, ",Init_MaskParam,",
         true, false, false},
        {"no split entry", [] { Group_Change(L"G4", [](CColorGroupInfo& g) { g.SplitRes_list.clear(); }); },
         ",Init_MaskParam,", true, false, false},
        // 100 - (2 - 1) x 99 nozzles cannot hold 4 passes.
        {"refused mask", [] { ASSERT_TRUE(GC_Helper::DPConfig().DuplicateParam_Set({true, 2, 99}, false)); },
         ",Init_MaskData,", true, false, false},
        {"refused band-count message", [] { CM_Helper::PostRefused_Set(true); }, ",TotalBandCount_Set,", true, true,
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fault stays in the settings, for instance the renamed key would make the next change
        // of G4 fail, so each row starts from a fresh fixture. The test framework has already
        // called SetUp and will call TearDown at the end; calling TearDown first and SetUp second
        // keeps the pairs matched.
        TearDown();
        SetUp();
        ASSERT_TRUE(Job_Prepare());
        c.fault();
        CErrorLogMark log;
        EXPECT_FALSE(Param().ColorGroup_Prepare(L"G4"));
        // Switched off in every round, before anything else is checked, so that the refusal cannot
        // reach the next row or a later test.
        CM_Helper::PostRefused_Set(false);
        EXPECT_TRUE(log.Has(c.scope)) << log.Text();
        EXPECT_TRUE(log.Has(",ColorGroup_Prepare,")) << log.Text();
        // After a fresh SetUp the origin is 0 until the second step writes it.
        EXPECT_EQ(Param().YOrigin_mm(), c.originWritten ? 7.0f : 0.0f);
        EXPECT_EQ(Param().MaskData() != nullptr, c.maskMade);
        // The count depends on the mask and not on the message: in the last row posting is
        // refused, yet the count stays 5.
        EXPECT_EQ(Param().TotalBandCount(), c.maskMade ? 5 : 0);
        EXPECT_EQ(Messages(EBrannochId::TotalBandCount).size(), c.bandCountPosted ? 1u : 0u);
        // The step motor's parameter is the sixth step: never reached.
        EXPECT_EQ(Param().StepParam_Get(), SStepParam{});
    }
}

// The filter works on runs of units that share a colour index, and the colour of a run's first
// unit decides for the whole run. Under "KM" the run of units 2 and 3 has index 1; under "M" the
// run of units 0 and 1 drops out and the same two units get index 0, so the indexes stay without
// gaps. A string that matches no run gives an empty group and still counts as success.
TEST_F(ColorGroupPrepare, ColourInfoStringKeepsWholeColoursAndRenumbers)
{
    const struct
    {
        const wchar_t* colorInfo;
        std::vector<int> units, colorIndexes;
    } cases[] = {
        {L"KM", {0, 1, 2, 3}, {0, 0, 1, 1}},
        {L"M", {2, 3}, {0, 0}},
        {L"CY", {}, {}}, // units 1 and 3 carry C and Y, but their runs start with K and M units
        {L"K", {0, 1}, {0, 0}},
        {L"", {}, {}},
    };
    ASSERT_TRUE(Job_Prepare());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(StringUtils::wstring_2_string(c.colorInfo));
        Group_Change(L"G2", [&](CColorGroupInfo& g) { g.ColorInfo = c.colorInfo; });
        // The filter starts from the stored group and not from the previous result: after "M" has
        // left only units 2 and 3, "K" still finds units 0 and 1.
        ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G2"));
        EXPECT_EQ(UnitIds(Param().ColorGroupInfo_Get()), c.units);
        EXPECT_EQ(ColorIndexes(Param().ColorGroupInfo_Get()), c.colorIndexes);
    }
}

// Without custom colours the stored source, here 7, passes through. As soon as the group lists
// one, every item's source is rewritten: 2 for the M item, 1 for the others, and the 7 is lost
// from the prepared group.
TEST_F(ColorGroupPrepare, CustomColoursMarkTheirItems)
{
    ASSERT_TRUE(Job_Prepare());
    Group_Change(L"G4", [](CColorGroupInfo& g) { g.Items[0].colorDataSource = 7; });
    ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G4"));
    EXPECT_EQ(Param().ColorGroupInfo_Get().ItemInfo_list()[0].colorDataSource, 7); // no custom colours: as stored

    Group_Change(L"G4", [](CColorGroupInfo& g) { g.CustomColors = {EColorCode::M}; });
    ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G4"));
    std::vector<int> sources;
    for (const auto& item : Param().ColorGroupInfo_Get().ItemInfo_list())
        sources.push_back(item.colorDataSource);
    EXPECT_EQ(sources, (std::vector<int>{1, 1, 2, 1}));
}

// Three different fractions show where the value comes from: 3/4 is stored in the job for this
// group, 1/2 in the step calibration settings, and 1/1 means that neither is applied. The print
// type has to be set before Init_ColorGroupInfo, which makes the choice.
TEST_F(ColorGroupPrepare, UsedNozzleFractionByPrintType)
{
    SCaliConfig_Step pattern = GC_Helper::CaliConfig_Step().CaliConfig();
    pattern.UsedNozzleCount = CFraction(1, 2);
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(pattern, false));
    Job_Store();
    ASSERT_TRUE(m_job->UsedNozzleCount_Fraction_set(L"G4", CFraction(3, 4)));
    const struct
    {
        EPrintType type;
        CFraction fraction;
    } cases[] = {
        {EPrintType::Job_Scanning, CFraction(3, 4)},        {EPrintType::Pattern_Step_Prepare, CFraction(1, 2)},
        {EPrintType::Pattern_Step_Basic, CFraction(1, 2)},  {EPrintType::Pattern_Step_Normal, CFraction(1, 1)},
        {EPrintType::Pattern_Step_Verify, CFraction(1, 1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.type));
        Param().PrintType(c.type);
        ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G4"));
        EXPECT_EQ(Param().ColorGroupInfo_Get().usedNozzleCount_fraction(), c.fraction);
    }
    pattern.Pattern_ColorGroupKey = L"GV";
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(pattern, false));
    CColorGroupInfo group;
    // Fills the caller's group from the key in the calibration settings. The fraction is 1/2
    // although the loop left the print type at Pattern_Step_Verify, which gives 1/1 above, so the
    // print type plays no part here.
    ASSERT_TRUE(CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(group));
    EXPECT_EQ(group.Key, L"GV");
    EXPECT_EQ(group.usedNozzleCount_fraction(), CFraction(1, 2));
}

// passNum = max(1, max(1, multiple) x job passes / xResPass / yResPass), then at least the largest ink
// multiple of the group's colours; nozzleCount less the duplicate copies' nozzles.
TEST_F(ColorGroupPrepare, PassMaskRequest)
{
    // At a fire resolution of 360 the 720 dpi job needs 720 / 360 = 2 X passes; at 1440 the
    // quotient is below one and counts as 1. "Fewer passes than X passes" gives 1 x 1 / 2 = 0,
    // raised to 1. With an ink multiple of 6 for K that 1 becomes 6, while the 9 for V has no
    // effect because G4 has no varnish unit. Three copies 10 nozzles apart leave 100 - 2 x 10 = 80
    // nozzles.
    const struct
    {
        const char* name;
        int fireMax, multiple, jobPasses, kInkMultiple, vInkMultiple;
        SDuplicateParam duplicate;
        int xResPass, passNum, nozzleCount;
    } cases[] = {
        {"plain", 1440, 1, 4, 1, 1, {true, 1, 0}, 1, 4, 100},
        {"multiple 0 counts as 1", 1440, 0, 4, 1, 1, {true, 1, 0}, 1, 4, 100},
        {"multiple 2", 1440, 2, 4, 1, 1, {true, 1, 0}, 1, 8, 100},
        {"fewer passes than X passes", 360, 1, 1, 1, 1, {true, 1, 0}, 2, 1, 100},
        {"ink multiple of a colour", 360, 1, 1, 6, 1, {true, 1, 0}, 2, 6, 100},
        {"ink multiple of a colour outside the group", 1440, 1, 4, 1, 9, {true, 1, 0}, 1, 4, 100},
        {"duplicate copies", 1440, 1, 4, 1, 1, {true, 3, 10}, 1, 4, 80},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({c.fireMax, {c.fireMax}}, false));
        ASSERT_TRUE(GC_Helper::DPConfig().DuplicateParam_Set(c.duplicate, false));
        SJobShape shape;
        shape.passNum = c.jobPasses;
        Job_Store(shape);
        ColorDensity_Array densities;
        ASSERT_TRUE(densities.ColorDensity_list({{EColorCode::K, 100, 0, c.kInkMultiple}, {EColorCode::V, 100, 0, c.vInkMultiple}}));
        ASSERT_TRUE(m_job->colorDensityParamArray(densities));
        // Set in every round because the value stays in the parameter object and would otherwise
        // carry over from the row before.
        Param().passNum_multiple(c.multiple);
        // Print_Prepare has to come first; if it fails, the && skips PrintWay_Prepare.
        ASSERT_TRUE(Param().Print_Prepare() && Param().PrintWay_Prepare());
        ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
        EXPECT_EQ(Param().MaskParam_Get().xResPass, c.xResPass);
        EXPECT_EQ(Param().MaskParam_Get().passNum, c.passNum);
        EXPECT_EQ(Param().MaskParam_Get().nozzleCount, c.nozzleCount);
    }
}

// A head Y resolution above the job's gives yResPass 0: the step fails instead of dividing by it.
TEST_F(ColorGroupPrepare, DivisorsBelowOneFailTheirStep)
{
    SJobShape shape;
    // 300 / 360 is 0 in integer division. Preparing the job still succeeds; only the colour-group
    // preparation refuses the value.
    shape.yResolution = 300;
    ASSERT_TRUE(Job_Prepare(shape));
    CErrorLogMark log;
    EXPECT_FALSE(Param().ColorGroup_Prepare(L"G4"));
    EXPECT_TRUE(log.Has("yResPass 0")) << log.Text();
    EXPECT_EQ(Param().MaskData(), nullptr);

    ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set({0}, false));
    CErrorLogMark headLog;
    // Calls the mask step directly, so the logged reason comes from its own check of the head
    // resolution. A separate log object for each failure keeps the three reasons apart.
    EXPECT_FALSE(Param().Init_MaskData());
    EXPECT_TRUE(headLog.Has("head Y resolution 0")) << headLog.Text();

    // The head resolution is made valid again first, otherwise its check would answer in place of
    // the one for the fire resolution.
    ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set({360}, false));
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({0, {}}, false));
    CErrorLogMark fireLog;
    EXPECT_FALSE(Param().Init_MaskData());
    EXPECT_TRUE(fireLog.Has("maximum fire resolution 0")) << fireLog.Text();
    EXPECT_EQ(Param().MaskData(), nullptr);
}

// No job or group has been prepared here. The caller still gets a usable reference, with 1 in
// every factor so that dividing by one is defined, and the log records that no mask was there.
TEST_F(ColorGroupPrepare, MaskWithoutCurrentMaskIsAFixedOne)
{
    CErrorLogMark log;
    const CMaskData_Base& mask = Param().MaskData_Ref();
    EXPECT_TRUE(log.Has(",MaskData_Ref,")) << log.Text();
    EXPECT_EQ(mask.SplitRes_X(), 1);
    EXPECT_EQ(mask.SplitRes_Y(), 1);
    EXPECT_EQ(mask.YResPass(), 1);
    EXPECT_EQ(mask.BandStep(), 1);
    EXPECT_EQ(mask.XPassDivisor(), 1);
    EXPECT_EQ(Param().CurPrint_JobWidth_Get(), 0);
}

// Heights of the fixture job (40 lines at 360 dpi) with split 2 in Y: extra varnish heights only for a
// group with the varnish colour.
TEST_F(ColorGroupPrepare, Heights)
{
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.HeadExtraLength_mm = 2.6f; // 36.85 lines at 360 dpi: 36, split 18
    basic.TailExtraLength_mm = 5.2f; // 73.7 lines: 73, split 36
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    // Both groups get the same split, so the varnish colour is what makes their heights differ.
    for (const wchar_t* key : {L"G4", L"GV"})
        Group_Change(key, [](CColorGroupInfo& g) { g.SplitRes_list = {SSplitResEntry{0, 0, 0, 0, {2, 2}}}; });
    ASSERT_TRUE(Job_Prepare());

    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
    EXPECT_EQ(Param().AddJobHeight_Head_Get(), 0);
    EXPECT_EQ(Param().AddJobHeight_Tail_Get(), 0);
    EXPECT_EQ(Param().CurPrint_JobWidth_Get(), 720);
    // The split divides both directions: 1440 / 2 = 720 pixels and 40 / 2 = 20 lines.
    EXPECT_EQ(Param().CurPrint_JobHeight_Get(), 20);
    const int cart = Param().CaliInfo_Vertical().cart_height();
    EXPECT_EQ(Param().VirtualJobHeight_Get(), (cart + 40) / 2);

    ASSERT_TRUE(Param().ColorGroup_Prepare(L"GV"));
    EXPECT_EQ(Param().AddJobHeight_Head_Get(), 18);
    // Rounded down twice: 73.7 to 73 lines, then 73 / 2 = 36.5 to 36. Rounding once at the end
    // would give 36 here too, but the order of the steps is part of the result for other lengths.
    EXPECT_EQ(Param().AddJobHeight_Tail_Get(), 36);
    EXPECT_EQ(Param().CurPrint_JobHeight_Get(), 20 + 36 + 18);
    // The 54 is 36 + 18, already in split lines, so it is added after the halving. The cart height
    // is read again because it belongs to the group now prepared.
    EXPECT_EQ(Param().VirtualJobHeight_Get(), (Param().CaliInfo_Vertical().cart_height() + 40) / 2 + 54);

    basic.HeadExtraLength_mm = 0.0f;
    basic.TailExtraLength_mm = 0.0f;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    // No new preparation is needed: the two getters work from the current settings at the time of
    // the call.
    EXPECT_EQ(Param().AddJobHeight_Head_Get() + Param().AddJobHeight_Tail_Get(), 0);
}

// A printed height of 0 (no copies in Y) still counts (window - 1) / band step bands.
TEST_F(ColorGroupPrepare, TotalBandCountOfAnEmptyArea)
{
    Job_Store();
    ASSERT_TRUE(m_job->CopyConfig({1, 0, 0.0f, 0.0f}));
    ASSERT_TRUE(Param().Print_Prepare() && Param().PrintWay_Prepare());
    ASSERT_EQ(Param().JobInfo_CurPrint().Height, 0);
    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
    // (0 + 99) / 25 = 3 bands: the window still has to pass over the area even when it holds no
    // lines.
    EXPECT_EQ(Param().TotalBandCount(), 99 / 25);
}

// The list passed in is replaced, not extended, which the 42 shows. G4 covers units 0 to 3 and GV
// covers unit 4.
TEST_F(ColorGroupPrepare, UnitsOutsideTheGroup)
{
    ASSERT_TRUE(Job_Prepare());
    std::vector<int> ids{42};
    ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G4"));
    EXPECT_TRUE(Param().UnitIdList_ExceptColorGroup(ids));
    EXPECT_EQ(ids, (std::vector<int>{4}));
    ASSERT_TRUE(Param().Init_ColorGroupInfo(L"GV"));
    EXPECT_TRUE(Param().UnitIdList_ExceptColorGroup(ids));
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    // Both changes are needed: the colour filter would drop the new item if the string did not
    // name its colour. With all five units in the group the result is an empty list and still
    // true.
    Group_Change(L"G4", [](CColorGroupInfo& g) {
        g.ColorInfo = L"KCMYV";
        g.Items.push_back({4, 0, 0, 4, 1});
    });
    ASSERT_TRUE(Param().Init_ColorGroupInfo(L"G4"));
    EXPECT_TRUE(Param().UnitIdList_ExceptColorGroup(ids));
    EXPECT_TRUE(ids.empty());
}

// Y origin: axis origin 7 mm, reverse origin 20 mm, offset 1.5 mm, reverse-direction offset 0.25 mm,
// double-Y ready positions 100 and 200 mm by job index, the job's own origin 4 mm.
TEST_F(ColorGroupPrepare, YOriginByPrintTypeAndMachine)
{
    SAxisPrint_Y y;
    y.OriginOffset_mm = 1.5f;
    y.OriginReverse_mm = 20.0f;
    y.ReverseDirOffset_mm = 0.25f;
    y.DoubleY_ReadyPos_mm = {100.0f, 200.0f};
    // The rows show the precedence for a scanning job: the job's own origin (4 + 1.5), then style
    // 6 with its reverse origin, then double Y (200 + 1.5 for job index 1), then the axis origin,
    // plus 0.25 in the negative direction. The switches of the lower ranks are left on in the
    // upper rows to prove this. A pattern ignores job origin, style and direction: it uses the
    // double-Y position if there is one, otherwise the plain 7.
    const struct
    {
        const char* name;
        EPrintType type;
        bool jobOrigin, doubleY;
        int style, jobIndex;
        EDirectionGeneral direction;
        float origin;
    } cases[] = {
        {"job origin", EPrintType::Job_Scanning, true, true, 6, 0, EDirectionGeneral::Negative, 5.5f},
        {"style 6 positive", EPrintType::Job_Scanning, false, true, 6, 0, EDirectionGeneral::Positive, 7.0f},
        {"style 6 negative", EPrintType::Job_Scanning, false, true, 6, 0, EDirectionGeneral::Negative, 20.0f},
        {"double Y", EPrintType::Job_Scanning, false, true, 0, 1, EDirectionGeneral::Negative, 201.5f},
        {"plain positive", EPrintType::Job_Scanning, false, false, 0, 1, EDirectionGeneral::Positive, 7.0f},
        {"plain negative", EPrintType::Job_Scanning, false, false, 0, 1, EDirectionGeneral::Negative, 7.25f},
        {"pattern double Y", EPrintType::Pattern_Test, true, true, 6, 0, EDirectionGeneral::Negative, 101.5f},
        {"pattern", EPrintType::Pattern_Test, true, false, 6, 0, EDirectionGeneral::Negative, 7.0f},
    };
    Job_Store();
    m_job->CommonJobInfo({0.0f, 4.0f, EMotorId::Y, false, false});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        y.JobOrigin = c.jobOrigin;
        y.DoubleY = c.doubleY;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(y, false));
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set({c.style, true, true}, false));
        Group_Change(L"G4", [&](CColorGroupInfo& g) { g.Attribute.YPrintDir = c.direction; });
        // After the reset the index stands before the first job, so index 0 takes one increase and
        // index 1 takes two. That is why the loop starts at -1.
        Param().JobIndex_Reset();
        for (int i = -1; i < c.jobIndex; ++i)
            Param().JobIndex_Increase();
        Param().PrintType(c.type);
        Param().ColorGroup_Prepare(L"G4"); // later steps may fail for a pattern; the origin is the second
        EXPECT_FLOAT_EQ(Param().YOrigin_mm(), c.origin);
    }

    // With the job's memory released, a scanning print has no job to take its origin from, and the
    // second step fails. The print type is set back because the last row left a pattern type.
    Param().FreeMemoryAfterOneJob();
    Param().PrintType(EPrintType::Job_Scanning);
    CErrorLogMark log;
    EXPECT_FALSE(Param().ColorGroup_Prepare(L"G4"));
    EXPECT_TRUE(log.Has(",Init_Origin_Y,")) << log.Text();
}
