#include "Cali_ColorPosition_Control.h"

#include <cmath>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Info_Cali_ColorPosition.h"
#include "Info_Cali_HeadOverlap.h"
#include "MessageBoxUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;

namespace
{
std::wstring ColorPosition_Label(std::initializer_list<EStringResourceId> ids, EGeneralUnit unit)
{
    std::wstring text = CC_LocalString().StringConnect(ids);
    if (unit == EGeneralUnit::None)
        GeneralUnitHelper::AddCurrentUnitAbbreviation(text);
    else
        GeneralUnitHelper::AddCertainUnitAbbreviation(unit, text);
    return text;
}
} // namespace

Cali_ColorPosition_Control::Cali_ColorPosition_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    Initialize_Layout();
    Notifier_Add();
}

Cali_ColorPosition_Control::~Cali_ColorPosition_Control()
{
    Notifier_Remove();
}

bool Cali_ColorPosition_Control::Color_Index_vs_Name(std::vector<std::pair<int, std::wstring>>& list)
{
    KLOG_SCOPE();
    if (!CaliPageFrame::PatternColour_list(list))
        return Failure("pattern colours");
    return true;
}

bool Cali_ColorPosition_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    std::vector<std::pair<int, std::wstring>> colours;
    m_baseColor_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({420, 67}));
    if (!Color_Index_vs_Name(colours))
        return Failure("colour list of the base colour");
    m_baseColor_Control = ComboUI_Custom::create_instance_int(m_pm, colours);
    m_caliColor_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({51, 67}));
    if (!Color_Index_vs_Name(colours))
        return Failure("colour list of the calibration colour");
    m_caliColor_Control = ComboUI_Custom::create_instance_int(m_pm, colours);

    m_scanMode_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringResource(389));
    m_scanMode_Control = ComboUI_Custom::create_instance_int(
        m_pm, {{1, Enum_2_String::from_EScanMode_X(EScanMode_X(1))}, {2, Enum_2_String::from_EScanMode_X(EScanMode_X(2))}});
    m_fontSize_pixel_Label = CaliHeadAlign_Common::Label_create(m_pm, ColorPosition_Label({168, 403}, EGeneralUnit::Pixel));
    m_fontSize_pixel_Control = DUI_Helper::editBox_create(m_pm, true);
    m_shown_fontSize = EditShownValue(m_fontSize_pixel_Control, EditShownValue::Form_Plain());
    m_shown_fontSize.show_int32(CaliPage_FontSize_Whole(GC_Helper::CaliConfig_LineLocation().ColorPositionImage().fontSize));
    m_colorWidth_Label = CaliHeadAlign_Common::Label_create(m_pm, ColorPosition_Label({67, 499}, EGeneralUnit::None));
    m_colorWidth_Control = EditUI_Custom::create_instance(m_pm);
    m_shown_colorWidth = EditShownValue(m_colorWidth_Control, EditShownValue::Form_Length(2));
    m_intersectionWidth_Label = CaliHeadAlign_Common::Label_create(m_pm, ColorPosition_Label({225, 499}, EGeneralUnit::None));
    m_intersectionWidth_Control = EditUI_Custom::create_instance(m_pm);
    m_shown_intersectionWidth = EditShownValue(m_intersectionWidth_Control, EditShownValue::Form_Length(2));
    m_pixelValue_Label = CaliHeadAlign_Common::Label_create(m_pm, ColorPosition_Label({241, 226}, EGeneralUnit::Pixel));
    m_pixelValue_Control = EditUI_Custom::create_instance(m_pm);
    m_shown_pixelValue = EditShownValue(m_pixelValue_Control, EditShownValue::Form_Plain());
    m_unitPosition_Label = CaliHeadAlign_Common::Label_create(m_pm, ColorPosition_Label({328}, EGeneralUnit::None));
    m_unitPosition_Control = EditUI_Custom::create_instance(m_pm);
    m_unitPosition_Control->SetEnabled(false);
    m_unitYOffset_Label = CaliHeadAlign_Common::Label_create(m_pm, ColorPosition_Label({296}, EGeneralUnit::None));
    m_unitYOffset_Control = DUI_Helper::editBox_create(m_pm, true);
    m_unitYOffset_Control->SetEnabled(false);
    Initialize_Control_caliValue();
    if (GC_Helper::CaliConfig_LineLocation().ColorPositionImage().applyOption_visible)
    {
        m_applyOption_Control = CheckBoxUI_Custom::create_instance(m_pm, strings.StringConnect({20, 485, 448, 498, 186}));
        m_applyOption_Control->SetCheck(true, true);
    }
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(20));
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(339));
    return Update_ConfigFile_2_UI();
}

