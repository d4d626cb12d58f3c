#include "PwcOperationEdit_Control.h"

#include <memory>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_PWCConfigTool.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PwcEdit_Common.h"
#include "PwcOperationSingle_Control.h"
#include "PwcOperationType_Control.h"

PwcOperationEdit_Control::PwcOperationEdit_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_cleanType(EPwcCleanType::None)
{
    Initialize();
}

PwcOperationEdit_Control::~PwcOperationEdit_Control()
{
    Notifier_Remove();
}

bool PwcOperationEdit_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_list = nullptr;
    m_buttons.clear();
    m_buttonRow = m_mainGrid = nullptr;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the step list editor";
        return false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: Notifier_Add";
        return false;
    }
    return true;
}

bool PwcOperationEdit_Control::Initialize_Control()
{
    DuiLib::CPaintManagerUI* pm = m_pm;
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(pm, texts.StringResource(63));
    m_buttons = PwcEdit_Common::Buttons_Create(pm);
    m_list = DUI_Helper::ListUI_Create();
    PwcEdit_Common::List_Setup(m_list, true);
    auto* header = new DuiLib::CListHeaderUI();
    DuiLib::CListHeaderItemUI* nameColumn = DUI_Helper::ListHeaderItemUI_Create(texts.StringResource(285));
    nameColumn->SetFixedWidth(200);
    header->Add(nameColumn);
    header->Add(DUI_Helper::ListHeaderItemUI_Create(texts.StringResource(78)));
    m_list->Add(header);
    return true;
}

bool PwcOperationEdit_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->SetChildPadding(8);
    m_mainGrid->SetInset(RECT{8, 8, 8, 8});
    m_mainGrid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    m_mainGrid->AddData(m_list, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_buttonRow = PwcEdit_Common::ButtonRow_Create(m_buttons);
    m_mainGrid->AddData(m_buttonRow, GridLayoutHAlignment_Right, GridLayoutVAlignment_Bottom, false, false);
    DUI_Helper::set_fixed_size(this, m_mainGrid->PreferredContainerSize());
    Add(m_mainGrid);
    return true;
}

void PwcOperationEdit_Control::InputParam_Set(EPwcCleanType type, int index)
{
    m_cleanType = type;
    m_index = index;
    Update_List(0);
}

CPWCConfigCleanData_Sub* PwcOperationEdit_Control::programme_get() const
{
    CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(m_cleanType);
    return data ? data->CleanData_Sub_Get(m_index) : nullptr;
}

HWND PwcOperationEdit_Control::owner_get() const
{
    return m_pm ? m_pm->GetPaintWindow() : nullptr;
}

bool PwcOperationEdit_Control::Update_List(int select)
{
    KLOG_SCOPE();
    std::vector<std::vector<std::wstring>> rows;
    if (const CPWCConfigCleanData_Sub* programme = programme_get())
    {
        for (const PWCParam_Base* step : programme->VecPWCParam_Get())
            rows.push_back({step->to_string_Title(), step->to_string_Content()});
    }
    if (!PwcEdit_Common::List_Rows(m_list, rows, select))
    {
        KLOG(Error) << "failure: no list";
        return false;
    }
    return true;
}

bool PwcOperationEdit_Control::store_save_and_list(int select)
{
    KLOG_SCOPE();
    const bool saved = GC_Helper::PWCConfigTool().Serialize();
    if (!saved)
        KLOG(Error) << "failure: Serialize of the cleaning programmes";
    // The store holds the change in memory either way: the rows follow it.
    return Update_List(select) && saved;
}

bool PwcOperationEdit_Control::m_button_Add_clicked()
{
    KLOG_SCOPE();
    if (!programme_get())
        return false;
    PwcOperationType_Control chooser;
    if (!PwcEdit_Common::Dialog_Run(chooser, owner_get(), L"opTypeControl") || chooser.result != PwcOperationType_Control::Result_Ok)
        return false;
    const int type = ComboUI_Custom::comboBox_2_value(chooser.Type_Combo(), 0);
    if (type == 0)
    {
        MessageBoxUI::MsgBox_Failure(owner_get());
        return false;
    }
    PwcOperationSingle_Control dialog(static_cast<EPwcOperationType>(type));
    if (!PwcEdit_Common::Dialog_Run(dialog, owner_get(), L"PwcOperationSingle_Control") ||
        dialog.result != PwcOperationSingle_Control::Result_Ok)
        return false;
    PWCParam_Base* made = nullptr;
    const bool filled = dialog.PWCParam_Get(made);
    const std::unique_ptr<PWCParam_Base> record(made);
    if (!filled)
    {
        KLOG(Error) << "failure: PWCParam_Get of step type " << type;
        return false;
    }
    // Looked up again: the store may have changed while the dialogs were open.
    CPWCConfigCleanData_Sub* programme = programme_get();
    if (!programme || !programme->OperationParam_Add(record.get()))
    {
        KLOG(Error) << "failure: OperationParam_Add";
        return false;
    }
    return store_save_and_list(programme->Step_Count() - 1);
}

