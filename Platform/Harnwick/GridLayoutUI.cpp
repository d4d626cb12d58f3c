/*
 * Turns a container's visible, non-floating children into grid cells and places them through
 * Grid_arrange. The container's child list decides the order of the cells, while m_data keeps
 * their alignments, grabs and spans by control pointer, so the adding and removing overrides
 * change both together. Measuring and placing share one path: gridLayout_cells joins children with
 * their data, the helpers turn that into items with preferred sizes, and the placement comes back
 * under the same indexes. Measuring passes no area and counts the inset; SetPos passes the child
 * area and then moves the children.
 */
#include "GridLayoutUI.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "GridArrangeInternal.h"

using DuiLib::CControlUI;

namespace
{
// What a child asks for: its fixed sizes, else what its content needs, within its minimum and maximum.
SIZE gridLayoutUI_childPreferred(CControlUI* control)
{
    SIZE size = control->EstimateSize(SIZE{0, 0});
    if (control->GetFixedWidth() > 0)
        size.cx = control->GetFixedWidth();
    if (control->GetFixedHeight() > 0)
        size.cy = control->GetFixedHeight();
    // The limits come last, so they bind a fixed size too, and the maximum wins over the minimum:
    // content 50 with minimum 80 and maximum 60 becomes 80, then 60. A maximum of 0 means no
    // limit.
    size.cx = std::max<LONG>(size.cx, control->GetMinWidth());
    size.cy = std::max<LONG>(size.cy, control->GetMinHeight());
    if (control->GetMaxWidth() > 0)
        size.cx = std::min<LONG>(size.cx, control->GetMaxWidth());
    if (control->GetMaxHeight() > 0)
        size.cy = std::min<LONG>(size.cy, control->GetMaxHeight());
    return size;
}

bool gridLayoutUI_alignmentValid(int alignment)
{
    return alignment >= 1 && alignment <= 4;
}
} // namespace

struct GridLayoutUI::SShownCell
{
    CControlUI* control;
    GridData data;
};

GridLayoutUI::GridLayoutUI(int columns) : m_layout(columns) {}

GridLayoutUI::~GridLayoutUI() = default;

LPCTSTR GridLayoutUI::GetClass() const
{
    return L"GridLayoutUI";
}

void* GridLayoutUI::GetInterface(LPCTSTR pstrName)
{
    // The null test must come first, as a std::wstring cannot be built from a null pointer. The
    // comparison is case-sensitive.
    if (pstrName && std::wstring(pstrName) == L"GridLayout")
        return this;
    return CContainerUI::GetInterface(pstrName);
}

void GridLayoutUI::ColumnCount(int columns)
{
    m_layout.ColumnCount(columns);
    NeedUpdate();
}

void GridLayoutUI::Spacing(int horizontal, int vertical)
{
    m_layout.Spacing(horizontal, vertical);
    NeedUpdate();
}

void GridLayoutUI::Margins(int left, int top, int right, int bottom)
{
    m_layout.Margins(left, top, right, bottom);
    NeedUpdate();
}

void GridLayoutUI::SetChildPadding(int iPadding)
{
    CContainerUI::SetChildPadding(iPadding);
    // One value serves both gaps; a negative one becomes 0 here, though the base class has
    // received it unchanged.
    m_layout.Spacing(iPadding, iPadding);
}

bool GridLayoutUI::AddData(CControlUI* control, int horizontalAlignment, int verticalAlignment, bool grabExcessHorizontalSpace,
                           bool grabExcessVerticalSpace, int horizontalSpan, int verticalSpan)
{
    return AddData(GridData(control, horizontalAlignment, verticalAlignment, grabExcessHorizontalSpace, grabExcessVerticalSpace,
                            horizontalSpan, verticalSpan));
}

