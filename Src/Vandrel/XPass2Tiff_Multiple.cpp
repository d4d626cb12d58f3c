#include "XPass2Tiff_Multiple.h"

#include <algorithm>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CUnitInfo_Horizon.h"
#include "GC_Helper.h"
#include "Tessaline.h"

namespace
{
bool Bit_Get(const CBandData& band, int line, int64_t bit)
{
    const uint8_t* row = band.m_buffer + int64_t(line) * band.BytesPerLine();
    return (row[bit >> 3] & (0x80u >> (bit & 7))) != 0;
}

void Bit_Set(CBandData& band, int64_t line, int64_t bit)
{
    uint8_t* row = band.m_buffer + line * band.BytesPerLine();
    row[bit >> 3] |= static_cast<uint8_t>(0x80u >> (bit & 7));
}
} // namespace

CXPass2Tiff_Multiple::~CXPass2Tiff_Multiple() = default;

bool CXPass2Tiff_Multiple::Create()
{
    KLOG_SCOPE();
    CPrintParamGlobal& param = Tessaline::PrintParam();
    const CColorGroupInfo& group = param.ColorGroupInfo_Get();
    const CMaskData_Base& mask = param.MaskData_Ref();
    m_imageHeight = 0;
    m_imageWidth = 0;
    m_nozzlesOfUnit = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    m_unitsOfHead = group.UnitCountOfHead(0, 0);
    m_headsOfColor = group.HeadCountOfColor(0);
    m_nozzlesOfHead = m_nozzlesOfUnit * m_unitsOfHead;
    m_nozzlesOfColor = m_nozzlesOfHead * m_headsOfColor;
    m_imageBitsPerPixel = mask.MaskBitsPerPixel();
    m_xMultiple = mask.SplitRes_X();
    m_yMultiple = mask.SplitRes_Y();
    m_scanDir = static_cast<int>(group.attribute().XPrintDir);
    return true;
}

bool CXPass2Tiff_Multiple::AddBandData(const CBandData& band)
{
    KLOG_SCOPE();
    if (m_xMultiple < 1 || m_yMultiple < 1 || m_imageBitsPerPixel < 1 || m_unitsOfHead < 1)
    {
        KLOG(Error) << "failure: no geometry (Create not run, or a pass mask without splits)";
        return false;
    }
    // A band whose geometry outgrows its bytes is refused before the copy would pad it out.
    if (!band.Geometry_Check())
    {
        KLOG(Error) << "failure: unit " << band.UnitId() << " band does not hold its geometry";
        return false;
    }
    CBandData copy;
    if (!band.clone_to(copy))
    {
        KLOG(Error) << "failure";
        return false;
    }
    SCartUnit unit;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(band.UnitId(), unit))
    {
        KLOG(Error) << "failure: no cart unit " << band.UnitId();
        return false;
    }
    const int ownDir = m_scanDir == 1 ? 1 : 2;
    if (static_cast<int>(unit.unitDir) != ownDir && !copy.Mirror_X())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Process_BandData(copy);
}

bool CXPass2Tiff_Multiple::Process_BandData(const CBandData& band)
{
    return m_scanDir == 1 ? Process_BandData_Left2Right(band) : Process_BandData_Right2Left(band);
}

bool CXPass2Tiff_Multiple::Adjust_OutputBand(const CBandData& band, int needHeight, int needWidth)
{
    return m_scanDir == 1 ? Adjust_OutputBand_Left2Right(band, needHeight, needWidth)
                          : Adjust_OutputBand_Right2Left(band, needHeight, needWidth);
}

bool CXPass2Tiff_Multiple::Adjust_OutputBand_Left2Right(const CBandData& band, int needHeight, int needWidth)
{
    return Image_Grow(band, Tessaline::PrintParam().UnitInfo_Horizon().XMaxOffset_Left2Right_Get(), needHeight,
                      needWidth);
}

bool CXPass2Tiff_Multiple::Adjust_OutputBand_Right2Left(const CBandData& band, int needHeight, int needWidth)
{
    return Image_Grow(band, Tessaline::PrintParam().UnitInfo_Horizon().XMaxOffset_Right2Left_Get(), needHeight,
                      needWidth);
}

