/*
 * Checks the text helpers on fixed inputs: conversions between wide text, UTF-8, UTF-16 and GBK,
 * the splits, and the conversion that reports a reason. The plain conversions drop what they
 * cannot convert and keep the rest, while the checked one gives either the whole text or an empty
 * one. Expected bytes are written out as hex, because a round trip alone would also pass if both
 * directions were wrong in the same way. Output variables often start with old content, to show
 * that a call replaces it.
 */
#include "StringUtils.h"

#include <gtest/gtest.h>

TEST(TiberonStringUtils, Utf8RoundTripOfNonAsciiText)
{
    // The text covers three UTF-8 lengths: each Chinese character takes three bytes, Ä and Ö two
    // each, and U+1F5A8 four.
    const std::wstring text = L"打印机 ÄÖ \U0001F5A8";
    const std::string utf8 = StringUtils::wstring_2_string(text);
    EXPECT_EQ(utf8, "\xE6\x89\x93\xE5\x8D\xB0\xE6\x9C\xBA \xC3\x84\xC3\x96 \xF0\x9F\x96\xA8");
    EXPECT_EQ(StringUtils::string_2_wstring(utf8), text);
    EXPECT_EQ(StringUtils::wstring_2_string(L""), "");
    EXPECT_EQ(StringUtils::string_2_wstring(""), L"");
}

TEST(TiberonStringUtils, GbkRoundTripAndSkippedCharacters)
{
    const std::string gbk = StringUtils::wstring_2_string(L"打印机 ü", CCharSetName::GBK);
    // ü does have a GBK form, the two bytes A8 B9, so it survives here, unlike Ä and Ö below.
    EXPECT_EQ(gbk, "\xB4\xF2\xD3\xA1\xBB\xFA \xA8\xB9");
    EXPECT_EQ(StringUtils::string_2_wstring(gbk, CCharSetName::GBK), L"打印机 ü");
    // Six bytes are exactly the three two-byte characters; an odd length would cut one in half.
    // GB2312 reads them the same as GBK.
    EXPECT_EQ(StringUtils::string_2_wstring(gbk.substr(0, 6), CCharSetName::GB2312), L"打印机");

    // Ä and Ö have no GBK form: they are skipped, the rest survives.
    EXPECT_EQ(StringUtils::wstring_2_string(L"打印机 ÄÖ", CCharSetName::GBK), "\xB4\xF2\xD3\xA1\xBB\xFA ");

    std::string utf8;
    // Converts between two byte sets in one call: ü goes in as A8 B9 and comes out as C3 BC.
    ASSERT_TRUE(StringUtils::convert(gbk, CCharSetName::GBK, utf8, CCharSetName::UTF_8));
    EXPECT_EQ(utf8, "\xE6\x89\x93\xE5\x8D\xB0\xE6\x9C\xBA \xC3\xBC");
}

TEST(TiberonStringUtils, Utf16RoundTripWithSurrogatePairs)
{
    const std::wstring text = L"打印机 ÄÖ \U0001F5A8";
    const std::u16string utf16 = StringUtils::wstring_2_u16string(text);
    // U+1F5A8 less 0x10000 is 0xF5A8: its upper bits 0x3D give D83D, its lower ten bits 0x1A8 give
    // DDA8.
    EXPECT_EQ(utf16, u"\u6253\u5370\u673A \u00C4\u00D6 \xD83D\xDDA8");
    // Holds where wchar_t has 32 bits: eight wide characters become nine UTF-16 units.
    EXPECT_EQ(utf16.size(), text.size() + 1) << "one character outside the BMP takes two units";
    EXPECT_EQ(StringUtils::u16string_2_wstring(utf16), text);
}

