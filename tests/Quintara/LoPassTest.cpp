// The per-pass board protocol of the flatbed sender against the emulated head and main boards: the
// carriage moves of a sequence of passes (positioning only when needed, the first without a UV range),
// the combine direction, the fired-column and jet-out checks, the Y step and the repeated pass move.
#include "LoBandFixture.h"

#include <algorithm>
#include <array>

#include "CSerialize_DPConfig.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_PrinterProperty.h"
#include "PS_Helper.h"

namespace
{
using namespace lobandtest;

class LoPassTest : public LoBandTest
{
protected:
    // Wide passes: 400 fires of 2 pixels, 800 pixels printed.
    static SRecordShape Pass(EScanDirection_X dir, int32_t xStart, int32_t fireCount = 400)
    {
        SRecordShape shape = Band(0, dir, xStart);
        shape.fireCount = fireCount;
        return shape;
    }

    static size_t Occurrences(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

constexpr auto L2R = EScanDirection_X::Left2Right;
constexpr auto R2L = EScanDirection_X::Right2Left;

struct SMove
{
    int direction;
    uint32_t length;
    bool operator==(const SMove&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SMove& m)
{
    return out << (m.direction > 0 ? "+" : "-") << m.length;
}

// Run-up 100 pixels, lamp distances 0. A positive pass is positioned at xStart - 100 and driven to
// xStart + 800 + 100; a negative one at xStart + 900 and driven to xStart - 100.
TEST_F(LoPassTest, CarriageMovesAndUvRangesOfASequenceOfPasses)
{
    const struct
    {
        const char* name;
        std::vector<SRecordShape> bands;
        std::vector<SMove> moves;
        std::vector<std::pair<uint32_t, uint32_t>> ranges; // the printed span of each curing move
        size_t firstCuringMove;                             // moves before it write no range
    } cases[] = {
        {"first band, then the other direction from where the pass ended, then beyond and within 500",
         {Pass(L2R, 1000), Pass(R2L, 1000), Pass(L2R, 200), Pass(R2L, 300)},
         // 1: positioned to 900 (first band, no range), pass to 1900. 2: at 1900 = its start, pass to
         // 900. 3: 900 is 800 beyond its start 100: back to it, pass to 1100. 4: 1100 is 100 short of
         // its start 1200 (within 500): no positioning, pass to 200.
         {{+1, 900}, {+1, 1000}, {-1, 1000}, {-1, 800}, {+1, 1000}, {-1, 900}},
         {{1000, 1800}, {1000, 1800}, {200, 1000}, {200, 1000}, {300, 1100}},
         1},
        {"negative moves longer than the position end at 0",
         // An X move band from 200 (where the first case ended) to 600. 1: to -40 from 600: 600 pulses
         // only, then the pass to 960. 2: 960 is within 500 of its start 950; the pass to -50 runs 960
         // pulses only.
         {Move(EMotorId::X, EAxisPosition::TargetPosition, 0, 600), Pass(L2R, 60), Pass(R2L, 50)},
         {{+1, 400}, {-1, 600}, {+1, 960}, {-1, 960}},
         {{60, 860}, {50, 850}},
         2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        draviktest::Emu().Flatbed_Records_Clear();
        ASSERT_TRUE(Job_Start(c.bands));
        ASSERT_TRUE(Job_Ends());
        const auto printBands = std::count_if(c.bands.begin(), c.bands.end(),
                                              [](const SRecordShape& b) { return b.type == EBandInfoType::PrintData; });
        EXPECT_EQ(m_bands->BandsPrinted(), static_cast<int32_t>(printBands)) << Join(Steps());
        // No pass is driven again: one that ends at 0 instead of below it has not stopped short.
        EXPECT_EQ(Count(Steps(), "BandCmd_Process_CarMove2Printing"), static_cast<size_t>(printBands));
        std::vector<SMove> moves;
        for (const SEmuMotorMove& m : Moves(EEmuMotor::X))
            moves.push_back({m.Direction, m.Length});
        EXPECT_EQ(moves, c.moves);
        // Every curing X move writes the range of its pass before it starts (a move band's clearing of
        // the range left out).
        std::vector<SEmuUvRecord> ranges;
        for (const SEmuUvRecord& r : UvRecords(EEmuUvKind::Range))
            if (r.Range[0] != 0x7FFFFFFFu)
                ranges.push_back(r);
        const auto xMoves = Moves(EEmuMotor::X);
        ASSERT_EQ(ranges.size(), c.ranges.size());
        for (size_t i = 0; i < ranges.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(ranges[i].Range[0], c.ranges[i].first);
            EXPECT_EQ(ranges[i].Range[1], c.ranges[i].second);
            ASSERT_LT(c.firstCuringMove + i, xMoves.size());
            EXPECT_LE(ranges[i].ClockMs, xMoves[c.firstCuringMove + i].StartMs);
            if (c.firstCuringMove + i > 0)
            {
                EXPECT_GE(ranges[i].ClockMs, xMoves[c.firstCuringMove + i - 1].StartMs);
            }
        }
        Sender_End();
    }
}

TEST_F(LoPassTest, CombineDirectionByDataProcedureKindAndPrintType)
{
    // The board's combine flag is bit 0 of 0x4175.
    const struct
    {
        int kind;
        EPrintType printType;
        EScanDirection_X dir;
        int expected; // -1: not written
    } cases[] = {
        {13, EPrintType::Job_Scanning, R2L, 1}, {13, EPrintType::Pattern_Test, R2L, 0},
        {11, EPrintType::Job_Scanning, L2R, 0}, {14, EPrintType::Pattern_Test, L2R, 1},
        {12, EPrintType::Job_Scanning, R2L, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(static_cast<int>(c.printType));
        SDPOption_Common option = GC_Helper::DPOption().Common();
        option.Words[SDPOption_Common::Word_DataProcedureKind] = c.kind;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
        ASSERT_TRUE(Tessaline::PrintParam().PrintType(c.printType));
        std::vector<int> written;
        std::mutex mutex;
        draviktest::Emu().Register_HookWrite_Set(0x4175, [&](uint16_t, uint8_t value) {
            std::lock_guard<std::mutex> lock(mutex);
            written.push_back(value & 1);
        });
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        ASSERT_TRUE(Job_Start({Pass(c.dir, 1000)}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(m_bands->BandsPrinted(), 1);
        Sender_End();
        draviktest::Emu().Register_HookWrite_Set(0x4175, {});
        std::lock_guard<std::mutex> lock(mutex);
        if (c.expected < 0)
            EXPECT_TRUE(written.empty());
        else
            EXPECT_EQ(written, std::vector<int>{c.expected});
    }
}

TEST_F(LoPassTest, FiredColumnsOneShortOfTheFireCountAreAFullPass)
{
    const struct
    {
        bool fault;
        bool logged;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fault);
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        if (c.fault)
            draviktest::Emu().HeadPass_Fault_Inject({EEmuPassFaultKind::FiredShort, 1, 3});
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Job_Start({Pass(L2R, 1000)}));
        ASSERT_TRUE(Job_Ends());
        // The band goes on either way.
        EXPECT_EQ(m_bands->BandsPrinted(), 1);
        const std::string info = Log_After(mark, "Info");
        EXPECT_EQ(info.find("nDevPrintColumn") != std::string::npos, c.logged) << info;
        if (c.logged)
        {
            EXPECT_NE(info.find("Error:nDevPrintColumn = 397, FireCount = 400"), std::string::npos) << info;
        }
        Sender_End();
    }
}

TEST_F(LoPassTest, JetOutMismatchIsLoggedWithTheRegisterDumpAndAWrapIsNot)
{
    // The first pass grows the board's total by 816 words fewer than it fired (0 - 16 wraps to
    // 0xFFFFFFF0); the second, correct one wraps the total past 2^32 and is silent.
    draviktest::Emu().HeadPass_Fault_Inject({EEmuPassFaultKind::JetOutOff, 1, -816});
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({Pass(L2R, 1000), Pass(R2L, 1000)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(m_bands->BandsPrinted(), 2);
    EXPECT_EQ(m_bands->JetOutPrev(), 784u);
    const std::string info = Log_After(mark, "Info");
    EXPECT_EQ(Occurrences(info, "Error: m_unJetOutNext = "), 1u) << info;
    EXPECT_NE(info.find("Error: m_unJetOutNext = 4294967280,realJetOut = 4294967280,Buffer_Valid_Len=800"),
              std::string::npos)
        << info;
    // The dump: 16 lines of 16 bytes in groups of four, each line ended by a carriage return.
    const size_t dump = info.find("[0x4100-0x410F]:");
    ASSERT_NE(dump, std::string::npos) << info;
    for (int line = 0; line < 16; ++line)
    {
        char head[32];
        std::snprintf(head, sizeof(head), "[0x41%02X-0x41%02X]:", line * 16, line * 16 + 15);
        EXPECT_EQ(Occurrences(info, head), 1u) << head;
    }
    const size_t lineEnd = info.find('\r', dump);
    ASSERT_NE(lineEnd, std::string::npos);
    const std::string first = info.substr(dump, lineEnd - dump);
    EXPECT_EQ(first.size(), std::string("[0x4100-0x410F]:").size() + 16 * 3 + 3 * 2) << first;
    EXPECT_EQ(Occurrences(first, " -"), 3u) << first;
}

TEST_F(LoPassTest, HeadBoard209SubtractsTheExtraFiresOfItsWordsRunningTotal)
{
    // W6 = 1, W0 = 4 and 100 fires (99 fired columns reported): 100 x 4 x 12 / 16 = 300 extra words a
    // pass. The board grows 5 words a fire (500 a pass) and each band holds 400 bytes (200 words):
    // only the running correction (300, then 600) makes both passes match.
    SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
    board.HeadBoardType = static_cast<EHeadBoardType>(209);
    ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
    SDPOption_Common option = GC_Helper::DPOption().Common();
    option.Words[6] = 1;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
    draviktest::Emu().HeadJetOut_WordsPerFire_Set(5);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start({Pass(L2R, 1000, 100), Pass(R2L, 1000, 100)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(m_bands->BandsPrinted(), 2);
    EXPECT_EQ(m_bands->JetOutExtra(), 600);
    EXPECT_EQ(m_bands->JetOutPrev(), 400u);
    const std::string info = Log_After(mark, "Info");
    EXPECT_EQ(info.find("Error: m_unJetOutNext"), std::string::npos) << info;
}

TEST_F(LoPassTest, TheYStepMovesYOrY2ByTheBandsSignedStep)
{
    const struct
    {
        int32_t yStep;
        bool doubleY;
        EEmuMotor motor;
        int direction;
    } cases[] = {{-120, false, EEmuMotor::Y0, -1}, {80, true, EEmuMotor::Y1, +1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.yStep);
        SAxisPrint_Y y = GC_Helper::AxisPrint().AxisPrint_y();
        y.DoubleY = c.doubleY;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(y, false));
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.DoubleY_Enable = dp.DoubleY_Print = c.doubleY;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        draviktest::Emu().Flatbed_Records_Clear();
        SRecordShape band = Pass(L2R, 1000);
        band.yStep = c.yStep;
        ASSERT_TRUE(Job_Start({band}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(m_bands->BandsPrinted(), 1);
        const auto moves = Moves(c.motor);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Direction, c.direction);
        EXPECT_EQ(moves[0].Length, static_cast<uint32_t>(std::abs(c.yStep)));
        Sender_End();
    }
}

TEST_F(LoPassTest, APassThatStopsShortIsDrivenOnExceptInDebugMode)
{
    for (bool debug : {false, true})
    {
        SCOPED_TRACE(debug);
        DebugMode_Set(debug);
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        draviktest::Emu().Flatbed_Records_Clear();
        // The pass move (900 to 1900) ends 300 pulses short, at 1600, before the firing end 1800.
        draviktest::Emu().HeadPass_Fault_Inject({EEmuPassFaultKind::MoveShort, 1, 300});
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Job_Start({Pass(L2R, 1000)}));
        if (!debug)
        {
            ASSERT_TRUE(Job_Ends());
            EXPECT_EQ(m_bands->BandsPrinted(), 1);
            EXPECT_EQ(Count(Steps(), "BandCmd_Process_CarMove2Printing"), 2u) << Join(Steps());
            std::vector<SMove> moves;
            for (const SEmuMotorMove& m : Moves(EEmuMotor::X))
                moves.push_back({m.Direction, m.Run});
            EXPECT_EQ(moves, (std::vector<SMove>{{+1, 900}, {+1, 700}, {+1, 300}}));
            EXPECT_EQ(m_bands->PassEnd(), 1900);
            EXPECT_TRUE(HasText(StepTexts(), L"Lo1:BandCmd_Process_CarMove2Printing Repeat!"));
            EXPECT_NE(Log_After(mark, "Info").find("Error x_raster = 1600, cur_raster_realtime = 1600"),
                      std::string::npos);
        }
        else
        {
            // Waits for the done report that never comes; no second pass move.
            ASSERT_TRUE(Eventually([this] {
                return m_sender->ProcessState_Get() == StateOf(ELoStep::BandCmd_Process_CheckPassDone) &&
                       Moves(EEmuMotor::X).size() == 2 && Moves(EEmuMotor::X)[1].Ended;
            }));
            const int64_t from = CTiberonClock::Now_ms();
            ASSERT_TRUE(Eventually([from] { return CTiberonClock::Now_ms() - from >= 1000; }));
            EXPECT_EQ(m_sender->ProcessState_Get(), StateOf(ELoStep::BandCmd_Process_CheckPassDone));
            EXPECT_EQ(Count(Steps(), "BandCmd_Process_CarMove2Printing"), 1u);
            EXPECT_EQ(Moves(EEmuMotor::X).size(), 2u);
        }
        Sender_End();
        DebugMode_Set(false);
    }
}
} // namespace

namespace
{
using namespace lobandtest;

TEST_F(LoPassTest, AMissingMotorRecordEndsTheJobAtTheStepThatReadsIt)
{
    // The first positioning and the pass take record 2, a later positioning record 3, the Y step
    // record 9: the second band needs a positioning move (its start is 800 pixels behind the carriage).
    const struct
    {
        EMotorParamType missing;
        const char* step;
        int32_t printed;
    } cases[] = {
        {EMotorParamType::X_PrintPass, "BandCmd_Move2StartPos_X_Start", 0},
        {EMotorParamType::X_PrintReturn, "BandCmd_Move2StartPos_X_Start", 1},
        {EMotorParamType::Y_Simulate, "BandCmd_Process_Step_Y_Move", 0},
    };
    const auto all = GC_Helper::MotorParam().MotorParam_list();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.missing));
        auto records = all;
        records.erase(c.missing);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(records, false));
        m_bands = new Lo1Bands(Acc_pixel);
        m_sender.reset(m_bands);
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Job_Start({Pass(L2R, 1000), Pass(L2R, 200)}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Steps().back(), c.step) << Join(Steps());
        EXPECT_EQ(m_bands->BandsPrinted(), c.printed);
        const std::string errors = Log_After(mark);
        EXPECT_NE(errors.find("failure: motor parameters " + std::to_string(static_cast<int>(c.missing))),
                  std::string::npos)
            << errors;
        Sender_End();
    }
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(all, false));
}

TEST_F(LoPassTest, ARefusedFireStartIsTriedAgain)
{
    // The fire start's write of 0x410B is refused twice as the step begins.
    At({{ELoStep::BandCmd_Process_FireStart,
         [] { draviktest::Emu().RegisterFault_Inject({0x410B, true, 2}); }}});
    ASSERT_TRUE(Job_Start({Pass(L2R, 1000)}));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(m_bands->BandsPrinted(), 1);
    EXPECT_EQ(Count(Steps(), "BandCmd_Process_FireStart"), 1u) << Join(Steps());
    EXPECT_EQ(draviktest::Emu().HeadPasses_Get().size(), 1u);
}

TEST_F(LoPassTest, ATrayFaultAtTheBandsEndPausesThereAndTheBandIsBookedOnce)
{
    // The tray leaves its origin as the band ends. Every class books the band (progress, bus message 11),
    // pauses at that step, and after the resume goes on from the tray check: message 11 once, one band.
    for (int lo = 1; lo <= 4; ++lo)
    {
        SCOPED_TRACE(lo);
        Bands_Renew(lo);
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        draviktest::Emu().Flatbed_Records_Clear();
        auto trayFault_Set = [](bool fault) {
            SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
            // Without a tray motor after the fault, the resume does not home the tray.
            tray.motor_exist = fault;
            tray.trayFault = fault;
            ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        };
        // Bus message 11 as often as it was posted (other messages may come with a pause).
        const auto bandsCompleted = [] {
            const auto recorded = CM_Helper::Recorded_Get();
            return std::count_if(recorded.begin(), recorded.end(),
                                 [](const auto& m) { return m.id == EBrannochId::Band_Complete; });
        };
        At({{ELoStep::BandCmd_Process_BandInfo_Complete, [&] { trayFault_Set(true); }},
            {ELoStep::Print_Pause_After, [&] {
                 EXPECT_EQ(bandsCompleted(), 1);
                 EXPECT_EQ(m_probe->BandsPrinted(), 0);
                 trayFault_Set(false);
                 EXPECT_TRUE(m_sender->Print_Resume());
             }}});
        ASSERT_TRUE(Job_Start({Pass(L2R, 1000)}));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
        const auto steps = Steps();
        EXPECT_TRUE(InOrder(steps, {"BandCmd_Process_BandInfo_Complete", "Print_Pause_Start", "Print_Resume_After",
                                    "BandCmd_Process_BandInfo_Complete", "Input_Release", "AllBandSendCompleted"}))
            << Join(steps);
        EXPECT_EQ(Count(steps, "BandCmd_Process_BandInfo_Complete"), 2u) << Join(steps);
        EXPECT_EQ(bandsCompleted(), 1) << Messages();
        EXPECT_EQ(m_probe->BandsPrinted(), 1);
        EXPECT_EQ(draviktest::Emu().HeadPasses_Get().size(), 1u);
        Sender_End();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
}

// The classes' rows of the per-pass protocol, one table with a column per class.
TEST_F(LoPassTest, PassesByClass)
{
    const struct
    {
        int lo;
        // The steps after the positioning move, to the Y wait.
        std::vector<std::string> order;
        const char* setParamLog;
        const char* firedLabel;
        bool pageTwo;         // the head board's second register page dumped after a jet-out mismatch
        int32_t passEnd;      // m_xPassEndPos (0: not kept)
        int32_t lastStepY;    // m_lastStepY (0: not kept)
        int32_t startTarget;  // m_xStartTarget (0: not kept)
        int32_t extra209;     // the head board 209 correction after one pass
    } rows[] = {
        {1,
         {"BandCmd_Process_IsMotorBusy_X", "BandCmd_Process_SetParam", "BandCmd_Process_SetUVLight",
          "BandCmd_Process_IsMotorBusy_Y"},
         "Printing: XStartPrintPos = 1000, FireCount = 400, YStep = -120,scanDir_x = ",
         "Error:nDevPrintColumn = 397, FireCount = 400", false, 1900, 0, 0, 300},
        {2,
         {"BandCmd_Process_SetParam", "BandCmd_Process_SetUVLight", "BandCmd_Process_IsMotorBusy_X",
          "BandCmd_Process_IsMotorBusy_Y"},
         "XStartPrintPos = 1000, FireCount = 400, YStep = -120", "nDevPrintColumn = 397, FireCount = 400", false, 0,
         -120, 0, 0},
        {3,
         {"BandCmd_Process_SetParam", "BandCmd_Process_SetUVLight", "BandCmd_Process_IsMotorBusy_X",
          "BandCmd_Process_IsMotorBusy_Y"},
         "XStartPrintPos = 1000, FireCount = 400, YStep = -120", "Error: nDevPrintColumn = 397, FireCount = 400",
         true, 0, 0, 900, 0},
        {4,
         {"BandCmd_Process_SetParam", "BandCmd_Process_SetUVLight", "BandCmd_Process_IsMotorBusy_X",
          "BandCmd_Process_IsMotorBusy_Y"},
         "Printing: XStartPrintPos = 1000, FireCount = 400, YStep = -120,scanDir_x = ",
         "nDevPrintColumn = 397, FireCount = 400", false, 1900, 0, 0, 300},
    };
    std::array<uint8_t, 256> page2{};
    page2[0x10] = 0xA5;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.lo);
        const std::string prefix = "Lo" + std::to_string(row.lo) + ":";
        // One pass that fires 3 columns short and whose jet-out total is 816 words short.
        {
            Bands_Renew(row.lo);
            draviktest::Emu().Flatbed_Records_Clear();
            draviktest::Emu().HeadPage2_Set(page2);
            draviktest::Emu().HeadPass_Fault_Inject({EEmuPassFaultKind::FiredShort, 1, 3});
            draviktest::Emu().HeadPass_Fault_Inject({EEmuPassFaultKind::JetOutOff, 1, -816});
            CM_Helper::Recorder_Stop();
            CM_Helper::Recorder_Start();
            SRecordShape band = Pass(L2R, 1000);
            band.yStep = -120;
            const std::string mark = Log_Mark();
            ASSERT_TRUE(Job_Start({band}));
            ASSERT_TRUE(Job_Ends());
            EXPECT_EQ(m_probe->BandsPrinted(), 1) << Join(Steps());
            std::vector<std::string> order = {"BandCmd_Move2StartPos_X_Start"};
            order.insert(order.end(), row.order.begin(), row.order.end());
            order.push_back("BandCmd_Process_FireStart");
            const auto steps = Steps();
            const auto at = std::find(steps.begin(), steps.end(), order.front());
            ASSERT_NE(at, steps.end()) << Join(steps);
            ASSERT_GE(static_cast<size_t>(steps.end() - at), order.size());
            EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(order.size())), order);
            const std::string info = Log_After(mark, "Info");
            EXPECT_NE(info.find(row.setParamLog), std::string::npos) << info;
            EXPECT_EQ(info.find("Printing: XStartPrintPos") != std::string::npos, row.passEnd != 0) << info;
            EXPECT_NE(info.find(row.firedLabel), std::string::npos) << info;
            EXPECT_NE(info.find("[0x4100-0x410F]:"), std::string::npos) << info;
            EXPECT_EQ(info.find("[0x4210-0x421F]: A5 00 00 00") != std::string::npos, row.pageTwo) << info;
            EXPECT_EQ(m_probe->PassEnd(), row.passEnd);
            EXPECT_EQ(m_probe->LastStepY(), row.lastStepY);
            EXPECT_EQ(m_probe->StartTarget(), row.startTarget);
            EXPECT_TRUE(HasText(StepTexts(), std::wstring(prefix.begin(), prefix.end()) + L"BandCmd Process SetParam!"));
            Sender_End();
        }
        // Head board 209, W6 = 1, W0 = 4, 100 fires: 300 extra words a pass for Lo1 and Lo4.
        {
            SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
            const SPrinterProperty_Board saved = board;
            board.HeadBoardType = static_cast<EHeadBoardType>(209);
            ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
            SDPOption_Common option = GC_Helper::DPOption().Common();
            const SDPOption_Common savedOption = option;
            option.Words[6] = 1;
            option.Words[0] = 4;
            ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
            Bands_Renew(row.lo);
            ASSERT_TRUE(Job_Start({Pass(L2R, 1000, 100)}));
            ASSERT_TRUE(Job_Ends());
            EXPECT_EQ(m_probe->BandsPrinted(), 1);
            EXPECT_EQ(m_probe->JetOutExtra(), row.extra209);
            Sender_End();
            ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(saved, false));
            ASSERT_TRUE(GC_Helper::DPOption().Common_Set(savedOption, false));
        }
    }
}

