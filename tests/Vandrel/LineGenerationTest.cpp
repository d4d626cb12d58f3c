// The line generation of board bands: how the lines are dealt, output equal to a plain one-thread
// mapping whatever the thread count, and the bands that fail instead of coming out short.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../Corisand/MapTestHelpers.h"
#include "CBandData.h"
#include "DravikFixture.h"
#include "SettingsTestSupport.h"
#include "Unit2Board.h"

namespace
{
using draviktest::Log_After;
using draviktest::Log_Mark;

constexpr int kUnits = 8;
// Kind 7 by unit, 1 bit, frames of 8 slots: unit m owns bit m of every board byte.
const maptest::SWords kByUnit{7, kUnits, 1, 0};

std::unique_ptr<CBandData> Unit_Make(int width, int height, int unitId, int mapId, unsigned seed)
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(width, height, 1, 1));
    std::mt19937 random(seed);
    for (int i = 0; i < band->m_validLen; ++i)
        band->m_buffer[i] = static_cast<uint8_t>(random());
    // Line padding stays clear, as every stage keeps it.
    if (width % 8 != 0)
        for (int y = 0; y < height; ++y)
            band->m_buffer[int64_t(y) * band->BytesPerLine() + width / 8] &=
                static_cast<uint8_t>(0xFF00 >> (width % 8));
    band->UnitId(unitId);
    band->MapId(mapId);
    band->UnitDir_Set(EUnitDirection::Forward);
    return band;
}

std::unique_ptr<CBandData> Board_Make(const CPrintUnitDataMap_Base& map, int width, int height)
{
    auto board = std::make_unique<CBandData>();
    EXPECT_TRUE(board->Create(map.SrcPixelCount_2_BoardBitCount(width), height, 1, 1));
    return board;
}

// A board band made uncleared, as a reused one comes: `lines` lines of old bytes and a blank padding line.
std::unique_ptr<CBandData> Board_Stale(const CPrintUnitDataMap_Base& map, int width, int lines)
{
    auto board = std::make_unique<CBandData>();
    EXPECT_TRUE(board->Create_Uncleared(map.SrcPixelCount_2_BoardBitCount(width), lines + 1, 1, 1));
    std::fill(board->m_buffer, board->m_buffer + board->m_validLen, uint8_t(0xA5));
    std::fill(board->m_buffer + int64_t(lines) * board->BytesPerLine(), board->m_buffer + board->m_validLen,
              uint8_t(0));
    return board;
}

// The plain mapping: every line of every mappable band, one after the other, on this thread.
std::vector<uint8_t> Reference_Map(const CPrintUnitDataMap_Base& map, const std::vector<CBandData*>& units,
                                   const CBandData& board)
{
    std::vector<uint8_t> out(static_cast<size_t>(board.m_validLen), 0);
    std::vector<const CBandData*> mappable;
    for (const CBandData* band : units)
        if (band && band->MapId() >= 0 && band->Width() > 0)
            mappable.push_back(band);
    if (mappable.empty())
        return out;
    for (int line = 0; line < mappable.front()->Height(); ++line)
        for (const CBandData* band : mappable)
        {
            const SSrcBandDataParam param(band->MapId(), static_cast<int>(band->UnitDir()), band->Width(), nullptr);
            EXPECT_TRUE(map.MapData_Line(param, band->m_buffer + int64_t(line) * band->BytesPerLine(),
                                         out.data() + int64_t(line) * board.BytesPerLine(), board.BytesPerLine()));
        }
    return out;
}

bool Equal(const CBandData& board, const std::vector<uint8_t>& expected)
{
    return board.m_validLen == static_cast<int>(expected.size()) &&
           std::equal(expected.begin(), expected.end(), board.m_buffer);
}

bool AllZero(const CBandData& band)
{
    return std::all_of(band.m_buffer, band.m_buffer + band.m_validLen, [](uint8_t b) { return b == 0; });
}

