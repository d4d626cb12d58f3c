#include "Cali_NozzleAbandon_Print_Control.h"

#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EAbandonRepair.h"
#include "EPrintType.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_Win.h"

using CaliPageFrame::Failure;

Cali_NozzleAbandon_Print_Control::Cali_NozzleAbandon_Print_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    // The page is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    Initialize_Layout();
    Add(m_layout_main);
    Notifier_Add();
}

Cali_NozzleAbandon_Print_Control::~Cali_NozzleAbandon_Print_Control()
{
    Notifier_Remove();
}

DuiLib::CLabelUI* Cali_NozzleAbandon_Print_Control::Label_create(const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(m_pm, text, true);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    return label;
}

bool Cali_NozzleAbandon_Print_Control::Initialize_Control()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    Initialize_Control_repairMode();
    if (!Initialize_Control_fontName())
        return false;
    Initialize_Control_fontSize_nozzleIndex();
    Initialize_Control_fontSize_unitName();
    const SNozzleAbandonImage& image = GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage();
    m_label_spitOne_Width_cur = Label_create(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({293, 499})));
    m_spitOne_Width_cur_Control = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Length(2));
    m_spitOne_Width_cur_Control.show_float(image.spitOne_Width_cur);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(339));
    return true;
}

bool Cali_NozzleAbandon_Print_Control::Initialize_Control_repairMode()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_label_repairMode = Label_create(texts.StringConnect({369, 274}));
    std::vector<std::pair<int, std::wstring>> modes;
    for (int mode = 0; mode <= 3; ++mode)
        modes.emplace_back(mode, Enum_2_String::from_EAbandonRepair(EAbandonRepair(mode)));
    m_repairMode_Control = ComboUI_Custom::create_instance_int(m_pm, modes);
    // A stored mode the page does not offer (the data side's 4) shows no selection and stays stored.
    ComboUI_Custom::select_int(GC_Helper::CaliConfig_NozzleAbandon().commonData().repairMode, m_repairMode_Control);
    return true;
}

bool Cali_NozzleAbandon_Print_Control::Initialize_Control_fontName()
{
    KLOG_SCOPE();
    m_label_fontName = Label_create(CC_LocalString().StringConnect({168, 285}));
    std::vector<std::wstring> fonts;
    if (!StaticHelper_Win::FontNameList_get(fonts))
        return Failure("font list");
    m_fontName_Control = ComboUI_Custom::create_instance(m_pm, fonts);
    // A font that is not installed selects nothing; it is replaced only by a pick.
    DUI_Helper::str_2_comboBox_userData(GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage().font_name(), m_fontName_Control);
    return true;
}

bool Cali_NozzleAbandon_Print_Control::Initialize_Control_fontSize_nozzleIndex()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_label_fontSize_nozzleIndex =
        Label_create(texts.StringConnect({168, 403}) + L"(" + texts.StringResource(199) + L"," + texts.StringResource(323) + L")");
    m_fontSize_nozzleIndex_Control = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(0));
    m_fontSize_nozzleIndex_Control.show_int32(GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage().fontSize_nozzleIndex);
    return true;
}

bool Cali_NozzleAbandon_Print_Control::Initialize_Control_fontSize_unitName()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_label_fontSize_unitName =
        Label_create(texts.StringConnect({168, 403}) + L"(" + texts.StringResource(285) + L"," + texts.StringResource(323) + L")");
    m_fontSize_unitName_Control = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(0));
    m_fontSize_unitName_Control.show_int32(GC_Helper::CaliConfig_NozzleAbandon().NozzleAbandonImage().fontSize_unitName);
    return true;
}

bool Cali_NozzleAbandon_Print_Control::Initialize_Layout()
{
    m_layout_main = new GridLayoutUI(2);
    m_layout_main->Spacing(4, 4);
    m_layout_main->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout_main);
    const struct
    {
        DuiLib::CControlUI* label;
        DuiLib::CControlUI* control;
        bool grab;
    } rows[] = {
        {m_label_repairMode, m_repairMode_Control, true},
        {m_label_fontName, m_fontName_Control, true},
        {m_label_fontSize_nozzleIndex, m_fontSize_nozzleIndex_Control.edit(), true},
        {m_label_fontSize_unitName, m_fontSize_unitName_Control.edit(), true},
        {m_label_spitOne_Width_cur, m_spitOne_Width_cur_Control.edit(), false},
    };
    // Rows not built after a failed font list take no cell.
    for (const auto& row : rows)
    {
        if (row.label)
            m_layout_main->AddData(row.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        if (row.control)
            m_layout_main->AddData(row.control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, row.grab, false);
    }
    if (m_button_Print)
        m_layout_main->AddData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, false, false, 2, 1);
    DUI_Helper::set_fixed_size(m_layout_main, m_layout_main->PreferredContainerSize());
    return true;
}

