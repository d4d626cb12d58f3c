#include "PrintWayListConfig_Control.h"

#include <algorithm>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_PrintWay.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_PrintWayListConfig.h"
#include "Input_Control.h"
#include "MessageBoxUI.h"
#include "Serialize_UIConfig.h"
#include "SoftPassword.h"
#include "StringUtils.h"
#include "UIControls.h"

namespace
{
constexpr SIZE PrintWayList_TableSize{400, 150};
constexpr int PrintWayList_DeleteFunction = 37;

// The store's form of the combo's colour-info text; false when it does not convert whole (it then
// names no type).
bool printWayList_colorInfo(const std::wstring& wide, std::string& narrow)
{
    std::string reason;
    return StringUtils::wstring_2_string_checked(wide, narrow, reason, CCharSetName::GBK);
}
} // namespace

struct PrintWayListConfig_Control::SDisplay
{
    Info_PrintWayListConfig::SDisplayData data;
};

PrintWayListConfig_Control::PrintWayListConfig_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_display(std::make_unique<SDisplay>())
{
}

PrintWayListConfig_Control::~PrintWayListConfig_Control()
{
    Notifier_Remove();
}

bool PrintWayListConfig_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = m_colorInfo_Label = nullptr;
    m_colorInfo_Control = nullptr;
    m_colorInfo_Grid = m_button_Grid = nullptr;
    m_tableView = nullptr;
    m_button_Edit = m_button_MoveUp = m_button_MoveDown = m_button_Delete = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the print-way list controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the print-way list layout";
        return false;
    }
    Notifier_Add();
    return true;
}

bool PrintWayListConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_PrintWayListConfig::DisplayData_get(m_display->data);
    const Info_PrintWayListConfig::SDisplayData& texts = m_display->data;
    m_title = DUI_Helper::configTitle_create(m_pm, texts.title);
    m_colorInfo_Label = DUI_Helper::label_create(m_pm, texts.colorInfoLabel, true);
    m_colorInfo_Control = ComboUI_Custom::create_instance(m_pm, texts.colorInfoList);
    if (!m_title || !m_colorInfo_Label || !m_colorInfo_Control || !tableView_Create())
    {
        KLOG(Error) << "failure: the title, the colour combination or the table";
        return false;
    }
    const CSerialize_LocalString& local = CC_LocalString();
    m_button_Edit = ButtonUI_Custom::create_instance(m_pm, local.StringResource(130));
    m_button_MoveUp = ButtonUI_Custom::create_instance(m_pm, texts.buttonText3);
    m_button_MoveDown = ButtonUI_Custom::create_instance(m_pm, texts.buttonText4);
    if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(PrintWayList_DeleteFunction)))
        m_button_Delete = ButtonUI_Custom::create_instance(m_pm, local.StringResource(104));
    if (!m_button_Edit || !m_button_MoveUp || !m_button_MoveDown)
    {
        KLOG(Error) << "failure: the buttons";
        return false;
    }
    Update_ConfigFile_2_UI();
    return true;
}

bool PrintWayListConfig_Control::tableView_Create()
{
    KLOG_SCOPE();
    m_tableView = DUI_Helper::ListUI_Create();
    if (!m_tableView)
    {
        KLOG(Error) << "failure: the table was not made";
        return false;
    }
    DUI_Helper::ScrollBar_Enable_Vertical(m_tableView, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_tableView, 16);
    m_tableView->SetAlternateBk(true);
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_tableView->SetItemBkColor(look.common_List.color_bk_item);
    m_tableView->SetItemTextColor(look.common.color_text);
    auto* header = new DuiLib::CListHeaderUI();
    m_tableView->Add(header);
    for (const std::wstring* text : {&m_display->data.buttonText1, &m_display->data.buttonText2})
    {
        DuiLib::CListHeaderItemUI* item = DUI_Helper::ListHeaderItemUI_Create(L"");
        item->SetText(text->c_str());
        header->Add(item);
    }
    return true;
}

