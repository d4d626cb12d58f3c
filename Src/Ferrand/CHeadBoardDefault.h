#pragma once
// The head board of the USB generation: the print-head controller behind the main board, reached
// through the bound USB device. Every head-board operation is a sequence of reads and writes of its
// 8-, 16- and 32-bit registers in the block 0x4100-0x41FF (boards behind several fibre links repeat the
// block every 0x100 per fibre).
//
// CHeadBoardDefault is both the head-board interface that the operations manager calls and the default
// board's implementation; every other head-board class derives from it, adds no data, and overrides
// the operations in which its head type or fibre layout differs.
//
// The order of the 80 virtual operations is part of the interface: do not reorder, insert or remove
// any. Operations returning bool answer true on success; a failing step logs "failure" and answers
// false, except where a comment says the operation answers the last access's result unlogged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CBoardRegisterSteps.h"
#include "CUSBDeviceVirtual.h"

class WaveInfo;
struct __PRINT_WAVE_PARAM;
struct __PRINT_WAVE_PARAM_NODE;

// One byte of waveform memory: the wave address (low 16 bits used) and its value.
struct SWavInfo
{
    uint32_t dwAddr = 0;
    uint8_t byValue = 0;
};
static_assert(sizeof(SWavInfo) == 8, "SWavInfo keeps its 8-byte element");

class CHeadBoardDefault : protected CBoardRegisterSteps
{
public:
    // Head type 4096, four heads, every other field zero.
    CHeadBoardDefault();
    CHeadBoardDefault(const CHeadBoardDefault&) = delete;
    CHeadBoardDefault& operator=(const CHeadBoardDefault&) = delete;

