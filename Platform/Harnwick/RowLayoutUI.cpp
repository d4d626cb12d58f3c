/*
 * Places a container's visible, non-floating children side by side, wrapping them into rows
 * through Row_arrange. No data is kept per child: order and preferred sizes are read afresh from
 * the container for each measuring, query or layout. What differs between these is the wrap width:
 * the fixed width when measuring, the current width (else the fixed one) in Cell_get, and the
 * child area's width in SetPos. Margins and wrap width must belong together, both counting the
 * inset or both leaving it out.
 */
#include "RowLayoutUI.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "GridArrangeInternal.h"

using DuiLib::CControlUI;

namespace
{
SIZE rowLayoutUI_childPreferred(CControlUI* control)
{
    SIZE size = control->EstimateSize(SIZE{0, 0});
    if (control->GetFixedWidth() > 0)
        size.cx = control->GetFixedWidth();
    if (control->GetFixedHeight() > 0)
        size.cy = control->GetFixedHeight();
    // Minimum before maximum, so the maximum wins when they conflict, and a fixed size is limited
    // as well: a fixed width of 200 with a maximum of 150 gives 150.
    size.cx = std::max<LONG>(size.cx, control->GetMinWidth());
    size.cy = std::max<LONG>(size.cy, control->GetMinHeight());
    if (control->GetMaxWidth() > 0)
        size.cx = std::min<LONG>(size.cx, control->GetMaxWidth());
    if (control->GetMaxHeight() > 0)
        size.cy = std::min<LONG>(size.cy, control->GetMaxHeight());
    return size;
}
} // namespace

RowLayoutUI::RowLayoutUI(int orientation) : m_orientation(orientation)
{
    // Any other orientation is logged and replaced rather than refused, so the object is usable
    // either way.
    if (orientation != Orientation_Horizontal)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: row orientation " << orientation << " is not 1; the rows run across";
        m_orientation = Orientation_Horizontal;
    }
}

RowLayoutUI::~RowLayoutUI() = default;

LPCTSTR RowLayoutUI::GetClass() const
{
    return L"RowLayoutUI";
}

void* RowLayoutUI::GetInterface(LPCTSTR pstrName)
{
    // Null is tested before the std::wstring is built, which would not accept it; other names go
    // to the base class.
    if (pstrName && std::wstring(pstrName) == L"RowLayout")
        return this;
    return CContainerUI::GetInterface(pstrName);
}

void RowLayoutUI::Spacing(int horizontal, int vertical)
{
    m_horizontalSpacing = std::max(0, horizontal);
    m_verticalSpacing = std::max(0, vertical);
    NeedUpdate();
}

void RowLayoutUI::Margins(int left, int top, int right, int bottom)
{
    m_margins = RECT{std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom)};
    NeedUpdate();
}

void RowLayoutUI::SetChildPadding(int iPadding)
{
    CContainerUI::SetChildPadding(iPadding);
    // Both gaps get the same value, with a negative one taken as 0.
    m_horizontalSpacing = m_verticalSpacing = std::max(0, iPadding);
}

bool RowLayoutUI::AddData(CControlUI* control)
{
    // A null control is ignored and counts as success, so nothing is logged for it.
    if (!control)
        return true;
    if (!Add(control))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: add the control to the row layout";
        return false;
    }
    return true;
}

bool RowLayoutUI::AddData(const RowData& data)
{
    return AddData(data.control);
}

int RowLayoutUI::DataCount() const { return Harnwick::Cells_count(*this); }

bool RowLayoutUI::ClearData(bool destroy) { return Harnwick::Cells_clear(*this, destroy); }

bool RowLayoutUI::Layout()
{
    const RECT position = GetPos();
    // One non-zero extent is enough to lay out at once; an empty position leaves it to a later
    // update.
    if (position.right > position.left || position.bottom > position.top)
        SetPos(position, true);
    else
        NeedUpdate();
    return true;
}

// Inset plus own margins, to be paired with a width measured across the whole control. SetPos
// passes m_margins alone because its width comes from inside the inset.
RECT RowLayoutUI::rowLayout_margins() const
{
    const RECT inset = GetInset();
    return RECT{inset.left + m_margins.left, inset.top + m_margins.top, inset.right + m_margins.right, inset.bottom + m_margins.bottom};
}