void Cali_NozzleAbandon_Print_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender == m_fontSize_nozzleIndex_Control.edit())
                                                m_fontSize_nozzleIndex_Control_valueChanged();
                                            else if (sender == m_fontSize_unitName_Control.edit())
                                                m_fontSize_unitName_Control_valueChanged();
                                            else if (sender == m_spitOne_Width_cur_Control.edit())
                                                m_spitOne_Width_cur_Control_valueChanged();
                                        },
                                    .itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender == m_repairMode_Control)
                                                m_repairMode_Control_valueChanged();
                                            else if (sender == m_fontName_Control)
                                                m_fontName_Control_valueChanged();
                                        },
                                    .click =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender == m_button_Print)
                                                m_button_Print_clicked();
                                        }});
}

void Cali_NozzleAbandon_Print_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK || !event.pSender || event.pSender != m_label_repairMode)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    SNozzleAbandon_Common copy(config.commonData());
    copy.doubleClickFlag = 1;
    // Memory only: the flag lives for the running program.
    if (!config.commonData_Set(copy, false))
        Failure("set the double-click flag");
}

bool Cali_NozzleAbandon_Print_Control::m_repairMode_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    SNozzleAbandon_Common copy(config.commonData());
    copy.repairMode = m_repairMode_Control->GetCurSel() < 0 ? 0 : ComboUI_Custom::selected_int(m_repairMode_Control);
    if (!config.commonData_Set(copy, true))
        return Failure("store the repair mode");
    return true;
}

bool Cali_NozzleAbandon_Print_Control::m_fontName_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    SNozzleAbandonImage copy(config.NozzleAbandonImage());
    copy.font_name(DUI_Helper::comboBox_2_str_userData(m_fontName_Control));
    if (!config.NozzleAbandonImage(copy, true))
        return Failure("store the font name");
    return true;
}

bool Cali_NozzleAbandon_Print_Control::m_fontSize_nozzleIndex_Control_valueChanged()
{
    KLOG_SCOPE();
    // Left as shown: nothing to store.
    if (!m_fontSize_nozzleIndex_Control.changed())
        return true;
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    SNozzleAbandonImage copy(config.NozzleAbandonImage());
    copy.fontSize_nozzleIndex = m_fontSize_nozzleIndex_Control.int32_get(0);
    if (!config.NozzleAbandonImage(copy, true))
        return Failure("store the nozzle index font size");
    m_fontSize_nozzleIndex_Control.accept_int32(copy.fontSize_nozzleIndex);
    return true;
}

bool Cali_NozzleAbandon_Print_Control::m_fontSize_unitName_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_fontSize_unitName_Control.changed())
        return true;
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    SNozzleAbandonImage copy(config.NozzleAbandonImage());
    copy.fontSize_unitName = m_fontSize_unitName_Control.int32_get(0);
    if (!config.NozzleAbandonImage(copy, true))
        return Failure("store the unit name font size");
    m_fontSize_unitName_Control.accept_int32(copy.fontSize_unitName);
    return true;
}

bool Cali_NozzleAbandon_Print_Control::m_spitOne_Width_cur_Control_valueChanged()
{
    KLOG_SCOPE();
    // A width shown rounded in inches is not written back rounded.
    if (!m_spitOne_Width_cur_Control.changed())
        return true;
    CSerialize_CaliConfig_NozzleAbandon& config = GC_Helper::CaliConfig_NozzleAbandon();
    SNozzleAbandonImage copy(config.NozzleAbandonImage());
    copy.spitOne_Width_cur = m_spitOne_Width_cur_Control.float_get(0.0f);
    if (!config.NozzleAbandonImage(copy, true))
        return Failure("store the spit width");
    m_spitOne_Width_cur_Control.accept_float(copy.spitOne_Width_cur);
    return true;
}

bool Cali_NozzleAbandon_Print_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // The queue refuses unless the printer is ready and nothing waits; the page does not report it.
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_NozzleAbandon))
        KLOG(Info) << "the queue did not take pattern 19";
    return true;
}
