// The pattern generator fed through its queue of band vectors, and the interleaved board bands of the
// Lo procedures (Lo2 by map id through the pattern and job generators, Lo3 by unit id).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "GeneratorTestSupport.h"
#include "Unit2Board_Lo2_Job.h"
#include "Unit2Board_Lo2_Pattern.h"
#include "Unit2Board_Lo3_Job.h"
#include "Unit2Board_Normal_Pattern.h"

using namespace generatortest;

namespace
{
using BandVector = std::vector<CBandData*>;

// The log holds the text written after the mark taken at the start of the run, so a search in it
// cannot match what an earlier run logged.
struct SPatternRun
{
    SDrained out;
    std::string log;
};

// Hands the vectors over from a producer thread (each a copy of the given bands), marks the queue
// complete and drains the generator.
SPatternRun Pattern_Run(UnitData2BoardData_Pattern& generator,
                        const std::vector<std::vector<const CBandData*>>& vectors)
{
    SPatternRun run;
    // Declared before the generator starts on it and popped empty at the end. The queue holds raw
    // pointers, so whoever pops a vector must delete both the bands and the vector itself.
    UnitData2BoardData_Pattern::InputQueue queue(4);
    const std::string mark = Log_Mark();
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
    // function returns a run. The generator starts on an empty queue; the producer begins
    // afterwards.
    EXPECT_TRUE(generator.Create(queue));
    std::thread producer([&] {
        for (const auto& bands : vectors)
        {
            auto* vector = new BandVector();
            // Release passes the ownership of the copy to the vector. The caller's band stays
            // untouched, which lets a test list the same band in several vectors.
            for (const CBandData* band : bands)
                vector->push_back(Copy(*band).release());
            // A refused push leaves the vector with the producer, which tries again. The loop must
            // also watch for the end of the generator: with nobody popping, the push could be
            // refused forever and the join below would hang.
            while (!queue.push(vector))
            {
                if (generator.Wait_Exit(0))
                {
                    for (CBandData* band : *vector)
                        delete band;
                    delete vector;
                    // Leaves the retry loop only. The outer loop goes on with the next vector,
                    // which is either accepted and popped at the end of the run or freed here in
                    // the same way.
                    break;
                }
                CTiberonClock::Sleep_ms(2);
            }
        }
        // Set after the last push, and also when the generator stopped early. Without it the
        // generator could not tell a slow producer from the end of the input.
        queue.complete_flag_set();
    });
    // Drains while the producer is still pushing. Drain gives each board band back to the output
    // pool, so a run may deliver more boards than the pool has bands.
    run.out = Drain(generator);
    // Join before popping the leftovers: a push arriving after the pop loop had found the queue
    // empty would leak its vector.
    producer.join();
    EXPECT_TRUE(generator.Wait_Exit(30000));
    // Vectors a stopped generator never took are still the creator's.
    BandVector* left = nullptr;
    while (queue.pop(left))
    {
        for (CBandData* band : *left)
            delete band;
        delete left;
    }
    run.log = Log_After(mark);
    return run;
}

TEST_F(GeneratorTest, PatternQueue)
{
    // 27 pixels at 1 bit do not fill whole bytes: the fourth byte of a line carries 3 pixels, and
    // Unit_Make masks it with 0xE0 so that the padding bits are zero.
    auto a = Unit_Make(27, 9, 1, 11);
    auto b = Unit_Make(27, 9, 6, 12);
    auto c = Unit_Make(27, 9, 1, 13);
    a->XOffset(77);
    // A value that must not reach the board: the first board is expected to have index 0, not 40.
    a->Index_Set(40);
    c->XOffset(-5);
    {
        SCOPED_TRACE("complete and empty before the first vector");
        Unit2Board_Normal_Pattern generator(EDotSizeMode::_3_Big);
        const SPatternRun run = Pattern_Run(generator, {});
        EXPECT_TRUE(run.out.complete);
        EXPECT_TRUE(run.out.bands.empty());
    }
    {
        SCOPED_TRACE("three vectors");
        Unit2Board_Normal_Pattern generator(EDotSizeMode::_3_Big);
        // Band b is shared by the three vectors but leads only the second, so the attribute checks
        // below can tell the first band's values from those of a later one.
        const SPatternRun run = Pattern_Run(generator, {{a.get(), b.get()}, {b.get()}, {c.get(), b.get()}});
        EXPECT_TRUE(run.out.complete);
        ASSERT_EQ(run.out.bands.size(), 3u);
        EXPECT_TRUE(Bytes_Equal(*run.out.bands[0], *Board_Expected({a.get(), b.get()}, 9)));
        EXPECT_TRUE(Bytes_Equal(*run.out.bands[1], *Board_Expected({b.get()}, 9)));
        EXPECT_TRUE(Bytes_Equal(*run.out.bands[2], *Board_Expected({c.get(), b.get()}, 9)));
        // Attributes of the first unit band; the index counts from 0.
        EXPECT_EQ(run.out.bands[0]->XOffset(), 77);
        EXPECT_EQ(run.out.bands[1]->UnitId(), 6);
        EXPECT_EQ(run.out.bands[2]->XOffset(), -5);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(run.out.bands[size_t(i)]->Index(), i);
    }
    {
        SCOPED_TRACE("a vector without bands stops the generator");
        Unit2Board_Normal_Pattern generator(EDotSizeMode::_3_Big);
        // The first vector still gives its board, the empty one ends the run, and the third must
        // not become a board. Its copy is freed either by the producer or by the pop loop in
        // Pattern_Run.
        const SPatternRun run = Pattern_Run(generator, {{a.get()}, {}, {b.get()}});
        // Drain reports false when the generator has ended and its output is empty, but the output
        // pool was never marked complete.
        EXPECT_FALSE(run.out.complete);
        EXPECT_EQ(run.out.bands.size(), 1u);
        EXPECT_NE(run.log.find("m_processState = 2"), std::string::npos);
        EXPECT_NE(run.log.find("failure: a vector without bands"), std::string::npos);
    }
}

// The interleaved layout, written out by hand: frame f, slot s, byte k of a board band of F slots.
uint8_t& At(CBandData& board, int F, int f, int s, int k)
{
    // A frame is F words of two bytes, one word per slot. With F = 8, frame 2, slot 3, byte 1 is
    // (2 * 8 + 3) * 2 + 1 = 39, inside the 48 bytes of three frames.
    return board.m_buffer[(f * F + s) * 2 + k];
}

// Slots per frame, shared by the settings words and the expected lengths. The slot numbers in the
// tests and the logged texts such as "outside 0..7" are written for 8 and must be changed along
// with it.
constexpr int kF = 8;
const maptest::SWords kLo2{12, kF, 0, 0};
const maptest::SWords kLo3{13, kF, 0, 0};

void Origin_Set(ELocationType_X side)
{
    // Reads the current origin first and replaces only X, so the other members keep their
    // settings. A failing ASSERT below leaves this helper only; the calling test carries on.
    SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    origin.X = side;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
}

// One byte per line (8 pixels), 7 lines of which the middle 5 lie between the empty pixels: b = 5.
std::unique_ptr<CBandData> Lo_Band(int unitId, unsigned seed, int height = 7)
{
    auto band = Unit_Make(8, height, unitId, seed);
    band->emptyPixel_start(1);
    band->emptyPixel_end(1);
    return band;
}

// Five region bytes do not fill whole two-byte words, so one half word stays unused. Which end of
// the board it falls on depends on whether the scan starts at the origin side.
TEST_F(GeneratorTest, Lo2OddByteCountInBothDirections)
{
    maptest::Words_Set(kLo2);
    struct SRow
    {
        EScanDirection_X scan;
        ELocationType_X origin;
        // True when the scan leaves from the side of the origin: left to right from Left, or right
        // to left from Right.
        bool originToEnd;
    };
    const SRow rows[] = {
        {EScanDirection_X::Left2Right, ELocationType_X::Left, true},
        {EScanDirection_X::Right2Left, ELocationType_X::Right, true},
        {EScanDirection_X::Right2Left, ELocationType_X::Left, false},
        {EScanDirection_X::Left2Right, ELocationType_X::Right, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.originToEnd ? "origin to end" : "end to origin") + ", scan " +
                     std::to_string(int(row.scan)) + ", origin " + std::to_string(int(row.origin)));
        Origin_Set(row.origin);
        // Unit 3 lands in slot 3 through the fixture's table, which maps units 0 to 7 to the same
        // map ids.
        auto unit = Lo_Band(3, 21);
        unit->ScanDir_X(row.scan);
        const uint8_t* d = unit->m_buffer + 1; // the region: lines 1 to 5
        Unit2Board_Lo2_Pattern generator(EDotSizeMode::_3_Big);
        const SPatternRun run = Pattern_Run(generator, {{unit.get()}});
        ASSERT_EQ(run.out.bands.size(), 1u);
        CBandData& board = *run.out.bands[0];
        EXPECT_EQ(board.fireCount(), 6);
        // The 5 lines are rounded up to 6, which makes 3 words per slot: 3 frames * 8 slots * 2
        // bytes = 48 = 6 * kF.
        ASSERT_EQ(board.m_validLen, 6 * kF); // 3 frames
        CBandData expected;
        ASSERT_TRUE(expected.buffer_valid_len(6 * kF, true, true));
        if (row.originToEnd)
        {
            // Words are filled from the front: d0 d1, d2 d3, d4 and a gap. The unused half is byte
            // 1 of the last frame.
            At(expected, kF, 0, 3, 0) = d[0], At(expected, kF, 0, 3, 1) = d[1];
            At(expected, kF, 1, 3, 0) = d[2], At(expected, kF, 1, 3, 1) = d[3];
            At(expected, kF, 2, 3, 0) = d[4];
        }
        else
        {
            // Words are filled from the back, which shifts the data by one byte: a gap and d0, d1
            // d2, d3 d4. The unused half is now byte 0 of the first frame.
            At(expected, kF, 2, 3, 0) = d[3], At(expected, kF, 2, 3, 1) = d[4];
            At(expected, kF, 1, 3, 0) = d[1], At(expected, kF, 1, 3, 1) = d[2];
            At(expected, kF, 0, 3, 1) = d[0];
        }
        // Compares the full 48 bytes, so the seven other slots and the unused half word are
        // checked as well.
        EXPECT_TRUE(std::equal(board.m_buffer, board.m_buffer + board.m_validLen, expected.m_buffer));
    }
}

