/*
 * Computes where the units and colours of a colour group lie along Y, in lines of the given
 * resolution, together with the cart and colour-group heights. Init runs the steps in a fixed
 * order, and each step reads members that earlier ones filled: unit positions, then head overlaps,
 * then colour positions, then the height. Positions count from the smallest unit position in the
 * positive print direction and from the largest in the negative one, so two sets of methods mirror
 * each other. A step that fails ends Init with false and leaves the members partly updated, so the
 * results may be used only after true.
 */
#include "CCaliInfo_Vertical.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "CCustomBoostLog.h"
#include "CDPTool.h"
#include "CM_Helper.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

namespace
{
// A length from settings values, computed in 64 bits; false (logged) when it does not fit an int.
bool Lines_Narrow(int64_t value, const char* what, int& out)
{
    // Callers multiply and add in 64 bits and narrow here. Done directly in int, a large setting
    // would overflow before it could be tested. On failure out keeps its value.
    if (value < INT_MIN || value > INT_MAX)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << what << " = " << value;
        return false;
    }
    out = int(value);
    return true;
}
} // namespace

CCaliInfo_Vertical::CCaliInfo_Vertical() = default;

CCaliInfo_Vertical::~CCaliInfo_Vertical() = default;

// Lines of the print resolution per nozzle pitch of the head, by integer division: 1200 over 600
// gives 2, and 1000 over 600 gives 1 because the remainder is dropped. A head resolution below 1
// is refused, which also rules out division by zero.
bool CCaliInfo_Vertical::PixelsPerNozzle(int resolutionY, int headResolutionY, int& r)
{
    if (headResolutionY < 1)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: head Y resolution = " << headResolutionY;
        return false;
    }
    r = resolutionY / headResolutionY;
    return true;
}

// Looks the group up by its key and hands over to the other overload, which does the work.
bool CCaliInfo_Vertical::Init(const std::wstring& colorGroupKey, int resolutionY)
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!GC_Helper::ColorGroup().ItemInfo_by_Key(colorGroupKey, group) || !group)
    {
        KLOG(Error) << "failure: no colour group with the key";
        return false;
    }
    return Init(*group, resolutionY);
}

bool CCaliInfo_Vertical::Init(const CColorGroupInfo& group, int resolutionY)
{
    KLOG_SCOPE();
    // Must be set first: Init_Unit, Init_Color and UnitPos_get choose their direction by it.
    m_yPrintDir = group.attribute().YPrintDir;
    if (!Init_UnitLength(resolutionY))
    {
        KLOG(Error) << "failure: unit length";
        return false;
    }
    // Has to precede Init_Unit, which looks up the ids collected here. The result is not tested
    // because the method has no failing path.
    Init_UnitId_colorGroup(group);
    if (!Init_Unit(resolutionY))
    {
        KLOG(Error) << "failure: unit positions";
        return false;
    }
    // Has to precede Init_Color, which takes its number of colours and each colour's shift from
    // the overlaps.
    if (!Init_ColorGroup_Overlap(group))
    {
        KLOG(Error) << "failure: head overlaps";
        return false;
    }
    if (!Init_Color(group, resolutionY))
    {
        KLOG(Error) << "failure: colour positions";
        return false;
    }
    // Comes last because it adds m_maxOffset_Color, which Init_Color sets.
    if (!Init_ColorGroupHeight(group, resolutionY))
    {
        KLOG(Error) << "failure: colour-group height";
        return false;
    }
    return true;
}

bool CCaliInfo_Vertical::Init_UnitLength(int resolutionY)
{
    const SCartHeadBaseInfo& headBase = GC_Helper::CartUnit().CartHeadBaseInfo();
    int perNozzle = 0;
    if (!PixelsPerNozzle(resolutionY, headBase.yResolution, perNozzle))
        return false;
    // With 2 lines per nozzle and 400 nozzles a unit is 800 lines long.
    return Lines_Narrow(int64_t(perNozzle) * headBase.nozzleCount, "unit length", m_unitLength);
}

