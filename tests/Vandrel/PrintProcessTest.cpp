// The print process thread: its state sequences on scripted prints, the records the sender sees, the
// sender it makes, its requests from other threads and its end in every way a print can end.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "DravikFixture.h"
#include "PrintProcessSupport.h"
#include "SendPrintCmd_Ve1.h"

namespace
{
using namespace printtest;
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;

void JumpWhite_Y_Set(bool on)
{
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.JumpWhite_Y = on;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
}

std::vector<int> Indexes(const std::vector<STaken>& taken)
{
    std::vector<int> out;
    for (const STaken& t : taken)
        out.push_back(t.type == EBandInfoType::PrintData ? t.index : -int(t.type));
    return out;
}

// The trace without the input loop's repeats: each run of states 8 and 9 becomes one 8 (and a 9 when
// the run ended in 9).
std::vector<int> Folded(const std::vector<int>& trace)
{
    std::vector<int> out;
    for (size_t i = 0; i < trace.size(); ++i)
    {
        if (trace[i] != 8 && trace[i] != 9)
        {
            out.push_back(trace[i]);
            continue;
        }
        size_t end = i;
        while (end + 1 < trace.size() && (trace[end + 1] == 8 || trace[end + 1] == 9))
            ++end;
        out.push_back(8);
        if (trace[end] == 9)
            out.push_back(9);
        i = end;
    }
    return out;
}

using PrintProcess = PrintProcessTest;

// Whole prints that end normally: the states run, the records the sender takes, and that every record
// of both pools is back home at the end.
TEST_F(PrintProcess, NormalEnds)
{
    using R = std::vector<BandInfo_Base>;
    const BandInfo_Base start = Flag_Record(EBandInfoType::ColorGroup_PrintData_Start);
    const BandInfo_Base end = Flag_Record(EBandInfoType::ColorGroup_PrintData_End);
    const BandInfo_Base move = Move_Record(EMotorId::Y, EAxisPosition::Distance, 500, 0);
    struct Row
    {
        const char* name;
        bool jumpWhiteY;
        R script;
        std::vector<int> sent;                   // print indexes, -2 for a move
        std::vector<std::pair<int, int>> adjust; // (held, next)
        std::vector<int> folded;                 // trace, input loop folded
    };
    const Row rows[] = {
        {"empty print", false, {}, {}, {}, {4, 5, 6, 7, 8, 9, 32, 33, 34, 35}},
        {"flag records dropped",
         false,
         {start, Print_Record(0, 8), Print_Record(1, 8), end, start, move, Print_Record(2, 8), end},
         {0, 1, -2, 2},
         {},
         {4, 5, 6, 7, 8, 10, 11, 12, 13, 8, 10, 11, 12, 13, 14, 15, 23, 8, 10, 11, 12, 13, 14, 15, 23, 8, 10, 11,
          12, 13, 24, 25, 30, 31, 8, 10, 11, 12, 13, 8, 10, 11, 12, 13, 14, 15, 23, 8, 10, 11, 12, 13, 14, 15,
          23, 8, 10, 11, 12, 13, 24, 25, 30, 31, 8, 9, 32, 33, 34, 35}},
        // One band late: the last of each group goes at its type 7, the last of the print at the end,
        // both without an adjustment.
        {"white skip in Y holds one back",
         true,
         {start, Print_Record(0, 8), Print_Record(1, 8), end, start, Print_Record(2, 8), Print_Record(3, 8), end,
          Print_Record(4, 8)},
         {0, 1, 2, 3, 4},
         {{0, 1}, {2, 3}},
         {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        JumpWhite_Y_Set(row.jumpWhiteY);
        auto log = std::make_shared<SSenderLog>();
        SenderHook hook(log);
        const std::string mark = Log_Mark();
        {
            CTestPrintProcess process(row.script);
            ASSERT_TRUE(RunPrint(process));
            EXPECT_EQ(Indexes(log->Taken()), row.sent);
            EXPECT_EQ(process.Adjustments(), row.adjust);
            const std::vector<int> folded = Folded(process.Trace());
            if (!row.folded.empty())
            {
                EXPECT_EQ(folded, row.folded);
            }
            ASSERT_GE(folded.size(), 4u);
            EXPECT_EQ(std::vector<int>(folded.end() - 4, folded.end()), (std::vector<int>{32, 33, 34, 35}));
            EXPECT_TRUE(process.Stats()->destroyed);
            EXPECT_EQ(process.Stats()->recordsHome, CTestDataProcessor::kPoolRecords);
        }
        EXPECT_TRUE(log->sawComplete);
        EXPECT_EQ(log->Count(&SSenderLog::destroyed), 1);
        EXPECT_EQ(log->Count(&SSenderLog::aborts), 0);
        // Every record the process's pool made (on demand, up to its size) is back home.
        EXPECT_EQ(log->recordsHome, log->recordsMade);
        EXPECT_LE(log->recordsMade, Print_Process_Base::kOutputRecordCount);
        EXPECT_EQ(log->param.frequencyDivision, 2); // 1440 / 720
        EXPECT_EQ(ProcessMessages(), (std::vector<int>{13, 14}));
        const std::string info = Log_After(mark, "Info");
        EXPECT_EQ(Count_Of(info, "Band-PrintData: "), int(std::count_if(row.sent.begin(), row.sent.end(),
                                                                           [](int i) { return i >= 0; })));
        EXPECT_EQ(Count_Of(info, "Band-Move: "), int(std::count(row.sent.begin(), row.sent.end(), -2)));
        EXPECT_EQ(Count_Of(info, "Print_Processor_Base::Finally"), 1);
        EXPECT_EQ(Log_After(mark).find("failure"), std::string::npos) << Log_After(mark);
        CM_Helper::Recorder_Start();
    }
}

// Prints that cannot start: the step that fails, what the log names, and that no sender ever runs.
TEST_F(PrintProcess, FailedStarts)
{
    struct Row
    {
        const char* name;
        int fireResolution;
        EFallowmere status;
        SSenderBehaviour sender;
        int failedState;
        const char* logged;
        int sendersMade;
    };
    const Row rows[] = {
        {"fire resolution above the printer's (ratio 0)", 2880, EFallowmere::Ready, {}, 4, "X fire resolution 2880", 0},
        {"fire resolution 0", 0, EFallowmere::Ready, {}, 4, "X fire resolution 0", 0},
        {"negative fire resolution", -720, EFallowmere::Ready, {}, 4, "X fire resolution -720", 0},
        {"printer not ready", 720, EFallowmere::Busy, {}, 6, "fallowmere = 6", 0},
        {"sender refuses I_Create", 720, EFallowmere::Ready, {false}, 6, "failure: the sender's I_Create", 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        PS_Helper::Fallowmere_Test_Set(row.status);
        auto log = std::make_shared<SSenderLog>();
        SenderHook hook(log, row.sender);
        SDataAnswers answers;
        answers.xFireResolution = row.fireResolution;
        const std::string mark = Log_Mark();
        {
            CTestPrintProcess process({Print_Record(0, 8), Print_Record(1, 8)}, answers);
            ASSERT_TRUE(RunPrint(process));
            EXPECT_EQ(process.Trace().back(), row.failedState);
            EXPECT_TRUE(process.Stats()->destroyed);
        }
        const std::string errors = Log_After(mark);
        EXPECT_NE(errors.find(row.logged), std::string::npos) << errors;
        EXPECT_NE(errors.find("m_processState = " + std::to_string(row.failedState)), std::string::npos) << errors;
        EXPECT_EQ(int(log->styles.size()), row.sendersMade);
        EXPECT_EQ(log->Count(&SSenderLog::destroyed), row.sendersMade);
        EXPECT_TRUE(log->Taken().empty());
        EXPECT_EQ(ProcessMessages(), (std::vector<int>{13, 14}));
        CM_Helper::Recorder_Start();
    }
}

// An abort taken in each waiting state: 1 -> 2 -> 3 -> 34 -> 35, the sender aborted once, the data
// processor stopped, message 71 between 13 and 14. Before a sender exists the common end finds none
// and fails in 34.
TEST_F(PrintProcess, AbortsInWaitingStates)
{
    const BandInfo_Base start = Flag_Record(EBandInfoType::ColorGroup_PrintData_Start);
    const BandInfo_Base end = Flag_Record(EBandInfoType::ColorGroup_PrintData_End);
    struct Row
    {
        int state;
        bool jumpWhiteY;
        int sendersAborted;
        bool endsIn35;
    };
    const Row rows[] = {{5, false, 0, false}, {8, false, 1, true}, {23, true, 1, true},
                        {24, true, 1, true}, {32, true, 1, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE("abort in state " + std::to_string(row.state));
        JumpWhite_Y_Set(row.jumpWhiteY);
        auto log = std::make_shared<SSenderLog>();
        SenderHook hook(log);
        const std::string mark = Log_Mark();
        {
            CTestPrintProcess process({start, Print_Record(0, 8), Print_Record(1, 8), end, Print_Record(2, 8)});
            auto gate = std::make_shared<StateGate>(row.state);
            process.TestHook_Set([gate](int state) { (*gate)(state); });
            ASSERT_TRUE(process.Create());
            ASSERT_TRUE(gate->Wait_Reached());
            EXPECT_TRUE(process.Print_Abort());
            EXPECT_TRUE(process.Print_IsAbort());
            gate->Release();
            ASSERT_TRUE(process.Wait_Exit(60000));
            const std::vector<int> trace = process.Trace();
            const auto at = std::find(trace.begin(), trace.end(), 1);
            ASSERT_NE(at, trace.end());
            const std::vector<int> tail(at, trace.end());
            if (row.endsIn35)
                EXPECT_EQ(tail, (std::vector<int>{1, 2, 3, 34, 35}));
            else
                EXPECT_EQ(tail, (std::vector<int>{1, 2, 3, 34}));
        }
        EXPECT_EQ(log->Count(&SSenderLog::aborts), row.sendersAborted);
        EXPECT_EQ(log->Count(&SSenderLog::destroyed), row.sendersAborted);
        EXPECT_EQ(ProcessMessages(), (std::vector<int>{13, 71, 14}));
        const std::string errors = Log_After(mark);
        EXPECT_EQ(errors.find("m_processState = 34") != std::string::npos, !row.endsIn35) << errors;
        CM_Helper::Recorder_Start();
    }
}

// An abort that comes in while state 6 makes the sender misses it; state 1 (or 34, once the sender's
// job has begun and the printer prints) aborts it, so the end does not wait for a sender that waits
// for records. The sender takes no record, so that it can only end by the abort.
TEST_F(PrintProcess, AbortWhileTheSenderIsMade)
{
    auto log = std::make_shared<SSenderLog>();
    log->stalled = true;
    CTestPrintProcess* target = nullptr;
    Print_Process_Base::SendPrintCmd_Factory_Set([log, &target](EPrinterStyle) -> ISendPrintCmd* {
        EXPECT_TRUE(target->Print_Abort());
        return new CRecordingSender(log, {});
    });
    {
        CTestPrintProcess process({Print_Record(0, 8)});
        target = &process;
        ASSERT_TRUE(RunPrint(process));
        const std::vector<int> trace = process.Trace();
        EXPECT_EQ(std::vector<int>(trace.end() - 5, trace.end()), (std::vector<int>{1, 2, 3, 34, 35}));
    }
    EXPECT_EQ(log->Count(&SSenderLog::aborts), 1);
    EXPECT_EQ(log->Count(&SSenderLog::destroyed), 1);
}

// An abort that comes after the sender is made and before its job has begun is declined by the sender;
// the process asks again while it waits for the sender, once the job has begun and the printer prints,
// and the sender takes it; the print ends. Before that no ask could be taken (the printer is not
// printing), so none is made: the abort's own ask and the one taken, each posting message 71 (besides
// the abort's own), none after the one taken.
TEST_F(PrintProcess, AnAbortBeforeTheSenderHasBegunIsAskedAgain)
{
    auto log = std::make_shared<SSenderLog>();
    SSenderBehaviour behaviour;
    behaviour.abortTakenOnceBegun = true;
    SenderHook hook(log, behaviour);
    log->startHeld = true;
    {
        CTestPrintProcess process({Print_Record(0, 8), Print_Record(1, 8)});
        // A process that never stops its sender would wait for ever: the sender ends before the
        // process is destroyed, on any way out of this scope.
        struct SQuit
        {
            SSenderLog& log;
            ~SQuit() { log.quit = true; }
        } quit{*log};
        auto gate = std::make_shared<StateGate>(8);
        process.TestHook_Set([gate](int state) { (*gate)(state); });
        ASSERT_TRUE(process.Create());
        ASSERT_TRUE(gate->Wait_Reached());
        ASSERT_EQ(log->Count(&SSenderLog::creates), 1);
        EXPECT_TRUE(process.Print_Abort());
        EXPECT_EQ(log->Count(&SSenderLog::asks), 1);
        gate->Release();
        // Not asked again while its job has not begun, however many passes the process waits for it.
        ASSERT_TRUE(Until([&] { return process.Visited(34); })) << "the process did not wait for the sender";
        CTiberonClock::Sleep_ms(1000);
        EXPECT_EQ(log->Count(&SSenderLog::asks), 1) << "asked again before the sender's job had begun";
        EXPECT_EQ(log->Count(&SSenderLog::aborts), 0);
        log->startHeld = false;
        EXPECT_TRUE(process.Wait_Exit(5000)) << "the print did not end within 5 s of the sender's start";
        ASSERT_TRUE(process.Wait_Exit(60000));
    }
    EXPECT_EQ(log->Count(&SSenderLog::aborts), 1);
    EXPECT_EQ(log->Count(&SSenderLog::asks), 2);
    EXPECT_EQ(log->Count(&SSenderLog::asksAfterTaken), 0);
    std::vector<int> expected{13};
    expected.insert(expected.end(), size_t(3), 71);
    expected.push_back(14);
    EXPECT_EQ(ProcessMessages(), expected);
}

// Aborts of a print whose sender declines every ask after the one it took, as it does while it stops
// (Printing_Cancel): each abort asks it once (message 71 from the process and one from the sender), and
// the process asks no more while it waits, however long the sender takes to stop; an ended sender is
// asked by the abort alone, and so is one whose printer is not printing (it gives up before it printed
// and ends by itself: it could take no abort). The sender's stop is held open until the asks are made
// and the hold is over.
TEST_F(PrintProcess, AbortsOfASenderThatDeclinesWhileItStops)
{
    struct Row
    {
        const char* name;
        int aborts;
        uint32_t hold_ms;
        bool senderEnded;
        int taken;
        bool printing = true;
    };
    const Row rows[] = {
        {"one abort while printing", 1, 1000, false, 1},
        {"a second abort while the sender stops, its stop held 1 s", 2, 1000, false, 1},
        {"a second abort while the sender stops, its stop held 3 s", 2, 3000, false, 1},
        {"three aborts while it stops", 3, 1000, false, 1},
        {"an abort after the sender's thread has ended by itself", 1, 1000, true, 0},
        {"an abort while the printer is not printing and the sender gives up by itself", 1, 1000, false, 0, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto log = std::make_shared<SSenderLog>();
        SSenderBehaviour behaviour;
        behaviour.declinesWhileStopping = true;
        behaviour.endAfter = row.senderEnded ? 1 : -1;
        behaviour.turnsPrinting = row.printing;
        SenderHook hook(log, behaviour);
        log->stopHeld = true;
        {
            CTestPrintProcess process({Print_Record(0, 8), Print_Record(1, 8), Print_Record(2, 8)});
            struct SQuit
            {
                SSenderLog& log;
                ~SQuit()
                {
                    log.stopHeld = false;
                    log.quit = true;
                }
            } quit{*log};
            // The producer holds its third record back: the print goes on until it is aborted.
            process.Stats()->limit = 2;
            ASSERT_TRUE(process.Create());
            ASSERT_TRUE(Until([&] { return !log->Taken().empty(); })) << "the sender's job did not begin";
            if (row.senderEnded)
            {
                ASSERT_TRUE(Until([&] { return process.SendPrintCmd_Get()->I_Wait_Exit(0); }));
            }
            for (int a = 0; a < row.aborts; ++a)
                EXPECT_TRUE(process.Print_Abort());
            CTiberonClock::Sleep_ms(row.hold_ms);
            EXPECT_EQ(log->Count(&SSenderLog::asks), row.aborts) << "asked again while it stops";
            log->stopHeld = false;
            ASSERT_TRUE(process.Wait_Exit(60000));
            EXPECT_EQ(process.Trace().back(), 35);
        }
        EXPECT_EQ(log->Count(&SSenderLog::asks), row.aborts);
        EXPECT_EQ(log->Count(&SSenderLog::aborts), row.taken);
        EXPECT_EQ(log->Count(&SSenderLog::asksAfterTaken), row.taken == 0 ? 0 : row.aborts - 1);
        std::vector<int> expected{13};
        expected.insert(expected.end(), size_t(2 * row.aborts), 71);
        expected.push_back(14);
        EXPECT_EQ(ProcessMessages(), expected);
        CM_Helper::Recorder_Start();
    }
}

// Ends that are not the last state: a failed preparation stops the thread while the data processor
// waits for room and the sender for records; Finally ends both instead of waiting for ever.
TEST_F(PrintProcess, FailedStepEndsDataProcessorAndSender)
{
    auto log = std::make_shared<SSenderLog>();
    SenderHook hook(log);
    std::vector<BandInfo_Base> script;
    for (int i = 0; i < 12; ++i)
        script.push_back(Print_Record(i, 8));
    SProcessOptions options;
    options.failPrepareIndex = 1;
    const std::string mark = Log_Mark();
    {
        CTestPrintProcess process(script, {}, options);
        ASSERT_TRUE(RunPrint(process));
        EXPECT_EQ(process.Trace().back(), 14);
        EXPECT_TRUE(process.Stats()->destroyed);
        EXPECT_LT(process.Stats()->queued, 12);
    }
    EXPECT_NE(Log_After(mark).find("m_processState = 14"), std::string::npos);
    // The sender may be aborted before it took the one band that went out.
    EXPECT_LE(log->Taken().size(), 1u);
    EXPECT_EQ(log->Count(&SSenderLog::aborts), 1);
    EXPECT_EQ(log->Count(&SSenderLog::destroyed), 1);
    EXPECT_EQ(ProcessMessages(), (std::vector<int>{13, 14}));
}

// A sender whose thread ends early takes no more records: the process, waiting for an empty output
// record (state 10), aborts itself instead of waiting for an operator.
TEST_F(PrintProcess, SenderEndingEarly)
{
    auto log = std::make_shared<SSenderLog>();
    SSenderBehaviour behaviour;
    behaviour.endAfter = 1;
    SenderHook hook(log, behaviour);
    std::vector<BandInfo_Base> script;
    for (int i = 0; i < 8; ++i)
        script.push_back(Print_Record(i, 8));
    const std::string mark = Log_Mark();
    {
        CTestPrintProcess process(script);
        ASSERT_TRUE(RunPrint(process));
        const std::vector<int> trace = process.Trace();
        const auto abort = std::find(trace.begin(), trace.end(), 1);
        ASSERT_NE(abort, trace.end());
        EXPECT_EQ(*(abort - 1), 10);
        EXPECT_EQ(trace.back(), 35);
    }
    EXPECT_NE(Log_After(mark).find("Print processor is Stop"), std::string::npos);
    EXPECT_EQ(log->Taken().size(), 1u);
    EXPECT_EQ(ProcessMessages(), (std::vector<int>{13, 71, 14}));
}

// A data processor that ends after a failure leaves its pool unmarked: the process, waiting for the
// mark (states 8 and 9), sees it ended, takes what it had queued and fails instead of waiting for an
// operator; the sender is aborted.
TEST_F(PrintProcess, DataProcessorEndingWithoutCompleteMark)
{
    auto log = std::make_shared<SSenderLog>();
    SenderHook hook(log);
    SDataAnswers answers;
    answers.noCompleteFlag = true;
    const std::string mark = Log_Mark();
    {
        CTestPrintProcess process({Print_Record(0, 8), Print_Record(1, 8)}, answers);
        ASSERT_TRUE(RunPrint(process));
        EXPECT_EQ(process.Trace().back(), 9);
    }
    const std::string errors = Log_After(mark);
    EXPECT_EQ(Count_Of(errors, "failure: the data processor ended without completing its output"), 1) << errors;
    EXPECT_NE(errors.find("m_processState = 9"), std::string::npos);
    EXPECT_EQ(log->Count(&SSenderLog::aborts), 1);
    EXPECT_FALSE(log->sawComplete);
    EXPECT_EQ(ProcessMessages(), (std::vector<int>{13, 14}));
}

// The sender of each printer style without a class of its own, made and not started; a second one is
// refused. Production's factory, no hook.
TEST_F(PrintProcess, SenderClassByStyle)
{
    for (const int style : {0, 1, 3, 4, 5, 12, 17, 18, -1})
    {
        SCOPED_TRACE("printer style " + std::to_string(style));
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = style;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
        CTestPrintProcess process({});
        ASSERT_TRUE(process.New_SendPrintCmd());
        ISendPrintCmd* sender = process.SendPrintCmd_Get();
        EXPECT_NE(dynamic_cast<CSendPrintCmd_Ve1*>(sender), nullptr);
        EXPECT_FALSE(sender->I_joinable());
        const std::string mark = Log_Mark();
        EXPECT_FALSE(process.New_SendPrintCmd());
        EXPECT_EQ(process.SendPrintCmd_Get(), sender);
        EXPECT_NE(Log_After(mark).find("failure: a sender exists already"), std::string::npos);
    }
}

// Pause, resume, abort and the abort query before a sender exists, with one, refused by it, and after
// the process has ended.
TEST_F(PrintProcess, RequestsAroundTheSender)
{
    auto log = std::make_shared<SSenderLog>();
    SSenderBehaviour behaviour;
    behaviour.resumeOk = false;
    SenderHook hook(log, behaviour);
    log->stalled = true;
    // The log is read only once every thread has ended.
    const std::string mark = Log_Mark();
    CTestPrintProcess process({Print_Record(0, 8), Print_Record(1, 8)});
    EXPECT_FALSE(process.Print_IsAbort());
    EXPECT_FALSE(process.Print_Pause());
    EXPECT_FALSE(process.Print_Resume());

    auto gate = std::make_shared<StateGate>(8);
    process.TestHook_Set([gate](int state) { (*gate)(state); });
    ASSERT_TRUE(process.Create());
    ASSERT_TRUE(gate->Wait_Reached());
    EXPECT_FALSE(process.Print_IsAbort());
    EXPECT_TRUE(process.Print_Pause());
    EXPECT_FALSE(process.Print_Resume());
    EXPECT_EQ(log->Count(&SSenderLog::pauses), 1);
    EXPECT_EQ(log->Count(&SSenderLog::resumes), 1);
    gate->Release();
    log->stalled = false;
    ASSERT_TRUE(process.Wait_Exit(60000));

    // Finally has deleted the sender and the data processor.
    EXPECT_EQ(log->Count(&SSenderLog::destroyed), 1);
    EXPECT_FALSE(process.Print_Pause());
    EXPECT_FALSE(process.Print_Resume());
    EXPECT_FALSE(process.Print_IsAbort());
    EXPECT_TRUE(process.Print_Abort());
    EXPECT_EQ(log->Count(&SSenderLog::aborts), 0);
    EXPECT_EQ(ProcessMessages(), (std::vector<int>{13, 14, 71}));
    const std::string errors = Log_After(mark);
    EXPECT_EQ(Count_Of(errors, "failure: no sender"), 4) << errors;
    EXPECT_EQ(Count_Of(errors, "failure: the sender refused the resume"), 1) << errors;
}

// Abort, pause, resume and the abort query from other threads while the print ends by itself: no call
// reaches a deleted sender or data processor (run under ThreadSanitizer too).
TEST_F(PrintProcess, RequestsRacingTheEnd)
{
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        auto log = std::make_shared<SSenderLog>();
        SenderHook hook(log);
        std::vector<BandInfo_Base> script;
        for (int i = 0; i < round % 5; ++i)
            script.push_back(Print_Record(i, 8));
        CTestPrintProcess process(script);
        ASSERT_TRUE(process.Create());
        std::atomic<bool> done{false};
        std::vector<std::thread> callers;
        for (int c = 0; c < 3; ++c)
            callers.emplace_back([&, c] {
                int calls = 0;
                while (!done || calls < 5)
                {
                    switch ((calls + c) % 4)
                    {
                    case 0: process.Print_Pause(); break;
                    case 1: process.Print_Resume(); break;
                    case 2: process.Print_IsAbort(); break;
                    default:
                        if (round % 2 == 1 && calls == 7)
                            process.Print_Abort();
                        break;
                    }
                    ++calls;
                    std::this_thread::yield();
                }
            });
        const bool ended = process.Wait_Exit(60000);
        done = true;
        for (std::thread& caller : callers)
            caller.join();
        ASSERT_TRUE(ended);
        // An abort before the sender exists ends in 34 without one; otherwise the print ends in 35.
        const int last = process.Trace().back();
        EXPECT_TRUE(last == 35 || (last == 34 && log->styles.empty())) << last;
        EXPECT_EQ(log->Count(&SSenderLog::destroyed), int(log->styles.size()));
    }
}

// The band-record log: one line per print-data and move record with the enum names; a value outside
// a name table gives "None" and a "failure".
TEST_F(PrintProcess, BandInfoLog)
{
    struct Row
    {
        BandInfo_Base record;
        const char* line;
        bool failure;
    };
    BandInfo_Base print = Print_Record(7, 96, 2560, 1234, EScanDirection_X::Right2Left);
    print.speed_x(EPrintSpeedMode::High);
    print.x_increaseDistance(-16);
    BandInfo_Base badPrint = print;
    CBandData::SProperty_1 p = badPrint.bandData_Property_1();
    p.ScanDir_X = EScanDirection_X(3);
    badPrint.bandData_Property_1(p);
    badPrint.speed_x(EPrintSpeedMode(-1));
    const Row rows[] = {
        {print,
         "Band-PrintData: Index = 7,scan_dir = Right2Left,fireCount = 2560,XStartPrintPos = 1234,step = 96,"
         "speed = High,x_increaseDistance = -16",
         false},
        {badPrint,
         "Band-PrintData: Index = 7,scan_dir = None,fireCount = 2560,XStartPrintPos = 1234,step = 96,"
         "speed = None,x_increaseDistance = -16",
         true},
        {Move_Record(EMotorId::Y2, EAxisPosition::Print_Height, -300, 4000),
         "Band-Move: motorId = Y2,axisPosition = Print_Height,distance = -300,targetPosition = 4000", false},
        {Move_Record(EMotorId(7), EAxisPosition(10), 1, 2),
         "Band-Move: motorId = None,axisPosition = None,distance = 1,targetPosition = 2", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.line);
        const std::string mark = Log_Mark();
        CTestPrintProcess::Log_BandInfo(row.record);
        EXPECT_NE(Log_After(mark, "Info").find(row.line), std::string::npos) << Log_After(mark, "Info");
        EXPECT_EQ(Log_After(mark).find("failure") != std::string::npos, row.failure);
    }
    for (const EBandInfoType type : {EBandInfoType::GotoOrigin_X, EBandInfoType::ExtraPass,
                                     EBandInfoType::ColorGroup_PrintData_Start, EBandInfoType::ColorGroup_PrintData_End})
    {
        const std::string mark = Log_Mark();
        CTestPrintProcess::Log_BandInfo(BandInfo_Base(type));
        EXPECT_EQ(Log_After(mark, "Info").find("Band-"), std::string::npos);
    }
}

// Create failing at each of its steps: false, and the destructor releases what was made (a data
// processor that was made but did not start included).
TEST_F(PrintProcess, CreateFailures)
{
    struct Row
    {
        const char* name;
        bool newOk;
        bool createOk;
        const char* logged;
    };
    const Row rows[] = {
        {"no data processor", false, true, "failure: New_DataProcessor"},
        {"data processor's Create", true, false, "failure: the data processor's Create"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SDataAnswers answers;
        answers.createOk = row.createOk;
        SProcessOptions options;
        options.newDataProcessorOk = row.newOk;
        const std::string mark = Log_Mark();
        std::shared_ptr<SDataStats> stats;
        {
            CTestPrintProcess process({Print_Record(0, 8)}, answers, options);
            stats = process.Stats();
            EXPECT_FALSE(process.Create());
            EXPECT_FALSE(process.joinable());
        }
        EXPECT_EQ(stats->destroyed.load(), row.newOk);
        EXPECT_NE(Log_After(mark).find(row.logged), std::string::npos);
        EXPECT_TRUE(ProcessMessages().empty());
    }
}
} // namespace
