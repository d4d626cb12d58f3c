// Containers, the row and column layouts, the tab layout and the scroll bar.
#include "DuiInternal.h"

#include <algorithm>

#include "CCustomBoostLog.h"

namespace DuiLib
{
namespace
{
// Chooses the arrangement in box_Layout. Overlay gives the children one shared area to lie over
// each other in, while Vertical and Horizontal line them up along a main axis and run the same
// code with the axes swapped.
enum class EBoxKind
{
    Overlay,
    Vertical,
    Horizontal,
};

// The lower bound is applied last, so it wins when the bounds cross: box_Clamp(5, 10, 3) gives 10.
// A minimum size larger than the maximum therefore takes effect.
int box_Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// Sets a layer-managed visibility (scroll bars) without asking the parent for a new layout.
void box_ShowBar(CScrollBarUI* bar, bool show)
{
    // A box without this bar passes null here, so callers need no check of their own.
    if (!bar)
        return;
    CControlImpl* b = bar->impl();
    if (b->m_visible == show)
        return;
    // The flag is written directly because box_SetPos and ProcessScrollBar call this in the middle
    // of a layout, where a request for another layout would start the work over.
    b->m_visible = show;
    b->Visibility_Apply();
}

// SetManager is virtual. For a container it passes the null manager on to the descendants but
// keeps each container as the parent of its own children, so the removed tree stays whole inside
// and can be added elsewhere.
void box_DetachTree(CControlUI* c)
{
    c->SetManager(nullptr, nullptr, false);
}

// Places the children of a box in area (content moved by scroll) and returns the content's size.
SIZE box_Layout(CContainerUI* self, SContainerData& d, RECT area, EBoxKind kind)
{
    // Insets or bars larger than the box give a negative difference, and the children then get an
    // area of size 0 instead.
    const int w = std::max(0, static_cast<int>(area.right - area.left));
    const int h = std::max(0, static_cast<int>(area.bottom - area.top));
    const SIZE available{w, h};
    SIZE required{};
    // The children are collected first and placed from this list, so d.items is not being iterated
    // while SetPos runs on them.
    std::vector<CControlUI*> flow;
    for (CControlUI* c : d.items)
    {
        // A hidden child takes neither room nor child padding. The tab layout relies on this to
        // have just its selected page placed.
        if (!c->IsVisible())
            continue;
        // Floating children take no part in the flow or in the content's size; box_PlaceFloats
        // puts them in place afterwards.
        if (c->IsFloat())
            continue;
        flow.push_back(c);
    }

    if (kind == EBoxKind::Overlay)
    {
        for (CControlUI* c : flow)
        {
            const RECT pad = c->GetPadding();
            // A container placed over its parent's area fills it where it has no fixed size, as a
            // plain container's children do; what its content asks for (a grid's or a row's
            // preferred size) serves the boxes that line children up.
            SIZE sz = dynamic_cast<CContainerUI*>(c) ? SIZE{c->GetFixedWidth(), c->GetFixedHeight()} : c->EstimateSize(available);
            // A size of 0 means "fill". With w = 200 and a left and right padding of 10 each, the
            // child becomes 180 wide. A stated size is held between the child's minimum and
            // maximum instead, so 300 with a maximum of 250 gives 250.
            const int cw = sz.cx == 0 ? std::max(0, static_cast<int>(w - pad.left - pad.right)) : box_Clamp(sz.cx, c->GetMinWidth(), c->GetMaxWidth());
            const int ch = sz.cy == 0 ? std::max(0, static_cast<int>(h - pad.top - pad.bottom)) : box_Clamp(sz.cy, c->GetMinHeight(), c->GetMaxHeight());
            // Scrolling is done by placing: the offset is subtracted from each child's position,
            // so a changed offset shows up once the box is laid out again.
            RECT rc{area.left + pad.left - d.scrollPos.cx, area.top + pad.top - d.scrollPos.cy, 0, 0};
            rc.right = rc.left + cw;
            rc.bottom = rc.top + ch;
            c->SetPos(rc, false);
            // The largest extent counts, not the sum, because the children overlap. The scroll
            // offset is left out, so the content's size stays the same while scrolling. A child
            // that fills the area asks for exactly w unless its padding alone is larger, and so
            // calls for no scroll bar.
            required.cx = std::max(required.cx, static_cast<LONG>(pad.left + cw + pad.right));
            required.cy = std::max(required.cy, static_cast<LONG>(pad.top + ch + pad.bottom));
        }
        return required;
    }

    const bool vertical = kind == EBoxKind::Vertical;
    const int mainAvailable = vertical ? h : w;
    const int crossAvailable = vertical ? w : h;
    // Main-axis sizes: fixed ones first, the rest share what is left.
    int fixedTotal = 0;
    // Counts the children without a main size of their own; the second loop divides the free space
    // among them.
    int adjustables = 0;
    std::vector<SIZE> sizes;
    sizes.reserve(flow.size());
    for (CControlUI* c : flow)
    {
        // The estimate is kept in sizes so that both loops work with the same numbers. A main size
        // of 0 must stay 0 in there, since the second loop knows an adjustable child by it.
        SIZE sz = c->EstimateSize(available);
        const RECT pad = c->GetPadding();
        const int main = vertical ? sz.cy : sz.cx;
        if (main == 0)
        {
            // The minimum of an adjustable child is reserved up front. The share it gets later
            // comes on top of that minimum, so the fixed total must already contain it.
            ++adjustables;
            fixedTotal += vertical ? c->GetMinHeight() : c->GetMinWidth();
        }
        else if (vertical)
            sz.cy = box_Clamp(sz.cy, c->GetMinHeight(), c->GetMaxHeight());
        else
            sz.cx = box_Clamp(sz.cx, c->GetMinWidth(), c->GetMaxWidth());
        if (main != 0)
            fixedTotal += vertical ? sz.cy : sz.cx;
        // Padding belongs to the child and is counted for fixed and adjustable children alike,
        // outside their main size.
        fixedTotal += vertical ? pad.top + pad.bottom : pad.left + pad.right;
        sizes.push_back(sz);
    }
    // Child padding lies between neighbours only, so n children have n - 1 gaps. The test for an
    // empty list avoids a negative total.
    if (!flow.empty())
        fixedTotal += (static_cast<int>(flow.size()) - 1) * d.childPadding;
    // Example: 301 available, one fixed child of 50, two adjustable ones without a minimum and a
    // child padding of 10 give fixedTotal = 50 + 20 = 70 and remaining = 231. When the fixed parts
    // need more than there is, nothing remains and the adjustable children shrink to their
    // minimum.
    int remaining = std::max(0, mainAvailable - fixedTotal);
    int adjustablesLeft = adjustables;

    // The start is moved back by the scroll offset, and every later position follows from the
    // cursor, so the whole row or column moves together.
    int cursor = vertical ? area.top - d.scrollPos.cy : area.left - d.scrollPos.cx;
    int mainUsed = 0;
    int crossNeeded = 0;
    for (size_t i = 0; i < flow.size(); ++i)
    {
        CControlUI* c = flow[i];
        SIZE sz = sizes[i];
        const RECT pad = c->GetPadding();
        int main = vertical ? sz.cy : sz.cx;
        if (main == 0)
        {
            // The last adjustable control takes what the integer share left over.
            const int minMain = vertical ? c->GetMinHeight() : c->GetMinWidth();
            const int maxMain = vertical ? c->GetMaxHeight() : c->GetMaxWidth();
            // With 231 left for two children the first gets 231 / 2 = 115 and the last the
            // remaining 116, so no pixel is lost to the division.
            int share = adjustablesLeft > 1 ? remaining / adjustablesLeft : remaining;
            main = box_Clamp(share + minMain, minMain, maxMain);
            // Only what the child took beyond its minimum is subtracted. If a maximum of 40 stops
            // the first child in the example, 191 remain for the next one. Space that the last
            // adjustable child cannot use stays empty.
            remaining = std::max(0, remaining - (main - minMain));
            --adjustablesLeft;
        }
        int cross = vertical ? sz.cx : sz.cy;
        const int crossPad = vertical ? pad.left + pad.right : pad.top + pad.bottom;
        // The room across the main axis, less the child's padding on both sides. A cross size of 0
        // takes all of it; a stated one is clamped and may exceed it, which later shows up in
        // crossNeeded.
        const int crossRoom = std::max(0, crossAvailable - crossPad);
        if (cross == 0)
            cross = crossRoom;
        else if (vertical)
            cross = box_Clamp(cross, c->GetMinWidth(), c->GetMaxWidth());
        else
            cross = box_Clamp(cross, c->GetMinHeight(), c->GetMaxHeight());
        // Placement across: the child's own align, else the box's.
        int crossOffset = 0;
        // Alignment needs spare room. A child as wide as the room, or wider, starts at its leading
        // edge, so that its beginning can be reached by scrolling.
        if (cross < crossRoom)
        {
            const UINT own = vertical ? c->impl()->m_align : c->impl()->m_valign;
            const UINT boxAlign = vertical ? d.childAlign : d.childVAlign;
            // A value of 0 counts as no align of the child's own, and the box's align is used.
            const UINT a = own != 0 ? own : boxAlign;
            // With a room of 200 and a child of 120, centring gives an offset of 40 and right or
            // bottom 80. When neither flag is set the offset stays 0, which is left or top.
            if (vertical ? (a & DT_CENTER) : (a & DT_VCENTER))
                crossOffset = (crossRoom - cross) / 2;
            else if (vertical ? (a & DT_RIGHT) : (a & DT_BOTTOM))
                crossOffset = crossRoom - cross;
        }
        RECT rc{};
        if (vertical)
        {
            rc.left = area.left - d.scrollPos.cx + pad.left + crossOffset;
            rc.top = cursor + pad.top;
            rc.right = rc.left + cross;
            rc.bottom = rc.top + main;
            cursor = rc.bottom + pad.bottom + d.childPadding;
        }
        else
        {
            rc.left = cursor + pad.left;
            rc.top = area.top - d.scrollPos.cy + pad.top + crossOffset;
            rc.right = rc.left + main;
            rc.bottom = rc.top + cross;
            cursor = rc.right + pad.right + d.childPadding;
        }
        c->SetPos(rc, false);
        // Adds up the sizes really given, after minimums and maximums. When these push the
        // children past the available length, mainUsed exceeds it, and that is what makes
        // box_SetPos show a scroll bar.
        mainUsed += main + (vertical ? pad.top + pad.bottom : pad.left + pad.right);
        if (i + 1 < flow.size())
            mainUsed += d.childPadding;
        // The widest child, with its padding, decides how much the content needs across.
        crossNeeded = std::max(crossNeeded, cross + crossPad);
    }
    if (vertical)
        required = SIZE{crossNeeded, mainUsed};
    else
        required = SIZE{mainUsed, crossNeeded};
    return required;
}

// Places the visible floating children at their fixed offset. Neither the insets nor the scroll
// offset is applied, so these children stay where they are while the rest of the content scrolls.
void box_PlaceFloats(CContainerUI* self, SContainerData& d)
{
    // The index is checked against the current size in each round, so no iterator is held across
    // the calls to SetPos.
    for (int i = 0; i < static_cast<int>(d.items.size()); ++i)
    {
        CControlUI* c = d.items[static_cast<size_t>(i)];
        if (c->IsVisible() && c->IsFloat())
        {
            const RECT& pos = self->GetPos();
            // The offset counts from the container's own top left corner: a container at 100,50
            // and an offset of 20,10 put the child at 120,60.
            const SIZE xy = c->GetFixedXY();
            const SIZE sz = c->EstimateSize(SIZE{pos.right - pos.left, pos.bottom - pos.top});
            RECT rc{pos.left + xy.cx, pos.top + xy.cy, 0, 0};
            rc.right = rc.left + sz.cx;
            rc.bottom = rc.top + sz.cy;
            c->SetPos(rc, false);
            // Qt stacks sibling widgets, and raise() puts this one on top, so a floating child is
            // not covered by siblings placed in the same area. Children without a widget are
            // skipped.
            if (QWidget* w = c->impl()->WidgetIfAny())
                w->raise();
        }
    }
}

// The thickness is the width of a vertical bar and the height of a horizontal one. A missing bar
// takes no room, and a bar without a fixed size counts as 16.
int box_BarThickness(CScrollBarUI* bar, bool vertical)
{
    if (!bar)
        return 0;
    const int v = vertical ? bar->GetFixedWidth() : bar->GetFixedHeight();
    return v > 0 ? v : 16;
}

// The whole SetPos of a box: its own rectangle, then children and scroll bars.
void box_SetPos(CContainerUI* self, RECT rc, bool invalidate, EBoxKind kind, const std::function<SIZE(RECT)>& layout)
{
    SContainerData& d = *self->impl()->m_box;
    // The qualified name calls the base version directly. A virtual call would come back to the
    // container's own SetPos and from there to this function without end.
    self->CControlUI::SetPos(rc, invalidate);
    // The rectangle is read back from the base, so the children are placed inside the one that
    // GetPos reports.
    rc = self->GetPos();
    RECT inner{rc.left + d.inset.left, rc.top + d.inset.top, rc.right - d.inset.right, rc.bottom - d.inset.bottom};
    // The search starts from the bars as they are shown now. When their state has not changed, one
    // pass is usually enough.
    bool vshow = d.vbar && d.vbar->impl()->m_visible;
    bool hshow = d.hbar && d.hbar->impl()->m_visible;
    RECT area = inner;
    SIZE req{};
    // Bars and content depend on each other: a bar makes the area smaller, which can change the
    // content's size and call for the other bar. Each pass lays out for an assumed pair of bars
    // and checks whether the result needs the same pair. The limit ends cases that would keep
    // switching.
    for (int pass = 0; pass < 4; ++pass)
    {
        area = inner;
        if (vshow)
            area.right -= box_BarThickness(d.vbar, true);
        if (hshow)
            area.bottom -= box_BarThickness(d.hbar, false);
        req = layout ? layout(area) : box_Layout(self, d, area, kind);
        // Example: an inner area of 200 x 100 with content 150 high needs the vertical bar, so the
        // next pass lays out 184 x 100 for a bar of 16. If the content is still 150 high, the pass
        // agrees and the vertical range becomes 50.
        const bool vneed = d.vbar && req.cy > area.bottom - area.top;
        const bool hneed = d.hbar && req.cx > area.right - area.left;
        if (vneed == vshow && hneed == hshow)
        {
            const SIZE range{std::max(0, static_cast<int>(req.cx - (area.right - area.left))), std::max(0, static_cast<int>(req.cy - (area.bottom - area.top)))};
            // An axis without a bar gets range 0, which also forces its offset to 0 in the clamp
            // below.
            d.scrollRange = SIZE{hshow ? range.cx : 0, vshow ? range.cy : 0};
            const SIZE clamped{box_Clamp(d.scrollPos.cx, 0, d.scrollRange.cx), box_Clamp(d.scrollPos.cy, 0, d.scrollRange.cy)};
            if (clamped.cx != d.scrollPos.cx || clamped.cy != d.scrollPos.cy)
            {
                // The content became smaller than the offset allows, for example offset 80 with a
                // range of 50. The children already stand at the old offset, so another pass has
                // to place them at the clamped one.
                d.scrollPos = clamped;
                continue;
            }
            break;
        }
        vshow = vneed;
        hshow = hneed;
        // Without a bar the user has no means of scrolling back, so content left at an old offset
        // would stay partly out of reach.
        if (!vshow)
            d.scrollPos.cy = 0;
        if (!hshow)
            d.scrollPos.cx = 0;
    }
    // The bars change their visibility here, after the passes, so the trial states of the loop do
    // not reach their widgets.
    box_ShowBar(d.vbar, vshow);
    box_ShowBar(d.hbar, hshow);
    if (d.vbar && vshow)
    {
        // The container's offset and range are the leading values, and the bar receives copies.
        // They are written straight into its data because SetScrollPos of the bar could call back
        // into the container and lay it out again.
        d.vbar->impl()->m_scroll->range = d.scrollRange.cy;
        d.vbar->impl()->m_scroll->pos = d.scrollPos.cy;
        const int t = box_BarThickness(d.vbar, true);
        // The bar stands directly to the right of the children's area and ends at the area's
        // bottom. With both bars shown, the corner between them stays free.
        d.vbar->SetPos(RECT{area.right, inner.top, area.right + t, area.bottom}, true);
    }
    if (d.hbar && hshow)
    {
        d.hbar->impl()->m_scroll->range = d.scrollRange.cx;
        d.hbar->impl()->m_scroll->pos = d.scrollPos.cx;
        const int t = box_BarThickness(d.hbar, false);
        d.hbar->SetPos(RECT{inner.left, area.bottom, area.right, area.bottom + t}, true);
    }
    // Floating children come last, so their raise() also puts them above the children placed in
    // the passes.
    box_PlaceFloats(self, d);
}

// Walks the whole tree below c. Having m_box marks a control as a container, since the container's
// constructor creates it. Only the native input state is applied again; the children's own enabled
// flags are not written here.
void box_ApplyEnabledToNatives(CControlUI* c)
{
    c->impl()->MouseInput_Apply();
    if (SContainerData* d = c->impl()->m_box.get())
    {
        for (CControlUI* child : d->items)
            box_ApplyEnabledToNatives(child);
    }
}

// Creates a bar that the container owns through d.vbar or d.hbar and deletes itself. The bar is
// not in the item list, so GetCount, GetItemAt and the layout of the children do not see it.
CScrollBarUI* box_MakeBar(CContainerUI* owner, bool horizontal)
{
    auto* bar = new CScrollBarUI();
    bar->SetOwner(owner);
    bar->SetHorizontal(horizontal);
    // A new bar stays hidden until a layout finds that the content is larger than the area.
    bar->impl()->m_visible = false;
    bar->SetManager(owner->GetManager(), owner, false);
    if (CPaintManagerUI* pm = owner->GetManager())
    {
        // The manager's default attributes are chosen by direction and applied after the direction
        // is set, so a thickness given there is not moved to the other axis by SetHorizontal.
        if (LPCTSTR defaults = pm->GetDefaultAttributeList(horizontal ? L"HScrollBar" : L"VScrollBar"))
            bar->ApplyAttributeList(defaults);
    }
    return bar;
}
} // namespace

// --- CContainerUI ----------------------------------------------------------------------------------
CContainerUI::CContainerUI() { m_impl->m_box = std::make_unique<SContainerData>(); }

// The container owns its children and both bars and deletes them here.
CContainerUI::~CContainerUI()
{
    SContainerData& d = *m_impl->m_box;
    std::vector<CControlUI*> items;
    // The list is emptied before the first delete, so code that runs in a child's destructor and
    // looks into this container does not find pointers to children already deleted.
    items.swap(d.items);
    for (CControlUI* c : items)
        delete c;
    delete d.vbar;
    delete d.hbar;
    d.vbar = nullptr;
    d.hbar = nullptr;
}

LPCTSTR CContainerUI::GetClass() const { return L"ContainerUI"; }
// The result is an untyped pointer, so the caller must cast it to exactly the type that belongs to
// the name. The cast to IContainerUI matters because a base class may start at another address
// than the object.
void* CContainerUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"IContainer") == 0)
        return static_cast<IContainerUI*>(this);
    if (pstrName && std::wcscmp(pstrName, L"Container") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

// An index out of range gives null, which RemoveAt uses as its check.
CControlUI* CContainerUI::GetItemAt(int iIndex) const
{
    const auto& items = m_impl->m_box->items;
    if (iIndex < 0 || iIndex >= static_cast<int>(items.size()))
        return nullptr;
    return items[static_cast<size_t>(iIndex)];
}

// Gives -1 for a control that is not a direct child. Deeper descendants are not searched.
int CContainerUI::GetItemIndex(CControlUI* pControl) const
{
    const auto& items = m_impl->m_box->items;
    auto it = std::find(items.begin(), items.end(), pControl);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Moves a child within the list, which changes its place in a row or column. The new index counts
// in the finished list: moving A to 2 in A, B, C, D gives B, C, A, D.
bool CContainerUI::SetItemIndex(CControlUI* pControl, int iNewIndex)
{
    DUI_GUARD(false);
    auto& items = m_impl->m_box->items;
    const int old = GetItemIndex(pControl);
    if (old < 0 || iNewIndex < 0 || iNewIndex >= static_cast<int>(items.size()))
        return false;
    // Because the new index was checked to be below the old size, it is at most the size after the
    // erase, and the insert is valid.
    items.erase(items.begin() + old);
    items.insert(items.begin() + iNewIndex, pControl);
    NeedUpdate();
    return true;
}

int CContainerUI::GetCount() const { return static_cast<int>(m_impl->m_box->items.size()); }

bool CContainerUI::Add(CControlUI* pControl)
{
    DUI_GUARD(false);
    // The qualified call bypasses overrides of AddAt. A derived class that does its own work when
    // a child is added must therefore override Add as well, as CTabLayoutUI does.
    return CContainerUI::AddAt(pControl, static_cast<int>(m_impl->m_box->items.size()));
}

// On success the container owns the control. When false is returned because of a bad argument or a
// duplicate, nothing has changed and the caller still has the control.
bool CContainerUI::AddAt(CControlUI* pControl, int iIndex)
{
    DUI_GUARD(false);
    KLOG_SCOPE();
    auto& items = m_impl->m_box->items;
    // An index equal to the size is allowed and appends.
    if (!pControl || pControl == this || iIndex < 0 || iIndex > static_cast<int>(items.size()))
    {
        KLOG(Error) << "failure: no control or index " << iIndex << " outside 0.." << items.size();
        return false;
    }
    // A control listed twice would be placed twice and deleted twice.
    if (std::find(items.begin(), items.end(), pControl) != items.end())
        return false;
    // A control has one parent at a time. It is taken out of the old one without being destroyed,
    // since otherwise two containers would list it and both would delete it.
    if (CControlUI* oldParent = pControl->GetParent())
    {
        if (auto* box = dynamic_cast<IContainerUI*>(oldParent))
            box->Remove(pControl, true);
    }
    items.insert(items.begin() + iIndex, pControl);
    // The parent is set before the visibility is passed on, and for a container both calls go down
    // through its whole subtree.
    pControl->SetManager(GetManager(), this, true);
    pControl->SetInternVisible(IsVisible());
    NeedUpdate();
    return true;
}

// Takes a direct child out of the list. With bDoNotDestroy the caller becomes its owner; otherwise
// it is handed over for destruction.
bool CContainerUI::Remove(CControlUI* pControl, bool bDoNotDestroy)
{
    DUI_GUARD(false);
    auto& items = m_impl->m_box->items;
    auto it = std::find(items.begin(), items.end(), pControl);
    if (it == items.end())
        return false;
    // A held button in the removed tree gets its release and a focused edit its "killfocus" while
    // its page still exists and hears them.
    CPaintManagerUI* from = GetManager();
    detail::CDispatchScope scope;
    detail::Input_Release_IfIn(pControl);
    // Releasing the input can run handlers of the page, and these may change the list or remove
    // this very control. The old iterator may be invalid by then, so the control is looked up
    // again.
    it = std::find(items.begin(), items.end(), pControl);
    if (it == items.end())
        return false;
    items.erase(it);
    box_DetachTree(pControl);
    // The control may be removed from within one of its own events, so it is not deleted on the
    // spot. The manager is passed along because the control was detached from it just above.
    if (!bDoNotDestroy)
        detail::DeferDestroy(pControl, from);
    NeedUpdate();
    return true;
}

bool CContainerUI::RemoveAt(int iIndex, bool bDoNotDestroy)
{
    DUI_GUARD(false);
    CControlUI* c = GetItemAt(iIndex);
    if (!c)
        return false;
    return Remove(c, bDoNotDestroy);
}

// Empties the container and hands all children over for destruction; unlike Remove it has no way
// to keep them.
void CContainerUI::RemoveAll()
{
    DUI_GUARD_VOID();
    auto& items = m_impl->m_box->items;
    CPaintManagerUI* from = GetManager();
    detail::CDispatchScope scope;
    // The loop runs over a copy, because the handlers called by a release may change the list.
    // Children that such a handler has removed are skipped by the search, which compares pointers
    // without using them.
    for (CControlUI* c : std::vector<CControlUI*>(items))
    {
        if (std::find(items.begin(), items.end(), c) != items.end())
            detail::Input_Release_IfIn(c);
    }
    // The list is already empty when the children are detached, so the container no longer refers
    // to a child that is being given up.
    std::vector<CControlUI*> removed;
    removed.swap(items);
    for (CControlUI* c : removed)
    {
        box_DetachTree(c);
        detail::DeferDestroy(c, from);
    }
    // New content starts at the top left instead of at the offset of the old one.
    m_impl->m_box->scrollPos = SIZE{};
    NeedUpdate();
}

RECT CContainerUI::GetInset() const { return m_impl->m_box->inset; }
void CContainerUI::SetInset(RECT rcInset)
{
    DUI_GUARD_VOID();
    m_impl->m_box->inset = rcInset;
    NeedUpdate();
}
int CContainerUI::GetChildPadding() const { return m_impl->m_box->childPadding; }
void CContainerUI::SetChildPadding(int iPadding)
{
    DUI_GUARD_VOID();
    // A negative gap counts as 0, so this setting cannot make neighbours overlap.
    m_impl->m_box->childPadding = std::max(0, iPadding);
    NeedUpdate();
}
UINT CContainerUI::GetChildAlign() const { return m_impl->m_box->childAlign; }
void CContainerUI::SetChildAlign(UINT iAlign)
{
    DUI_GUARD_VOID();
    m_impl->m_box->childAlign = iAlign;
    NeedUpdate();
}
UINT CContainerUI::GetChildVAlign() const { return m_impl->m_box->childVAlign; }
void CContainerUI::SetChildVAlign(UINT iVAlign)
{
    DUI_GUARD_VOID();
    m_impl->m_box->childVAlign = iVAlign;
    NeedUpdate();
}
bool CContainerUI::IsMouseChildEnabled() const { return m_impl->m_box->mouseChildEnabled; }
void CContainerUI::SetMouseChildEnabled(bool bEnable)
{
    DUI_GUARD_VOID();
    // No layout is requested, since this flag changes neither sizes nor positions.
    m_impl->m_box->mouseChildEnabled = bEnable;
}

void CContainerUI::SetVisible(bool bVisible)
{
    DUI_GUARD_VOID();
    // Both values are compared because they can differ: a container may have its own flag set and
    // still not be visible. A call that changes just the own flag must not be dropped.
    if (IsVisible() == bVisible && m_impl->m_visible == bVisible)
        return;
    CControlUI::SetVisible(bVisible);
    for (CControlUI* c : m_impl->m_box->items)
        c->SetInternVisible(IsVisible());
}

// The children receive IsVisible() and not bVisible. If the container is hidden itself, they stay
// hidden even when this call says that the parent is shown.
void CContainerUI::SetInternVisible(bool bVisible)
{
    DUI_GUARD_VOID();
    CControlUI::SetInternVisible(bVisible);
    for (CControlUI* c : m_impl->m_box->items)
        c->SetInternVisible(IsVisible());
}

void CContainerUI::SetEnabled(bool bEnable)
{
    DUI_GUARD_VOID();
    CControlUI::SetEnabled(bEnable);
    // The children's own flags are left alone, so a child that was disabled by itself is still
    // disabled when the container is enabled again.
    for (CControlUI* c : m_impl->m_box->items)
        box_ApplyEnabledToNatives(c);
}

// Passes the manager down the tree, with this container as the parent of its children. The same
// path serves for attaching a tree and, with a null manager, for detaching one.
void CContainerUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    DUI_GUARD_VOID();
    CControlUI::SetManager(pManager, pParent, bInit);
    SContainerData& d = *m_impl->m_box;
    for (CControlUI* c : d.items)
        c->SetManager(pManager, this, bInit);
    // The bars are not in the item list and need the manager separately, or they would keep the
    // old one.
    if (d.vbar)
        d.vbar->SetManager(pManager, this, false);
    if (d.hbar)
        d.hbar->SetManager(pManager, this, false);
}

// The base container lays its children over each other; the derived layouts call the same
// box_SetPos with another kind.
void CContainerUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    DUI_GUARD_VOID();
    box_SetPos(this, rc, bNeedInvalidate, EBoxKind::Overlay, nullptr);
}

