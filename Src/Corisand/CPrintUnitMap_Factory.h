#pragma once
// Builds the data map the data-processing options ask for (words 0, 4, 6 and 8 of the common data,
// read at creation only) and releases it.
#include "BandEnums.h"

class CPrintUnitDataMap_Base;

class CPrintUnitMap_Factory
{
public:
    // The common words the factory reads.
    static constexpr int Word_DataWidth = 0;
    static constexpr int Word_Granularity = 4;      // 1 by unit, 2 by pixel
    static constexpr int Word_SupportBits = 6;      // 1, 2 or 5 (multiple depths)
    static constexpr int Word_ProcedureKind = 8;

    CPrintUnitMap_Factory() = default;
    ~CPrintUnitMap_Factory() = default;
    CPrintUnitMap_Factory(const CPrintUnitMap_Factory&) = default;
    CPrintUnitMap_Factory& operator=(const CPrintUnitMap_Factory&) = default;

    // A new initialised map in map (the caller's, released with DataMap_release); false with
    // "failure" and map unchanged when the settings name no style or its Init fails.
    static bool DataMap_create(int bitsPerPixel, EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map);
    // Destroys map if it is not null and sets it to null; always true.
    static bool DataMap_release(CPrintUnitDataMap_Base*& map);

private:
    static bool Init_DataMap(int bitsPerPixel, EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_Adaptive(int bitsPerPixel, EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_ByUnit(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_ByPixel(int bitsPerPixel, EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_ByPixel_SupportBits_1(int bitsPerPixel, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_ByPixel_SupportBits_2(int bitsPerPixel, EDotSizeMode dotSizeMode,
                                                   CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_ByPixel_SupportBits_Multiple(int bitsPerPixel, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_1(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_2(EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_5(int bitCount, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_03(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_03_01(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_03_02(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_6(int bitCount, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_7(EDotSizeMode dotSizeMode, CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_8(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_Lo1(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_Lo2(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_Lo3(CPrintUnitDataMap_Base*& map);
    static bool Init_DataMap_Style_Lo4(CPrintUnitDataMap_Base*& map);

    // Allocates the style with all members zero, runs init on it and hands it out only when init
    // succeeded; a failed map is destroyed.
    template <class TMap, class TInit>
    static bool Style_Build(CPrintUnitDataMap_Base*& map, TInit init);
    static int Word(int index);
};
