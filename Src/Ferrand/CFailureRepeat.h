#pragma once
// A failure that repeats at one place (a missing device object met by a poll every cycle) is logged
// the first time and then at each tenfold count of the run (10, 100, 1000 ...), with the count; a
// success at the place ends the run, so that the next failure there is logged again; so does a new
// start-up of the device objects.
#include <cstdint>

class CFailureRepeat
{
public:
    // Counts one failure at the place; its number in the run when it is to be logged, else 0.
    // A place is a function's name and a line in it (the caller's __builtin_FUNCTION and __builtin_LINE).
    static uint64_t Failed(const char* place, int line);
    // Counts it and, when it is to be logged, logs "failure: <text>" (with the count after the first) in
    // the caller's log scope.
    static void Failure_Log(const char* place, int line, const char* text);
    // Ends the run of the place, if it has one.
    static void Succeeded(const char* place, int line);
    // Ends every run (the objects the failures were about were replaced).
    static void Runs_Clear();
};
