#pragma once
// The Y geometry of one colour group for the current job, from the stored vertical calibration of the
// carriage: where each cart unit and each colour lies along Y, the cart and colour-group heights, the
// shift common to all colours and how the heads of every colour overlap. Lengths are job pixels
// along Y unless a field says nozzles. Filled by Init for each colour group, then only read.
#include <string>
#include <vector>

#include "EDirectionGeneral.h"

class CColorGroupInfo;

struct SCaliInfo_Vertical_Unit
{
    int unitId = 0;
    int yPos_negative = 0;
    int yPos_positive = 0;
    bool operator==(const SCaliInfo_Vertical_Unit&) const = default;
};

// Only the field of the group's Y print direction carries a value.
struct SCaliInfo_Vertical_Color
{
    int colorIndex = 0;
    int yPos_negative = 0;
    int yPos_positive = 0;
    bool operator==(const SCaliInfo_Vertical_Color&) const = default;
};

struct SHeadOverlap
{
    int headIndex = 0;
    int overlapNozzles_Head = 0; // shared with the previous head of the colour
    int abandonNozzles_Head = 0;
    int overlapNozzles_Tail = 0; // shared with the next head of the colour
    int abandonNozzles_Tail = 0;
    bool operator==(const SHeadOverlap&) const = default;
};

struct SColorOverlap
{
    int overlapNozzles_total = 0;
    std::vector<SHeadOverlap> head_list;
};

struct SColorGroupOverlap
{
    std::vector<SColorOverlap> color_list;
};

class CCaliInfo_Vertical
{
public:
    CCaliInfo_Vertical();
    ~CCaliInfo_Vertical();
    CCaliInfo_Vertical(const CCaliInfo_Vertical&) = delete;
    CCaliInfo_Vertical& operator=(const CCaliInfo_Vertical&) = delete;

    bool Init(const CColorGroupInfo& group, int resolutionY);
    bool Init(const std::wstring& colorGroupKey, int resolutionY);

    int ColorGroupHeight_Get() const { return m_colorGroupHeight; }
    const std::vector<SCaliInfo_Vertical_Color>& VerticalCaliInfo_Color_Get() const { return m_colorInfo_list; }
    const std::vector<SCaliInfo_Vertical_Unit>& VerticalCaliInfo_Unit_Get() const { return m_unitInfo_list; }
    int MaxOffset_Color_Get() const { return m_maxOffset_Color; }
    int yShift_AllColor() const { return m_yShift_AllColor; }
    int UnitLength_Get() const { return m_unitLength; }
    int cart_height() const { return m_cartHeight; }
    int MaxOverlap_Get() const { return m_maxOverlap; }
    const SColorGroupOverlap& ColorGroup_Overlap() const { return m_colorGroupOverlap; }
    // Outside the table: the given head index, zero overlaps, abandoned counts as passed in; true.
    bool HeadOverlap_Get(int colorIndex, int headIndex, SHeadOverlap& out) const;

private:
    bool Init_UnitLength(int resolutionY);
    bool Init_UnitId_colorGroup(const CColorGroupInfo& group);
    bool Init_Unit(int resolutionY);
    bool Init_Unit_Positive(int resolutionY);
    bool Init_Unit_Negative(int resolutionY);
    bool Init_Unit_Positions(int resolutionY, std::vector<int>& positions, int& minPos, int& maxPos);
    bool Init_Unit_colorGroup();
    bool Init_ColorGroup_Overlap(const CColorGroupInfo& group);
    bool Init_Color(const CColorGroupInfo& group, int resolutionY);
    bool Init_Color_Positive(const CColorGroupInfo& group, int r);
    bool Init_Color_Negative(const CColorGroupInfo& group, int r);
    bool Init_Color_Direction(const CColorGroupInfo& group, int r, bool positive);
    bool UnitPos_get(int unitId, int& pos) const;
    bool Init_yShift_AllColor_positive();
    bool Init_yShift_AllColor_negative();
    bool Init_maxOffset_Color_positive();
    bool Init_maxOffset_Color_negative();
    bool Init_ColorGroupHeight(const CColorGroupInfo& group, int resolutionY);
    // Job pixels per nozzle: job Y resolution / head Y resolution (integer division); false, logged,
    // when the head resolution is below 1.
    static bool PixelsPerNozzle(int resolutionY, int headResolutionY, int& r);

    EDirectionGeneral m_yPrintDir = EDirectionGeneral::Positive;
    int m_unitLength = 0;
    std::vector<int> m_unitId_list;
    std::vector<SCaliInfo_Vertical_Unit> m_unitInfo_list;
    int m_cartHeight = 0;
    std::vector<SCaliInfo_Vertical_Unit> m_unitInfo_colorGroup;
    int m_yShift_AllColor = 0;
    std::vector<SCaliInfo_Vertical_Color> m_colorInfo_list;
    int m_maxOffset_Color = 0;
    SColorGroupOverlap m_colorGroupOverlap;
    int m_maxOverlap = 0;
    int m_colorGroupHeight = 0;
};