TEST_F(GeneratorTest, Lo2Slots)
{
    maptest::Words_Set(kLo2);
    Origin_Set(ELocationType_X::Left);
    // Map ids: unit 0 -> 5, 1 -> 2, 2 -> 2 (shares a slot), 3 -> -1.
    MapIds_Set({{0, 5}, {1, 2}, {2, 2}, {3, -1}});
    auto first = Lo_Band(0, 1, 8); // 6 lines between the empty pixels: b = 6, both directions alike
    auto marked = Lo_Band(1, 2, 8);
    // The band keeps its random bytes, so a copy made despite the mark would show up in slot 2
    // under the bytes of unit 2.
    marked->empty(true);
    auto ored = Lo_Band(2, 3, 8);
    ored->multi_use(true);
    auto none = Lo_Band(3, 4, 8);
    for (const EScanDirection_X scan : {EScanDirection_X::Left2Right, EScanDirection_X::Right2Left})
    {
        SCOPED_TRACE(int(scan));
        // Six bytes fill three words exactly. No half word is left to shift, so the same expected
        // bytes hold for both directions.
        first->ScanDir_X(scan);
        Unit2Board_Lo2_Pattern generator(EDotSizeMode::_3_Big);
        const SPatternRun run = Pattern_Run(generator, {{first.get(), marked.get(), ored.get(), none.get()}});
        ASSERT_EQ(run.out.bands.size(), 1u);
        const CBandData& board = *run.out.bands[0];
        EXPECT_EQ(board.fireCount(), 6);
        ASSERT_EQ(board.m_validLen, 6 * kF);
        for (int f = 0; f < 3; ++f)
            for (int s = 0; s < kF; ++s)
                for (int k = 0; k < 2; ++k)
                {
                    const uint8_t got = board.m_buffer[(f * kF + s) * 2 + k];
                    const int i = 1 + 2 * f + k; // the region starts one line in
                    // Slot 5: the first band copied. Slot 2: the empty-marked band skipped, the
                    // multi-use band ORed onto nothing. Every other slot untouched (zero).
                    const uint8_t want = s == 5 ? first->m_buffer[i] : s == 2 ? ored->m_buffer[i] : 0;
                    EXPECT_EQ(got, want) << "frame " << f << " slot " << s << " byte " << k;
                }
    }
}