bool Cali_ColorPosition_Control::Initialize_Control_caliValue()
{
    const CSerialize_LocalString& strings = CC_LocalString();
    m_caliValue_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({51, 485}) + L"(" + strings.StringResource(293) + L")");
    m_caliValue_Control = EditUI_Custom::create_instance(m_pm);
    return EditUI_Custom::float_2_EditUI(0.0f, m_caliValue_Control, 2);
}

bool Cali_ColorPosition_Control::Initialize_Layout()
{
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    Initialize_Layout_main();
    Add(m_layout_main);
    return true;
}

bool Cali_ColorPosition_Control::Initialize_Layout_main()
{
    m_layout_main = new GridLayoutUI(2);
    m_layout_main->Spacing(4, 4);
    m_layout_main->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout_main);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_baseColor_Label, m_baseColor_Control},
        {m_caliColor_Label, m_caliColor_Control},
        {m_scanMode_Label, m_scanMode_Control},
        {m_fontSize_pixel_Label, m_fontSize_pixel_Control},
        {m_colorWidth_Label, m_colorWidth_Control},
        {m_intersectionWidth_Label, m_intersectionWidth_Control},
        {m_pixelValue_Label, m_pixelValue_Control},
        {m_unitPosition_Label, m_unitPosition_Control},
        {m_unitYOffset_Label, m_unitYOffset_Control},
        {m_caliValue_Label, m_caliValue_Control},
    };
    for (const auto& [label, control] : rows)
    {
        m_layout_main->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_layout_main->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    m_layout_main->AddData(GridData(m_applyOption_Control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, false, 2, 1));
    if (m_button_Apply && m_button_Print)
    {
        m_layout_button = new GridLayoutUI(2);
        m_layout_button->SetChildPadding(8);
        m_layout_button->AddData(m_button_Apply, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
        m_layout_button->AddData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
        DUI_Helper::set_fixed_size(m_layout_button, m_layout_button->PreferredContainerSize());
        m_layout_main->AddData(GridData(m_layout_button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false, 2, 1));
    }
    DUI_Helper::set_fixed_size(m_layout_main, m_layout_main->PreferredContainerSize());
    return true;
}

bool Cali_ColorPosition_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    const SColorPositionImage& image = GC_Helper::CaliConfig_LineLocation().ColorPositionImage();
    // A stored value without an item leaves its combo without selection.
    DUI_Helper::int32_2_comboBox(image.baseColorIndex, m_baseColor_Control);
    DUI_Helper::int32_2_comboBox(image.caliColorIndex, m_caliColor_Control);
    DUI_Helper::int32_2_comboBox(image.scanMode, m_scanMode_Control);
    m_shown_colorWidth.show_float(image.colorWidth);
    m_shown_intersectionWidth.show_float(image.intersectionWidth);
    m_shown_pixelValue.show_int32(image.pixelValue);

    const int colour = DUI_Helper::comboBox_2_int32(m_caliColor_Control, 0);
    float position = 0.0f;
    float offset = 0.0f;
    if (!Info_Cali_ColorPosition::UnitResults_mm_Get(colour, position, offset))
        return Failure("results of colour " + std::to_string(colour));
    EditUI_Custom::float_2_EditUI(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(position), m_unitPosition_Control, 4);
    EditUI_Custom::float_2_EditUI(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(offset), m_unitYOffset_Control, 4);
    return true;
}

bool Cali_ColorPosition_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SColorPositionImage image = config.ColorPositionImage();
    image.baseColorIndex = DUI_Helper::comboBox_2_int32(m_baseColor_Control, 0);
    image.caliColorIndex = DUI_Helper::comboBox_2_int32(m_caliColor_Control, 0);
    image.scanMode = DUI_Helper::comboBox_2_int32(m_scanMode_Control, 0);
    // An edit still showing its text stands for the exact stored value.
    image.colorWidth = m_shown_colorWidth.float_get(0.0f);
    image.intersectionWidth = m_shown_intersectionWidth.float_get(0.0f);
    image.pixelValue = m_shown_pixelValue.int32_get(0);
    if (!config.ColorPositionImage(image, true))
        return Failure("store the colour position pattern");
    m_shown_colorWidth.accept_float(image.colorWidth);
    m_shown_intersectionWidth.accept_float(image.intersectionWidth);
    m_shown_pixelValue.accept_int32(image.pixelValue);
    return true;
}