bool PwcOperationEdit_Control::Edit_Cur_Item()
{
    KLOG_SCOPE();
    const int selected = PwcEdit_Common::List_Selected(m_list);
    if (selected < 0)
        return false;
    CPWCConfigCleanData_Sub* programme = programme_get();
    const PWCParam_Base* stored = programme ? programme->PWCParam_Get(selected) : nullptr;
    if (!stored)
    {
        KLOG(Error) << "failure: PWCParam_Get " << selected;
        return false;
    }
    PwcOperationSingle_Control dialog(stored->type());
    const auto show = [&] { dialog.PWCParam_Set(stored); };
    if (!PwcEdit_Common::Dialog_Run(dialog, owner_get(), L"PwcOperationSingle_Control", show) ||
        dialog.result != PwcOperationSingle_Control::Result_Ok)
        return false;
    PWCParam_Base* made = nullptr;
    const bool filled = dialog.PWCParam_Get(made);
    const std::unique_ptr<PWCParam_Base> record(made);
    programme = programme_get();
    if (!filled || !programme || !programme->PWCParam_Set(selected, record.get()))
    {
        KLOG(Error) << "failure: replace step " << selected;
        return false;
    }
    return store_save_and_list(selected);
}

bool PwcOperationEdit_Control::m_button_Copy_clicked()
{
    KLOG_SCOPE();
    const int selected = PwcEdit_Common::List_Selected(m_list);
    CPWCConfigCleanData_Sub* programme = programme_get();
    if (selected < 0 || !programme)
        return false;
    // A copy first: the step list grows while the record is appended.
    std::unique_ptr<PWCParam_Base> copy;
    if (!programme->PWCParam_Get(selected, copy) || !programme->OperationParam_Add(copy.get()))
    {
        KLOG(Error) << "failure: copy step " << selected;
        return false;
    }
    return store_save_and_list(programme->Step_Count() - 1);
}

bool PwcOperationEdit_Control::m_button_Delete_clicked()
{
    KLOG_SCOPE();
    const int selected = PwcEdit_Common::List_Selected(m_list);
    CPWCConfigCleanData_Sub* programme = programme_get();
    if (selected < 0 || !programme)
        return false;
    if (!programme->PWCParam_Remove(selected))
    {
        KLOG(Error) << "failure: PWCParam_Remove " << selected;
        return false;
    }
    return store_save_and_list(selected);
}

bool PwcOperationEdit_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int selected = PwcEdit_Common::List_Selected(m_list);
    CPWCConfigCleanData_Sub* programme = programme_get();
    if (selected < 1 || !programme)
        return false;
    if (!programme->PWCParam_MoveUp(selected))
    {
        KLOG(Error) << "failure: PWCParam_MoveUp " << selected;
        return false;
    }
    return store_save_and_list(selected - 1);
}

bool PwcOperationEdit_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int selected = PwcEdit_Common::List_Selected(m_list);
    CPWCConfigCleanData_Sub* programme = programme_get();
    if (selected < 0 || selected >= m_list->GetCount() - 1 || !programme)
        return false;
    if (!programme->PWCParam_MoveDown(selected))
    {
        KLOG(Error) << "failure: PWCParam_MoveDown " << selected;
        return false;
    }
    return store_save_and_list(selected + 1);
}

bool PwcOperationEdit_Control::m_button_Execute_clicked()
{
    KLOG_SCOPE();
    const int selected = PwcEdit_Common::List_Selected(m_list);
    if (selected < 0 || PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        MessageBoxUI::MsgBox_Failure(owner_get());
        return false;
    }
    if (!PWC_Helper::SingleOperation(true, m_cleanType, m_index, selected, true))
    {
        KLOG(Error) << "failure: SingleOperation of step " << selected;
        return false;
    }
    return true;
}

void PwcOperationEdit_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK)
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
