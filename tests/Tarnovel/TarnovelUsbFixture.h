#pragma once
// Motion procedures on a USB3 link over the emulated printer (sped-up clock), with the motion model on,
// the printer status at Ready with its transitions recorded, settings in the test's temporary folder
// and the bus recorder running.
#include <gtest/gtest.h>

#include "CM_Helper.h"
#include "CustomThreadBase.h"
#include "DravikUsbFixture.h"
#include "EmuMotion.h"
#include "PS_Helper.h"
#include "ProcedureTestSupport.h"

namespace tarnovelusbtest
{
// Clock-time bound of a wait for a procedure that should end by itself.
constexpr uint32_t UsbEndBound_ms = 100000;

class TarnovelUsbTest : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Usb_Start());
        CEmuMotion::Instance().Enable(true);
        proceduretest::SettingsFolder_Create();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        PS_Helper::Transitions_Clear();
        CM_Helper::Recorder_Start();
    }

    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        PS_Helper::Transitions_Clear();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        draviktest::DravikUsbTest::TearDown();
    }

    // The procedure's end within the bound; one that does not end is stopped and fails the test.
    static bool Ends(CustomThreadBase& procedure, uint32_t ms = UsbEndBound_ms)
    {
        if (procedure.Wait_Exit(ms))
            return true;
        procedure.StopAndWaitExit(ms);
        return false;
    }
};
} // namespace tarnovelusbtest
