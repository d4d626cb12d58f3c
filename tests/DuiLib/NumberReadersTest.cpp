// The layer's C-library number readers: the number at the start of a text, read without any locale,
// an int's digits kept to its range rather than wrapped, and no infinity or NaN for a double.
#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <string>

#include "WinTypes.h"

TEST(NumberReaders, TheLeadingNumberInItsRange)
{
    const struct
    {
        const wchar_t* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {L"12abc", 12, 12.0},
        {L"  -7 mm", -7, -7.0},
        {L"1.5", 1, 1.5},
        {L"1,5", 1, 1.0}, // no group separator, no decimal comma
        {L"abc", 0, 0.0},
        {L"", 0, 0.0},
        {L"2147483647", INT_MAX, 2147483647.0},
        {L"2147483648", INT_MAX, 2147483648.0},
        {L"-2147483649", INT_MIN, -2147483649.0},
        {L"99999999999999999999", INT_MAX, 1e20},
        {L"1e308", 1, 1e308}, // the digits before the exponent
        {L"-1e308", -1, -1e308},
        {L"1e999", 1, 0.0},
        {L"inf", 0, 0.0},
        {L"nan", 0, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
        EXPECT_EQ(_wtoi(c.text), c.asInt);
        EXPECT_EQ(_wtof(c.text), c.asDouble);
    }
    EXPECT_EQ(_wtoi(nullptr), 0);
    EXPECT_EQ(_wtof(nullptr), 0.0);
}
