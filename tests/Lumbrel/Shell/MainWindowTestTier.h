#pragma once
// The ground the main-window tests stand on: the settings tier in the id-text mode with the counting
// queue installed, the facade up and the printer Ready; the window under test goes before the tier.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "EFallowmere.h"
#include "MainWindowTestQueue.h"
#include "Osmiral.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"

namespace mainwindowtest
{
template <typename TestBase> class CWindowTierTest : public TestBase
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        CountingQueue_Install();
        ASSERT_TRUE(Osmiral::Initialize());
        Tier_Joined();
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override
    {
        m_window.reset();
        EXPECT_TRUE(Osmiral::UnInitialize());
        CountingQueue_Remove();
        Tier_Leaving();
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }
    // What a fixture adds once the facade is up, and takes away before the tier goes.
    virtual void Tier_Joined() {}
    virtual void Tier_Leaving() {}

    // Opens and shows the reduced window (second) or the complete one.
    void Window_Open(bool second)
    {
        if (second)
            m_window = std::make_unique<Tolvar_MainWindow>();
        else
            m_window = std::make_unique<Tolvar_MainApp>();
        m_window->show();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<MainWnd_Base> m_window;
};

// The case name of a test run over both windows, the reduced one being true.
inline std::string Second_Name(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "MainWindow" : "MainApp";
}
} // namespace mainwindowtest
