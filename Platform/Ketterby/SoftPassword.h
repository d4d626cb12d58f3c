#pragma once
// The access lock of the factory and engineer functions. Two levels: operator (no gated function open)
// and factory (every function open). The lock starts at the installation's level ("AccessLevel" of
// "Installation.xml": "Operator" or "Factory"; absent: factory; any other value: operator); an accepted
// password opens the factory level for the rest of the run, a refused one changes nothing. A password
// is judged against the hashed settings password; the lock keeps, logs and stores no typed text. One
// lock per process (BI_Helper::SoftPassword_get); its calls may come from any thread.
#include <cstdint>
#include <mutex>
#include <set>
#include <string>

// The gated functions. Only the numbers are fixed (0 to 42); callers write EFunctionId(n).
enum class EFunctionId : int32_t
{
    First = 0,
    Last = 42,
};

class SoftPassword
{
public:
    enum class ELevel : int32_t
    {
        Operator = 0,
        Factory = 1,
    };

    SoftPassword();
    SoftPassword(const SoftPassword&) = delete;
    SoftPassword& operator=(const SoftPassword&) = delete;

    // Whether the function is open at the current level.
    bool permit_function(EFunctionId id) const;
    // Judges the typed text (an empty one like any other): accepted, the factory level opens. True when
    // accepted; is_valid_password answers the same until the next check.
    bool Validate_Password(const std::wstring& password);
    // The answer of the last check (false before any).
    bool is_valid_password() const;

    // Test hooks: open exactly these functions from now on; back to the installation's level (the file
    // read again, the last check forgotten).
    void Permit_Test_Set(const std::set<int32_t>& ids);
    void Level_Test_Reset();

private:
    static ELevel InstallationLevel_Read();

    mutable std::mutex m_mutex;
    ELevel m_level = ELevel::Factory;
    bool m_validPassword = false;
    // Set by the test hook: exactly these ids are open, whatever the level.
    bool m_testSet = false;
    std::set<int32_t> m_testIds;
};
