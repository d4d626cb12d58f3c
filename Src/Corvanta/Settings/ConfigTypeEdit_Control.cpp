/*
 * Shows the names of the configuration sets in a dialog window and lets the operator add, delete
 * and reorder them. The store behind GC_Helper::ConfigType() holds the data, and the list is only
 * a view of it in which row i stands for set i. InitWindow builds the controls and the layout, and
 * Notify passes clicks to the button handlers. A handler changes the store first and then calls
 * update_tableView_model with the row to select, which keeps rows and sets in step.
 */
#include "ConfigTypeEdit_Control.h"

#include <algorithm>
#include <cmath>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_ConfigType.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Input_Control.h"
#include "MessageBoxUI.h"
#include "StaticHelper.h"
#include "StringUtils.h"

namespace
{
constexpr int ConfigTypeEdit_Corner = 10;
// Fixed width and height of the list. The main grid is measured with it, so it also decides how
// large the dialog gets.
constexpr SIZE ConfigTypeEdit_ListSize{400, 300};

// The operator's notice of a refused change, shown by the main window.
void configTypeEdit_notice(const std::wstring& text)
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message_Text(text))
        KLOG(Error) << "failure: the notice was not posted";
}
} // namespace

ConfigTypeEdit_Control::ConfigTypeEdit_Control() : WindowImplBase_Custom(false) {}

ConfigTypeEdit_Control::~ConfigTypeEdit_Control() = default;

DuiLib::CDuiString ConfigTypeEdit_Control::GetSkinFile()
{
    // The skin only supplies the root; the editor's own controls are created in code by
    // Initialize.
    return L"xml/MainFrameWnd.xml";
}

void ConfigTypeEdit_Control::InitWindow()
{
    KLOG_SCOPE();
    DuiLib::CControlUI* root = m_pm.GetRoot();
    // Without a root there is nothing to build the editor on.
    if (!root)
        return;
    m_pm.SetRoundCorner(ConfigTypeEdit_Corner, ConfigTypeEdit_Corner);
    if (!Initialize())
        KLOG(Error) << "failure: the configuration type editor";
    // Has to follow Initialize, which creates the main grid and fixes the size the window is
    // fitted to.
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_mainGrid);
}

bool ConfigTypeEdit_Control::Initialize()
{
    KLOG_SCOPE();
    m_titleLabel = nullptr;
    m_closeButton = nullptr;
    m_titleLine = nullptr;
    m_titleGrid = nullptr;
    m_list = nullptr;
    m_button_Add = m_button_Delete = m_button_MoveUp = m_button_MoveDown = nullptr;
    m_buttons.clear();
    m_buttonGrid = nullptr;
    m_mainGrid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the editor's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the editor's layout";
        return false;
    }
    return true;
}

bool ConfigTypeEdit_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = &m_pm;
    const CSerialize_LocalString& texts = CC_LocalString();
    // The dialogs' title controls with this editor's black line. The title keeps the style's dialog
    // text colour: white would vanish on the light dialog ground of the first UI style.
    if (!MessageBoxUI::Initialize_Control_title(pm, texts.StringConnect({74, 274}), m_titleLabel, m_closeButton,
                                                m_titleLine))
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    m_titleLine->SetBkColor(0xFF000000);
    m_closeButton->SetName(L"ConfigTypeEdit_Close");

    m_list = DUI_Helper::ListUI_Create();
    DUI_Helper::ScrollBar_Enable_Vertical(m_list, 16);
    // The header gives the list its single column, whose texts are set as column 0. DuiLib keeps a
    // header apart from the rows, so GetCount counts only configuration sets.
    auto* header = new DuiLib::CListHeaderUI();
    header->Add(DUI_Helper::ListHeaderItemUI_Create(texts.StringResource(285)));
    m_list->Add(header);
    DUI_Helper::set_fixed_size(m_list, ConfigTypeEdit_ListSize);

    m_button_Add = ButtonUI_Custom::create_instance(pm, texts.StringResource(9));
    m_button_Delete = ButtonUI_Custom::create_instance(pm, texts.StringResource(104));
    m_button_MoveUp = ButtonUI_Custom::create_instance(pm, texts.StringResource(283));
    m_button_MoveDown = ButtonUI_Custom::create_instance(pm, texts.StringResource(279));
    // The order here is the order of the buttons from top to bottom, since Initialize_Layout walks
    // this vector.
    m_buttons = {m_button_Add, m_button_Delete, m_button_MoveUp, m_button_MoveDown};
    // Needs m_list, so it runs after the list was created. The first set starts out selected.
    update_tableView_model(0);
    return true;
}