// A set of unit bands of one height, one per map id, with their raw pointers for the calls.
struct SUnitSet
{
    std::vector<std::unique_ptr<CBandData>> owned;
    std::vector<CBandData*> list;
    void Add(std::unique_ptr<CBandData> band)
    {
        list.push_back(band.get());
        owned.push_back(std::move(band));
    }
};

SUnitSet Units_Make(int width, int height, unsigned seed)
{
    SUnitSet set;
    for (int m = 0; m < kUnits; ++m)
        set.Add(Unit_Make(width, height, 10 + m, m, seed + m));
    return set;
}

// The set the parts and join tests map: every unit and one band without a place (passed over), of
// kPartLines lines of 29 pixels.
constexpr int kPartLines = 613;
SUnitSet PartsSet_Make(unsigned seed)
{
    SUnitSet units = Units_Make(29, kPartLines, seed);
    units.Add(Unit_Make(29, kPartLines, 30, -1, 9));
    return units;
}

TEST(LineGeneration, RangesAreDealtByLinesAndThreadsCappedAtAHundred)
{
    struct SRow
    {
        const char* name;
        int lines;
        int threads;
        int threadsRun;
        std::vector<int> ranges;
    };
    const std::vector<SRow> rows = {
        {"250 lines on 4 threads", 250, 4, 4, {62, 62, 62, 62, 2}},
        {"1000 lines on 2 threads: the cap, not 500", 1000, 2, 2, std::vector<int>(10, 100)},
        {"more threads than lines: one line each", 3, 8, 8, {1, 1, 1}},
        {"0 threads run one", 150, 0, 1, {100, 50}},
        {"-1 threads run one", 7, -1, 1, {7}},
    };
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        Unit2Board generation;
        ASSERT_TRUE(generation.Create(row.threads, *map.map));
        EXPECT_EQ(generation.ThreadCount_Get(), row.threadsRun);
        std::vector<int> dealt;
        int next = 0;
        generation.DealHook_Set([&](const Unit2Board::SItemParam& item) {
            EXPECT_EQ(item.lineStart, next);
            next += item.lineCount;
            dealt.push_back(item.lineCount);
        });
        SUnitSet units = Units_Make(40, row.lines, 7);
        auto board = Board_Make(*map.map, 40, row.lines);
        ASSERT_TRUE(generation.GenerateBandData(units.list, *board));
        EXPECT_EQ(dealt, row.ranges);
        EXPECT_TRUE(Equal(*board, Reference_Map(*map.map, units.list, *board)));
    }
}

// One generation object maps band after band, as the generator does during a run.
TEST(LineGeneration, EveryThreadCountGivesTheOneThreadMappingByteForByte)
{
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    for (int threads : {1, 2, 4, 7, 8})
    {
        SCOPED_TRACE("threads " + std::to_string(threads));
        Unit2Board generation;
        ASSERT_TRUE(generation.Create(threads, *map.map));
        for (unsigned band = 0; band < 3; ++band)
        {
            // An awkward height and width; a band without a place (map id -1) adds nothing, a band
            // marked empty is mapped like any other, a null entry is passed over.
            const int lines = 1003 + 97 * static_cast<int>(band);
            SUnitSet units = Units_Make(37, lines, 100 * band);
            units.owned[3]->empty(true);
            units.Add(Unit_Make(37, lines, 30, -1, 5));
            units.list.insert(units.list.begin() + 2, nullptr);
            // The board band one line taller (an even-height padding line) keeps its last line blank.
            auto board = Board_Make(*map.map, 37, lines + 1);
            ASSERT_TRUE(generation.GenerateBandData(units.list, *board));
            const auto expected = Reference_Map(*map.map, units.list, *board);
            EXPECT_TRUE(Equal(*board, expected));
            EXPECT_TRUE(std::all_of(board->m_buffer + int64_t(lines) * board->BytesPerLine(),
                                    board->m_buffer + board->m_validLen, [](uint8_t b) { return b == 0; }));
        }
    }
}

