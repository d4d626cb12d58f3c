/*
 * Turns the line of one print unit into bits of a board line: each source byte selects a prepared
 * pattern, which is ORed into place so that bits already set stay. The table is a row of slots,
 * m_mapDataSizeOfIndex bytes apart, each holding patterns of m_mapDataSizeOfByte bytes. Init has
 * to succeed first, because it sets the counts those sizes rest on. After that a line passes from
 * MapData_Line through MapData_Line_Table into MapKernels.
 */
#include "CPrintUnitDataMap_Base.h"

#include <climits>
#include <cstdlib>
#include <new>

#include "CCustomBoostLog.h"
#include "MapKernels.h"

CPrintUnitDataMap_Base::~CPrintUnitDataMap_Base()
{
    std::free(m_mapData);
}

bool CPrintUnitDataMap_Base::Init(int srcBitCount, int dstBitCount, int dataFrameWidth)
{
    KLOG_SCOPE();
    m_srcBitCount = srcBitCount;
    // The mask check comes before any size is worked out: a source bit count of 0 would otherwise
    // divide by zero in Init_MapDataSizeOfByte.
    if (!Init_SrcBitMask())
    {
        KLOG(Error) << "failure: source bits " << srcBitCount;
        return false;
    }
    // Every style lays out at least one frame byte per slot; a width below 1 has no slots.
    if (dataFrameWidth < 1 || dstBitCount < 1)
    {
        KLOG(Error) << "failure: data width " << dataFrameWidth << ", board bits " << dstBitCount;
        return false;
    }
    m_dstBitCount = dstBitCount;
    m_dataFrameWidth = dataFrameWidth;
    // Whole slots only, a remainder is dropped: a width of 64 with 2 board bits gives 32 slots.
    m_unitCount = dataFrameWidth / dstBitCount;
    Init_MapDataSizeOfByte();
    return true;
}

int CPrintUnitDataMap_Base::MapDataSizeOfByte() const
{
    return m_mapDataSizeOfByte;
}

const unsigned char* CPrintUnitDataMap_Base::ByteMapData_Buffer(int mapIndex, int byteValue) const
{
    // Computed in 64 bits, so a bad index cannot overflow before it is tested. Map 2, byte 3 with
    // 16384 bytes per slot and 64 per pattern lies at 32768 + 192 = 32960.
    const int64_t at = static_cast<int64_t>(mapIndex) * m_mapDataSizeOfIndex +
                       static_cast<int64_t>(byteValue) * m_mapDataSizeOfByte;
    if (!m_mapData || mapIndex < 0 || mapIndex >= m_unitCount || byteValue < 0 || byteValue > 255 || at < 0 ||
        at + m_mapDataSizeOfByte > m_mapDataLength)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: map index " << mapIndex << ", byte " << byteValue;
        return nullptr;
    }
    return m_mapData + at;
}

void CPrintUnitDataMap_Base::Line_Check_Log(const SSrcBandDataParam& param, int dstLen, int64_t mapIdLimit)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: map id " << param.mapId << " (slots below " << mapIdLimit << "), " << param.bitCount
                << " source bits, board line of " << dstLen << " bytes";
}

void CPrintUnitDataMap_Base::MapData_Line_Table(const unsigned char* patterns, const unsigned char* src, int bitCount,
                                                uint8_t mask, const uint8_t* index, unsigned char* dst,
                                                int64_t dstLen) const
{
    const int64_t n = bitCount / 8;
    const int64_t s = m_mapDataSizeOfByte;
    int64_t done = 0;
    if (mask == 0xFF && !index && m_srcBitCount == 1 && m_dataFrameWidth % 8 == 0 && s == m_dataFrameWidth)
    {
        // A 1-bit slot whose frames are whole bytes: pixel 0 of the pattern of 0x80 shows the slot's
        // byte and bits, and where the processor allows they are set directly in every frame.
        const int64_t frameBytes = m_dataFrameWidth / 8;
        const unsigned char* first = patterns + 0x80 * s;
        int column = -1;
        for (int64_t c = 0; c < frameBytes; ++c)
            if (first[c] != 0)
            {
                column = column < 0 ? static_cast<int>(c) : -2;
            }
        if (column >= 0)
            done = MapKernels::Slot_Or(src, n, frameBytes, column, first[column], dst);
    }
    // Slot_Or may do part of the line or nothing, so the table kernel resumes at the first source
    // byte left, s board bytes further on for each one done.
    MapKernels::Patterns_Or(patterns, s, src + done, n - done, mask, index, dst + done * s);
    if (bitCount % 8 != 0)
    {
        // The last partial byte: its pattern is clipped to what is left of the board line.
        const unsigned v = src[n] & mask;
        // With 20 source bits, 64 bytes per pattern and a board line of 160 bytes, two whole bytes
        // fill 128 and only 32 bytes of the third pattern are ORed.
        const int64_t left = dstLen - n * s;
        const int64_t length = left < s ? left : s;
        if (v != 0 && length > 0)
            MapKernels::Bytes_Or(patterns + (index ? index[v] : v) * s, dst + n * s, length);
    }
}

