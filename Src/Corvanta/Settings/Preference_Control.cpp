#include "Preference_Control.h"

#include <cstdint>
#include <optional>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "ConfigTypeEdit_Control.h"
#include "DUI_Helper.h"
#include "EBrannochId.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "StaticHelper_Win.h"

namespace
{
// Visible, overlapped window: the editor's own frame as the page opens it.
constexpr DWORD Preference_EditorStyle = 0x10CF0000;

bool preference_post(EBrannochId id)
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message(id, nullptr, 0))
    {
        KLOG(Error) << "failure: bus message " << static_cast<int>(id) << " was not posted";
        return false;
    }
    return true;
}

// A row label, as wide as its text so that the label column fits the longest, its text level with
// the value beside it.
DuiLib::CLabelUI* preference_label(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    label->SetTextStyle(DT_LEFT | DT_VCENTER | DT_WORDBREAK);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

std::vector<std::pair<std::wstring, std::wstring>> preference_userDataItems(const std::vector<std::wstring>& names)
{
    std::vector<std::pair<std::wstring, std::wstring>> items;
    items.reserve(names.size());
    for (const std::wstring& name : names)
        items.emplace_back(name, name);
    return items;
}

// The three conditions of the double-Y option: the Y axis is double, it offers start positions,
// and the data-processing side has the start-position feature.
bool preference_doubleY_offered()
{
    const SAxisPrint_Y& y = GC_Helper::AxisPrint().AxisPrint_y();
    return y.DoubleY && y.DoubleY_StartPos && GC_Helper::DPConfig().CommonData().DoubleY_Enable;
}
} // namespace

Preference_Control::Preference_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_display = Info_Preference::SDisplayData();
    Initialize();
}

Preference_Control::~Preference_Control()
{
    Notifier_Remove();
}

bool Preference_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = m_label_Font = m_label_FontSize = m_label_Language = m_label_LengthUnit = nullptr;
    m_label_XFireResolution = m_label_ConfigType = nullptr;
    m_combo_Font = m_combo_Language = m_combo_LengthUnit = m_combo_XFireResolution = m_combo_ConfigType = nullptr;
    m_edit_FontSize = nullptr;
    m_fontSize_Value = EditShownValue();
    m_button_ConfigTypeEdit = nullptr;
    m_check_DoubleY = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the preference page's controls";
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

bool Preference_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // A list the store cannot give whole leaves its rows uncreated below; the rest is built.
    if (!Info_Preference::DisplayData_get(m_display))
        KLOG(Error) << "failure: some texts and lists of the page";
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    Initialize_Control_Font();
    m_label_Language = preference_label(m_pm, m_display.languageLabel);
    m_combo_Language = ComboUI_Custom::create_instance_int(m_pm, m_display.languageList);
    m_label_LengthUnit = preference_label(m_pm, m_display.lengthUnitLabel);
    m_combo_LengthUnit = ComboUI_Custom::create_instance_int(m_pm, m_display.lengthUnitList);
    m_label_XFireResolution = preference_label(m_pm, m_display.xFireResolutionLabel);
    m_combo_XFireResolution = ComboUI_Custom::create_instance_int(m_pm, m_display.xFireResolutionList);
    Initialize_Control_ConfigType();
    if (preference_doubleY_offered())
    {
        m_check_DoubleY = CheckBoxUI_Custom::create_instance(m_pm, texts.StringResource(119));
        DUI_Helper::bool_2_checkBox(GC_Helper::DPConfig().CommonData().DoubleY_Print, m_check_DoubleY);
    }
    Update_ConfigFile_2_UI();
    return true;
}

bool Preference_Control::Initialize_Control_Font()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_label_Font = preference_label(m_pm, texts.StringConnect({168, 285}));
    std::vector<std::wstring> fonts;
    if (!StaticHelper_Win::FontNameList_get(fonts))
    {
        KLOG(Error) << "failure: the installed fonts";
        return false;
    }
    m_combo_Font = ComboUI_Custom::create_instance(m_pm, fonts);
    m_label_FontSize = preference_label(m_pm, texts.StringConnect({168, 403}));
    m_edit_FontSize = EditUI_Custom::create_instance(m_pm);
    m_fontSize_Value = EditShownValue(m_edit_FontSize, EditShownValue::Form_Plain(0));
    return true;
}

