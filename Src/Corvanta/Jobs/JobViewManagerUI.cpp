/*
 * Puts the file list above the information panel in a one-column grid and links the two. A
 * selection change in the list is answered here by giving the panel the selected path, while add
 * and print requests are passed up under this class's own action numbers. A finished preview comes
 * in by file path and is matched against the tiles.
 */
#include "JobViewManagerUI.h"

#include <cwctype>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "JobViewInfoUI.h"
#include "JobViewItemUI.h"
#include "JobViewListUI.h"

namespace
{
constexpr int JobViewManager_Margin = 8;
constexpr int JobViewManager_MinWidth = 100;

// Equal in length and in every character upper-cased by the global locale's wide classification.
bool JobViewManager_EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    // The loop indexes both strings by the length of the first, so the lengths must agree before
    // it starts.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (std::towupper(static_cast<wint_t>(a[i])) != std::towupper(static_cast<wint_t>(b[i])))
            return false;
    }
    return true;
}
} // namespace

JobViewManagerUI::JobViewManagerUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    // Comes first because the grid below is given the list and the panel it makes.
    Initialize_Control();
    DUI_Helper::SetBkImage(this, L"File_TaskView/Bk.png", false, false);
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(0, 0);
    grid->Margins(JobViewManager_Margin, JobViewManager_Margin, JobViewManager_Margin, JobViewManager_Margin);
    grid->AddData(m_list, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    grid->AddData(m_info, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    Add(grid);
    SetMinWidth(JobViewManager_MinWidth);
    // Subscribed once everything is built; the destructor takes the subscription back.
    Notifier_Add();
}

JobViewManagerUI::~JobViewManagerUI()
{
    Notifier_Remove();
}

bool JobViewManagerUI::Initialize_Control()
{
    KLOG_SCOPE();
    m_list = new JobViewListUI(m_pm);
    m_list->connect_RunAction([this](int action, JobViewListUI* sender, void*) { return JobViewListUI_RunAction(action, sender); });
    m_info = new JobViewInfoUI(m_pm);
    return true;
}

// Required by INotifyUI; this control reacts to the list's actions instead.
void JobViewManagerUI::Notify(DuiLib::TNotifyUI&) {}

bool JobViewManagerUI::JobViewListUI_RunAction(int action, JobViewListUI*)
{
    switch (action)
    {
    case JobViewListUI::Action_SelectionChanged:
    {
        std::wstring path;
        if (m_list)
        {
            if (JobViewItemUI* tile = m_list->selectedTile())
                path = tile->ripFileFullPath();
        }
        // With no selection the path is empty and is still passed on, so the panel does not keep
        // the former file.
        if (m_info)
            m_info->ripFileFullPath(path);
        break;
    }
    // The two classes number their actions differently: the list's add is 2 and leaves here as 1,
    // its add and print is 3 and leaves as 2. The number itself must therefore not be forwarded.
    case JobViewListUI::Action_Add:
        invoke_RunAction(Action_Add, this, nullptr);
        break;
    case JobViewListUI::Action_AddAndPrint:
        invoke_RunAction(Action_AddAndPrint, this, nullptr);
        break;
    default:
        break;
    }
    return true;
}

bool JobViewManagerUI::On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath)
{
    KLOG_SCOPE();
    if (!m_list)
    {
        KLOG(Error) << "failure: no file list";
        return false;
    }
    // The loop does not stop at the first match. A path that matches no tile marks nothing and
    // still gives true.
    for (JobViewItemUI* tile : m_list->tiles())
    {
        if (JobViewManager_EqualNoCase(tile->ripFileFullPath(), ripFilePath))
            tile->NeedUpdate();
    }
    return true;
}
