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
    // Closes the window, answering the exit question with OK; waits until it is gone.
    void Frame_Close();
    bool Frame_Exists() const { return m_open && m_alive && *m_alive; }

    // Run by Frame_Open after the machine's settings are seeded, before the window is created.
    std::function<void()> m_beforeCreate;
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    MainFrameWnd* m_frame = nullptr;
    std::shared_ptr<bool> m_alive;
    bool m_open = false;
};
} // namespace corvantatest
