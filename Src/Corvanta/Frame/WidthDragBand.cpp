/*
 * Turns a column's mouse events into new widths. Event holds the state of one drag: a press in the
 * band records the point and the width, moves compute from those two, and the release ends it.
 * Where children cover the band, a floating edge control lies over it and forwards its events to
 * its parent, so that the column can pass them to Event like its own.
 */
#include "WidthDragBand.h"

#include <algorithm>

#include "CSerialize_GeneralConfig.h"
#include "GC_Helper.h"
#include "StaticHelper_Win.h"
#include "UIControl.h"

// Named outside an anonymous namespace: the window-tree dumps show the class name.
class WidthDragBand_Edge : public DuiLib::CControlUI
{
public:
    WidthDragBand_Edge()
    {
        SetFloat(true);
        SetFixedWidth(WidthDragBand::Band_Width);
    }
    // DuiLib sends the set-cursor event only to controls that carry this flag; without it the
    // sizing arrow would not appear over the edge.
    UINT GetControlFlags() const override { return DuiLib::UIFLAG_SETCURSOR; }
    void DoEvent(DuiLib::TEventUI& event) override
    {
        if (DuiLib::CControlUI* column = GetParent())
            column->DoEvent(event);
    }
};

DuiLib::CControlUI* WidthDragBand::Edge_create()
{
    return new WidthDragBand_Edge();
}

void WidthDragBand::Edge_place(DuiLib::CControlUI* edge, const RECT& column, int keepClear)
{
    if (!edge)
        return;
    // For a column ending at 300, keepClear 4 gives an edge from 290 to 296, and 25 is clamped to
    // 10, which leaves an empty one. The limits at column.left keep the edge inside a column
    // narrower than the band.
    const LONG right = std::max(column.left, column.right - std::clamp(keepClear, 0, Band_Width));
    edge->SetPos(RECT{std::max(column.left, column.right - Band_Width), column.top, right, column.bottom}, false);
}

int WidthDragBand::Width_Initial(int stored)
{
    int desktopWidth = 0;
    int desktopHeight = 0;
    StaticHelper_Win::DesktopSize(desktopWidth, desktopHeight);
    return std::min(stored, desktopWidth / 2);
}

bool WidthDragBand::Width_Remember(int SUIRestoreData::*field, int width)
{
    // Works on a copy of the whole record, so the other stored fields are written back unchanged.
    SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
    record.*field = width;
    return GC_Helper::GeneralConfig().UIRestoreData(record, true);
}

bool WidthDragBand::InBand(const DuiLib::CControlUI& column, POINT point)
{
    const RECT& pos = column.GetPos();
    return point.x >= pos.right - Band_Width && point.x <= pos.right && point.y >= pos.top && point.y <= pos.bottom;
}

WidthDragBand::EOutcome WidthDragBand::Event(const DuiLib::CControlUI& column, const DuiLib::TEventUI& event, int& width)
{
    switch (event.Type)
    {
    case DuiLib::UIEVENT_MOUSEMOVE:
        if (!m_dragging)
            return EOutcome::None;
        // Computed from the press, not from the previous move, so the limit loses nothing: a width
        // of 200 pressed at x 195 is 155 at x 150, stays at 10 far to the left, and is 200 again
        // back at 195.
        width = std::max(Width_Min, m_startWidth + event.ptMouse.x - m_start.x);
        return EOutcome::Resize;
    case DuiLib::UIEVENT_BUTTONDOWN:
        if (!column.IsEnabled() || !InBand(column, event.ptMouse))
            return EOutcome::None;
        m_dragging = true;
        m_start = event.ptMouse;
        m_startWidth = column.GetFixedWidth();
        return EOutcome::Pressed;
    case DuiLib::UIEVENT_BUTTONUP: m_dragging = false; return EOutcome::Consumed;
    case DuiLib::UIEVENT_SETCURSOR:
        // During a drag the cursor is left alone, so it keeps the sizing arrow even when the
        // pointer runs ahead of the band.
        if (!m_dragging)
            ::SetCursor(::LoadCursor(nullptr, InBand(column, event.ptMouse) ? IDC_SIZEWE : IDC_ARROW));
        return EOutcome::Consumed;
    default: return EOutcome::None;
    }
}