// When CheckPassDone drives the pass again, by class: a pass move that ends 300 pulses short, before the
// firing end, without a done report.
TEST_F(LoPassTest, APassStoppedShortByClass)
{
    for (int lo = 1; lo <= 4; ++lo)
    {
        SCOPED_TRACE(lo);
        Bands_Renew(lo);
        draviktest::Emu().Flatbed_Records_Clear();
        draviktest::Emu().HeadPass_Fault_Inject({EEmuPassFaultKind::MoveShort, 1, 300});
        CM_Helper::Recorder_Stop();
        CM_Helper::Recorder_Start();
        const std::wstring repeat = L"Lo" + std::to_wstring(lo) + L":BandCmd_Process_CarMove2Printing Repeat!";
        ASSERT_TRUE(Job_Start({Pass(L2R, 1000)}));
        if (lo == 3)
        {
            // Waits for the done report; never drives the pass again.
            ASSERT_TRUE(Eventually([this] {
                return m_sender->ProcessState_Get() == StateOf(ELoStep::BandCmd_Process_CheckPassDone) &&
                       Moves(EEmuMotor::X).size() == 2 && Moves(EEmuMotor::X)[1].Ended;
            }));
            const int64_t from = CTiberonClock::Now_ms();
            ASSERT_TRUE(Eventually([from] { return CTiberonClock::Now_ms() - from >= 1000; }));
            EXPECT_EQ(m_sender->ProcessState_Get(), StateOf(ELoStep::BandCmd_Process_CheckPassDone));
            EXPECT_EQ(Count(Steps(), "BandCmd_Process_CarMove2Printing"), 1u) << Join(Steps());
            EXPECT_FALSE(HasText(StepTexts(), repeat));
        }
        else
        {
            // Driven on from where the carriage stands (Lo2: whenever X is at rest, before the done test).
            ASSERT_TRUE(Eventually([this] { return Count(Steps(), "BandCmd_Process_CarMove2Printing") >= 2; }))
                << Join(Steps());
            EXPECT_TRUE(Eventually([&] { return HasText(StepTexts(), repeat); }));
            ASSERT_TRUE(Eventually([] { return Moves(EEmuMotor::X).size() >= 3; }));
            const auto x = Moves(EEmuMotor::X);
            EXPECT_EQ(x[2].Direction, +1);
            EXPECT_EQ(x[2].Length, 300u);
            if (lo != 2)
            {
                ASSERT_TRUE(Job_Ends());
                EXPECT_EQ(m_probe->BandsPrinted(), 1);
                EXPECT_EQ(Count(Steps(), "BandCmd_Process_CarMove2Printing"), 2u) << Join(Steps());
            }
        }
        Sender_End();
    }
}

