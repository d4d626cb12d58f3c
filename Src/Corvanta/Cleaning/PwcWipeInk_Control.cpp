#include "PwcWipeInk_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"
#include "Serialize_DeviceDrive.h"
#include "StringUtils.h"

PwcWipeInk_Control::PwcWipeInk_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcWipeInk_Control::~PwcWipeInk_Control()
{
    Notifier_Remove();
}

bool PwcWipeInk_Control::Initialize()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    const bool wiper = axes.AxisCommon_wiper().motor_exist;
    const bool tray = axes.AxisCommon_tray().motor_exist;
    const bool z = axes.AxisCommon_z().zEnable;
    const auto label = [this](std::wstring text) {
        DuiLib::CLabelUI* made = DUI_Helper::label_create(m_pm, text, true);
        DUI_Helper::Update_FixedSize_by_Text(m_pm, made);
        return made;
    };
    const auto length = [](std::wstring text) { return GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text); };
    const auto pulses = [](std::wstring text) { return GeneralUnitHelper::AddCertainUnitAbbreviation_copy(text, EGeneralUnit::Pulse); };

    m_nameLabel = label(texts.StringResource(285));
    m_nameEdit = EditUI_Custom::create_instance(m_pm);
    m_headPrepareLabel = label(length(texts.StringConnect({186, 336, 114})));
    m_headPrepareEdit = EditUI_Custom::create_instance(m_pm);
    if (wiper)
    {
        m_brushPositionLabel = label(pulses(texts.StringConnect({47, 336, 328})));
        m_brushPositionEdit = EditUI_Custom::create_instance(m_pm);
    }
    else
    {
        std::vector<std::wstring> drives{L""};
        for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
            drives.push_back(StringUtils::string_2_wstring(output.Name, CCharSetName::GBK));
        m_brushDriveLabel = label(texts.StringConnect({501, 121}));
        m_brushDriveCombo = ComboUI_Custom::create_instance(m_pm, drives);
    }
    if (z)
    {
        m_zHeightCheck = CheckBoxUI_Custom::create_instance(
            m_pm, length(texts.StringConnect({std::wstring(L"Z"), texts.StringResource(24), texts.StringResource(189)})));
        m_zHeightEdit = EditUI_Custom::create_instance(m_pm);
    }
    if (tray)
    {
        m_inkTrayHeightLabel = label(pulses(texts.StringConnect({217, 189})));
        m_inkTrayHeightEdit = EditUI_Custom::create_instance(m_pm);
    }
    m_headWipeLabel = label(length(texts.StringConnect({500, 186, 114})));
    m_headWipeEdit = EditUI_Custom::create_instance(m_pm);
    if (!m_nameLabel || !m_nameEdit || !m_headPrepareLabel || !m_headPrepareEdit || !m_headWipeLabel || !m_headWipeEdit ||
        (wiper && (!m_brushPositionLabel || !m_brushPositionEdit)) || (!wiper && (!m_brushDriveLabel || !m_brushDriveCombo)) ||
        (tray && (!m_inkTrayHeightLabel || !m_inkTrayHeightEdit)) || (z && (!m_zHeightCheck || !m_zHeightEdit)))
    {
        KLOG(Error) << "failure: the wipe editor's controls";
        return false;
    }
    m_headPrepare = EditShownValue(m_headPrepareEdit, EditShownValue::Form_Length(2));
    m_brushPosition = EditShownValue(m_brushPositionEdit, EditShownValue::Form_Plain(0));
    m_inkTrayHeight = EditShownValue(m_inkTrayHeightEdit, EditShownValue::Form_Plain(0));
    m_headWipe = EditShownValue(m_headWipeEdit, EditShownValue::Form_Length(2));
    m_zHeight = EditShownValue(m_zHeightEdit, EditShownValue::Form_Length(2));

    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    // Rows of absent axes have no controls and take no cells.
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_nameLabel, m_nameEdit},
        {m_headPrepareLabel, m_headPrepareEdit},
        {m_brushPositionLabel, m_brushPositionEdit},
        {m_brushDriveLabel, m_brushDriveCombo},
        {m_inkTrayHeightLabel, m_inkTrayHeightEdit},
        {m_headWipeLabel, m_headWipeEdit},
        {m_zHeightCheck, m_zHeightEdit},
    };
    for (const auto& [left, right] : rows)
    {
        grid->AddData(left, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        grid->AddData(right, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PwcWipeInk_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* wipe = dynamic_cast<CPWCParam_WipeInk*>(param);
    if (!wipe)
    {
        KLOG(Error) << "failure: not a wipe step";
        return false;
    }
    // A row that was not made writes the field's default.
    wipe->name(EditUI_Custom::EditUI_2_str(m_nameEdit));
    wipe->m_headPrepare_mm = m_headPrepare.float_get(0.0f);
    wipe->m_brushPosition_pulse = m_brushPositionEdit ? m_brushPosition.int32_get(0) : 0;
    wipe->m_brush_drive_name = m_brushDriveCombo ? DUI_Helper::comboBox_2_str_userData(m_brushDriveCombo) : std::wstring();
    wipe->m_inkTrayHeight_pulse = m_inkTrayHeightEdit ? m_inkTrayHeight.int32_get(0) : 0;
    wipe->m_headWipe_mm = m_headWipe.float_get(0.0f);
    wipe->m_zHeight_adjust = m_zHeightCheck ? m_zHeightCheck->GetCheck() : false;
    wipe->m_zHeight_mm = m_zHeightEdit ? m_zHeight.float_get(0.0f) : 0.0f;
    return true;
}

bool PwcWipeInk_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* wipe = dynamic_cast<const CPWCParam_WipeInk*>(param);
    if (!wipe)
    {
        KLOG(Error) << "failure: not a wipe step";
        return false;
    }
    EditUI_Custom::str_2_EditUI(wipe->name(), m_nameEdit);
    m_headPrepare.show_float(wipe->headPrepare_mm());
    if (m_brushPositionEdit)
        m_brushPosition.show_int32(wipe->brushPosition_pulse());
    if (m_brushDriveCombo)
        DUI_Helper::str_2_comboBox_userData(wipe->brush_drive_name(), m_brushDriveCombo);
    if (m_inkTrayHeightEdit)
        m_inkTrayHeight.show_int32(wipe->inkTrayHeight_pulse());
    m_headWipe.show_float(wipe->headWipe_mm());
    if (m_zHeightCheck)
        m_zHeightCheck->SetCheck(wipe->zHeight_adjust(), false);
    if (m_zHeightEdit)
    {
        m_zHeight.show_float(wipe->zHeight_mm());
        m_zHeightEdit->SetEnabled(wipe->zHeight_adjust());
    }
    return true;
}