    // ---- binding, identity, status (slots 0-7) ----
    virtual bool SetUsbDriver(CUSBDeviceVirtual* device);                                       // 0
    virtual bool SetHeadTypeID(uint32_t id);                                                    // 1
    virtual uint32_t GetHeadTypeID();                                                           // 2
    virtual bool DeviceGetFiberLinkStatus(unsigned char* status);                               // 3
    virtual bool DeviceSetInitReg();                                                            // 4
    virtual bool DeviceGetJetoutTotal(unsigned int* total);                                     // 5
    virtual bool DeviceGetPassDone();                                                           // 6
    virtual bool IsMicroSpitStop();                                                             // 7
    // ---- micro-spit, resolution, print data, pass start (slots 8-28) ----
    virtual bool CloseMicroSpit();                                                              // 8
    virtual bool CloseMicroSpitEx();                                                            // 9
    virtual bool DeviceSetMicroSpit(unsigned short frequency);                                  // 10
    virtual bool IsMicroSpitOpen();                                                             // 11
    virtual bool DeviceGetMicroSpitFreq(unsigned short* frequency);                             // 12
    virtual bool DeviceSetDpi(unsigned int index);                                              // 13
    virtual bool DeviceSetDpiEx(unsigned short first, unsigned short second);                   // 14
    virtual bool DeviceSetData(unsigned int index, bool direction, unsigned int start, unsigned int count,
                               unsigned char combine);                                          // 15
    virtual bool DeviceSetData(unsigned int index, bool direction, unsigned int start,
                               unsigned int count);                                             // 16
    virtual bool DeviceSetData(bool direction, unsigned int start, unsigned int count);         // 17
    virtual bool DeviceSetStart(bool first, bool second);                                       // 18
    virtual bool DeviceGetPaperBorder(bool* border);                                            // 19
    virtual bool DeviceSetPaperBorderSensorPolarity(bool polarity);                             // 20
    virtual bool DeviceSetDataChannel(unsigned short channels);                                 // 21
    virtual bool DeviceGetDataChannel(unsigned short* channels);                                // 22
    virtual bool AddMicroRangeRegs(unsigned short start, unsigned short end,
                                   std::vector<SAddrInfo>& batch);                              // 23
    virtual bool DeviceSetMicroRange(unsigned short start, unsigned short end);                 // 24
    virtual bool DeviceGetFireColumnsCount(unsigned int* count);                                // 25
    virtual bool DeviceGetRegRWMonitorInfo(char* text);                                         // 26
    virtual bool DeviceGetRegHBCtrl3Value(unsigned char* value);                                // 27
    virtual bool DeviceGetHBRegGroupInfo(unsigned char* buffer, int count);                     // 28
    // ---- wave memory, fire offsets, test modes (slots 29-38) ----
    virtual bool DeviceSetWaveValue(std::vector<SWavInfo> bytes);                               // 29
    virtual bool DeviceSetWaveValue(unsigned short address, unsigned char value);               // 30
    virtual bool DeviceGetWaveValue(unsigned short address, unsigned char* value);              // 31
    virtual bool DeviceSetChannelFireOffset(int channel, unsigned char offset, bool unused);    // 32
    virtual bool DeviceSetFireOffsetRicoh(int index, unsigned char offset);                     // 33
    virtual bool DeviceSetDataCombinDir(unsigned char direction);                               // 34
    virtual bool DeviceEnableTestMode(bool on, float unused);                                   // 35
    virtual bool DeviceEnableTestMode_Epson(bool on, float unused);                             // 36
    virtual bool DeviceSetWhitePHPoints(unsigned short address, unsigned char value);           // 37
    virtual bool HeadsExchang_HB(int board, int mode);                                          // 38
    // ---- offset voltages, bank, positions, switches (slots 39-51) ----
    virtual bool GetPrintHeadOffsetVoltage(int index, int32_t* value);                          // 39
    virtual bool SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower);    // 40
    virtual bool GetPrintHeadOffsetVoltageEx(int index, int32_t* value);                        // 41
    virtual bool SetPrintHeadOffsetVoltageEx(int index, int32_t* value, int upper, int lower);  // 42
    virtual bool JetSetEpsonVoltage_2Amplifier_HEAD(int bank);                                  // 43
    virtual bool MotoXGetJetcarPosi(int* p0, int* p1, int* p2, int* p3);                        // 44
    virtual bool MotoXGetJetcarPosi_Cur(int* p0, int* p1, int* p2, int* p3);                    // 45
    virtual bool _MotoYSetAutoRun(bool on);                                                     // 46
    virtual bool DeviceGetHBLogic(unsigned char* version);                                      // 47
    virtual bool DeviceResetGrating();                                                          // 48
    virtual bool SetHeadCtrlSimul(bool first, bool second);                                     // 49
    virtual bool DataClear();                                                                   // 50
    virtual bool DeviceInitOrFreePower(unsigned char powerSwitch, unsigned char on);            // 51
    // ---- heads, base voltage, position units (slots 52-56) ----
    virtual uint32_t GetHeadNums();                                                             // 52
    virtual void SetHeadNums(uint32_t count);                                                   // 53
    virtual int GetBaseVolaget_WaveForm(int index);                                             // 54
    virtual bool Posi_unit_len_set(int length);                                                 // 55
    virtual bool Posi_unit_num_set(int number);                                                 // 56
    // ---- Toshiba CE4 (slots 57-67; true without access on every other board) ----
    virtual bool SetToshibaPointMode(unsigned char mode);                                       // 57
    virtual bool SetToshibaDataSequent(unsigned char sequence);                                 // 58
    virtual bool SetToshibaHeadIndexForReadVoltOrTemp(unsigned char head);                      // 59
    virtual bool DeviceSetToshibaFireWaveTime(unsigned short time);                             // 60
    virtual bool DeviceSetToshibaWaveSel(unsigned char* table);                                 // 61
    virtual bool DeviceGetToshibaCfgNo(unsigned char* configByte, unsigned short* configNumber); // 62
    virtual bool DeviceSetToshibaDryRun(bool on);                                               // 63
    virtual bool ToshibaHeadSeleted(unsigned short mask);                                       // 64
    virtual bool DeviceSetToshiBaWaveValue(unsigned short wave, unsigned char* bytes, bool data); // 65
    virtual bool DeviceGetToshiBaWaveValue(unsigned short wave, unsigned char* bytes);           // 66
    virtual bool ToshiBaWhitePointType_set(unsigned char* values, int count);                   // 67
    // ---- waveforms (slots 68-79) ----
    virtual bool WriteWaveData(unsigned short head, unsigned int dotMode, int voltageOffset, bool verify,
                               bool extra);                                                     // 68
    virtual bool WriteWaveDataToDev(unsigned char* image, unsigned short head, unsigned int dotMode,
                                    bool verify);                                               // 69
    virtual int WaveSelToIndexList(unsigned int sel0, unsigned int sel1, int* list, int count); // 70
    virtual int WaveSelToIndexListAll(unsigned int sel0, unsigned int sel1, int* list);         // 71
    virtual bool LoadWaveInfo(const std::string& folder);                                       // 72
    virtual int GetExtraWaveDDrIndex();                                                         // 73
    virtual bool GetWaveSelInfo(unsigned short head, int dotMode, int* count, int* sel0, int* sel1); // 74
    virtual bool DeviceSetWave(unsigned short* dotModes);                                       // 75
    virtual bool SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node, std::vector<SAddrInfo>& batch);     // 76
    virtual bool SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node);                                    // 77
    virtual bool SetWaveInfo(int index, __PRINT_WAVE_PARAM_NODE* node);                         // 78
    virtual int GetHeadBoardWaveDDrNums();                                                      // 79

    // After the 80 slots, so their order stays; every head board is deleted through this class.
    virtual ~CHeadBoardDefault();

    // Creation settings, not part of the virtual interface: the operations manager sets them before
    // LoadWaveInfo. The divide flag means one waveform file per head; the G5i flag selects the G5i
    // kind of waveform description.
    void DivideWave_Set(bool divide) { m_bDivideWaveMode = divide; }
    bool DivideWave_Get() const { return m_bDivideWaveMode; }
    void NewWaveNameMode_Set(bool g5i) { m_bNewWaveNameMode = g5i; }
    bool NewWaveNameMode_Get() const { return m_bNewWaveNameMode; }
    int32_t VoltageIndex_Get() const { return m_nVoltageIndex; }
    // The owned waveform description; null until LoadWaveInfo.
    WaveInfo* WaveInfo_Get() const { return m_pWaveInfo.get(); }

    // A dot mode names one of a record's 16 wave nodes.
    static constexpr int DotModes = 16;
    // Bound of the pass-start poll of 0x410E on the clock.
    static constexpr uint32_t PassStartDeadline_ms = 2000;
    // Board clock of the micro-spit period, and the highest frequency taken as it is.
    static constexpr uint32_t BoardClock_Hz = 50000000;
    static constexpr unsigned short MicroSpitFrequency_Max = 0x6000;

    // Offset-voltage word: v >= 0 gives min(v, upper); v <= lower gives 0x83FF; else 0x8000 | -v.
    static uint16_t OffsetVoltage_Encode(int32_t value, int upper, int lower);
    // Bit 15 set gives -(word & 0x7FFF), else the word.
    static int32_t OffsetVoltage_Decode(uint16_t word);
    // 0 counts as 1, above 0x6000 as 0xFFF; the period in board-clock ticks.
    static uint32_t MicroSpit_Period(unsigned short frequency);

