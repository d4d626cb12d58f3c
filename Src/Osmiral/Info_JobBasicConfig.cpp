/*
 * Fills the texts of the tab and its list of selectable step motors. The list starts from the
 * motors in the axis settings, is filtered by the Y2 setup, and takes its names from the motor
 * settings. Each entry keeps the motor's number as its value, so the choice does not depend on the
 * displayed name.
 */
#include "Info_JobBasicConfig.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_MotorParam.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "StringUtils.h"

bool Info_JobBasicConfig::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({35, 399});
        // The axis letter is a literal set between two text resources, so it stays the same in
        // every language.
        data.findGlobalOriginYLabel =
            texts.StringConnect({texts.StringResource(162), std::wstring(L"Y"), texts.StringResource(302)});
        data.findGlobalLimitYLabel =
            texts.StringConnect({texts.StringResource(162), std::wstring(L"Y"), texts.StringResource(136)});
        data.xOriginLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"X"), texts.StringResource(302)}));
        data.yOriginLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Y"), texts.StringResource(302)}));
        data.stepMotorLabel = texts.StringConnect({426, 276});
        data.stepMotorList.clear();
        const CSerialize_AxisParam& axis = GC_Helper::AxisParam();
        const SAxisCommon_Y2& y2 = axis.AxisCommon_y2();
        for (const SStepMotorInfo& info : axis.StepMotorInfo_list())
        {
            const auto motor = static_cast<EMotorId>(info.MotorId);
            // Y2 steps a job only with its motor and its origin sensor both set up.
            if (motor == EMotorId::Y2 && !(y2.motor_exist && y2.originSensor_enable))
                continue;
            // Motor names are held as GBK bytes and must be converted with that character set to
            // display correctly.
            data.stepMotorList.emplace_back(
                info.MotorId, StringUtils::string_2_wstring(GC_Helper::MotorParam().MotorId_2_Name(motor), CCharSetName::GBK));
        }
        data.extraText1 = texts.StringConnect({339, 445});
        data.extraText2 = texts.StringConnect({212});
        return true;
    });
}