bool CCaliInfo_Vertical::Init_UnitId_colorGroup(const CColorGroupInfo& group)
{
    m_unitId_list.clear();
    // The ids keep the order of the group's items, and a unit listed twice appears twice.
    for (const SColorGroupUnitInfo& item : group.ItemInfo_list())
        m_unitId_list.push_back(item.unitId);
    return true;
}

bool CCaliInfo_Vertical::Init_Unit(int resolutionY)
{
    KLOG_SCOPE();
    const bool ok = m_yPrintDir == EDirectionGeneral::Positive ? Init_Unit_Positive(resolutionY)
                                                                : Init_Unit_Negative(resolutionY);
    if (!ok)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Runs after the positions are filled, because it copies whole unit records: a position set
    // later would not reach the copies.
    return Init_Unit_colorGroup();
}

// Common part of both directions. It covers all units of the cart, not just those of the group, so
// the origin and the cart height do not depend on the group chosen. The positions and
// m_unitInfo_list are filled in step, and the callers rely on equal indexes in both.
bool CCaliInfo_Vertical::Init_Unit_Positions(int resolutionY, std::vector<int>& positions, int& minPos, int& maxPos)
{
    KLOG_SCOPE();
    const std::vector<SCartUnit>& units = GC_Helper::CartUnit().ItemInfo_list();
    if (units.empty())
    {
        KLOG(Error) << "failure: no cart units";
        return false;
    }
    positions.clear();
    m_unitInfo_list.clear();
    for (const SCartUnit& unit : units)
    {
        // The calibration offset and the nominal position are added in millimetres and converted
        // as one sum, not separately.
        const double mm = GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(unit.unitId) + unit.yPos_mm;
        positions.push_back(GC_Helper::mm_2_pixel(float(mm), resolutionY));
        SCaliInfo_Vertical_Unit info;
        info.unitId = unit.unitId;
        m_unitInfo_list.push_back(info);
    }
    // The first smallest and the last largest.
    minPos = *std::min_element(positions.begin(), positions.end());
    // Dereferencing the result is valid because the empty list was refused above and each unit
    // added one position.
    maxPos = *std::max_element(positions.begin(), positions.end());
    const SCartHeadBaseInfo& headBase = GC_Helper::CartUnit().CartHeadBaseInfo();
    int perNozzle = 0;
    if (!PixelsPerNozzle(resolutionY, headBase.yResolution, perNozzle))
        return false;
    // From the first unit's position to the last one's, plus the length of one unit. Positions 100
    // and 900 with units of 800 lines give 1600. The first operand is widened so that the
    // subtraction cannot overflow.
    return Lines_Narrow(int64_t(maxPos) - minPos + int64_t(perNozzle) * headBase.nozzleCount, "cart height",
                        m_cartHeight);
}

bool CCaliInfo_Vertical::Init_Unit_Positive(int resolutionY)
{
    std::vector<int> positions;
    int minPos = 0, maxPos = 0;
    if (!Init_Unit_Positions(resolutionY, positions, minPos, maxPos))
        return false;
    // Distance from the smallest position: 100 and 900 become 0 and 800.
    for (size_t i = 0; i < positions.size(); ++i)
        m_unitInfo_list[i].yPos_positive = positions[i] - minPos;
    return true;
}

bool CCaliInfo_Vertical::Init_Unit_Negative(int resolutionY)
{
    std::vector<int> positions;
    int minPos = 0, maxPos = 0;
    if (!Init_Unit_Positions(resolutionY, positions, minPos, maxPos))
        return false;
    // Distance from the largest position: 100 and 900 become 800 and 0, the reverse of the
    // positive direction.
    for (size_t i = 0; i < positions.size(); ++i)
        m_unitInfo_list[i].yPos_negative = maxPos - positions[i];
    return true;
}

