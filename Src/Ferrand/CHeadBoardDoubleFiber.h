#pragma once
// The head board behind a double-fibre link: its print heads hang on two head-board register blocks,
// fibre f's copy of register r at r + 0x100 * f, which the workstation drives alike. Every operation
// that sets a head-board register sets it on every fibre (CFiberBlockSteps: all copies read before
// any is written, fibre 0 first); status reads (link status, the pass-start poll) read fibre 0 only,
// counters are summed over the fibres, and the offset voltages, the bank select and the jet-car
// positions address one fibre per index. Never created itself: its head-type subclasses are.
//
// How a subclass departs from the double-fibre board is data (SFiberLayout): the number of fibres,
// the head positions and banks of one block, how a per-head node is sent, where waveform bytes go in
// divide mode, the combine-direction register, and the points in which the three- and four-fibre
// boards order or report their steps otherwise. Those boards derive from this class with their own
// layouts.
#include <cstdint>
#include <string>
#include <vector>

#include "CFiberBlockSteps.h"
#include "CHeadBoardDefault.h"

// What a fibre board's class fixes: the data of the shared multi-fibre bodies of CHeadBoardDoubleFiber.
struct SFiberLayout
{
    int Fibers;                     // register blocks
    int HeadsPerFiber;              // head positions of one block for per-head wave nodes
    bool NodeAsBatch;               // a per-head node in one batch of three, else three single writes
    int BanksPerFiber;              // waveform banks of one fibre's bank-select byte
    bool BankIndexKept;             // the bank select stores its argument in the voltage index
    bool BankFailureLogged;         // a failed bank-select access writes a "failure" record
    bool DivideWaveOneFiber;        // in divide mode waveform bytes go to the fibre of the last bank only
    bool DivideWaveFailureLogged;   // ... and a failed byte write there writes a "failure" record
    uint16_t CombineRegister;       // bit 0 is the data combine direction
    int ExtraWaveDotMode;           // GetExtraWaveDDrIndex
    // Where the three- and four-fibre boards depart from the double-fibre board (the defaults are
    // the double-fibre board's).
    bool LastWriteLogged = false;          // a failed last write is a logged failure, not answered unlogged
    bool ControlReadsByRegister = false;   // the micro-spit closes read every copy of one control
                                           // register before the other's, not fibre by fibre
    uint16_t CloseExExtraRegister = 0;     // CloseMicroSpitEx also zeroes this byte before its last group
    bool DataByRegister = false;           // slot 17 writes every start position before the fire counts
    bool ArmFromWritten = false;           // the arming pass start raises bit 0 on the bytes just written
    bool PowerReadBackAfterWrites = false; // head power: every copy written before any is read back
    int PairFibers = 2;                    // fibres of the Ricoh fire offsets and the test mode
    int OffsetVoltageFibers = 2;           // fibres of the written offset-voltage maps (N, G, E)
    bool ExIndexKept = true;               // the Ex offset voltages store their index as voltage index
    bool WaveFiberBeyondFirst = false;     // divide mode: an index past the banks means fibre 0, not the last
    bool WaveReadCompared = false;         // outside divide mode a byte read back must agree on every fibre
};

class CHeadBoardDoubleFiber : public CHeadBoardDefault
{
public:
    using SFiberLayout = ::SFiberLayout;
    static constexpr SFiberLayout DoubleFiberLayout = {2, 4, false, 4, true, true, false, false, 0x4175, 4};

