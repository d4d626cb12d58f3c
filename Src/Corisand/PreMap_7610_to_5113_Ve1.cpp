/*
 * Regroups source unit bands into wider output bands, three sources side by side in each. Process
 * first returns the previous output to the pool, then takes each source in turn: it finds or
 * creates the output band for the destination id and copies the source's lines into it at a bit
 * offset. The id and the place come from the same unit number, so the two helpers below must stay
 * in step. Each band sits in one of the two member lists between calls, and the destructor frees
 * both.
 */
#include "PreMap_7610_to_5113_Ve1.h"

#include <algorithm>
#include <memory>

#include "CBandData.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"

namespace
{
// Unit 9 gives (9 / 6) * 2 + 1 = 3; units 7, 9 and 11 share that destination.
int DstUnitId(int u)
{
    return (u / 6) * 2 + (u % 2);
}
// Units 6 and 7 give place 0, 8 and 9 place 1, 10 and 11 place 2. A negative unit would give a
// wrong place, so Process rejects it beforehand.
int Place(int u)
{
    return (u % 6) / 2;
}
} // namespace

PreMap_7610_to_5113_Ve1::PreMap_7610_to_5113_Ve1() = default;

PreMap_7610_to_5113_Ve1::~PreMap_7610_to_5113_Ve1()
{
    for (CBandData* band : m_emptyBands)
        delete band;
    for (CBandData* band : m_outputBands)
        delete band;
}

bool PreMap_7610_to_5113_Ve1::SrcUnitId_2_DstUnitId(const std::vector<int>& srcUnitIds, std::vector<int>& dstUnitIds)
{
    dstUnitIds.clear();
    for (int u : srcUnitIds)
        dstUnitIds.push_back(DstUnitId(u));
    // unique drops only adjacent duplicates, hence the sort first: units 5, 0, 2 map to 1, 0, 0
    // and end as 0, 1.
    std::sort(dstUnitIds.begin(), dstUnitIds.end());
    dstUnitIds.erase(std::unique(dstUnitIds.begin(), dstUnitIds.end()), dstUnitIds.end());
    return true;
}

bool PreMap_7610_to_5113_Ve1::Process(const std::vector<CBandData*>& srcBands)
{
    KLOG_SCOPE();
    // Must precede the loop, or sources would be merged into bands left from the previous call. An
    // empty source list thus gives an empty output and true.
    Move_Band_Out_2_Empty();
    for (const CBandData* src : srcBands)
    {
        // A negative id has no destination; from 129 pixels on the last pixels of place 2 fall past
        // the 400-pixel line (and from 137 on the places overlap).
        if (!src || src->UnitId() < 0 || src->Width() > SourceWidthMax)
        {
            KLOG(Error) << "failure: source band " << (src ? src->UnitId() : -1) << " of "
                        << (src ? src->Width() : 0) << " pixels";
            return false;
        }
        CBandData* out = nullptr;
        if (!SrcUnitId_2_Out_Band(*src, out) || !Copy_SrcBand_2_OutBand(*src, *out))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

bool PreMap_7610_to_5113_Ve1::Move_Band_Out_2_Empty()
{
    m_emptyBands.insert(m_emptyBands.end(), m_outputBands.begin(), m_outputBands.end());
    // Without this clear the same pointers would stand in both lists and be deleted twice.
    m_outputBands.clear();
    return true;
}

bool PreMap_7610_to_5113_Ve1::SrcUnitId_2_Out_Band(const CBandData& src, CBandData*& out)
{
    const int d = DstUnitId(src.UnitId());
    for (CBandData* band : m_outputBands)
        if (band->UnitId() == d)
        {
            // Lines are copied for the output's height: a shorter source would be read past its end.
            if (band->Height() != src.Height() || band->BitsPerPixel() != src.BitsPerPixel() ||
                band->AlignBytesPerLine() != src.AlignBytesPerLine())
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: unit " << src.UnitId() << " is " << src.Height() << " lines of "
                            << src.BitsPerPixel() << " bits aligned to " << src.AlignBytesPerLine()
                            << ", its output band " << band->Height() << " of " << band->BitsPerPixel()
                            << " aligned to " << band->AlignBytesPerLine();
                return false;
            }
            out = band;
            return true;
        }
    // Holds the band while it is in neither list.
    std::unique_ptr<CBandData> band;
    if (!m_emptyBands.empty())
    {
        band.reset(m_emptyBands.back());
        m_emptyBands.pop_back();
    }
    else
    {
        band = std::make_unique<CBandData>();
        ++m_allocatedCount;
    }
    // The first source to reach a destination sets its property, height, depth and alignment;
    // later ones must match the last three.
    band->Property_1(src.Property_1());
    band->UnitId(d);
    if (!band->Create(OutputWidth, src.Height(), src.BitsPerPixel(), src.AlignBytesPerLine()))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        // Back to the pool, so the band stays owned and can be tried again.
        m_emptyBands.push_back(band.release());
        return false;
    }
    // Read before release, which leaves the pointer null.
    out = band.get();
    m_outputBands.push_back(band.release());
    return true;
}

bool PreMap_7610_to_5113_Ve1::Copy_SrcBand_2_OutBand(const CBandData& src, CBandData& out)
{
    const int place = Place(src.UnitId());
    const int position = src.UnitDir() == EUnitDirection::Backward ? place : 2 - place;
    // In bits, not pixels: unit 4 (place 2) with Backward at 2 bits per pixel starts at 2 * 136 *
    // 2 = 544; any other direction puts it at 0.
    const int64_t offset = static_cast<int64_t>(position) * PlacePixels * out.BitsPerPixel();
    const int64_t bits = static_cast<int64_t>(src.BitsPerPixel()) * src.Width();
    const unsigned char* from = src.m_buffer;
    unsigned char* to = out.m_buffer;
    // Held in locals: the copy's stores could alias the bands' fields, which would reload them per line.
    const int64_t height = out.Height();
    const int64_t fromStep = src.BytesPerLine();
    const int64_t toStep = out.BytesPerLine();
    for (int64_t l = 0; l < height; ++l, from += fromStep, to += toStep)
        if (!CBitOperator::BitCopy(from, 0, to, offset, bits, toStep))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: line " << l;
            return false;
        }
    return true;
}
