#pragma once
// Where the heads and their nozzle lines lie on the carriage, in mm, from the actual head layout, the
// carriage unit table and the vertical calibration: one rectangle per head around its nozzle lines,
// the whole picture moved so that the leftmost and the topmost head start at 0.
#include <string>
#include <vector>

// A rectangle in mm: its top-left corner and its size.
struct SRectF_mm
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

// One unit's nozzle line, parallel to the Y axis at x, from y_start to y_end.
struct SNozzleLinePos
{
    int colorCode = 0;
    float x = 0.0f;
    float y_start = 0.0f;
    float y_end = 0.0f;
};

struct SHeadPos
{
    std::wstring headName;
    SRectF_mm headWholeRect;
    std::vector<SNozzleLinePos> nozzleLines;
};

class HeadPosHelper
{
public:
    // Every head, group by group and head by head, moved to the origin. False ("failure") at the
    // first head that cannot be read: the list then holds the heads before it, not moved.
    static bool HeadPos_list(std::vector<SHeadPos>& list);
    // One head; its name is that of its last unit. False for a missing unit or a head without units.
    static bool HeadPos_get(int group, int head, SHeadPos& pos);
    // A unit's line: its X, and its Y plus its vertical offset for the unit's length.
    static bool NozzleLinePos_get(int unitId, SNozzleLinePos& line);
    // The lines' extent with a margin of a sixth of it, at least 1 mm, in each direction.
    static bool NozzleLinePos_2_HeadWholeRect(const std::vector<SNozzleLinePos>& lines, SRectF_mm& rect);
};
