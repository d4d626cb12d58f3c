#pragma once
// The head board behind three fibre links: its print heads hang on three head-board register blocks
// (fibre f's copy of register r at r + 0x100 * f), driven alike by the multi-fibre bodies of the
// double-fibre board. Where it departs from that board is its layout: every failed last write is a
// logged failure; the micro-spit closes read every copy of one control register before the other's, and
// CloseMicroSpitEx also zeroes 0x440B, where a fourth block's control register 3 would be; the start
// positions go out before the fire counts; the arming pass start raises bit 0 on the bytes it has just
// written; head power writes every copy before reading any back. The Ricoh fire offsets and the test
// mode stay on fibres 0 and 1, the written offset-voltage maps cover four blocks (a fourth one is
// written all the same) and the Ex voltages leave the voltage index alone. Never created itself: its
// 24-head I3200 form is.
#include <cstdint>

#include "CHeadBoardDoubleFiber.h"

class CHeadBoard3Fiber : public CHeadBoardDoubleFiber
{
public:
    // Eight head positions and eight waveform banks per fibre; in divide mode waveform bytes go to the
    // fibre of the bank chosen last (the last fibre for any bank beyond).
    static constexpr SFiberLayout ThreeFiberLayout = {.Fibers = 3,
                                                      .HeadsPerFiber = 8,
                                                      .NodeAsBatch = true,
                                                      .BanksPerFiber = 8,
                                                      .BankIndexKept = true,
                                                      .BankFailureLogged = true,
                                                      .DivideWaveOneFiber = true,
                                                      .DivideWaveFailureLogged = false,
                                                      .CombineRegister = 0x4175,
                                                      .ExtraWaveDotMode = 4,
                                                      .LastWriteLogged = true,
                                                      .ControlReadsByRegister = true,
                                                      .CloseExExtraRegister = 0x440B,
                                                      .DataByRegister = true,
                                                      .ArmFromWritten = true,
                                                      .PowerReadBackAfterWrites = true,
                                                      .PairFibers = 2,
                                                      .OffsetVoltageFibers = 4,
                                                      .ExIndexKept = false,
                                                      .WaveFiberBeyondFirst = false,
                                                      .WaveReadCompared = false};

protected:
    CHeadBoard3Fiber(uint32_t headTypeId, uint32_t headCount);

    const SFiberLayout& Layout() const override { return ThreeFiberLayout; }
};
