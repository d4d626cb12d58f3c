#pragma once
// Builds maps through the factory from the data-processing words, and reads the counts that only the
// maps themselves see.
#include <cstdint>

#include "CPrintUnitDataMap_Base.h"
#include "CPrintUnitMap_Factory.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"

namespace maptest
{
struct SWords
{
    int kind = 0;
    int W = 16;
    int granularity = 0; // word 4
    int supportBits = 0; // word 6
};

inline void Words_Set(const SWords& words)
{
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[CPrintUnitMap_Factory::Word_DataWidth] = words.W;
    common.Words[CPrintUnitMap_Factory::Word_Granularity] = words.granularity;
    common.Words[CPrintUnitMap_Factory::Word_SupportBits] = words.supportBits;
    common.Words[CPrintUnitMap_Factory::Word_ProcedureKind] = words.kind;
    GC_Helper::DPOption().Common_Set(common, false);
}

// A map from the factory, released with it.
struct SMap
{
    CPrintUnitDataMap_Base* map = nullptr;
    SMap() = default;
    SMap(const SWords& words, int bitsPerPixel = 1, EDotSizeMode mode = EDotSizeMode::_3_Big)
    {
        Words_Set(words);
        CPrintUnitMap_Factory::DataMap_create(bitsPerPixel, mode, map);
    }
    ~SMap() { CPrintUnitMap_Factory::DataMap_release(map); }
    SMap(const SMap&) = delete;
    SMap& operator=(const SMap&) = delete;
    CPrintUnitDataMap_Base* operator->() const { return map; }
};

// The protected counts, read through a member pointer taken in a derived class (never constructed).
struct SCounts : CPrintUnitDataMap_Base
{
    static int UnitCount(const CPrintUnitDataMap_Base& m) { return m.*(&SCounts::m_unitCount); }
    static int SizeOfIndex(const CPrintUnitDataMap_Base& m) { return m.*(&SCounts::m_mapDataSizeOfIndex); }
    static int Length(const CPrintUnitDataMap_Base& m) { return m.*(&SCounts::m_mapDataLength); }
};

// Board bytes of a line of n pixels.
inline int BoardBytes(const CPrintUnitDataMap_Base& map, int n)
{
    const int bits = map.SrcPixelCount_2_BoardBitCount(n);
    return bits / 8 + (bits % 8 != 0 ? 1 : 0);
}
} // namespace maptest
