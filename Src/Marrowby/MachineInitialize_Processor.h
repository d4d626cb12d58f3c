#pragma once
// The machine start-up sequence of USB machines: the thread "Machine_Initialize" takes the printer from
// just connected to Ready (or, after a mere link loss during a print, back into that print). Initialize
// only registers the bus callback; message 51 (device arrival) starts the sequence, 52 (removal) marks
// the link lost, 53 rewrites the head waveforms while Ready, 39 switches the absorb-ink outputs.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "CustomThreadBase.h"
#include "EBrannochId.h"
#include "MachineInitialize_Temperature.h"

class WriteWave_Processor;

class MachineInitialize_Processor : public CustomThreadBase, public MachineInitialize_Temperature
{
public:
    // A serial-routing or power-up-index write the board refused is tried again after this long.
    static constexpr uint32_t Retry_Wait_ms = 100;
    // The absorb-ink switch waits for the tray motor at most this long.
    static constexpr uint32_t AbsorbInk_TrayWait_ms = 60000;
    // The longest the sequence waits for one of its moves (a Z move, a tray homing) before it stops the
    // move and fails: a tray that never leaves its rest or never comes to rest would hold it for ever.
    static constexpr uint32_t Move_Bound_ms = 60000;
    // Head power-up attempts of one start before the sequence gives up.
    static constexpr int PowerUp_Tries_Max = 4;

    MachineInitialize_Processor();
    ~MachineInitialize_Processor() override;

    // Registers the bus callback; false ("failure" logged) when the bus refuses it.
    bool Initialize();
    // Removes the bus callback, then stops and joins the sequence and the waveform write. False (nothing
    // stopped) when the callback was not registered.
    bool UnInitialize();

    // Message 39 with 31 / 32: the outputs of the purge-ink list on (spitting stored off) or off.
    bool AbsorbInk_Start();
    bool AbsorbInk_Stop();

    // Stops the move child first, then the sequence.
    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    // A run that an outside stop ended between its steps ends idle (state 0).
    void Finally() override;

    // 0 idle or failed, 25 done; the states of the sequence in between.
    int State_Get() const { return m_State.load(); }
    // The printer status (EFallowmere) a link loss left to restore.
    int StatusToRestore_Get() const { return m_StatusToRestore.load(); }

    // ---- test hooks ----
    // Every state a pass of the sequence ran, in order, since the last clear.
    std::vector<int> StatesPassed_Get() const;
    void StatesPassed_Clear();

protected:
    // State 1: opens the USB device; the state becomes 2 on success.
    bool OpenUsbDevice();
    // The failure path: state 0, stop, Offline (Ready in debug mode).
    void Failure_Path();
    // The sequence's own end (done, failed, tool mode): its state stays as it is.
    void Stop_Self();
    void StatePassed_Add(int state);

    std::atomic<int> m_State{0};
    std::atomic<int> m_StatusToRestore{0};
    std::atomic<bool> m_selfStop{false};

private:
    static bool MessageBus_Proc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    bool BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length);
    void UsbArrival();
    void UsbRemoval();
    void WaveWrite_Request();

    bool CheckDevInitializeDone();
    bool CheckIsPowOffOrDropLine();
    bool SerialPortExchange();
    bool BeforeHoming();
    bool MotorInit_Z_Start(bool up, int next);
    // Waits for the move child (what names it in the failure record) at most Move_Bound_ms from its start.
    bool MoveChild_Wait(int next, const char* what);
    // Past the bound: the child is stopped and joined, "failure" logged; false (the failure path).
    bool MoveChild_GiveUp(const char* what);
    bool TrayHoming_Start();
    bool MachineRepositon();
    int HeadStep_Next() const;
    bool UpdateWaveData();
    bool WriteWave_Wait();
    bool SetMicroJetRang();
    bool HeadTemperatures();
    bool SensorPolarities();
    bool WhiteInk_InkSupply();
    bool SensorMode_Z();
    bool InitHBPowerUp();
    bool MachineInitialize_Finish();
    bool RestoreAfterLinkLoss();
    // A board write the board refused: a wait, then false (failure path) when the link is down, else
    // true and the next pass tries again.
    bool Refused_Retry(const char* what);
    // A wait a stop request ended: the run ends idle, so that a later arrival can start it again.
    bool Stopped_Now();
    bool Sleep_ms(uint32_t ms);
    void ChildMove_Set(std::unique_ptr<CustomThreadBase> child);

    int m_PowerUpTries = 0;
    bool m_FullStart = false;
    bool m_FirstStart = true;
    WriteWave_Processor* m_WriteWave = nullptr; // owned
    std::mutex m_writeWaveMutex; // m_WriteWave: made by message 53 and by state 15
    std::mutex m_childMutex;     // m_MoveChild: replaced by the sequence, stopped by Stop
    std::unique_ptr<CustomThreadBase> m_MoveChild;
    int64_t m_childDeadline_ms = 0; // clock time the move child is given up at; the sequence's thread only
    mutable std::mutex m_passedMutex;
    std::vector<int> m_passed;
};