SIZE CContainerUI::EstimateSize(SIZE szAvailable) { return CControlUI::EstimateSize(szAvailable); }

// Turns the wheel into scrolling and leaves other events to the base class.
void CContainerUI::DoEvent(TEventUI& event)
{
    SContainerData& d = *m_impl->m_box;
    if (event.Type == UIEVENT_SCROLLWHEEL)
    {
        // The vertical bar goes first, and the wheel moves the content sideways if that bar cannot
        // be used. The event ends here even when the content is already at its end. Without a
        // usable bar it goes on to the base class.
        if (d.vbar && d.vbar->IsVisible() && d.vbar->IsEnabled())
        {
            if (event.wParam == SB_LINEDOWN)
                LineDown();
            else
                LineUp();
            return;
        }
        if (d.hbar && d.hbar->IsVisible() && d.hbar->IsEnabled())
        {
            if (event.wParam == SB_LINEDOWN)
                LineRight();
            else
                LineLeft();
            return;
        }
    }
    CControlUI::DoEvent(event);
}

bool CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint, CControlUI* pStopControl)
{
    // The children are widgets of their own and paint themselves over this one.
    return CControlUI::DoPaint(hDC, rcPaint, pStopControl);
}

void CContainerUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    // The parsers below always get a valid pointer, while the base class receives the value as it
    // came.
    const wchar_t* v = pstrValue ? pstrValue : L"";
    SContainerData& d = *m_impl->m_box;
    // EnableScrollBar sets both bars at once. The two scroll bar attributes therefore pass the
    // present state of the other bar, since a plain false would delete it.
    if (name == L"inset")
        SetInset(detail::ParseRect(v));
    else if (name == L"childpadding")
        SetChildPadding(_wtoi(v));
    else if (name == L"mousechild")
        SetMouseChildEnabled(detail::ParseBool(v));
    else if (name == L"vscrollbar")
        EnableScrollBar(detail::ParseBool(v), d.hbar != nullptr);
    else if (name == L"hscrollbar")
        EnableScrollBar(d.vbar != nullptr, detail::ParseBool(v));
    else if (name == L"childalign")
    {
        const std::wstring a = v;
        // Words other than "center" and "right" mean left.
        SetChildAlign(a == L"center" ? DT_CENTER : a == L"right" ? DT_RIGHT : DT_LEFT);
    }
    else if (name == L"childvalign")
    {
        const std::wstring a = v;
        // Both "vcenter" and "center" are accepted for the middle, and other words than these and
        // "bottom" mean top.
        SetChildVAlign(a == L"vcenter" || a == L"center" ? DT_VCENTER : a == L"bottom" ? DT_BOTTOM : DT_TOP);
    }
    else
        CControlUI::SetAttribute(pstrName, pstrValue);
}

