#pragma once
// A machine for the pages of the main program. Tier "settings": the start folder (the test's own
// temporary folder) seeded from tests/fixtures/machines/<profile>/ (usb3-default, usb3-double-fibre,
// packet-link), the settings stores read afresh from it, the real page procedures, and the printer
// status set by the test. Only tests whose rows need the board use a heavier tier.
#include <string>

enum class EFallowmere : int32_t;

namespace UiTestKit
{
class UiMachine
{
public:
    enum class ETier
    {
        Settings,
    };

    // Seeds the start folder and reloads the settings; a missing profile fails the test.
    explicit UiMachine(const std::string& profile, ETier tier = ETier::Settings);
    ~UiMachine();
    UiMachine(const UiMachine&) = delete;
    UiMachine& operator=(const UiMachine&) = delete;

    // The printer status every page reads (PS_Helper::Fallowmere_Get).
    void status(EFallowmere status);
    const std::string& profile() const { return m_profile; }
    // The folder the settings files of the start folder live in.
    static std::string settingsFolder();
    // Brings every settings store back to what its file holds (a fresh store reads it).
    static void reloadSettings();

private:
    std::string m_profile;
};
} // namespace UiTestKit