// A set mapped in parts, as its bands come, over the set's lines: the first part on a board band made
// uncleared (left full of old bytes) that its ranges clear, the rest beside it, equals the whole set
// mapped at once; a part without a mappable band still clears when asked and leaves the board as it is
// when not.
TEST(LineGeneration, ASetMappedInPartsOnABoardTheRangesClearEqualsTheWholeSet)
{
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    constexpr int kLines = kPartLines;
    Unit2Board generation;
    ASSERT_TRUE(generation.Create(3, *map.map));
    SUnitSet units = PartsSet_Make(40);
    auto whole = Board_Make(*map.map, 29, kLines + 1);
    ASSERT_TRUE(generation.GenerateBandData(units.list, *whole));
    const auto expected = Reference_Map(*map.map, units.list, *whole);
    ASSERT_TRUE(Equal(*whole, expected));
    const std::vector<std::vector<size_t>> splits = {{5, 2}, {0, 1, 2, 3, 4, 6, 7, 8}, {7}};
    for (const auto& first : splits)
    {
        SCOPED_TRACE("first part of " + std::to_string(first.size()) + " bands");
        auto board = Board_Stale(*map.map, 29, kLines);
        std::vector<CBandData*> part;
        std::vector<CBandData*> rest;
        for (size_t i = 0; i < units.list.size(); ++i)
            (std::find(first.begin(), first.end(), i) != first.end() ? part : rest).push_back(units.list[i]);
        ASSERT_TRUE(generation.GenerateBandData(part, *board, kLines, true));
        ASSERT_TRUE(generation.GenerateBandData(rest, *board, kLines));
        EXPECT_TRUE(Equal(*board, expected));
        // Nothing mappable: cleared when asked, untouched when not.
        std::vector<CBandData*> none = {nullptr};
        ASSERT_TRUE(generation.GenerateBandData(none, *board, kLines));
        EXPECT_TRUE(Equal(*board, expected));
        ASSERT_TRUE(generation.GenerateBandData(none, *board, kLines, true));
        EXPECT_TRUE(AllZero(*board));
    }
}

// Bands that join a band in flight (the generator's first board band, whose units come one by one) are
// mapped into the same board band: the lines are dealt once as one sweep, whose ranges map every band
// listed when a line thread takes them, and a range mapped before a band joined maps it apart once it
// is back. The result equals the whole set mapped at once, on a board band made uncleared that the sweep
// clears; a band without a place joins nothing, and a joined band of fewer lines fails the band.
TEST(LineGeneration, BandsThatJoinABandInFlightAreMappedIntoItOnceEachOverOneSweep)
{
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    constexpr int kLines = kPartLines;
    Unit2Board generation;
    ASSERT_TRUE(generation.Create(3, *map.map));
    SUnitSet units = PartsSet_Make(70);
    const auto expected = Reference_Map(*map.map, units.list, *Board_Make(*map.map, 29, kLines + 1));
    // What the join hands out, call by call: three bands, then nothing, then the rest; each call but the
    // last asks for the next, as a band given to a watched pool does.
    const std::vector<std::vector<size_t>> joins = {{2, 3, 4}, {}, {5, 6, 7, 8}};
    auto board = Board_Stale(*map.map, 29, kLines);
    size_t calls = 0;
    const Unit2Board::JoinFn join = [&] {
        std::vector<CBandData*> bands;
        if (calls < joins.size())
            for (size_t i : joins[calls])
                bands.push_back(units.list[i]);
        if (++calls < joins.size())
            generation.Join_Wake();
        return bands;
    };
    std::vector<Unit2Board::SItemParam> sweep;
    std::vector<std::vector<int>> mappedApart(kLines); // per line: the [first, end) of each range apart
    generation.DealHook_Set([&](const Unit2Board::SItemParam& item) {
        if (item.unitFirst == 0 && item.unitEnd < 0)
            sweep.push_back(item);
        else
        {
            EXPECT_GT(item.unitFirst, 0);
            EXPECT_FALSE(item.clear) << "a range mapped apart clears what the sweep mapped";
            for (int line = item.lineStart; line < item.lineStart + item.lineCount; ++line)
                mappedApart[size_t(line)].insert(mappedApart[size_t(line)].end(), {item.unitFirst, item.unitEnd});
        }
    });
    ASSERT_TRUE(generation.GenerateBandData({units.list[0], units.list[1]}, *board, kLines, true, join));
    EXPECT_TRUE(Equal(*board, expected));
    EXPECT_EQ(calls, joins.size()) << "the join was not asked each time it was woken";
    // One sweep over the lines, in order, each clearing.
    int next = 0;
    for (const auto& item : sweep)
    {
        EXPECT_EQ(item.lineStart, next);
        EXPECT_TRUE(item.clear);
        next += item.lineCount;
    }
    EXPECT_EQ(next, kLines);
    // Apart, a line's ranges follow each other without a gap or an overlap.
    for (int line = 0; line < kLines; ++line)
        for (size_t k = 2; k < mappedApart[size_t(line)].size(); k += 2)
            EXPECT_EQ(mappedApart[size_t(line)][k], mappedApart[size_t(line)][k - 1]) << "line " << line;

    // A joined band of fewer lines than the band fails it before a line of it is read; the generation
    // maps the next band as before.
    generation.DealHook_Set(nullptr);
    auto shorter = Unit_Make(29, kLines - 1, 15, 5, 3);
    settingstest::CErrorLogMark mark;
    const Unit2Board::JoinFn badJoin = [&] { return std::vector<CBandData*>{shorter.get()}; };
    EXPECT_FALSE(generation.GenerateBandData({units.list[0]}, *board, kLines, true, badJoin));
    EXPECT_TRUE(mark.Has("failure: unit 15 band of 612 lines"));
    auto fresh = Board_Make(*map.map, 29, kLines + 1);
    ASSERT_TRUE(generation.GenerateBandData(units.list, *fresh));
    EXPECT_TRUE(Equal(*fresh, expected));
}