SIZE CContainerUI::GetScrollPos() const { return m_impl->m_box->scrollPos; }
SIZE CContainerUI::GetScrollRange() const { return m_impl->m_box->scrollRange; }

// The central place where the offset changes: the line, page and end methods, the wheel and the
// bars lead here. The value is limited to the range found by the last layout, so callers may pass
// numbers beyond either end.
void CContainerUI::SetScrollPos(SIZE szPos, bool bMsg)
{
    DUI_GUARD_VOID();
    SContainerData& d = *m_impl->m_box;
    const SIZE clamped{box_Clamp(szPos.cx, 0, d.scrollRange.cx), box_Clamp(szPos.cy, 0, d.scrollRange.cy)};
    // Stopping on an unchanged offset saves a layout and suppresses the scroll message at either
    // end of the range.
    if (clamped.cx == d.scrollPos.cx && clamped.cy == d.scrollPos.cy)
        return;
    d.scrollPos = clamped;
    // The bar's data is written directly. Calling the bar's SetScrollPos could lead back here, as
    // that method in turn moves its owner.
    if (d.vbar)
        d.vbar->impl()->m_scroll->pos = clamped.cy;
    if (d.hbar)
        d.hbar->impl()->m_scroll->pos = clamped.cx;
    // The rectangle stays the same; the call places the children again at the new offset. SetPos
    // is virtual, so a derived layout uses its own arrangement.
    SetPos(GetPos(), true);
    // The message goes out after the layout, so a handler finds the new offset and the children
    // already in their new places.
    if (bMsg && GetManager())
        GetManager()->SendNotify(this, DUI_MSGTYPE_SCROLL);
}

