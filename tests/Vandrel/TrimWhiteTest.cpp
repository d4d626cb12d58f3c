// White-margin removal (normal, Lo1 and Lo2 forms) and the adjustment of a held pass to the next one
// (blank fires, or extra carriage travel for the Lo forms). Records carry bytes that name their fire,
// so each row sees which fires were kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "DravikFixture.h"
#include "PrepareSupport.h"
#include "PrintProcessSupport.h"
#include "TessalineFixture.h"

using namespace preparetest;
using settingstest::CErrorLogMark;

namespace
{
constexpr int kXStep = 4;

class TrimWhiteTest : public tessalinetest::CTessalineTest
{
protected:
    void SetUp() override
    {
        CTessalineTest::SetUp();
        Words_Set(2, 0, 0); // by pixel: one line is one fire
        JumpWhite_Store(true, false);
    }

    // A print band of `fires` lines of `bytesPerFire` bytes (as Fires_Record), prepared by the process.
    static BandInfo_Base Whites_Record(int fires, int bytesPerFire, EScanDirection_X direction, int start, int end)
    {
        BandInfo_Base record = Fires_Record(fires, bytesPerFire, direction);
        CBandData::SProperty g;
        g.Width = bytesPerFire * 8;
        g.Height = fires;
        g.BitsPerPixel = 1;
        g.BytesPerLine = bytesPerFire;
        g.AlignBytesPerLine = 1;
        record.bandData_Property(g);
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        attributes.emptyPixel_start = start;
        attributes.emptyPixel_end = end;
        record.bandData_Property_1(attributes);
        return record;
    }
};

struct STrimRow
{
    const char* what;
    bool jumpWhite;
    int start, end;
    EScanDirection_X direction;
    ELocationType_X origin;
    int fires;             // after
    int firstFire;         // first fire kept
    int xShift;            // start moved by, in fire steps
};
} // namespace

// Normal form over 100 fires of 3 bytes, X origin 1000 (the start the preparation gives).
TEST_F(TrimWhiteTest, NormalFormCutsPairsOfWhiteFires)
{
    const auto L2R = EScanDirection_X::Left2Right;
    const auto R2L = EScanDirection_X::Right2Left;
    const auto Left = ELocationType_X::Left;
    const auto Right = ELocationType_X::Right;
    const STrimRow rows[] = {
        {"switch off", false, 3, 0, L2R, Left, 100, 0, 0},
        {"no whites", true, 0, 0, L2R, Left, 100, 0, 0},
        {"negative whites summing to 0", true, -2, 2, L2R, Left, 100, 0, 0},
        {"start 3, away from a left origin", true, 3, 0, L2R, Left, 98, 2, 2},
        {"start 3, toward a right origin", true, 3, 0, L2R, Right, 98, 2, 0},
        {"start 1 end 2: cut at the end only, away", true, 1, 2, L2R, Left, 98, 0, 0},
        {"start 1 end 2: cut at the end only, toward", true, 1, 2, R2L, Left, 98, 0, 2},
        {"start 0 end 3", true, 0, 3, L2R, Left, 98, 0, 0},
        {"right to left, away from a right origin", true, 4, 6, R2L, Right, 90, 4, 4},
        {"right to left, toward a left origin", true, 4, 6, R2L, Left, 90, 4, 6},
        {"two fires left", true, 50, 49, L2R, Left, 2, 49, 49},
    };
    for (const STrimRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        OriginType_Store(row.origin);
        CPrepareProcess process;
        process.XOrigin_Set(1000);
        process.Answers().jumpWhite = row.jumpWhite;
        BandInfo_Base record = Whites_Record(100, 3, row.direction, row.start, row.end);
        CErrorLogMark log;
        ASSERT_TRUE(process.PrepareBand(record));
        EXPECT_EQ(record.FireCount_Get(), row.fires);
        EXPECT_EQ(Fires_Of(record, 3), Range(row.firstFire, row.fires));
        const int bidir = row.direction == L2R ? Param().UnitInfo_Horizon().Bidir_PrinterResolution() : 0;
        EXPECT_EQ(record.XStartPrintPos_Get(), 1000 + bidir + row.xShift * kXStep);
        EXPECT_EQ(record.bandData_Property().Height, 100);
        EXPECT_EQ(log.Text(), "");
    }
}

