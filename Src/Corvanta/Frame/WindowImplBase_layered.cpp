/*
 * Centres a subclass's content with nested layouts: three rows, the middle one split into three
 * columns, with the content in the central cell. The outer cells get no fixed size and so share
 * the space left over. The constructor registers, hides and builds this tree; the subclass then
 * gives the content container its fixed size, which must happen before Show_FullWorkArea, since
 * that reads its height.
 */
#include "WindowImplBase_layered.h"

#include <cmath>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "UIControls.h"
#include "UIManager.h"

WindowImplBase_layered::WindowImplBase_layered(DuiLib::CPaintManagerUI* pm) : m_pm(pm)
{
    if (m_pm)
        m_pm->AddNotifier(this);
    SetFloat(true);
    // Hidden as well as without a size, so that not even an empty rectangle of it counts as shown.
    SetVisible(false);
    Initialize_Layout();
}

WindowImplBase_layered::~WindowImplBase_layered()
{
    // Undoes the constructor's registration; otherwise the paint manager would go on notifying a
    // destroyed object.
    if (m_pm)
        m_pm->RemoveNotifier(this);
}

bool WindowImplBase_layered::Initialize_Layout()
{
    // Each container goes into its parent by Add, and DuiLib containers delete their children by
    // default, so these members are plain references into the tree.
    m_layout_vertical = new DuiLib::CVerticalLayoutUI();
    m_layout_vertical->SetBkImage(L"Common\\transbk.png");
    Add(m_layout_vertical);
    m_container_top = new DuiLib::CContainerUI();
    m_layout_middle = new DuiLib::CHorizontalLayoutUI();
    m_container_bottom = new DuiLib::CContainerUI();
    m_layout_vertical->Add(m_container_top);
    m_layout_vertical->Add(m_layout_middle);
    m_layout_vertical->Add(m_container_bottom);
    m_container_left = new DuiLib::CContainerUI();
    m_container_content = new DuiLib::CContainerUI();
    m_container_right = new DuiLib::CContainerUI();
    m_layout_middle->Add(m_container_left);
    m_layout_middle->Add(m_container_content);
    m_layout_middle->Add(m_container_right);
    return true;
}

GridLayoutUI* WindowImplBase_layered::TitleSection_create(DuiLib::CLabelUI* title, DuiLib::CButtonUI* close, DuiLib::CLabelUI* separator,
                                                         int titleSpacing, GridLayoutUI*& row)
{
    // Cleared before the checks, so that a caller never keeps an old row after a null result.
    row = nullptr;
    if (!title || !close)
        return nullptr;
    row = new GridLayoutUI(2);
    row->Spacing(titleSpacing, 0);
    row->Margins(0, 0, 0, 0);
    row->AddData(title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    // Reads the title's fixed height, so the caller has to size the title first: a height of 30
    // gives a button of 21 by 21.
    const auto side = static_cast<int>(std::lround(0.7 * title->GetFixedHeight()));
    DUI_Helper::set_fixed_size(close, SIZE{side, side});
    row->AddData(close, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, false, false);
    // Fixed from the inside out: the row has its size before the section that contains it is
    // measured.
    DUI_Helper::set_fixed_size(row, row->PreferredContainerSize());

    auto* section = new GridLayoutUI(1);
    section->Spacing(0, 8);
    section->SetInset(RECT{0, 0, 0, 0});
    section->AddData(row, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    section->AddData(separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    DUI_Helper::set_fixed_size(section, section->PreferredContainerSize());
    return section;
}

bool WindowImplBase_layered::Show_FullWorkArea()
{
    KLOG_SCOPE();
    RECT work{0, 0, 0, 0};
    // An empty rectangle counts as a failure too; the overlay then keeps the size and visibility
    // it had.
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) || work.right <= work.left || work.bottom <= work.top)
    {
        KLOG(Error) << "failure: no desktop work area for the overlay";
        return false;
    }
    // With a work area of 1920 by 1040 and content 240 high, the fillers above and below get 400
    // each.
    SetFixedWidth(work.right - work.left);
    SetFixedHeight(work.bottom - work.top);
    // The middle row as tall as the content, so that the fillers above and below share the rest
    // equally and the content sits in the middle both ways.
    m_layout_middle->SetFixedHeight(m_container_content->GetFixedHeight());
    SetVisible(true);
    return true;
}

void WindowImplBase_layered::Notify(DuiLib::TNotifyUI&) {}
