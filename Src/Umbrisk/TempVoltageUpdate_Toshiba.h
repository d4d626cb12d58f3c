#pragma once
// One run of the head-controller voltage and temperature exchange of machines with Toshiba heads
// (four heads of four channels): read every channel's voltage and temperature into the Toshiba head
// settings and save them, or first write each channel's voltage computed from the ink's voltage curve
// and then read back. Bus message 67 tells a waiting page that the run has ended. One object may be
// started again after its previous run has ended.
#include <cstdint>
#include <functional>

#include "CustomThreadBase.h"

struct _InkCfg_;
struct SWaveVolTemp_Single;

class TempVoltageUpdate_Toshiba : public CustomThreadBase
{
public:
    TempVoltageUpdate_Toshiba();
    ~TempVoltageUpdate_Toshiba() override;

    // readOnly: read only; otherwise write, then read back. allowInitializing lets the run start while
    // the printer initialises. Refused without a log line while the status is None or Offline (or
    // Initializing without the flag).
    bool Create(bool readOnly, bool allowInitializing);

    // The voltage word sent for one channel (volts x 10 through the settings' factor and offset, then
    // divided by 10); false when V x 10 or the scaled word lies outside 0-65535.
    // Test hook: runs on the worker's thread at the start of every step, with the step's number (a
    // test holds the worker there); empty: none.
    static void Step_Test_Set(std::function<void(int state)> hook);

    static bool Voltage_Word(const _InkCfg_& ink, const SWaveVolTemp_Single& channel, int channelIndex, float exvt,
                             int modeValue, uint16_t& word);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Initialize();
    bool CheckFallowmere();
    bool ReadParamFromDevice();
    bool WriteParamToDevice();
    bool SaveData();
    bool Last_Procedure();
    bool isMatch_Fallowmere() const;

    int32_t m_processState = 0;
    bool m_readOnly = true;
    bool m_allowInitializing = false;
};