TEST_F(GeneratorTest, Lo2MultiUseOrsIntoACopiedSlot)
{
    maptest::Words_Set(kLo2);
    Origin_Set(ELocationType_X::Left);
    MapIds_Set({{0, 4}, {1, 4}});
    auto copied = Lo_Band(0, 8, 8);
    auto ored = Lo_Band(1, 9, 8);
    ored->multi_use(true);
    Unit2Board_Lo2_Pattern generator(EDotSizeMode::_3_Big);
    // The same two bands in both orders, since the bands of a vector are placed one after another
    // and the result depends on that order.
    const SPatternRun run = Pattern_Run(generator, {{copied.get(), ored.get()}, {ored.get(), copied.get()}});
    ASSERT_EQ(run.out.bands.size(), 2u);
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 2; ++k)
        {
            const int i = 1 + 2 * f + k;
            EXPECT_EQ(run.out.bands[0]->m_buffer[(f * kF + 4) * 2 + k], copied->m_buffer[i] | ored->m_buffer[i]);
            // Copied after the OR: the copy wins.
            EXPECT_EQ(run.out.bands[1]->m_buffer[(f * kF + 4) * 2 + k], copied->m_buffer[i]);
        }
}

// A board band reused from the pool: a slot skipped now never shows what an earlier, longer band left
// there.
TEST_F(GeneratorTest, Lo2GrownLengthIsZeroed)
{
    maptest::Words_Set(kLo2);
    Origin_Set(ELocationType_X::Left);
    MapIds_Set({{0, 0}, {1, 7}});
    auto tall0 = Unit_Make(8, 6, 0, 31);
    auto tall1 = Unit_Make(8, 6, 1, 32);
    // Five lines without empty pixels round up to 6, so this board is as long as the tall ones and
    // its last frame covers bytes they had filled.
    auto short0 = Unit_Make(8, 5, 0, 33);
    auto short1 = Unit_Make(8, 5, 1, 34);
    // Skipping this band leaves slot 7 unwritten, the slot where tall1 put its data in the earlier
    // boards.
    short1->empty(true);
    Unit2Board_Lo2_Pattern generator(EDotSizeMode::_3_Big);
    // Three boards fill the pool's bands; the fourth reuses the first.
    const SPatternRun run = Pattern_Run(generator, {{tall0.get(), tall1.get()},
                                                    {tall0.get(), tall1.get()},
                                                    {tall0.get(), tall1.get()},
                                                    {short0.get(), short1.get()}});
    ASSERT_EQ(run.out.bands.size(), 4u);
    const CBandData& board = *run.out.bands[3];
    ASSERT_EQ(board.m_validLen, 6 * kF);
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(board.m_buffer[(f * kF + 7) * 2 + k], 0) << "frame " << f;
    EXPECT_EQ(board.m_buffer[(2 * kF + 0) * 2 + 0], short0->m_buffer[4]);
}

