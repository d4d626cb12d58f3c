// The factory's choice of style from the data-processing words, the counts each style's Init sets,
// and every refusal (settings outside the tables and data widths a style cannot lay out).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CPrintUnitDataMap_03.h"
#include "CPrintUnitDataMap_03_01.h"
#include "CPrintUnitDataMap_1.h"
#include "CPrintUnitDataMap_2.h"
#include "CPrintUnitDataMap_5.h"
#include "CPrintUnitDataMap_6.h"
#include "CPrintUnitDataMap_7.h"
#include "CPrintUnitDataMap_8.h"
#include "MapTestHelpers.h"
#include "PrintUnitDataMap_03_02.h"
#include "PrintUnitDataMap_Lo1.h"
#include "PrintUnitDataMap_Lo2.h"
#include "PrintUnitDataMap_Lo3.h"
#include "PrintUnitDataMap_Lo4.h"

using namespace maptest;

namespace
{
// True when the map is exactly the class T (not a class derived from it).
template <class T>
bool Is(const CPrintUnitDataMap_Base* m)
{
    return m && typeid(*m) == typeid(T);
}

struct SChoice
{
    std::string name;
    SWords words;
    int bitsPerPixel;
    EDotSizeMode mode;
    std::function<bool(const CPrintUnitDataMap_Base*)> isClass;
    int srcBits, dstBits, unitCount, sizeOfByte, tableLength;
};

const EDotSizeMode Middle = EDotSizeMode::_2_Middle;
const EDotSizeMode Big = EDotSizeMode::_3_Big;

TEST(Factory, KindAndAdaptiveTablesBuildTheStyleWithItsCounts)
{
    const SChoice rows[] = {
        {"kind 1", {1, 16}, 1, Big, Is<CPrintUnitDataMap_1>, 1, 1, 16, 16, 65536},
        {"kind 3", {3, 64}, 1, Big, Is<CPrintUnitDataMap_03>, 1, 1, 64, 64, 256 * 64 * 64},
        {"kind 4", {4, 16}, 1, Big, Is<CPrintUnitDataMap_03_01>, 1, 1, 16, 16, 65536},
        {"kind 5", {5, 16}, 2, Big, Is<PrintUnitDataMap_03_02>, 1, 1, 16, 16, 65536},
        {"kind 7 by unit", {7, 16, 1, 0}, 2, Big, Is<CPrintUnitDataMap_5>, 1, 1, 16, 16, 65536},
        {"kind 8 by unit", {8, 16, 1, 0}, 2, Big, Is<CPrintUnitDataMap_6>, 1, 1, 16, 1, 0},
        {"kind 7 1-bit board", {7, 16, 2, 1}, 1, Big, Is<CPrintUnitDataMap_5>, 1, 1, 16, 16, 65536},
        {"kind 8 1-bit board", {8, 16, 2, 1}, 1, Big, Is<CPrintUnitDataMap_6>, 1, 1, 16, 1, 0},
        {"kind 7 2-bit board 1-bit job", {7, 16, 2, 2}, 1, Middle, Is<CPrintUnitDataMap_2>, 1, 2, 8, 16, 32768},
        {"kind 8 2-bit board 1-bit job", {8, 16, 2, 2}, 1, Middle, Is<CPrintUnitDataMap_7>, 1, 2, 16, 2, 512},
        {"kind 7 2-bit board 2-bit job", {7, 16, 2, 2}, 2, Big, Is<CPrintUnitDataMap_5>, 2, 2, 8, 8, 16384},
        {"kind 8 2-bit board 2-bit job", {8, 16, 2, 2}, 2, Big, Is<CPrintUnitDataMap_6>, 2, 2, 16, 1, 0},
        {"kind 7 multiple depths 1-bit job", {7, 16, 2, 5}, 1, Big, Is<CPrintUnitDataMap_5>, 1, 1, 16, 16, 65536},
        {"kind 8 multiple depths 2-bit job", {8, 16, 2, 5}, 2, Big, Is<CPrintUnitDataMap_5>, 2, 2, 8, 8, 16384},
        {"kind 10", {10, 16}, 1, Big, Is<CPrintUnitDataMap_8>, 1, 1, 16, 8, 2048},
        {"kind 11", {11, 16}, 2, Big, Is<PrintUnitDataMap_Lo1>, 1, 1, 16, 16, 0},
        {"kind 12", {12, 16}, 1, Big, Is<PrintUnitDataMap_Lo2>, 1, 1, 16, 16, 0},
        {"kind 13", {13, 16}, 1, Big, Is<PrintUnitDataMap_Lo3>, 1, 1, 16, 16, 0},
        {"kind 14", {14, 16}, 1, Big, Is<PrintUnitDataMap_Lo4>, 1, 1, 16, 16, 0},
    };
    for (const SChoice& row : rows)
    {
        SCOPED_TRACE(row.name);
        SMap m(row.words, row.bitsPerPixel, row.mode);
        ASSERT_NE(m.map, nullptr);
        EXPECT_TRUE(row.isClass(m.map));
        EXPECT_EQ(m->SrcBitCount(), row.srcBits);
        EXPECT_EQ(m->DstBitCount(), row.dstBits);
        EXPECT_EQ(m->DataFrameWidth(), row.words.W);
        EXPECT_EQ(SCounts::UnitCount(*m.map), row.unitCount);
        EXPECT_EQ(m->MapDataSizeOfByte(), row.sizeOfByte);
        EXPECT_EQ(m->AllMapData_Length(), row.tableLength);
        EXPECT_EQ(m->AllMapData_Get() != nullptr, row.tableLength > 0);
    }
}

TEST(Factory, ExpandingStylesKeepTheDotSize)
{
    SMap two({7, 16, 2, 2}, 1, Middle);
    ASSERT_TRUE(Is<CPrintUnitDataMap_2>(two.map));
    EXPECT_EQ(dynamic_cast<CPrintUnitDataMap_2*>(two.map)->DotSizeMode(), Middle);
    SMap seven({8, 16, 2, 2}, 1, Middle);
    ASSERT_TRUE(Is<CPrintUnitDataMap_7>(seven.map));
    EXPECT_EQ(dynamic_cast<CPrintUnitDataMap_7*>(seven.map)->DotSizeMode(), Middle);
}

struct SRefusal
{
    std::string name;
    SWords words;
    int bitsPerPixel;
    EDotSizeMode mode;
};

// Every refusal is false and leaves the caller's pointer as it was.
void Refusals_Check(const SRefusal* begin, const SRefusal* end)
{
    for (const SRefusal* row = begin; row != end; ++row)
    {
        SCOPED_TRACE(row->name);
        Words_Set(row->words);
        auto* const before = reinterpret_cast<CPrintUnitDataMap_Base*>(uintptr_t{0x1234});
        CPrintUnitDataMap_Base* map = before;
        EXPECT_FALSE(CPrintUnitMap_Factory::DataMap_create(row->bitsPerPixel, row->mode, map));
        EXPECT_EQ(map, before);
    }
}

TEST(Factory, SettingsOutsideTheTablesAreRefused)
{
    const SRefusal rows[] = {
        {"kind 0", {0, 16}, 1, Big},
        {"kind 2", {2, 16}, 1, Big},
        {"kind 6", {6, 16}, 1, Big},
        {"kind 9", {9, 16}, 1, Big},
        {"kind -1", {-1, 16}, 1, Big},
        {"kind 15", {15, 16}, 1, Big},
        {"kind 7 granularity 0", {7, 16, 0, 1}, 1, Big},
        {"kind 8 granularity 0", {8, 16, 0, 1}, 1, Big},
        {"kind 7 granularity 3", {7, 16, 3, 1}, 1, Big},
        {"1-bit board, 2-bit job", {7, 16, 2, 1}, 2, Big},
        {"2-bit board, 3-bit job", {8, 16, 2, 2}, 3, Big},
        {"multiple depths, 4-bit job", {7, 16, 2, 5}, 4, Big},
        {"supported bits 3", {7, 16, 2, 3}, 1, Big},
        {"kind 1 with W 15", {1, 15}, 1, Big},
        {"style 2 without dot size", {7, 16, 2, 2}, 1, EDotSizeMode::None},
        {"style 7 without dot size", {8, 16, 2, 2}, 1, EDotSizeMode::None},
        {"style 7 with dot size 4", {8, 16, 2, 2}, 1, static_cast<EDotSizeMode>(4)},
    };
    Refusals_Check(std::begin(rows), std::end(rows));
}

// Widths a style cannot lay out: its table or its placement would run outside its bytes.
TEST(Factory, WidthsAStyleCannotLayOutAreRefused)
{
    const SRefusal rows[] = {
        {"style 5, W 0", {7, 0, 1, 0}, 1, Big},
        {"style 5, W -8", {7, -8, 1, 0}, 1, Big},
        {"style 5, 2-bit, odd W", {7, 17, 2, 2}, 2, Big},
        {"style 5, table beyond int", {7, 8192, 1, 0}, 1, Big},
        {"style 5, W at the int limit", {7, 0x7FFFFFFF, 1, 0}, 1, Big},
        {"style 2, W 1 (no slot)", {7, 1, 2, 2}, 1, Big},
        {"style 2, W 0", {7, 0, 2, 2}, 1, Big},
        {"style 6, W 0", {8, 0, 1, 0}, 1, Big},
        {"style 7, W -1", {8, -1, 2, 2}, 1, Big},
        {"style 8, W 12", {10, 12}, 1, Big},
        {"style 8, W 0", {10, 0}, 1, Big},
        {"style 03, W 12", {3, 12}, 1, Big},
        {"style 03, W 0", {3, 0}, 1, Big},
        {"style 03_01, W 0", {4, 0}, 1, Big},
        {"style 03_02, W -16", {5, -16}, 1, Big},
        {"Lo1, W 0", {11, 0}, 1, Big},
        {"Lo2, W -1", {12, -1}, 1, Big},
        {"Lo3, W 1", {13, 1}, 1, Big},
        {"Lo3, W 7", {13, 7}, 1, Big},
        {"Lo4, W 2", {14, 2}, 1, Big},
        {"Lo4, W 6", {14, 6}, 1, Big},
    };
    Refusals_Check(std::begin(rows), std::end(rows));
}

TEST(Factory, SmallestWidthsEachStyleTakes)
{
    const SWords rows[] = {{7, 1, 1, 0}, {7, 2, 2, 2}, {8, 1, 1, 0}, {8, 1, 2, 2}, {10, 8}, {3, 32},
                           {4, 4},       {5, 2},       {11, 1},      {12, 1},      {13, 2}, {14, 4}};
    for (const SWords& words : rows)
    {
        SCOPED_TRACE("kind " + std::to_string(words.kind) + ", W " + std::to_string(words.W));
        SMap m(words, words.supportBits == 2 ? 2 : 1);
        EXPECT_NE(m.map, nullptr);
    }
}

TEST(Factory, ReleaseClearsThePointerAndTwiceIsHarmless)
{
    Words_Set({1, 16});
    CPrintUnitDataMap_Base* map = nullptr;
    ASSERT_TRUE(CPrintUnitMap_Factory::DataMap_create(1, Big, map));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(CPrintUnitMap_Factory::DataMap_release(map));
    EXPECT_EQ(map, nullptr);
    EXPECT_TRUE(CPrintUnitMap_Factory::DataMap_release(map));
    EXPECT_EQ(map, nullptr);
}

// The words are read when a map is made; a map keeps its counts when they change later.
TEST(Factory, WordsAreReadAtCreationOnly)
{
    SMap m({7, 16, 1, 0});
    ASSERT_NE(m.map, nullptr);
    Words_Set({7, 32, 1, 0});
    EXPECT_EQ(m->DataFrameWidth(), 16);
    EXPECT_EQ(m->SrcPixelCount_2_BoardBitCount(8), 128);
}
} // namespace