namespace
{
// Appends to two parallel lists, so callers pass them empty; a control, its size and its place in
// the arrangement share one index.
void rowLayoutUI_shown(const RowLayoutUI& layout, std::vector<CControlUI*>& controls, std::vector<SIZE>& sizes)
{
    for (int index = 0; index < layout.GetCount(); ++index)
    {
        CControlUI* child = layout.GetItemAt(index);
        if (child && child->IsVisible() && !child->IsFloat())
        {
            controls.push_back(child);
            sizes.push_back(rowLayoutUI_childPreferred(child));
        }
    }
}
} // namespace

SIZE RowLayoutUI::PreferredContainerSize()
{
    std::vector<CControlUI*> controls;
    std::vector<SIZE> sizes;
    rowLayoutUI_shown(*this, controls, sizes);
    // Without a fixed width the wrap width is 0 and all cells stay in one row. Three cells 50 wide
    // with spacing 5 and no margins then need 160; with a fixed width of 120 two fit (105) and the
    // third starts a second row.
    return Harnwick::Row_arrange(m_horizontalSpacing, m_verticalSpacing, rowLayout_margins(), sizes, GetFixedWidth()).preferred;
}

int RowLayoutUI::PreferredContainerWidth()
{
    return PreferredContainerSize().cx;
}

int RowLayoutUI::PreferredContainerHeight()
{
    return PreferredContainerSize().cy;
}

bool RowLayoutUI::Cell_get(CControlUI* control, RowCell& cell)
{
    if (!control || GetItemIndex(control) < 0)
        return false;
    // A hidden or floating child is not in the lists, so it keeps RowCell's defaults and the
    // result is still true.
    cell = RowCell{};
    std::vector<CControlUI*> controls;
    std::vector<SIZE> sizes;
    rowLayoutUI_shown(*this, controls, sizes);
    const RECT position = GetPos();
    // Rows depend on the width, so the laid-out one is preferred; before any layout the fixed
    // width stands in, as in PreferredContainerSize.
    const int width = position.right > position.left ? position.right - position.left : GetFixedWidth();
    const Harnwick::SGridPlacement placement = Harnwick::Row_arrange(m_horizontalSpacing, m_verticalSpacing, rowLayout_margins(), sizes, width);
    for (size_t index = 0; index < controls.size(); ++index)
    {
        if (controls[index] == control)
            cell = RowCell{placement.row[index], placement.column[index]};
    }
    return true;
}

void RowLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // Bypasses CContainerUI's SetPos, since the loop below places the children itself.
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT area = ChildArea();
    std::vector<CControlUI*> controls;
    std::vector<SIZE> sizes;
    rowLayoutUI_shown(*this, controls, sizes);
    // The inset lies outside ChildArea; the wrap width is the area's.
    const Harnwick::SGridPlacement placement =
        Harnwick::Row_arrange(m_horizontalSpacing, m_verticalSpacing, m_margins, sizes, area.right - area.left);
    const SIZE scroll = GetScrollPos();
    for (size_t index = 0; index < controls.size(); ++index)
    {
        RECT child = placement.rects[index];
        // The arrangement starts at 0, so each rectangle is shifted to the area's corner and back
        // by the scroll position: a top of 40 in an area starting at 20, scrolled by 50, lands at
        // 10.
        child.left += area.left - scroll.cx;
        child.right += area.left - scroll.cx;
        child.top += area.top - scroll.cy;
        child.bottom += area.top - scroll.cy;
        controls[index]->SetPos(child, false);
    }
    // Floating children keep their own places (the layer places all of them at once).
    for (int index = 0; index < GetCount(); ++index)
    {
        CControlUI* child = GetItemAt(index);
        if (child && child->IsVisible() && child->IsFloat())
        {
            SetFloatPos(index);
            break;
        }
    }
    // The size the rows need at this wrap width, own margins included and inset left out.
    ProcessScrollBar(rc, placement.preferred.cx, placement.preferred.cy);
}

SIZE RowLayoutUI::EstimateSize(SIZE szAvailable)
{
    // The available width does not affect the wrapping; only a fixed width does, and it then also
    // replaces the computed width.
    SIZE size = PreferredContainerSize();
    if (GetFixedWidth() > 0)
        size.cx = GetFixedWidth();
    if (GetFixedHeight() > 0)
        size.cy = GetFixedHeight();
    return size;
}