// Lo1 with 2 bits per fire holds 4 fires a line: whites round down to whole lines.
TEST_F(TrimWhiteTest, Lo1FormCutsWholeLines)
{
    const auto L2R = EScanDirection_X::Left2Right;
    const STrimRow rows[] = {
        // fires and first fire here count lines of 4 fires; xShift counts fires.
        {"start 5 end 7", true, 5, 7, L2R, ELocationType_X::Left, 23, 1, 4},
        {"start 5 end 7, toward the origin", true, 5, 7, L2R, ELocationType_X::Right, 23, 1, 4},
        {"start 9 end 0", true, 9, 0, L2R, ELocationType_X::Left, 23, 2, 8},
        {"start 0 end 9, toward", true, 0, 9, L2R, ELocationType_X::Right, 23, 0, 8},
        {"less than a line each", true, 3, 3, L2R, ELocationType_X::Left, 25, 0, 0},
        {"switch off", false, 8, 8, L2R, ELocationType_X::Left, 25, 0, 0},
    };
    for (const STrimRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        OriginType_Store(row.origin);
        CPrepareProcess process(EProcedure::Lo1);
        process.XOrigin_Set(1000);
        process.Answers().jumpWhite = row.jumpWhite;
        BandInfo_Base record = Whites_Record(25, 3, row.direction, row.start, row.end);
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        attributes.bitsPerPixel_actual = 2;
        record.bandData_Property_1(attributes);
        ASSERT_TRUE(process.PrepareBand(record));
        const int cut = row.jumpWhite ? (row.start / 4 + row.end / 4) * 4 : 0;
        EXPECT_EQ(record.FireCount_Get(), 100 - cut);
        EXPECT_EQ(Fires_Of(record, 3), Range(row.firstFire, row.fires));
        const int bidir = Param().UnitInfo_Horizon().Bidir_PrinterResolution();
        EXPECT_EQ(record.XStartPrintPos_Get(), 1000 + bidir + row.xShift * kXStep);
    }
}

// Lo2 keeps its fire count and data; only the start moves.
TEST_F(TrimWhiteTest, Lo2FormMovesOnlyTheStart)
{
    const struct
    {
        EScanDirection_X direction;
        ELocationType_X origin;
        int xShift;
    } rows[] = {
        {EScanDirection_X::Left2Right, ELocationType_X::Left, 5},
        {EScanDirection_X::Left2Right, ELocationType_X::Right, 7},
        {EScanDirection_X::Right2Left, ELocationType_X::Left, 7},
        {EScanDirection_X::Right2Left, ELocationType_X::Right, 5},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << int(row.direction) << ", origin " << int(row.origin));
        OriginType_Store(row.origin);
        CPrepareProcess process(EProcedure::Lo2);
        process.XOrigin_Set(1000);
        process.Answers().jumpWhite = true;
        BandInfo_Base record = Whites_Record(40, 3, row.direction, 5, 7);
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        attributes.fireCount = 40;
        record.bandData_Property_1(attributes);
        ASSERT_TRUE(process.PrepareBand(record));
        EXPECT_EQ(record.FireCount_Get(), 40);
        EXPECT_EQ(record.ByteCountOfEachFire_Get(), 0);
        EXPECT_EQ(Fires_Of(record, 3), Range(0, 40));
        const int bidir =
            row.direction == EScanDirection_X::Left2Right ? Param().UnitInfo_Horizon().Bidir_PrinterResolution() : 0;
        EXPECT_EQ(record.XStartPrintPos_Get(), 1000 + bidir + row.xShift * kXStep);
    }
}

