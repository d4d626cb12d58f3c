#include "PwcConfigEdit_Control.h"

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_PWCConfigTool.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Input_Control.h"
#include "MessageBoxUI.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PwcCopyCleanParam_Control.h"
#include "PwcEdit_Common.h"
#include "StringUtils.h"

PwcConfigEdit_Control::PwcConfigEdit_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcConfigEdit_Control::~PwcConfigEdit_Control()
{
    Notifier_Remove();
}

bool PwcConfigEdit_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_cleanTypeLabel = nullptr;
    m_cleanTypeCombo = nullptr;
    m_list = nullptr;
    m_buttons.clear();
    m_mainGrid = m_cleanTypeRow = m_buttonRow = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: Initialize_Control";
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    SetInset(RECT{0, 0, 0, 0});
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: Initialize_Layout";
        return false;
    }
    DUI_Helper::adjust_fixed_size(this, m_mainGrid->PreferredContainerSize());
    Add(m_mainGrid);
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: Notifier_Add";
        return false;
    }
    return true;
}

bool PwcConfigEdit_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = m_pm;
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(pm, texts.StringConnect({60, 74}));
    m_buttons = PwcEdit_Common::Buttons_Create(pm);

    m_cleanTypeLabel = DUI_Helper::label_create(pm, texts.StringResource(274), false);
    DUI_Helper::Update_FixedSize_by_Text(pm, m_cleanTypeLabel);
    std::vector<std::pair<int, std::wstring>> items;
    for (const EPwcCleanType type : {EPwcCleanType::Operator_2, EPwcCleanType::Auto, EPwcCleanType::Operator_1})
        items.emplace_back(static_cast<int>(type), Enum_2_String::from_EPwcCleanType(type));
    m_cleanTypeCombo = ComboUI_Custom::create_instance_int(pm, items);
    // A stored type the combo lacks leaves it without a selection; the preset sends no change.
    ComboUI_Custom::value_2_comboBox(static_cast<int>(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get().cleanType),
                                     m_cleanTypeCombo);

    m_list = DUI_Helper::ListUI_Create();
    PwcEdit_Common::List_Setup(m_list, false);
    auto* header = new DuiLib::CListHeaderUI();
    header->Add(DUI_Helper::ListHeaderItemUI_Create(texts.StringResource(285)));
    m_list->Add(header);
    if (!Update_List(0))
    {
        KLOG(Error) << "failure: Update_List";
        return false;
    }
    return true;
}

bool PwcConfigEdit_Control::Initialize_Layout()
{
    m_mainGrid = new GridLayoutUI(2);
    m_mainGrid->Spacing(8, 8);
    m_mainGrid->Margins(8, 8, 8, 8);
    // The grid's own area (margins and gaps) belongs to the page, whose bottom edge is dragged.
    m_mainGrid->SetMouseEnabled(false);
    m_mainGrid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
    m_mainGrid->AddData(m_list, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true, 2, 1);

    m_cleanTypeRow = new GridLayoutUI(2);
    m_cleanTypeRow->SetChildPadding(8);
    m_cleanTypeRow->AddData(m_cleanTypeLabel);
    m_cleanTypeRow->AddData(m_cleanTypeCombo);
    DUI_Helper::set_fixed_size(m_cleanTypeRow, m_cleanTypeRow->PreferredContainerSize());
    m_mainGrid->AddData(m_cleanTypeRow, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);

    m_buttonRow = PwcEdit_Common::ButtonRow_Create(m_buttons);
    m_mainGrid->AddData(m_buttonRow, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false);
    return true;
}

int PwcConfigEdit_Control::cleanType_current() const
{
    return ComboUI_Custom::comboBox_2_value(m_cleanTypeCombo, 0);
}

int PwcConfigEdit_Control::CurSel_Get() const
{
    return PwcEdit_Common::List_Selected(m_list);
}

int PwcConfigEdit_Control::CleanType_Get() const
{
    return cleanType_current();
}

bool PwcConfigEdit_Control::Update_List(int select)
{
    KLOG_SCOPE();
    if (!m_list)
    {
        KLOG(Error) << "failure: no list";
        return false;
    }
    const CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    std::vector<std::vector<std::wstring>> rows;
    if (const CPWCConfigCleanData* data = tool.PWCConfigCleanData_Get(tool.PwcConfigToolCommon_Get().cleanType))
    {
        for (const CPWCConfigCleanData_Sub& programme : data->ConfigCleanData_Sub_Array_Get())
            rows.push_back({programme.NameKey_Get()});
    }
    PwcEdit_Common::List_Rows(m_list, rows, select);
    invoke_RunAction(EActionType_PwcConfigEdit_Control_Refresh, this, nullptr);
    return true;
}

