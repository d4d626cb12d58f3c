#include "HeadSetting_U_Item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CheckBoxUI_Custom.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_PageKit.h"
#include "McuInfoPage_Kit.h"
#include "McuInfo_Decode.h"
#include "Info_HeadSetting_Waveform.h"
#include "PS_Helper.h"
#include "StringUtils.h"
#include "UIControls.h"

namespace
{
// Register steps per volt of the offset registers, and the limits the device layer takes.
constexpr double UItem_CodesPerVolt = 24.38095;
constexpr int UItem_CodeUpper = 130;
constexpr int UItem_CodeLower = -1024;
// Access function of the engineer-only head controls.
constexpr int UItem_EngineerFunction = 19;

// Head boards whose heads have two offset registers each.
bool UItem_PairedRegisters(int boardType)
{
    return boardType == 193 || boardType == 194 || boardType == 198 || boardType == 202;
}

// The register value of an offset: truncated toward zero, within 16 bits so that the conversion
// stays defined (the device layer limits it further).
int32_t UItem_Code(float volts)
{
    const double code = static_cast<double>(volts) * UItem_CodesPerVolt;
    if (!std::isfinite(code))
        return 0;
    return static_cast<int32_t>(std::clamp(code, -32768.0, 32767.0));
}
} // namespace

HeadSetting_U_Item::HeadSetting_U_Item(DuiLib::CPaintManagerUI* pm, int headCount)
    : ICustomNotifier(pm), m_pm(pm), m_headCount(std::max(0, headCount))
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the page of " << m_headCount << " heads";
        return;
    }
    for (size_t head = 0; head < m_rows.size(); ++head)
        m_rows[head].shown.show_float(GC_Helper::HeadSetting().Waveform().VoltOffseUsb_Get(static_cast<int>(head)));
    Notifier_Add();
}

HeadSetting_U_Item::~HeadSetting_U_Item()
{
    Notifier_Remove();
}

bool HeadSetting_U_Item::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_label_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({490, 74}));
    for (int head = 0; head < m_headCount; ++head)
    {
        SHeadRow row;
        row.label = HeadSetting_U_PageKit::HeadLabel_create(m_pm, head + 1);
        row.edit = EditUI_Custom::create_instance(m_pm);
        row.shown = EditShownValue(row.edit, EditShownValue::Form_Plain(2));
        m_rows.push_back(row);
    }
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(20));
    m_check_onlyRegister = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({299, 367}));
    DUI_Helper::bool_2_checkBox(GC_Helper::PrinterProperty().IsOnlyModifyRegister(), m_check_onlyRegister);
    m_label_baseVoltage = DUI_Helper::label_create(m_pm, texts.StringConnect({257, 33, 490}), false);
    m_label_baseVoltage->SetAttribute(L"align", L"center");
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_baseVoltage);
    m_edit_baseVoltage = EditUI_Custom::create_instance(m_pm);
    m_baseVoltage_shown = EditShownValue(m_edit_baseVoltage, EditShownValue::Form_Plain(2));
    m_baseVoltage_shown.show_float(GC_Helper::PrinterProperty().BaseVoltageOfWaveform());
    m_edit_baseVoltage->SetEnabled(false);
    return m_label_title && m_button_Apply && m_check_onlyRegister && m_label_baseVoltage && m_edit_baseVoltage;
}