    // ---- fibre blocks and pass control ----
    bool DeviceGetJetoutTotal(unsigned int* total) override;                                    // 5
    bool CloseMicroSpit() override;                                                             // 8
    bool CloseMicroSpitEx() override;                                                           // 9
    bool DeviceSetMicroSpit(unsigned short frequency) override;                                 // 10
    bool DeviceSetDpi(unsigned int index) override;                                             // 13
    bool DeviceSetData(unsigned int index, bool direction, unsigned int start,
                       unsigned int count) override;                                            // 16
    bool DeviceSetData(bool direction, unsigned int start, unsigned int count) override;        // 17
    using CHeadBoardDefault::DeviceSetData;                                                     // 15
    bool DeviceSetStart(bool first, bool second) override;                                      // 18
    bool DeviceSetPaperBorderSensorPolarity(bool polarity) override;                            // 20
    bool DeviceSetDataChannel(unsigned short channels) override;                                // 21
    bool AddMicroRangeRegs(unsigned short start, unsigned short end,
                           std::vector<SAddrInfo>& batch) override;                             // 23
    bool DeviceSetMicroRange(unsigned short start, unsigned short end) override;                // 24
    bool DeviceGetRegRWMonitorInfo(char* text) override;                                        // 26
    bool DataClear() override;                                                                  // 50
    bool DeviceInitOrFreePower(unsigned char powerSwitch, unsigned char on) override;           // 51
    bool Posi_unit_len_set(int length) override;                                                // 55
    bool Posi_unit_num_set(int number) override;                                                // 56
    // ---- waveforms, offsets, voltages and positions ----
    bool DeviceSetWaveValue(std::vector<SWavInfo> bytes) override;                              // 29
    bool DeviceSetWaveValue(unsigned short address, unsigned char value) override;              // 30
    bool DeviceGetWaveValue(unsigned short address, unsigned char* value) override;             // 31
    bool DeviceSetChannelFireOffset(int channel, unsigned char offset, bool unused) override;   // 32
    bool DeviceSetFireOffsetRicoh(int index, unsigned char offset) override;                    // 33
    bool DeviceSetDataCombinDir(unsigned char direction) override;                              // 34
    bool DeviceEnableTestMode(bool on, float unused) override;                                  // 35
    bool DeviceEnableTestMode_Epson(bool on, float unused) override;                            // 36
    bool GetPrintHeadOffsetVoltage(int index, int32_t* value) override;                         // 39
    bool SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower) override;   // 40
    bool GetPrintHeadOffsetVoltageEx(int index, int32_t* value) override;                       // 41
    bool SetPrintHeadOffsetVoltageEx(int index, int32_t* value, int upper, int lower) override; // 42
    bool JetSetEpsonVoltage_2Amplifier_HEAD(int bank) override;                                 // 43
    bool MotoXGetJetcarPosi(int* p0, int* p1, int* p2, int* p3) override;                       // 44
    bool MotoXGetJetcarPosi_Cur(int* p0, int* p1, int* p2, int* p3) override;                   // 45
    bool _MotoYSetAutoRun(bool on) override;                                                    // 46
    bool DeviceResetGrating() override;                                                         // 48
    int GetExtraWaveDDrIndex() override;                                                        // 73
    bool SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node, std::vector<SAddrInfo>& batch) override;    // 76
    bool SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node) override;                                   // 77
    using CHeadBoardDefault::SetWaveInfo;                                                       // 78
    int GetHeadBoardWaveDDrNums() override;                                                     // 79

    // Offset-voltage register of an index: map N (most head types), map G (head type 112), map E (the
    // Ex operations). Fibre 1's indices follow fibre 0's (plus 8, or plus 4 on map E), 0x100 higher;
    // any other index is 0x4162.
    // The three- and four-fibre boards write the maps over four fibres (fibres = 4).
    static uint16_t OffsetRegister_N(int index, int fibers = 2);
    static uint16_t OffsetRegister_G(int index, int fibers = 2);
    static uint16_t OffsetRegister_E(int index, int fibers = 2);

protected:
    CHeadBoardDoubleFiber(uint32_t headTypeId, uint32_t headCount);

    // The class's departures from the double-fibre board.
    virtual const SFiberLayout& Layout() const { return DoubleFiberLayout; }
    // Steps over the first `fibers` fibres; AllFibers means every fibre of the layout.
    static constexpr int AllFibers = 0;
    CFiberBlockSteps Fibers(int fibers = AllFibers) const
    {
        return CFiberBlockSteps(*m_pUsbDevice, fibers == AllFibers ? Layout().Fibers : fibers);
    }

    // Read-modify-write of the bits on every fibre, answering true; a failed access logs "failure".
    bool FiberBits_Update(uint16_t reg, uint8_t clearMask, uint8_t setMask, int fibers = AllFibers) const;
    // The same, answering the last fibre's write unlogged where the layout says so.
    bool FiberBits_UpdateLast(uint16_t reg, uint8_t clearMask, uint8_t setMask) const;
    // Every fibre's byte written; a failure logs "failure" naming what, except the last fibre's, which
    // is answered unlogged where the layout does not log a failed last write.
    bool FiberBytes_WriteEnd(uint16_t reg, const CFiberBlockSteps::Bytes& values, const char* what) const;
    // A pulse of the bits on every fibre: set on all, then cleared on all; true, or "failure".
    bool FiberBits_Pulse(uint16_t reg, uint8_t mask) const;
    // The same value to every fibre; true, or "failure" naming what.
    bool FiberValue_Write(uint16_t reg, uint32_t value, int width, const char* what, int fibers = AllFibers) const;
    // Both control registers of the micro-spit closes read on every fibre, first before second.
    bool ControlBytes_Read(uint16_t first, CFiberBlockSteps::Bytes& a, uint16_t second,
                           CFiberBlockSteps::Bytes& b) const;

    // The I-type heads' selection (slot 75): in divide mode head by head through slot 78, skipping heads
    // without a node and not stopping at a failed one; else the default board's whole-board node.
    bool Selection_Apply(unsigned short* dotModes);
    // One head's node at its fibre and position of the I3200 register table (slot 78); a head outside
    // the board's positions writes nothing and answers false.
    bool HeadNode_Write(int head, __PRINT_WAVE_PARAM_NODE* node);
    // The fibre that divide-mode waveform bytes go to: the one of the bank chosen last.
    int WaveFiber_Get() const;
};