bool CPrintUnitDataMap_Base::MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                                          int dstLen) const
{
    const int64_t s = m_mapDataSizeOfByte;
    // Line_Check runs first, so the product below sees a bit count that is not negative. Only
    // whole source bytes must fit; a partial last one is clipped in MapData_Line_Table.
    if (!Line_Check(param, src, dst, dstLen, m_unitCount) || !m_mapData ||
        static_cast<int64_t>(param.bitCount / 8) * s > dstLen)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << param.bitCount << " source bits do not fit " << dstLen << " board bytes";
        return false;
    }
    MapData_Line_Table(m_mapData + static_cast<int64_t>(param.mapId) * m_mapDataSizeOfIndex, src, param.bitCount,
                       0xFF, nullptr, dst, dstLen);
    return true;
}

int CPrintUnitDataMap_Base::SrcPixelCount_2_BoardBitCount(int n) const
{
    return BoardBitCount_Fit(static_cast<int64_t>(n) * m_dataFrameWidth);
}

int CPrintUnitDataMap_Base::BoardBitCount_Fit(int64_t bits)
{
    // A count beyond int would wrap into a wrong band size; -1 makes the band's Create refuse.
    return bits < 0 || bits > INT_MAX ? -1 : static_cast<int>(bits);
}

void* CPrintUnitDataMap_Base::CustomParam_Create() const
{
    return nullptr;
}

void CPrintUnitDataMap_Base::CustomParam_Release(void*) const
{
}

void CPrintUnitDataMap_Base::Init_MapDataSizeOfByte()
{
    // A width of 64 gives 8 x 64 / 8 = 64 bytes for 1-bit pixels and 4 x 64 / 8 = 32 for 2-bit
    // ones.
    m_mapDataSizeOfByte = static_cast<int>((8 / m_srcBitCount) * static_cast<int64_t>(m_dataFrameWidth) / 8);
}

bool CPrintUnitDataMap_Base::Init_SrcBitMask()
{
    switch (m_srcBitCount)
    {
    case 1:
        m_srcBitMask = 1;
        return true;
    case 2:
        m_srcBitMask = 3;
        return true;
    default:
        m_srcBitMask = 0;
        return false;
    }
}

bool CPrintUnitDataMap_Base::MapData_Allocate(int64_t length)
{
    KLOG_SCOPE();
    // A refused length leaves an existing table in place. A failed calloc comes after the free, so
    // it leaves a null pointer, for which AllMapData_Length reports 0.
    if (length <= 0 || length > INT_MAX)
    {
        KLOG(Error) << "failure: table of " << length << " bytes";
        return false;
    }
    std::free(m_mapData);
    m_mapData = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(length), 1));
    if (!m_mapData)
    {
        KLOG(Error) << "failure: table of " << length << " bytes not allocated";
        return false;
    }
    m_mapDataLength = static_cast<int>(length);
    return true;
}

int64_t CPrintUnitDataMap_Base::MapData_Length(int64_t perIndex, int64_t indexCount)
{
    int64_t length = 0;
    // 65536 x 32768 is one above INT_MAX and gives -1, which MapData_Allocate refuses like any
    // length below 1.
    if (perIndex < 0 || indexCount < 0 || __builtin_mul_overflow(perIndex, indexCount, &length) || length > INT_MAX)
        return -1;
    return length;
}
