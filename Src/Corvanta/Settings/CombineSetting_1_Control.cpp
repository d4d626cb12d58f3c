#include "CombineSetting_1_Control.h"

#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CombineSetting_Common.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EBrannochId.h"
#include "EInkTrayType.h"
#include "ELanguageType.h"
#include "Enum_2_String.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"

CombineSetting_1_Control::CombineSetting_1_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

CombineSetting_1_Control::~CombineSetting_1_Control()
{
    Notifier_Remove();
}

bool CombineSetting_1_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = m_lcdRowMode_Label = m_cutPaper_Label = m_cutPaper_manual_Label = m_inkTrayType_Label = nullptr;
    m_lcdRowMode = m_cutPaper = m_cutPaper_manual = m_inkTrayType = nullptr;
    m_stepJobLastWhite = m_autoOfferInk = m_dpFlagA = m_emergency = m_dpFlagB = nullptr;
    m_inkTrayGrid = m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the first combined settings page's controls";
        combineSetting::controls_free(m_title, m_lcdRowMode_Label, m_lcdRowMode, m_cutPaper_Label, m_cutPaper,
                                      m_cutPaper_manual_Label, m_cutPaper_manual, m_inkTrayType_Label, m_inkTrayType,
                                      m_stepJobLastWhite, m_autoOfferInk, m_dpFlagA, m_emergency, m_dpFlagB);
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    return true;
}

bool CombineSetting_1_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_CombineSetting_1::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: the page's texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    if (!Initialize_Control_inkTrayType())
        return false;
    m_stepJobLastWhite = CheckBoxUI_Custom::create_instance(m_pm, m_display.stepJobLastWhiteLabel);
    m_autoOfferInk = CheckBoxUI_Custom::create_instance(m_pm, m_display.autoOfferInkLabel);
    m_dpFlagA = CheckBoxUI_Custom::create_instance(m_pm, m_display.dpFlagALabel);
    m_emergency = CheckBoxUI_Custom::create_instance(m_pm, m_display.isEmergencyTriggeredLabel);
    m_dpFlagB = CheckBoxUI_Custom::create_instance(m_pm, m_display.dpFlagBSwitchText);
    if (!Initialize_Control_lcdRowMode() || !Initialize_Control_cutPaper() || !Initialize_Control_cutPaper_manual())
    {
        KLOG(Error) << "failure: a row of the page";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

bool CombineSetting_1_Control::Initialize_Control_inkTrayType()
{
    KLOG_SCOPE();
    m_inkTrayType_Label = combineSetting::label_create(m_pm, CC_LocalString().StringConnect({217, 459}));
    std::vector<std::pair<int, std::wstring>> items;
    for (int type = 0; type <= 2; ++type)
        items.emplace_back(type, Enum_2_String::from_EInkTrayType(EInkTrayType(type)));
    m_inkTrayType = ComboUI_Custom::create_instance_int(m_pm, items);
    return m_inkTrayType_Label && m_inkTrayType;
}

bool CombineSetting_1_Control::Initialize_Control_lcdRowMode()
{
    KLOG_SCOPE();
    m_lcdRowMode_Label = combineSetting::label_create(m_pm, CC_LocalString().StringConnect({L"LCD", CC_LocalString().StringResource(274)}));
    std::vector<std::pair<int, std::wstring>> items;
    for (const SLcdParam& entry : GC_Helper::LCDConfig().LcdParam_List())
        items.emplace_back(static_cast<int>(entry.mode), Enum_2_String::from_ELcdMode(entry.mode));
    m_lcdRowMode = ComboUI_Custom::create_instance_int(m_pm, items);
    DUI_Helper::int32_2_comboBox(static_cast<int>(GC_Helper::LCDConfig().current_lcd_mode()), m_lcdRowMode);
    return m_lcdRowMode != nullptr;
}

bool CombineSetting_1_Control::Initialize_Control_cutPaper()
{
    KLOG_SCOPE();
    m_cutPaper_Label = combineSetting::label_create(m_pm, CC_LocalString().StringConnect({27, 92}));
    m_cutPaper = combineSetting::programmeCombo_create(
        m_pm, GC_Helper::BasicConfig().BasicCommonParam().AfterPrint_CutPaperIndex);
    return m_cutPaper != nullptr;
}

bool CombineSetting_1_Control::Initialize_Control_cutPaper_manual()
{
    KLOG_SCOPE();
    m_cutPaper_manual_Label = combineSetting::label_create(m_pm, CC_LocalString().StringConnect({253, 92}));
    m_cutPaper_manual =
        combineSetting::programmeCombo_create(m_pm, GC_Helper::BasicConfig().BasicCommonParam().CutPaper_ManualIndex);
    return m_cutPaper_manual != nullptr;
}

bool CombineSetting_1_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    // The ink-tray row is built like the others but never shown (the type is written back as read).
    m_inkTrayGrid = new GridLayoutUI(2);
    m_inkTrayGrid->Spacing(4, 4);
    m_inkTrayGrid->Margins(0, 0, 0, 0);
    combineSetting::grid_row(m_inkTrayGrid, m_inkTrayType_Label, m_inkTrayType);
    DUI_Helper::set_fixed_size(m_inkTrayGrid, m_inkTrayGrid->PreferredContainerSize());
    m_inkTrayGrid->SetVisible(false);

    m_grid = combineSetting::grid_create(m_title);
    combineSetting::grid_row(m_grid, m_lcdRowMode_Label, m_lcdRowMode);
    combineSetting::grid_row(m_grid, m_cutPaper_Label, m_cutPaper);
    combineSetting::grid_row(m_grid, m_cutPaper_manual_Label, m_cutPaper_manual);
    combineSetting::grid_row(m_grid, nullptr, m_inkTrayGrid);
    for (CheckBoxUI_Custom* box : {m_stepJobLastWhite, m_autoOfferInk, m_dpFlagA, m_emergency, m_dpFlagB})
        combineSetting::grid_row(m_grid, nullptr, box);
    return true;
}