// A band white over all its fires (X white skipping on, Y off) is sent as it is, pass and Y step kept;
// the two switches go to the Info log and nothing to the Error log.
TEST_F(TrimWhiteTest, WholeWhiteBandIsSentUntrimmed)
{
    OriginType_Store(ELocationType_X::Left);
    const struct
    {
        const char* what;
        EProcedure procedure;
        int start, end;
    } rows[] = {
        {"normal, whites equal to the fires", EProcedure::Normal, 60, 40},
        {"normal, whites beyond the fires", EProcedure::Normal, 100, 100},
        {"Lo1, whites equal to the fires", EProcedure::Lo1, 48, 52},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CPrepareProcess process(row.procedure);
        process.XOrigin_Set(1000);
        process.Answers().jumpWhite = true;
        BandInfo_Base record = Whites_Record(row.procedure == EProcedure::Lo1 ? 25 : 100, 3,
                                             EScanDirection_X::Right2Left, row.start, row.end);
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        attributes.bitsPerPixel_actual = 2;
        attributes.yStep = 321;
        record.bandData_Property_1(attributes);
        const std::vector<int> fires = Fires_Of(record, 3);
        const std::string marker = draviktest::Log_Mark();
        CErrorLogMark log;
        ASSERT_TRUE(process.PrepareBand(record));
        EXPECT_EQ(record.FireCount_Get(), 100);
        EXPECT_EQ(Fires_Of(record, 3), fires);
        EXPECT_EQ(record.XStartPrintPos_Get(), 1000);
        EXPECT_EQ(record.bandData_Property_1().yStep, 321);
        EXPECT_EQ(log.Text().find("failure"), std::string::npos) << log.Text();
        const std::string info = draviktest::Log_After(marker, "Info");
        EXPECT_NE(info.find(" jumpWhite_x = true jumpWhite_y = false"), std::string::npos) << info;
    }
}