// False does not by itself mean that the control stayed out: it is returned for a duplicate or a
// refused control, but also for one that was added with a replaced alignment.
bool GridLayoutUI::AddData(const GridData& data)
{
    if (!data.control)
        return true;
    KLOG_SCOPE();
    if (GetItemIndex(data.control) >= 0)
    {
        KLOG(Error) << "failure: the control has a cell of this grid already";
        return false;
    }
    // Corrections go into a copy, and both alignments are checked before the control is added, so
    // two bad values are both logged.
    GridData cell = data;
    bool valid = true;
    if (!gridLayoutUI_alignmentValid(cell.horizontalAlignment))
    {
        KLOG(Error) << "failure: horizontal alignment " << cell.horizontalAlignment << " is none of 1 to 4";
        cell.horizontalAlignment = GridLayoutHAlignment_Left;
        valid = false;
    }
    if (!gridLayoutUI_alignmentValid(cell.verticalAlignment))
    {
        KLOG(Error) << "failure: vertical alignment " << cell.verticalAlignment << " is none of 1 to 4";
        cell.verticalAlignment = GridLayoutVAlignment_Center;
        valid = false;
    }
    cell.horizontalSpan = std::max(1, cell.horizontalSpan);
    cell.verticalSpan = std::max(1, cell.verticalSpan);
    // The base class must be named: this class's own Add leads back to AddData and would recurse
    // without end.
    if (!CContainerUI::Add(cell.control))
    {
        KLOG(Error) << "failure: add the control to the grid";
        return false;
    }
    // Stored only once the base class has accepted the control, so a refused one leaves no entry
    // behind.
    m_data[cell.control] = cell;
    return valid;
}

int GridLayoutUI::DataCount() const { return Harnwick::Cells_count(*this); }

bool GridLayoutUI::ClearData(bool destroy) { return Harnwick::Cells_clear(*this, destroy); }

bool GridLayoutUI::UpdateData(CControlUI* control)
{
    if (!control || GetItemIndex(control) < 0)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the control has no cell in this grid";
        return false;
    }
    NeedUpdate();
    return true;
}

bool GridLayoutUI::Layout()
{
    const RECT position = GetPos();
    // Either extent is enough: a grid 200 wide and 0 high is laid out at once. With neither, there
    // is no room to lay out in, so the work is left to a later update.
    if (position.right > position.left || position.bottom > position.top)
        SetPos(position, true);
    else
        NeedUpdate();
    return true;
}

GridData GridLayoutUI::gridLayout_data(CControlUI* control) const
{
    const auto found = m_data.find(control);
    // The default cell still carries the control pointer, which gridLayoutUI_items needs for
    // measuring.
    return found != m_data.end() ? found->second : GridData(control);
}

// Built anew on each call, so a child hidden since the last one drops out and those after it move
// up. A position in this list is also the index into the placement's vectors.
std::vector<GridLayoutUI::SShownCell> GridLayoutUI::gridLayout_cells()
{
    std::vector<SShownCell> cells;
    for (int index = 0; index < GetCount(); ++index)
    {
        CControlUI* child = GetItemAt(index);
        if (child && child->IsVisible() && !child->IsFloat())
            cells.push_back(SShownCell{child, gridLayout_data(child)});
    }
    return cells;
}

// For measuring the whole control: a left inset of 5 and a left margin of 10 give 15. SetPos must
// not use it, or the inset would count twice.
RECT GridLayoutUI::gridLayout_margins() const
{
    const RECT inset = GetInset();
    const RECT margins = m_layout.Margins();
    return RECT{inset.left + margins.left, inset.top + margins.top, inset.right + margins.right, inset.bottom + margins.bottom};
}

namespace
{
std::vector<Harnwick::SGridItem> gridLayoutUI_items(const std::vector<GridData>& cells)
{
    std::vector<Harnwick::SGridItem> items;
    items.reserve(cells.size());
    for (const GridData& data : cells)
    {
        // Filled by position, so the order must match SGridItem's fields. The alignments pass
        // unchanged because both sides number them 1 to 4.
        items.push_back(Harnwick::SGridItem{gridLayoutUI_childPreferred(data.control), data.horizontalAlignment, data.verticalAlignment,
                                            data.grabExcessHorizontalSpace, data.grabExcessVerticalSpace, data.horizontalSpan,
                                            data.verticalSpan});
    }
    return items;
}

// Takes any cell list, because SShownCell is private to GridLayoutUI and cannot be named in a free
// function.
std::vector<GridData> gridLayoutUI_dataOf(const auto& cells)
{
    std::vector<GridData> data;
    data.reserve(cells.size());
    for (const auto& cell : cells)
        data.push_back(cell.data);
    return data;
}
} // namespace

