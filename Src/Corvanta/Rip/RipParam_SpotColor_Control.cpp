/*
 * Shows one spot-colour channel in two combos and four number edits and turns it back into a
 * record. Loading keeps a copy of the channel in m_channel, and reading back starts from that copy
 * and lays the control values over it. Each edit is paired with an EditShownValue, which tells a
 * real change from an edit that was merely visited. Notify filters the window's messages and
 * signals the owner, which then asks for the record.
 */
#include "RipParam_SpotColor_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "ESpotColor_De_Increase.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GridLayoutUI.h"
#include "RipPage_Kit.h"
#include "SSpotColorChannelControl.h"
#include "UIControls.h"

namespace
{
// Shared by the edits and the blank cells of the cross, which keeps its three columns equally
// wide.
constexpr int SpotPage_EdgeWidth = 80;

std::vector<std::pair<int, std::wstring>> spotPage_produceTypes()
{
    std::vector<std::pair<int, std::wstring>> items;
    // Gives six items, each carrying its enum number beside the text; selection and reading go by
    // the number. A produce type above 5 gets no item until this bound is raised.
    for (int value = 0; value <= 5; ++value)
        items.emplace_back(value, Enum_2_String::from_ESpotColor_ProduceType(static_cast<ESpotColor_ProduceType>(value)));
    return items;
}

std::wstring spotPage_deIncreaseText(ESpotColor_De_Increase value)
{
    return Enum_2_String::from_ESpotColor_De_Increase(value);
}
} // namespace

// m_channel is made before Initialize runs, so UI_2_DataParam has a record to start from even if
// no channel is ever loaded.
RipParam_SpotColor_Control::RipParam_SpotColor_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_channel(std::make_unique<SSpotColorChannelControl>())
{
    Initialize();
}

RipParam_SpotColor_Control::~RipParam_SpotColor_Control()
{
    // Pairs with Notifier_Add in Initialize, so that no message reaches a destroyed page.
    Notifier_Remove();
}

bool RipParam_SpotColor_Control::Initialize()
{
    KLOG_SCOPE();
    m_produceType_label = m_de_increase_label = nullptr;
    m_produceType = m_de_increase = nullptr;
    m_left = m_top = m_right = m_bottom = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    // Comes after the controls have their first values, so filling them is not taken for user
    // input.
    Notifier_Add();
    return true;
}

bool RipParam_SpotColor_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_produceType_label = RipPage_Kit::label_create(m_pm, CC_LocalString().StringResource(274));
    m_produceType = ComboUI_Custom::create_instance_int(m_pm, spotPage_produceTypes());
    const std::wstring decrease = spotPage_deIncreaseText(ESpotColor_De_Increase::decrease);
    const std::wstring increase = spotPage_deIncreaseText(ESpotColor_De_Increase::increase);
    // The label is put together from the two item texts, so label and list always use the same
    // words.
    m_de_increase_label = RipPage_Kit::label_create(m_pm, decrease + L"/" + increase);
    m_de_increase = ComboUI_Custom::create_instance_int(
        m_pm, {{static_cast<int>(ESpotColor_De_Increase::decrease), decrease}, {static_cast<int>(ESpotColor_De_Increase::increase), increase}});
    // The two arrays run in parallel: index 0 is left, 1 top, 2 right, 3 bottom. Reordering only
    // one of them would tie an edit to another edge's value.
    EditUI_Custom** edits[] = {&m_left, &m_top, &m_right, &m_bottom};
    EditShownValue* values[] = {&m_leftValue, &m_topValue, &m_rightValue, &m_bottomValue};
    for (size_t i = 0; i < 4; ++i)
    {
        *edits[i] = EditUI_Custom::create_instance(m_pm);
        (*edits[i])->SetFixedWidth(SpotPage_EdgeWidth);
        *values[i] = EditShownValue(*edits[i], EditShownValue::Form_Plain(0));
        // Gives each edit a shown value from the start, against which later typing can be
        // compared.
        values[i]->show_int32(0);
    }
    return true;
}

