#include "Cali_CheckNozzle_Print_Control.h"

#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_Cali_CheckNozzle_Print.h"
#include "Info_Cali_HeadOverlap.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "SoftPassword.h"

using CaliPageFrame::Failure;

Cali_CheckNozzle_Print_Control::Cali_CheckNozzle_Print_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

Cali_CheckNozzle_Print_Control::~Cali_CheckNozzle_Print_Control()
{
    Notifier_Remove();
}

DuiLib::CLabelUI* Cali_CheckNozzle_Print_Control::label(int row) const
{
    return row >= 0 && row < Row_Count ? m_rows[row].label : nullptr;
}

DuiLib::CEditUI* Cali_CheckNozzle_Print_Control::edit(int row) const
{
    return row >= 0 && row < Row_Count ? m_rows[row].value.edit() : nullptr;
}

bool Cali_CheckNozzle_Print_Control::Initialize()
{
    KLOG_SCOPE();
    // The page is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    DUI_Helper::SetBkImage_Common_Setting_Control(this);

    m_grid_main = new GridLayoutUI(1);
    m_grid_main->Spacing(4, 4);
    m_grid_main->Margins(8, 8, 8, 8);
    m_grid_inner = new GridLayoutUI(1);
    m_grid_inner->Spacing(4, 4);
    m_grid_inner->Margins(0, 0, 0, 0);

    Initialize_Layout_field();

    m_grid_inner->AddData(m_grid_field, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_grid_inner->AddData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false);
    DUI_Helper::set_fixed_size(m_grid_inner, m_grid_inner->PreferredContainerSize());

    m_grid_main->AddData(m_grid_inner, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    Add(m_grid_main);
    Notifier_Add();
    return true;
}

bool Cali_CheckNozzle_Print_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const bool textsRead = Info_Cali_CheckNozzle_Print::DisplayData_get(m_displayData);
    const std::wstring* labels[Row_Count] = {&m_displayData.lengthALabel, &m_displayData.countALabel,
                                             &m_displayData.lengthBLabel, &m_displayData.fontSizeLabel,
                                             &m_displayData.lengthCLabel, &m_displayData.lengthDLabel};
    for (int row = 0; row < Row_Count; ++row)
    {
        m_rows[row].label = DUI_Helper::label_create(m_pm, *labels[row], true);
        DUI_Helper::Update_FixedSize_by_Text(m_pm, m_rows[row].label);
        const bool length = row == Row_LengthA || row == Row_LengthB || row == Row_LengthC || row == Row_LengthD;
        m_rows[row].value = EditShownValue(DUI_Helper::editBox_create(m_pm, true),
                                           length ? EditShownValue::Form_Length(2) : EditShownValue::Form_Plain(0));
    }
    Initialize_Control_mode();
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, m_displayData.buttonText);
    Update_ConfigFile_2_UI();
    if (!textsRead)
        return Failure("display texts");
    return true;
}

bool Cali_CheckNozzle_Print_Control::Initialize_Control_mode()
{
    // One mode or none leaves nothing to choose: no mode row.
    if (m_displayData.modeList.size() < 2)
        return true;
    m_label_mode = DUI_Helper::label_create(m_pm, m_displayData.modeLabel, true);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_mode);
    m_combo_mode = ComboUI_Custom::create_instance_int(m_pm, m_displayData.modeList);
    return true;
}

