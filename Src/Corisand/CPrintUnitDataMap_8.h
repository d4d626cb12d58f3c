#pragma once
// Frame-slot map with even and odd pixels apart: the first half of the board line carries the even
// pixels, the second half the odd ones, each in frames of 2W bits where unit i owns positions 2i and
// 2i + 1; the first two pixels of a parity go to the first frame, the last two to the second.
// The table holds 16 patterns per unit, one per combination of the four pixels of one parity.
#include <vector>

#include "CPrintUnitDataMap_Base.h"

class CPrintUnitDataMap_8 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    // W a positive multiple of 8.
    virtual bool Init(int dataFrameWidth);
    // Null (with "failure") for a byte with pixels of both parities or a map index outside the table.
    const unsigned char* ByteMapData_Buffer(int mapIndex, int byteValue) const override;
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override;

    // Byte with only even pixels (mask 0xAA) to its index 0 … 15, -1 for any other byte.
    static int ByteValue_2_Index_Bit0246(int byteValue);
    // Byte with only odd pixels (mask 0x55) to its index 0 … 15, -1 for any other byte.
    static int ByteValue_2_Index_Bit1357(int byteValue);
    static int Index_2_ByteValue_Bit0246(int index);
    static int Index_2_ByteValue_Bit1357(int index);
    // 0 … 15 as even bytes, 16 … 31 as the odd byte of index - 16; -1 otherwise.
    static int Index_2_ByteValue(int index);

protected:
    CPrintUnitDataMap_8() = default;
    ~CPrintUnitDataMap_8() override = default;

private:
    // Each unit's patterns seen as one byte of each frame: for the even (0) and odd (1) pixels, the
    // frame byte a nibble of the source byte gives. Column -1 when the patterns do not reduce to that.
    struct SNibbleSlot
    {
        int column = -1;
        uint8_t lut[2][16] = {};
    };
    std::vector<SNibbleSlot> m_nibbleSlots;

    bool Init_MapDataBuffer();
    void Init_NibbleSlots();
    // One half of the line: source bytes ANDed with mask, into a board length of dstLen.
    void MapData_Line_BitMask(int mapId, const unsigned char* src, int bitCount, uint8_t mask, unsigned char* dst,
                              int64_t dstLen) const;
};