bool Preference_Control::Initialize_Control_ConfigType()
{
    KLOG_SCOPE();
    m_label_ConfigType = preference_label(m_pm, m_display.configTypeLabel);
    std::vector<std::wstring> names;
    if (!ConfigType_List_get(names))
    {
        KLOG(Error) << "failure: the configuration names";
        return false;
    }
    m_combo_ConfigType = ComboUI_Custom::create_instance(m_pm, names);
    m_button_ConfigTypeEdit = ButtonUI_Custom::create_instance(m_pm, m_display.lastText);
    return true;
}

bool Preference_Control::ConfigType_List_get(std::vector<std::wstring>& names)
{
    KLOG_SCOPE();
    names.clear();
    const CSerialize_ConfigType& sets = GC_Helper::ConfigType();
    const int count = sets.item_count();
    for (int i = 0; i < count; ++i)
    {
        std::wstring name;
        if (!sets.item_name_get(i, name))
        {
            KLOG(Error) << "failure: configuration name " << i;
            return false;
        }
        names.push_back(name);
    }
    return true;
}

bool Preference_Control::Reload_ConfigType_2_Control()
{
    KLOG_SCOPE();
    std::vector<std::wstring> names;
    if (!ConfigType_List_get(names))
    {
        KLOG(Error) << "failure: the configuration names";
        return false;
    }
    ComboUI_Custom::comboBox_reload(m_combo_ConfigType, preference_userDataItems(names));
    DUI_Helper::str_2_comboBox_userData(GC_Helper::ConfigType().Current_Name_Get(), m_combo_ConfigType);
    return true;
}

bool Preference_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(3);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 3, 1);
    const std::pair<DuiLib::CLabelUI*, DuiLib::CControlUI*> rows[] = {
        {m_label_Font, m_combo_Font},
        {m_label_FontSize, m_edit_FontSize},
        {m_label_Language, m_combo_Language},
        {m_label_LengthUnit, m_combo_LengthUnit},
        {m_label_XFireResolution, m_combo_XFireResolution},
    };
    // A row whose value was not created is its label alone, across the row, so the rows below keep
    // their columns.
    for (const auto& [label, value] : rows)
    {
        if (!label)
            continue;
        if (!value)
        {
            m_grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false, 3, 1);
            continue;
        }
        m_grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    }
    if (m_combo_ConfigType && m_button_ConfigTypeEdit)
    {
        m_grid->AddData(m_label_ConfigType, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_grid->AddData(m_combo_ConfigType, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        m_grid->AddData(m_button_ConfigTypeEdit, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false);
    }
    else
    {
        m_grid->AddData(m_label_ConfigType, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false, 3, 1);
    }
    if (m_check_DoubleY)
        m_grid->AddData(m_check_DoubleY, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    return true;
}

bool Preference_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Preference::SCommonData values;
    Info_Preference::CommonData_get(values);
    // A stored value no item carries leaves that combo as it was.
    DUI_Helper::int32_2_comboBox(values.xFireResolutionMax, m_combo_XFireResolution);
    DUI_Helper::int32_2_comboBox(values.languageNext, m_combo_Language);
    DUI_Helper::int32_2_comboBox(values.lengthUnit, m_combo_LengthUnit);
    if (m_combo_ConfigType)
        DUI_Helper::str_2_comboBox_userData(values.configTypeName, m_combo_ConfigType);
    if (m_combo_Font && m_edit_FontSize)
    {
        const CSerialize_OptionBasic::SFontParam font = Kelmarsh::OptionBasic().FontParam_Get();
        DUI_Helper::str_2_comboBox_userData(font.fontName, m_combo_Font);
        m_fontSize_Value.show_int32(font.size);
    }
    if (m_check_DoubleY)
        DUI_Helper::bool_2_checkBox(GC_Helper::DPConfig().CommonData().DoubleY_Print, m_check_DoubleY);
    return true;
}

bool Preference_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Preference::SCommonData values;
    values.languageNext = DUI_Helper::comboBox_2_int32(m_combo_Language, 0);
    values.lengthUnit = DUI_Helper::comboBox_2_int32(m_combo_LengthUnit, 0);
    values.xFireResolutionMax = DUI_Helper::comboBox_2_int32(m_combo_XFireResolution, 0);
    values.configTypeName = DUI_Helper::comboBox_2_str_userData(m_combo_ConfigType);
    if (!Info_Preference::CommonData_set(values))
    {
        KLOG(Error) << "failure: the preferences were not stored";
        return false;
    }
    if (m_combo_Font && m_edit_FontSize)
    {
        // Only name and size are the page's; the style members stay as stored.
        CSerialize_OptionBasic::SFontParam font = Kelmarsh::OptionBasic().FontParam_Get();
        font.fontName = DUI_Helper::comboBox_2_str_userData(m_combo_Font);
        font.size = m_fontSize_Value.int32_get(font.size);
        if (!Kelmarsh::OptionBasic().FontParam_Set(font))
        {
            KLOG(Error) << "failure: the font was not stored";
            return false;
        }
    }
    return true;
}