namespace
{
// One step is the default font's height plus 8, so a height of 16 scrolls by 24. Without a manager
// or a font it is 8, which keeps the line methods working.
int box_LineSize(CContainerUI* self)
{
    if (CPaintManagerUI* pm = self->GetManager())
    {
        if (TFontInfo* f = pm->GetDefaultFontInfo())
            return f->tmHeight + 8;
    }
    return 8;
}
} // namespace

void CContainerUI::LineUp()
{
    SIZE p = GetScrollPos();
    // The result may be negative; SetScrollPos brings it back to 0. The other step methods rely on
    // the same clamp.
    p.cy -= box_LineSize(this);
    SetScrollPos(p);
}
void CContainerUI::LineDown()
{
    SIZE p = GetScrollPos();
    p.cy += box_LineSize(this);
    SetScrollPos(p);
}
void CContainerUI::PageUp()
{
    SIZE p = GetScrollPos();
    // A page is the container's height without its insets: 200 with insets of 10 above and below
    // gives 180. The lower limit of 1 keeps the direction right when the insets use up the height.
    p.cy -= std::max(1, GetHeight() - m_impl->m_box->inset.top - m_impl->m_box->inset.bottom);
    SetScrollPos(p);
}
void CContainerUI::PageDown()
{
    SIZE p = GetScrollPos();
    p.cy += std::max(1, GetHeight() - m_impl->m_box->inset.top - m_impl->m_box->inset.bottom);
    SetScrollPos(p);
}
void CContainerUI::HomeUp()
{
    SIZE p = GetScrollPos();
    p.cy = 0;
    SetScrollPos(p);
}
void CContainerUI::EndDown()
{
    SIZE p = GetScrollPos();
    // The range is the content's size beyond the visible area, so this offset puts the content's
    // last pixels at the bottom edge.
    p.cy = GetScrollRange().cy;
    SetScrollPos(p);
}
void CContainerUI::LineLeft()
{
    SIZE p = GetScrollPos();
    p.cx -= box_LineSize(this);
    SetScrollPos(p);
}
void CContainerUI::LineRight()
{
    SIZE p = GetScrollPos();
    p.cx += box_LineSize(this);
    SetScrollPos(p);
}

