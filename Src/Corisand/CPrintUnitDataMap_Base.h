#pragma once
// A data map: places the line of one print unit into its slots of a board line. A style (derived
// class) fixes the order; the factory CPrintUnitMap_Factory builds the style the settings ask for.
// After Init a map is only read, so several line threads share one map, each with its own scratch
// from CustomParam_Create.
//
// MapData_Line writes only inside the board line it is given: a map id outside the style's slots, a
// unit line that does not fit the board length, a negative bit count or a line shorter than the style
// reads is refused with false (and "failure" logged) before anything is written.
#include <cstdint>

#include "SSrcBandDataParam.h"

class CPrintUnitMap_Factory;

class CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    CPrintUnitDataMap_Base(const CPrintUnitDataMap_Base&) = delete;
    CPrintUnitDataMap_Base& operator=(const CPrintUnitDataMap_Base&) = delete;

protected:
    // Maps are made by the factory and destroyed only through CPrintUnitMap_Factory::DataMap_release.
    CPrintUnitDataMap_Base() = default;
    virtual ~CPrintUnitDataMap_Base();

public:
    // Counts for source bits (1 or 2), board bits per slot and the data width W; builds no table.
    virtual bool Init(int srcBitCount, int dstBitCount, int dataFrameWidth);
    // Board bytes produced for one source byte.
    virtual int MapDataSizeOfByte() const;
    // The pattern of one byte value for one slot; null (with "failure") outside the table.
    virtual const unsigned char* ByteMapData_Buffer(int mapIndex, int byteValue) const;
    // ORs the patterns of the unit line's bytes into the board line (the table styles).
    virtual bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                              int dstLen) const;
    // Bits of a board line for unit lines of n pixels.
    virtual int SrcPixelCount_2_BoardBitCount(int n) const;
    // Per-thread scratch (none here).
    virtual void* CustomParam_Create() const;
    virtual void CustomParam_Release(void* customParam) const;

protected:
    virtual void Init_MapDataSizeOfByte();

public:
    int SrcBitCount() const { return m_srcBitCount; }
    int DstBitCount() const { return m_dstBitCount; }
    int DataFrameWidth() const { return m_dataFrameWidth; }
    const unsigned char* AllMapData_Get() const { return m_mapData; }
    // Bytes of the table (0 without one).
    int AllMapData_Length() const { return m_mapData ? m_mapDataLength : 0; }

protected:
    void SrcBitCount(int value) { m_srcBitCount = value; }
    void DstBitCount(int value) { m_dstBitCount = value; }
    void DataFrameWidth(int value) { m_dataFrameWidth = value; }
    void UnitCount(int value) { m_unitCount = value; }
    int UnitCount() const { return m_unitCount; }
    int SrcBitMask_Get() const { return m_srcBitMask; }
    int DstBitMask_Get() const { return m_srcBitMask; }
    // 1 for 1-bit sources, 3 for 2-bit sources; any other count gives 0 and false.
    bool Init_SrcBitMask();

    // Allocates a zeroed table of length bytes (computed by the caller in 64 bits); false with
    // "failure" for a table of 0 or fewer bytes or one larger than int bytes.
    bool MapData_Allocate(int64_t length);
    // perIndex x indexCount, or -1 when the product leaves int (a table that large is refused).
    static int64_t MapData_Length(int64_t perIndex, int64_t indexCount);
    // The base line rule on source bytes ANDed with mask, into a board length dstLen; index (null:
    // the byte itself) turns a masked byte into its pattern number within the slot's patterns.
    // Callers have checked the slot, bit count and lengths.
    void MapData_Line_Table(const unsigned char* patterns, const unsigned char* src, int bitCount, uint8_t mask,
                            const uint8_t* index, unsigned char* dst, int64_t dstLen) const;
    // The checks every MapData_Line makes: pointers present for a non-empty line, bitCount and
    // dstLen not negative, the map id below limit. Logs "failure" when one fails.
    // A board bit count as int, or -1 when it does not fit one.
    static int BoardBitCount_Fit(int64_t bits);
    // Inline: it runs once per unit line, most of which are short.
    static bool Line_Check(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst, int dstLen,
                           int64_t mapIdLimit)
    {
        if (param.bitCount < 0 || dstLen < 0 || param.mapId < 0 || param.mapId >= mapIdLimit ||
            (param.bitCount > 0 && (!src || !dst)))
        {
            Line_Check_Log(param, dstLen, mapIdLimit);
            return false;
        }
        return true;
    }
    [[gnu::cold]] static void Line_Check_Log(const SSrcBandDataParam& param, int dstLen, int64_t mapIdLimit);

    int m_mapDataSizeOfByte = 0;
    int m_mapDataSizeOfIndex = 0;
    int m_mapDataLength = 0;
    unsigned char* m_mapData = nullptr;
    int m_srcBitMask = 0;
    int m_unitCount = 0;
    int m_srcBitCount = 0;
    int m_dstBitCount = 0;
    int m_dataFrameWidth = 0;
};
