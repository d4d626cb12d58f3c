/*
 * Builds the print history page and turns activated rows into messages on the bus. Construction
 * runs Initialize, which makes the controls, fills the list and then puts title and list into one
 * grid. Rows and their records come from a single copy of the history held in the state object, so
 * row i of the list and record i of the state always belong together. Notify drives the rest: it
 * refills the list at window initialisation, hands on the file of an activated row and reports the
 * close click to the connected owner.
 */
#include "PrintJobHistory_Control.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_PrintHistory.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_PrintJobHistory.h"
#include "SPrintHistoryRecord.h"
#include "Serialize_UIConfig.h"
#include "StringUtils.h"

struct PrintJobHistory_Control::SState
{
    // Loaded first in Initialize_Control, because the title and the column headers are made from
    // these texts.
    Info_PrintJobHistory::SDisplayData texts;
    // The records behind the rows, in row order (newest first).
    std::vector<SPrintHistoryRecord> rows;
};

namespace
{
// Area and length are stored as floats: two decimals (the unit is in the column header) rather than
// every digit of the double a float widens to.
constexpr int PrintJobHistory_Decimals = 2;

// Appends one column at the right end of the header. The order of the calls therefore fixes the
// column numbers 0 to 6 that Update_HistoryList uses with SetText; a column moved or inserted here
// must be moved there too.
DuiLib::CListHeaderItemUI* printJobHistory_header(DuiLib::CPaintManagerUI* pm, DuiLib::CListUI* list, const std::wstring& text)
{
    DuiLib::CListHeaderItemUI* item = DUI_Helper::ListHeaderItemUI_Create(L"");
    item->SetText(text.c_str());
    item->SetManager(pm, list, false);
    list->GetHeader()->Add(item);
    return item;
}

// As wide as its text with the default font, and 20 more.
void printJobHistory_fitHeader(DuiLib::CPaintManagerUI* pm, DuiLib::CListHeaderItemUI* item, const std::wstring& text)
{
    item->SetFixedWidth(DUI_Helper::text_size(text, pm, -1, 0).cx + 20);
}
} // namespace

// A failed build is only logged, as a constructor has no result. The object then exists with some
// of its controls still null, which is why the later methods test m_list before using it.
PrintJobHistory_Control::PrintJobHistory_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_state(std::make_unique<SState>())
{
    if (!Initialize())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the print history page was not built completely";
    }
}

// Defined here and not in the header because the unique_ptr can delete the state only where SState
// is a complete type.
PrintJobHistory_Control::~PrintJobHistory_Control()
{
    Notifier_Remove();
}

// Controls come before layout, since the layout places the list and title that Initialize_Control
// makes. The page registers for notifications as the very last step, so a build that stops early
// returns without having registered.
bool PrintJobHistory_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    DUI_Helper::SetBkImage(this, L"Common/PopDlg/Bk.png", false, false);
    if (!Initialize_Layout_main())
    {
        KLOG(Error) << "failure: the page's layout";
        return false;
    }
    // The page, its grid and the list follow the window's client area: the window is resizable and
    // opens at the size it had last.
    Add(m_mainGrid);
    Notifier_Add();
    return true;
}

// Makes the title, the close button and the list but gives them no parent yet; the two layout
// methods do that. Missing texts or a missing list end the build.
bool PrintJobHistory_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrintJobHistory::DisplayData_get(m_state->texts))
    {
        KLOG(Error) << "failure: the page's texts";
        return false;
    }
    m_titleLabel = new DuiLib::CLabelUI();
    m_titleLabel->SetText(m_state->texts.title.c_str());
    m_titleLabel->SetAttribute(L"align", L"center");
    m_titleLabel->SetAttribute(L"valign", L"vcenter");
    // The dialogs' title colour of the UI style: white would vanish on the light dialog ground.
    m_titleLabel->SetTextColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    m_titleLabel->SetFont(3);

    m_closeButton = new DuiLib::CButtonUI();
    m_closeButton->SetName(L"PrintJobHistory_Close");
    m_closeButton->SetNormalImage(L"Common/PopDlg/Close_Normal.png");
    m_closeButton->SetHotImage(L"Common/PopDlg/Close_Hot.png");
    m_closeButton->SetPushedImage(L"Common/PopDlg/Close_Pushed.png");

    if (!Initialize_ListUI())
    {
        KLOG(Error) << "failure: the list";
        return false;
    }
    // Needs the columns of Initialize_ListUI to be in place. The result is not checked: its one
    // false case, a missing list, has just been ruled out.
    Update_HistoryList();
    return true;
}

