// A stop from outside in every state where a colour-group thread waits (a free output record, a board
// band, the stream's end, the print-start signal) ends the thread within a few polls, without a
// failing step and without marking its output complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "CTiberonClock.h"
#include "ColorGroupSupport.h"

using namespace orsolettest;

namespace
{
struct SStopRow
{
    const char* what;
    std::function<void()> setup;
    std::vector<SBand> bands;
    // The board-band stream marked complete before the start.
    bool complete = false;
    // On entering this state the test takes every record of the output pool and holds them (0: none).
    int holdRecordsAt = 0;
    // Where the thread must then stay.
    std::vector<int> waiting;
};

class ColorGroupStop : public ColorGroupTest
{
protected:
    // Clock time within which a stopped thread has ended: a few polls of 100 ms.
    static constexpr uint32_t StopBound_ms = 2000;

    void Rows_Run(EStyle style, const std::vector<SStopRow>& rows)
    {
        for (const SStopRow& row : rows)
        {
            SCOPED_TRACE(std::string(Style_Name(style)) + ": " + row.what);
            AxisFlags_Set({});
            PrintStartSignal_Set(0, 0);
            if (row.setup)
                row.setup();
            Row_Run(style, row);
        }
    }

    void Row_Run(EStyle style, const SStopRow& row)
    {
        CBoardBands pool(4);
        for (const SBand& band : row.bands)
            ASSERT_TRUE(pool.Push(band));
        if (row.complete)
            pool.Complete();
        std::unique_ptr<ISeam> seam = Seam_Make(style);
        RipFile_Data_ColorGroup_Machine& thread = seam->Thread();
        std::mutex mutex;
        std::condition_variable arrived;
        bool there = false;
        std::vector<BandInfo_Base*> held;
        thread.StateHook_Set([&](int state) {
            if (state == row.holdRecordsAt && held.empty())
            {
                // On the thread itself: nothing is taken between this and the state's step.
                CRyxPtrQueueBuffer<BandInfo_Base>* output = thread.I_OutputProcessor_Get();
                BandInfo_Base* record = nullptr;
                while (output->empty_pop(record, 0) || output->full_pop(record, 0))
                    held.push_back(record);
            }
            if (std::find(row.waiting.begin(), row.waiting.end(), state) != row.waiting.end())
            {
                std::lock_guard<std::mutex> lock(mutex);
                there = true;
                arrived.notify_all();
            }
        });
        const std::string mark = Log_Mark();
        ASSERT_TRUE(seam->Seam_Start(pool.Get()));
        {
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(60), [&] { return there; }))
                << "never reached " << Join(row.waiting) << "; trace " << Join(thread.StateTrace_Get());
        }
        // Held there: it has not ended by itself after two polls.
        EXPECT_FALSE(thread.I_Wait_Exit(200));
        const int state = thread.ProcessState_Get();
        EXPECT_NE(std::find(row.waiting.begin(), row.waiting.end(), state), row.waiting.end()) << state;

        thread.I_Stop();
        EXPECT_TRUE(thread.I_Wait_Exit(StopBound_ms)) << "still running in state " << thread.ProcessState_Get();
        EXPECT_FALSE(thread.I_OutputProcessor_Get()->complete_flag_get());
        thread.StateHook_Set(nullptr);
        for (BandInfo_Base* record : held)
            thread.I_OutputProcessor_Get()->empty_push(record, 0);
        // A stop is no failure of a step (the signal rows' sensor reads log their own without a device stack).
        const std::string errors = Log_After(mark);
        EXPECT_EQ(Count_Of(errors, "m_processState"), 0) << errors;
    }
};
} // namespace

TEST_F(ColorGroupStop, DefaultStyleEndsInEveryWaitingState)
{
    Rows_Run(EStyle::Ve1, {
        {"a free record for the origin move", [] { AxisFlags_Set(Flags_FromOrigin()); }, {}, false, 3, {3}},
        {"the first board band", nullptr, {}, false, 0, {5, 6}},
        {"a free record for the first move", nullptr, {{10}}, false, 7, {7}},
        {"the print-start signal", [] { PrintStartSignal_Set(2, 1); }, {{10}}, false, 0, {11}},
        {"a free record for the start marker", nullptr, {{10}}, false, 13, {13}},
        {"the next board band", nullptr, {{10}}, false, 0, {14, 15}},
        {"a free record for a band", nullptr, {{10}, {20}}, false, 16, {16}},
        {"a free record for the last band", nullptr, {{10}}, true, 18, {18}},
        {"a free record for the end marker", nullptr, {}, true, 20, {20}},
    });
}

TEST_F(ColorGroupStop, Ve2AndVe08EndInEveryWaitingState)
{
    for (EStyle style : {EStyle::Ve2, EStyle::Ve08})
        Rows_Run(style, {
            {"a free record before the first band", nullptr, {}, false, 2, {2}},
            {"the first board band", nullptr, {}, false, 0, {4, 5}},
            {"a free record for the first move", nullptr, {{10}}, false, 6, {6}},
            {"the print-start signal", [] { PrintStartSignal_Set(2, 1); }, {{10}}, false, 0, {9}},
            {"the next board band", nullptr, {{10}}, false, 0, {11, 12}},
            {"a free record for a band", nullptr, {{10}, {20}}, false, 13, {13}},
            {"a free record for the last band", nullptr, {{10}}, true, 15, {15}},
        });
}

TEST_F(ColorGroupStop, Ve6AndVe80EndInEveryWaitingState)
{
    for (EStyle style : {EStyle::Ve6, EStyle::Ve80})
        Rows_Run(style, {
            {"the first board band", nullptr, {}, false, 0, {2, 3}},
            {"a free record for the first move", nullptr, {{10}}, false, 4, {4}},
            {"the print-start signal", [] { PrintStartSignal_Set(2, 1); }, {{10}}, false, 0, {7}},
            {"the next board band", nullptr, {{10}}, false, 0, {9, 10}},
            {"a free record for a band", nullptr, {{10}, {20}}, false, 11, {11}},
            {"a free record for the last band", nullptr, {{10}}, true, 13, {13}},
        });
}

TEST_F(ColorGroupStop, Ve7AndVe81EndInEveryWaitingState)
{
    Rows_Run(EStyle::Ve7, {
        {"the next board band", nullptr, {}, false, 0, {11, 12}},
        {"a free record for a band", nullptr, {{10}, {20}}, false, 13, {13}},
        {"a free record for the last band", nullptr, {{10}}, true, 15, {15}},
    });
    Rows_Run(EStyle::Ve81, {
        {"a free record for the origin move", [] { AxisFlags_Set(Flags_FromOrigin()); }, {}, false, 3, {3}},
        {"the first board band", nullptr, {}, false, 0, {5, 6}},
        {"a free record for the first move", nullptr, {{10}}, false, 7, {7}},
        {"the print-start signal", [] { PrintStartSignal_Set(2, 1); }, {{10}}, false, 0, {10}},
        {"the next board band", nullptr, {{10}}, false, 0, {12, 13}},
        {"a free record for a band", nullptr, {{10}, {20}}, false, 14, {14}},
        {"a free record for the last band", nullptr, {{10}}, true, 16, {16}},
    });
}
