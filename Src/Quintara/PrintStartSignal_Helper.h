#pragma once
// The print-start step of the Ve senders and of the data side's colour-group threads, one body for
// both: the report of the signal to the front end (message 25) and the print-start output.
class PrintStartSignal_Helper
{
public:
    // Posts message 25 (PrintStart_Signal) with one byte: 0 the signal is awaited, 1 it is present.
    // False with "failure" when the post is refused.
    static bool Report(bool present);
    // Switches the output named by the drive settings' print-start output name by its device's whole
    // output word: that output on, the device's others off. No output configured under the name:
    // nothing is switched, true. False with "failure" when the drive-output write fails.
    static bool Output_Switch();
};
