#pragma once
// The print-start step of the Ve senders and of the data side's colour-group threads, one body for
// both: the report of the signal to the front end (message 25), the print-start output, and the
// judge, wait and process steps of their machines.
#include <cstdint>
#include <functional>

class CustomThreadBase;

class PrintStartSignal_Helper
{
public:
    // next(k) moves the calling machine to its running row's k-th successor.
    using Next = std::function<void(int k)>;

    // Posts message 25 (PrintStart_Signal) with one byte: 0 the signal is awaited, 1 it is present.
    // False with "failure" when the post is refused.
    static bool Report(bool present);
    // Switches the output named by the drive settings' print-start output name by its device's whole
    // output word: that output on, the device's others off. No output configured under the name:
    // nothing is switched, true. False with "failure" when the drive-output write fails.
    static bool Output_Switch();

    // The judge step: slots {not needed, the signal present, absent}; absent first reports the signal
    // awaited. False with "failure" when that report fails.
    static bool Judge(bool needed, const Next& next);
    // The wait step (no limit: the operator gives the signal): without the signal the waiter waits
    // retry_ms (a stop cuts it short) and stays; with it the signal is reported present, then slot 0.
    // False with "failure" when the report fails.
    static bool Wait(CustomThreadBase& waiter, uint32_t retry_ms, const Next& next);
    // The process step: the output switched (Output_Switch), then slot 0; false with "failure".
    static bool Process(const Next& next);
};