// Lo2 through the job generator; Lo3 by unit id, every band copied, the fire count unrounded.
struct SLoJobRun
{
    // Owns the input pools the generator gets raw pointers to. Declare the run before the
    // generator: locals are destroyed in reverse order, so the pools then outlive it.
    std::vector<std::unique_ptr<SProducer>> producers;
    SDrained out;
    std::string log;
};
// Fills a run passed by reference instead of returning one, because ASSERT_TRUE needs a function
// returning void. The bands are taken over, so a test that compares with them later must copy them
// first.
void LoJob_Run(SLoJobRun& run, UnitData2BoardData_Job& generator, std::vector<std::unique_ptr<CBandData>> bands,
               bool jumpWhiteX = false)
{
    UnitData2BoardData_Job::SInParam param;
    param.jumpWhite_X = jumpWhiteX;
    for (auto& band : bands)
    {
        // One producer and one pool of a single band per unit band, so each entry of the input
        // list stands for one unit.
        auto producer = std::make_unique<SProducer>(1);
        producer->bands.push_back(std::move(band));
        param.inputProcessor_list.push_back(producer->pool.get());
        // The thread captures the address of the producer. Moving the unique_ptr into the list
        // afterwards leaves the object where it is, so the running thread stays valid.
        producer->Start();
        run.producers.push_back(std::move(producer));
    }
    const std::string mark = Log_Mark();
    ASSERT_TRUE(generator.Create(param));
    run.out = Drain(generator);
    EXPECT_TRUE(generator.Wait_Exit(30000));
    for (auto& producer : run.producers)
    {
        // A refusing generator may leave a producer waiting for an empty band. The flag lets that
        // wait end; otherwise Join could block.
        producer->pool->complete_flag_set();
        producer->Join();
        // Checked after the join, when the producer can no longer move bands between the lists. It
        // holds for refused runs too: a generator that stops must still give back the band it
        // took.
        EXPECT_TRUE(producer->AllBack());
    }
    run.log = Log_After(mark);
}

