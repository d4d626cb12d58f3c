#include "Info_Cali_Step_Prepare.h"

#include <cmath>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "EGeneralUnit.h"
#include "Info_Cali_Step_Basic.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"


bool Info_Cali_Step_Prepare::CommonData_get(SCommonData& data, EMotorId motor)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SStepConfig_Prepare& stored = GC_Helper::CaliConfig_Step().StepConfig_Prepare();
        data.stepPulse = stored.stepPulse;
        data.lineWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(stored.lineWidth_mm);
        data.secondLength = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(stored.secondLength_mm);
        if (!(std::fabs(stored.fontSize) < 2147483648.0f))
            return Failure("stored font size " + std::to_string(stored.fontSize));
        data.fontSize = static_cast<int32_t>(stored.fontSize);
        if (motor == EMotorId::None)
            return Failure("no motor");
        double pulsesPerInch = 0.0;
        if (!GC_Helper::CaliInfo_Step().PulsePerInch_Get(motor, pulsesPerInch))
            return Failure("pulses per inch");
        const auto mm = static_cast<float>(data.stepPulse / pulsesPerInch * 25.4);
        data.stepLength = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm);
        return true;
    });
}

bool Info_Cali_Step_Prepare::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        SStepConfig_Prepare record;
        record.stepPulse = data.stepPulse;
        record.lineWidth_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lineWidth);
        record.secondLength_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.secondLength);
        record.fontSize = static_cast<float>(data.fontSize);
        if (!GC_Helper::CaliConfig_Step().StepConfig_Prepare_Set(record, true))
            return Failure("store the prepare record");
        return true;
    });
}

bool Info_Cali_Step_Prepare::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({336});
        data.motorLabel = texts.StringConnect({276, 459});
        StepPage_MotorLists(data.motorList, data.currentMotor);
        data.stepPulse = GeneralUnitHelper::AddCertainUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Y"), texts.StringResource(426)}), EGeneralUnit::Pulse);
        data.lineWidth = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({texts.StringResource(241), texts.StringResource(499)}));
        data.secondLength = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({texts.StringResource(241), texts.StringResource(189)}));
        data.fontSize =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({168, 403}), EGeneralUnit::Pixel);
        data.printButtonText = texts.StringResource(339);
        data.stepLength = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(114));
        data.applyButtonText = texts.StringResource(20);
        return true;
    });
}

bool Info_Cali_Step_Prepare::Current_StepMotor_set(EMotorId motor)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Step& config = GC_Helper::CaliConfig_Step();
        auto common = config.commonData();
        common[0] = static_cast<int32_t>(motor);
        if (!config.commonData_Set(common, true))
            return Failure("store the current step motor");
        return true;
    });
}

EMotorId Info_Cali_Step_Prepare::Current_StepMotor_get()
{
    return static_cast<EMotorId>(GC_Helper::CaliConfig_Step().commonData()[0]);
}
