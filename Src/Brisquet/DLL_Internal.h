#pragma once
#include <functional>

// Band data start and the frame counters of a data channel (main-board registers 16, 17, 18): the
// start handshake and flow control of the print-data send threads.
class CustomThreadBase;

class DLL_Internal
{
public:
    // Command 33 with the 8-byte payload (band index, frame count, little-endian).
    static bool Cmd_Print_Band_Data_Start(int channel, int bandIndex, int allFrameCount);
    // Register 16 as a signed int, without a range check.
    static bool BandIndex_Data_Get(int channel, int& bandIndex);
    // Registers 17 and 18; a value above 0x7FFFFFFF throws boost's positive-overflow error.
    static bool FrameCount_Dst_Get(int channel, int& count);
    static bool FrameCount_Cur_Get(int channel, int& count);
};

namespace brisquet_detail
{
// The names a sender prints in its handshake lines ("bandIndex" / "m_bandIndex" ...).
struct SHandshakeNames
{
    const char* bandIndex;
    const char* allFrameCount;
};

// One pass of the band data start handshake on channel for band and frameCount: true once the board
// confirms both (advance); false to run it again on the next pass. A failed command logs the
// diagnostics and waits 1000 ms through the thread's WaitStop (a stop ends that wait at once).
bool BandDataStart_Handshake(int channel, int band, int frameCount, CustomThreadBase& thread,
                             const SHandshakeNames& names);

// Runs step(device, head-board index) for every head board of the settings' head-board list, in list
// order, and stops at the first false (the boards before it keep what they got). An empty list is
// true without any traffic. The caller logs its own "failure".
bool HeadBoards_ForEach(const std::function<bool(int device, int headBoardIndex)>& step);
} // namespace brisquet_detail