class LoUnplugTest : public LoPassTest
{
protected:
    // Unplugs the board as the sender enters the step; the job ends within 15 s of clock time after (the
    // 10 s silence limit, the job's end, and the test's own late look on a loaded machine at 10x),
    // with the cancel message, the printer Ready and no thread left (TearDown).
    void Unplug_At(ELoStep step, int occurrence)
    {
        int64_t unplugged = -1;
        At({{step,
             [&] {
                 unplugged = CTiberonClock::Now_ms();
                 draviktest::Emu().Device_Unplug_At(unplugged);
             },
             occurrence}});
        ASSERT_TRUE(Job_Start({Band(0), Band(1, EScanDirection_X::Right2Left)}, false));
        ASSERT_TRUE(Job_Ends());
        ASSERT_GE(unplugged, 0);
        EXPECT_LE(CTiberonClock::Now_ms() - unplugged, 15000);
        EXPECT_NE(Messages().find("18"), std::string::npos) << Messages();
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        m_pool.Complete();
    }
};

TEST_F(LoUnplugTest, UnpluggedInTheBandLoop)
{
    Unplug_At(ELoStep::WaitBandInfo, 2);
}

TEST_F(LoUnplugTest, UnpluggedDuringAPass)
{
    Unplug_At(ELoStep::BandCmd_Process_CheckPassDone, 1);
}
} // namespace