bool PrintWayListConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* mainGrid = new GridLayoutUI(2);
    mainGrid->SetChildPadding(8);
    mainGrid->SetInset(RECT{8, 8, 8, 8});
    mainGrid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);

    m_colorInfo_Grid = new GridLayoutUI(2);
    m_colorInfo_Grid->SetChildPadding(8);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_colorInfo_Label);
    m_colorInfo_Grid->AddData(m_colorInfo_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_colorInfo_Grid->AddData(m_colorInfo_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(m_colorInfo_Grid, m_colorInfo_Grid->PreferredContainerSize());
    mainGrid->AddData(m_colorInfo_Grid, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false, 2, 1);

    DUI_Helper::set_fixed_size(m_tableView, PrintWayList_TableSize);
    mainGrid->AddData(m_tableView, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_button_Grid = new GridLayoutUI(1);
    m_button_Grid->SetChildPadding(8);
    for (ButtonUI_Custom* button : {m_button_Edit, m_button_MoveUp, m_button_MoveDown, m_button_Delete})
    {
        if (button)
            m_button_Grid->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    DUI_Helper::set_fixed_size(m_button_Grid, m_button_Grid->PreferredContainerSize());
    mainGrid->AddData(m_button_Grid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false);

    DUI_Helper::set_fixed_size(this, mainGrid->PreferredContainerSize());
    Add(mainGrid);
    return true;
}

bool PrintWayListConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_PrintWayListConfig::SCommonData common;
    Info_PrintWayListConfig::CommonData_get(common);
    DUI_Helper::str_2_comboBox_itemText(common.colorInfo, m_colorInfo_Control);
    update_tableView_model(0);
    return true;
}

bool PrintWayListConfig_Control::update_tableView_model(int select)
{
    KLOG_SCOPE();
    if (!m_tableView)
        return false;
    m_tableView->RemoveAll();
    const std::wstring colorInfo = DUI_Helper::comboBox_2_str_itemText(m_colorInfo_Control);
    std::string narrow;
    CPrintWayTypeInfo* type = nullptr;
    if (!printWayList_colorInfo(colorInfo, narrow) || !GC_Helper::PrintWay().PrintWayTypeInfo_by_ColorInfoString(narrow, type))
    {
        KLOG(Error) << "failure: no print-way type " << StringUtils::wstring_2_string(colorInfo);
        return false;
    }
    for (const CPrintWayItemInfo* way : type->PrintWayItemInfo_List())
    {
        auto* row = new DuiLib::CListTextElementUI();
        m_tableView->Add(row);
        row->SetText(0, way->Key().c_str());
        row->SetText(1, way->DisplayName().c_str());
    }
    const int rows = m_tableView->GetCount();
    if (rows > 0)
        m_tableView->SelectItem(std::clamp(select, 0, rows - 1), false, false);
    return true;
}

bool PrintWayListConfig_Control::Edit_Cur_Item()
{
    KLOG_SCOPE();
    const int selected = m_tableView ? m_tableView->GetCurSel() : -1;
    if (selected < 0)
        return false;
    const std::wstring colorInfo = DUI_Helper::comboBox_2_str_itemText(m_colorInfo_Control);
    std::string narrow;
    CPrintWayTypeInfo* type = nullptr;
    if (!printWayList_colorInfo(colorInfo, narrow) || !GC_Helper::PrintWay().PrintWayTypeInfo_by_ColorInfoString(narrow, type))
    {
        KLOG(Error) << "failure: no print-way type " << StringUtils::wstring_2_string(colorInfo);
        return false;
    }
    const std::vector<CPrintWayItemInfo*>& ways = type->PrintWayItemInfo_List();
    if (selected >= static_cast<int>(ways.size()))
    {
        KLOG(Error) << "failure: row " << selected << " of " << ways.size() << " print ways";
        return false;
    }
    CPrintWayItemInfo* way = ways[static_cast<size_t>(selected)];

    // The dialog is deleted here whatever the outcome; the text is read before that.
    auto input = std::make_unique<Input_Control>();
    input->title = CC_LocalString().StringResource(285);
    if (!input->Create(m_pm->GetPaintWindow(), L"input_control", 0x10CF0000, 0))
    {
        KLOG(Error) << "failure: the input dialog's window";
        return false;
    }
    EditUI_Custom::str_2_EditUI(way->DisplayName(), input->edit);
    input->CenterWindow();
    input->ShowModal();
    if (input->result != Input_Control::Result_Ok)
        return false;
    const std::wstring name = EditUI_Custom::EditUI_2_str(input->edit);
    input.reset();

    if (!way->DisplayName(name))
    {
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return true;
    }
    if (!GC_Helper::PrintWay().Serialize())
    {
        KLOG(Error) << "failure: the print-way settings were not saved";
        return false;
    }
    update_tableView_model(selected);
    return true;
}

template <class TProcedure>
bool PrintWayListConfig_Control::Row_Change(bool allowed, int select, TProcedure&& procedure)
{
    KLOG_SCOPE();
    if (!allowed)
        return false;
    if (!procedure(DUI_Helper::comboBox_2_str_itemText(m_colorInfo_Control)))
    {
        KLOG(Error) << "failure: the print-way procedure refused";
        return false;
    }
    update_tableView_model(select);
    return true;
}

bool PrintWayListConfig_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int i = m_tableView ? m_tableView->GetCurSel() : -1;
    return Row_Change(i > 0, i - 1, [i](const std::wstring& colorInfo) {
        return Info_PrintWayListConfig::PrintWayItemInfo_MoveUp(colorInfo, i);
    });
}

bool PrintWayListConfig_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int i = m_tableView ? m_tableView->GetCurSel() : -1;
    const int n = m_tableView ? m_tableView->GetCount() : 0;
    return Row_Change(i >= 0 && i < n - 1, i + 1, [i](const std::wstring& colorInfo) {
        return Info_PrintWayListConfig::PrintWayItemInfo_MoveDown(colorInfo, i);
    });
}

bool PrintWayListConfig_Control::m_button_Delete_clicked()
{
    KLOG_SCOPE();
    const int i = m_tableView ? m_tableView->GetCurSel() : -1;
    const int n = m_tableView ? m_tableView->GetCount() : 0;
    // The refill clamps the row after the deleted one to the new last row.
    return Row_Change(i >= 0 && i < n, i + 1, [i](const std::wstring& colorInfo) {
        return Info_PrintWayListConfig::PrintWayItemInfo_Delete(colorInfo, i);
    });
}

bool PrintWayListConfig_Control::Notify_ItemActivate(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!m_tableView)
    {
        KLOG(Error) << "failure: no table";
        return false;
    }
    if (sender && m_tableView->GetItemIndex(sender) >= 0)
        Edit_Cur_Item();
    return true;
}

void PrintWayListConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_colorInfo_Control)
        update_tableView_model(0);
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Edit)
            Edit_Cur_Item();
        else if (msg.pSender == m_button_MoveUp)
            m_button_MoveUp_clicked();
        else if (msg.pSender == m_button_MoveDown)
            m_button_MoveDown_clicked();
        else if (m_button_Delete && msg.pSender == m_button_Delete)
            m_button_Delete_clicked();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMACTIVATE)
        Notify_ItemActivate(msg.pSender);
}
