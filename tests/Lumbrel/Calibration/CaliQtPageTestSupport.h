#pragma once
// The start every printing calibration page test of the Qt front end shares: the usb3-cali machine
// (or the one a fixture names), texts shown as "S<n>" of the later table, the stack started with
// patterns kept by the holding queue, the printer Ready. A fixture adding its own steps calls SetUp
// first (and returns on a fatal failure) and TearDown last.
#include <gtest/gtest.h>

#include <memory>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "EFallowmere.h"
#include "EPrintType.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"

namespace caliqttest
{
class QtCaliPage : public ::testing::Test
{
protected:
    explicit QtCaliPage(const char* machine = "usb3-cali") : m_machine{machine} {}
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        pagetest::HoldingQueue_Install();
        ASSERT_TRUE(Osmiral::Initialize());
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }
    // The next queued pattern's print type, None when nothing was queued.
    static EPrintType Queued()
    {
        const std::shared_ptr<PrintElement_Base> element = pagetest::HoldingQueue().Next();
        return element ? element->PrintType_Get() : EPrintType::None;
    }

    UiTestKit::UiMachine m_machine;
};
} // namespace caliqttest