TEST(TiberonStringUtils, BrokenInputIsSkippedNeverFatal)
{
    struct SCase
    {
        std::string utf8;
        std::wstring wide;
    };
    // The first literal is in two pieces because a hex escape would otherwise take the b as a
    // further digit. In the third case only the lead byte C3 is dropped: the bracket after it is
    // no continuation byte and must stay. In the last, the three bytes that encode U+D800 vanish
    // together.
    const SCase cases[] = {
        {"a\xFF" "b", L"ab"},             // invalid byte
        {"ok\xE6\x89", L"ok"},            // sequence cut at the end
        {"\xC3(x", L"(x"},                // lead byte without continuation
        {"\xED\xA0\x80z", L"z"},          // encoded surrogate
    };
    for (const SCase& c : cases)
        EXPECT_EQ(StringUtils::string_2_wstring(c.utf8), c.wide) << c.utf8;

    // 0x110000 is one past the last code point and 0xD800 is half of a pair, so neither has a
    // UTF-8 form.
    const std::wstring badWide{L'a', static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0xD800), L'b'};
    EXPECT_EQ(StringUtils::wstring_2_string(badWide), "ab");
    // A low surrogate without a high one before it, then a high one with the text ending after it.
    EXPECT_EQ(StringUtils::u16string_2_wstring(std::u16string{u'x', char16_t(0xDC00), u'y'}), L"xy");
    EXPECT_EQ(StringUtils::u16string_2_wstring(std::u16string{u'x', char16_t(0xD83D)}), L"x");
}

TEST(TiberonStringUtils, UnknownCharacterSetFails)
{
    // The old content shows that a failed conversion empties its target.
    std::string out = "stale";
    EXPECT_FALSE(StringUtils::convert("abc", "NO-SUCH-SET", out, CCharSetName::UTF_8));
    EXPECT_TRUE(out.empty());
    // A null character set name is answered with false, as an unknown one is.
    EXPECT_FALSE(StringUtils::convert("abc", CCharSetName::UTF_8, out, nullptr));
    // This form has no success flag, so a caller cannot tell a failure from an empty input.
    EXPECT_EQ(StringUtils::wstring_2_string(L"abc", "NO-SUCH-SET"), "");
}

