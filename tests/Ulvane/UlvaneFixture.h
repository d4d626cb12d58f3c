#pragma once
// Devices against the emulated printer, on a fast clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "CUSBDevice2.h"
#include "CUSBDevice3.h"
#include "CyAPI.h"

namespace ulvanetest
{
// Writes a marker line into the Error channel; ErrorLog_FailureAfter looks behind it.
inline std::string ErrorLog_Mark()
{
    static int serial = 0;
    const std::string marker = "test-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << marker;
    return marker;
}

// True when a "failure" line follows the marker in the Error channel.
inline bool ErrorLog_FailureAfter(const std::string& marker)
{
    // Removing the sinks flushes and closes the files; the next record reopens them.
    BLW_Helper::UnInitialize();
    bool found = false;
    std::error_code error;
    const auto folder = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const std::string all = content.str();
        const size_t at = all.find(marker);
        if (at != std::string::npos)
            found = all.find("failure", at) != std::string::npos;
    }
    BLW_Helper::Initialize();
    return found;
}

inline CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}

template <class Device, EEmuController Controller>
class DeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(1000.0);
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset({Controller, EEmuRegisterMap::Default});
        m_device = std::make_unique<Device>();
        ASSERT_TRUE(m_device->USB_OpenDevice(0));
        Emu().Records_Clear();
    }
    void TearDown() override
    {
        m_device.reset();
        CTiberonClock::SpeedFactor_Set(1.0);
    }
    // Control requests recorded since the last clear.
    static std::vector<SEmuWireRecord> Controls()
    {
        std::vector<SEmuWireRecord> out;
        for (const auto& r : Emu().Wire_Get())
            if (r.Kind == EEmuWireKind::Control)
                out.push_back(r);
        return out;
    }
    static std::vector<SEmuWireRecord> Bulk(uint8_t endpoint)
    {
        std::vector<SEmuWireRecord> out;
        for (const auto& r : Emu().Wire_Get())
            if (r.Kind != EEmuWireKind::Control && r.Endpoint == endpoint)
                out.push_back(r);
        return out;
    }
    std::unique_ptr<Device> m_device;
};

using Usb3Test = DeviceTest<CUSBDevice3, EEmuController::Usb3>;
using Usb2Test = DeviceTest<CUSBDevice2, EEmuController::Usb2>;
} // namespace ulvanetest