// Creates or deletes the bars until they match the two flags. A bar that exists and is still
// wanted is kept with its settings. Enabling a bar only makes it available; the next layout
// decides whether it is shown.
void CContainerUI::EnableScrollBar(bool bEnableVertical, bool bEnableHorizontal)
{
    DUI_GUARD_VOID();
    SContainerData& d = *m_impl->m_box;
    if (bEnableVertical && !d.vbar)
        d.vbar = box_MakeBar(this, false);
    else if (!bEnableVertical && d.vbar)
    {
        // If the mouse is held down on the bar, the press is given up first. Otherwise a pointer
        // to the deleted bar could remain as the pressed control.
        detail::Pressed_Release_IfIn(d.vbar);
        delete d.vbar;
        d.vbar = nullptr;
        // Without the bar there is nothing left to scroll back with, so the content returns to its
        // start.
        d.scrollPos.cy = 0;
    }
    if (bEnableHorizontal && !d.hbar)
        d.hbar = box_MakeBar(this, true);
    else if (!bEnableHorizontal && d.hbar)
    {
        detail::Pressed_Release_IfIn(d.hbar);
        delete d.hbar;
        d.hbar = nullptr;
        d.scrollPos.cx = 0;
    }
    NeedUpdate();
}

CScrollBarUI* CContainerUI::GetVerticalScrollBar() const { return m_impl->m_box->vbar; }
CScrollBarUI* CContainerUI::GetHorizontalScrollBar() const { return m_impl->m_box->hbar; }

// The area for the children with the bars as shown at this moment. A rectangle of 0,0,200,100 with
// insets of 5 and a visible vertical bar of 16 gives 5,5,179,95. A derived layout that places its
// children here has to report their size to ProcessScrollBar.
RECT CContainerUI::ChildArea() const
{
    const SContainerData& d = *m_impl->m_box;
    const RECT& rc = GetPos();
    RECT area{rc.left + d.inset.left, rc.top + d.inset.top, rc.right - d.inset.right, rc.bottom - d.inset.bottom};
    if (d.vbar && d.vbar->impl()->m_visible)
        area.right -= box_BarThickness(d.vbar, true);
    if (d.hbar && d.hbar->impl()->m_visible)
        area.bottom -= box_BarThickness(d.hbar, false);
    return area;
}

void CContainerUI::ProcessScrollBar(RECT rc, int cxRequired, int cyRequired)
{
    // For layouts of their own (the layer's place their bars in box_SetPos): rc is the container's
    // rectangle, the sizes those of the content laid out in ChildArea.
    DUI_GUARD_VOID();
    SContainerData& d = *m_impl->m_box;
    const RECT inner{rc.left + d.inset.left, rc.top + d.inset.top, rc.right - d.inset.right, rc.bottom - d.inset.bottom};
    // The same bar state that ChildArea used, so the sizes passed in are compared with the area
    // they were laid out for.
    const bool vshown = d.vbar && d.vbar->impl()->m_visible;
    const bool hshown = d.hbar && d.hbar->impl()->m_visible;
    RECT area = inner;
    if (vshown)
        area.right -= box_BarThickness(d.vbar, true);
    if (hshown)
        area.bottom -= box_BarThickness(d.hbar, false);
    const int areaWidth = std::max(0, static_cast<int>(area.right - area.left));
    const int areaHeight = std::max(0, static_cast<int>(area.bottom - area.top));
    const bool vneed = d.vbar && cyRequired > areaHeight;
    const bool hneed = d.hbar && cxRequired > areaWidth;
    // The children were placed for the bars shown now; a bar that appears or goes changes their
    // area: they are laid out again, which comes back here (a few times at most).
    constexpr int relayoutsMax = 4;
    // The depth is kept in the container's data because SetPos leads back into this method. At the
    // limit the bars stay as they are and the method goes on to set the range, so bars and content
    // that keep changing each other cannot recurse without end.
    if ((vneed != vshown || hneed != hshown) && d.scrollRelayouts < relayoutsMax)
    {
        box_ShowBar(d.vbar, vneed);
        box_ShowBar(d.hbar, hneed);
        if (!vneed)
            d.scrollPos.cy = 0;
        if (!hneed)
            d.scrollPos.cx = 0;
        // Raised just around the nested call, so the counter is back at its old value afterwards.
        // The nested call has already set the range and placed the bars, and this outer one must
        // return without using its outdated sizes.
        ++d.scrollRelayouts;
        SetPos(GetPos(), false);
        --d.scrollRelayouts;
        return;
    }
    // The part of the content that does not fit: 150 needed in a height of 100 gives 50. Without a
    // shown bar the range is 0, and the offset with it.
    d.scrollRange = SIZE{hshown ? std::max(0, cxRequired - areaWidth) : 0, vshown ? std::max(0, cyRequired - areaHeight) : 0};
    const SIZE clamped{box_Clamp(d.scrollPos.cx, 0, d.scrollRange.cx), box_Clamp(d.scrollPos.cy, 0, d.scrollRange.cy)};
    if ((clamped.cx != d.scrollPos.cx || clamped.cy != d.scrollPos.cy) && d.scrollRelayouts < relayoutsMax)
    {
        // The content shrank below the offset: placed again at the clamped one.
        d.scrollPos = clamped;
        ++d.scrollRelayouts;
        SetPos(GetPos(), false);
        --d.scrollRelayouts;
        return;
    }
    // This point is reached when the shown bars and the offset fit the content, or at the relayout
    // limit. The bar gets copies of the container's values and is raised, since the children may
    // have been placed over it.
    if (vshown)
    {
        SScrollData& s = *d.vbar->impl()->m_scroll;
        s.range = d.scrollRange.cy;
        s.pos = d.scrollPos.cy;
        d.vbar->SetPos(RECT{area.right, inner.top, area.right + box_BarThickness(d.vbar, true), area.bottom}, true);
        if (QWidget* w = d.vbar->impl()->WidgetIfAny())
            w->raise();
    }
    if (hshown)
    {
        SScrollData& s = *d.hbar->impl()->m_scroll;
        s.range = d.scrollRange.cx;
        s.pos = d.scrollPos.cx;
        d.hbar->SetPos(RECT{inner.left, area.bottom, area.right, area.bottom + box_BarThickness(d.hbar, false)}, true);
        if (QWidget* w = d.hbar->impl()->WidgetIfAny())
            w->raise();
    }
}