bool Cali_ColorPosition_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_ColorPosition_Control::m_fontSize_pixel_Control_KillFocus()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SColorPositionImage image = config.ColorPositionImage();
    // Typed and shown as a whole number of pixels; one beyond a 32-bit integer is refused and the
    // stored size shown again.
    const std::optional<float> typed = m_shown_fontSize.float_read(0.0f);
    if (!typed)
        return false;
    if (!(std::fabs(*typed) < 2147483648.0f))
    {
        m_shown_fontSize.refuse("beyond a 32-bit integer");
        return false;
    }
    const int32_t size = CaliPage_FontSize_Whole(*typed);
    image.fontSize = static_cast<float>(size);
    if (!config.ColorPositionImage(image, true))
        return Failure("store the font size");
    m_shown_fontSize.accept_int32(size);
    return true;
}

bool Cali_ColorPosition_Control::Apply_CalibrationValue(float value, std::wstring& message)
{
    KLOG_SCOPE();
    const bool relative = m_applyOption_Control ? m_applyOption_Control->GetCheck() : true;
    return Info_Cali_ColorPosition::Apply_CalibrationValue(value, relative, message);
}

bool Cali_ColorPosition_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store before the correction");
    // Passed as typed: no unit conversion, no rounding.
    float value = 0.0f;
    // A number beyond a float is not applied (logged with its text).
    if (!EditUI_Custom::EditUI_2_float(m_caliValue_Control, 0.0f, value))
        return Failure("a value beyond a float");
    std::wstring message;
    if (!Apply_CalibrationValue(value, message))
    {
        MessageBoxUI::MsgBox(m_pm ? m_pm->GetPaintWindow() : nullptr, message, L"Tips");
        return false;
    }
    EditUI_Custom::float_2_EditUI(0.0f, m_caliValue_Control, 2);
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_ColorPosition_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply");
    return true;
}

bool Cali_ColorPosition_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply before print");
    // A refusal of the queue is not reported here.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_ColorPosition);
    return true;
}

void Cali_ColorPosition_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect = [this](DuiLib::CControlUI* sender) { Notify_ItemSelect(sender); },
                                    .click = [this](DuiLib::CControlUI* sender) {
                                        if (!sender)
                                            return;
                                        if (sender == m_button_Print)
                                            m_button_Print_clicked();
                                        else if (sender == m_button_Apply)
                                            m_button_Apply_clicked();
                                    }});
}

bool Cali_ColorPosition_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    if (sender == m_fontSize_pixel_Control)
    {
        if (m_shown_fontSize.changed() && !m_fontSize_pixel_Control_KillFocus())
            return Failure("font size");
        return true;
    }
    const bool width = sender == m_colorWidth_Control || sender == m_intersectionWidth_Control;
    if (!width && sender != m_pixelValue_Control)
        return true;
    // Leaving an edit with the text the page showed stores nothing.
    const EditShownValue& shown =
        sender == m_colorWidth_Control ? m_shown_colorWidth : (sender == m_intersectionWidth_Control ? m_shown_intersectionWidth : m_shown_pixelValue);
    if (!shown.changed())
        return true;
    // An intersection wider than the colour is not stored, silently; the text stays.
    if (width && m_shown_intersectionWidth.float_get(0.0f) > m_shown_colorWidth.float_get(0.0f))
        return false;
    if (!On_UIData_Changed())
        return Failure("pattern settings");
    return true;
}

bool Cali_ColorPosition_Control::Notify_ItemSelect(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender || (sender != m_baseColor_Control && sender != m_caliColor_Control && sender != m_scanMode_Control))
        return true;
    if (!On_UIData_Changed())
        return Failure("colour choice");
    return true;
}

void Cali_ColorPosition_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SColorPositionImage copy = config.ColorPositionImage();
    copy.doubleClickFlag = true;
    // Memory only: the switch reaches the file with the next store of the record.
    if (!config.ColorPositionImage(copy, false))
        Failure("set the double-click switch");
}