bool PwcConfigEdit_Control::store_save_and_list(int select)
{
    KLOG_SCOPE();
    bool saved = GC_Helper::PWCConfigTool().Serialize();
    if (!saved)
        KLOG(Error) << "failure: Serialize of the cleaning programmes";
    // The store holds the change in memory either way: the rows follow it.
    return Update_List(select) && saved;
}

bool PwcConfigEdit_Control::m_cleanTypeControl_currentTextChanged()
{
    KLOG_SCOPE();
    SPwcConfigToolCommon common = GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get();
    common.cleanType = static_cast<EPwcCleanType>(cleanType_current());
    if (!GC_Helper::PWCConfigTool().PwcConfigToolCommon_Set(common))
    {
        KLOG(Error) << "failure: PwcConfigToolCommon_Set";
        // The buttons act on the combo's type: it goes back to the type the list shows.
        ComboUI_Custom::value_2_comboBox(static_cast<int>(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get().cleanType),
                                         m_cleanTypeCombo);
        return false;
    }
    return Update_List(0);
}

bool PwcConfigEdit_Control::name_ask(const std::wstring& preset, std::wstring& name)
{
    Input_Control input;
    input.title = CC_LocalString().StringResource(274);
    const auto fill = [&] {
        if (input.edit)
            input.edit->SetText(preset.c_str());
    };
    if (!PwcEdit_Common::Dialog_Run(input, m_pm ? m_pm->GetPaintWindow() : nullptr, L"input_control", fill))
        return false;
    if (input.result != Input_Control::Result_Ok)
        return false;
    name = EditUI_Custom::EditUI_2_str(input.edit);
    return true;
}

bool PwcConfigEdit_Control::m_button_Add_clicked()
{
    KLOG_SCOPE();
    std::wstring name;
    if (!name_ask(std::wstring(), name))
        return false;
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    const auto type = static_cast<EPwcCleanType>(cleanType_current());
    if (name.empty() || tool.CleanParam_Exist(type, name))
    {
        // Shown by the main window: an empty name, or one the clean type has already.
        if (!CM_Helper::post_message_Text(CC_LocalString().StringConnect({285, 148})))
            KLOG(Error) << "failure: post the text message";
        return false;
    }
    if (!tool.CleanParam_Add(type, name))
    {
        KLOG(Error) << "failure: CleanParam_Add " << StringUtils::wstring_2_string(name);
        return false;
    }
    return Update_List(tool.CleanParam_Count(type) - 1);
}

bool PwcConfigEdit_Control::Edit_Cur_Item()
{
    KLOG_SCOPE();
    const int selected = CurSel_Get();
    if (selected < 0)
        return false;
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    const auto type = static_cast<EPwcCleanType>(cleanType_current());
    CPWCConfigCleanData* data = tool.PWCConfigCleanData_Get(type);
    CPWCConfigCleanData_Sub* programme = data ? data->CleanData_Sub_Get(selected) : nullptr;
    if (!programme)
    {
        KLOG(Error) << "failure: no programme " << selected;
        return false;
    }
    std::wstring name;
    if (!name_ask(programme->NameKey_Get(), name))
        return false;
    if (tool.CleanParam_Exist(type, name))
    {
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    // The store may have changed while the dialog was open: the programme is looked up again.
    data = tool.PWCConfigCleanData_Get(type);
    programme = data ? data->CleanData_Sub_Get(selected) : nullptr;
    if (!programme)
    {
        KLOG(Error) << "failure: no programme " << selected;
        return false;
    }
    programme->NameKey_Set(name);
    return store_save_and_list(selected);
}

bool PwcConfigEdit_Control::m_button_Delete_clicked()
{
    KLOG_SCOPE();
    const int selected = CurSel_Get();
    if (selected < 0)
        return false;
    if (MessageBoxUI::MsgBox_Confirm(m_pm->GetPaintWindow(), CC_LocalString().StringResource(104) + L"?", L"Tips") !=
        MessageBoxUI::Result_Ok)
        return false;
    CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(static_cast<EPwcCleanType>(cleanType_current()));
    if (!data || !data->CleanParam_Remove(selected))
    {
        KLOG(Error) << "failure: CleanParam_Remove " << selected;
        return false;
    }
    return store_save_and_list(selected);
}

bool PwcConfigEdit_Control::m_button_Copy_clicked()
{
    KLOG_SCOPE();
    const int selected = CurSel_Get();
    if (selected < 0)
        return false;
    const int type = cleanType_current();
    PwcCopyCleanParam_Control dialog;
    const auto preset = [&] { ComboUI_Custom::value_2_comboBox(type, dialog.CleanType_Combo()); };
    if (!PwcEdit_Common::Dialog_Run(dialog, m_pm->GetPaintWindow(), L"PwcCopyCleanParam_Control", preset))
        return false;
    const int destination = ComboUI_Custom::comboBox_2_value(dialog.CleanType_Combo(), 0);
    if (dialog.result != PwcCopyCleanParam_Control::Result_Ok || destination == 0)
        return false;
    if (!GC_Helper::PWCConfigTool().CleanParam_Copy(static_cast<EPwcCleanType>(type), selected,
                                                    static_cast<EPwcCleanType>(destination)))
    {
        KLOG(Error) << "failure: CleanParam_Copy " << selected << " to clean type " << destination;
        return false;
    }
    return Update_List(selected);
}

bool PwcConfigEdit_Control::m_button_Execute_clicked()
{
    KLOG_SCOPE();
    const int selected = CurSel_Get();
    if (selected < 0 || PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    if (!PWC_Helper::MultipleOperation(true, static_cast<EPwcCleanType>(cleanType_current()), selected, EFallowmere::Clean, true))
    {
        KLOG(Error) << "failure: MultipleOperation of programme " << selected;
        return false;
    }
    return true;
}

bool PwcConfigEdit_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int selected = CurSel_Get();
    if (selected <= 0)
        return false;
    CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(static_cast<EPwcCleanType>(cleanType_current()));
    if (!data || !data->CleanParam_MoveUp(selected))
    {
        KLOG(Error) << "failure: CleanParam_MoveUp " << selected;
        return false;
    }
    return store_save_and_list(selected - 1);
}

bool PwcConfigEdit_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int selected = CurSel_Get();
    if (selected < 0 || selected >= m_list->GetCount() - 1)
        return false;
    CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(static_cast<EPwcCleanType>(cleanType_current()));
    if (!data || !data->CleanParam_MoveDown(selected))
    {
        KLOG(Error) << "failure: CleanParam_MoveDown " << selected;
        return false;
    }
    return store_save_and_list(selected + 1);
}

