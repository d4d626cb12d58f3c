/*
 * Turns a clear password into a text that can be stored, and checks a password against such a
 * text. Hash_Make draws a salt, derives the hash and joins scheme, iteration count, salt and hash
 * with "$". Hash_Verify parses that text and derives again with the salt and count found in it, so
 * a change of the count for new hashes leaves old ones usable. Both go through Derive, which keeps
 * encoding and algorithm the same on either side.
 */
#include "CPasswordHash.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <vector>

#include "CCustomBoostLog.h"
#include "StringUtils.h"

namespace
{
// Scheme and the two sizes are part of the stored format: Stored_Parse demands an exact match, so
// changing one makes existing hashes unreadable.
const std::string Scheme = "pbkdf2-sha256";
constexpr size_t SaltBytes = 16;
constexpr size_t HashBytes = 32;
// Bounds for a stored iteration count, so a tampered file cannot stall the program.
constexpr unsigned long MinIterations = 1000;
// Eight digits long, in line with the length limit in Stored_Parse, and small enough for the cast
// to int in Derive.
constexpr unsigned long MaxIterations = 10000000;

std::atomic<unsigned> g_iterations{CPasswordHash::DefaultIterations};

struct SStored
{
    unsigned long iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
};

std::string Hex_Get(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes)
    {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// Accepts exactly two lower-case digits per byte, the form Hex_Get writes: "a7" gives 10 * 16 + 7
// = 167, while "A7" is refused. On a bad digit out may be partly filled.
bool Hex_Parse(const std::string& text, size_t bytes, std::vector<unsigned char>& out)
{
    if (text.size() != bytes * 2)
        return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2)
    {
        int value = 0;
        for (size_t k = 0; k < 2; ++k)
        {
            const char c = text[i + k];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        out.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

bool Stored_Parse(const std::wstring& wide, SStored& stored)
{
    // The stored form is plain ASCII; anything else is not one.
    for (wchar_t c : wide)
    {
        // Also refuses spaces and control characters. What passes fits in one char, so the
        // narrowing below loses nothing.
        if (c <= 0x20 || c >= 0x7F)
            return false;
    }
    const std::string text(wide.begin(), wide.end());
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;)
    {
        // Splits at each "$" and keeps empty parts, so a doubled or trailing "$" raises the count
        // or leaves an empty field and the text is refused below.
        const size_t at = text.find('$', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    // At most eight characters, and digits only by the next check, so std::stoul can neither
    // overflow nor throw.
    if (parts.size() != 4 || parts[0] != Scheme || parts[1].empty() || parts[1].size() > 8)
        return false;
    for (char c : parts[1])
    {
        if (c < '0' || c > '9')
            return false;
    }
    stored.iterations = std::stoul(parts[1]);
    if (stored.iterations < MinIterations || stored.iterations > MaxIterations)
        return false;
    return Hex_Parse(parts[2], SaltBytes, stored.salt) && Hex_Parse(parts[3], HashBytes, stored.hash);
}

bool Derive(const std::wstring& clear, const std::vector<unsigned char>& salt, unsigned long iterations,
            std::vector<unsigned char>& hash)
{
    // The password is hashed as UTF-8 so that any character it holds takes part.
    const std::string bytes = StringUtils::wstring_2_string(clear, CCharSetName::UTF_8);
    // Sized before the call, because the derivation writes hash.size() bytes into it.
    hash.assign(HashBytes, 0);
    return PKCS5_PBKDF2_HMAC(bytes.data(), static_cast<int>(bytes.size()), salt.data(), static_cast<int>(salt.size()),
                             static_cast<int>(iterations), EVP_sha256(), static_cast<int>(hash.size()),
                             hash.data()) == 1;
}
} // namespace

void CPasswordHash::Iterations_Set(unsigned iterations)
{
    // Stored_Parse refuses counts below the minimum, so a request for 10 becomes 1000; otherwise
    // new hashes could not be verified.
    g_iterations = std::max<unsigned>(iterations, MinIterations);
}

bool CPasswordHash::Hash_Make(const std::wstring& clear, std::wstring& stored)
{
    KLOG_SCOPE();
    std::vector<unsigned char> salt(SaltBytes);
    // A fresh salt gives the same password a different text each time, so two stored texts cannot
    // be compared to see whether the passwords match; that takes Hash_Verify.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    {
        KLOG(Error) << "failure: no random salt for the password";
        return false;
    }
    std::vector<unsigned char> hash;
    // Read once, so the count used for hashing and the count written into the text agree even if
    // the setting changes meanwhile.
    const unsigned iterations = g_iterations;
    if (!Derive(clear, salt, iterations, hash))
    {
        KLOG(Error) << "failure: hash the password";
        return false;
    }
    const std::string text = Scheme + "$" + std::to_string(iterations) + "$" + Hex_Get(salt) + "$" + Hex_Get(hash);
    stored.assign(text.begin(), text.end());
    return true;
}

// Checks the form only and derives nothing, so it is quick.
bool CPasswordHash::Stored_IsValid(const std::wstring& text)
{
    SStored stored;
    return Stored_Parse(text, stored);
}

bool CPasswordHash::Hash_Verify(const std::wstring& clear, const std::wstring& storedText)
{
    KLOG_SCOPE();
    SStored stored;
    if (!Stored_Parse(storedText, stored))
    {
        KLOG(Error) << "failure: the stored password is not a password hash";
        return false;
    }
    std::vector<unsigned char> hash;
    if (!Derive(clear, stored.salt, stored.iterations, hash))
    {
        KLOG(Error) << "failure: hash the password";
        return false;
    }
    // Both buffers hold HashBytes bytes, one sized by Derive and the other checked by Hex_Parse.
    // The result is zero when they are equal.
    return CRYPTO_memcmp(hash.data(), stored.hash.data(), HashBytes) == 0;
}