bool Cali_CheckNozzle_Print_Control::Initialize_Layout_field()
{
    m_grid_field = new GridLayoutUI(2);
    m_grid_field->Spacing(4, 4);
    m_grid_field->Margins(8, 8, 8, 8);
    for (const SRow& row : m_rows)
    {
        m_grid_field->AddData(row.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_grid_field->AddData(row.value.edit(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    if (m_label_mode && m_combo_mode)
    {
        m_grid_field->AddData(m_label_mode, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_grid_field->AddData(m_combo_mode, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    DUI_Helper::set_fixed_size(m_grid_field, m_grid_field->PreferredContainerSize());
    m_grid_field->SetVisible(BI_Helper::SoftPassword_get().permit_function(EFunctionId(22)));
    return true;
}

bool Cali_CheckNozzle_Print_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    const SCaliParam_CheckNozzle& stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    // Lengths from the stored millimetres, so that a box left unchanged keeps them exact.
    m_rows[Row_LengthA].value.show_float(stored.lengthA);
    m_rows[Row_CountA].value.show_int32(stored.countA);
    m_rows[Row_LengthB].value.show_float(stored.lengthB);
    m_fontSize_shown = stored.fontSize;
    m_rows[Row_FontSize].value.show_int32(CaliPage_FontSize_Whole(stored.fontSize));
    m_rows[Row_LengthC].value.show_float(stored.lengthC);
    m_rows[Row_LengthD].value.show_float(stored.lengthD);
    // A stored mode that is not offered leaves the selection as it is.
    if (m_combo_mode && m_combo_mode->GetCount() > 0)
        ComboUI_Custom::select_int(stored.modeValue, m_combo_mode);
    return true;
}

bool Cali_CheckNozzle_Print_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
    SCaliParam_CheckNozzle copy(config.CheckNozzleParam());
    // A text that is no number stores 0.
    copy.lengthA = m_rows[Row_LengthA].value.float_get(0.0f);
    copy.countA = m_rows[Row_CountA].value.int32_get(0);
    copy.lengthB = m_rows[Row_LengthB].value.float_get(0.0f);
    const EditShownValue& fontSize = m_rows[Row_FontSize].value;
    copy.fontSize = fontSize.changed() ? static_cast<float>(fontSize.int32_get(0)) : m_fontSize_shown;
    copy.lengthC = m_rows[Row_LengthC].value.float_get(0.0f);
    copy.lengthD = m_rows[Row_LengthD].value.float_get(0.0f);
    copy.modeValue = m_combo_mode && m_combo_mode->GetCurSel() >= 0 ? ComboUI_Custom::selected_int(m_combo_mode) : 0;
    if (!config.CheckNozzleParam_Set(copy, true))
        return Failure("store the nozzle-check parameters");
    return true;
}

bool Cali_CheckNozzle_Print_Control::On_UIData_Changed()
{
    // A refused store is logged there and by the handler that asked; the boxes keep the input.
    if (!Update_UI_2_ConfigFile())
        return false;
    return Update_ConfigFile_2_UI();
}

bool Cali_CheckNozzle_Print_Control::Apply()
{
    return On_UIData_Changed();
}

bool Cali_CheckNozzle_Print_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("store before print");
    // The queue takes the pattern only when the printer is ready and free; it reports a refusal itself.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_CheckNozzle);
    return true;
}

bool Cali_CheckNozzle_Print_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    for (const SRow& row : m_rows)
    {
        // Leaving a box with the text the page showed stores nothing.
        if (!sender || sender != row.value.edit() || !row.value.changed())
            continue;
        if (!On_UIData_Changed())
            return Failure("store the changed value");
        return true;
    }
    return true;
}

bool Cali_CheckNozzle_Print_Control::Notify_ItemSelect(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender || sender != m_combo_mode)
        return true;
    if (!On_UIData_Changed())
        return Failure("store the mode");
    return true;
}

void Cali_CheckNozzle_Print_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect = [this](DuiLib::CControlUI* sender) { Notify_ItemSelect(sender); },
                                    .click = [this](DuiLib::CControlUI* sender) {
                                        if (sender && sender == m_button_Print)
                                            m_button_Print_clicked();
                                    }});
}

void Cali_CheckNozzle_Print_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK || !event.pSender)
        return;
    if (event.pSender != m_label_mode && event.pSender != m_rows[Row_LengthC].label && event.pSender != m_rows[Row_LengthD].label)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
    SCaliParam_CheckNozzle copy(config.CheckNozzleParam());
    copy.flagA = true;
    // Memory only: the flag reaches the file with the next store of the record.
    if (!config.CheckNozzleParam_Set(copy, false))
        Failure("set the double-click flag");
}
