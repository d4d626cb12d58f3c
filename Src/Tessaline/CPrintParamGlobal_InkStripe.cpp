#include <algorithm>
#include <climits>
#include <cmath>

#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "InkStripeData_ByPixel.h"
#include "InkStripeData_ByUnit.h"
#include "JobInformation.h"

namespace
{
// Data-processing option word that picks the ink-stripe data form: 1 by unit, 2 by pixel.
constexpr size_t kWord_InkStripeForm = 4;

// Millimetres at r pixels per inch, rounded in single precision with halves away from zero; false
// (logged) for a value that is no pixel count.
bool Pixels_Round(float mm, float r, int& out)
{
    const float pixels = std::round(mm / 25.4f * r);
    if (!(pixels > float(INT_MIN) && pixels < float(INT_MAX)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << mm << " mm is no pixel count";
        return false;
    }
    out = int(pixels);
    return true;
}

// The parameters handed out while a colour group has no ink-stripe data.
const SInkStripeParam_Pixel& InkStripeParam_None()
{
    static const SInkStripeParam_Pixel none;
    return none;
}
} // namespace

bool CPrintParamGlobal::Init_InkStripeParam()
{
    KLOG_SCOPE();
    m_inkStripeData.reset();
    const int form = GC_Helper::DPOption().Common().Words[kWord_InkStripeForm];
    if (form == 1)
        m_inkStripeData = std::make_unique<InkStripeData_ByUnit>();
    else if (form == 2)
        m_inkStripeData = std::make_unique<InkStripeData_ByPixel>();
    else
    {
        KLOG(Error) << "failure: ink-stripe form " << form << ", no ink stripes";
        return true;
    }
    if (!m_inkStripeData->Init_InkStripeParam(m_jobInfo_CurPrint, MaskData_Ref().XPassDivisor(), m_colorGroupInfo))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

const SInkStripeParam_Pixel& CPrintParamGlobal::InkStripeParam_Global() const
{
    if (!m_inkStripeData)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no ink-stripe data";
        return InkStripeParam_None();
    }
    return m_inkStripeData->InkStripeParam_Get();
}

bool CPrintParamGlobal::InkStripeParam_Unit(int unitId, SInkStripeParam_Pixel& out) const
{
    if (!m_inkStripeData)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no ink-stripe data";
        return false;
    }
    out = m_inkStripeData->InkStripeParam_Get();
    out.colorIndex = GC_Helper::InkStripe_UnitId_2_ColorIndex(unitId);
    return true;
}

const CBandData* CPrintParamGlobal::InkStripe_SingleLine_Get() const
{
    return m_inkStripeData ? m_inkStripeData->BandData_SingleLine_Get() : nullptr;
}

const CBandData* CPrintParamGlobal::InkStripeColorData_Get(int unitId) const
{
    return m_inkStripeData ? m_inkStripeData->BandData_InkStripeColor_Get(unitId) : nullptr;
}

bool CPrintParamGlobal::Init_Unit_InkStripeIntersect(int unitId, SInkStripeIntersectUnit_pixel& out) const
{
    KLOG_SCOPE();
    const auto& units = m_caliInfo_Vertical.VerticalCaliInfo_Unit_Get();
    const auto unit = std::find_if(units.begin(), units.end(), [unitId](const auto& u) { return u.unitId == unitId; });
    if (unit == units.end())
    {
        KLOG(Error) << "failure: unitId = " << unitId;
        return false;
    }
    const int splitY = MaskData_Ref().SplitRes_Y();
    if (splitY < 1)
    {
        KLOG(Error) << "failure: SplitRes_Y = " << splitY;
        return false;
    }
    const int y = m_colorGroupInfo.attribute().YPrintDir == EDirectionGeneral::Negative ? unit->yPos_negative
                                                                                         : unit->yPos_positive;
    const int64_t a = int64_t(y) - m_caliInfo_Vertical.yShift_AllColor();
    const int64_t length = m_caliInfo_Vertical.UnitLength_Get();
    const int64_t height = m_jobInfo_CurPrint.Height;
    const int64_t extra = int64_t(AddJobHeight_Tail_Get()) + AddJobHeight_Head_Get();
    const int64_t lines[4] = {a / splitY, (a + length) / splitY, (height + a) / splitY + extra,
                              (height + a + length) / splitY + extra};
    for (const int64_t line : lines)
        if (line < INT_MIN || line > INT_MAX)
        {
            KLOG(Error) << "failure: line " << line << " of unitId = " << unitId;
            return false;
        }
    out = {int(lines[0]), int(lines[1]), int(lines[2]), int(lines[3])};
    return true;
}

