// The print parameters' ink stripes, spit slot, unit stripe intersection, overlap-mask requests and
// annotation band, over the fixture's cart and job.
#include <gtest/gtest.h>

#include <limits>

#include "CBandData.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_InkStripe.h"
#include "StripeTestSupport.h"
#include "TessalineFixture.h"

using namespace tessalinetest;
using namespace stripetest;

namespace
{
class PrintParamStripe : public CTessalineTest
{
protected:
    // The fixture's job, X origin taken from the job (mm).
    bool Job_Prepare_At(const SJobShape& shape, float xOrigin_mm)
    {
        Job_Store(shape);
        SCommonJobInfo common = m_job->CommonJobInfo();
        common.X_Origin = xOrigin_mm;
        m_job->CommonJobInfo(common);
        SAxisPrint_X axis = GC_Helper::AxisPrint().AxisPrint_x();
        axis.JobOrigin = true;
        axis.OriginOffset_mm = 0.0f;
        EXPECT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(axis, false));
        return Param().Print_Prepare() && Param().PrintWay_Prepare();
    }

    static void Mask_Set(int xPassDivisor, int splitRes_Y = 1)
    {
        CMaskData_Base::SValues values;
        values.xPassDivisor = xPassDivisor;
        values.splitRes_Y = splitRes_Y;
        Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(values));
    }

    static void InkStripeForm_Set(int form)
    {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[4] = form;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    }
};

// A job 300 mm wide at 720 dpi (8504 pixels: 300.01 mm).
SJobShape Job_300mm()
{
    SJobShape shape;
    shape.width = 8504;
    shape.height = 4;
    return shape;
}

// A bus receiver that refuses operator texts.
bool Text_Refuse(void*, EBrannochId id, const unsigned char*, unsigned int)
{
    return id != EBrannochId::Text_Message;
}

bool BandCancelled(const std::vector<SBrannochMessage>& messages)
{
    return std::any_of(messages.begin(), messages.end(),
                       [](const SBrannochMessage& m) { return m.id == EBrannochId::Print_Cancel; });
}
} // namespace

TEST_F(PrintParamStripe, SpitSlotInPixels)
{
    struct Row
    {
        const char* what;
        bool enable;
        float position, width;
        ELocationType_X origin;
        int stripeMode;
        SSpitSlotParam_Pixel expected; // field 4 filled below for the home side
        bool homeSide;
    };
    const Row rows[] = {
        // 40 mm at 720 / 2 = 360 dpi: 566.9 pixels; 20 mm: 283.5.
        {"home side, home left", true, 10, 20, ELocationType_X::Left, 0, {567, 0, 283, 0}, true},
        {"home side, home right", true, 10, 20, ELocationType_X::Right, 0, {0, 567, 283, 0}, true},
        // (400 + 20 - 350.01) mm: 992 pixels.
        {"far side, home left", true, 400, 20, ELocationType_X::Left, 0, {0, 992, 283, 0}, false},
        {"far side, home right", true, 400, 20, ELocationType_X::Right, 0, {992, 0, 283, 0}, false},
        {"within the job", true, 100, 20, ELocationType_X::Left, 0, {0, 0, 0, 0}, false},
        {"touching the origin", true, 30, 20, ELocationType_X::Left, 0, {0, 0, 0, 0}, false},
        {"disabled", false, 10, 20, ELocationType_X::Left, 0, {0, 0, 0, 0}, false},
        {"with ink stripes", true, 10, 20, ELocationType_X::Left, 1, {0, 0, 0, 0}, false},
    };
    ASSERT_TRUE(Job_Prepare_At(Job_300mm(), 50.0f));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set({row.enable, row.position, row.width}, false));
        ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set([&] { SInkStripeParam p{}; p.mode = row.stripeMode; return p; }(), false));
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = row.origin;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
        Mask_Set(2);
        SSpitSlotParam_Pixel expected = row.expected;
        if (row.homeSide)
            expected.dis_of_origin_2_spitSlot = GC_Helper::mm_2_pixel_X(40.0f);
        ASSERT_TRUE(Param().SpitSlotParam_Init());
        EXPECT_EQ(Param().SpitSlotParam(), expected);
        EXPECT_EQ(Param().dis_of_origin_2_spitSlot(), expected.dis_of_origin_2_spitSlot);
    }

    // A mask whose X divisor is 0 fails the step instead of dividing by it.
    ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set({true, 10, 20}, false));
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set([&] { SInkStripeParam p{}; p.mode = 0; return p; }(), false));
    Mask_Set(0);
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(Param().SpitSlotParam_Init());
    EXPECT_TRUE(log.Has("XPassDivisor = 0"));
    EXPECT_EQ(Param().SpitSlotParam(), SSpitSlotParam_Pixel());

    // A slot so far away that its extension is no pixel count.
    Mask_Set(2);
    ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set({true, -1e30f, 20}, false));
    EXPECT_FALSE(Param().SpitSlotParam_Init());
    EXPECT_TRUE(log.Has("is no pixel count"));

    ASSERT_TRUE(Param().SpitSlotParam_Reset());
    EXPECT_EQ(Param().SpitSlotParam(), SSpitSlotParam_Pixel());
}