// Whatever index is passed, all visible floating children are placed again. The other children and
// the scroll range are not touched.
void CContainerUI::SetFloatPos(int)
{
    box_PlaceFloats(this, *m_impl->m_box);
}

// --- layouts ---------------------------------------------------------------------------------------
CVerticalLayoutUI::CVerticalLayoutUI() = default;
LPCTSTR CVerticalLayoutUI::GetClass() const { return L"VerticalLayoutUI"; }
// Names not known here go on to the container, so a layout can also be asked for as "Container" or
// "IContainer".
void* CVerticalLayoutUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"VerticalLayout") == 0)
        return this;
    return CContainerUI::GetInterface(pstrName);
}
void CVerticalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    DUI_GUARD_VOID();
    // Children are stacked from top to bottom; those without a height share what the others leave.
    box_SetPos(this, rc, bNeedInvalidate, EBoxKind::Vertical, nullptr);
}
SIZE CVerticalLayoutUI::EstimateSize(SIZE szAvailable) { return CContainerUI::EstimateSize(szAvailable); }

CHorizontalLayoutUI::CHorizontalLayoutUI() = default;
LPCTSTR CHorizontalLayoutUI::GetClass() const { return L"HorizontalLayoutUI"; }
void* CHorizontalLayoutUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"HorizontalLayout") == 0)
        return this;
    return CContainerUI::GetInterface(pstrName);
}
void CHorizontalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    DUI_GUARD_VOID();
    // Children stand side by side from left to right; those without a width share what the others
    // leave.
    box_SetPos(this, rc, bNeedInvalidate, EBoxKind::Horizontal, nullptr);
}
SIZE CHorizontalLayoutUI::EstimateSize(SIZE szAvailable) { return CContainerUI::EstimateSize(szAvailable); }

// --- CTabLayoutUI ----------------------------------------------------------------------------------
CTabLayoutUI::CTabLayoutUI() = default;
LPCTSTR CTabLayoutUI::GetClass() const { return L"TabLayoutUI"; }
void* CTabLayoutUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"TabLayout") == 0)
        return this;
    return CContainerUI::GetInterface(pstrName);
}

// The base Add would call the base AddAt and skip the selection handling below, so this class goes
// through its own AddAt.
bool CTabLayoutUI::Add(CControlUI* pControl)
{
    DUI_GUARD(false);
    return CTabLayoutUI::AddAt(pControl, GetCount());
}

// Keeps one page shown at a time: the first visible page added becomes the selected one, and later
// pages are hidden as they come in.
bool CTabLayoutUI::AddAt(CControlUI* pControl, int iIndex)
{
    DUI_GUARD(false);
    if (!CContainerUI::AddAt(pControl, iIndex))
        return false;
    if (m_iCurSel < 0 && pControl->IsVisible())
        m_iCurSel = GetItemIndex(pControl);
    else
    {
        // An insertion at or before the selected page moves that page up by one: with page 1
        // selected, a new page at 0 makes it 2. With no selection the value is -1, which is below
        // any valid index and stays unchanged.
        if (m_iCurSel >= iIndex)
            ++m_iCurSel;
        pControl->SetVisible(false);
    }
    return true;
}

bool CTabLayoutUI::Remove(CControlUI* pControl, bool bDoNotDestroy)
{
    DUI_GUARD(false);
    // The index is taken before the removal, since afterwards the control can no longer be found.
    const int index = GetItemIndex(pControl);
    if (!CContainerUI::Remove(pControl, bDoNotDestroy))
        return false;
    // If the selected page goes, the page that moves into its place is selected, or the new last
    // one: removing page 2 of 0..2 selects min(2, 1) = 1. If an earlier page goes, the selected
    // one keeps its place in view and just its index drops by one.
    if (index == m_iCurSel)
    {
        // The selection is cleared first. The successor often has the same index, and SelectItem
        // would return at once and leave that page hidden.
        m_iCurSel = -1;
        if (GetCount() > 0)
            SelectItem(std::min(index, GetCount() - 1));
    }
    else if (index < m_iCurSel)
        --m_iCurSel;
    return true;
}

void CTabLayoutUI::RemoveAll()
{
    DUI_GUARD_VOID();
    // Cleared before the pages go, so no index into an emptied list is left while the base class
    // runs its handlers.
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

int CTabLayoutUI::GetCurSel() const { return m_iCurSel; }

bool CTabLayoutUI::SelectItem(int iIndex)
{
    DUI_GUARD(false);
    KLOG_SCOPE();
    if (iIndex < 0 || iIndex >= GetCount())
    {
        KLOG(Error) << "failure: tab " << iIndex << " outside 0.." << GetCount() - 1;
        return false;
    }
    // Selecting the current page again succeeds without a layout.
    if (iIndex == m_iCurSel)
        return true;
    m_iCurSel = iIndex;
    // Showing one page and hiding the rest is the whole switch. The pages stay in the list, and
    // the hidden ones are skipped by the layout.
    for (int i = 0; i < GetCount(); ++i)
        GetItemAt(i)->SetVisible(i == iIndex);
    NeedUpdate();
    return true;
}

bool CTabLayoutUI::SelectItem(CControlUI* pControl)
{
    DUI_GUARD(false);
    // A control that is not a page gives index -1, which the other overload logs and answers with
    // false.
    return SelectItem(GetItemIndex(pControl));
}

void CTabLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    DUI_GUARD_VOID();
    // The pages lie over each other and each may fill the whole area, so the visible one has it to
    // itself.
    box_SetPos(this, rc, bNeedInvalidate, EBoxKind::Overlay, nullptr);
}

// --- CScrollBarUI ----------------------------------------------------------------------------------
namespace
{
// The parts of a bar in the same coordinates as GetPos. They are computed anew for every event and
// paint, so there is no stored copy that could go out of date.
struct SBarGeometry
{
    RECT button1{};
    RECT button2{};
    RECT track{};
    RECT thumb{};
};

// Derives the parts from the bar's rectangle, range and position. Hit testing and painting both
// use this, so a click lands on what is drawn.
SBarGeometry bar_Geometry(const CScrollBarUI* bar)
{
    const SScrollData& s = *bar->impl()->m_scroll;
    const RECT rc = bar->GetPos();
    SBarGeometry g;
    const int thickness = s.horizontal ? rc.bottom - rc.top : rc.right - rc.left;
    // The buttons are squares as long as the bar is thick. A hidden button has length 0, and the
    // track grows into its place.
    const int b1 = s.showButton1 ? thickness : 0;
    const int b2 = s.showButton2 ? thickness : 0;
    if (s.horizontal)
    {
        g.button1 = RECT{rc.left, rc.top, rc.left + b1, rc.bottom};
        g.button2 = RECT{rc.right - b2, rc.top, rc.right, rc.bottom};
        g.track = RECT{rc.left + b1, rc.top, rc.right - b2, rc.bottom};
    }
    else
    {
        g.button1 = RECT{rc.left, rc.top, rc.right, rc.top + b1};
        g.button2 = RECT{rc.left, rc.bottom - b2, rc.right, rc.bottom};
        g.track = RECT{rc.left, rc.top + b1, rc.right, rc.bottom - b2};
    }
    const int trackLen = std::max(0, static_cast<int>(s.horizontal ? g.track.right - g.track.left : g.track.bottom - g.track.top));
    const int visible = std::max(1, trackLen);
    // The thumb relates to the track as the visible part to the whole content, with the track's
    // length standing for the visible part. A track of 100 and a range of 300 give 100 * 100 / 400
    // = 25. The 64-bit product avoids an overflow for long content, and with range 0 the thumb
    // fills the track.
    int thumbLen = s.range > 0 ? static_cast<int>(static_cast<int64_t>(trackLen) * visible / (visible + s.range)) : trackLen;
    // The thumb stays at least as long as the bar is thick, so it can still be grabbed: with a
    // range of 9900 the formula gives 1, and a bar of 16 makes it 16. On a track shorter than that
    // it fills the track.
    thumbLen = std::min(trackLen, std::max(thumbLen, std::min(trackLen, thickness)));
    const int travel = trackLen - thumbLen;
    // The position is mapped to the free way of the thumb: a travel of 75, a position of 150 and a
    // range of 300 give 37. At the full range the thumb ends exactly at the track's end.
    const int offset = s.range > 0 ? static_cast<int>(static_cast<int64_t>(travel) * s.pos / s.range) : 0;
    if (s.horizontal)
        g.thumb = RECT{g.track.left + offset, g.track.top, g.track.left + offset + thumbLen, g.track.bottom};
    else
        g.thumb = RECT{g.track.left, g.track.top + offset, g.track.right, g.track.top + offset + thumbLen};
    return g;
}
} // namespace

