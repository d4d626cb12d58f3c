#pragma once
// The head board behind four fibre links: its print heads hang on four head-board register blocks
// (fibre f's copy of register r at r + 0x100 * f), driven alike by the multi-fibre bodies of the
// double-fibre board with the three-fibre board's departures (see CHeadBoard3Fiber), but for the extra
// close byte, which this board does not write. Four heads and four waveform banks per fibre: in divide
// mode a bank select and every waveform byte address the fibre of head index / 4 alone (fibre 0 for an
// index outside 0-15), and outside divide mode one bank is selected on every fibre and a byte read back
// must agree on all four. Never created itself: its I3200 form is.
#include <cstdint>

#include "CHeadBoardDoubleFiber.h"

class CHeadBoard4Fiber : public CHeadBoardDoubleFiber
{
public:
    static constexpr SFiberLayout FourFiberLayout = {.Fibers = 4,
                                                     .HeadsPerFiber = 4,
                                                     .NodeAsBatch = false,
                                                     .BanksPerFiber = 4,
                                                     .BankIndexKept = true,
                                                     .BankFailureLogged = true,
                                                     .DivideWaveOneFiber = true,
                                                     .DivideWaveFailureLogged = false,
                                                     .CombineRegister = 0x4175,
                                                     .ExtraWaveDotMode = 4,
                                                     .LastWriteLogged = true,
                                                     .ControlReadsByRegister = true,
                                                     .CloseExExtraRegister = 0,
                                                     .DataByRegister = true,
                                                     .ArmFromWritten = true,
                                                     .PowerReadBackAfterWrites = true,
                                                     .PairFibers = 2,
                                                     .OffsetVoltageFibers = 4,
                                                     .ExIndexKept = false,
                                                     .WaveFiberBeyondFirst = true,
                                                     .WaveReadCompared = true};

    // Keeps the index as voltage index first, also when it then fails. With the divide flag fixed at
    // creation set, head index 0-15's bank on its fibre alone; otherwise the bank on every fibre.
    bool JetSetEpsonVoltage_2Amplifier_HEAD(int bank) override; // 43

protected:
    CHeadBoard4Fiber(uint32_t headTypeId, uint32_t headCount);

    const SFiberLayout& Layout() const override { return FourFiberLayout; }

private:
    // Bank 1-3, or 0 for any other index, in bits 0-3 of every fibre's bank-select byte, bits 4-7 kept;
    // fibre by fibre, read then write. The first failed access ends it with "failure", and a fibre whose
    // read failed is not written.
    bool JetSetEpsonVoltage_2Amplifier_AllFiber(int bank);
};
