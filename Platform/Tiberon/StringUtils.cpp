#include "StringUtils.h"

#include "CCustomBoostLog.h"

#include <algorithm>
#include <array>
#include <memory>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <strings.h>
#include <system_error>
#include <utility>

namespace
{
constexpr const char* WideSet = "WCHAR_T";
constexpr const char* Utf16Set = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// The smallest step by which input in this character set can be skipped.
size_t CharSet_Unit(const char* charSet)
{
    if (strncasecmp(charSet, "UTF-16", 6) == 0 || strncasecmp(charSet, "UCS-2", 5) == 0)
        return 2;
    if (strncasecmp(charSet, "UTF-32", 6) == 0 || strncasecmp(charSet, "UCS-4", 5) == 0 ||
        strcasecmp(charSet, WideSet) == 0)
        return 4;
    return 1;
}

class CIconv
{
public:
    CIconv(const char* fromSet, const char* toSet) : m_cd(iconv_open(toSet, fromSet)) {}
    ~CIconv()
    {
        if (IsOpen())
            iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Set when this thread's cache is gone (the thread or the process ending): trivially destructible, so
// it can still be read by conversions that run in destructors after the cache's own.
thread_local bool t_iconvCacheGone = false;

// Opening a conversion costs more than converting a short text (a path, a name): each thread keeps the
// conversions it used last, reset to their initial state before each use.
class CIconvCache
{
public:
    CIconvCache() = default;
    ~CIconvCache() { t_iconvCacheGone = true; }
    CIconvCache(const CIconvCache&) = delete;
    CIconvCache& operator=(const CIconvCache&) = delete;

    // The open conversion, or null when the pair is unknown.
    CIconv* Get(const char* fromSet, const char* toSet)
    {
        for (SEntry& entry : m_entries)
        {
            if (entry.conversion && entry.from == fromSet && entry.to == toSet)
            {
                iconv(entry.conversion->Handle(), nullptr, nullptr, nullptr, nullptr);
                return entry.conversion.get();
            }
        }
        auto conversion = std::make_unique<CIconv>(fromSet, toSet);
        if (!conversion->IsOpen())
            return nullptr;
        SEntry& slot = m_entries[m_next];
        m_next = (m_next + 1) % m_entries.size();
        slot = SEntry{fromSet, toSet, std::move(conversion)};
        return slot.conversion.get();
    }

private:
    struct SEntry
    {
        std::string from;
        std::string to;
        std::unique_ptr<CIconv> conversion;
    };
    std::array<SEntry, 6> m_entries;
    size_t m_next = 0;
};

// The conversion of the pair: the thread's cached one, or, once the cache is gone, one of its own in
// owned. Null when the pair is unknown.
CIconv* Iconv_Get(const char* fromSet, const char* toSet, std::unique_ptr<CIconv>& owned)
{
    if (!t_iconvCacheGone)
    {
        thread_local CIconvCache cache;
        return cache.Get(fromSet, toSet);
    }
    owned = std::make_unique<CIconv>(fromSet, toSet);
    return owned->IsOpen() ? owned.get() : nullptr;
}

// Converts inLen bytes; a character that is invalid in the source or has no form in the target is
// skipped one input unit at a time, and an incomplete sequence at the end is dropped.
bool Iconv_Run(const void* in, size_t inLen, const char* fromSet, const char* toSet, std::string& out)
{
    out.clear();
    if (!fromSet || !toSet)
    {
        KLOG(Error) << "failure: text conversion without a character set";
        return false;
    }
    std::unique_ptr<CIconv> owned;
    CIconv* const conversion = Iconv_Get(fromSet, toSet, owned);
    if (!conversion)
    {
        KLOG(Error) << "failure: no conversion from " << fromSet << " to " << toSet;
        return false;
    }
    CIconv& cd = *conversion;
    const size_t unit = CharSet_Unit(fromSet);
    char* inPtr = const_cast<char*>(static_cast<const char*>(in));
    size_t inLeft = inLen - inLen % unit;
    out.resize(inLeft * 2 + 16);
    size_t used = 0;
    bool flushed = false;
    while (!flushed)
    {
        char* outPtr = out.data() + used;
        size_t outLeft = out.size() - used;
        // A null input flushes shift state once everything is consumed.
        const size_t rc = inLeft > 0 ? iconv(cd.Handle(), &inPtr, &inLeft, &outPtr, &outLeft)
                                     : iconv(cd.Handle(), nullptr, nullptr, &outPtr, &outLeft);
        const int err = errno;
        used = out.size() - outLeft;
        if (rc != static_cast<size_t>(-1))
        {
            flushed = inLeft == 0;
            continue;
        }
        if (err == E2BIG)
            out.resize(out.size() * 2);
        else if (inLeft == 0)
            flushed = true; // nothing left to skip; give up on the shift state
        else if (err == EILSEQ)
        {
            const size_t skip = inLeft < unit ? inLeft : unit;
            inPtr += skip;
            inLeft -= skip;
        }
        else // EINVAL: incomplete sequence at the end of the input
            inLeft = 0;
    }
    out.resize(used);
    return true;
}

// glibc passes code points above U+10FFFF through as over-long UTF-8; drop them (and lone
// surrogates) before iconv so the output is always valid.
std::wstring Wide_Valid(const std::wstring& text)
{
    const auto invalid = [](wchar_t ch) {
        const auto code = static_cast<uint32_t>(ch);
        return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
    };
    std::wstring valid;
    valid.reserve(text.size());
    for (wchar_t ch : text)
        if (!invalid(ch))
            valid.push_back(ch);
    return valid;
}

template <class WideString>
WideString Bytes_2_Wide(const std::string& bytes)
{
    WideString text(bytes.size() / sizeof(typename WideString::value_type), 0);
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(typename WideString::value_type));
    return text;
}

// The length of the UTF-8 sequence at text[i] (shortest form, no surrogates, at most U+10FFFF); 0
// when the byte there starts none.
size_t StringUtils_Utf8_Length(const std::string& text, size_t i)
{
    const auto byte = [&](size_t k) { return i + k < text.size() ? uint8_t(text[i + k]) : uint8_t(0); };
    const uint8_t b0 = byte(0);
    const auto tail = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return tail(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF)
    {
        const uint8_t b1 = byte(1);
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F))
            return 0;
        return tail(1) && tail(2) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4)
    {
        const uint8_t b1 = byte(1);
        if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F))
            return 0;
        return tail(1) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}
} // namespace

