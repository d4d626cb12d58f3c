#pragma once
// Measures the X gear ratio (motor pulses per reported X count): sets the board's ratio to 1.0, notes
// the X position, jogs X forward by a pulse count, and takes pulses divided by the position change.
// The ratio goes to the board and into the X settings; the operator gets a text message either way.
// The board's ratio from before the run is written back on every failure or stop after it was set to
// 1.0, so a failed run never leaves the board on a ratio the settings do not hold; only a run that gave
// the board up (CMotionThread) sends it nothing and logs the ratio it leaves.
#include <cstdint>
#include <memory>
#include <string>

#include "CustomThreadBase.h"
#include "MotionStep.h"
#include "MotionThread.h"
#include "SMotorParam.h"

class CAutoSetGearRatio : public CMotionThread
{
public:
    // How long the reported and the live X position may disagree before a USB run gives up.
    static constexpr uint32_t Settle_ms = 2000;

    CAutoSetGearRatio();
    ~CAutoSetGearRatio() override;

    // Only while Ready; pulseCount above 0; the X go-to-origin profile must exist.
    bool Create(unsigned int maxFreq, int pulseCount);
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool GearRatio_BaseValue();
    bool Position_BeforeMove();
    bool Move_Start();
    bool Move_Wait();
    bool CalculateResult();
    bool ReportResult_Failure();
    bool ReportResult_Success();
    // The reported X position once it agrees with the live one (USB; the packet link has no live
    // position, so the reported one counts at once). False while it does not yet; past the bound
    // failed is set.
    bool Position_Settled(int& position, bool& failed);
    void Failure_Set(const std::wstring& text);

    int m_processState = 0;
    bool m_switchStatus = false;
    SMotorParam m_motorParam;
    int m_pulseCount = 0;
    int m_moveDistance = 0;
    std::wstring m_failureText;
    int m_position_BeforeMove = 0;
    std::unique_ptr<CustomThreadBase> m_childProcedure;
    motion_step::CStatusHold m_status;
    double m_boardRatio = 1.0;
    bool m_boardRatio_Restore = false;
    int64_t m_settleDeadline_ms = -1;
};