bool ConfigTypeEdit_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (m_titleLabel && m_closeButton)
    {
        m_titleGrid = new GridLayoutUI(2);
        m_titleGrid->Spacing(0, 8);
        m_titleGrid->SetInset(RECT{0, 0, 0, 0});
        m_titleGrid->AddData(m_titleLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        // The close button is a square of 0.8 times the title's height, rounded to the nearest
        // pixel: a title 36 high gives 28.8 and so a side of 29.
        const int side = static_cast<int>(std::lround(0.8 * m_titleLabel->GetFixedHeight()));
        DUI_Helper::set_fixed_size(m_closeButton, SIZE{side, side});
        m_titleGrid->AddData(m_closeButton, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, false, false);
        m_titleLine->SetFixedHeight(1);
        m_titleGrid->AddData(m_titleLine, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
        // The inner grid needs its size fixed before the main grid, which contains it, is measured
        // below. The button grid is handled the same way.
        DUI_Helper::set_fixed_size(m_titleGrid, m_titleGrid->PreferredContainerSize());
    }

    m_mainGrid = new GridLayoutUI(2);
    DUI_Helper::SetBkImage(m_mainGrid, L"Common/PopDlg/Bk.png", false, false);
    m_mainGrid->SetChildPadding(8);
    m_mainGrid->SetInset(RECT{8, 8, 8, 8});
    m_mainGrid->SetBorderColor(StaticHelper::rgb_2_int32(103, 114, 149, 255));
    m_mainGrid->SetBorderSize(2);
    m_mainGrid->AddData(m_titleGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    m_mainGrid->AddData(m_list, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);

    m_buttonGrid = new GridLayoutUI(1);
    m_buttonGrid->SetChildPadding(8);
    for (ButtonUI_Custom* button : m_buttons)
        m_buttonGrid->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(m_buttonGrid, m_buttonGrid->PreferredContainerSize());
    m_mainGrid->AddData(m_buttonGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, false, true);

    // Measured last, when the title, the list and the buttons all have their sizes.
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

// Brings the list in line with the store and selects the given row. Existing rows are reused:
// their number is adjusted at the end of the list and then every text is rewritten. After set 1 of
// four is deleted, the last row goes, and rows 1 and 2 take the names that stood in rows 2 and 3.
bool ConfigTypeEdit_Control::update_tableView_model(int select)
{
    KLOG_SCOPE();
    if (!m_list)
    {
        KLOG(Error) << "failure: no list";
        return false;
    }
    const CSerialize_ConfigType& store = GC_Helper::ConfigType();
    const int count = store.item_count();
    while (m_list->GetCount() > count)
        m_list->RemoveAt(m_list->GetCount() - 1);
    while (m_list->GetCount() < count)
    {
        // The list attaches the row to its paint manager.
        m_list->Add(new DuiLib::CListTextElementUI());
    }
    for (int i = 0; i < count; ++i)
    {
        std::wstring name;
        // A name that cannot be read ends the update, with the later rows and the selection left
        // as they were.
        if (!store.item_name_get(i, name))
        {
            KLOG(Error) << "failure: the name of configuration set " << i;
            return false;
        }
        if (auto* row = dynamic_cast<DuiLib::CListTextElementUI*>(m_list->GetItemAt(i)))
            row->SetText(0, name.c_str());
    }
    // An empty list must skip this block: the upper bound would be -1, and std::clamp requires it
    // not to be below the lower one.
    if (m_list->GetCount() > 0)
    {
        // Callers may pass a row that no longer exists. After the last of four sets is deleted,
        // select is 3 and the clamp gives row 2.
        const int row = std::clamp(select, 0, m_list->GetCount() - 1);
        m_list->SelectItem(row, false, false);
        m_list->EnsureVisible(row);
    }
    return true;
}

// Asks for a name in a modal dialog and adds a set with it. False covers a cancelled dialog and a
// refused name as well as a failure.
bool ConfigTypeEdit_Control::m_button_Add_clicked()
{
    KLOG_SCOPE();
    auto* input = new Input_Control();
    if (!input->Create(GetHWND(), L"input_control", 0x10CF0000, 0))
    {
        KLOG(Error) << "failure: the input dialog's window";
        delete input;
        return false;
    }
    input->CenterWindow();
    // Returns once the dialog is closed. The object outlives its window and is deleted here on
    // every path, after its result was read.
    input->ShowModal();
    if (input->result != Input_Control::Result_Ok)
    {
        delete input;
        return false;
    }
    // The text is copied out before the delete, because the edit box is reached through the dialog
    // object.
    const std::wstring name = EditUI_Custom::EditUI_2_str(input->edit);
    delete input;

    CSerialize_ConfigType& store = GC_Helper::ConfigType();
    // A name already in use gets a notice to the operator, not a logged failure, and the store
    // stays unchanged.
    if (store.item_name_Exist(name))
    {
        configTypeEdit_notice(CC_LocalString().StringConnect({74, 459, 148}));
        return false;
    }
    if (!store.item_name_Add(name))
    {
        KLOG(Error) << "failure: configuration set " << StringUtils::wstring_2_string(name) << " was not added";
        return false;
    }
    // The count is read after the add, so with four sets now in the store row 3, the last one, is
    // selected.
    return update_tableView_model(store.item_count() - 1);
}

bool ConfigTypeEdit_Control::m_button_Delete_clicked()
{
    KLOG_SCOPE();
    // No list and no selection both end up as -1, and the click then does nothing.
    const int selected = m_list ? m_list->GetCurSel() : -1;
    if (selected < 0)
        return false;
    CSerialize_ConfigType& store = GC_Helper::ConfigType();
    const std::wstring current = store.Current_Name_Get();
    std::wstring name;
    if (!store.item_name_get(selected, name))
    {
        KLOG(Error) << "failure: the name of the selected row " << selected;
        return false;
    }
    // The set in use cannot be deleted. It is recognised by its name, as the store reports the
    // current set by name and not by index.
    if (name == current)
    {
        const CSerialize_LocalString& texts = CC_LocalString();
        configTypeEdit_notice(texts.StringResource(155) + L" : " + texts.StringConnect({88, 482}));
        return false;
    }
    if (!store.item_RemoveAt(selected))
    {
        KLOG(Error) << "failure: configuration set " << selected << " was not removed";
        return false;
    }
    // The same index now belongs to the set that followed the deleted one. If the last set was
    // deleted, the update falls back to the new last row.
    return update_tableView_model(selected);
}

bool ConfigTypeEdit_Control::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int selected = m_list ? m_list->GetCurSel() : -1;
    // Covers both no selection (-1) and the first row (0), which has nothing above it.
    if (selected <= 0)
        return false;
    if (!GC_Helper::ConfigType().item_name_MoveUp(selected))
    {
        KLOG(Error) << "failure: configuration set " << selected << " was not moved up";
        return false;
    }
    // The selection follows the moved set, so repeated clicks carry the same set further up.
    return update_tableView_model(selected - 1);
}

bool ConfigTypeEdit_Control::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int selected = m_list ? m_list->GetCurSel() : -1;
    // The last row cannot move down: with four sets, row 3 is refused.
    if (selected < 0 || selected >= GC_Helper::ConfigType().item_count() - 1)
        return false;
    if (!GC_Helper::ConfigType().item_name_MoveDown(selected))
    {
        KLOG(Error) << "failure: configuration set " << selected << " was not moved down";
        return false;
    }
    // Selects the moved set in its new row, as moving up does.
    return update_tableView_model(selected + 1);
}

// Only clicks matter here. The handlers' results are not needed, since each has already refreshed
// the list or ended without changing it further.
void ConfigTypeEdit_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_closeButton)
        Close(1);
    else if (msg.pSender == m_button_Add)
        m_button_Add_clicked();
    else if (msg.pSender == m_button_Delete)
        m_button_Delete_clicked();
    else if (msg.pSender == m_button_MoveUp)
        m_button_MoveUp_clicked();
    else if (msg.pSender == m_button_MoveDown)
        m_button_MoveDown_clicked();
}