// Cuts that would read outside the record's valid bytes, negative white counts and starts outside int
// fail with "failure" before anything changes; a start below 0 fails after the cut, as the band then
// cannot be printed anyway.
TEST_F(TrimWhiteTest, CutsOutsideTheDataFail)
{
    OriginType_Store(ELocationType_X::Left);
    const struct
    {
        const char* what;
        EProcedure procedure;
        int start, end, validFires, bitsActual;
        int xOrigin;
        bool changed;
    } rows[] = {
        {"negative start white", EProcedure::Normal, -3, 5, 100, 1, 1000, false},
        {"negative end white", EProcedure::Normal, 6, -2, 100, 1, 1000, false},
        {"Lo1, negative end white", EProcedure::Lo1, 12, -4, 25, 2, 1000, false},
        {"data shorter than the fires", EProcedure::Normal, 2, 2, 50, 1, 1000, false},
        {"Lo1, data shorter than the lines", EProcedure::Lo1, 4, 4, 10, 2, 1000, false},
        {"Lo1, no bits per pixel", EProcedure::Lo1, 4, 4, 25, 0, 1000, false},
        {"start below 0", EProcedure::Normal, 2, 0, 100, 1, -20, true},
        {"start beyond int", EProcedure::Normal, 0, 2, 100, 1, INT_MAX - 4, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CPrepareProcess process(row.procedure);
        process.Answers().jumpWhite = true;
        process.XOrigin_Set(row.xOrigin);
        BandInfo_Base record = Whites_Record(row.validFires, 3, EScanDirection_X::Right2Left, row.start, row.end);
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        attributes.bitsPerPixel_actual = row.bitsActual;
        record.bandData_Property_1(attributes);
        CBandData::SProperty g = record.bandData_Property();
        g.Height = row.procedure == EProcedure::Lo1 ? 25 : 100;
        record.bandData_Property(g);
        const std::vector<int> fires = Fires_Of(record, 3);
        CErrorLogMark log;
        EXPECT_FALSE(process.PrepareBand(record));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        if (row.changed)
        {
            EXPECT_EQ(record.FireCount_Get(), 98);
            EXPECT_EQ(record.XStartPrintPos_Get(), -20);
            EXPECT_EQ(Fires_Of(record, 3), Range(2, 98));
        }
        else
            EXPECT_EQ(Fires_Of(record, 3), fires);
    }
}

namespace
{
// A held pass (`fires` fires of 2 bytes) and the next one, running the given ways from their starts.
struct SPassPair
{
    BandInfo_Base current;
    BandInfo_Base next;
};

SPassPair Passes(EScanDirection_X currentDir, int currentStart, int currentFires, EScanDirection_X nextDir,
                 int nextStart, int nextFires)
{
    SPassPair pair{Fires_Record(currentFires, 2, currentDir), Fires_Record(nextFires, 2, nextDir)};
    pair.current.XStartPrintPos_Set(currentStart);
    pair.next.XStartPrintPos_Set(nextStart);
    pair.current.x_increaseDistance(77);
    return pair;
}
} // namespace

// Blank fires extend a held pass to where the next, opposite pass begins (gaps above 500 pixels only);
// the Lo forms give the carriage that travel instead. X origin on the left: a left-to-right pass runs
// away from it and ends at its end position, a right-to-left one ends at its start.
TEST_F(TrimWhiteTest, NextBandAdjustment)
{
    OriginType_Store(ELocationType_X::Left);
    const auto L2R = EScanDirection_X::Left2Right;
    const auto R2L = EScanDirection_X::Right2Left;
    const struct
    {
        const char* what;
        int xStep;
        EScanDirection_X currentDir;
        int currentStart, currentFires;
        EScanDirection_X nextDir;
        int nextStart, nextFires;
        bool nextIsMove;
        int blank, newStart; // blank fires appended; the held pass's start afterwards
        int travel;          // Lo forms: x_increaseDistance afterwards
    } rows[] = {
        {"same direction", kXStep, L2R, 0, 100, L2R, 0, 350, false, 0, 0, 77},
        {"next is a move", kXStep, L2R, 0, 100, R2L, 0, 350, true, 0, 0, 77},
        {"away, ends 400 before the next", kXStep, L2R, 0, 100, R2L, 0, 200, false, 0, 0, 400},
        {"away, ends 1000 before the next", kXStep, L2R, 0, 100, R2L, 0, 350, false, 250, 0, 1000},
        {"away, ends beyond the next", kXStep, L2R, 0, 100, R2L, 0, 50, false, 0, 0, 0},
        {"away, gap above 500 below one step", 600, L2R, 0, 10, R2L, 550, 10, false, 0, 0, 550},
        {"toward, next starts 1000 before", kXStep, R2L, 2000, 100, L2R, 1000, 100, false, 250, 1000, 1000},
        {"toward, next starts 400 before", kXStep, R2L, 2000, 100, L2R, 1600, 100, false, 0, 2000, 400},
        {"toward, next starts after", kXStep, R2L, 2000, 100, L2R, 2500, 100, false, 0, 2000, 0},
        {"toward, 1003 before: whole steps only", kXStep, R2L, 2000, 100, L2R, 997, 100, false, 250, 1000, 1003},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        for (const EProcedure procedure : {EProcedure::Normal, EProcedure::Lo1})
        {
            SCOPED_TRACE(procedure == EProcedure::Normal ? "blank fires" : "carriage travel");
            CPrepareProcess process(procedure);
            process.XStep_Set(row.xStep);
            SPassPair pair =
                Passes(row.currentDir, row.currentStart, row.currentFires, row.nextDir, row.nextStart, row.nextFires);
            if (row.nextIsMove)
                pair.next.type(EBandInfoType::Move);
            const BandInfo_Base next = pair.next;
            ASSERT_TRUE(process.AdjustCurBand_ByNextBandStartPos(pair.current, pair.next));
            std::vector<int> fires = Range(0, row.currentFires);
            if (procedure == EProcedure::Normal)
            {
                fires.insert(fires.end(), row.blank, -1);
                EXPECT_EQ(pair.current.FireCount_Get(), row.currentFires + row.blank);
                EXPECT_EQ(pair.current.XStartPrintPos_Get(), row.newStart);
                EXPECT_EQ(pair.current.x_increaseDistance(), 77);
                const ExpandBuffer& data = pair.current.expandBuffer();
                EXPECT_TRUE(std::all_of(data.m_buffer + row.currentFires * 2, data.m_buffer + data.m_validLen,
                                        [](uint8_t b) { return b == 0; }));
            }
            else
            {
                EXPECT_EQ(pair.current.FireCount_Get(), row.currentFires);
                EXPECT_EQ(pair.current.XStartPrintPos_Get(), row.currentStart);
                EXPECT_EQ(pair.current.x_increaseDistance(), row.travel);
            }
            EXPECT_EQ(Fires_Of(pair.current, 2), fires);
            EXPECT_EQ(pair.next.XStartPrintPos_Get(), next.XStartPrintPos_Get());
            EXPECT_EQ(pair.next.FireCount_Get(), next.FireCount_Get());
        }
    }
}

// An x step below 1 or an extension whose length leaves int fails with "failure", the held pass
// unchanged.
TEST_F(TrimWhiteTest, NextBandAdjustmentRefusesWhatCannotBeSized)
{
    OriginType_Store(ELocationType_X::Left);
    const struct
    {
        const char* what;
        int xStep, nextStart, bytesPerFire;
    } rows[] = {
        {"x step 0", 0, 0, 2},
        {"x step -4", -4, 0, 2},
        {"bytes beyond int", kXStep, 2000000000, 8},
        {"negative bytes per fire", kXStep, 4000, -2},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CPrepareProcess process;
        process.XStep_Set(row.xStep);
        SPassPair pair = Passes(EScanDirection_X::Left2Right, 0, 100, EScanDirection_X::Right2Left, row.nextStart, 0);
        pair.current.ByteCountOfEachFire_Set(row.bytesPerFire);
        CErrorLogMark log;
        EXPECT_FALSE(process.AdjustCurBand_ByNextBandStartPos(pair.current, pair.next));
        EXPECT_TRUE(log.Has(",AdjustCurBand_fireCount_ByNextBandStartPos,")) << log.Text();
        EXPECT_EQ(pair.current.FireCount_Get(), 100);
        EXPECT_EQ(pair.current.XStartPrintPos_Get(), 0);
        EXPECT_EQ(Fires_Of(pair.current, 2), Range(0, 100));
    }
}

// A whole print with X and Y white skipping: the first pass is trimmed and, held back, extended with
// blank fires up to the end of the next (opposite) pass; that next pass is white over all its fires and
// reaches the sender untrimmed instead of ending the print; the last goes out as it is.
using WhiteSkipPrintTest = printtest::PrintProcessTest;

TEST_F(WhiteSkipPrintTest, WhiteSkippingOverAWholePrint)
{
    Words_Set(2, 0, 0);
    OriginType_Store(ELocationType_X::Left);
    JumpWhite_Store(true, true);
    const auto record = [](int index, int fires, EScanDirection_X direction, int start, int end) {
        BandInfo_Base band = Fires_Record(fires, 3, direction);
        CBandData::SProperty g;
        g.Width = 24;
        g.Height = fires;
        g.BitsPerPixel = 1;
        g.BytesPerLine = 3;
        g.AlignBytesPerLine = 1;
        band.bandData_Property(g);
        CBandData::SProperty_1 attributes = band.bandData_Property_1();
        attributes.Index = index;
        attributes.yStep = 10 + index;
        attributes.emptyPixel_start = start;
        attributes.emptyPixel_end = end;
        band.bandData_Property_1(attributes);
        return band;
    };
    printtest::SDataAnswers answers;
    answers.jumpWhiteX = true;
    printtest::SProcessOptions options;
    options.realPreparation = true;
    const auto log = std::make_shared<printtest::SSenderLog>();
    printtest::SenderHook hook(log);
    CErrorLogMark errors;
    printtest::CTestPrintProcess process({record(1, 100, EScanDirection_X::Left2Right, 10, 20),
                                          record(2, 400, EScanDirection_X::Right2Left, 150, 250),
                                          record(3, 100, EScanDirection_X::Left2Right, 0, 0)},
                                         answers, options);
    ASSERT_TRUE(printtest::RunPrint(process));
    EXPECT_EQ(errors.Text().find("m_processState"), std::string::npos) << errors.Text();

    const std::vector<printtest::STaken> taken = log->Taken();
    ASSERT_EQ(taken.size(), 3u);
    const int xStep = process.XStep();
    ASSERT_EQ(xStep, 2); // 1440 / 720
    const int origin = taken[2].xStart;
    // Pass 1: 70 fires kept, its start moved by the 10 start whites; it ends 70 fires on, 640 pixels
    // before pass 2 (400 fires from the origin) ends, so 320 blank fires are appended.
    EXPECT_EQ(taken[0].index, 1);
    EXPECT_EQ(taken[0].xStart, origin + 10 * xStep);
    EXPECT_EQ(taken[0].fireCount, 70 + 320);
    EXPECT_EQ(taken[0].byteCountOfEachFire, 3);
    // Pass 2: white over all its fires, sent whole with its Y step.
    EXPECT_EQ(taken[1].index, 2);
    EXPECT_EQ(taken[1].fireCount, 400);
    EXPECT_EQ(taken[1].xStart, origin);
    EXPECT_EQ(taken[1].yStep, 12);
    EXPECT_EQ(taken[2].fireCount, 100);
    EXPECT_EQ(taken[2].byteCountOfEachFire, 3);
}
