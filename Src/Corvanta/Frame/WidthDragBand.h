#pragma once
// The right-edge band of a resizable column (the file panel's folder tree, the print panel's task
// column): the 10 pixels left of the right edge up to the edge, over the full height, drag the width;
// the cursor shows the sizing arrow over it. The column stores each width it is given.
#include "UIBase.h"

namespace DuiLib
{
class CControlUI;
}

struct SUIRestoreData;

class WidthDragBand
{
public:
    static constexpr int Band_Width = 10;
    static constexpr int Width_Min = 10;

    enum class EOutcome
    {
        None,      // not the band's event: the column passes it on as before
        Consumed,  // cursor set, drag ended
        Pressed,   // a drag began
        Resize,    // the width to apply and store is in width
    };

    // The width a column opens with: the stored one, at most half the desktop's width.
    static int Width_Initial(int stored);
    // Stores the width in that field of the UI restore data (the file written); false when refused.
    static bool Width_Remember(int SUIRestoreData::*field, int width);
    // Whether the point lies in the band of the column.
    static bool InBand(const DuiLib::CControlUI& column, POINT point);
    // The band as a control of its own for a column whose children cover its edge (the rows take
    // every press under them): added last to the column, it floats above them and hands its mouse and
    // cursor events to the column. Edge_place puts it over the column's band after each layout,
    // leaving the rightmost keepClear pixels (a shown scroll bar there) to the control below.
    static DuiLib::CControlUI* Edge_create();
    static void Edge_place(DuiLib::CControlUI* edge, const RECT& column, int keepClear = 0);

    // One event of the column (mouse move, button down and up, set-cursor).
    EOutcome Event(const DuiLib::CControlUI& column, const DuiLib::TEventUI& event, int& width);
    bool dragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    POINT m_start{0, 0};
    int m_startWidth = 0;
};