bool RipParam_SpotColor_Control::Initialize_Layout()
{
    auto* produceRow = new GridLayoutUI(2);
    produceRow->Spacing(8, 4);
    produceRow->AddData(m_produceType_label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    produceRow->AddData(m_produceType, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    // Sizes are fixed from the inside out, because an outer grid's preferred size depends on the
    // sizes of the grids in it.
    DUI_Helper::set_fixed_size(produceRow, produceRow->PreferredContainerSize());

    auto* deIncreaseRow = new GridLayoutUI(2);
    deIncreaseRow->Spacing(8, 4);
    deIncreaseRow->AddData(m_de_increase_label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    deIncreaseRow->AddData(m_de_increase, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    DUI_Helper::set_fixed_size(deIncreaseRow, deIncreaseRow->PreferredContainerSize());

    // The edges as a cross: top above, left and right at the ends, bottom below.
    auto* cross = new GridLayoutUI(3);
    cross->Spacing(4, 4);
    // Nine cells of a 3 x 3 grid, row by row, with null for a blank. Index 1 is the middle of the
    // first row, 3 and 5 are the ends of the second, 7 the middle of the third.
    DuiLib::CControlUI* cells[] = {nullptr, m_top, nullptr, m_left, nullptr, m_right, nullptr, m_bottom, nullptr};
    for (DuiLib::CControlUI* cell : cells)
    {
        // A blank must still be added as an empty label: the grid fills in order, and skipping the
        // first null would move the top edit into the left column.
        DuiLib::CControlUI* control = cell ? cell : RipPage_Kit::label_create(m_pm, L"", SpotPage_EdgeWidth);
        cross->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    }
    DUI_Helper::set_fixed_size(cross, cross->PreferredContainerSize());

    auto* block = new GridLayoutUI(1);
    block->Spacing(4, 4);
    block->AddData(deIncreaseRow, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    block->AddData(cross, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    DUI_Helper::set_fixed_size(block, block->PreferredContainerSize());

    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(produceRow, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    m_grid->AddData(block, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    return true;
}

bool RipParam_SpotColor_Control::DataParam(const SSpotColorChannelControl& channel)
{
    *m_channel = channel;
    // A value no item has leaves the selection as it is.
    ComboUI_Custom::select_int(static_cast<int>(channel.produceType()), m_produceType);
    // The channel stores a bool, while the combo items carry enum numbers; UI_2_DataParam makes
    // the reverse step.
    ComboUI_Custom::select_int(static_cast<int>(channel.isDecrease() ? ESpotColor_De_Increase::decrease : ESpotColor_De_Increase::increase),
                               m_de_increase);
    m_leftValue.show_int32(channel.de_increase_Left());
    m_topValue.show_int32(channel.de_increase_Top());
    m_rightValue.show_int32(channel.de_increase_Right());
    m_bottomValue.show_int32(channel.de_increase_Bottom());
    return true;
}

int RipParam_SpotColor_Control::edge_get(const EditShownValue& edge)
{
    return edge.int32_get(0);
}

bool RipParam_SpotColor_Control::UI_2_DataParam(SSpotColorChannelControl& channel)
{
    // Works on a copy, so m_channel stays as loaded and whatever the caller's channel held is
    // replaced at the end. Fields without a control, such as the name, come from here; the owner
    // finds the channel to update by that name.
    SSpotColorChannelControl shown = *m_channel;
    shown.produceType(static_cast<ESpotColor_ProduceType>(ComboUI_Custom::selected_int(m_produceType)));
    shown.isDecrease(ComboUI_Custom::comboBox_2_value(m_de_increase, static_cast<int>(ESpotColor_De_Increase::decrease)) ==
                     static_cast<int>(ESpotColor_De_Increase::decrease));
    // The four entries in their order, whatever length the loaded list had.
    shown.Decrease_list({edge_get(m_leftValue), edge_get(m_topValue), edge_get(m_rightValue), edge_get(m_bottomValue)});
    channel = shown;
    return true;
}

EditShownValue* RipParam_SpotColor_Control::edge_of(DuiLib::CControlUI* control)
{
    for (EditShownValue* edge : {&m_leftValue, &m_topValue, &m_rightValue, &m_bottomValue})
    {
        // The null test keeps a message without a sender from matching. For a control that is none
        // of the four edits the result is null, and Notify ignores the message.
        if (control && edge->edit() == control)
            return edge;
    }
    return nullptr;
}

void RipParam_SpotColor_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // Numbers are taken when the edit loses focus, not at each key: typing 12 signals once, and
    // not already at the 1.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        EditShownValue* edge = edge_of(msg.pSender);
        // An edit left with the text it showed changed nothing.
        if (!edge || !edge->changed())
            return;
        // A number beyond a 32-bit integer is refused: the edit shows its value again, the owner
        // is not told.
        const std::optional<int32_t> typed = edge->int32_read(0);
        if (!typed)
            return;
        // Accepted before the signal, because the owner's handler reads the page back through
        // UI_2_DataParam.
        edge->accept_int32(*typed);
        invoke_RunAction(1, this, nullptr);
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender && (msg.pSender == m_produceType || msg.pSender == m_de_increase))
    {
        // A pick needs no check or accept step, as the combo offers only valid items.
        invoke_RunAction(1, this, nullptr);
    }
}