TEST_F(GeneratorTest, Lo3ByUnitIdWithoutSkipping)
{
    maptest::Words_Set(kLo3);
    MapIds_Set({{2, -1}, {5, 0}});
    auto a = Unit_Make(8, 5, 2, 41); // no map id: Lo3 does not ask
    auto b = Unit_Make(8, 5, 5, 42);
    // Lo2 would skip this band for its mark and the other for its map id of -1. Here both are
    // expected in the slots of their unit ids, 2 and 5.
    b->empty(true);
    // Taken before the move, since LoJob_Run hands the originals to its producers.
    const auto ca = Copy(*a), cb = Copy(*b);
    SLoJobRun run;
    Unit2Board_Lo3_Job generator(EDotSizeMode::_3_Big);
    std::vector<std::unique_ptr<CBandData>> bands;
    bands.push_back(std::move(a));
    bands.push_back(std::move(b));
    LoJob_Run(run, generator, std::move(bands));
    ASSERT_EQ(run.out.bands.size(), 1u);
    const CBandData& board = *run.out.bands[0];
    EXPECT_EQ(board.fireCount(), 5);
    // The fire count stays 5, but the buffer still holds whole words: 5 bytes need 3 frames, so 2
    // * 8 * 3 = 48 bytes.
    ASSERT_EQ(board.m_validLen, 2 * kF * 3);
    for (int s = 0; s < kF; ++s)
        for (int i = 0; i < 6; ++i)
        {
            const CBandData* src = s == 2 ? ca.get() : s == 5 ? cb.get() : nullptr;
            // Byte 5 is the second half of the last word, beyond the 5 lines of the band, and must
            // be zero in the used slots too.
            const uint8_t want = src != nullptr && i < 5 ? src->m_buffer[i] : 0;
            EXPECT_EQ(board.m_buffer[((i / 2) * kF + s) * 2 + i % 2], want) << "slot " << s << " byte " << i;
        }
}