protected:
    // A subclass's head type and head count.
    CHeadBoardDefault(uint32_t headTypeId, uint32_t headCount);

    // Logs "failure" and answers false when no USB device is bound.
    bool Device_Check() const;
    // Read-modify-write that answers the write's result: a failed read logs "failure" and writes
    // nothing; a failed write is answered unlogged.
    bool RegBits_Update(uint16_t address, uint8_t clearMask, uint8_t setMask) const;

    // The offset-voltage word of index at address, decoded into value: "failure" and false when no USB
    // device is bound, value is null or the read fails. The slots differ only in their register map.
    bool OffsetVoltage_Read(uint16_t address, int index, int32_t* value) const;
    // value encoded with the limits and written to address as the offset voltage of index: "failure"
    // and false when no USB device is bound, value is null or the write fails.
    bool OffsetVoltage_Write(uint16_t address, int index, const int32_t* value, int upper, int lower) const;
    // The checks before a hand-over to SetPrintHeadOffsetVoltageEx, so the Ex slot keeps its index only
    // when the hand-over can write.
    bool OffsetVoltage_CanWrite(const int32_t* value) const;

    // How the pass-start poll of 0x410E ended.
    enum class EPassPoll : uint8_t
    {
        Cleared,   // bit 0 read back clear
        LinkDown,  // a read failed while the device's link flag was down
        TimedOut,  // PassStartDeadline_ms passed on the clock with bit 0 still set
    };
    // Reads 0x410E back to back until bit 0 reads clear; a failed read keeps the last status seen.
    EPassPoll PassDone_Poll() const;

    // The first record of head type headTypeId in record set `set`; null when the wave info, the set or
    // such a record is missing. No record written.
    __PRINT_WAVE_PARAM* WaveRecord_Find(unsigned int set, uint32_t headTypeId) const;
    // Node dotMode of that record; null also when the dot mode is outside 0-15.
    __PRINT_WAVE_PARAM_NODE* WaveNode_Find(unsigned int set, uint32_t headTypeId, int dotMode) const;
    // Before a selection is applied: the wave info is loaded, the array is given and every dot mode
    // that would be applied (each head's with a record when perHead, else head 0's) names one of the
    // 16 nodes. Otherwise logs "failure" and answers false.
    bool DotModes_Check(const unsigned short* dotModes, bool perHead) const;

    // Fields, in this order.
    // (m_pUsbDevice, the bound USB device, not owned, is CBoardRegisterSteps'.)
    std::unique_ptr<WaveInfo> m_pWaveInfo;  // owned; null until LoadWaveInfo
    bool m_bDivideWaveMode = false;         // one waveform file per head
    uint32_t m_nHeadNums = 4;               // heads the board drives
    uint32_t m_nHeadTypeID = 4096;          // key of the board's records in the waveform description
    int32_t m_nVoltageIndex = 0;            // last bank or Ex index given
    bool m_bNewWaveNameMode = false;        // G5i kind of waveform description
};
