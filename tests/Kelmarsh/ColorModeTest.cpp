/*
 * Checks that a colour text converts to its codes as a whole or not at all, and that the message
 * ids used by the print parameter reports have texts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CC_LocalString.h"
#include "EColorCode.h"
#include "SRipFileColorMode.h"

TEST(RipFileColorMode, ColourInformationToCodes)
{
    const struct
    {
        const wchar_t* text;
        bool ok;
        std::vector<int> codes;
    } cases[] = {
        {L"KCMYWV", true, {1, 4, 7, 10, 49, 61}},
        {L"Llk", true, {25}},
        {L"LcLmS9", true, {16, 19, 80}},
        {L"", true, {}},
        {L"KCMYX", false, {}},  // X names no colour
        {L"cMY", false, {}},    // the first name is "c"
        {L"None", false, {}},
        {L"K\u00e9", false, {}},
    };
    for (const auto& c : cases)
    {
        // The list starts filled because a failure must empty it too: "KCMYX" returns no codes
        // although its first four names are valid.
        std::vector<EColorCode> codes{EColorCode::W};
        EXPECT_EQ(SRipFileColorMode::colorCodeString_2_colorCodeList(c.text, codes), c.ok);
        std::vector<int> values;
        for (const EColorCode code : codes)
            values.push_back(static_cast<int>(code));
        EXPECT_EQ(values, c.codes);
    }
}

TEST(LocalString, TextsOfThePrintParameterReports)
{
    for (const EStringResourceId id : {0, 1, 86, 186, 273, 293, 339, 410, 422, 444, 488})
        EXPECT_NE(CC_LocalString().StringResource(id), L"[" + std::to_wstring(id) + L"]") << id;
}