bool CombineSetting_1_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_CombineSetting_1::SCommonData data;
    if (!Info_CombineSetting_1::CommonData_get(data))
    {
        KLOG(Error) << "failure: the common data";
        return false;
    }
    // A stored type no item carries leaves the combo without a selection.
    if (!DUI_Helper::int32_2_comboBox(data.inkTrayType, m_inkTrayType))
        m_inkTrayType->SelectItem(-1, false, false);
    DUI_Helper::bool_2_checkBox(data.stepJobLastWhite, m_stepJobLastWhite);
    DUI_Helper::bool_2_checkBox(data.autoOfferInk, m_autoOfferInk);
    DUI_Helper::bool_2_checkBox(data.dpFlagA, m_dpFlagA);
    DUI_Helper::bool_2_checkBox(data.isEmergencyTriggered, m_emergency);
    DUI_Helper::bool_2_checkBox(data.dpFlagB, m_dpFlagB);
    return true;
}

bool CombineSetting_1_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_CombineSetting_1::SCommonData data;
    data.inkTrayType = DUI_Helper::comboBox_2_int32(m_inkTrayType, 0);
    data.stepJobLastWhite = DUI_Helper::checkBox_2_bool(m_stepJobLastWhite);
    data.autoOfferInk = DUI_Helper::checkBox_2_bool(m_autoOfferInk);
    data.dpFlagA = DUI_Helper::checkBox_2_bool(m_dpFlagA);
    data.isEmergencyTriggered = DUI_Helper::checkBox_2_bool(m_emergency);
    data.dpFlagB = DUI_Helper::checkBox_2_bool(m_dpFlagB);
    // The board calls are not looked at: a failure there does not stop the save.
    if (Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork)
        DLM_Helper::DeviceSetAutoOfferInk(data.autoOfferInk);
    if (data.isEmergencyTriggered)
        DLM_Helper::Triggered_Emergency_clear();
    else
        DLM_Helper::Triggered_Emergency_close();
    if (!Info_CombineSetting_1::CommonData_set(data))
    {
        KLOG(Error) << "failure: the common data were not stored";
        return false;
    }
    return true;
}

bool CombineSetting_1_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: the page's values";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

bool CombineSetting_1_Control::m_lcdRowMode_Control_currentTextChanged()
{
    KLOG_SCOPE();
    const int mode = DUI_Helper::comboBox_2_int32(m_lcdRowMode, 0);
    // The panel language goes first and stays whatever becomes of the mode.
    CSerialize_LCDConfig& lcd = GC_Helper::LCDConfig();
    lcd.set_lcd_Languge(mode == 2 ? ELanguageType(1) : Kelmarsh::NoneImportProperty().LanguageType_Get());
    if (!lcd.current_lcd_mode(ELcdMode(mode), true))
    {
        KLOG(Error) << "failure: panel mode " << mode << " was not stored";
        return false;
    }
    if (!CM_Helper::post_message(EBrannochId::ConfigChanged_Tip, nullptr, 0))
    {
        KLOG(Error) << "failure: bus message 21 was not posted";
        return false;
    }
    return true;
}

bool CombineSetting_1_Control::m_cutPaper_Control_valueChanged()
{
    const int index = DUI_Helper::comboBox_2_int32(m_cutPaper, 0);
    return combineSetting::basicCommon_store("cut paper",
                                             [index](SBasicCommonParam& record) { record.AfterPrint_CutPaperIndex = index; });
}

bool CombineSetting_1_Control::m_cutPaper_manual_Control_valueChanged()
{
    const int index = DUI_Helper::comboBox_2_int32(m_cutPaper_manual, 0);
    return combineSetting::basicCommon_store("manual cut paper",
                                             [index](SBasicCommonParam& record) { record.CutPaper_ManualIndex = index; });
}

void CombineSetting_1_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_lcdRowMode)
            m_lcdRowMode_Control_currentTextChanged();
        else if (msg.pSender == m_cutPaper)
            m_cutPaper_Control_valueChanged();
        else if (msg.pSender == m_cutPaper_manual)
            m_cutPaper_manual_Control_valueChanged();
        else if (msg.pSender == m_inkTrayType)
            On_UIData_Changed();
        return;
    }
    if (msg.sType != DUI_MSGTYPE_SELECTCHANGED)
        return;
    for (CheckBoxUI_Custom* box : {m_stepJobLastWhite, m_autoOfferInk, m_dpFlagA, m_emergency, m_dpFlagB})
    {
        if (msg.pSender == box)
        {
            On_UIData_Changed();
            return;
        }
    }
}