TEST_F(PrintParamStripe, InkStripeDataByForm)
{
    ASSERT_TRUE(Job_Prepare());
    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
    const int stripeResolution = Param().JobInfo_CurPrint().XResolution / Param().MaskData_Ref().XPassDivisor();
    Stripes_Set(stripeResolution, 12, 2, 3);
    ASSERT_TRUE(GC_Helper::InkStripe().UnitColor_list_Set({{2, 3}}, false));
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().ItemInfo_list_Set({{1, {4}}}, false));

    struct Row
    {
        int form;
        bool data;
        int stripeHeight, stripeBits; // of the common stripe band
        bool unitBand;                // unit 1 has a band of its own
    };
    const Row rows[] = {{1, true, 24, 1, true}, {2, true, 12, 2, false}, {0, false, 0, 0, false}, {7, false, 0, 0, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.form);
        InkStripeForm_Set(row.form);
        settingstest::CErrorLogMark log;
        ASSERT_TRUE(Param().Init_InkStripeParam());
        const CBandData* common = Param().InkStripeColorData_Get(0);
        SInkStripeParam_Pixel unit;
        if (!row.data)
        {
            EXPECT_TRUE(log.Has("failure: ink-stripe form"));
            EXPECT_EQ(common, nullptr);
            EXPECT_EQ(Param().InkStripe_SingleLine_Get(), nullptr);
            EXPECT_EQ(Param().InkStripeParam_Global(), SInkStripeParam_Pixel());
            EXPECT_FALSE(Param().InkStripeParam_Unit(2, unit));
            continue;
        }
        ASSERT_NE(common, nullptr);
        EXPECT_EQ(common->Width(), 100);
        EXPECT_EQ(common->Height(), row.stripeHeight);
        EXPECT_EQ(common->BitsPerPixel(), row.stripeBits);
        EXPECT_EQ(Param().InkStripeColorData_Get(1) != common, row.unitBand);
        ASSERT_NE(Param().InkStripe_SingleLine_Get(), nullptr);
        EXPECT_EQ(Param().InkStripe_SingleLine_Get()->Width(), 12);
        EXPECT_EQ(Param().InkStripeParam_Global().stripeWidth, 12);
        ASSERT_TRUE(Param().InkStripeParam_Unit(2, unit));
        EXPECT_EQ(unit.colorIndex, 3);
        EXPECT_EQ(unit.colorCount, 4);
        EXPECT_EQ(unit.timeFlagEvery, 3);
    }

    // Released with the colour group.
    InkStripeForm_Set(1);
    ASSERT_TRUE(Param().Init_InkStripeParam());
    ASSERT_TRUE(Param().ColorGroup_Release());
    EXPECT_EQ(Param().InkStripeColorData_Get(0), nullptr);
}

