#pragma once
// A debugging aid: collects the X-pass bands of every unit of the current colour group into one image
// in board orientation (one image line per X position, the nozzles of all heads of the colour side by
// side along it), each unit placed by its head, its place in the head and its calibration offset, and
// hands the image to the band debug writer at the end.
#include <memory>

#include "CBandData.h"

class CXPass2Tiff_Multiple
{
public:
    CXPass2Tiff_Multiple() = default;
    ~CXPass2Tiff_Multiple();
    CXPass2Tiff_Multiple(const CXPass2Tiff_Multiple&) = delete;
    CXPass2Tiff_Multiple& operator=(const CXPass2Tiff_Multiple&) = delete;

    // Reads the geometry of the current colour group and pass mask; the image collected so far stays.
    bool Create();
    // Places one X-pass band; the image grows to hold every placed line and bit.
    bool AddBandData(const CBandData& band);
    // Hands the image (if any) to the debug writer as "XPass2Tiff" and drops it; true.
    bool SetCompleteFlag();

    // The image collected so far; null before the first band.
    const CBandData* ImageBand_Get() const { return m_imageBand.get(); }

private:
    bool Adjust_OutputBand(const CBandData& band, int needHeight, int needWidth);
    bool Adjust_OutputBand_Left2Right(const CBandData& band, int needHeight, int needWidth);
    bool Adjust_OutputBand_Right2Left(const CBandData& band, int needHeight, int needWidth);
    bool Process_BandData(const CBandData& band);
    bool Process_BandData_Left2Right(const CBandData& band);
    bool Process_BandData_Right2Left(const CBandData& band);
    // Grows the image to at least the formula's size for this direction and the placed extent.
    bool Image_Grow(const CBandData& band, int xMaxOffset, int needHeight, int needWidth);
    // Places the band's lines from `firstLine` on; `xOffset` is the unit's offset of the direction.
    bool Place(const CBandData& band, int unitXOffset, bool leftToRight);

    std::unique_ptr<CBandData> m_imageBand;
    int m_imageHeight = 0;
    int m_imageWidth = 0;
    int m_nozzlesOfUnit = 0;
    int m_nozzlesOfHead = 0;
    int m_nozzlesOfColor = 0;
    int m_imageBitsPerPixel = 0;
    int m_xMultiple = 0;
    int m_yMultiple = 0;
    int m_unitsOfHead = 0;
    int m_headsOfColor = 0;
    int m_scanDir = 0;
};
