#include "Cali_OnePassLine_Control.h"

#include <algorithm>
#include <functional>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "Cali_Horizon_Setting_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;

Cali_OnePassLine_Control::Cali_OnePassLine_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Cali_OnePassLine_Control::~Cali_OnePassLine_Control()
{
    Notifier_Remove();
}

bool Cali_OnePassLine_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    m_setting_Control = new Cali_Horizon_Setting_Control(m_pm);
    m_separator = CaliPageFrame::Separator_create();
    if (!Initialize_Control_scanMode())
        return Failure("scan mode row");
    const SOnePassLineImage& image = GC_Helper::CaliConfig_OnePassLine().OnePassLineImage();
    m_blockWidth_cur_Label = CaliHeadAlign_Common::Label_create(m_pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(strings.StringConnect({41, 499})));
    m_blockWidth_cur_Control = EditUI_Custom::create_instance(m_pm);
    m_shown_blockWidth = EditShownValue(m_blockWidth_cur_Control, EditShownValue::Form_Length(2));
    m_shown_blockWidth.show_float(image.blockWidth_mm);
    m_interval_cur_Label = CaliHeadAlign_Common::Label_create(m_pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(strings.StringResource(226)));
    m_interval_cur_Control = EditUI_Custom::create_instance(m_pm);
    m_shown_interval = EditShownValue(m_interval_cur_Control, EditShownValue::Form_Length(2));
    m_shown_interval.show_float(image.interval_mm);
    std::wstring fontLabel = strings.StringConnect({168, 403});
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pixel, fontLabel);
    m_fontSizeOfTitle_Label = CaliHeadAlign_Common::Label_create(m_pm, fontLabel);
    m_fontSizeOfTitle_Control = EditUI_Custom::create_instance(m_pm);
    m_shown_fontSize = EditShownValue(m_fontSizeOfTitle_Control, EditShownValue::Form_Plain(2));
    m_shown_fontSize.show_float(image.fontSizeOfTitle);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(339));
    return true;
}

bool Cali_OnePassLine_Control::Initialize_Control_scanMode()
{
    m_scanMode_x_Label = CaliHeadAlign_Common::Label_create(m_pm, CC_LocalString().StringResource(389));
    m_scanMode_x_Control = ComboUI_Custom::create_instance_int(
        m_pm, {{1, Enum_2_String::from_EScanMode_X(EScanMode_X(1))}, {2, Enum_2_String::from_EScanMode_X(EScanMode_X(2))}});
    // A stored mode without an item leaves the box without selection.
    ComboUI_Custom::select_int(static_cast<int>(GC_Helper::CaliConfig_OnePassLine().OnePassLineImage().scanMode_x), m_scanMode_x_Control);
    return true;
}

bool Cali_OnePassLine_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    if (!Initialize_Layout_main())
        return Failure("main grid");
    Add(m_layout_main);
    return true;
}

bool Cali_OnePassLine_Control::Initialize_Layout_main()
{
    m_layout_main = new GridLayoutUI(1);
    m_layout_main->Spacing(4, 4);
    m_layout_main->Margins(8, 8, 8, 8);
    m_layout_main->AddData(m_setting_Control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_layout_main->AddData(m_separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);

    auto* values = new GridLayoutUI(2);
    values->Spacing(4, 4);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_scanMode_x_Label, m_scanMode_x_Control},
        {m_blockWidth_cur_Label, m_blockWidth_cur_Control},
        {m_interval_cur_Label, m_interval_cur_Control},
        {m_fontSizeOfTitle_Label, m_fontSizeOfTitle_Control},
    };
    for (const auto& [label, control] : rows)
    {
        values->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        values->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    DUI_Helper::set_fixed_size(values, values->PreferredContainerSize());
    m_layout_main->AddData(values, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);

    m_layout_button = new GridLayoutUI(2);
    m_layout_button->SetChildPadding(8);
    m_layout_button->AddData(m_button_Empty, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
    m_layout_button->AddData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
    m_layout_button->ColumnCount(std::max(1, m_layout_button->DataCount()));
    DUI_Helper::set_fixed_size(m_layout_button, m_layout_button->PreferredContainerSize());
    m_layout_main->AddData(m_layout_button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false, 2, 1);
    DUI_Helper::set_fixed_size(m_layout_main, m_layout_main->PreferredContainerSize());
    return true;
}

bool Cali_OnePassLine_Control::Image_Store(const char* what, const std::function<void(SOnePassLineImage&)>& change)
{
    KLOG_SCOPE();
    // Each store starts from the stored record and changes its own field: a value another page
    // stored meanwhile stays as it was stored.
    CSerialize_CaliConfig_OnePassLine& config = GC_Helper::CaliConfig_OnePassLine();
    SOnePassLineImage copy = config.OnePassLineImage();
    change(copy);
    if (!config.OnePassLineImage_Set(copy, true))
        return Failure(std::string("store the ") + what);
    return true;
}

bool Cali_OnePassLine_Control::Value_Store(const char* what, float SOnePassLineImage::*field, EditShownValue& shown)
{
    // A changed text is converted from the shown unit.
    const float value = shown.float_get(0.0f);
    if (!Image_Store(what, [field, value](SOnePassLineImage& image) { image.*field = value; }))
        return false;
    shown.accept_float(value);
    return true;
}

bool Cali_OnePassLine_Control::m_scanMode_x_Control_SelectChanged()
{
    const int mode = ComboUI_Custom::selected_int(m_scanMode_x_Control);
    return Image_Store("scan mode", [mode](SOnePassLineImage& image) { image.scanMode_x = static_cast<EScanMode_X>(mode); });
}

bool Cali_OnePassLine_Control::m_blockWidth_cur_Control_KillFocus()
{
    return Value_Store("block width", &SOnePassLineImage::blockWidth_mm, m_shown_blockWidth);
}

bool Cali_OnePassLine_Control::m_interval_cur_Control_KillFocus()
{
    return Value_Store("interval", &SOnePassLineImage::interval_mm, m_shown_interval);
}

bool Cali_OnePassLine_Control::m_fontSizeOfTitle_Control_KillFocus()
{
    // Plain form: the number as typed, no unit conversion.
    return Value_Store("title font size", &SOnePassLineImage::fontSizeOfTitle, m_shown_fontSize);
}

void Cali_OnePassLine_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Leaving an edit with the text the page showed stores nothing.
                                            if (sender == m_fontSizeOfTitle_Control && m_shown_fontSize.changed())
                                                m_fontSizeOfTitle_Control_KillFocus();
                                            else if (sender == m_blockWidth_cur_Control && m_shown_blockWidth.changed())
                                                m_blockWidth_cur_Control_KillFocus();
                                            else if (sender == m_interval_cur_Control && m_shown_interval.changed())
                                                m_interval_cur_Control_KillFocus();
                                        },
                                    .itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender && sender == m_scanMode_x_Control)
                                                m_scanMode_x_Control_SelectChanged();
                                        },
                                    .click =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Nothing is stored first: a focused box commits on its
                                            // "killfocus", which comes before this click.
                                            if (sender && sender == m_button_Print)
                                                Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_OnePassLine);
                                        }});
}

void Cali_OnePassLine_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_OnePassLine& config = GC_Helper::CaliConfig_OnePassLine();
    SOnePassLineImage copy = config.OnePassLineImage();
    copy.doubleClick_flag = true;
    // Memory only: the switch reaches the file with the next store of the record.
    if (!config.OnePassLineImage_Set(copy, false))
        Failure("set the double-click switch");
}