bool CXPass2Tiff_Multiple::Image_Grow(const CBandData& band, int xMaxOffset, int needHeight, int needWidth)
{
    KLOG_SCOPE();
    const int64_t height = std::max<int64_t>({m_imageHeight, int64_t(xMaxOffset) + int64_t(band.Height()) * m_xMultiple,
                                              needHeight});
    const int64_t width = std::max<int64_t>(
        {m_imageWidth, int64_t(m_yMultiple) * m_nozzlesOfColor + band.YOffset(), needWidth});
    auto image = std::make_unique<CBandData>();
    if (height > INT32_MAX || width > INT32_MAX ||
        !image->Create(static_cast<int>(width), static_cast<int>(height), m_imageBitsPerPixel,
                       std::max(band.AlignBytesPerLine(), 1)))
    {
        KLOG(Error) << "failure: an image of " << width << " x " << height << " cannot be made; the image is dropped";
        m_imageBand.reset();
        m_imageHeight = 0;
        m_imageWidth = 0;
        return false;
    }
    if (m_imageBand)
        for (int line = 0; line < m_imageBand->Height(); ++line)
            std::memcpy(image->m_buffer + int64_t(line) * image->BytesPerLine(),
                        m_imageBand->m_buffer + int64_t(line) * m_imageBand->BytesPerLine(),
                        static_cast<size_t>(m_imageBand->BytesPerLine()));
    m_imageBand = std::move(image);
    m_imageHeight = static_cast<int>(height);
    m_imageWidth = static_cast<int>(width);
    return true;
}

bool CXPass2Tiff_Multiple::Process_BandData_Left2Right(const CBandData& band)
{
    return Place(band, Tessaline::PrintParam().UnitInfo_Horizon().HorizonInfo_Get(band.UnitId()).xOffset_Left2Right,
                 true);
}

bool CXPass2Tiff_Multiple::Process_BandData_Right2Left(const CBandData& band)
{
    return Place(band, Tessaline::PrintParam().UnitInfo_Horizon().HorizonInfo_Get(band.UnitId()).xOffset_Right2Left,
                 false);
}

bool CXPass2Tiff_Multiple::Place(const CBandData& band, int unitXOffset, bool)
{
    KLOG_SCOPE();
    SColorGroupUnitInfo item;
    if (!Tessaline::PrintParam().ColorGroupInfo_Get().ItemInfo_by_UnitId(band.UnitId(), item))
    {
        KLOG(Error) << "failure: unit " << band.UnitId() << " is not in the colour group";
        return false;
    }
    const int64_t c0 = (int64_t(item.headIndex) * m_nozzlesOfHead + item.unitIndex) * m_yMultiple + band.YOffset();
    const int64_t stride = int64_t(m_unitsOfHead) * m_yMultiple;
    const int first = std::max(unitXOffset / m_xMultiple, 0);
    const int placed = std::max(band.Height() - first, 0);
    if (c0 < 0 || band.XOffset() < 0 || !band.Geometry_Check())
    {
        KLOG(Error) << "failure: unit " << band.UnitId() << " lies before the image (bit " << c0 << ", line "
                    << band.XOffset() << ")";
        return false;
    }
    // The formula's size may be short of what a unit places; the image grows to hold it.
    const int64_t lastLine = placed > 0 ? band.XOffset() + int64_t(placed - 1) * m_xMultiple : -1;
    const int64_t lastBit = band.Width() > 0 ? c0 + int64_t(band.Width() - 1) * stride : -1;
    const int64_t needWidth = (lastBit + m_imageBitsPerPixel) / m_imageBitsPerPixel;
    if (lastLine >= INT32_MAX || needWidth > INT32_MAX)
    {
        KLOG(Error) << "failure: the image would exceed its size limit";
        return false;
    }
    if (!Adjust_OutputBand(band, static_cast<int>(lastLine + 1), static_cast<int>(needWidth)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (int i = 0; i < placed; ++i)
    {
        const int sourceLine = first + i;
        const int64_t imageLine = band.XOffset() + int64_t(i) * m_xMultiple;
        for (int j = 0; j < band.Width(); ++j)
            if (Bit_Get(band, sourceLine, j))
                Bit_Set(*m_imageBand, imageLine, c0 + int64_t(j) * stride);
    }
    return true;
}

bool CXPass2Tiff_Multiple::SetCompleteFlag()
{
    if (m_imageBand)
    {
        m_imageBand->WriteTiffFile_Custom_Debug("XPass2Tiff");
        m_imageBand.reset();
    }
    return true;
}