void PwcConfigEdit_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_cleanTypeCombo)
            m_cleanTypeControl_currentTextChanged();
        else if (msg.pSender == m_list)
            invoke_RunAction(EActionType_PwcConfigEdit_Control_Refresh, this, nullptr);
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        switch (PwcEdit_Common::Button_Index(m_buttons, msg.pSender))
        {
        case PwcEdit_Common::Button_Add: m_button_Add_clicked(); break;
        case PwcEdit_Common::Button_Edit: Edit_Cur_Item(); break;
        case PwcEdit_Common::Button_Delete: m_button_Delete_clicked(); break;
        case PwcEdit_Common::Button_Copy: m_button_Copy_clicked(); break;
        case PwcEdit_Common::Button_Execute: m_button_Execute_clicked(); break;
        case PwcEdit_Common::Button_MoveUp: m_button_MoveUp_clicked(); break;
        case PwcEdit_Common::Button_MoveDown: m_button_MoveDown_clicked(); break;
        default: break;
        }
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMACTIVATE && PwcEdit_Common::List_IsRow(m_list, msg.pSender))
        Edit_Cur_Item();
}

UINT PwcConfigEdit_Control::GetControlFlags() const
{
    return DuiLib::UIFLAG_SETCURSOR;
}

bool PwcConfigEdit_Control::cursor_inBand(POINT pt) const
{
    const RECT& rc = GetPos();
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.bottom - DragBand && pt.y <= rc.bottom;
}

void PwcConfigEdit_Control::DoEvent(DuiLib::TEventUI& event)
{
    // The children get their own events from the layer; the page takes only the drag of its bottom
    // edge and passes nothing on.
    switch (event.Type)
    {
    case DuiLib::UIEVENT_BUTTONDOWN:
        if (IsEnabled() && cursor_inBand(event.ptMouse))
        {
            m_capture = true;
            m_capturePoint = event.ptMouse;
            m_captureHeight = GetFixedHeight();
        }
        break;
    case DuiLib::UIEVENT_MOUSEMOVE:
        if (m_capture)
            SetFixedHeight(std::max(MinHeight, m_captureHeight + (event.ptMouse.y - m_capturePoint.y)));
        break;
    case DuiLib::UIEVENT_BUTTONUP:
        m_capture = false;
        break;
    case DuiLib::UIEVENT_SETCURSOR:
        if (!m_capture)
            ::SetCursor(::LoadCursor(nullptr, cursor_inBand(event.ptMouse) ? IDC_SIZENS : IDC_ARROW));
        break;
    default:
        break;
    }
}
