#include "MotionPage_Kit.h"

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_MotorParam.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditShownValue.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "SMotorParam.h"
#include "UILib.h"

bool MotionPage_Kit::row_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, DuiLib::CLabelUI*& label, EditUI_Custom*& edit,
                                bool editBox)
{
    label = DUI_Helper::label_create(pm, text, true);
    edit = editBox ? DUI_Helper::editBox_create(pm, true) : EditUI_Custom::create_instance(pm);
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
    const std::optional<float> typed = value.float_read(0.0f);
    if (!typed)
        return false;
    SAxisPrint_X record = print.AxisPrint_x();
    record.OriginOffset_mm = *typed;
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
    const std::optional<int32_t> typed = value.int32_read(0);
    if (!typed)
        return false;
    speed = *typed;
    return profile_field_store(type, &SMotorParam::maxFreq, speed);
}

void MotionPage_Kit::pulseRows_reset(SMotionPulseRow* rows, const SMotionPulseKind* kinds, int count)
{
    for (int i = 0; i < count; ++i)
    {
        rows[i] = SMotionPulseRow{};
        rows[i].type = kinds[i].type;
        rows[i].field = kinds[i].field;
    }
}

void MotionPage_Kit::pulseRows_discard(SMotionPulseRow* rows, int count)
{
    for (int i = 0; i < count; ++i)
        discard_unparented(rows[i].label, rows[i].edit, rows[i].readout);
}

bool MotionPage_Kit::pulseRow_create(DuiLib::CPaintManagerUI* pm, SMotionPulseRow& row, const std::vector<int32_t>& ids, bool editBox)
{
    KLOG_SCOPE();
    std::wstring text = CC_LocalString().StringConnect(ids);
    if (row.field == &SMotorParam::maxFreq)
        GeneralUnitHelper::AddCertainUnitAbbreviation_per_Second(EGeneralUnit::Pulse, text);
    else
        GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pulse, text);
    if (!row_create(pm, text, row.label, row.edit, editBox))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    row.value = EditShownValue(row.edit, EditShownValue::Form_Plain(0));
    pulseRow_show(row);
    return true;
}

bool MotionPage_Kit::pulseRow_show(SMotionPulseRow& row)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(row.type, profile))
    {
        KLOG(Error) << "failure: no speed profile " << static_cast<int32_t>(row.type);
        return false;
    }
    return row.value.show_int32(profile.*row.field);
}

bool MotionPage_Kit::pulseRow_store(SMotionPulseRow& row)
{
    KLOG_SCOPE();
    // Left as shown: the stored value stands.
    if (!row.value.changed())
        return true;
    const std::optional<int32_t> typed = row.value.int32_read(0);
    if (!typed)
        return false;
    const int32_t pulses = *typed;
    if (!profile_field_store(row.type, row.field, pulses))
    {
        KLOG(Error) << "failure";
        return false;
    }
    row.value.accept_int32(pulses);
    return true;
}

bool MotionPage_Kit::readout_text(EMotorParamType type, int32_t SMotorParam::*field, float (*pulse_2_mm)(int), std::wstring& text)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure: no speed profile " << static_cast<int32_t>(type);
        return false;
    }
    const float value = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(pulse_2_mm(profile.*field));
    const std::wstring unit = field == &SMotorParam::maxFreq ? GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second()
                                                             : GeneralUnitHelper::CurrentUnit_2_Abbreviation();
    text = CConfigContentConvert::Double_2_WString(value, 2, 1) + L"(" + unit + L")";
    return true;
}

bool MotionPage_Kit::pulseRow_readout_create(DuiLib::CPaintManagerUI* pm, SMotionPulseRow& row, float (*pulse_2_mm)(int))
{
    std::wstring text;
    const bool built = readout_text(row.type, row.field, pulse_2_mm, text);
    row.readout = DUI_Helper::label_create(pm, text, true);
    if (row.readout)
        DUI_Helper::Update_FixedSize_by_Text(pm, row.readout);
    return built && row.readout;
}

bool MotionPage_Kit::pulseRows_create(DuiLib::CPaintManagerUI* pm, SMotionPulseRow* rows, const SMotionPulseRowText* texts, int count,
                                      float (*pulse_2_mm)(int))
{
    KLOG_SCOPE();
    for (int i = 0; i < count; ++i)
    {
        if (!pulseRow_create(pm, rows[i], texts[i].ids, texts[i].editBox))
        {
            KLOG(Error) << "failure: controls";
            return false;
        }
        if (pulse_2_mm)
            pulseRow_readout_create(pm, rows[i], pulse_2_mm);
    }
    return true;
}

bool MotionPage_Kit::pulseRows_killFocus(SMotionPulseRow* rows, int count, DuiLib::CControlUI* sender, float (*pulse_2_mm)(int))
{
    if (!sender)
        return false;
    for (int i = 0; i < count; ++i)
    {
        if (sender != rows[i].edit)
            continue;
        pulseRow_store(rows[i]);
        if (pulse_2_mm && rows[i].readout)
            pulseRow_readout_refresh(rows[i], pulse_2_mm);
        return true;
    }
    return false;
}

bool MotionPage_Kit::pulseRow_readout_refresh(SMotionPulseRow& row, float (*pulse_2_mm)(int))
{
    KLOG_SCOPE();
    std::wstring text;
    if (!row.readout || !readout_text(row.type, row.field, pulse_2_mm, text))
    {
        KLOG(Error) << "failure";
        return false;
    }
    row.readout->SetText(text.c_str());
    return true;
}

void MotionPage_Kit::pulseRow_layout(GridLayoutUI* grid, const SMotionPulseRow& row)
{
    grid->AddData(row.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    if (row.readout)
        grid->AddData(row.readout, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, false);
}

DuiLib::CLabelUI* MotionPage_Kit::distanceRow_layout(GridLayoutUI* grid, DuiLib::CLabelUI* label, DuiLib::CControlUI* edit)
{
    if (!label || !edit)
        return nullptr;
    grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    DuiLib::CLabelUI* empty = DUI_Helper::label_create(L"");
    grid->AddData(empty, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    return empty;
}

void MotionPage_Kit::limitRow_layout(GridLayoutUI* grid, DuiLib::CLabelUI* label, DuiLib::CControlUI* edit, DuiLib::CControlUI* button)
{
    grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, true);
    grid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    grid->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
}

void MotionPage_Kit::frame_finish(DuiLib::CContainerUI* page, GroupBoxUI_Custom* groupBox, GridLayoutUI* grid)
{
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    groupBox->Add(grid);
    DUI_Helper::adjust_fixed_size(groupBox, grid->PreferredContainerSize());
    page->Add(groupBox);
    DUI_Helper::set_fixed_size(page, SIZE{groupBox->GetFixedWidth(), groupBox->GetFixedHeight()});
}

void MotionPage_Kit::discard_control(DuiLib::CControlUI* control)
{
    if (control && control->GetParent() == nullptr)
        delete control;
}

bool MotionPage_Kit::reportSource_exists()
{
    if (AutoReportValue_Help::Source_Exists())
        return true;
    KLOG(Error) << "failure: no status reports of the board";
    return false;
}
