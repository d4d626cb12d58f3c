#pragma once
// The waveform write of a USB machine's head board, one run per start of the thread "WriteWave":
// closes the micro-spit and clears the print data, then writes the drive waveform and voltage code of
// every waveform bank (at most 128), or on Toshiba CE4 boards the wave table of the configured ink and
// the head voltages. Progress goes to bus message 54 as a 4-byte int: 100 means written, 220 that no
// waveform could be written. Spitting, when on, is switched off (unsaved) for the bank writes and on
// again however they end. The object is reused for every run; its starter waits for the previous run.
#include <atomic>
#include <cstdint>

#include "CustomThreadBase.h"

class WriteWave_Processor : public CustomThreadBase
{
public:
    // The most waveform banks one run writes.
    static constexpr int BankCount_Max = 128;
    // Final progress values of message 54.
    static constexpr int Progress_Success = 100;
    static constexpr int Progress_Failure = 220;
    // The longest the bank writes wait for the micro spit to close (asked again every 100 ms).
    static constexpr uint32_t MicroSpitClose_Bound_ms = 10000;

    WriteWave_Processor();
    ~WriteWave_Processor() override;

    // The step the run is at: 1 before the micro-spit is closed, 2 closing it (a run that could not
    // close it ends here), 3 writing, 0 done.
    int State_Get() const { return m_State.load(); }
    // The last run gave up because the micro spit stayed open for MicroSpitClose_Bound_ms (it wrote no
    // bank and ended with Progress_Failure); false again when a run starts.
    bool MicroSpit_StayedOpen() const { return m_spitStayedOpen.load(); }

protected:
    bool OneLoop() override;
    bool Prepare() override;

private:
    bool CloseMicroSpit();
    // The bank writes of every head board but the Toshiba CE4; returns the final progress value.
    int Write_WaveData();
    bool Write_OffsetVolt();
    // The Toshiba CE4 path; returns the final progress value.
    int Write_Toshiba();
    bool Write_ToshibaWave(unsigned char inkIndex);

    std::atomic<int> m_State{1};
    std::atomic<bool> m_spitStayedOpen{false};
};
