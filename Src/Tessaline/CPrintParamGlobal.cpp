// Job parameters: the object's lifecycle, the print and job preparation, the colour-group preparation
// and its heights, the step motor and the progress values.
#include "CPrintParamGlobal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "AutoReportValue_Help.h"
#include "CAutoRipParserPlug.h"
#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintDataCache.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Feather.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "EPrinterStyle.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "InkStripeData_Base.h"
#include "JobInformation.h"
#include "SRipFileColorMode.h"
#include "StringUtils.h"

namespace
{
bool Contains(const std::vector<EColorCode>& codes, EColorCode code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A millimetre length at a resolution as pixels, converted with `round`; false when the result is
// not finite or lies outside int.
template <class TRound>
bool Pixels_Of(double mm, int resolution, TRound round, int& pixels)
{
    // 25.4 mm make one inch, so 12.7 mm at 600 gives 300 pixels before rounding.
    const double value = round(mm / 25.4 * resolution);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused
    // together with values beyond int. The output keeps its old value then.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        return false;
    pixels = static_cast<int>(value);
    return true;
}

// The mask handed out when a caller asks for the current mask before there is one: every count and
// divisor is 1, so nothing divides by zero.
const CMaskData_Base& Mask_Fallback()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const CMaskData_Base mask{CMaskData_Base::SValues{}};
    return mask;
}
} // namespace

// The empty-line record is allocated here because its accessors dereference it without a null
// test. The data cache exists only when the configuration asks for it, so m_printDataCache may be
// null.
CPrintParamGlobal::CPrintParamGlobal() : m_jobStartEmptyLine(std::make_unique<SJobStartEmptyLine>())
{
    if (GC_Helper::DPConfig().CommonData_2().PrintDataCache)
        m_printDataCache = std::make_unique<CPrintDataCache>();
}

CPrintParamGlobal::~CPrintParamGlobal()
{
    // Owned parts first, in this order; the members held by value follow in reverse declaration order
    // (overlap masks, masks, vertical and horizontal calibration, colour group).
    m_jobInformation.reset();
    m_printDataCache.reset();
    m_colorCode_list.clear();
    m_colorCode_list.shrink_to_fit();
    m_inkStripeData.reset();
    m_jobStartEmptyLine.reset();
    m_annotationBand.reset();
}

// ---------------------------------------------------------------------------------------------------
// Print preparation

