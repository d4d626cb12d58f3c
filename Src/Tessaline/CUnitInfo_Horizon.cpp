/*
 * Turns the cart's unit positions into pixel offsets for the two pass directions, then corrects
 * them with the stored calibration. Init rebuilds the list, and the unidirectional step must come
 * before the bidirectional one, which reads the normalised offsets and their maximum. The result
 * is an integer correction at printer resolution, recomputed whenever the bidirectional value is
 * set later. That value and the integer are atomics, but the key and the adjustment are plain
 * members written during Init, so Init has to finish before another thread calls the setter.
 */
#include "CUnitInfo_Horizon.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include <boost/numeric/conversion/cast.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"

CUnitInfo_Horizon::CUnitInfo_Horizon() = default;
CUnitInfo_Horizon::~CUnitInfo_Horizon() = default;

bool CUnitInfo_Horizon::Init(const SInParam& param)
{
    KLOG_SCOPE();
    try
    {
        m_key = param.key;
        m_apply_unidir = param.apply_unidir;
        // Corrections are applied to the entries in place, so the list is rebuilt from the cart on
        // every call; otherwise a second Init would apply them twice.
        m_unitInfo_list.clear();
        m_xMaxOffset_CartInfo = 0;
        for (const SCartUnit& unit : GC_Helper::CartUnit().ItemInfo_list())
        {
            const int x = GC_Helper::mm_2_pixel(static_cast<float>(unit.xPos_mm), m_key.fireResolution);
            m_unitInfo_list.push_back({unit.unitId, 0, x});
            m_xMaxOffset_CartInfo = std::max(m_xMaxOffset_CartInfo, x);
        }
        // Left-to-right offsets mirror the right-to-left ones and need the final maximum, hence a
        // second loop. Units at pixels 0, 100 and 300 get 300, 200 and 0.
        for (auto& entry : m_unitInfo_list)
            entry.xOffset_Left2Right = m_xMaxOffset_CartInfo - entry.xOffset_Right2Left;
        if (!ApplyHorizonCaliInfo())
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what();
        return false;
    }
}

const SUnidir_CaliInfo_Unit& CUnitInfo_Horizon::HorizonInfo_Get(int unitId) const
{
    // The reference points into the list and holds only until the next Init rebuilds it.
    for (const auto& entry : m_unitInfo_list)
        if (entry.unitId == unitId)
            return entry;
    KLOG_SCOPE();
    KLOG(Error) << "unitId = " << unitId;
    // Per thread: the stages of several colours ask at once.
    thread_local SUnidir_CaliInfo_Unit unknown;
    // Overwritten by the next unknown lookup on the same thread, so a caller that needs the record
    // longer must copy it.
    unknown = SUnidir_CaliInfo_Unit{unitId, 0, 0};
    return unknown;
}

