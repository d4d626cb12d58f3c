/*
 * Turns unit numbers of the head layout into drawable rectangles and lines. HeadPos_list walks the
 * groups and heads, HeadPos_get collects a head's units, NozzleLinePos_get places each unit, and
 * NozzleLinePos_2_HeadWholeRect encloses them. Positions stay in carriage coordinates until
 * HeadPos_list has them all and moves them together. A failure at any level ends the whole read,
 * and each level logs its own context.
 */
#include "HeadPosHelper.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "GC_Helper.h"

namespace
{
// "failure" with its context in the caller's scope; false.
bool headPos_Failure(const std::string& context)
{
    KLOG(Error) << "failure: " << context;
    return false;
}

// A sixth of the span on each side, at least 1 mm.
float headPos_Margin(float span)
{
    // A span of 30 mm gives 5 mm; a span of 3 mm would give 0.5 and is raised to 1. A head with a
    // single line has a span of 0 in X and so still gets a rectangle 2 mm wide.
    const float sixth = span / 6.0f;
    return sixth > 1.0f ? sixth : 1.0f;
}
} // namespace

bool HeadPosHelper::NozzleLinePos_get(int unitId, SNozzleLinePos& line)
{
    KLOG_SCOPE();
    SCartUnit unit;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, unit))
        return headPos_Failure("no carriage unit " + std::to_string(unitId));
    line.colorCode = static_cast<int>(unit.colorCode);
    line.x = static_cast<float>(unit.xPos_mm);
    line.y_start = static_cast<float>(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(unitId) + unit.yPos_mm);
    // Built on y_start, so the vertical offset moves both ends and leaves the length alone:
    // position 10, offset 0.5 and length 20 give a line from 10.5 to 30.5.
    line.y_end = static_cast<float>(GC_Helper::CartUnit().UnitLength_mm() + static_cast<double>(line.y_start));
    return true;
}

bool HeadPosHelper::NozzleLinePos_2_HeadWholeRect(const std::vector<SNozzleLinePos>& lines, SRectF_mm& rect)
{
    KLOG_SCOPE();
    if (lines.empty())
        return headPos_Failure("a head without nozzle lines");
    float minX = lines.front().x;
    float maxX = minX;
    float minY = lines.front().y_start;
    float maxY = lines.front().y_end;
    for (const SNozzleLinePos& line : lines)
    {
        minX = std::min(minX, line.x);
        maxX = std::max(maxX, line.x);
        // Only y_start is tested for the minimum and only y_end for the maximum, which relies on a
        // unit length that is not negative.
        minY = std::min(minY, line.y_start);
        maxY = std::max(maxY, line.y_end);
    }
    const float spanX = maxX - minX;
    const float marginX = headPos_Margin(spanX);
    rect.X = minX - marginX;
    // The margin counts twice because X has already moved left by one: lines at 10 and 40 give X =
    // 5 and Width = 40.
    rect.Width = spanX + 2.0f * marginX;
    const float spanY = maxY - minY;
    const float marginY = headPos_Margin(spanY);
    rect.Y = minY - marginY;
    rect.Height = spanY + 2.0f * marginY;
    return true;
}

bool HeadPosHelper::HeadPos_get(int group, int head, SHeadPos& pos)
{
    KLOG_SCOPE();
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    // Drops lines left from an earlier use of pos, which would otherwise widen the rectangle.
    pos.nozzleLines.clear();
    const int units = layout.UnitCount(group, head);
    for (int index = 0; index < units; ++index)
    {
        SActualHeadUnit item;
        if (!layout.ItemInfo(group, head, index, item))
            return headPos_Failure("no unit " + std::to_string(index) + " of head " + std::to_string(head) + " in group " + std::to_string(group));
        pos.headName = item.label;
        SNozzleLinePos line;
        if (!NozzleLinePos_get(item.unitId, line))
            return headPos_Failure("nozzle line of unit " + std::to_string(item.unitId));
        pos.nozzleLines.push_back(line);
    }
    // A head with no units skips the loop and fails here, on the empty list.
    if (!NozzleLinePos_2_HeadWholeRect(pos.nozzleLines, pos.headWholeRect))
        return headPos_Failure("rectangle of head " + std::to_string(head) + " in group " + std::to_string(group));
    return true;
}

bool HeadPosHelper::HeadPos_list(std::vector<SHeadPos>& list)
{
    KLOG_SCOPE();
    list.clear();
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    const int groups = layout.GroupCount();
    for (int group = 0; group < groups; ++group)
    {
        const int heads = layout.HeadCount(group);
        for (int head = 0; head < heads; ++head)
        {
            SHeadPos pos;
            if (!HeadPos_get(group, head, pos))
                return headPos_Failure("head " + std::to_string(head) + " of group " + std::to_string(group));
            list.push_back(pos);
        }
    }
    // Start value above the positions expected, so the first head replaces it. With no heads it is
    // never used, and the empty list counts as success.
    double minX = 2147483647.0;
    double minY = 2147483647.0;
    for (const SHeadPos& pos : list)
    {
        // The rectangles decide, not the lines, so the margins also stay at or above 0.
        minX = std::min(minX, static_cast<double>(pos.headWholeRect.X));
        minY = std::min(minY, static_cast<double>(pos.headWholeRect.Y));
    }
    const auto shift = [](float& value, double by) { value = static_cast<float>(static_cast<double>(value) - by); };
    for (SHeadPos& pos : list)
    {
        // One shift for all heads keeps their distances: heads at X = 5 and 45 end at 0 and 40.
        // The lines move by the same amount to stay in place within their rectangles; widths and
        // heights need no change.
        shift(pos.headWholeRect.X, minX);
        shift(pos.headWholeRect.Y, minY);
        for (SNozzleLinePos& line : pos.nozzleLines)
        {
            shift(line.x, minX);
            shift(line.y_start, minY);
            shift(line.y_end, minY);
        }
    }
    return true;
}
