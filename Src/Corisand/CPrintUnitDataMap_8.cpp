#include "CPrintUnitDataMap_8.h"

#include "CCustomBoostLog.h"
#include "MapKernels.h"

namespace
{
// Masked byte to pattern index, for the even (0xAA) and the odd (0x55) pixels.
struct SIndexTables
{
    uint8_t even[256] = {};
    uint8_t odd[256] = {};
    SIndexTables()
    {
        for (int v = 0; v < 256; ++v)
        {
            even[v] = static_cast<uint8_t>(CPrintUnitDataMap_8::ByteValue_2_Index_Bit0246(v & 0xAA));
            odd[v] = static_cast<uint8_t>(CPrintUnitDataMap_8::ByteValue_2_Index_Bit1357(v & 0x55));
        }
    }
};
const SIndexTables& IndexTables()
{
    static const SIndexTables tables;
    return tables;
}
} // namespace

int CPrintUnitDataMap_8::ByteValue_2_Index_Bit0246(int v)
{
    if (v < 0 || v > 255 || (v & 0x55))
        return -1;
    return ((v & 0x80) ? 8 : 0) | ((v & 0x20) ? 4 : 0) | ((v & 0x08) ? 2 : 0) | ((v & 0x02) ? 1 : 0);
}

int CPrintUnitDataMap_8::ByteValue_2_Index_Bit1357(int v)
{
    if (v < 0 || v > 255 || (v & 0xAA))
        return -1;
    return ((v & 0x40) ? 8 : 0) | ((v & 0x10) ? 4 : 0) | ((v & 0x04) ? 2 : 0) | ((v & 0x01) ? 1 : 0);
}

int CPrintUnitDataMap_8::Index_2_ByteValue_Bit0246(int x)
{
    if (x < 0 || x > 15)
        return -1;
    return ((x & 8) ? 0x80 : 0) | ((x & 4) ? 0x20 : 0) | ((x & 2) ? 0x08 : 0) | ((x & 1) ? 0x02 : 0);
}

int CPrintUnitDataMap_8::Index_2_ByteValue_Bit1357(int x)
{
    if (x < 0 || x > 15)
        return -1;
    return ((x & 8) ? 0x40 : 0) | ((x & 4) ? 0x10 : 0) | ((x & 2) ? 0x04 : 0) | ((x & 1) ? 0x01 : 0);
}

int CPrintUnitDataMap_8::Index_2_ByteValue(int x)
{
    if (x >= 0 && x < 16)
        return Index_2_ByteValue_Bit0246(x);
    if (x >= 16 && x < 32)
        return Index_2_ByteValue_Bit1357(x - 16);
    return -1;
}

bool CPrintUnitDataMap_8::Init(int dataFrameWidth)
{
    KLOG_SCOPE();
    m_srcBitCount = 1;
    m_srcBitMask = 1;
    m_dstBitCount = 1;
    m_dataFrameWidth = dataFrameWidth;
    m_unitCount = dataFrameWidth;
    // Patterns of (W / 8) x 4 bytes hold two frames of 2W bits only for whole bytes of W.
    if (dataFrameWidth < 1 || dataFrameWidth % 8 != 0)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth;
        return false;
    }
    m_mapDataSizeOfByte = dataFrameWidth / 8 * 4;
    if (!Init_MapDataBuffer())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrintUnitDataMap_8::Init_MapDataBuffer()
{
    const int64_t s = m_mapDataSizeOfByte;
    if (!MapData_Allocate(MapData_Length(16 * s, m_unitCount)))
        return false;
    m_mapDataSizeOfIndex = static_cast<int>(16 * s);
    const int64_t W = m_dataFrameWidth;
    for (int64_t i = 0; i < m_unitCount; ++i)
        for (int x = 0; x < 16; ++x)
        {
            unsigned char* pattern = m_mapData + i * m_mapDataSizeOfIndex + x * s;
            const int v = Index_2_ByteValue_Bit0246(x);
            for (int q = 0; q < 4; ++q)
            {
                if (!(v & (0x80 >> (2 * q))))
                    continue;
                const int64_t f = 2 * (i + (q / 2) * W) + (q % 2);
                pattern[f / 8] = static_cast<unsigned char>(pattern[f / 8] | (0x80 >> (f % 8)));
            }
        }
    Init_NibbleSlots();
    return true;
}