TEST_F(GeneratorTest, LoJobRefusals)
{
    struct SRow
    {
        const char* what;
        bool lo3;
        int unitId;
        int mapId;
        int emptyStart;
        const char* logged;
    };
    // The band has 6 lines, so 7 empty ones give the fire count 6 - 7 = -1. The first row has the
    // valid map id 0, so its refusal can come only from unit id 8, the first beyond slots 0 to 7.
    const SRow rows[] = {
        {"Lo3: unit id beyond the frame", true, kF, 0, 0, "failure: slot 8 outside 0..7"},
        {"Lo2: map id beyond the frame", false, 1, kF + 3, 0, "failure: slot 11 outside 0..7"},
        {"Lo2: negative empty pixels", false, 1, 2, -2, "failure: unit 1: region"},
        {"Lo2: more empty lines than lines", false, 1, 2, 7, "failure: fire count -1"},
        {"Lo3: more empty lines than lines", true, 1, 2, 7, "failure: fire count -1"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        maptest::Words_Set(row.lo3 ? kLo3 : kLo2);
        MapIds_Set({{row.unitId, row.mapId}});
        auto band = Unit_Make(8, 6, row.unitId, 5);
        // The board band takes the empty pixels of the first band (pattern) or, with jump-white X, the
        // smallest of the input bands' (job).
        band->emptyPixel_start(row.emptyStart);
        std::unique_ptr<UnitData2BoardData_Base> generator;
        SDrained out;
        std::string log;
        // In this table the kind also picks the generator class: Lo3 rows run the job generator
        // and Lo2 rows the pattern generator. The state expected in the log at the end differs
        // accordingly.
        if (row.lo3)
        {
            SLoJobRun run;
            auto job = std::make_unique<Unit2Board_Lo3_Job>(EDotSizeMode::_3_Big);
            std::vector<std::unique_ptr<CBandData>> bands;
            bands.push_back(std::move(band));
            LoJob_Run(run, *job, std::move(bands), true);
            out = std::move(run.out);
            log = run.log;
        }
        else
        {
            Unit2Board_Lo2_Pattern pattern(EDotSizeMode::_3_Big);
            SPatternRun run = Pattern_Run(pattern, {{band.get()}});
            out = std::move(run.out);
            log = run.log;
        }
        // A refusal must deliver nothing and must not look like a normal end, so both the missing
        // completion and the empty output are checked.
        EXPECT_FALSE(out.complete);
        EXPECT_TRUE(out.bands.empty());
        EXPECT_NE(log.find(row.logged), std::string::npos) << log;
        EXPECT_NE(log.find(row.lo3 ? "m_processState = 10" : "m_processState = 9"), std::string::npos);
    }
}

// Jump-white X marks a blank unit band empty with its whole width (8 pixels) as the empty pixels at both
// ends: a band set of such bands counts 16 empty lines of its 7. It is placed whole and blank, as the
// data-map generation places it, and the board band counts no empty pixel, so the print preparation
// leaves its X start. One band with data keeps the cut between the smallest counts.
TEST_F(GeneratorTest, LoWhiteBandSetIsPlacedWhole)
{
    Origin_Set(ELocationType_X::Left);
    enum EGenerator
    {
        Lo2Job,
        Lo3Job,
        Lo2Pattern
    };
    struct SRow
    {
        const char* what;
        EGenerator generator;
        bool inked; // the second band holds data, 1 empty pixel at each end
        int fireCount;
        int emptyPixels;
        int length;
    };
    // Uncut, the 7 lines give 8 for Lo2 (rounded up) and 7 for Lo3; both need 4 frames, 64 bytes.
    // With one inked band the smallest counts are 1 and 1, so 7 - 2 = 5 lines round up to 6 and
    // take 48 bytes.
    const SRow rows[] = {
        {"Lo2 job", Lo2Job, false, 8, 0, kF * 8},
        {"Lo3 job", Lo3Job, false, 7, 0, 2 * kF * 4},
        {"Lo2 pattern", Lo2Pattern, false, 8, 0, kF * 8},
        {"Lo2 job, one band with data", Lo2Job, true, 6, 1, kF * 6},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        maptest::Words_Set(row.generator == Lo3Job ? kLo3 : kLo2);
        std::vector<std::unique_ptr<CBandData>> bands;
        for (int unit : {0, 1})
        {
            auto band = Unit_Make(8, 7, unit, 60u + unsigned(unit));
            band->emptyPixel_start(8);
            band->emptyPixel_end(8);
            band->empty(true);
            // Unit_Make fills the band with random bytes; clearing them makes the content agree
            // with the empty mark.
            std::fill(band->m_buffer, band->m_buffer + band->m_validLen, uint8_t(0));
            bands.push_back(std::move(band));
        }
        if (row.inked)
        {
            // Replaces the second blank band. The first stays blank with 8 empty pixels at each
            // end, so the cut must come from the smaller counts of this one.
            bands[1] = Lo_Band(1, 62);
            bands[1]->ScanDir_X(EScanDirection_X::Left2Right);
        }
        SDrained out;
        if (row.generator == Lo2Pattern)
        {
            Unit2Board_Lo2_Pattern generator(EDotSizeMode::_3_Big);
            out = std::move(Pattern_Run(generator, {{bands[0].get(), bands[1].get()}}).out);
        }
        else
        {
            SLoJobRun run;
            std::unique_ptr<UnitData2BoardData_Job> generator;
            if (row.generator == Lo3Job)
                generator = std::make_unique<Unit2Board_Lo3_Job>(EDotSizeMode::_3_Big);
            else
                generator = std::make_unique<Unit2Board_Lo2_Job>(EDotSizeMode::_3_Big);
            LoJob_Run(run, *generator, std::move(bands), true);
            out = std::move(run.out);
        }
        EXPECT_TRUE(out.complete);
        // Continues with the next row instead of using ASSERT, which would end the whole test, and
        // keeps the access to the first band below valid.
        if (out.bands.size() != 1u)
        {
            ADD_FAILURE() << out.bands.size() << " board bands";
            continue;
        }
        const CBandData& board = *out.bands[0];
        EXPECT_EQ(board.fireCount(), row.fireCount);
        EXPECT_EQ(board.emptyPixel_start(), row.emptyPixels);
        EXPECT_EQ(board.emptyPixel_end(), row.emptyPixels);
        ASSERT_EQ(board.m_validLen, row.length);
        if (!row.inked)
        {
            EXPECT_TRUE(AllZero(board.m_buffer, board.m_validLen));
        }
    }
}

TEST_F(GeneratorTest, Lo2JobTakesTheSlotFromTheMapId)
{
    maptest::Words_Set(kLo2);
    Origin_Set(ELocationType_X::Left);
    // Map id and unit id differ on purpose: a slot taken from the unit id would put the data in
    // slot 4 and fail the comparison.
    MapIds_Set({{4, 6}});
    auto band = Unit_Make(8, 4, 4, 51);
    const auto copy = Copy(*band);
    SLoJobRun run;
    Unit2Board_Lo2_Job generator(EDotSizeMode::_3_Big);
    std::vector<std::unique_ptr<CBandData>> bands;
    bands.push_back(std::move(band));
    LoJob_Run(run, generator, std::move(bands));
    ASSERT_EQ(run.out.bands.size(), 1u);
    EXPECT_TRUE(run.out.complete);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(run.out.bands[0]->m_buffer[((i / 2) * kF + 6) * 2 + i % 2], copy->m_buffer[i]);
}
} // namespace
