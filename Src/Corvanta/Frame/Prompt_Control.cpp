#include "Prompt_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"

Prompt_Control::Prompt_Control() : WindowImplBase_Custom(true) {}

Prompt_Control::~Prompt_Control() = default;

DuiLib::CDuiString Prompt_Control::GetSkinFile()
{
    return L"xml/MainFrameWnd.xml";
}

void Prompt_Control::Notify(DuiLib::TNotifyUI&) {}

bool Prompt_Control::Initialize_Control()
{
    m_label = DUI_Helper::label_create(&m_pm, L"", true);
    m_label->SetName(L"Prompt_Control_Text");
    m_label->SetFont(3);
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(10, 10, 10, 10);
    m_grid->gridLayout_get().IsSameSize_ColumnWidth(true);
    m_grid->SetBorderColor(Fendrake::UIConfig().SUIData_get().common_Dlg.color_border);
    DUI_Helper::SetBkImage(m_grid, L"Common/PopDlg/bk.png", false, false);
    m_grid->AddData(m_label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_grid->ColumnCount(m_grid->DataCount());
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    return true;
}

void Prompt_Control::InitWindow()
{
    if (!m_pm.GetRoot())
        return;
    if (!m_grid)
        Initialize_Control();
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_grid);
}

void Prompt_Control::Item_Set(int kind, const std::wstring& text)
{
    auto item = std::find_if(m_items.begin(), m_items.end(), [kind](const SItem& entry) { return entry.kind == kind; });
    if (item != m_items.end())
        item->text = text;
    else
        m_items.push_back(SItem{.kind = kind, .text = text});
}

bool Prompt_Control::Item_Remove(int kind)
{
    auto item = std::find_if(m_items.begin(), m_items.end(), [kind](const SItem& entry) { return entry.kind == kind; });
    if (item == m_items.end())
        return false;
    m_items.erase(item);
    return true;
}

bool Prompt_Control::Update_Text()
{
    std::wstring text;
    for (const SItem& item : m_items)
        text += item.text + L"\n";
    if (m_label)
    {
        m_label->SetText(text.c_str());
        DUI_Helper::Update_FixedSize_by_Text(&m_pm, m_label);
    }
    Update_Window_Size();
    return true;
}

bool Prompt_Control::Update_Window_Size()
{
    KLOG_SCOPE();
    if (!m_grid)
    {
        KLOG(Error) << "failure: the prompt window has no grid";
        return false;
    }
    m_grid->Layout();
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    if (DuiLib::CControlUI* root = m_pm.GetRoot())
        DUI_Helper::set_fixed_size(root, size);
    ChangeWindowSize(size.cx, size.cy);
    return true;
}