TEST(TiberonStringUtils, SplitIntoNumbersEndsAtThePartThatIsNone)
{
    struct SCase
    {
        std::string text;
        std::string separator;
        std::vector<int> numbers;
    };
    // The separator counts as a whole string, and a part must be a number from its first to its
    // last character. "x720xx600x" gives three empty parts, which are passed over without ending
    // the list. "1, 2,3" gives "1" and then " 2", whose blank ends the list before the 3 is
    // reached. A leading minus is accepted, a leading plus is not.
    const SCase cases[] = {
        {"720x600", "x", {720, 600}},
        {"x720xx600x", "x", {720, 600}},     // empty parts dropped
        {"720", "x", {720}},
        {"720x", "x", {720}},
        {"", "x", {}},
        {"-720x720", "x", {-720, 720}},
        {"720X600", "x", {}},                // one part, not a number as a whole
        {"720x6o0x300", "x", {720}},         // the list ends at the part that is none
        {"720 x600", "x", {}},               // no spaces
        {"+720x600", "x", {}},
        {"99999999999x1", "x", {}},          // out of range
        {"1, 2,3", ",", {1}},
        {"12ab34", "ab", {12, 34}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(StringUtils::split_2_num<int>(c.text, c.separator), c.numbers) << c.text;
}

// The splits as the pages call them: the byte lists (empty parts kept or dropped, parts trimmed) and
// the parameter list split at any of comma, blank and colon, where a line break stays in its part.
TEST(TiberonStringUtils, SplitAndSplitCharSeparatorKeepOrDropEmptyPartsAndTrimOnlyWhenAsked)
{
    using Parts = std::vector<std::string>;
    const struct
    {
        // True runs Split_CharSeparator, where each character of the separator splits; false runs
        // Split, where only the whole separator does. That is why "1,2" stays one part with the
        // separator ", ".
        bool characters;
        const char* text;
        const char* separator;
        // Emptiness is judged after trimming: the second part of "0x01, " is a blank, which trims
        // to nothing and is then kept or dropped by this flag.
        bool keepEmpty;
        bool trim;
        Parts parts;
    } cases[] = {
        {false, "12,0,AB,", ",", false, true, {"12", "0", "AB"}},
        {false, " 0x01, 0x7F,0xff", ",", true, true, {"0x01", "0x7F", "0xff"}},
        {false, "0x01,,0x02", ",", true, true, {"0x01", "", "0x02"}},
        {false, "0x01, ", ",", true, true, {"0x01", ""}},
        {false, "0x01, ", ",", false, true, {"0x01"}},
        {false, "", ",", true, true, {""}},
        {false, "", ",", false, true, {}},
        {false, "\t5\r\n,6", ",", false, true, {"5", "6"}},
        {false, " a ,b", ",", false, false, {" a ", "b"}},
        {false, "12ab34ab", "ab", true, false, {"12", "34", ""}},
        {false, "1,2", ", ", false, false, {"1,2"}},
        {true, "45,0x30,", ", :", false, true, {"45", "0x30"}},
        {true, "10 20:30", ", :", false, true, {"10", "20", "30"}},
        {true, "45\n48,", ", :", false, true, {"45\n48"}},
        {true, " , ,:", ", :", false, true, {}},
        {true, "a::b", ":", true, false, {"a", "", "b"}},
    };
    for (const auto& c : cases)
    {
        // The old entry must be gone afterwards: the splits replace the list and do not append to
        // it.
        Parts parts{"left over"};
        const bool split = c.characters ? StringUtils::Split_CharSeparator(c.text, c.separator, parts, c.keepEmpty, c.trim)
                                        : StringUtils::Split(c.text, c.separator, parts, c.keepEmpty, c.trim);
        EXPECT_TRUE(split) << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
    // Without a separator nothing is split: false, and no part.
    Parts parts{"left over"};
    EXPECT_FALSE(StringUtils::Split("a,b", "", parts, true, true));
    EXPECT_TRUE(parts.empty());
    parts = {"left over"};
    EXPECT_FALSE(StringUtils::Split_CharSeparator("a,b", "", parts, true, true));
    EXPECT_TRUE(parts.empty());
}

// A text that names something converts exactly or not at all: every byte must convert, and the wide
// text must give the same bytes back; the reason names the first byte that does not.
TEST(TiberonStringUtils, CheckedConversionRefusesWhatDoesNotRoundTrip)
{
    const struct
    {
        std::string bytes;
        const char* charSet;
        bool converts;
        // A piece of the expected reason. Offsets count bytes from 0: "/jobs/" has six and "nu_"
        // three, so the FF after them is at offset 9. It is empty for the cases that convert,
        // where it is not looked at.
        const char* reasonHas;
    } cases[] = {
        {"/jobs/nu_.prn", CCharSetName::UTF_8, true, ""},
        {"/jobs/\xE6\x89\x93\xF0\x9F\x96\xA8.prn", CCharSetName::UTF_8, true, ""},
        {"", CCharSetName::UTF_8, true, ""},
        {"\xB4\xF2\xD3\xA1", CCharSetName::GBK, true, ""},
        {"/jobs/nu_\xFF.prn", CCharSetName::UTF_8, false, "0xFF at offset 9"},
        {"Bild_\xE4.bmp", CCharSetName::UTF_8, false, "0xE4 at offset 5"},
        {"ok\xE6\x89", CCharSetName::UTF_8, false, "incomplete"},
        {"\xC0\xAF", CCharSetName::UTF_8, false, "offset 0"},       // over-long '/'
        {"\xED\xA0\x80z", CCharSetName::UTF_8, false, "offset 0"},  // encoded surrogate
        {"a\xFF", CCharSetName::GBK, false, "offset 1"},
        {"abc", "NO-SUCH-SET", false, "NO-SUCH-SET"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        std::wstring wide = L"stale";
        std::string reason;
        EXPECT_EQ(c.converts, StringUtils::string_2_wstring_checked(c.bytes, wide, reason, c.charSet));
        if (c.converts)
        {
            EXPECT_EQ(StringUtils::wstring_2_string(wide, c.charSet), c.bytes);
            // On input that converts, the checked and the plain conversion must agree.
            EXPECT_EQ(wide, StringUtils::string_2_wstring(c.bytes, c.charSet));
        }
        else
        {
            // A refused text leaves nothing behind, not even the part before the bad byte.
            EXPECT_TRUE(wide.empty());
            EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
        }
    }
}