bool CUnitInfo_Horizon::ApplyHorizonCaliInfo()
{
    KLOG_SCOPE();
    if (!ApplyHorizonCaliInfo_unidir() || !ApplyHorizonCaliInfo_bidir())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CUnitInfo_Horizon::ApplyHorizonCaliInfo_unidir()
{
    KLOG_SCOPE();
    // Without this switch the stored values are skipped, but the normalisation below still runs.
    if (m_apply_unidir)
    {
        for (auto& entry : m_unitInfo_list)
        {
            SUnidir_CaliInfo stored;
            if (!GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Get(m_key, entry.unitId, stored))
            {
                KLOG(Error) << "failure: no unidirectional values of unit " << entry.unitId;
                return false;
            }
            entry.xOffset_Left2Right += stored.value_Left2Right;
            entry.xOffset_Right2Left -= stored.value_Right2Left;
        }
    }
    // Shifts both directions so that their smallest offset is 0, since a calibration value can
    // push an offset below zero. Left-to-right values 305, 200 and -2 become 307, 202 and 0, with
    // maximum 307. With an empty list the start values go unused and both maxima stay 0.
    int minLeft2Right = INT_MAX;
    int minRight2Left = INT_MAX;
    for (const auto& entry : m_unitInfo_list)
    {
        minLeft2Right = std::min(minLeft2Right, entry.xOffset_Left2Right);
        minRight2Left = std::min(minRight2Left, entry.xOffset_Right2Left);
    }
    m_xMaxOffset_Left2Right = 0;
    m_xMaxOffset_Right2Left = 0;
    for (auto& entry : m_unitInfo_list)
    {
        entry.xOffset_Left2Right -= minLeft2Right;
        entry.xOffset_Right2Left -= minRight2Left;
        m_xMaxOffset_Left2Right = std::max(m_xMaxOffset_Left2Right, entry.xOffset_Left2Right);
        m_xMaxOffset_Right2Left = std::max(m_xMaxOffset_Right2Left, entry.xOffset_Right2Left);
    }
    return true;
}

bool CUnitInfo_Horizon::ApplyHorizonCaliInfo_bidir()
{
    KLOG_SCOPE();
    if (!Calculate_Bidir_Adjust())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Must be stored before the update below, which reads it back from the member.
    m_bidir_Left2Right.store(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(m_key));
    // A correction that cannot be applied leaves the earlier one; the print way still prepares.
    Bidir_PrinterResolution_Update();
    return true;
}

bool CUnitInfo_Horizon::Calculate_Bidir_Adjust()
{
    KLOG_SCOPE();
    int base = -1;
    if (!GC_Helper::CaliConfig_Horizon_BaseDrawUnitId(base))
    {
        KLOG(Error) << "failure: no base draw unit";
        return false;
    }
    const SUnidir_CaliInfo_Unit& unit = HorizonInfo_Get(base);
    // Without calibration the two offsets of a unit add up to the maximum and this is 0. With
    // maximum 307 and a base unit at 202 and 100 it is 307 - 100 - 202 = 5, the mismatch that
    // calibration brought in.
    m_bidir_adjust = static_cast<float>(m_xMaxOffset_Left2Right - unit.xOffset_Right2Left - unit.xOffset_Left2Right);
    return true;
}

bool CUnitInfo_Horizon::Bidir_PrinterResolution_Update()
{
    KLOG_SCOPE();
    // The origin side decides only the sign. With adjustment 5, stored value 1.25 and division 2,
    // a left origin gives 12.5, stored as 12, and a right origin gives -12.5, stored as -12.
    const auto originType = GC_Helper::MotorParam().MotorOriginType().X;
    const float bidir = m_bidir_Left2Right.load();
    const float division = static_cast<float>(m_key.frequencyDivision);
    float value = 0.0f;
    if (originType == ELocationType_X::Left)
        value = (m_bidir_adjust + bidir) * division;
    else if (originType == ELocationType_X::Right)
        value = (-bidir - m_bidir_adjust) * division;
    else
    {
        KLOG(Error) << "failure: X origin type " << static_cast<int>(originType);
        return false;
    }
    // Truncated toward zero; a value that is not finite or lies outside int is refused, the earlier
    // correction stays.
    if (!std::isfinite(value))
    {
        // Tested apart from the range because NaN compares false with both limits, so a range
        // check cannot be relied on to reject it.
        KLOG(Error) << "failure: printer-resolution correction " << value;
        return false;
    }
    try
    {
        m_bidir_printerResolution.store(boost::numeric_cast<int>(value));
    }
    catch (const boost::numeric::bad_numeric_cast&)
    {
        KLOG(Error) << "failure: printer-resolution correction " << value << " outside int";
        return false;
    }
    return true;
}

bool CUnitInfo_Horizon::Bidir_Left2Right(float value)
{
    KLOG_SCOPE();
    try
    {
        // Settings come first: if they refuse the value, both members keep their earlier contents.
        // If only the later update fails, the settings and the raw value are already the new ones.
        if (!GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(m_key, value, true))
        {
            KLOG(Error) << "failure";
            return false;
        }
        m_bidir_Left2Right.store(value);
        if (!Bidir_PrinterResolution_Update())
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what();
        return false;
    }
}
