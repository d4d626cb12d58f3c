#pragma once
// A main window on a settings machine, created as the program creates it, and closed again with the
// exit question answered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MainFrameWnd.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace corvantatest
{
class FrameTest : public ::testing::Test
{
protected:
    void TearDown() override { Frame_Close(); }

    // The window of a profile (the machine's settings seeded first, on the tier given); null when it
    // did not come up.
    MainFrameWnd* Frame_Open(const std::string& profile = "usb3-default", MainFrameWnd* frame = nullptr,
                             UiTestKit::UiMachine::ETier tier = UiTestKit::UiMachine::ETier::Settings);
    // Gives the window the machine's size (the offscreen screen is smaller than the machines' 1920 x
    // 1080, so the maximised window would be too narrow for the whole toolbar).
    void Frame_MachineSize();
    // A shot of the window at the machine's size, whatever size the test has it at: the maximised
    // window is as small as the offscreen screen (800 x 600), which cuts the hot parameter bar. The
    // window is laid out at the machine's size for the shot (where every shown control of the bar
    // must lie inside the window) and then given back its state and size, so that the test's later
    // checks see the window as before. The shot's path.
    std::string Frame_Shot(const std::string& page, const std::string& state = "");
    // Closes the window, answering the exit question with OK; waits until it is gone.
    void Frame_Close();
    bool Frame_Exists() const { return m_open && m_alive && *m_alive; }

    // Run by Frame_Open after the machine's settings are seeded, before the window is created.
    std::function<void()> m_beforeCreate;
    // The machine's set-up step (UiMachine), before a stack tier's start.
    std::function<void()> m_machineSetUp;
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    MainFrameWnd* m_frame = nullptr;
    std::shared_ptr<bool> m_alive;
    bool m_open = false;
};
} // namespace corvantatest