bool CPrintParamGlobal::SpitSlotParam_Reset()
{
    m_spitSlotParam = SSpitSlotParam_Pixel();
    return true;
}

bool CPrintParamGlobal::SpitSlotParam_Init()
{
    KLOG_SCOPE();
    SpitSlotParam_Reset();
    const SSpitSlotParam& slot = GC_Helper::InkStripe().SpitSlotParam();
    // The slot is used only without ink stripes.
    if (!slot.enable || GC_Helper::InkStripe().InkStripeParam().mode != 0)
        return true;
    if (!m_jobInformation)
    {
        KLOG(Error) << "failure: no job information, the spit slot is ignored";
        return true;
    }
    const float xo = m_xOrigin_mm;
    const float right = m_jobInformation->PrintWidth_mm() + xo;
    if (slot.position_mm <= right && xo <= slot.position_mm + slot.width_mm)
    {
        KLOG(Error) << "failure: the spit slot lies within the job, ignored";
        return true;
    }
    const int divisor = MaskData_Ref().XPassDivisor();
    if (divisor < 1)
    {
        KLOG(Error) << "failure: XPassDivisor = " << divisor;
        return false;
    }
    const float r = float(m_jobInfo_CurPrint.XResolution / divisor);
    const bool homeSide = xo > slot.position_mm;
    const float extension_mm = homeSide ? xo - slot.position_mm : slot.position_mm + slot.width_mm - right;
    int slotWidth = 0, extension = 0;
    if (!Pixels_Round(slot.width_mm, r, slotWidth) || !Pixels_Round(extension_mm, r, extension))
    {
        KLOG(Error) << "failure: spit slot at " << slot.position_mm << " mm, " << slot.width_mm << " mm wide";
        return false;
    }
    m_spitSlotParam.slotWidth = slotWidth;
    if (homeSide)
        m_spitSlotParam.dis_of_origin_2_spitSlot = GC_Helper::mm_2_pixel_X(xo - slot.position_mm);
    // Origin type 1 has its home on the left.
    const bool homeLeft = GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X::Left;
    (homeSide == homeLeft ? m_spitSlotParam.leftWidth : m_spitSlotParam.rightWidth) = extension;
    return true;
}

bool CPrintParamGlobal::OverlapMask_Create(int overlapNozzles, int abandonNozzles_First, int abandonNozzles_Second,
                                           int inkPercent, const OverlapMask*& out)
{
    KLOG_SCOPE();
    const SHeadOverlap_Verify& verify = GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify();
    OverlapMask::SInParam input;
    input.overlapNozzles = overlapNozzles;
    input.abandonNozzles_First = abandonNozzles_First;
    input.abandonNozzles_Second = abandonNozzles_Second;
    input.verifyValue_Int = verify.featherMode;
    input.verifyValue_Float = verify.featherValue;
    input.bitsPerPixel = m_maskParam.bitsPerPixel;
    input.inkPercent = inkPercent;
    if (OverlapMask::is_valid_abandon_nozzles(input))
    {
        if (!m_overlapMaskStorage.OverlapMask_Create(input, out))
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    // The abandoned nozzles leave no overlap to blend: cancel the print and tell the operator.
    if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const std::wstring text =
        CC_LocalString().StringConnect({273}) + L":" + L"\n" + CC_LocalString().StringConnect({0, 293, 86});
    if (!CM_Helper::post_message_Text(text))
        KLOG(Error) << "failure";
    return false;
}
