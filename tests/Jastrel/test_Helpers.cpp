// Scan directions, colour information texts and the colour-code names.
#include <gtest/gtest.h>

#include "CDPHelper.h"
#include "CJastrel.h"
#include "EAxisPosition.h"
#include "EMotorId.h"
#include "EPrintType.h"
#include "EPrinterStyle.h"

// The one-way modes fix the direction whatever the first direction and the pass are. Bidirection
// keeps the first direction on even passes and turns it on odd ones: Right2Left stays at pass 0
// and becomes Left2Right at pass 1. An unset first direction stays None at pass 2 but gives
// Left2Right at pass 1. A mode outside the enum, here 7, gives None.
TEST(ScanDirectionTest, FollowsModeAndPass)
{
    using M = EScanMode_X;
    using D = EScanDirection_X;
    struct Case
    {
        M mode;
        D first;
        int pass;
        D expected;
    };
    // The pass of -1 counts as odd. In C++ -1 % 2 is -1, so a parity test written as "% 2 == 1"
    // would take it for even and fail this case.
    for (const Case& c : {Case{M::Left2Right, D::Right2Left, 3, D::Left2Right}, Case{M::Right2Left, D::None, 0, D::Right2Left},
                          Case{M::Bidirection, D::Right2Left, 0, D::Right2Left},
                          Case{M::Bidirection, D::Right2Left, 1, D::Left2Right},
                          Case{M::Bidirection, D::Left2Right, 3, D::Right2Left},
                          Case{M::Bidirection, D::Left2Right, -1, D::Right2Left},
                          Case{M::Bidirection, D::None, 1, D::Left2Right}, Case{M::Bidirection, D::None, 2, D::None},
                          Case{M::None, D::Left2Right, 0, D::None}, Case{M(7), D::Left2Right, 0, D::None}})
        EXPECT_EQ(CDPHelper::ScanDirection_Get(c.mode, c.first, c.pass), c.expected)
            << int(c.mode) << " " << int(c.first) << " " << c.pass;
}

TEST(ColorInfoTest, SplitsNamesAndCodes)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> names;
        std::vector<int> codes;
    };
    // A capital starts a new name, and the lower-case letters and digits after it belong to it:
    // "S9Sp1" gives S9 and Sp1, while "Llk" is a single name. A leading lower-case letter stands
    // as its own name. Names without a code, such as "X" and "c", keep their place in the code
    // list as 0, so both lists stay equally long.
    for (const Case& c : {Case{"KCMYWV", {"K", "C", "M", "Y", "W", "V"}, {1, 4, 7, 10, 49, 61}},
                          Case{"KCMYX", {"K", "C", "M", "Y", "X"}, {1, 4, 7, 10, 0}},
                          Case{"KCMYLcLm", {"K", "C", "M", "Y", "Lc", "Lm"}, {1, 4, 7, 10, 16, 19}},
                          Case{"Llk", {"Llk"}, {25}}, Case{"cMY", {"c", "M", "Y"}, {0, 7, 10}},
                          Case{"S9Sp1", {"S9", "Sp1"}, {80, 40}}, Case{"", {}, {}}})
    {
        // Both lists start with an entry that must vanish: the result replaces what the caller
        // passed in, even for the empty text.
        std::vector<std::string> names{"stale"};
        ASSERT_TRUE(CDPHelper::ColorInfoString_2_ColorNameList(c.text, names));
        EXPECT_EQ(names, c.names) << c.text;
        std::vector<EColorCode> codes{EColorCode::W};
        ASSERT_TRUE(CDPHelper::ColorInfoString_2_ColorCodeList(c.text, codes));
        std::vector<int> values;
        for (EColorCode code : codes)
            values.push_back(int(code));
        EXPECT_EQ(values, c.codes) << c.text;
    }
}

TEST(ColorCodeNamesTest, RoundTripAndOutOfRange)
{
    // Two codes sharing a name would break the way back for at least one of them. For 0 the way
    // back proves little, since None is also the fallback.
    for (int value = 0; value <= 80; ++value)
    {
        const std::string name = EnumHelper::Enum2String_Eng(EColorCode(value));
        EXPECT_EQ(int(EnumHelper::String2Enum(name, EColorCode::None, true)), value) << name;
        EXPECT_EQ(EnumHelper::Enum2WString_Eng(EColorCode(value)), std::wstring(name.begin(), name.end()));
    }
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EColorCode::K), "K");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EColorCode::W), "W");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EColorCode::V), "V");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EColorCode::S9), "S9");
    // Values just past either end of the range fall back to the text "None" and are not used as an
    // index.
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EColorCode(81)), "None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EColorCode(-1)), "None");
    // The match is case-sensitive with these arguments: "k" does not find K and yields the
    // fallback.
    EXPECT_EQ(EnumHelper::String2Enum(std::string("k"), EColorCode::None, true), EColorCode::None);
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EMotorId::Y2), "Y2");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EAxisPosition::Print_Height), "Print_Height");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrintType::Job_Scanning), "Job_Scanning");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrintType::Pattern_Bidirection), "Pattern_Bidirection");
    // 27 is the last print type with a name; 28 already gives "None".
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrintType(27)), "Pattern_UVLampPosition");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrintType(28)), "None");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EPrinterStyle::Ve80), "Ve80");
    EXPECT_EQ(static_cast<int>(EPrinterStyle::Lo05), 17);
}

TEST(StepHeadNozzleTest, AdvancesByPassShareLessFeather)
{
    struct Case
    {
        int nozzles, passes;
        float feather;
        int expected;
    };
    // The share is nozzles / passes in whole numbers, so 3 / 4 gives 0. Feather takes off up to
    // half of it: 50 turns 320 into 240, and 200 is held to the half, 160. A share of 1 with
    // feather 100 still advances by 1, and zero passes give 0 instead of a division by zero.
    for (const Case& c : {Case{1280, 4, 0.f, 320}, Case{1280, 4, 50.f, 240}, Case{1280, 4, 200.f, 160},
                          Case{1280, 0, 0.f, 0}, Case{0, 4, 0.f, 0}, Case{3, 4, 0.f, 0}, Case{4, 4, 100.f, 1}})
        EXPECT_EQ(CJastrel::StepHeadNozzle_Get(c.nozzles, c.passes, c.feather), c.expected)
            << c.nozzles << " " << c.passes << " " << c.feather;
}