// Without an area there is no extra space to share out, so this is the unstretched size. Each call
// measures all shown children again, and asking for width and height separately does so twice.
SIZE GridLayoutUI::PreferredContainerSize()
{
    const std::vector<SShownCell> cells = gridLayout_cells();
    return Harnwick::Grid_arrange(m_layout, gridLayout_margins(), gridLayoutUI_items(gridLayoutUI_dataOf(cells)), nullptr).preferred;
}

int GridLayoutUI::PreferredContainerWidth()
{
    return PreferredContainerSize().cx;
}

int GridLayoutUI::PreferredContainerHeight()
{
    return PreferredContainerSize().cy;
}

bool GridLayoutUI::Cell_get(CControlUI* control, GridCell& cell)
{
    if (!control || GetItemIndex(control) < 0)
        return false;
    // Row and column start at -1 and stay so for a hidden or floating child, which the loop does
    // not find; the result is still true.
    cell = GridCell{gridLayout_data(control), -1, -1};
    const std::vector<SShownCell> cells = gridLayout_cells();
    const Harnwick::SGridPlacement placement =
        Harnwick::Grid_arrange(m_layout, gridLayout_margins(), gridLayoutUI_items(gridLayoutUI_dataOf(cells)), nullptr);
    for (size_t index = 0; index < cells.size(); ++index)
    {
        if (cells[index].control == control)
        {
            cell.row = placement.row[index];
            cell.column = placement.column[index];
        }
    }
    return true;
}

bool GridLayoutUI::Add(CControlUI* pControl)
{
    return AddData(GridData(pControl));
}

bool GridLayoutUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (!pControl)
        return true;
    if (!CContainerUI::AddAt(pControl, iIndex))
        return false;
    // The position in the child list sets the cell, so the children after the new one move on. Any
    // older entry for this pointer is reset to the default.
    m_data[pControl] = GridData(pControl);
    return true;
}

bool GridLayoutUI::Remove(CControlUI* pControl, bool bDoNotDestroy)
{
    if (!CContainerUI::Remove(pControl, bDoNotDestroy))
        return false;
    m_data.erase(pControl);
    return true;
}

bool GridLayoutUI::RemoveAt(int iIndex, bool bDoNotDestroy)
{
    // Looked up first, since after the removal the index names another child or none. By then the
    // control may be destroyed, so the pointer serves only as a key.
    CControlUI* child = GetItemAt(iIndex);
    if (!CContainerUI::RemoveAt(iIndex, bDoNotDestroy))
        return false;
    m_data.erase(child);
    return true;
}

void GridLayoutUI::RemoveAll()
{
    CContainerUI::RemoveAll();
    m_data.clear();
}

void GridLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // Calls CControlUI's version directly, passing over CContainerUI's, because the children are
    // placed below.
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT area = ChildArea();
    // ChildArea is already inside the inset; only the grid's own margins remain.
    const RECT margins = m_layout.Margins();
    const SIZE areaSize{area.right - area.left, area.bottom - area.top};
    const std::vector<SShownCell> cells = gridLayout_cells();
    const Harnwick::SGridPlacement placement =
        Harnwick::Grid_arrange(m_layout, margins, gridLayoutUI_items(gridLayoutUI_dataOf(cells)), &areaSize);
    const SIZE scroll = GetScrollPos();
    for (size_t index = 0; index < cells.size(); ++index)
    {
        RECT child = placement.rects[index];
        // From grid-relative to window coordinates, less the scrolled distance: a left edge of 10
        // in an area starting at 100, scrolled by 30, lands at 80.
        child.left += area.left - scroll.cx;
        child.right += area.left - scroll.cx;
        child.top += area.top - scroll.cy;
        child.bottom += area.top - scroll.cy;
        cells[index].control->SetPos(child, false);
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
    // This size includes the grid's own margins but not the inset, as only the former went into
    // the arrangement.
    ProcessScrollBar(rc, placement.preferred.cx, placement.preferred.cy);
}

SIZE GridLayoutUI::EstimateSize(SIZE szAvailable)
{
    // The available size plays no part; a fixed width or height replaces the one computed from the
    // cells.
    SIZE size = PreferredContainerSize();
    if (GetFixedWidth() > 0)
        size.cx = GetFixedWidth();
    if (GetFixedHeight() > 0)
        size.cy = GetFixedHeight();
    return size;
}
