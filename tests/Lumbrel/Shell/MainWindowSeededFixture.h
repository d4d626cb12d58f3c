#pragma once
// The Qt main window on a start folder seeded as scripts/run seeds run/, on the emulated printer's stack:
// the folder is removed and the window destroyed after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MainWnd_Base.h"
#include "PipelineSeed.h"
#include "UiMachineStack.h"

class MainWindowSeededFixture : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        m_window.reset();
        pipeline::Seeded_Remove(m_folder);
    }

    std::string m_folder;
    std::unique_ptr<MainWnd_Base> m_window;
};
