#include "MotionPage_Kit.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_MotorParam.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditShownValue.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "SMotorParam.h"
#include "UILib.h"

bool MotionPage_Kit::row_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, DuiLib::CLabelUI*& label, EditUI_Custom*& edit)
{
    label = DUI_Helper::label_create(pm, text, true);
    edit = DUI_Helper::editBox_create(pm, true);
    if (!label || !edit)
        return false;
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return true;
}

std::wstring MotionPage_Kit::text_pulse(const std::vector<int32_t>& ids)
{
    std::wstring text = CC_LocalString().StringConnect(ids);
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pulse, text);
    return text;
}

std::wstring MotionPage_Kit::text_length(const std::vector<int32_t>& ids)
{
    std::wstring text = CC_LocalString().StringConnect(ids);
    GeneralUnitHelper::AddCurrentUnitAbbreviation(text);
    return text;
}

bool MotionPage_Kit::profile_field_store(EMotorParamType type, int32_t SMotorParam::*field, int32_t value)
{
    KLOG_SCOPE();
    CSerialize_MotorParam& motors = GC_Helper::MotorParam();
    SMotorParam profile;
    if (!motors.MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure: no speed profile " << static_cast<int32_t>(type);
        return false;
    }
    profile.*field = value;
    if (!motors.MotorParam_Set(type, profile, true))
    {
        KLOG(Error) << "failure: the speed profile " << static_cast<int32_t>(type) << " was not stored";
        return false;
    }
    return true;
}

bool MotionPage_Kit::xOriginOffset_store(EditShownValue& value)
{
    KLOG_SCOPE();
    if (!value.changed())
        return true;
    CSerialize_AxisPrint& print = GC_Helper::AxisPrint();
    SAxisPrint_X record = print.AxisPrint_x();
    record.OriginOffset_mm = value.float_get(0.0f);
    if (!print.AxisPrint_x_Set(record, true))
    {
        KLOG(Error) << "failure: the X origin offset was not stored";
        return false;
    }
    value.accept_float(record.OriginOffset_mm);
    return true;
}

bool MotionPage_Kit::speed_store(const EditShownValue& value, EMotorParamType type, int32_t& speed)
{
    speed = value.int32_get(0);
    return profile_field_store(type, &SMotorParam::maxFreq, speed);
}

void MotionPage_Kit::discard_control(DuiLib::CControlUI* control)
{
    if (control && control->GetParent() == nullptr)
        delete control;
}
