#include "Info_AxisParam.h"

#include <cmath>
#include <limits>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_UnitConvert.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

namespace
{
// Whole Z pulses of a length in mm, as the store rounds them; false when they do not fit an int (or
// the store has no usable factor, where it would give 0).
bool AxisParam_ZPulses(float mm, int& pulses)
{
    const double factor = GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Z;
    const double exact = static_cast<double>(mm) * factor;
    if (!(factor > 0.0) || !std::isfinite(exact) ||
        std::fabs(std::round(exact)) > static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    pulses = GC_Helper::mm_2_pulse_Z(mm);
    return true;
}

std::wstring AxisParam_Label(const wchar_t* axis, EStringResourceId first, EStringResourceId second)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
        texts.StringConnect({std::wstring(axis), texts.StringResource(first), texts.StringResource(second)}));
}
} // namespace

bool Info_AxisParam::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        data.accDistance_X = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(axes.AxisCommon_x().xAccDis_mm);
        data.initPos_X = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(axes.AxisCommon_x().xInitPos_mm);
        data.initPos_Y = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(axes.AxisCommon_y().Origin_mm);
        // Held as a float count of pulses: truncated to whole pulses first.
        const float pulses = axes.AxisCommon_z().initPos_pulse;
        if (!std::isfinite(pulses) || std::fabs(pulses) >= 2147483648.0f)
            return Failure("stored Z initial position of " + std::to_string(pulses) + " pulses");
        data.initPos_Z =
            GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::pulse_2_mm_Z(static_cast<int>(pulses)));
        const SMoveCondition_y& condition = axes.MoveCondition_y();
        data.yMove_Motor2Origin_Tray = condition.tray2Origin;
        data.yMove_Motor2PrintOrigin_Z = condition.z2PrintOrigin;
        data.yMove_Motor2Origin_Wiper = condition.wiper2Origin;
        return true;
    });
}

bool Info_AxisParam::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        const float zPos_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.initPos_Z);
        int zPulses = 0;
        if (!AxisParam_ZPulses(zPos_mm, zPulses))
            return Failure("Z initial position of " + std::to_string(zPos_mm) + " mm is beyond the pulse range");

        SAxisCommon_X x = axes.AxisCommon_x();
        x.xAccDis_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.accDistance_X);
        if (!DCC_Helper::AccDistance_X_mm_Set(x.xAccDis_mm))
            return Failure("X acceleration distance");
        x.xInitPos_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.initPos_X);
        if (!DCC_Helper::InitParam_Pos_mm_X_Set(x.xInitPos_mm))
            return Failure("X initial position");
        if (!axes.AxisCommon_x_Set(x, false))
            return Failure("X axis record");

        SAxisCommon_Y y = axes.AxisCommon_y();
        y.Origin_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.initPos_Y);
        if (!DCC_Helper::InitParam_Pos_mm_Y_Set(y.Origin_mm))
            return Failure("Y initial position");
        if (!axes.AxisCommon_y_Set(y, false))
            return Failure("Y axis record");

        if (!DCC_Helper::InitParam_Z_Pos_Set(zPulses))
            return Failure("Z initial position");
        SAxisCommon_Z z = axes.AxisCommon_z();
        z.initPos_pulse = static_cast<float>(zPulses);
        if (!axes.AxisCommon_z_Set(z, false))
            return Failure("Z axis record");

        SMoveCondition_y condition = axes.MoveCondition_y();
        condition.tray2Origin = data.yMove_Motor2Origin_Tray;
        condition.z2PrintOrigin = data.yMove_Motor2PrintOrigin_Z;
        condition.wiper2Origin = data.yMove_Motor2Origin_Wiper;
        if (!axes.MoveCondition_y_Set(condition, false))
            return Failure("Y move condition");
        if (!axes.Serialize())
            return Failure("axis settings file");
        return true;
    });
}

bool Info_AxisParam::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({276, 311});
        data.title2 = texts.StringConnect({276, 311});
        data.accDistance_X = AxisParam_Label(L"X", 6, 114);
        data.initPos_X = AxisParam_Label(L"X", 207, 328);
        data.initPos_Y = AxisParam_Label(L"Y", 207, 328);
        data.initPos_Z = AxisParam_Label(L"Z", 207, 328);
        data.yMoveCondition = texts.StringConnect({278, 73}) + L"(Y)";
        data.yMove_Motor2Origin_Tray = texts.StringResource(302) + L"(" + texts.StringResource(217) + L")";
        data.yMove_Motor2PrintOrigin_Z = texts.StringConnect({339, 302}) + L"(Z)";
        data.yMove_Motor2Origin_Wiper = texts.StringResource(302) + L"(" + texts.StringResource(501) + L")";
        return true;
    });
}
