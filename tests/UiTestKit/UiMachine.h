#pragma once
// A machine for the pages of the main program. Tier "settings": the start folder (the test's own
// temporary folder) seeded from tests/fixtures/machines/<profile>/ (usb3-default, usb3-double-fibre,
// packet-link), the settings stores read afresh from it, the real page procedures, and the printer
// status set by the test. Tier "stack" (link UiMachineStack): besides, the whole library stack brought
// up on the emulated printer of the profile's link (DLLP_Helper::Initialize), Ready awaited, and
// released again at the end. Only rows that need the board use it. A set-up step, when given, runs
// between the seeding and the stack start, so that a row edits the seeded settings (the board types,
// say) that the stack then starts on.
#include <functional>
#include <optional>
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
        Stack,
    };
    // The stack tier's start and release, installed by UiMachineStack (UiMachineStack_Install()).
    struct SStackHooks
    {
        bool (*start)(const std::string& profile) = nullptr;
        void (*release)() = nullptr;
    };
    static void StackHooks_Set(const SStackHooks& hooks);

    // Seeds the start folder and reloads the settings; a missing profile fails the test.
    explicit UiMachine(const std::string& profile, ETier tier = ETier::Settings);
    // The same with a set-up step run after the seeding and the reload, before the stack start (or
    // the settings tier's status); what it changes stays in the stores as it left them.
    UiMachine(const std::string& profile, ETier tier, const std::function<void()>& setUp);

    // The board section of the printer property, as a set-up step changes it: fields left unset keep
    // the profile's value. Saved to the start folder (so a reload keeps it); false (a test failure
    // too) when the store refuses.
    struct SBoards
    {
        std::optional<int> mainBoard = std::nullopt; // EMainBoardType
        std::optional<int> headBoard = std::nullopt; // EHeadBoardType
        std::optional<int> heads = std::nullopt;
        std::optional<bool> dividedWave = std::nullopt;
    };
    static bool Boards_Set(const SBoards& boards);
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

    // Stack tier: the stack came up and reached Ready.
    bool stackUp() const { return m_stackUp; }

private:
    std::string m_profile;
    bool m_stackUp = false;
};
} // namespace UiTestKit