void CPrintUnitDataMap_8::Init_NibbleSlots()
{
    // Read back from the patterns, so the vector loop writes exactly what they would.
    const int64_t s = m_mapDataSizeOfByte;
    const int64_t fb = s / 2;
    m_nibbleSlots.assign(static_cast<size_t>(m_unitCount), SNibbleSlot());
    for (int64_t i = 0; i < m_unitCount; ++i)
    {
        const unsigned char* patterns = m_mapData + i * m_mapDataSizeOfIndex;
        int column = -1;
        for (int64_t c = 0; c < fb; ++c)
            for (int x = 0; x < 16; ++x)
                if (patterns[x * s + c] != 0 || patterns[x * s + fb + c] != 0)
                    column = column < 0 || column == c ? static_cast<int>(c) : -2;
        if (column < 0)
            continue;
        SNibbleSlot slot;
        slot.column = column;
        bool same = true;
        for (int m = 0; m < 2 && same; ++m)
        {
            const uint8_t mask = m == 0 ? 0xAA : 0x55;
            const uint8_t* index = m == 0 ? IndexTables().even : IndexTables().odd;
            for (int x = 0; x < 16; ++x)
            {
                const uint8_t high = patterns[index[(x << 4) & mask] * s + column];
                const uint8_t low = patterns[index[x & mask] * s + fb + column];
                slot.lut[m][x] = high;
                same = same && high == low;
            }
            same = same && slot.lut[m][0] == 0;
        }
        if (same)
            m_nibbleSlots[static_cast<size_t>(i)] = slot;
    }
}

const unsigned char* CPrintUnitDataMap_8::ByteMapData_Buffer(int mapIndex, int byteValue) const
{
    const int index = (byteValue & 0xAA) ? ByteValue_2_Index_Bit0246(byteValue) : ByteValue_2_Index_Bit1357(byteValue);
    if (!m_mapData || index < 0 || mapIndex < 0 || mapIndex >= m_unitCount)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: map index " << mapIndex << ", byte " << byteValue;
        return nullptr;
    }
    return m_mapData + static_cast<int64_t>(mapIndex) * m_mapDataSizeOfIndex +
           static_cast<int64_t>(index) * m_mapDataSizeOfByte;
}

void CPrintUnitDataMap_8::MapData_Line_BitMask(int mapId, const unsigned char* src, int bitCount, uint8_t mask,
                                               unsigned char* dst, int64_t dstLen) const
{
    const int64_t s = m_mapDataSizeOfByte;
    int64_t done = 0;
    const SNibbleSlot& slot = m_nibbleSlots[static_cast<size_t>(mapId)];
    if (slot.column >= 0)
        done = MapKernels::Nibbles_Or(src, bitCount / 8, s / 2, slot.column, slot.lut[mask == 0xAA ? 0 : 1], dst);
    MapData_Line_Table(m_mapData + static_cast<int64_t>(mapId) * m_mapDataSizeOfIndex, src + done,
                       static_cast<int>(bitCount - done * 8), mask, mask == 0xAA ? IndexTables().even : IndexTables().odd,
                       dst + done * s, dstLen - done * s);
}

bool CPrintUnitDataMap_8::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                       int dstLen) const
{
    const int64_t half = dstLen / 2;
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || !m_mapData ||
        static_cast<int64_t>(param.bitCount / 8) * m_mapDataSizeOfByte > half)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << param.bitCount << " source bits do not fit half of " << dstLen << " board bytes";
        return false;
    }
    MapData_Line_BitMask(param.mapId, src, param.bitCount, 0xAA, dst, half);
    MapData_Line_BitMask(param.mapId, src, param.bitCount, 0x55, dst + half, half);
    return true;
}