bool CPrintParamGlobal::Print_Prepare()
{
    // The order matters: the first scan direction can depend on the X origin and on the job's
    // width and resolution, so the origin and the job information are settled before it.
    KLOG_SCOPE();
    m_xSpeed = static_cast<EPrintSpeedMode>(GC_Helper::PrintSpeed().speed_mode_cur());
    if (!Init_Origin_X())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Other print types stop here and keep the job information, scan mode and first direction they
    // already had.
    if (m_printType != EPrintType::Job_Scanning)
        return true;
    if (!Init_JobInfo())
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SBasicCommonParam& basic = GC_Helper::BasicConfig().BasicCommonParam();
    // m_jobInformation needs no test here, since Init_JobInfo has just failed if it was empty.
    m_xScanMode = basic.ScanModeFromJob ? m_jobInformation->ScanMode_X() : static_cast<EScanMode_X>(basic.ScanMode);
    if (!Init_XFirstScanDir())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Picks the first source that applies. A job print takes the origin stored in the job plus the
// configured offset when JobOrigin is set, then the reverse origin for the Ve06 style. Everything
// else uses the actual origin of the X axis.
bool CPrintParamGlobal::Init_Origin_X()
{
    KLOG_SCOPE();
    const CSerialize_AxisPrint& axis = GC_Helper::AxisPrint();
    if (m_printType == EPrintType::Job_Scanning)
    {
        if (!m_jobInformation)
        {
            KLOG(Error) << "failure: no job information";
            return false;
        }
        if (axis.AxisPrint_x().JobOrigin)
        {
            m_xOrigin_mm = m_jobInformation->CommonJobInfo().X_Origin + axis.AxisPrint_x().OriginOffset_mm;
            return true;
        }
        // The Y direction of the job's first colour group decides for the whole job, because the X
        // origin is set once, before any colour group is prepared.
        if (GC_Helper::DPConfig().CommonData().PrinterStyle == static_cast<int32_t>(EPrinterStyle::Ve06) &&
            m_jobInformation->FirstColorGroup_YPrintDir() != EDirectionGeneral::Positive)
        {
            m_xOrigin_mm = axis.XOrigin_Reverse_Actual_mm();
            return true;
        }
    }
    m_xOrigin_mm = CSerialize_AxisPrint::XOrigin_Actual_mm();
    return true;
}

bool CPrintParamGlobal::Init_XFirstScanDir()
{
    KLOG_SCOPE();
    switch (m_xScanMode)
    {
    case EScanMode_X::Left2Right:
        m_xFirstScanDirection = EScanDirection_X::Left2Right;
        return true;
    case EScanMode_X::Right2Left:
        m_xFirstScanDirection = EScanDirection_X::Right2Left;
        return true;
    case EScanMode_X::Bidirection:
    {
        // Rule 2 starts from the side the carriage is nearer to; other values start from the
        // motor's origin side.
        const bool byPosition = GC_Helper::DPConfig().CommonData_2().BidirRule == 2;
        if (!(byPosition ? XFirstScanDir_ByCarriagePosition() : XFirstScanDir_Normal()))
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    default:
        KLOG(Error) << "failure: scan mode " << static_cast<int>(m_xScanMode);
        return false;
    }
}

bool CPrintParamGlobal::XFirstScanDir_Normal()
{
    KLOG_SCOPE();
    // The first pass moves away from the origin side: an origin on the left gives Left2Right, one
    // on the right gives Right2Left.
    const ELocationType_X origin = GC_Helper::MotorParam().MotorOriginType().X;
    if (origin == ELocationType_X::Left)
        m_xFirstScanDirection = EScanDirection_X::Left2Right;
    else if (origin == ELocationType_X::Right)
        m_xFirstScanDirection = EScanDirection_X::Right2Left;
    else
        KLOG(Error) << "xLocation = " << static_cast<int>(origin);
    return true;
}

bool CPrintParamGlobal::XFirstScanDir_ByCarriagePosition()
{
    KLOG_SCOPE();
    const float position = AutoReportValue_Help::MotorPos_x_mm();
    // X position of the middle of the job, in millimetres. The casts keep the division from
    // truncating. A width of 6000 pixels at 600 is 254 mm; half of it plus an origin of 100 mm
    // gives 227 mm.
    const float middle = static_cast<float>(m_jobInfo.Width) / static_cast<float>(m_jobInfo.XResolution) * 25.4f * 0.5f +
                         m_xOrigin_mm;
    const bool pastMiddle = position >= middle;
    const ELocationType_X origin = GC_Helper::MotorParam().MotorOriginType().X;
    // With a left origin and a middle of 227 mm, a carriage at 300 mm starts Right2Left and one at
    // 50 mm starts Left2Right. A right origin mirrors the choice.
    if (origin == ELocationType_X::Left)
        m_xFirstScanDirection = pastMiddle ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right;
    else if (origin == ELocationType_X::Right)
        m_xFirstScanDirection = pastMiddle ? EScanDirection_X::Left2Right : EScanDirection_X::Right2Left;
    else
    {
        KLOG(Error) << "failure: X origin type " << static_cast<int>(origin);
        return false;
    }
    return true;
}

bool CPrintParamGlobal::Init_JobInfo()
{
    KLOG_SCOPE();
    // Patterns have no job file to open, so m_jobInfo stays as it was set through JobInfo().
    if (m_printType != EPrintType::Job_Scanning)
        return true;
    if (!m_jobInformation)
    {
        KLOG(Error) << "failure: no job information";
        return false;
    }
    CAutoRipParserPlug plug;
    if (!plug.Open(m_jobInformation->JobFileFullPath()))
    {
        KLOG(Error) << "failure: cannot open " << StringUtils::wstring_2_string(m_jobInformation->JobFileFullPath());
        return false;
    }
    // Resolution, width and height are taken from the file here. The frequency division, copy
    // region, mask and origin steps all read them from m_jobInfo, so this must come before them.
    m_jobInfo = plug.JobInfo();
    m_colorCode_list = plug.ColorInfoList();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Job (print way) preparation

bool CPrintParamGlobal::PrintWay_Prepare()
{
    KLOG_SCOPE();
    // Drops the empty-line count of the preceding job. Clearing the flag is enough, because the
    // count is read only while the flag is set.
    m_jobStartEmptyLine->exist.store(false, std::memory_order_release);
    m_yCurPos_Pixel.store(0);
    // The frequency division has to be known before Init_UnitInfo_Horizon, which writes it into
    // its calibration key.
    if (!Init_FrequencyDivision() || !Init_CopyRegion_Pixel())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Init_UnitInfo_Horizon())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_dotSizeMode = static_cast<EDotSizeMode>(
        GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_DotSizeMode]);
    return true;
}

bool CPrintParamGlobal::Init_FrequencyDivision()
{
    KLOG_SCOPE();
    // The calibration pages build their key by the same rule, so a job finds the values they stored.
    const SCaliInfo_Horizon_Key key = GC_Helper::CaliInfo_Horizon_Key_Make(0, m_jobInfo.XResolution, 0);
    if (key.fireResolution < 1)
    {
        KLOG(Error) << "failure: fire resolution " << key.fireResolution << " (maximum "
                    << GC_Helper::Resolution().XFireResolution_Max_Get().CurValue << ", job " << m_jobInfo.XResolution
                    << ")";
        return false;
    }
    m_fireResolution = key.fireResolution;
    m_frequencyDivision = key.frequencyDivision;
    return true;
}

bool CPrintParamGlobal::Init_CopyRegion_Pixel()
{
    KLOG_SCOPE();
    if (!m_jobInformation)
    {
        KLOG(Error) << "failure: no job information";
        return false;
    }
    // The result is collected in a local structure and stored only after every check has passed,
    // so a refused job leaves the members unchanged.
    const SCopyConfig& copy = m_jobInformation->CopyConfig();
    const SRegionConfig& region = m_jobInformation->RegionConfig();
    const int xRes = m_jobInfo.XResolution;
    const int yRes = m_jobInfo.YResolution;
    SCopyRegionConfig_Pixel pixels;
    pixels.copyCount_X = copy.xCopyCount;
    pixels.copyCount_Y = copy.yCopyCount;
    // The two roundings agree for positive values, 2.5 becoming 3 in both, but differ below zero:
    // for -2.5 the first gives -3 and the second -2. Copy spaces use the first, region values the
    // second.
    const auto nearest = [](double v) { return std::round(v); };
    const auto plusHalf = [](double v) { return std::trunc(v + 0.5); };
    // The conversions stop at the first one that fails. The fields not yet filled do no harm,
    // because the function returns false before they are used.
    bool converted = Pixels_Of(copy.xCopySpace_mm, xRes, nearest, pixels.copyInterval_X) &&
                     Pixels_Of(copy.yCopySpace_mm, yRes, nearest, pixels.copyInterval_Y);
    if (region.Enable)
    {
        converted = converted && Pixels_Of(region.X_mm, xRes, plusHalf, pixels.regionStart_X) &&
                    Pixels_Of(region.Y_mm, yRes, plusHalf, pixels.regionStart_Y) &&
                    Pixels_Of(region.Width_mm, xRes, plusHalf, pixels.regionWidth) &&
                    Pixels_Of(region.Height_mm, yRes, plusHalf, pixels.regionHeight);
    }
    else
    {
        // Without a region the whole job is printed, so width and height are already in pixels and
        // need no conversion.
        pixels.regionWidth = m_jobInfo.Width;
        pixels.regionHeight = m_jobInfo.Height;
    }
    if (!converted)
    {
        KLOG(Error) << "failure: copy space or region beyond int pixels";
        return false;
    }
    // Every later stage sizes its bands from the printed area: nothing negative or wrapped may pass.
    if (pixels.copyCount_X < 0 || pixels.copyCount_Y < 0 || pixels.regionStart_X < 0 || pixels.regionStart_Y < 0 ||
        pixels.regionWidth < 0 || pixels.regionHeight < 0)
    {
        KLOG(Error) << "failure: negative copy count or region (copies " << pixels.copyCount_X << " x "
                    << pixels.copyCount_Y << ", region " << pixels.regionStart_X << ", " << pixels.regionStart_Y
                    << ", " << pixels.regionWidth << " x " << pixels.regionHeight << ")";
        return false;
    }
    // There is one interval fewer than there are copies: 3 copies of 1000 pixels with an interval
    // of 50 give 3000 + 100 = 3100. The 64-bit operands keep the products from overflowing before
    // the range is tested.
    const int64_t width = int64_t(pixels.copyCount_X) * pixels.regionWidth +
                          (int64_t(pixels.copyCount_X) - 1) * pixels.copyInterval_X;
    const int64_t height = int64_t(pixels.copyCount_Y) * pixels.regionHeight +
                           (int64_t(pixels.copyCount_Y) - 1) * pixels.copyInterval_Y;
    // A negative total is possible here, for example with no copies and a positive interval, and
    // is refused like one above int.
    const auto fits = [](int64_t v) { return v >= 0 && v <= std::numeric_limits<int>::max(); };
    if (!fits(width) || !fits(height))
    {
        KLOG(Error) << "failure: printed area " << width << " x " << height;
        return false;
    }
    m_copyRegionConfig_Pixel = pixels;
    // m_jobInfo keeps the size of the single job in the file, while m_jobInfo_CurPrint describes
    // the whole printed area with its copies. Band counts and heights are taken from the latter.
    m_jobInfo_CurPrint = m_jobInfo;
    m_jobInfo_CurPrint.Width = static_cast<int>(width);
    m_jobInfo_CurPrint.Height = static_cast<int>(height);
    return true;
}

bool CPrintParamGlobal::Init_UnitInfo_Horizon()
{
    // Uses the speed set by Print_Prepare or XSpeed, so a later change of speed needs this call
    // again to select the matching calibration.
    return Init_UnitInfo_Horizon(GC_Helper::CaliInfo_Horizon_Key_Make(static_cast<int32_t>(m_xSpeed),
                                                                      m_jobInfo.XResolution, m_jobInfo.HeaderByte53));
}

bool CPrintParamGlobal::Init_UnitInfo_Horizon(const SCaliInfo_Horizon_Key& key)
{
    KLOG_SCOPE();
    CUnitInfo_Horizon::SInParam param;
    param.key = key;
    // Whatever division the caller's key holds is replaced by the one of the current job, so
    // Init_FrequencyDivision must have run first.
    param.key.frequencyDivision = m_frequencyDivision;
    // False only for the bidirectional pattern while the bidirectional calibration is disabled;
    // every other combination applies the unidirectional values.
    param.apply_unidir = !(m_printType == EPrintType::Pattern_Bidirection &&
                           !GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().Enable);
    if (!m_unitInfo_Horizon.Init(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintParamGlobal::FreeMemoryAfterOneJob()
{
    m_printType = EPrintType::None;
    // Gives up only this object's share of the job; the job itself lives on while another shared
    // pointer holds it.
    m_jobInformation.reset();
    SpitSlotParam_Reset();
    // Back to the neutral factor, so a multiple has to be set again for each job that needs one.
    m_passNum_multiple = 1;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Colour-group preparation

bool CPrintParamGlobal::ColorGroup_Prepare(const std::wstring& colorGroupKey)
{
    KLOG_SCOPE();
    struct SStep
    {
        const char* name;
        bool (CPrintParamGlobal::*run)();
    };
    // Each step builds on earlier ones. The mask needs the nozzle overlaps of the vertical
    // calibration, the band count needs the mask's step, and the progress needs the cart height,
    // the mask's split and the annotation band. Keep this order when adding a step.
    static constexpr SStep steps[] = {
        {"Init_Origin_Y", &CPrintParamGlobal::Init_Origin_Y},
        {"Init_CaliInfo_Vertical", &CPrintParamGlobal::Init_CaliInfo_Vertical},
        {"Init_MaskData", &CPrintParamGlobal::Init_MaskData},
        {"Init_TotalBandCount", &CPrintParamGlobal::Init_TotalBandCount},
        {"Init_StepParam", &CPrintParamGlobal::Init_StepParam},
        {"Init_InkStripeParam", &CPrintParamGlobal::Init_InkStripeParam},
        {"SpitSlotParam_Init", &CPrintParamGlobal::SpitSlotParam_Init},
        {"Init_Annotation_Band", &CPrintParamGlobal::Init_Annotation_Band},
        {"Init_PrintProgress_CopyCount", &CPrintParamGlobal::Init_PrintProgress_CopyCount},
    };
    // Runs ahead of the table because it takes the key, and because the steps read
    // m_colorGroupInfo.
    if (!Init_ColorGroupInfo(colorGroupKey))
    {
        KLOG(Error) << "failure: Init_ColorGroupInfo";
        return false;
    }
    // Stops at the first failing step and logs its name. Results of the steps already done stay in
    // the members.
    for (const SStep& step : steps)
    {
        if (!(this->*step.run)())
        {
            KLOG(Error) << "failure: " << step.name;
            return false;
        }
    }
    return true;
}

bool CPrintParamGlobal::ColorGroup_Release()
{
    m_inkStripeData.reset();
    return true;
}

bool CPrintParamGlobal::Init_ColorGroupInfo(const std::wstring& colorGroupKey)
{
    KLOG_SCOPE();
    CColorGroupInfo* found = nullptr;
    if (!GC_Helper::ColorGroup().ItemInfo_by_Key(colorGroupKey, found) || !found)
    {
        KLOG(Error) << "failure: no colour group " << StringUtils::wstring_2_string(colorGroupKey);
        return false;
    }
    // Works on a copy: the fraction, the filtered colours and the data sources set below belong to
    // this print and leave the stored colour group unchanged.
    m_colorGroupInfo = *found;

    if (m_printType == EPrintType::Job_Scanning)
    {
        if (m_jobInformation)
        {
            CFraction fraction;
            // The job holds the used-nozzle fraction per colour group, so it is looked up by the
            // group's key.
            if (!m_jobInformation->UsedNozzleCount_Fraction_get(m_colorGroupInfo.Key, fraction) ||
                !m_colorGroupInfo.usedNozzleCount_fraction_set(fraction))
            {
                KLOG(Error) << "failure: used-nozzle fraction";
                return false;
            }
        }
    }
    else if (m_printType == EPrintType::Pattern_Step_Prepare || m_printType == EPrintType::Pattern_Step_Basic)
    {
        // Only these two step patterns take the fraction from the step calibration; the other
        // patterns keep the one that came with the stored group.
        if (!apply_fraction_2_colorGroup_pattern(m_colorGroupInfo))
        {
            KLOG(Error) << "failure: pattern fraction";
            return false;
        }
    }
    // Patterns print all units of the group, so the colour filter below is for jobs alone.
    if (m_printType != EPrintType::Job_Scanning)
        return true;

    // Keep the colours the colour-info string names, with all their heads and units.
    std::vector<EColorCode> named;
    if (!SRipFileColorMode::colorCodeString_2_colorCodeList(m_colorGroupInfo.ColorInfo, named))
    {
        KLOG(Error) << "failure: colour information " << StringUtils::wstring_2_string(m_colorGroupInfo.ColorInfo);
        return false;
    }
    const std::vector<SColorGroupUnitInfo>& items = m_colorGroupInfo.ItemInfo_list();
    std::vector<SColorGroupUnitInfo> kept;
    int newIndex = 0;
    // Walks over runs of neighbouring items with the same colorIndex and keeps or drops a run as a
    // whole. This relies on the items of one colour standing next to each other.
    for (size_t first = 0; first < items.size();)
    {
        size_t end = first + 1;
        while (end < items.size() && items[end].colorIndex == items[first].colorIndex)
            ++end;
        // The colour of the run is read from its first unit and taken to hold for all its heads.
        SCartUnit unit;
        if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(items[first].unitId, unit))
        {
            KLOG(Error) << "failure: unit " << items[first].unitId << " is not on the cart";
            return false;
        }
        if (Contains(named, unit.colorCode))
        {
            for (size_t i = first; i < end; ++i)
            {
                kept.push_back(items[i]);
                // Renumbers without gaps, since a dropped colour would leave a hole. With indices
                // 0, 0, 1, 1, 2, 2 and colour 1 not named, the kept items get 0, 0, 1, 1.
                kept.back().colorIndex = newIndex;
            }
            ++newIndex;
        }
        first = end;
    }
    m_colorGroupInfo.ItemInfo_list_Set(kept);

    if (!m_colorGroupInfo.CustomColors.empty())
    {
        // Runs after the filter, so only units that will print are looked up. The list is changed
        // as a copy and set back whole.
        std::vector<SColorGroupUnitInfo> sourced = m_colorGroupInfo.ItemInfo_list();
        for (auto& item : sourced)
        {
            SCartUnit unit;
            if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(item.unitId, unit))
            {
                KLOG(Error) << "failure: unit " << item.unitId << " is not on the cart";
                return false;
            }
            // Decided unit by unit from the cart's colour code: 2 for a colour listed in
            // CustomColors, 1 for the others. Without custom colours the stored source stays as it
            // is.
            item.colorDataSource = Contains(m_colorGroupInfo.CustomColors, unit.colorCode) ? 2 : 1;
        }
        m_colorGroupInfo.ItemInfo_list_Set(sourced);
    }
    return true;
}

// Fills the caller's group with the pattern group first and then applies the fraction, which would
// be lost the other way round if the group were replaced.
bool CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(CColorGroupInfo& group)
{
    KLOG_SCOPE();
    if (!GC_Helper::Pattern_ColorGroupInfo(group) || !apply_fraction_2_colorGroup_pattern(group))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintParamGlobal::apply_fraction_2_colorGroup_pattern(CColorGroupInfo& group)
{
    return group.usedNozzleCount_fraction_set(GC_Helper::CaliConfig_Step().usedNozzleCount());
}

// All three switches must be on: the Y axis setting and both the enable and the print option of
// the configuration. Origin and motor choice both rely on this answer.
bool CPrintParamGlobal::IsDoubleYMode()
{
    const SDPConfig_Common& dp = GC_Helper::DPConfig().CommonData();
    return GC_Helper::AxisPrint().AxisPrint_y().DoubleY && dp.DoubleY_Enable && dp.DoubleY_Print;
}

bool CPrintParamGlobal::Init_Origin_Y()
{
    KLOG_SCOPE();
    const CSerialize_AxisPrint& axis = GC_Helper::AxisPrint();
    const SAxisPrint_Y& y = axis.AxisPrint_y();
    const bool negative = m_colorGroupInfo.attribute().YPrintDir == EDirectionGeneral::Negative;
    // A lambda, so the ready position for the current job index is asked for only in the double-Y
    // branches.
    const auto readyPosition = [&] { return axis.ReadyDoubleYPosition_Get(JobIndex()) + y.OriginOffset_mm; };
    // Patterns ignore the job origin, the printer style and the reverse-direction offset; only
    // double-Y mode changes their origin.
    if (m_printType != EPrintType::Job_Scanning)
    {
        m_yOrigin_mm = IsDoubleYMode() ? readyPosition() : CSerialize_AxisPrint::YOrigin_Actual_mm();
        return true;
    }
    if (!m_jobInformation)
    {
        KLOG(Error) << "failure: no job information";
        return false;
    }
    // The order sets the priority: an origin from the job wins over the Ve06 style, which wins
    // over double-Y mode. The reverse-direction offset counts only in the last branch, where an
    // actual origin of 100 mm and an offset of 5 mm give 105 mm for a negative print direction.
    if (y.JobOrigin)
        m_yOrigin_mm = y.OriginOffset_mm + m_jobInformation->CommonJobInfo().Y_Origin;
    else if (GC_Helper::DPConfig().CommonData().PrinterStyle == static_cast<int32_t>(EPrinterStyle::Ve06))
        m_yOrigin_mm = m_colorGroupInfo.attribute().YPrintDir == EDirectionGeneral::Positive
                           ? CSerialize_AxisPrint::YOrigin_Actual_mm()
                           : axis.YOrigin_Reverse_Actual_mm();
    else if (IsDoubleYMode())
        m_yOrigin_mm = readyPosition();
    else
        m_yOrigin_mm = CSerialize_AxisPrint::YOrigin_Actual_mm() + (negative ? y.ReverseDirOffset_mm : 0.0f);
    return true;
}

bool CPrintParamGlobal::Init_CaliInfo_Vertical()
{
    KLOG_SCOPE();
    // Takes the group after filtering and renumbering, so the calibration's colour indices match
    // the colours that will print.
    if (!m_caliInfo_Vertical.Init(m_colorGroupInfo, m_jobInfo.YResolution))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Collects the parameters, makes the mask for them the current one and then checks it. A mask that
// is accepted but has a divisor below 1 still fails the preparation.
bool CPrintParamGlobal::Init_MaskData()
{
    KLOG_SCOPE();
    if (!Init_MaskParam())
    {
        KLOG(Error) << "failure: mask parameters";
        return false;
    }
    if (!m_maskDataStorage.MaskData_Current_Init(m_maskParam))
    {
        KLOG(Error) << "failure: mask refused";
        return false;
    }
    if (!MaskData_Check())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintParamGlobal::MaskData_Check() const
{
    KLOG_SCOPE();
    const CMaskData_Base* mask = MaskData();
    if (!mask)
    {
        KLOG(Error) << "failure: no current mask";
        return false;
    }
    // These values are used as divisors later, for instance SplitRes_Y by the heights, BandStep by
    // the band count and YResPass by the pulses per pixel. Those places do not test them again, so
    // a new divisor belongs in this list.
    const struct
    {
        const char* name;
        int value;
    } divisors[] = {{"SplitRes_X", mask->SplitRes_X()},     {"SplitRes_Y", mask->SplitRes_Y()},
                    {"BandStep", mask->BandStep()},         {"XPassDivisor", mask->XPassDivisor()},
                    {"YResPass", mask->YResPass()}};
    for (const auto& divisor : divisors)
    {
        if (divisor.value < 1)
        {
            KLOG(Error) << "failure: " << divisor.name << " = " << divisor.value;
            return false;
        }
    }
    return true;
}

// Needs the prepared colour group, its vertical calibration and the job information, and fills
// m_maskParam for the mask storage.
bool CPrintParamGlobal::Init_MaskParam()
{
    KLOG_SCOPE();
    if (!m_jobInformation)
    {
        KLOG(Error) << "failure: no job information";
        return false;
    }
    const int fireMax = GC_Helper::Resolution().XFireResolution_Max_Get().CurValue;
    const int headY = GC_Helper::CartUnit().HeadResolution_Y();
    // Both resolutions are divisors below, so zero has to be refused first.
    if (fireMax < 1)
    {
        KLOG(Error) << "failure: maximum fire resolution " << fireMax;
        return false;
    }
    if (headY < 1)
    {
        KLOG(Error) << "failure: head Y resolution " << headY;
        return false;
    }
    // An alias of the member, so a failure further down leaves m_maskParam partly updated; it is
    // valid only after a true return.
    SMaskParam& p = m_maskParam;
    // A job at 1200 with a maximum fire resolution of 600 needs 2 passes in X. A job at 300 would
    // give 0 and is raised to 1.
    p.xResPass = std::max(1, m_jobInfo.XResolution / fireMax);
    // Unlike X this is not raised to 1: a job coarser in Y than the head, such as 300 against 600,
    // gives 0 and is refused.
    p.yResPass = m_jobInfo.YResolution / headY;
    if (p.yResPass < 1)
    {
        KLOG(Error) << "failure: yResPass " << p.yResPass << " (job Y resolution " << m_jobInfo.YResolution
                    << ", head " << headY << ")";
        return false;
    }
    // The job's passes are shared out over the resolution passes by integer division from left to
    // right. With a multiple of 1, 8 passes and 2 x 2 resolution passes, 2 remain; 3 passes would
    // give 0 and become 1.
    p.passNum = std::max(1, std::max(1, m_passNum_multiple) * m_jobInformation->PassNum() / p.xResPass / p.yResPass);
    int inkMultiple = 1;
    if (!inkMultiples_max_get(inkMultiple))
    {
        KLOG(Error) << "failure: ink multiple";
        return false;
    }
    // The ink multiple sets a lower limit for the passes: 2 passes with a multiple of 3 become 3.
    p.passNum = std::max(p.passNum, inkMultiple);

    const std::vector<SColorOverlap>& overlaps = m_caliInfo_Vertical.ColorGroup_Overlap().color_list;
    // Colour 0 stands for all colours here, as it does in the nozzle count below; an empty table
    // counts as no overlap.
    const int overlap0 = overlaps.empty() ? 0 : overlaps.front().overlapNozzles_total;
    // Nozzles of the colour that print different rows. With 3 heads of 1000 nozzles, 40 shared and
    // 10 abandoned, 2950 are left.
    p.nozzleCount = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount * m_colorGroupInfo.UnitCountOfColor(0) -
                    overlap0 - m_colorGroupInfo.AbandonNozzleCountOfColor(0);
    SDuplicateParam duplicate;
    if (!GC_Helper::DPConfig().DuplicateParam_Get(duplicate))
    {
        KLOG(Error) << "failure: no duplicate parameter";
        return false;
    }
    // One duplicate copy is the normal case and takes nothing away; a count of 2 with 16 nozzles
    // removes 16 more.
    p.nozzleCount -= (duplicate.Count - 1) * duplicate.Nozzle;

    p.colorIndex = 0;
    p.bitsPerPixel = m_jobInfo.BitsPerPixel;
    const CSerialize_Feather& feather = GC_Helper::Feather();
    p.featherMode = feather.FeatherModeInfo().CurValue;
    // The masks take a whole feather value: truncated (the page keeps it within 0 to 100).
    const float featherValue = feather.CommonData().featherValue;
    // Tested before the cast because converting NaN or a float beyond int32 is undefined in C++;
    // such values become 0. A value of 12.9 becomes 12.
    p.featherValue = std::isfinite(featherValue) && std::fabs(featherValue) < 1.0e9f ? static_cast<int32_t>(featherValue) : 0;
    p.featherNozzleType = feather.FeatherNozzleTypeInfo().CurValue;
    // The multiple found above has already acted through passNum, so the mask itself gets the
    // neutral 1.
    p.inkMultiple = 1;
    p.density = 100;
    // Fails when the group has no split for this pair of job resolutions, and no mask can be
    // chosen then.
    if (!m_colorGroupInfo.MF_SplitResParam_Get(m_jobInfo.XResolution, m_jobInfo.YResolution, fireMax, headY, p.splitRes))
    {
        KLOG(Error) << "failure: no resolution split for " << m_jobInfo.XResolution << " x " << m_jobInfo.YResolution;
        return false;
    }
    const SStepModeParam& stepMode = GC_Helper::DPConfig().StepModeParam();
    p.stepMode = static_cast<EStepMode>(stepMode.stepModeInfo());
    p.stayOffset_pixel = stepMode.stayOffset_pixel();
    p.maskOptionFlag = static_cast<uint8_t>(GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_MaskOptionFlag]);
    return true;
}

bool CPrintParamGlobal::inkMultiples_max_get(int& inkMultiple) const
{
    KLOG_SCOPE();
    if (!m_jobInformation)
    {
        KLOG(Error) << "failure: no job information";
        return false;
    }
    std::vector<EColorCode> named;
    if (!SRipFileColorMode::colorCodeString_2_colorCodeList(m_colorGroupInfo.ColorInfo, named))
    {
        KLOG(Error) << "failure: colour information";
        return false;
    }
    // Starts at 1, so a job without entries for these colours, or with smaller ones, still gets a
    // usable factor. Entries for colours the group does not name are skipped: multiples of 2 for a
    // named and 4 for an unnamed colour give 2.
    inkMultiple = 1;
    for (const SColorDensity& density : m_jobInformation->colorDensityParamArray().ColorDensity_list())
        if (Contains(named, density.ColorCode))
            inkMultiple = std::max(inkMultiple, density.InkMultiple);
    return true;
}

bool CPrintParamGlobal::Init_TotalBandCount()
{
    KLOG_SCOPE();
    const CMaskData_Base& mask = MaskData_Ref();
    // The window is added because bands overlap the job at its ends. A height of 1000 with a
    // window of 200 and a step of 100 gives 1199 / 100 = 11 bands. The sum is made in 64 bits, so
    // a height near the int limit cannot wrap.
    const int64_t count = (int64_t(m_jobInfo_CurPrint.Height) + mask.WindowHeight() - 1) / mask.BandStep();
    if (count > std::numeric_limits<int>::max())
    {
        KLOG(Error) << "failure: " << count << " bands";
        return false;
    }
    if (!TotalBandCount_Set(static_cast<int>(count)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintParamGlobal::TotalBandCount_Set(int count)
{
    KLOG_SCOPE();
    // Stored before posting, so the count stays in effect even when the message is refused and
    // false is returned.
    m_totalBandCount = count;
    // A variable of fixed width gives the message the same payload size whatever the type of the
    // count.
    const int32_t payload = count;
    if (!CM_Helper::post_message(EBrannochId::TotalBandCount, &payload, sizeof(payload)))
    {
        KLOG(Error) << "failure: total band count " << count << " not posted";
        return false;
    }
    return true;
}

bool CPrintParamGlobal::Init_PrintProgress_CopyCount()
{
    PrintProgress_CopyCount::SInParam param;
    // Divided by the split here because VirtualJobHeight_Get already returns split lines; both
    // values must be in the same unit.
    param.cart_height = m_caliInfo_Vertical.cart_height() / MaskData_Ref().SplitRes_Y();
    param.job_height = VirtualJobHeight_Get();
    return m_printProgress_CopyCount.Init(param);
}

// ---------------------------------------------------------------------------------------------------
// Colour-group views

const std::vector<SCaliInfo_Vertical_Color>& CPrintParamGlobal::VerticalCaliInfoList_Color_Get() const
{
    return m_caliInfo_Vertical.VerticalCaliInfo_Color_Get();
}

CMaskData_Base* CPrintParamGlobal::MaskData() const
{
    // Null until Init_MaskData has succeeded in choosing a mask, so callers test it or use
    // MaskData_Ref.
    return m_maskDataStorage.MaskData_Current_Get();
}

const CMaskData_Base& CPrintParamGlobal::MaskData_Ref() const
{
    // With the fallback the divisions in the height and width views leave their values unchanged,
    // and each such call logs an error.
    if (const CMaskData_Base* mask = MaskData())
        return *mask;
    KLOG_SCOPE();
    KLOG(Error) << "failure: no current mask";
    return Mask_Fallback();
}

int CPrintParamGlobal::AddJobHeight_Head_Get() const
{
    // Extra lines belong only to groups that contain colour V; all others add nothing.
    if (!GC_Helper::ColorGroup_Contain_Color(m_colorGroupInfo, EColorCode::V))
        return 0;
    // Truncated to whole job lines first and then divided by the split: 12.7 mm at 600 are 300
    // lines, or 150 with a split of 2.
    const double lines = m_jobInfo.YResolution * (GC_Helper::BasicConfig().BasicCommonParam().HeadExtraLength_mm / 25.4);
    return static_cast<int>(lines) / MaskData_Ref().SplitRes_Y();
}

int CPrintParamGlobal::AddJobHeight_Tail_Get() const
{
    if (!GC_Helper::ColorGroup_Contain_Color(m_colorGroupInfo, EColorCode::V))
        return 0;
    // Same conversion as for the head, with the length for the tail.
    const double lines = m_jobInfo.YResolution * (GC_Helper::BasicConfig().BasicCommonParam().TailExtraLength_mm / 25.4);
    return static_cast<int>(lines) / MaskData_Ref().SplitRes_Y();
}

int CPrintParamGlobal::CurPrint_JobWidth_Get() const
{
    // Width of the whole printed area with its copies, in split columns rather than job pixels.
    return m_jobInfo_CurPrint.Width / MaskData_Ref().SplitRes_X();
}

int CPrintParamGlobal::CurPrint_JobHeight_Get() const
{
    // The extra lines are already divided by the split, so they are added after the division and
    // must not be divided again.
    return m_jobInfo_CurPrint.Height / MaskData_Ref().SplitRes_Y() + AddJobHeight_Tail_Get() + AddJobHeight_Head_Get();
}

int CPrintParamGlobal::VirtualJobHeight_Get() const
{
    const int annotation = m_annotationBand ? m_annotationBand->Height() : 0;
    // Cart, job and annotation are added before the division, which keeps remainders: 1001 + 1001
    // with a split of 2 gives 1001, while dividing each first would give 1000. A missing
    // annotation band counts as 0.
    return (m_caliInfo_Vertical.cart_height() + m_jobInfo_CurPrint.Height + annotation) / MaskData_Ref().SplitRes_Y() +
           AddJobHeight_Tail_Get() + AddJobHeight_Head_Get();
}

bool CPrintParamGlobal::UnitIdList_ExceptColorGroup(std::vector<int>& unitIds) const
{
    unitIds.clear();
    // Sets remove repeated unit ids and leave the result in ascending order; whatever the caller's
    // vector held is discarded.
    std::set<int> inGroup;
    for (const auto& item : m_colorGroupInfo.ItemInfo_list())
        inGroup.insert(item.unitId);
    std::set<int> others;
    for (const SCartUnit& unit : GC_Helper::CartUnit().ItemInfo_list())
        if (!inGroup.count(unit.unitId))
            others.insert(unit.unitId);
    unitIds.assign(others.begin(), others.end());
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Step motor

EMotorId CPrintParamGlobal::StepMotorId() const
{
    switch (m_printType)
    {
    case EPrintType::Job_Scanning:
        // JobInformation() logs the missing job, and the normal Y motor is used instead.
        if (!JobInformation())
            return EMotorId::Y;
        return m_jobInformation->CommonJobInfo().StepMotor;
    case EPrintType::Pattern_Step_Prepare:
    case EPrintType::Pattern_Step_Basic:
    case EPrintType::Pattern_Step_Normal:
    case EPrintType::Pattern_Step_Verify:
    {
        // The step calibration names its motor in the first word. Only 2 and 6 are accepted;
        // anything else falls back to Y.
        const int32_t motor = GC_Helper::CaliConfig_Step().commonData()[0];
        return motor == 2 || motor == 6 ? static_cast<EMotorId>(motor) : EMotorId::Y;
    }
    default:
        // The remaining types have no motor setting of their own and follow the double-Y mode.
        return IsDoubleYMode() ? EMotorId::Y2 : EMotorId::Y;
    }
}

bool CPrintParamGlobal::Init_StepParam()
{
    // Remember the motor: a changed correction is saved to the calibration it came from.
    m_stepMotor_saved = IsDoubleYMode() ? EMotorId::Y2 : StepMotorId();
    m_stepParam = GC_Helper::CaliInfo_Step().StepParam(m_stepMotor_saved);
    // The correction is kept apart from the other parameters because it can change during
    // printing; readers get the two joined again by StepParam_Get.
    m_stepDetail.store(m_stepParam.detail);
    return true;
}

SStepParam CPrintParamGlobal::StepParam_Get() const
{
    // Overwrites the loaded detail with the current one, so a correction made since Init_StepParam
    // is included.
    SStepParam param = m_stepParam;
    param.detail = m_stepDetail.load();
    return param;
}

double CPrintParamGlobal::PulsePerPixel_by_StepParam(const SStepParam& param) const
{
    // The detail counts tenths of a nozzle. With 10000 pulses, 998 nozzles and a detail of 20, the
    // step spans 1000 nozzles, or 10 pulses each; a YResPass of 2 makes that 5 pulses per pixel.
    return param.pulses / (param.nozzleCount + param.detail / 10.0) / MaskData_Ref().YResPass();
}

double CPrintParamGlobal::PulsePerPixel_of_CurStepMotor() const
{
    return PulsePerPixel_by_StepParam(StepParam_Get());
}

double CPrintParamGlobal::PulsePerPixel(EMotorId motor) const
{
    // Uses the stored calibration of the given motor and not the running correction, so it can
    // differ from PulsePerPixel_of_CurStepMotor until a correction is saved.
    return PulsePerPixel_by_StepParam(GC_Helper::CaliInfo_Step().StepParam(motor));
}

int CPrintParamGlobal::StepCorrectDetailNozzle() const
{
    // The correction is the detail with its sign reversed. The setter below reverses it again, so
    // both must change together.
    return -m_stepDetail.load();
}

bool CPrintParamGlobal::StepCorrectDetailNozzle(int correction)
{
    KLOG_SCOPE();
    // Takes effect at once for later pulse calculations, even if saving fails. A correction of 5
    // stores -5, which shortens the divisor by half a nozzle and raises the pulses per pixel.
    m_stepDetail.store(-correction);
    // Saves to the motor remembered by Init_StepParam, which therefore must have run before.
    if (!GC_Helper::CaliInfo_Step().StepParam(m_stepMotor_saved, StepParam_Get(), true))
    {
        KLOG(Error) << "failure: step correction of motor " << static_cast<int>(m_stepMotor_saved) << " not saved";
        return false;
    }
    return true;
}

bool CPrintParamGlobal::UpdateStepByYScanDir(int& step) const
{
    // Callers compute steps for the positive direction; a group printing in the negative one gets
    // the sign turned, so 100 becomes -100. Applying this twice would undo it.
    if (m_colorGroupInfo.attribute().YPrintDir == EDirectionGeneral::Negative)
        step = -step;
    return true;
}

bool CPrintParamGlobal::IsEnable_PrintStartSignal() const
{
    KLOG_SCOPE();
    const EMotorId motor = StepMotorId();
    // The first record of the motor decides; later ones for the same motor are not looked at.
    for (const SStepMotorInfo& info : GC_Helper::AxisPrint().StepMotorInfo_list())
    {
        if (info.MotorId != static_cast<int32_t>(motor))
            continue;
        // Mode 1 allows the start while the sensor is high, mode 2 while it is low, and any other
        // mode allows it without reading the sensor.
        switch (info.PrintStartSignalMode)
        {
        case 1:
            return AutoReportValue_Help::Sensor_IsHigh(info.Key);
        case 2:
            return !AutoReportValue_Help::Sensor_IsHigh(info.Key);
        default:
            return true;
        }
    }
    // Without a record the signal mode is unknown, and the start is not released.
    KLOG(Error) << "failure: no step-motor record of motor " << static_cast<int>(motor);
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Accessors

bool CPrintParamGlobal::PrintType(EPrintType type)
{
    m_printType = type;
    return true;
}

const std::shared_ptr<::JobInformation>& CPrintParamGlobal::JobInformation() const
{
    // An empty pointer is logged but still returned, so the caller has to test it before use.
    if (!m_jobInformation)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no job information";
    }
    return m_jobInformation;
}

bool CPrintParamGlobal::JobInformation(const std::shared_ptr<::JobInformation>& job)
{
    // A null job is refused and the present one kept; FreeMemoryAfterOneJob is the way to drop it.
    if (!job)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: empty job information";
        return false;
    }
    m_jobInformation = job;
    return true;
}

bool CPrintParamGlobal::JobInfo(const SRipJobInfo& info)
{
    m_jobInfo = info;
    return true;
}

bool CPrintParamGlobal::JobInfo_CurPrint(const SRipJobInfo& info)
{
    m_jobInfo_CurPrint = info;
    return true;
}

bool CPrintParamGlobal::DotSizeMode(EDotSizeMode mode)
{
    m_dotSizeMode = mode;
    return true;
}

bool CPrintParamGlobal::XSpeed(EPrintSpeedMode speed)
{
    m_xSpeed = speed;
    return true;
}

bool CPrintParamGlobal::XScanMode(EScanMode_X mode)
{
    m_xScanMode = mode;
    return true;
}

int CPrintParamGlobal::XOrigin_pixel() const
{
    return GC_Helper::mm_2_pixel_X(m_xOrigin_mm);
}

bool CPrintParamGlobal::JobIndex_Increase()
{
    m_jobIndex.fetch_add(1);
    return true;
}

bool CPrintParamGlobal::JobIndex_Reset()
{
    // Starts at -1 so that the first JobIndex_Increase yields index 0.
    m_jobIndex.store(-1);
    return true;
}

bool CPrintParamGlobal::PrintPercent_Set(float percent)
{
    m_printPercent.store(percent);
    return true;
}

bool CPrintParamGlobal::YCurPos_Pixel_Set(int pixel)
{
    m_yCurPos_Pixel.store(pixel);
    return true;
}

int CPrintParamGlobal::passNum_multiple() const
{
    // The setter stores any value, and the limit of 1 is applied on reading. Init_MaskParam limits
    // the member in the same way.
    return std::max(1, m_passNum_multiple);
}

bool CPrintParamGlobal::passNum_multiple(int multiple)
{
    m_passNum_multiple = multiple;
    return true;
}

bool CPrintParamGlobal::job_start_empty_line_count_exist() const
{
    return m_jobStartEmptyLine->exist.load(std::memory_order_acquire);
}

int CPrintParamGlobal::job_start_empty_line_count() const
{
    // Returns 0 when no count is known. A caller that must tell this from a real count of 0 asks
    // job_start_empty_line_count_exist.
    if (!m_jobStartEmptyLine->exist.load(std::memory_order_acquire))
        return 0;
    return m_jobStartEmptyLine->count.load(std::memory_order_relaxed);
}

bool CPrintParamGlobal::job_start_empty_line_count(int count)
{
    KLOG_SCOPE();
    KLOG(Info) << "job_start_empty_line_count = " << count;
    // The count is written before the flag, and the flag with release order. A reader that sees
    // the flag through its acquire load then also sees this count, which is why the count itself
    // can be relaxed.
    m_jobStartEmptyLine->count.store(count, std::memory_order_relaxed);
    m_jobStartEmptyLine->exist.store(true, std::memory_order_release);
    return true;
}

void CPrintParamGlobal::job_start_empty_line_count_Clear()
{
    // The old count remains stored, but readers ignore it until the next one is set.
    m_jobStartEmptyLine->exist.store(false, std::memory_order_release);
}

bool CPrintParamGlobal::jumpWhite_Y() const
{
    return GC_Helper::BasicConfig().BasicCommonParam().JumpWhite_Y;
}

bool CPrintParamGlobal::jumpWhite_X() const
{
    const CSerialize_InkStripe& stripe = GC_Helper::InkStripe();
    // A stripe mode other than 0 or an enabled spit slot switches the skipping of white in X off,
    // whatever the basic setting says. Skipping in Y has no such condition.
    if (stripe.InkStripeParam().mode != 0 || stripe.SpitSlotParam().enable)
        return false;
    return GC_Helper::BasicConfig().BasicCommonParam().JumpWhite_X;
}
