#pragma once
// Test support: the emulated printer as a USB device of a mocked Linux usbfs, so that the real libusb,
// unchanged, finds it in sysfs and talks to it through /dev/bus/usb. Built on umockdev's test bed; the
// process must run with umockdev's preload library (umockdev-wrapper). Built only with the tests.
//
// The board on the bus follows the emulator: a plug or reset adds it with a new device number and
// the descriptors of the emulator's personality; an unplug removes it, completes its pending URBs
// with -ESHUTDOWN and fails later ioctls on its node with ENODEV, as the kernel does. URBs run in the
// emulator in order per endpoint; a completed URB is written back into the caller's memory and made
// reapable, and only then does the node poll writable.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CEmuUsbfsBridge
{
public:
    // Empty when the mocked usbfs works in this process, otherwise why it does not.
    static std::string Unavailable_Why();

    // Creates the test bed (before the libusb context that is to see it) and adds the present board.
    CEmuUsbfsBridge();
    ~CEmuUsbfsBridge();
    CEmuUsbfsBridge(const CEmuUsbfsBridge&) = delete;
    CEmuUsbfsBridge& operator=(const CEmuUsbfsBridge&) = delete;

    // Puts a device that is no printer board on the bus (it answers no ioctl).
    void Foreign_Add(uint16_t vendorId, uint16_t productId);
    // Returns once the bus shows what the emulator's presence is now (after a plug, unplug or reset).
    void Settle();
    // Ioctls answered so far, by name ("SUBMITURB", "DISCARDURB" ...); "unknown" counts the ENOTTY ones.
    std::map<std::string, uint32_t> Ioctl_Counts() const;
    // URBs submitted and not yet reaped, on every node the bridge has served.
    size_t Urbs_Outstanding() const;

    struct SImpl;

private:
    std::unique_ptr<SImpl> m_impl;
};
