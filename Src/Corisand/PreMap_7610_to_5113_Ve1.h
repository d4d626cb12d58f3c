#pragma once
// Regroups unit bands laid out for 7610 heads into the 5113 layout before mapping: every six source
// units form two 400-pixel destination units, the even-numbered three of the six in one and the odd
// ones in the other, side by side at pixels 0, 136 and 272 (taken in reverse order unless the unit
// direction is 2). Output bands are owned here and recycled from one Process to the next.
#include <vector>

class CBandData;

class PreMap_7610_to_5113_Ve1
{
public:
    static constexpr int OutputWidth = 400;
    static constexpr int PlacePixels = 136;
    // Widest source band whose pixels all fall inside the output line (place 2 starts at 272).
    static constexpr int SourceWidthMax = OutputWidth - 2 * PlacePixels;

    PreMap_7610_to_5113_Ve1();
    ~PreMap_7610_to_5113_Ve1();
    PreMap_7610_to_5113_Ve1(const PreMap_7610_to_5113_Ve1&) = delete;
    PreMap_7610_to_5113_Ve1& operator=(const PreMap_7610_to_5113_Ve1&) = delete;

    // The distinct destination ids of the source ids, ascending; always true.
    static bool SrcUnitId_2_DstUnitId(const std::vector<int>& srcUnitIds, std::vector<int>& dstUnitIds);
    // Builds the output bands from the unit bands of one band step. False (with "failure") for a null
    // band, a negative unit id, a band wider than 128 pixels or one whose height, bits per pixel or
    // alignment differ from its output band's; the bands built so far stay in the output.
    bool Process(const std::vector<CBandData*>& srcBands);
    // The output of the last Process, valid until the next one.
    const std::vector<CBandData*>& Output_vecBand() const { return m_outputBands; }
    // Band objects this pre-map has constructed (they are recycled, so this stops growing).
    int BandCount_Allocated() const { return m_allocatedCount; }

private:
    bool Move_Band_Out_2_Empty();
    bool SrcUnitId_2_Out_Band(const CBandData& src, CBandData*& out);
    bool Copy_SrcBand_2_OutBand(const CBandData& src, CBandData& out);

    std::vector<CBandData*> m_emptyBands;
    std::vector<CBandData*> m_outputBands;
    int m_allocatedCount = 0;
};