// The line threads start once for the run, not once per board band, and end with Release.
TEST(LineGeneration, LineThreadsStartOnceForManyBands)
{
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    const std::string mark = Log_Mark();
    {
        Unit2Board generation;
        ASSERT_TRUE(generation.Create(3, *map.map));
        for (unsigned band = 0; band < 5; ++band)
        {
            SUnitSet units = Units_Make(24, 400, band);
            auto board = Board_Make(*map.map, 24, 400);
            ASSERT_TRUE(generation.GenerateBandData(units.list, *board));
        }
        EXPECT_TRUE(generation.Release());
    }
    const std::string log = Log_After(mark, "Info");
    auto count = [&log](const std::string& text) {
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("thread Unit2Board_Line started"), 3);
    EXPECT_EQ(count("thread Unit2Board_Line ended"), 3);
}

TEST(LineGeneration, NoMappableBandLeavesTheBoardBandBlank)
{
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    Unit2Board generation;
    ASSERT_TRUE(generation.Create(4, *map.map));
    SUnitSet units;
    units.Add(Unit_Make(16, 50, 1, -1, 1));
    units.Add(Unit_Make(0, 0, 2, 3, 2)); // a rest-unit band without geometry maps nothing
    units.list.push_back(nullptr);
    auto board = Board_Make(*map.map, 16, 50);
    EXPECT_TRUE(generation.GenerateBandData(units.list, *board));
    EXPECT_TRUE(AllZero(*board));
    EXPECT_TRUE(generation.GenerateBandData({}, *board));
    EXPECT_TRUE(AllZero(*board));
}

// A map that refuses one line of one band, as a data map refuses a line that does not fit.
struct SRefusingMap : maptest::SCounts
{
    const CPrintUnitDataMap_Base& inner;
    const unsigned char* refused;
    SRefusingMap(const CPrintUnitDataMap_Base& inner_, const unsigned char* refused_) : inner(inner_), refused(refused_)
    {
    }
    ~SRefusingMap() override = default;
    bool MapData_Line(const SSrcBandDataParam& param, const unsigned char* src, unsigned char* dst,
                      int dstLen) const override
    {
        return src != refused && inner.MapData_Line(param, src, dst, dstLen);
    }
};