bool PrintJobHistory_Control::Initialize_ListUI()
{
    KLOG_SCOPE();
    m_list = DUI_Helper::ListUI_Create();
    if (!m_list)
    {
        KLOG(Error) << "failure: the list was not made";
        return false;
    }
    DUI_Helper::ScrollBar_Enable_Vertical(m_list, 16);
    m_list->SetAlternateBk(true);
    // The list colours of the UI style: the fixed dark row ground with grey text alternated with the
    // light rows of the first style, dark stripes nobody reads well.
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_list->SetItemBkColor(look.common_List.color_bk_item);
    m_list->SetItemTextColor(look.common.color_text);
    m_list->SetContextMenuUsed(true);
    // The header control has to be in the list before the column items, which are added through
    // GetHeader().
    m_list->Add(new DuiLib::CListHeaderUI());

    const Info_PrintJobHistory::SDisplayData& texts = m_state->texts;
    printJobHistory_header(m_pm, m_list, texts.column1Text);
    printJobHistory_header(m_pm, m_list, texts.column2Text);
    DuiLib::CListHeaderItemUI* pass = printJobHistory_header(m_pm, m_list, texts.column3Text);
    printJobHistory_fitHeader(m_pm, pass, texts.column3Text);
    pass->SetAttribute(L"align", L"center");
    DuiLib::CListHeaderItemUI* cancelled = printJobHistory_header(m_pm, m_list, texts.column4Text);
    printJobHistory_fitHeader(m_pm, cancelled, texts.column4Text);
    // The short columns as wide as their headers, so that time and file share the rest of the width.
    for (const std::wstring& text : {texts.column5Text, texts.column6Text, CC_LocalString().StringConnect({343})})
        printJobHistory_fitHeader(m_pm, printJobHistory_header(m_pm, m_list, text), text);
    return true;
}