bool Preference_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: store";
        return false;
    }
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure: show";
        return false;
    }
    return preference_post(EBrannochId::ConfigChanged_Tip);
}

bool Preference_Control::ConfigTypeEdit_Run()
{
    KLOG_SCOPE();
    auto* editor = new ConfigTypeEdit_Control();
    if (!editor->Create(m_pm->GetPaintWindow(), L"ConfigTypeEdit_Control", Preference_EditorStyle, 0))
    {
        KLOG(Error) << "failure: the configuration type editor's window";
        delete editor;
        return false;
    }
    editor->CenterWindow();
    editor->ShowModal();
    const bool reloaded = Reload_ConfigType_2_Control();
    const bool posted = preference_post(EBrannochId::ConfigType_List_Edited);
    delete editor;
    return reloaded && posted;
}

bool Preference_Control::On_DoubleY_Changed()
{
    KLOG_SCOPE();
    CSerialize_DPConfig& dp = GC_Helper::DPConfig();
    const SDPConfig_Common stored = dp.CommonData();
    SDPConfig_Common changed = stored;
    changed.DoubleY_Print = DUI_Helper::checkBox_2_bool(m_check_DoubleY);
    if (!dp.CommonData_Set(changed, true))
    {
        // The hot-parameter bar must not be told of a flag that is not in the file: the running
        // store and the box go back to what was stored.
        KLOG(Error) << "failure: the double-Y option was not stored";
        dp.CommonData_Set(stored, false);
        DUI_Helper::bool_2_checkBox(dp.CommonData().DoubleY_Print, m_check_DoubleY);
        return false;
    }
    return preference_post(EBrannochId::DoubleY_Option_Changed);
}

void Preference_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (msg.pSender == m_edit_FontSize && m_fontSize_Value.changed())
        {
            // A text refused, or one that reads as no change ("abc", "12.5" for the size in use),
            // leaves the edit showing the size in use.
            const int inUse = Kelmarsh::OptionBasic().FontParam_Get().size;
            const std::optional<int32_t> typed = m_fontSize_Value.int32_read(inUse);
            if (!typed || *typed == inUse || !On_UIData_Changed())
                m_fontSize_Value.show_int32(Kelmarsh::OptionBasic().FontParam_Get().size);
        }
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_combo_Font || msg.pSender == m_combo_Language || msg.pSender == m_combo_LengthUnit ||
            msg.pSender == m_combo_XFireResolution || msg.pSender == m_combo_ConfigType)
            On_UIData_Changed();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_ConfigTypeEdit)
            ConfigTypeEdit_Run();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        if (msg.pSender == m_check_DoubleY)
            On_DoubleY_Changed();
    }
}