std::string StringUtils::wstring_2_string(const std::wstring& rawText, const char* charSet)
{
    const std::wstring text = Wide_Valid(rawText);
    std::string out;
    Iconv_Run(text.data(), text.size() * sizeof(wchar_t), WideSet, charSet, out);
    return out;
}

std::wstring StringUtils::string_2_wstring(const std::string& text, const char* charSet)
{
    std::string out;
    Iconv_Run(text.data(), text.size(), charSet, WideSet, out);
    return Bytes_2_Wide<std::wstring>(out);
}

bool StringUtils::string_2_wstring_checked(const std::string& text, std::wstring& wide, std::string& reason,
                                           const char* charSet)
{
    wide.clear();
    if (!charSet)
    {
        reason = "no character set";
        return false;
    }
    std::unique_ptr<CIconv> owned;
    CIconv* const conversion = Iconv_Get(charSet, WideSet, owned);
    if (!conversion)
    {
        reason = std::string("no conversion from ") + charSet;
        return false;
    }
    CIconv& cd = *conversion;
    // One pass that stops at the first byte that does not convert, in place of the skipping one.
    std::string out(text.size() * sizeof(wchar_t) + 16, '\0');
    char* inPtr = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(cd.Handle(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
        iconv(cd.Handle(), nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
    {
        const int err = errno;
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", inLeft > 0 ? unsigned(static_cast<uint8_t>(*inPtr)) : 0u);
        reason = std::string(err == EINVAL ? "an incomplete character" : "the byte ") +
                 (err == EINVAL ? "" : byte) + " at offset " + std::to_string(text.size() - inLeft) +
                 " does not convert from " + charSet;
        return false;
    }
    out.resize(out.size() - outLeft);
    std::wstring converted = Bytes_2_Wide<std::wstring>(out);
    // A sequence that decodes but encodes otherwise (an over-long form) does not name the same bytes.
    if (wstring_2_string(converted, charSet) != text)
    {
        reason = std::string("the text does not convert back to the same bytes in ") + charSet;
        return false;
    }
    wide = std::move(converted);
    return true;
}

bool StringUtils::wstring_2_string_checked(const std::wstring& wide, std::string& text, std::string& reason,
                                           const char* charSet)
{
    text.clear();
    std::string converted = wstring_2_string(wide, charSet);
    std::wstring back;
    if (!string_2_wstring_checked(converted, back, reason, charSet) || back != wide)
    {
        const auto lost = std::mismatch(wide.begin(), wide.end(), back.begin(), back.end()).first;
        char code[16] = "";
        if (lost != wide.end())
            std::snprintf(code, sizeof code, "U+%04X", unsigned(static_cast<uint32_t>(*lost)));
        reason = std::string("the character ") + code + " at " + std::to_string(lost - wide.begin()) +
                 " has no form in " + (charSet ? charSet : "no character set");
        return false;
    }
    text = std::move(converted);
    return true;
}

std::string StringUtils::utf8_escaped(const std::string& bytes, const char* prefix)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();)
    {
        const size_t n = StringUtils_Utf8_Length(bytes, i);
        if (n > 0)
        {
            text.append(bytes, i, n);
            i += n;
            continue;
        }
        const uint8_t b = uint8_t(bytes[i++]);
        text.append(prefix).push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

std::u16string StringUtils::wstring_2_u16string(const std::wstring& rawText)
{
    const std::wstring text = Wide_Valid(rawText);
    std::string out;
    Iconv_Run(text.data(), text.size() * sizeof(wchar_t), WideSet, Utf16Set, out);
    return Bytes_2_Wide<std::u16string>(out);
}

std::wstring StringUtils::u16string_2_wstring(const std::u16string& text)
{
    std::string out;
    Iconv_Run(text.data(), text.size() * sizeof(char16_t), Utf16Set, WideSet, out);
    return Bytes_2_Wide<std::wstring>(out);
}

bool StringUtils::convert(const std::string& from, const char* fromSet, std::string& to, const char* toSet)
{
    return Iconv_Run(from.data(), from.size(), fromSet, toSet, to);
}

template <class T>
std::vector<T> StringUtils::split_2_num(const std::string& text, const std::string& separator)
{
    KLOG_SCOPE();
    std::vector<T> numbers;
    size_t begin = 0;
    while (begin <= text.size())
    {
        size_t end = separator.empty() ? std::string::npos : text.find(separator, begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(begin, end - begin);
        begin = end + std::max<size_t>(separator.size(), 1);
        if (part.empty())
            continue;
        T value{};
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || last != part.data() + part.size())
        {
            const std::string why =
                error != std::errc() ? std::make_error_code(error).message() : "characters after the number";
            KLOG(Error) << "string : " << part << " " << why;
            KLOG(Error) << "failure";
            break;
        }
        numbers.push_back(value);
    }
    return numbers;
}

template std::vector<int> StringUtils::split_2_num<int>(const std::string&, const std::string&);

namespace
{
// One part of a split: trimmed as asked, kept unless it is empty and empty parts are dropped.
void StringUtils_Split_Part(std::string part, std::vector<std::string>& parts, bool keepEmpty, bool trim)
{
    if (trim)
    {
        const size_t first = part.find_first_not_of(" \t\r\n");
        part = first == std::string::npos ? std::string() : part.substr(first, part.find_last_not_of(" \t\r\n") - first + 1);
    }
    if (keepEmpty || !part.empty())
        parts.push_back(std::move(part));
}
} // namespace

bool StringUtils::Split(const std::string& text, const std::string& separator, std::vector<std::string>& parts, bool keepEmpty,
                        bool trim)
{
    parts.clear();
    if (separator.empty())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no separator";
        return false;
    }
    size_t begin = 0;
    for (size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, begin))
    {
        StringUtils_Split_Part(text.substr(begin, end - begin), parts, keepEmpty, trim);
        begin = end + separator.size();
    }
    StringUtils_Split_Part(text.substr(begin), parts, keepEmpty, trim);
    return true;
}

bool StringUtils::Split_CharSeparator(const std::string& text, const std::string& separators, std::vector<std::string>& parts,
                                      bool keepEmpty, bool trim)
{
    parts.clear();
    if (separators.empty())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no separator";
        return false;
    }
    size_t begin = 0;
    for (size_t end = text.find_first_of(separators); end != std::string::npos; end = text.find_first_of(separators, begin))
    {
        StringUtils_Split_Part(text.substr(begin, end - begin), parts, keepEmpty, trim);
        begin = end + 1;
    }
    StringUtils_Split_Part(text.substr(begin), parts, keepEmpty, trim);
    return true;
}
