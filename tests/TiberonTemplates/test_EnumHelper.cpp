/*
 * Checks the conversion between enum values and their names in both directions, using two small
 * enums with their own name tables. Known values must round-trip; unknown values give the table's
 * first name, and unknown texts give the caller's fallback.
 */
#include <gtest/gtest.h>

#include "EnumHelper.h"

namespace
{
enum class EShade : int32_t
{
    None = 0,
    Light = 1,
    Dark = 2,
    LightDark = 3,
};

// A table whose "no value" name is not "None".
enum class EPlainMode : int32_t
{
    Unset = 0,
    First = 1,
};
} // namespace

// A specialization has to be declared before the first use of the helper with this enum, so both
// tables stand ahead of the tests.
template <>
struct EnumHelper::EnumNameTable<EPlainMode>
{
    // The enum value is the index into the table, so the names must follow the values from 0
    // without gaps.
    static constexpr const char* Names[] = {"_None", "First"};
};

template <>
struct EnumHelper::EnumNameTable<EShade>
{
    static constexpr const char* Names[] = {"None", "Light", "Dark", "LightDark"};
};

namespace
{
TEST(EnumHelper, EveryNameRoundTrips)
{
    for (int v = 0; v < 4; ++v)
    {
        const auto value = static_cast<EShade>(v);
        const std::string name = EnumHelper::Enum2String_Eng(value);
        // The fallback is Dark, so a failed lookup would show up for the three other values.
        EXPECT_EQ(EnumHelper::String2Enum(name, EShade::Dark, true), value);
        EXPECT_EQ(EnumHelper::Enum2WString_Eng(value), std::wstring(name.begin(), name.end()));
    }
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EShade::LightDark), "LightDark");
}

TEST(EnumHelper, UnknownValuesAndTextsGiveTheFallbacks)
{
    // 4 is the first value past the table and -1 lies before it; neither may be used as an index.
    EXPECT_EQ(EnumHelper::Enum2String_Eng(static_cast<EShade>(4)), "None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(static_cast<EShade>(-1)), "None");
    EXPECT_EQ(EnumHelper::Enum2WString_Eng(static_cast<EShade>(9)), L"None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(static_cast<EPlainMode>(2)), "_None");  // the table's first name
    EXPECT_EQ(EnumHelper::Enum2String_Eng(static_cast<EPlainMode>(-1)), "_None");
    const struct
    {
        const char* text;
        // The match is exact: another case, a trailing blank or a mere beginning of a name all
        // give the fallback.
        EShade expected;
    } cases[] = {{"light", EShade::Dark}, {"Light ", EShade::Dark}, {"", EShade::Dark}, {"Lig", EShade::Dark},
                 {"Light", EShade::Light}};
    for (const auto& c : cases)
        EXPECT_EQ(EnumHelper::String2Enum(c.text, EShade::Dark, false), c.expected) << '"' << c.text << '"';
}
} // namespace