// Builds the bar with title, close button and a one pixel line below them. Without a label or
// button it still returns true and leaves m_titleGrid null; the caller then simply leaves the bar
// out.
bool PrintJobHistory_Control::Initialize_Layout_Title()
{
    if (!m_titleLabel || !m_closeButton)
        return true;
    m_titleGrid = new GridLayoutUI(2);
    m_titleGrid->Spacing(0, 8);
    m_titleGrid->SetInset(RECT{0, 0, 0, 0});
    // Must come before the button is sized, because the button's side is taken from the label's
    // fixed height.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_titleLabel);
    m_titleGrid->AddData(m_titleLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    // Halves away from zero.
    const int side = static_cast<int>(std::round(static_cast<double>(m_titleLabel->GetFixedHeight()) * 0.8));
    // The button is a square of 0.8 of the title's height: a label 24 high gives 19.2 and so a
    // side of 19.
    DUI_Helper::set_fixed_size(m_closeButton, SIZE{side, side});
    m_titleGrid->AddData(m_closeButton, GridLayoutHAlignment_Center, GridLayoutVAlignment_Center, false, false);
    auto* separator = new DuiLib::CLabelUI();
    separator->SetBkColor(0xFF000000);
    separator->SetFixedHeight(1);
    m_titleGrid->AddData(separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false, 2, 1);
    // Comes after the last cell, so that the preferred size covers the title, the button and the
    // line.
    DUI_Helper::set_fixed_size(m_titleGrid, m_titleGrid->PreferredContainerSize());
    return true;
}

bool PrintJobHistory_Control::Initialize_Layout_main()
{
    KLOG_SCOPE();
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->Spacing(8, 8);
    m_mainGrid->SetInset(RECT{12, 12, 12, 12});
    m_mainGrid->SetBorderColor(Fendrake::UIConfig().SUIData_get().common_Dlg.color_border);
    m_mainGrid->SetBorderSize(2);
    if (!Initialize_Layout_Title())
    {
        KLOG(Error) << "failure: the title bar";
        return false;
    }
    // Title first, list second: the grid has one column, so the order of adding is the order from
    // top to bottom.
    if (m_titleGrid)
        m_mainGrid->AddData(m_titleGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_mainGrid->AddData(m_list, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    return true;
}

// Rebuilds rows and records together from a fresh copy of the history. It runs once while the page
// is built and again at window initialisation, so it has to clear the old rows first. An empty
// history leaves an empty list with nothing selected and still returns true.
bool PrintJobHistory_Control::Update_HistoryList()
{
    KLOG_SCOPE();
    if (!m_list)
        return false;
    m_list->RemoveAll();
    // One copy, read once: the queue's thread may append while the rows are made.
    const std::vector<SPrintHistoryRecord> records = GC_Helper::PrintHistory().printHistory_list();
    // The history is appended to at its end, so copying it backwards puts the newest first: stored
    // A, B, C becomes rows C, B, A.
    m_state->rows.assign(records.rbegin(), records.rend());
    for (const SPrintHistoryRecord& record : m_state->rows)
    {
        auto* row = new DuiLib::CListTextElementUI();
        row->SetManager(m_pm, m_list, false);
        // The row joins the list before its texts are set, because a DuiLib text element takes its
        // columns from the list that owns it.
        m_list->Add(row);
        row->SetText(0, record.printTime().c_str());
        row->SetText(1, record.jobFullPath().c_str());
        row->SetText(2, std::to_wstring(record.passNum()).c_str());
        row->SetText(3, record.jobCancel() ? L"Y" : L"N");
        row->SetText(4, CConfigContentConvert::Double_2_WString(record.printedArea_m2(), PrintJobHistory_Decimals, 0).c_str());
        row->SetText(5, CConfigContentConvert::Double_2_WString(record.printedLength_m(), PrintJobHistory_Decimals, 0).c_str());
        // Completed copies before ordered ones, for example 3/5 for a job that ended after three
        // of five.
        row->SetText(6, (std::to_wstring(record.copyCount_complete()) + L"/" + std::to_wstring(record.copyCount_all())).c_str());
        row->SetAttribute(L"align", L"center");
        row->SetAttribute(L"valign", L"vcenter");
    }
    if (m_list->GetCount() > 0)
    {
        // The two false arguments keep the selection from taking the focus and from sending a
        // selection notification.
        m_list->SelectItem(0, false, false);
        m_list->EnsureVisible(0);
    }
    return true;
}

void PrintJobHistory_Control::DoEvent(DuiLib::TEventUI&)
{
}

// The close click is passed to the connected owner, since the page does not close the window
// itself.
void PrintJobHistory_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMACTIVATE)
        Notify_ItemActivate(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Update_HistoryList();
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender && msg.pSender == m_closeButton)
        invoke_RunAction(EActionType_PrintJobHistory_Control::Close, this, nullptr);
}

// Finds the file through the list's current selection and uses the sender only to make sure that a
// row of this list was activated. Anything else, a null sender included, is ignored with true;
// false means that a message could not be posted.
bool PrintJobHistory_Control::Notify_ItemActivate(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const auto* row = dynamic_cast<const DuiLib::CListTextElementUI*>(sender);
    if (!m_list || !row || row->GetOwner() != m_list)
        return true;
    const int selected = m_list->GetCurSel();
    // GetCurSel gives -1 when nothing is selected, and the upper bound keeps the index inside the
    // records.
    if (selected < 0 || static_cast<size_t>(selected) >= m_state->rows.size())
        return true;
    // The row's own record, whatever the queue appended since the rows were made.
    const std::wstring& path = m_state->rows[static_cast<size_t>(selected)].jobFullPath();
    std::error_code error;
    // The overload with an error code does not throw. A path that cannot be queried, such as one
    // on a disconnected drive, counts as not existing and leads to the operator's message below.
    if (!path.empty() && std::filesystem::exists(FileHelper::fs_path(path), error))
    {
        const std::u16string text = StringUtils::wstring_2_u16string(path);
        // The length is in bytes and leaves out the terminating zero: a path of 10 UTF-16 units is
        // posted as 20 bytes.
        if (!CM_Helper::post_message(EBrannochId::RipFile_Add_2_TaskList, text.data(), static_cast<int>(text.size() * sizeof(char16_t))))
        {
            KLOG(Error) << "failure: the file could not be handed to the task list: " << StringUtils::wstring_2_string(path);
            return false;
        }
        return true;
    }
    if (!CM_Helper::post_message_Text(CC_LocalString().StringConnect({289, 160})))
    {
        KLOG(Error) << "failure: the operator could not be told that the file is gone: " << StringUtils::wstring_2_string(path);
        return false;
    }
    return true;
}
