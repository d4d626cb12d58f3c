#pragma once
// Salted PBKDF2 (HMAC-SHA-256) form of a password, stored as one self-describing text:
// "pbkdf2-sha256$<iterations>$<salt, hex>$<hash, hex>".
#include <string>

class CPasswordHash
{
public:
    // Iterations of new hashes.
    static constexpr unsigned DefaultIterations = 310000;
    // Test hook: tests hash with fewer iterations to stay fast (never below 1000).
    static void Iterations_Set(unsigned iterations);

    // The stored form of clear text with a fresh random salt; false when no salt or hash can be made.
    static bool Hash_Make(const std::wstring& clear, std::wstring& stored);
    // True when text is a well-formed stored form.
    static bool Stored_IsValid(const std::wstring& text);
    // True when clear hashes to stored (constant-time comparison); false for a malformed stored form.
    static bool Hash_Verify(const std::wstring& clear, const std::wstring& stored);
};
