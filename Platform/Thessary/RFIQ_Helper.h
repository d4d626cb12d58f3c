#pragma once
// The ink-quantity estimator stand-in: counts the dots of a RIP file by dot size, one colour after the
// other, on a thread of its own, for the two front ends' faces over one engine.
//
// A file of one bit per pixel has dots of a single size; one of two bits per pixel has dots of levels
// 1, 2 and 3 (the pixel values). The counts map onto the faces so:
//   main program (SInkQuantity): q0 the single-size dots, q1 to q3 the dots of levels 1 to 3;
//   Qt front end (SCalculateInkQuantity): kind 1 with the dot count of a one-bit file, kind 2 with the
//   counts of levels 1 to 3 of a two-bit file.
// Any other depth ends the run without a result. A run posts bus message 5 (a 4-byte float, the share
// of lines counted, at most once per whole percent, ending at 100) and, at every end, message 3 (no
// payload). One run at a time; the results are those of the last run that ended whole, none after a
// refused, failed or aborted one. Calls may come from any thread.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EColorCode.h"

class CalculateInkQuantity_Sub
{
public:
    struct SInkQuantity
    {
        int64_t q0 = 0;
        int64_t q1 = 0;
        int64_t q2 = 0;
        int64_t q3 = 0;

        bool operator==(const SInkQuantity&) const = default;
    };
};

struct SCalculateInkQuantity
{
    int32_t kind = 0; // 1 a single dot size, 2 three dot sizes
    int64_t dotCount = 0;
    int64_t dotCount_1 = 0;
    int64_t dotCount_2 = 0;
    int64_t dotCount_3 = 0;

    bool operator==(const SCalculateInkQuantity&) const = default;
};

class RFIQ_Helper
{
public:
    RFIQ_Helper() = delete;

    // The main program's face. Start refuses ("failure", false) while a run goes on and for a file no
    // raster reader opens. Abort asks a run to end between lines without a result (true also when none
    // runs). The results are false while there are none; a colour the file does not hold has none.
    static bool S1_CalInk_Start(const std::wstring& path);
    static bool S1_CalInk_IsRunning();
    static bool S1_CalInk_Abort();
    static bool S1_Result_InkQuantity_all(CalculateInkQuantity_Sub::SInkQuantity& quantity);
    static bool S1_Result_InkQuantity_color(EColorCode colour, CalculateInkQuantity_Sub::SInkQuantity& quantity);

    // The Qt front end's face: the int of Start is not used; WaitExit waits up to ms of clock time for
    // the run to end (0 only asks) and is true when none runs.
    static bool CalInk_Start(const wchar_t* path, int unused);
    static bool CalInk_WaitExit(unsigned int ms);
    static bool CalInk_Abort();
    static bool CalInk_Result(SCalculateInkQuantity& result);

    // Test hooks: hold the next runs before their first line until released (false releases); wait up
    // to ms of clock time for a run to reach the hold; give a result outright, as a run of a file of
    // that depth with those counts per colour would leave it.
    static void Hold_Test_Set(bool hold);
    static bool Hold_Test_WaitReached(unsigned int ms);
    // Test hooks of the Qt face's abort: how many were asked so far; and, while ignored, an abort is
    // taken (true) but the run goes on, as a library that does not end in time.
    static int CalInk_Abort_Test_Count();
    static void CalInk_Abort_Test_Ignore(bool ignore);
    static void Result_Test_Set(int32_t bitsPerPixel,
                                const std::vector<std::pair<EColorCode, CalculateInkQuantity_Sub::SInkQuantity>>& colours);
};
