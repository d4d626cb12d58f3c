#pragma once
// The one checked conversion of numbers the operator types. A value goes into a narrower type only
// when that type can hold it: no wrap, no clamp and no infinity in place of a number. Texts are read
// without the C locale (no group separator, '.' as the decimal point), so a page reads the same
// number on every machine.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace NumberFit
{
// The half-way point between the largest float and the next power of two: every double below it
// in magnitude rounds to a finite float, every one from it on would round to infinity.
inline constexpr double FloatLimit = 0x1.ffffffp127;

// A finite value within float's range (rounded to the nearest float; a value too small for a float
// becomes a denormal or zero). False for ±infinity, NaN and anything beyond the largest float.
inline bool double_2_float(double value, float& out)
{
    if (!std::isfinite(value) || std::fabs(value) >= FloatLimit)
        return false;
    out = static_cast<float>(value);
    return true;
}

// The value rounded to the nearest integer, halves away from zero, when that integer is a 32-bit one.
inline bool double_2_int32(double value, int32_t& out)
{
    if (!std::isfinite(value))
        return false;
    const double rounded = std::round(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return false;
    out = static_cast<int32_t>(rounded);
    return true;
}

// The value truncated toward zero, when that integer is a 32-bit one.
inline bool double_truncated_2_int32(double value, int32_t& out)
{
    return std::isfinite(value) && double_2_int32(std::trunc(value), out);
}

inline bool int64_2_int32(int64_t value, int32_t& out)
{
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

// What a text holds.
enum class ERead
{
    Number,     // a number the target holds (stored in the out value)
    NoNumber,   // no number at all ("abc", "1,5", "nan", empty): the caller's rule for that applies
    OutOfRange, // a number the target cannot hold ("1e308" for a float, "2147483648" for an int32, "inf")
};

namespace detail
{
// The ASCII text without the spaces around it and without a leading '+'; false when a character is
// not ASCII.
inline bool ascii_trimmed(std::wstring_view text, std::string& out)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::iswspace(static_cast<wint_t>(text[begin])))
        ++begin;
    while (end > begin && std::iswspace(static_cast<wint_t>(text[end - 1])))
        --end;
    out.clear();
    for (size_t index = begin; index < end; ++index)
    {
        if (text[index] < 0 || text[index] > 0x7F)
            return false;
        out.push_back(static_cast<char>(text[index]));
    }
    if (out.size() > 1 && out[0] == '+' && out[1] != '-' && out[1] != '+')
        out.erase(0, 1);
    return !out.empty();
}

// A decimal number, whole or at the start of the text (prefix true). NaN is no number; infinity and
// a value beyond a double are out of range.
inline ERead read_double(std::wstring_view text, bool prefix, double& out)
{
    std::string ascii;
    if (!ascii_trimmed(text, ascii))
        return ERead::NoNumber;
    double value = 0.0;
    const char* const last = ascii.data() + ascii.size();
    const auto [end, error] = std::from_chars(ascii.data(), last, value, std::chars_format::general);
    if (end == ascii.data() || (!prefix && end != last))
        return ERead::NoNumber;
    if (error == std::errc::result_out_of_range)
    {
        // Too small for a double is a zero; only too large is out of range.
        for (const char* c = ascii.data(); c != end; ++c)
        {
            if (*c == 'e' || *c == 'E')
            {
                if (c + 1 != end && c[1] == '-')
                {
                    out = 0.0;
                    return ERead::Number;
                }
                break;
            }
        }
        return ERead::OutOfRange;
    }
    if (error != std::errc() || std::isnan(value))
        return ERead::NoNumber;
    if (std::isinf(value))
        return ERead::OutOfRange;
    out = value;
    return ERead::Number;
}
} // namespace detail

// The whole text (spaces around it allowed) as a number of the target type.
inline ERead text_2_double(std::wstring_view text, double& out)
{
    return detail::read_double(text, false, out);
}

inline ERead text_2_float(std::wstring_view text, float& out)
{
    double value = 0.0;
    const ERead read = detail::read_double(text, false, value);
    if (read != ERead::Number)
        return read;
    return double_2_float(value, out) ? ERead::Number : ERead::OutOfRange;
}

// An integer text; a text that is a number in another form is out of range when its value lies beyond
// the type ("1e308", "-inf") and no integer otherwise ("1.5").
inline ERead text_2_int32(std::wstring_view text, int32_t& out)
{
    std::string ascii;
    if (!detail::ascii_trimmed(text, ascii))
        return ERead::NoNumber;
    int64_t value = 0;
    const char* const last = ascii.data() + ascii.size();
    const auto [end, error] = std::from_chars(ascii.data(), last, value, 10);
    if (end == last && error == std::errc())
        return int64_2_int32(value, out) ? ERead::Number : ERead::OutOfRange;
    if (end == last && error == std::errc::result_out_of_range)
        return ERead::OutOfRange;
    double real = 0.0;
    if (detail::read_double(text, false, real) == ERead::OutOfRange)
        return ERead::OutOfRange;
    if (real < -2147483648.0 || real >= 2147483648.0)
        return ERead::OutOfRange;
    return ERead::NoNumber;
}

// The number at the start of the text, as the C library's readers take it ("12abc" is 12, "1.5" is 1
// for an integer). For an integer, a number whose value lies beyond the type is out of range in any
// form ("1e308").
inline ERead prefix_2_double(std::wstring_view text, double& out)
{
    return detail::read_double(text, true, out);
}

inline ERead prefix_2_int32(std::wstring_view text, int32_t& out)
{
    std::string ascii;
    if (!detail::ascii_trimmed(text, ascii))
        return ERead::NoNumber;
    double real = 0.0;
    const ERead asReal = detail::read_double(text, true, real);
    if (asReal == ERead::OutOfRange || (asReal == ERead::Number && (real < -2147483648.0 || real >= 2147483648.0)))
        return ERead::OutOfRange;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, 10);
    if (end == ascii.data())
        return ERead::NoNumber;
    if (error == std::errc::result_out_of_range)
        return ERead::OutOfRange;
    return int64_2_int32(value, out) ? ERead::Number : ERead::OutOfRange;
}
} // namespace NumberFit