TEST(LineGeneration, AFailingLineFailsTheBandAndNobodyWaitsForRangesLeft)
{
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    struct SRow
    {
        const char* name;
        int threads;
    };
    for (const SRow& row : {SRow{"one thread", 1}, SRow{"four threads", 4}})
    {
        SCOPED_TRACE(row.name);
        // The map's own refusal (map id beyond its slots) hits every range: the band fails; with one
        // line thread the dealer is left with ranges nobody takes and stops.
        {
            Unit2Board generation;
            ASSERT_TRUE(generation.Create(row.threads, *map.map));
            SUnitSet units = Units_Make(16, 3000, 3);
            units.owned[5]->MapId(kUnits);
            auto board = Board_Make(*map.map, 16, 3000);
            const std::string mark = Log_Mark();
            EXPECT_FALSE(generation.GenerateBandData(units.list, *board));
            const std::string log = Log_After(mark);
            EXPECT_NE(log.find(",GenerateBandData,"), std::string::npos);
            EXPECT_NE(log.find("m_processState = 4"), std::string::npos);
            // A single line thread is gone now: the next band fails at once instead of waiting.
            if (row.threads == 1)
            {
                SUnitSet good = Units_Make(16, 300, 4);
                EXPECT_FALSE(generation.GenerateBandData(good.list, *board));
            }
        }
        // One refused line among thousands: the band fails instead of coming out with a blank range.
        {
            SUnitSet units = Units_Make(16, 3000, 5);
            SRefusingMap refusing(*map.map, units.owned[2]->m_buffer + 1234 * units.owned[2]->BytesPerLine());
            Unit2Board generation;
            ASSERT_TRUE(generation.Create(row.threads, refusing));
            auto board = Board_Make(*map.map, 16, 3000);
            EXPECT_FALSE(generation.GenerateBandData(units.list, *board));
            // The other line threads are still there for the next band (one thread: none is).
            SUnitSet next = Units_Make(16, 2000, 6);
            auto board2 = Board_Make(*map.map, 16, 2000);
            EXPECT_EQ(generation.GenerateBandData(next.list, *board2), row.threads > 1);
            if (row.threads > 1)
            {
                EXPECT_TRUE(Equal(*board2, Reference_Map(*map.map, next.list, *board2)));
            }
        }
    }
}

TEST(LineGeneration, BandsTooShortForTheLinesFailBeforeAnythingIsWritten)
{
    maptest::SMap map(kByUnit);
    ASSERT_NE(map.map, nullptr);
    Unit2Board generation;
    ASSERT_TRUE(generation.Create(3, *map.map));
    struct SRow
    {
        const char* name;
        int unitLines; // of the fourth unit band
        int unitBytes; // its valid length; -1: its geometry's
        int boardLines;
        const char* logged;
    };
    const SRow rows[] = {
        {"a later band with fewer lines", 199, -1, 200, "unit 13 band of 199 lines"},
        {"a band with fewer bytes than its geometry", 200, 2 * 199, 200, "unit 13 band of 200 lines"},
        {"a board band shorter than the first band", 200, -1, 150, "board band of 150 lines for 200"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SUnitSet units = Units_Make(16, 200, 9);
        units.owned[3] = Unit_Make(16, row.unitLines, 13, 3, 2);
        units.list[3] = units.owned[3].get();
        if (row.unitBytes >= 0)
            units.owned[3]->m_validLen = row.unitBytes;
        auto board = Board_Make(*map.map, 16, row.boardLines);
        const std::string mark = Log_Mark();
        EXPECT_FALSE(generation.GenerateBandData(units.list, *board));
        EXPECT_NE(Log_After(mark).find(row.logged), std::string::npos);
        EXPECT_TRUE(AllZero(*board));
    }
    // The generation is still whole afterwards.
    SUnitSet units = Units_Make(16, 200, 11);
    auto board = Board_Make(*map.map, 16, 200);
    EXPECT_TRUE(generation.GenerateBandData(units.list, *board));
    EXPECT_TRUE(Equal(*board, Reference_Map(*map.map, units.list, *board)));
}
} // namespace