// Picks the group's units out of the cart list, in the order of the group. A group that names a
// unit the cart does not have is refused here, before any colour position is computed from it.
bool CCaliInfo_Vertical::Init_Unit_colorGroup()
{
    KLOG_SCOPE();
    m_unitInfo_colorGroup.clear();
    for (const int unitId : m_unitId_list)
    {
        const auto found = std::find_if(m_unitInfo_list.begin(), m_unitInfo_list.end(),
                                        [unitId](const SCaliInfo_Vertical_Unit& unit) { return unit.unitId == unitId; });
        if (found == m_unitInfo_list.end())
        {
            KLOG(Error) << "failure: unitId = " << unitId << " is not on the cart";
            return false;
        }
        m_unitInfo_colorGroup.push_back(*found);
    }
    return true;
}

// Builds one record per colour with the overlaps and abandoned nozzles of its heads, then the
// largest overlap total of all the colours. That maximum is the reference against which
// Init_Color_Direction shifts each colour.
bool CCaliInfo_Vertical::Init_ColorGroup_Overlap(const CColorGroupInfo& group)
{
    KLOG_SCOPE();
    m_maxOverlap = 0;
    m_colorGroupOverlap.color_list.clear();
    // The head count of colour 0 is applied to all colours.
    const int heads = group.HeadCountOfColor(0);
    const int colors = group.ColorCount();
    for (int j = 0; j < colors; ++j)
    {
        SColorOverlap color;
        // The head entries are all created before the overlaps are read, because each joint writes
        // to two of them, k and k + 1.
        for (int k = 0; k < heads; ++k)
        {
            SHeadOverlap head;
            head.headIndex = k;
            color.head_list.push_back(head);
        }
        // One pass per joint between neighbouring heads: three heads have two joints, and a single
        // head has none.
        for (int k = 0; k + 1 < heads; ++k)
        {
            int v = 0;
            if (!GC_Helper::OverlapNozzles_Tail_Get(group, j, k, v))
            {
                KLOG(Error) << "failure: overlap of colour " << j << " head " << k;
                return false;
            }
            if (v < 0)
            {
                // The calibrated row positions of the two heads do not match: cancel and tell the operator.
                KLOG(Error) << "overlap_nozzles = " << v;
                // The mismatch is reported only when the cancel message could be posted. Either
                // way the method returns false and Init ends.
                if (CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
                    CDPTool::Report_Mismatch_RowPosition();
                else
                    KLOG(Error) << "failure";
                return false;
            }
            // One joint is stored on both sides: as the head overlap of the following head and as
            // the tail overlap of this one.
            color.head_list[size_t(k) + 1].overlapNozzles_Head = v;
            color.head_list[size_t(k)].overlapNozzles_Tail = v;
        }
        for (int i = 0; i < heads; ++i)
        {
            SHeadOverlap& head = color.head_list[size_t(i)];
            if (!GC_Helper::AbandonNozzles_Head_Get_job(group, j, i, head.abandonNozzles_Head) ||
                !GC_Helper::AbandonNozzles_Tail_Get_job(group, j, i, head.abandonNozzles_Tail))
            {
                KLOG(Error) << "failure: abandoned nozzles of colour " << j << " head " << i;
                return false;
            }
        }
        // Only the tail values are added, because the same joints appear again as head values.
        // Joints of 10 and 12 nozzles give 22, not 44.
        int64_t total = 0;
        for (const SHeadOverlap& head : color.head_list)
            total += head.overlapNozzles_Tail;
        if (!Lines_Narrow(total, "overlapNozzles_total", color.overlapNozzles_total))
            return false;
        m_colorGroupOverlap.color_list.push_back(std::move(color));
    }
    // Refused here because the following steps need at least one colour, for instance to take the
    // smallest position.
    if (m_colorGroupOverlap.color_list.empty())
    {
        KLOG(Error) << "failure: the colour group has no colours";
        return false;
    }
    // Colours with totals of 22 and 30 give 30.
    for (const SColorOverlap& color : m_colorGroupOverlap.color_list)
        m_maxOverlap = std::max(m_maxOverlap, color.overlapNozzles_total);
    return true;
}

bool CCaliInfo_Vertical::Init_Color(const CColorGroupInfo& group, int resolutionY)
{
    int r = 0;
    if (!PixelsPerNozzle(resolutionY, GC_Helper::CartUnit().HeadResolution_Y(), r))
        return false;
    // r, the lines per nozzle, is worked out once here and passed on to turn nozzle counts into
    // lines.
    return m_yPrintDir == EDirectionGeneral::Positive ? Init_Color_Positive(group, r) : Init_Color_Negative(group, r);
}

bool CCaliInfo_Vertical::Init_Color_Positive(const CColorGroupInfo& group, int r)
{
    KLOG_SCOPE();
    // The order matters and && keeps it: positions first, then the shift that moves the smallest
    // to 0, then the largest of the shifted values. The maximum is thus an offset from the first
    // colour and not from the cart origin.
    if (!Init_Color_Direction(group, r, true) || !Init_yShift_AllColor_positive() || !Init_maxOffset_Color_positive())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CCaliInfo_Vertical::Init_Color_Negative(const CColorGroupInfo& group, int r)
{
    KLOG_SCOPE();
    // Same order as in the positive direction, working on the yPos_negative fields.
    if (!Init_Color_Direction(group, r, false) || !Init_yShift_AllColor_negative() || !Init_maxOffset_Color_negative())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Places each colour by the last unit of its last head, then adds its abandoned nozzles and the
// overlap it lacks against the colour with the most. The head and unit counts are taken from
// colour 0 and its first head.
bool CCaliInfo_Vertical::Init_Color_Direction(const CColorGroupInfo& group, int r, bool positive)
{
    KLOG_SCOPE();
    m_colorInfo_list.clear();
    const int heads = group.HeadCountOfColor(0);
    const int units = group.UnitCountOfHead(0, 0);
    for (int i = 0; i < int(m_colorGroupOverlap.color_list.size()); ++i)
    {
        SColorGroupUnitInfo item;
        if (!group.ItemInfo_by_Index(i, heads - 1, units - 1, item))
        {
            KLOG(Error) << "failure: no unit " << units - 1 << " of head " << heads - 1 << " of colour " << i;
            return false;
        }
        int pos = 0;
        if (!UnitPos_get(item.unitId, pos))
        {
            KLOG(Error) << "failure: unitId = " << item.unitId;
            return false;
        }
        // The direction decides which end's abandoned nozzles count: the back ones for positive,
        // the front ones for negative.
        const int abandoned = positive ? group.AbandonNozzleCountOfColor_Back(i) : group.AbandonNozzleCountOfColor_Front(i);
        const int overlap = m_colorGroupOverlap.color_list[size_t(i)].overlapNozzles_total;
        int position = 0;
        // Example: unit position 800, 2 lines per nozzle, 5 abandoned nozzles, a largest overlap
        // of 30 and 22 for this colour give 800 + 10 + 16 = 826. The colour with the largest
        // overlap gets no shift from the last term.
        if (!Lines_Narrow(pos + int64_t(r) * abandoned + int64_t(r) * (int64_t(m_maxOverlap) - overlap),
                          "colour position", position))
            return false;
        SCaliInfo_Vertical_Color color;
        color.colorIndex = i;
        (positive ? color.yPos_positive : color.yPos_negative) = position;
        m_colorInfo_list.push_back(color);
    }
    return true;
}

// Searches the group's own units only and returns the position for the current print direction.
// When the id is not found, pos is left unchanged.
bool CCaliInfo_Vertical::UnitPos_get(int unitId, int& pos) const
{
    for (const SCaliInfo_Vertical_Unit& unit : m_unitInfo_colorGroup)
        if (unit.unitId == unitId)
        {
            pos = m_yPrintDir == EDirectionGeneral::Positive ? unit.yPos_positive : unit.yPos_negative;
            return true;
        }
    return false;
}

bool CCaliInfo_Vertical::Init_yShift_AllColor_positive()
{
    KLOG_SCOPE();
    if (m_colorInfo_list.empty())
    {
        KLOG(Error) << "failure: no colours";
        return false;
    }
    // Takes out the shift common to all colours: positions 826 and 810 give a shift of 810 and
    // become 16 and 0.
    m_yShift_AllColor = std::min_element(m_colorInfo_list.begin(), m_colorInfo_list.end(),
                                         [](const auto& a, const auto& b) { return a.yPos_positive < b.yPos_positive; })
                            ->yPos_positive;
    // Tested before the subtraction, so on this failure the colour positions are still the
    // unshifted ones.
    if (m_yShift_AllColor < 0)
    {
        KLOG(Error) << "failure: yShift_AllColor = " << m_yShift_AllColor;
        return false;
    }
    for (SCaliInfo_Vertical_Color& color : m_colorInfo_list)
        color.yPos_positive -= m_yShift_AllColor;
    return true;
}

bool CCaliInfo_Vertical::Init_yShift_AllColor_negative()
{
    KLOG_SCOPE();
    if (m_colorInfo_list.empty())
    {
        KLOG(Error) << "failure: no colours";
        return false;
    }
    // As in the positive direction, the smallest position becomes the common shift and the colour
    // that had it ends at 0, so none of the shifted positions is negative.
    m_yShift_AllColor = std::min_element(m_colorInfo_list.begin(), m_colorInfo_list.end(),
                                         [](const auto& a, const auto& b) { return a.yPos_negative < b.yPos_negative; })
                            ->yPos_negative;
    for (SCaliInfo_Vertical_Color& color : m_colorInfo_list)
        color.yPos_negative -= m_yShift_AllColor;
    return true;
}

bool CCaliInfo_Vertical::Init_maxOffset_Color_positive()
{
    if (m_colorInfo_list.empty())
        return false;
    // Since the smallest position is now 0, the largest is the distance between the first and the
    // last colour: 16 for shifted positions 16 and 0.
    m_maxOffset_Color = std::max_element(m_colorInfo_list.begin(), m_colorInfo_list.end(),
                                         [](const auto& a, const auto& b) { return a.yPos_positive < b.yPos_positive; })
                            ->yPos_positive;
    return true;
}

bool CCaliInfo_Vertical::Init_maxOffset_Color_negative()
{
    if (m_colorInfo_list.empty())
        return false;
    // Needs the shifted positions as well. Taken earlier, it would still contain the common shift
    // and make the colour-group height too large.
    m_maxOffset_Color = std::max_element(m_colorInfo_list.begin(), m_colorInfo_list.end(),
                                         [](const auto& a, const auto& b) { return a.yPos_negative < b.yPos_negative; })
                            ->yPos_negative;
    return true;
}

bool CCaliInfo_Vertical::Init_ColorGroupHeight(const CColorGroupInfo& group, int resolutionY)
{
    int r = 0;
    if (!PixelsPerNozzle(resolutionY, GC_Helper::CartUnit().HeadResolution_Y(), r))
        return false;
    // The used nozzles of colour 0 in lines, plus the offset of the farthest colour: 2 lines x 780
    // nozzles + 16 = 1576.
    return Lines_Narrow(int64_t(r) * group.UsedNozzleLenOfColor(0) + m_maxOffset_Color, "colour-group height",
                        m_colorGroupHeight);
}

// An index outside the lists is not an error: the caller gets true with both overlaps 0, and the
// abandoned-nozzle fields of out keep what they held before. The result therefore does not tell
// whether the head exists.
bool CCaliInfo_Vertical::HeadOverlap_Get(int colorIndex, int headIndex, SHeadOverlap& out) const
{
    const auto& colors = m_colorGroupOverlap.color_list;
    if (colorIndex < 0 || colorIndex >= int(colors.size()) || headIndex < 0 ||
        headIndex >= int(colors[size_t(colorIndex)].head_list.size()))
    {
        out.headIndex = headIndex;
        out.overlapNozzles_Head = 0;
        out.overlapNozzles_Tail = 0;
        return true;
    }
    out = colors[size_t(colorIndex)].head_list[size_t(headIndex)];
    return true;
}