bool HeadSetting_U_Item::Initialize_Layout()
{
    KLOG_SCOPE();
    const std::vector<std::pair<int, int>> blocks = McuInfo_Decode::Blocks_Get(m_headCount);
    // The heads of the widest block, then the column of the limit.
    const int width = blocks.empty() ? 0 : blocks.front().second - blocks.front().first;
    const int columns = width + 1;
    m_grid = new GridLayoutUI(columns);
    m_grid->Spacing(1, 4);
    m_grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_grid->AddData(m_label_title, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, columns);
    for (size_t block = 0; block < blocks.size(); ++block)
    {
        const auto [first, end] = blocks[block];
        const int blanks = width - (end - first);
        for (int head = first; head < end; ++head)
            m_grid->AddData(m_rows[static_cast<size_t>(head)].label, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, true, false);
        for (int blank = 0; blank < blanks; ++blank)
            m_grid->AddData(HeadSetting_U_PageKit::Blank_create(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        // The first block ends with the limit, a second one with a blank label and the register option.
        if (block == 0)
            m_grid->AddData(m_label_baseVoltage, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, true, false);
        else
            m_grid->AddData(HeadSetting_U_PageKit::Blank_create(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        for (int head = first; head < end; ++head)
            m_grid->AddData(m_rows[static_cast<size_t>(head)].edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        for (int blank = 0; blank < blanks; ++blank)
            m_grid->AddData(HeadSetting_U_PageKit::Blank_create(), GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        if (block == 0)
            m_grid->AddData(m_edit_baseVoltage, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        else
            m_grid->AddData(m_check_onlyRegister, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false);
    }
    if (blocks.size() <= 1)
    {
        m_grid->AddData(m_check_onlyRegister, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false);
        m_grid->AddData(m_button_Apply, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false, std::max(1, width));
    }
    else
    {
        m_grid->AddData(m_button_Apply, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false, columns);
    }
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

void HeadSetting_U_Item::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE(); // the page's handlers report in this scope
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        Edit_KillFocus(msg.pSender);
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Apply)
            m_button_Apply_clicked();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        if (msg.pSender == m_check_onlyRegister &&
            !GC_Helper::PrinterProperty().IsOnlyModifyRegister(DUI_Helper::checkBox_2_bool(m_check_onlyRegister), true))
            KLOG(Error) << "failure: the register option was not stored";
    }
}

void HeadSetting_U_Item::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type == DuiLib::UIEVENT_DBLCLICK && event.pSender == m_label_baseVoltage && m_edit_baseVoltage &&
        BI_Helper::SoftPassword_get().permit_function(EFunctionId(UItem_EngineerFunction)))
        m_edit_baseVoltage->SetEnabled(true);
}

bool HeadSetting_U_Item::Edit_KillFocus(DuiLib::CControlUI* sender)
{
    if (!sender)
        return false;
    if (sender == m_edit_baseVoltage)
        return BaseVoltage_Left();
    for (size_t head = 0; head < m_rows.size(); ++head)
        if (sender == m_rows[head].edit)
            return Offset_Left(head);
    return true;
}

bool HeadSetting_U_Item::BaseVoltage_Left()
{
    KLOG_SCOPE();
    bool stored = true;
    // Left as shown, the edit stands for the stored limit: nothing is written back rounded.
    if (m_baseVoltage_shown.changed())
    {
        // A number beyond a float is refused and the stored limit shown again.
        const std::optional<float> typed = m_baseVoltage_shown.float_read(0.0f);
        const float volts = typed.value_or(0.0f);
        stored = typed && GC_Helper::PrinterProperty().BaseVoltageOfWaveform(volts, true);
        if (stored)
            m_baseVoltage_shown.accept_float(volts);
        else if (typed)
            KLOG(Error) << "failure: the base-voltage limit " << volts << " was not stored";
    }
    m_edit_baseVoltage->SetEnabled(false);
    return stored;
}

bool HeadSetting_U_Item::Offset_Left(size_t head)
{
    KLOG_SCOPE();
    SHeadRow& row = m_rows[head];
    // Left as shown, the edit stands for the head's exact offset.
    if (!row.shown.changed())
        return true;
    const std::optional<float> typed = row.shown.float_read(0.0f);
    if (!typed)
        return false;
    float offset = *typed;
    const float base = HeadSetting_U_PageKit::BaseVoltage_Get(static_cast<int>(head));
    const float limit = GC_Helper::PrinterProperty().BaseVoltageOfWaveform();
    if (base + offset > limit)
    {
        const CSerialize_LocalString& texts = CC_LocalString();
        const std::wstring warning = texts.StringConnect({296, 490}) + L"+" + texts.StringConnect({33, 490}) + L">" +
                                     texts.StringConnect({257, 33, 490, 485});
        McuInfoPage_Kit::Text_Post(warning);
        offset = limit - base;
        row.shown.show_float(offset);
    }
    else
    {
        row.shown.accept_float(offset);
    }
    if (!GC_Helper::HeadSetting().Waveform().VoltOffseUsb_Set(static_cast<int>(head), offset))
    {
        KLOG(Error) << "failure: the offset " << offset << " of head " << head + 1 << " was not taken";
        return false;
    }
    return true;
}

bool HeadSetting_U_Item::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    std::wstring error;
    if (!Info_HeadSetting_Waveform::USerialize(error))
        KLOG(Error) << "failure: " << StringUtils::wstring_2_string(error, CCharSetName::UTF_8);
    if (GC_Helper::PrinterProperty().IsOnlyModifyRegister())
    {
        if (!PrintHeadVoltage_DevSet())
            KLOG(Error) << "failure: the offset registers";
        return true;
    }
    // Outside Ready the start-up ignores the request, and the overlay would wait for a write that
    // never runs: the operator is told instead.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        McuInfoPage_Kit::Text_Post(CC_LocalString().StringResource(349));
        return true;
    }
    if (!CM_Helper::post_message(EBrannochId::Waveform_Write_Start, nullptr, 0))
    {
        KLOG(Error) << "failure: the waveform write was not requested";
        return false;
    }
    return true;
}

bool HeadSetting_U_Item::PrintHeadVoltage_DevSet()
{
    KLOG_SCOPE();
    const bool paired = UItem_PairedRegisters(static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get()));
    for (int head = 0; head < static_cast<int>(m_rows.size()); ++head)
    {
        const int32_t code = UItem_Code(GC_Helper::HeadSetting().Waveform().VoltOffseUsb_Get(head));
        const std::vector<int> indices = paired ? std::vector<int>{2 * head + 1, 2 * head + 2} : std::vector<int>{head + 1};
        for (const int index : indices)
        {
            int32_t value = code;
            if (!DLM_Helper::SetPrintHeadOffsetVoltage(index, &value, UItem_CodeUpper, UItem_CodeLower))
            {
                KLOG(Error) << "failure: offset " << code << " of head " << head + 1 << " into register " << index;
                return false;
            }
        }
    }
    return true;
}
