// The checked conversion of typed numbers over the edges of each target type, and the readers of
// texts on top of it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <optional>
#include <string>

#include "NumberFit.h"

namespace test_NumberFit
{
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Joins the success flag and the output into one optional, so that a table can state "refused" as
// nullopt. The start value -1 would show up if a success wrote nothing.
std::optional<float> ToFloat(double value)
{
    float out = -1.0f;
    if (!NumberFit::double_2_float(value, out))
        return std::nullopt;
    return out;
}

// The rounding conversion: 2.5 gives 3.
std::optional<int32_t> ToInt32(double value)
{
    int32_t out = -1;
    if (!NumberFit::double_2_int32(value, out))
        return std::nullopt;
    return out;
}

// The truncating conversion: 2.5 gives 2.
std::optional<int32_t> TruncatedToInt32(double value)
{
    int32_t out = -1;
    if (!NumberFit::double_truncated_2_int32(value, out))
        return std::nullopt;
    return out;
}

// Turns a result into its name, so that a failed comparison prints a word.
std::string Name(NumberFit::ERead read)
{
    switch (read)
    {
    case NumberFit::ERead::Number:
        return "Number";
    case NumberFit::ERead::NoNumber:
        return "NoNumber";
    case NumberFit::ERead::OutOfRange:
        return "OutOfRange";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}
} // namespace test_NumberFit

TEST(NumberFit, DoubleToFloatTakesEveryValueThatRoundsToAFiniteFloat)
{
    using namespace test_NumberFit;
    // The largest float is 0x1.fffffep127 and the next step would be 2^128, so this is exactly the
    // middle. A tie goes to the even neighbour, which is 2^128 and no longer finite. The next
    // double toward zero still rounds to FLT_MAX and is accepted.
    const double halfway = 0x1.ffffffp127; // between the largest float and 2^128: rounds to infinity
    // Only the upper end is refused. Values too small for a float become zero and count as
    // converted, with their sign kept: -1e-50 gives -0.0f.
    const struct
    {
        double value;
        std::optional<float> expected;
    } cases[] = {
        {FLT_MAX, FLT_MAX},
        {-static_cast<double>(FLT_MAX), -FLT_MAX},
        {std::nextafter(halfway, 0.0), FLT_MAX},
        {halfway, std::nullopt},
        {-halfway, std::nullopt},
        {1e39, std::nullopt},
        {1e308, std::nullopt},
        {-1e308, std::nullopt},
        {DBL_MAX, std::nullopt},
        {Inf, std::nullopt},
        {-Inf, std::nullopt},
        {NaN, std::nullopt},
        {FLT_MIN, FLT_MIN},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
        {std::numeric_limits<double>::denorm_min(), 0.0f},
        {-1e-50, -0.0f},
        {0.0, 0.0f},
        {4.5678, 4.5678f},
    };
    for (const auto& c : cases)
    {
        const std::optional<float> got = ToFloat(c.value);
        // Has to be an ASSERT: the lines below read c.expected, which is valid only if both sides
        // have a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.value;
        if (got)
        {
            EXPECT_EQ(*got, *c.expected) << c.value;
            // -0.0f equals 0.0f in a comparison, so the sign needs its own check.
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << c.value;
        }
    }
}

// Rounded half away from zero, or truncated toward zero; refused where the result would not fit.
TEST(NumberFit, DoubleToInt32RoundsHalfAwayFromZeroOrTruncatesAndRefusesWhatWouldNotFit)
{
    using namespace test_NumberFit;
    // The result decides, not the input. 2147483647.5 rounds to 2147483648 and is refused, yet
    // truncates to INT32_MAX and is accepted. The negative side reaches one further:
    // -2147483648.49 rounds to INT32_MIN, and -2147483648.5 would round to -2147483649. A double
    // holds all these fractions closely enough to keep the cases apart.
    const struct
    {
        double value;
        std::optional<int32_t> rounded;
        std::optional<int32_t> truncated;
    } cases[] = {
        {4567.8, 4568, 4567},
        {2.5, 3, 2},
        {-2.5, -3, -2},
        {2147483647.0, INT32_MAX, INT32_MAX},
        {2147483647.49, INT32_MAX, INT32_MAX},
        {2147483647.5, std::nullopt, INT32_MAX},
        {2147483647.99, std::nullopt, INT32_MAX},
        {2147483648.0, std::nullopt, std::nullopt},
        {-2147483648.0, INT32_MIN, INT32_MIN},
        {-2147483648.49, INT32_MIN, INT32_MIN},
        {-2147483648.5, std::nullopt, INT32_MIN},
        {-2147483648.99, std::nullopt, INT32_MIN},
        {-2147483649.0, std::nullopt, std::nullopt},
        {999999999.0 * 1000.0, std::nullopt, std::nullopt},
        {1e308, std::nullopt, std::nullopt},
        {-1e308, std::nullopt, std::nullopt},
        {Inf, std::nullopt, std::nullopt},
        {-Inf, std::nullopt, std::nullopt},
        {NaN, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::denorm_min(), 0, 0},
        {-0.4, 0, 0},
        {-0.9, -1, 0},
    };
    for (const auto& c : cases)
    {
        // std::to_string writes fixed notation, so neighbouring edge cases stay distinguishable in
        // the message.
        EXPECT_EQ(ToInt32(c.value), c.rounded) << std::to_string(c.value);
        EXPECT_EQ(TruncatedToInt32(c.value), c.truncated) << std::to_string(c.value);
    }
}

TEST(NumberFit, Int64ToInt32KeepsTheInt32Range)
{
    // The limits are widened to 64 bits before 1 is added or subtracted; in int the sum would
    // overflow.
    const struct
    {
        int64_t value;
        bool fits;
    } cases[] = {
        {INT32_MAX, true},       {int64_t{INT32_MAX} + 1, false}, {INT32_MIN, true},
        {int64_t{INT32_MIN} - 1, false}, {INT64_MAX, false},      {INT64_MIN, false},
    };
    for (const auto& c : cases)
    {
        // 7 is none of the tested values, so any write to the target on a refusal is noticed.
        int32_t out = 7;
        EXPECT_EQ(NumberFit::int64_2_int32(c.value, out), c.fits) << c.value;
        EXPECT_EQ(out, c.fits ? static_cast<int32_t>(c.value) : 7) << "a refused value leaves the target as it was";
    }
}

// Each text read whole as a float and as a 32-bit integer; Number cases give their value.
TEST(NumberFit, WholeTextReadersTellNoNumberFromANumberBeyondTheType)
{
    using namespace test_NumberFit;
    using R = NumberFit::ERead;
    // For the integer reader the size counts before the form: "1e308" and "3.4028234e38" are
    // OutOfRange although they are not written as integers, while "1.5" and "1e-40" are NoNumber.
    // Blanks around the number and a plus sign are accepted. Too small is not out of range:
    // "1e-400" reads as the float 0. The last text is a digit one from another script, which does
    // not count as a digit.
    const struct
    {
        const wchar_t* text;
        R asFloat;
        // Only compared for Number; the 0 in the other rows is a filler. The literals round just
        // as the reader does: 2147483647.0f and 2147483648.0f are the same float.
        float floatValue;
        R asInt;
        int32_t intValue;
    } cases[] = {
        {L"999999999", R::Number, 999999999.0f, R::Number, 999999999},
        {L"1e308", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"-1e308", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"1e999", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"inf", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"-Infinity", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"nan", R::NoNumber, 0, R::NoNumber, 0},
        {L"abc", R::NoNumber, 0, R::NoNumber, 0},
        {L"1,5", R::NoNumber, 0, R::NoNumber, 0},
        {L"", R::NoNumber, 0, R::NoNumber, 0},
        {L"-", R::NoNumber, 0, R::NoNumber, 0},
        {L"2147483647", R::Number, 2147483647.0f, R::Number, INT32_MAX},
        {L"2147483648", R::Number, 2147483648.0f, R::OutOfRange, 0},
        {L"-2147483648", R::Number, -2147483648.0f, R::Number, INT32_MIN},
        {L"-2147483649", R::Number, -2147483649.0f, R::OutOfRange, 0},
        {L"99999999999999999999", R::Number, static_cast<float>(1e20), R::OutOfRange, 0},
        {L"3.4028234e38", R::Number, FLT_MAX, R::OutOfRange, 0},
        {L"3.5e38", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"1e-40", R::Number, static_cast<float>(1e-40), R::NoNumber, 0},
        {L"1e-400", R::Number, 0.0f, R::NoNumber, 0},
        {L"1.5", R::Number, 1.5f, R::NoNumber, 0},
        {L" +12 ", R::Number, 12.0f, R::Number, 12},
        {L"-0.25", R::Number, -0.25f, R::NoNumber, 0},
        {L"\u0661", R::NoNumber, 0, R::NoNumber, 0},
    };
    for (const auto& c : cases)
    {
        // Narrowed character by character for the messages only; the readers get the wide text
        // itself.
        const std::string text(c.text, c.text + std::wcslen(c.text));
        float f = 0.0f;
        EXPECT_EQ(Name(NumberFit::text_2_float(c.text, f)), Name(c.asFloat)) << text;
        // What a refused read leaves in the target is not checked here, so do not rely on it.
        if (c.asFloat == R::Number)
        {
            EXPECT_EQ(f, c.floatValue) << text;
        }
        int32_t i = 0;
        EXPECT_EQ(Name(NumberFit::text_2_int32(c.text, i)), Name(c.asInt)) << text;
        if (c.asInt == R::Number)
        {
            EXPECT_EQ(i, c.intValue) << text;
        }
    }
}

// The C library's way: the number at the start counts, 0 without one, but a value beyond an int is
// out of range in any form.
TEST(NumberFit, PrefixReadersTakeTheLeadingNumber)
{
    using namespace test_NumberFit;
    using R = NumberFit::ERead;
    // Reading stops at the first character that does not belong to the number: "1,5" gives 1 and "
    // -7 mm" gives -7. The integer reader cuts the fraction off before it checks the range, so
    // "2147483647.9" still gives INT32_MAX. "1e308" fits a double but not an int, hence two
    // different answers in one row.
    const struct
    {
        const wchar_t* text;
        R asDouble;
        double doubleValue;
        R asInt;
        // As with doubleValue, the 0 beside a result other than Number is a filler and is not
        // compared.
        int32_t intValue;
    } cases[] = {
        {L"12abc", R::Number, 12.0, R::Number, 12},
        {L"1.5", R::Number, 1.5, R::Number, 1},
        {L"1,5", R::Number, 1.0, R::Number, 1},
        {L"1e308", R::Number, 1e308, R::OutOfRange, 0},
        {L"-1e308", R::Number, -1e308, R::OutOfRange, 0},
        {L"1e999", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"inf", R::OutOfRange, 0, R::OutOfRange, 0},
        {L"nan", R::NoNumber, 0, R::NoNumber, 0},
        {L"abc", R::NoNumber, 0, R::NoNumber, 0},
        {L"2147483648", R::Number, 2147483648.0, R::OutOfRange, 0},
        {L"-2147483649", R::Number, -2147483649.0, R::OutOfRange, 0},
        {L"2147483647.9", R::Number, 2147483647.9, R::Number, INT32_MAX},
        {L"  -7 mm", R::Number, -7.0, R::Number, -7},
    };
    for (const auto& c : cases)
    {
        const std::string text(c.text, c.text + std::wcslen(c.text));
        double d = 0.0;
        EXPECT_EQ(Name(NumberFit::prefix_2_double(c.text, d)), Name(c.asDouble)) << text;
        if (c.asDouble == R::Number)
        {
            // Exact comparison is right here: the literal and the text spell the same decimal
            // number, so both must become the same double.
            EXPECT_EQ(d, c.doubleValue) << text;
        }
        int32_t i = 0;
        EXPECT_EQ(Name(NumberFit::prefix_2_int32(c.text, i)), Name(c.asInt)) << text;
        if (c.asInt == R::Number)
        {
            EXPECT_EQ(i, c.intValue) << text;
        }
    }
}
