#include "Info_GearRatio.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "TarnovelHelper.h"

bool Info_GearRatio::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.gearRatio_X = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
        return true;
    });
}

bool Info_GearRatio::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!DCC_Helper::GearRatio_X_Set(data.gearRatio_X))
            return Failure("X gear ratio on the board");
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        SAxisCommon_X x = axes.AxisCommon_x();
        x.gearRatio = data.gearRatio_X;
        if (!axes.AxisCommon_x_Set(x, true))
            return Failure("X axis record");
        return true;
    });
}

bool Info_GearRatio::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({174}) + L"(X)";
        data.gearRatio_X = texts.StringResource(174);
        data.speedLabel = GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({411}),
                                                                              EGeneralUnit::Pulse);
        data.distanceLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({texts.StringResource(278), texts.StringResource(114)}));
        data.setButtonText = texts.StringConnect({395, 174});
        data.checkStepLabel = texts.StringResource(330);
        data.checkButtonText = texts.StringConnect({442, 174});
        return true;
    });
}

bool Info_GearRatio::GearRatio_Set(unsigned int speed, int pulses)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!TarnovelHelper::AutoSetGearRatio(speed, pulses, true))
            return Failure("measuring run refused");
        return true;
    });
}

bool Info_GearRatio::GearRatio_Check(unsigned int speed, int step)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!TarnovelHelper::AutoCheckGearRatio(speed, true, step))
            return Failure("checking run refused");
        return true;
    });
}