CScrollBarUI::CScrollBarUI()
{
    // The other methods use m_scroll without a check, so it has to exist from the constructor on.
    m_impl->m_scroll = std::make_unique<SScrollData>();
    // A new bar is vertical in its size: 16 wide, with the height left open.
    m_impl->m_fixed.cx = 16;
}

LPCTSTR CScrollBarUI::GetClass() const { return L"ScrollBarUI"; }
void* CScrollBarUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"ScrollBar") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

CContainerUI* CScrollBarUI::GetOwner() const { return m_impl->m_scroll->owner; }
void CScrollBarUI::SetOwner(CContainerUI* pOwner) { m_impl->m_scroll->owner = pOwner; }
bool CScrollBarUI::IsHorizontal() const { return m_impl->m_scroll->horizontal; }
void CScrollBarUI::SetHorizontal(bool bHorizontal)
{
    DUI_GUARD_VOID();
    SScrollData& s = *m_impl->m_scroll;
    // Without this check a second call with the same direction would find the other axis at 0 and
    // replace a thickness set earlier with 16.
    if (s.horizontal == bHorizontal)
        return;
    s.horizontal = bHorizontal;
    if (bHorizontal)
    {
        // The thickness moves to the other axis: a bar 12 wide becomes 12 high. The length is set
        // to 0, which leaves it open.
        m_impl->m_fixed.cy = m_impl->m_fixed.cx > 0 ? m_impl->m_fixed.cx : 16;
        m_impl->m_fixed.cx = 0;
    }
    else
    {
        m_impl->m_fixed.cx = m_impl->m_fixed.cy > 0 ? m_impl->m_fixed.cy : 16;
        m_impl->m_fixed.cy = 0;
    }
    NeedParentUpdate();
}
int CScrollBarUI::GetScrollRange() const { return m_impl->m_scroll->range; }
void CScrollBarUI::SetScrollRange(int nRange)
{
    DUI_GUARD_VOID();
    SScrollData& s = *m_impl->m_scroll;
    s.range = std::max(0, nRange);
    // A smaller range pulls the position with it. The owner is not told; the container sets its
    // own offset in its layout.
    s.pos = box_Clamp(s.pos, 0, s.range);
    Invalidate();
}
int CScrollBarUI::GetScrollPos() const { return m_impl->m_scroll->pos; }
// Moves the bar and, with bTriggerEvent, the owner's content as well. The owner writes the
// position back into this bar's data directly, so the two do not call each other in a circle.
void CScrollBarUI::SetScrollPos(int nPos, bool bTriggerEvent)
{
    DUI_GUARD_VOID();
    SScrollData& s = *m_impl->m_scroll;
    const int pos = box_Clamp(nPos, 0, s.range);
    if (pos == s.pos)
        return;
    s.pos = pos;
    Invalidate();
    if (bTriggerEvent && s.owner)
    {
        // The owner's offset is read first so that the other axis keeps its value.
        SIZE p = s.owner->GetScrollPos();
        if (s.horizontal)
            p.cx = pos;
        else
            p.cy = pos;
        s.owner->SetScrollPos(p);
    }
}
int CScrollBarUI::GetLineSize() const { return m_impl->m_scroll->lineSize; }
void CScrollBarUI::SetLineSize(int nSize)
{
    DUI_GUARD_VOID();
    // The step of the bar's two buttons. The wheel and the container's line methods use
    // box_LineSize instead. A step of 0 would leave the buttons without effect, hence the minimum
    // of 1.
    m_impl->m_scroll->lineSize = std::max(1, nSize);
}
bool CScrollBarUI::GetShowButton1() const { return m_impl->m_scroll->showButton1; }
void CScrollBarUI::SetShowButton1(bool bShow)
{
    DUI_GUARD_VOID();
    m_impl->m_scroll->showButton1 = bShow;
    Invalidate();
}
bool CScrollBarUI::GetShowButton2() const { return m_impl->m_scroll->showButton2; }
void CScrollBarUI::SetShowButton2(bool bShow)
{
    DUI_GUARD_VOID();
    m_impl->m_scroll->showButton2 = bShow;
    Invalidate();
}

// Each image set has four places: 0 normal, 1 hot, 2 pushed and 3 disabled. The painting code
// reads them by the same numbers, so the order must match in both.
#define DUI_BAR_IMAGE_SETTER(Method, member, index) \
    void CScrollBarUI::Method(LPCTSTR pStrImage)     \
    {                                                \
        DUI_GUARD_VOID();                            \
        m_impl->m_scroll->member[index] = TDrawInfo(pStrImage); \
        Invalidate();                                \
    }
DUI_BAR_IMAGE_SETTER(SetButton1NormalImage, button1, 0)
DUI_BAR_IMAGE_SETTER(SetButton1HotImage, button1, 1)
DUI_BAR_IMAGE_SETTER(SetButton1PushedImage, button1, 2)
DUI_BAR_IMAGE_SETTER(SetButton1DisabledImage, button1, 3)
DUI_BAR_IMAGE_SETTER(SetButton2NormalImage, button2, 0)
DUI_BAR_IMAGE_SETTER(SetButton2HotImage, button2, 1)
DUI_BAR_IMAGE_SETTER(SetButton2PushedImage, button2, 2)
DUI_BAR_IMAGE_SETTER(SetButton2DisabledImage, button2, 3)
DUI_BAR_IMAGE_SETTER(SetThumbNormalImage, thumb, 0)
DUI_BAR_IMAGE_SETTER(SetThumbHotImage, thumb, 1)
DUI_BAR_IMAGE_SETTER(SetThumbPushedImage, thumb, 2)
DUI_BAR_IMAGE_SETTER(SetThumbDisabledImage, thumb, 3)
DUI_BAR_IMAGE_SETTER(SetRailNormalImage, rail, 0)
DUI_BAR_IMAGE_SETTER(SetRailHotImage, rail, 1)
DUI_BAR_IMAGE_SETTER(SetRailPushedImage, rail, 2)
DUI_BAR_IMAGE_SETTER(SetRailDisabledImage, rail, 3)
DUI_BAR_IMAGE_SETTER(SetBkNormalImage, bk, 0)
DUI_BAR_IMAGE_SETTER(SetBkHotImage, bk, 1)
DUI_BAR_IMAGE_SETTER(SetBkPushedImage, bk, 2)
DUI_BAR_IMAGE_SETTER(SetBkDisabledImage, bk, 3)
#undef DUI_BAR_IMAGE_SETTER

RECT CScrollBarUI::GetThumbRect() const { return bar_Geometry(this).thumb; }

void CScrollBarUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    // Maps the attribute names of the images to their setters, which all have the same signature.
    // The table is static and built once for all bars.
    static const std::pair<const wchar_t*, void (CScrollBarUI::*)(LPCTSTR)> images[] = {
        {L"button1normalimage", &CScrollBarUI::SetButton1NormalImage}, {L"button1hotimage", &CScrollBarUI::SetButton1HotImage},
        {L"button1pushedimage", &CScrollBarUI::SetButton1PushedImage}, {L"button1disabledimage", &CScrollBarUI::SetButton1DisabledImage},
        {L"button2normalimage", &CScrollBarUI::SetButton2NormalImage}, {L"button2hotimage", &CScrollBarUI::SetButton2HotImage},
        {L"button2pushedimage", &CScrollBarUI::SetButton2PushedImage}, {L"button2disabledimage", &CScrollBarUI::SetButton2DisabledImage},
        {L"thumbnormalimage", &CScrollBarUI::SetThumbNormalImage},     {L"thumbhotimage", &CScrollBarUI::SetThumbHotImage},
        {L"thumbpushedimage", &CScrollBarUI::SetThumbPushedImage},     {L"thumbdisabledimage", &CScrollBarUI::SetThumbDisabledImage},
        {L"railnormalimage", &CScrollBarUI::SetRailNormalImage},       {L"railhotimage", &CScrollBarUI::SetRailHotImage},
        {L"railpushedimage", &CScrollBarUI::SetRailPushedImage},       {L"raildisabledimage", &CScrollBarUI::SetRailDisabledImage},
        {L"bknormalimage", &CScrollBarUI::SetBkNormalImage},           {L"bkhotimage", &CScrollBarUI::SetBkHotImage},
        {L"bkpushedimage", &CScrollBarUI::SetBkPushedImage},           {L"bkdisabledimage", &CScrollBarUI::SetBkDisabledImage},
    };
    for (const auto& entry : images)
    {
        if (name == entry.first)
        {
            (this->*entry.second)(v);
            return;
        }
    }
    // The value is limited to the range known at that moment, so in an attribute list "range" has
    // to come before "value". The value is set without moving the owner.
    if (name == L"showbutton1")
        SetShowButton1(detail::ParseBool(v));
    else if (name == L"showbutton2")
        SetShowButton2(detail::ParseBool(v));
    else if (name == L"hor")
        SetHorizontal(detail::ParseBool(v));
    else if (name == L"linesize")
        SetLineSize(_wtoi(v));
    else if (name == L"range")
        SetScrollRange(_wtoi(v));
    else if (name == L"value")
        SetScrollPos(_wtoi(v), false);
    else
        CControlUI::SetAttribute(pstrName, pstrValue);
}

// Handles presses, dragging and hovering. The parts are computed once at the start, from the
// position before the event changes it.
void CScrollBarUI::DoEvent(TEventUI& event)
{
    SScrollData& s = *m_impl->m_scroll;
    const SBarGeometry g = bar_Geometry(this);
    const int mouse = s.horizontal ? event.ptMouse.x : event.ptMouse.y;
    switch (event.Type)
    {
    case UIEVENT_BUTTONDOWN:
    // The second press of a quick pair arrives as a double click. Treating it as a press lets
    // rapid clicks on a button each count as a step.
    case UIEVENT_DBLCLICK:
        // The thumb is tested before the track because it lies inside it; otherwise grabbing it
        // would scroll by a page.
        if (::PtInRect(&g.thumb, event.ptMouse))
        {
            // The mouse and scroll positions at the start are kept, and each move is computed from
            // them. Rounding errors therefore do not add up, and the thumb returns to its place
            // with the mouse.
            s.dragging = true;
            s.dragStartMouse = mouse;
            s.dragStartPos = s.pos;
        }
        else if (::PtInRect(&g.button1, event.ptMouse))
            SetScrollPos(s.pos - s.lineSize);
        else if (::PtInRect(&g.button2, event.ptMouse))
            SetScrollPos(s.pos + s.lineSize);
        else if (::PtInRect(&g.track, event.ptMouse))
        {
            // A click beside the thumb scrolls by the track's length, towards the side that was
            // clicked.
            const int page = s.horizontal ? g.track.right - g.track.left : g.track.bottom - g.track.top;
            const int thumbStart = s.horizontal ? g.thumb.left : g.thumb.top;
            SetScrollPos(mouse < thumbStart ? s.pos - page : s.pos + page);
        }
        Invalidate();
        return;
    case UIEVENT_BUTTONUP:
        s.dragging = false;
        Invalidate();
        return;
    case UIEVENT_MOUSEMOVE:
        if (s.dragging)
        {
            const int trackLen = s.horizontal ? g.track.right - g.track.left : g.track.bottom - g.track.top;
            const int thumbLen = s.horizontal ? g.thumb.right - g.thumb.left : g.thumb.bottom - g.thumb.top;
            // When the thumb fills the track there is no way to travel, and the limit of 1 avoids
            // a division by zero.
            const int travel = std::max(1, trackLen - thumbLen);
            // Reverses the mapping in bar_Geometry: with a range of 300 and a travel of 75, moving
            // the mouse by 15 scrolls by 60. Going past either end is cut off in SetScrollPos.
            SetScrollPos(s.dragStartPos + static_cast<int>(static_cast<int64_t>(mouse - s.dragStartMouse) * s.range / travel));
        }
        else
        {
            const bool hot = ::PtInRect(&g.thumb, event.ptMouse) != 0;
            // Repaints only when the mouse crosses the thumb's edge, not on every move.
            if (hot != s.hotThumb)
            {
                s.hotThumb = hot;
                Invalidate();
            }
        }
        return;
    case UIEVENT_MOUSELEAVE:
        // No further move arrives once the mouse is outside, so the highlight has to be dropped
        // here.
        s.hotThumb = false;
        Invalidate();
        return;
    case UIEVENT_MOUSEENTER:
        return;
    default:
        break;
    }
    CControlUI::DoEvent(event);
}

void CScrollBarUI::PaintBkImage(HDC hDC)
{
    SScrollData& s = *m_impl->m_scroll;
    // The base class paints first, so the bar's own image lies over it.
    CControlUI::PaintBkImage(hDC);
    TDrawInfo& bk = (!IsEnabled() && !s.bk[3].sDrawString.IsEmpty()) ? s.bk[3] : s.bk[0];
    if (!bk.sDrawString.IsEmpty())
        CRenderEngine::DrawImage(hDC, GetManager(), GetPos(), GetPos(), bk);
}

void CScrollBarUI::PaintStatusImage(HDC hDC)
{
    SScrollData& s = *m_impl->m_scroll;
    const SBarGeometry g = bar_Geometry(this);
    // Picks the image for a state in the order disabled, pushed, hot, normal. A state without an
    // image falls through to the next, so a bar with just a normal image works in all states. The
    // normal entry may itself be empty, which is why the callers test the result before drawing.
    auto pick = [&](TDrawInfo* set, bool hot, bool pushed) -> TDrawInfo* {
        if (!IsEnabled() && !set[3].sDrawString.IsEmpty())
            return &set[3];
        if (pushed && !set[2].sDrawString.IsEmpty())
            return &set[2];
        if (hot && !set[1].sDrawString.IsEmpty())
            return &set[1];
        return &set[0];
    };
    if (s.showButton1)
        if (TDrawInfo* i = pick(s.button1, false, false); !i->sDrawString.IsEmpty())
            CRenderEngine::DrawImage(hDC, GetManager(), g.button1, g.button1, *i);
    if (s.showButton2)
        if (TDrawInfo* i = pick(s.button2, false, false); !i->sDrawString.IsEmpty())
            CRenderEngine::DrawImage(hDC, GetManager(), g.button2, g.button2, *i);
    // Without a thumb image a plain grey is drawn, darker when hovered and darkest while dragging.
    // With range 0 there is nothing to scroll, and this plain thumb is left out.
    if (TDrawInfo* i = pick(s.thumb, s.hotThumb, s.dragging); !i->sDrawString.IsEmpty())
        CRenderEngine::DrawImage(hDC, GetManager(), g.thumb, g.thumb, *i);
    else if (s.range > 0)
        CRenderEngine::DrawColor(hDC, g.thumb, s.dragging ? 0xFF808080 : s.hotThumb ? 0xFFA0A0A0 : 0xFFC0C0C0);
    // The rail image goes into the thumb's rectangle, after and therefore over the thumb, and
    // follows the thumb's hover and drag state.
    if (TDrawInfo* i = pick(s.rail, s.hotThumb, s.dragging); !i->sDrawString.IsEmpty())
        CRenderEngine::DrawImage(hDC, GetManager(), g.thumb, g.thumb, *i);
}
} // namespace DuiLib
