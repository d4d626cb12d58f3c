#pragma once
// The whole library stack brought up and down through DLLP_Helper, with the real libraries, on the
// emulated printer of the machine kind (the packet face for a network machine, the USB3 face for a USB
// machine), on a sped-up clock. Both command servers listen on ports the system picks. A step observer
// records every step that runs and can fail one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DLLP_Helper.h"

namespace marrowbytest
{
struct SStackStep
{
    DLLP_Helper::EStepPhase phase;
    int number;
    std::string name;
};

class StackTest : public ::testing::Test
{
protected:
    static constexpr double ClockFactor = 10.0;

    void SetUp() override;
    void TearDown() override;

    // The machine kind in the common basic settings (in memory), and the emulated printer readied for it.
    static void Machine_Set(bool usb, bool tool);
    // The kind only, as a change of the settings while the stack is up.
    static void Kind_Set(bool usb, bool tool);
    // What the machine start-up of a USB machine reads on its way to Ready (the X park profile and the X
    // axis; no motor-driven Z), and the emulator's motion model on with short moves.
    static void StartupMachine_Set();

    // Records every step; the step (failPhase, failNumber) fails (number 0: none).
    void Observer_Install(DLLP_Helper::EStepPhase failPhase = DLLP_Helper::EStepPhase::Start, int failNumber = 0);
    std::vector<SStackStep> Steps_Get(DLLP_Helper::EStepPhase phase) const;
    std::vector<int> Numbers_Get(DLLP_Helper::EStepPhase phase) const;
    void Steps_Clear();
    // 1 to 21 without the skipped numbers.
    static std::vector<int> Numbers_Except(const std::vector<int>& skipped);

private:
    struct SRecord;
    std::shared_ptr<SRecord> m_record;
};
} // namespace marrowbytest