TEST_F(PrintParamStripe, UnitStripeIntersection)
{
    // Units at 0, 0, 5, 5 and 10 mm: 0, 0, 71, 71 and 142 lines at 360 dpi; 100 lines per unit; the
    // job is 40 lines high.
    struct Row
    {
        const char* what;
        EDirectionGeneral dir;
        int splitY;
        int unitId;
        SInkStripeIntersectUnit_pixel expected;
    };
    const Row rows[] = {
        {"positive", EDirectionGeneral::Positive, 1, 2, {71, 171, 111, 211}},
        {"first unit", EDirectionGeneral::Positive, 1, 0, {0, 100, 40, 140}},
        // From the far end the group's colours start at 71 lines.
        {"negative", EDirectionGeneral::Negative, 1, 2, {0, 100, 40, 140}},
        {"split Y 2", EDirectionGeneral::Positive, 2, 2, {35, 85, 55, 105}},
        // A unit of the cart outside the group still has its lines.
        {"outside the group", EDirectionGeneral::Positive, 1, 4, {142, 242, 182, 282}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
        groups[0].Attribute.YPrintDir = row.dir;
        groups[0].SplitRes_list = {SSplitResEntry{0, 0, 0, 0, {1, row.splitY}}};
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
        ASSERT_TRUE(Job_Prepare());
        ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
        SInkStripeIntersectUnit_pixel out;
        ASSERT_TRUE(Param().Init_Unit_InkStripeIntersect(row.unitId, out));
        EXPECT_EQ(out, row.expected);
    }

    settingstest::CErrorLogMark log;
    SInkStripeIntersectUnit_pixel out;
    EXPECT_FALSE(Param().Init_Unit_InkStripeIntersect(9, out));
    EXPECT_TRUE(log.Has("failure: unitId = 9"));
    Mask_Set(1, 0);
    EXPECT_FALSE(Param().Init_Unit_InkStripeIntersect(2, out));
    EXPECT_TRUE(log.Has("SplitRes_Y = 0"));
}

TEST_F(PrintParamStripe, OverlapMaskRequests)
{
    ASSERT_TRUE(Job_Prepare());
    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify_Set({.featherMode = 7, .featherValue = 0.5f}, false));

    const OverlapMask* mask = nullptr;
    CM_Helper::Recorder_Start();
    ASSERT_TRUE(Param().OverlapMask_Create(12, 2, 3, 40, mask));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->InParam(), (OverlapMask::SInParam{12, 2, 3, 7, 0.5f, 2, 40}));
    const OverlapMask* again = nullptr;
    ASSERT_TRUE(Param().OverlapMask_Create(12, 2, 3, 40, again));
    EXPECT_EQ(again, mask);
    EXPECT_TRUE(CM_Helper::Recorded_Get().empty());

    // Abandoned nozzles that leave no overlap: the print is cancelled and the operator told.
    const OverlapMask* none = nullptr;
    EXPECT_FALSE(Param().OverlapMask_Create(4, 3, 2, 40, none));
    EXPECT_EQ(none, nullptr);
    auto messages = CM_Helper::Recorded_Get();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].id, EBrannochId::Print_Cancel);
    EXPECT_TRUE(messages[0].payload.empty());
    EXPECT_EQ(messages[1].id, EBrannochId::Text_Message);
    const std::u16string text = messages[1].Text_Get();
    EXPECT_NE(text.find(u":\n"), std::u16string::npos);
    EXPECT_EQ(messages[1].payload.size(), text.size() * 2) << "no terminator";

    // A request the storage refuses (ink percent past 100) fails without cancelling.
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(Param().OverlapMask_Create(4, 0, 0, 101, none));
    EXPECT_TRUE(log.Has(",OverlapMask_Create,"));
    EXPECT_FALSE(BandCancelled(CM_Helper::Recorded_Get()));

    // A cancel the bus takes with its text is no failure of this step; a refused text or cancel is.
    {
        settingstest::CErrorLogMark quiet;
        EXPECT_FALSE(Param().OverlapMask_Create(4, -1, 0, 40, none));
        EXPECT_FALSE(quiet.Has(",OverlapMask_Create,"));
    }
    {
        settingstest::CErrorLogMark refusedText;
        ASSERT_TRUE(CM_Helper::Callback_Add(nullptr, &Text_Refuse));
        EXPECT_FALSE(Param().OverlapMask_Create(4, -1, 0, 40, none));
        CM_Helper::Callback_Remove(nullptr, &Text_Refuse);
        EXPECT_TRUE(refusedText.Has(",OverlapMask_Create,"));
    }
    CM_Helper::Recorder_Stop();
    CM_Helper::Recorder_Start();
    settingstest::CErrorLogMark refusedCancel;
    CM_Helper::PostRefused_Set(true);
    EXPECT_FALSE(Param().OverlapMask_Create(4, -1, 0, 40, none));
    CM_Helper::PostRefused_Set(false);
    EXPECT_TRUE(refusedCancel.Has(",OverlapMask_Create,"));
    for (const SBrannochMessage& m : CM_Helper::Recorded_Get())
        EXPECT_NE(m.id, EBrannochId::Text_Message) << "no text after a refused cancel";
}

TEST_F(PrintParamStripe, AnnotationBandOfTheJob)
{
    ASSERT_TRUE(Job_Prepare());
    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
    EXPECT_EQ(Param().annotationBand(), nullptr);
    const int heightWithout = Param().VirtualJobHeight_Get();

    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.Annotation_Enable = true;
    basic.Annotation_FontSize = 12;
    basic.Annotation_Gap_mm = 1.0f; // 14 lines at 360 dpi
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    ASSERT_TRUE(Param().ColorGroup_Prepare(L"G4"));
    const CBandData* band = Param().annotationBand();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Width(), 1440);
    EXPECT_EQ(band->BitsPerPixel(), 2);
    EXPECT_GT(band->Height(), 14);
    EXPECT_TRUE(PaddingIsZero(*band));
    for (int y = 0; y < 14; ++y)
        EXPECT_TRUE(LineIs(*band, y, false)) << "gap line " << y;
    EXPECT_EQ(Param().VirtualJobHeight_Get(), heightWithout + band->Height());

    // A time the conversion refuses and a negative gap fail the step and leave no band.
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(Param().Init_Annotation_Band(std::numeric_limits<std::time_t>::max()));
    EXPECT_EQ(Param().annotationBand(), nullptr);
    basic.Annotation_Gap_mm = -1.0f;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    EXPECT_FALSE(Param().Init_Annotation_Band());
    EXPECT_EQ(Param().annotationBand(), nullptr);
    EXPECT_TRUE(log.Has("failure: gap of -14 lines"));
}
