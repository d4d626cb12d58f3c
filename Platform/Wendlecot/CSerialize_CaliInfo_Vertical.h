#pragma once
// Results of the vertical (Y) calibration of the carriage. File "CaliInfo_Vertical.xml".
// - "YOffsets": the calibrated Y offset of a unit in mm (absent: 0).
// - "HeadOverlaps": per colour group, colour and head, the nozzles the head shares with the next
//   head of the colour and the nozzles it abandons at its head and tail end (absent: 0); for head 0
//   also the overlap nozzles at its head end, which no earlier head shares ("OverlapNozzles_Head",
//   absent: 0).
// - "HeadOverlapInkPercents": per unit id the two ink shares (percent) of the head overlap masks, the
//   first for a head end and the second for a tail end of a Y-direction-1 group (absent: 50 and 50).
// The lists are optional; each entry needs its keys, and a Y offset its value.
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

struct SCaliVertical_UnitOffset
{
    int32_t unitId = 0;
    double yOffset_mm = 0.0;
    bool operator==(const SCaliVertical_UnitOffset&) const = default;
};

struct SCaliVertical_HeadOverlap
{
    std::wstring colorGroupKey;
    int32_t colorIndex = 0;
    int32_t headIndex = 0;
    int32_t overlapNozzles_Tail = 0;
    int32_t abandonNozzles_Head = 0;
    int32_t abandonNozzles_Tail = 0;
    int32_t overlapNozzles_Head = 0;
    bool operator==(const SCaliVertical_HeadOverlap&) const = default;
};

struct SHeadOverlapInkPercent
{
    int32_t unitId = 0;
    int32_t inkPercent_1 = 50;
    int32_t inkPercent_2 = 50;
    bool operator==(const SHeadOverlapInkPercent&) const = default;
};

class CSerialize_CaliInfo_Vertical : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "CaliInfo_Vertical",
        "CaliInfo_Vertical/YOffsets",
        "CaliInfo_Vertical/YOffsets/Unit",
        "CaliInfo_Vertical/HeadOverlaps",
        "CaliInfo_Vertical/HeadOverlaps/Head",
        "CaliInfo_Vertical/HeadOverlaps/Head/OverlapNozzles_Tail",
        "CaliInfo_Vertical/HeadOverlaps/Head/AbandonNozzles_Head",
        "CaliInfo_Vertical/HeadOverlaps/Head/AbandonNozzles_Tail",
        "CaliInfo_Vertical/HeadOverlaps/Head/OverlapNozzles_Head",
        "CaliInfo_Vertical/HeadOverlapInkPercents",
        "CaliInfo_Vertical/HeadOverlapInkPercents/Unit",
        "CaliInfo_Vertical/HeadOverlapInkPercents/Unit/InkPercent_1",
        "CaliInfo_Vertical/HeadOverlapInkPercents/Unit/InkPercent_2",
    };

    const std::vector<SCaliVertical_UnitOffset>& UnitOffset_list() const { return m_unitOffsets; }
    bool UnitOffset_list_Set(const std::vector<SCaliVertical_UnitOffset>& value, bool save) { return Record_Set(m_unitOffsets, value, save); }
    const std::vector<SCaliVertical_HeadOverlap>& HeadOverlap_list() const { return m_headOverlaps; }
    bool HeadOverlap_list_Set(const std::vector<SCaliVertical_HeadOverlap>& value, bool save) { return Record_Set(m_headOverlaps, value, save); }

    const std::vector<SHeadOverlapInkPercent>& HeadOverlapInkPercent_list() const { return m_inkPercents; }
    bool HeadOverlapInkPercent_list_Set(const std::vector<SHeadOverlapInkPercent>& value, bool save)
    {
        return Record_Set(m_inkPercents, value, save);
    }
    // The stored shares of the unit, or 50 and 50 when none are stored; true.
    bool HeadOverlapInkPercent_Pattern_ItemInfo(int unitId, SHeadOverlapInkPercent& out) const;

    // The unit's calibrated Y offset in mm; 0 when none is stored.
    double YOffset_Positive_mm_Get(int unitId) const;
    // Stores the unit's Y offset (mm); with save the file is written. A value that is not finite is
    // refused ("failure"); a refused write leaves the object as it was.
    bool YOffset_Positive_mm_Set(int unitId, double mm, bool save);
    // Empties the whole vertical calibration (Y offsets, head overlaps, ink shares) and writes the
    // file; a refused write leaves the object as it was.
    bool ClearAll();
    // Every abandon count of every group, colour and head to 0; with save the file is written, and a
    // refused write leaves the object as it was.
    bool HeadOverlapNozzleAbandon_clear(bool save);
    // The stored entry of a group's colour and head, or null.
    const SCaliVertical_HeadOverlap* HeadOverlap_Find(const std::wstring& colorGroupKey, int colorIndex, int headIndex) const;

protected:
    std::wstring XmlFileName() const override { return L"CaliInfo_Vertical.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    // Puts the lists in place and, with save, writes them; a refused write restores the old lists.
    bool Lists_Commit(const std::vector<SCaliVertical_UnitOffset>& offsets, const std::vector<SCaliVertical_HeadOverlap>& overlaps,
                      const std::vector<SHeadOverlapInkPercent>& percents, bool save);

    std::vector<SCaliVertical_UnitOffset> m_unitOffsets;
    std::vector<SCaliVertical_HeadOverlap> m_headOverlaps;
    std::vector<SHeadOverlapInkPercent> m_inkPercents;
};
