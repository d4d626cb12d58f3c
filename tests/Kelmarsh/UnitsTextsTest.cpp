// The page procedures' text seams: id texts, joins, units and their abbreviations, enum names and
// labels per language.
#include <gtest/gtest.h>

#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"
#include "Kelmarsh.h"
#include "StringResourceNode.h"

namespace
{
class UnitsTexts : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CSerialize_LocalString::IdText_Set(false);
        EXPECT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
    }
};

TEST_F(UnitsTexts, IdTextModeAndBothJoins)
{
    const std::wstring real = CC_LocalString().StringResource(276);
    EXPECT_NE(real, L"[276]");
    CSerialize_LocalString::IdText_Set(true);
    EXPECT_EQ(CC_LocalString().StringResource(276), L"S276");
    EXPECT_EQ(CC_LocalString().StringConnect({276, 311}), L"S276 S311");
    EXPECT_EQ(CC_LocalString().StringConnect({L"X", CC_LocalString().StringResource(6), L"mm"}), L"X S6 mm");
    EXPECT_EQ(CC_LocalString().StringConnect(std::vector<std::wstring>{}), L"");
    CSerialize_LocalString::IdText_Set(false);
    EXPECT_EQ(CC_LocalString().StringResource(276), real);
    EXPECT_EQ(CC_LocalString().StringConnect({L"Y", real}), L"Y " + real);
}

// Every length unit converts both ways; millimetres are left exactly as they are.
TEST_F(UnitsTexts, LengthUnitsConvertBothWays)
{
    const struct
    {
        EGeneralUnit unit;
        float mm;
        float shown;
        const wchar_t* abbreviation;
    } cases[] = {
        {EGeneralUnit::Millimeter, 123.456f, 123.456f, L"(mm)"}, {EGeneralUnit::Centimeter, 125.0f, 12.5f, L"(cm)"},
        {EGeneralUnit::Meter, 2500.0f, 2.5f, L"(m)"},           {EGeneralUnit::Inch, 50.8f, 2.0f, L"(in)"},
        {EGeneralUnit::Foot, 304.8f, 1.0f, L"(ft)"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(c.unit));
        EXPECT_FLOAT_EQ(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(c.mm), c.shown) << int(c.unit);
        EXPECT_FLOAT_EQ(GeneralUnitHelper::CurrentUnitValue_2_Millimeter(c.shown), c.mm) << int(c.unit);
        std::wstring label = L"X";
        GeneralUnitHelper::AddCurrentUnitAbbreviation(label);
        EXPECT_EQ(label, std::wstring(L"X") + c.abbreviation);
        EXPECT_EQ(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"Y"), std::wstring(L"Y") + c.abbreviation);
    }
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
    EXPECT_EQ(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(0.1f), 0.1f);
    EXPECT_EQ(GeneralUnitHelper::CurrentUnitValue_2_Millimeter(-7.3f), -7.3f);
    // Not a length unit: refused, the unit stays.
    EXPECT_FALSE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Pixel));
    EXPECT_FALSE(Kelmarsh::OptionBasic().LengthUnit_Set(static_cast<EGeneralUnit>(99)));
    EXPECT_EQ(Kelmarsh::OptionBasic().LengthUnit_Get(), EGeneralUnit::Millimeter);
}

TEST_F(UnitsTexts, CertainUnitAbbreviations)
{
    std::wstring text = L"t";
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Millisecond, text);
    EXPECT_EQ(text, L"t(ms)");
    EXPECT_EQ(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(L"p", EGeneralUnit::Pulse), L"p(pulse)");
    EXPECT_EQ(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(L"w", EGeneralUnit::Pixel), L"w(pixel)");
    EXPECT_EQ(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(L"f", EGeneralUnit::Hertz), L"f(Hz)");
    EXPECT_EQ(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(L"z", EGeneralUnit::Millimeter), L"z(mm)");
    // Unit 10 counts seconds.
    EXPECT_EQ(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(L"i", static_cast<EGeneralUnit>(10)), L"i(s)");
    // A value without an abbreviation adds nothing.
    EXPECT_EQ(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(L"n", static_cast<EGeneralUnit>(8)), L"n");
}

TEST_F(UnitsTexts, EnumNamesFromTheirTables)
{
    EXPECT_EQ(Enum_2_String::from_EFallowmere(static_cast<EFallowmere>(6)), L"Busy");
    EXPECT_EQ(Enum_2_String::from_EFallowmere(static_cast<EFallowmere>(25)), L"Ready action");
    EXPECT_EQ(Enum_2_String::from_EPrintSpeedMode(static_cast<EPrintSpeedMode>(3)), L"High");
    EXPECT_EQ(Enum_2_String::from_EScanMode_X(static_cast<EScanMode_X>(3)), L"Bidirection");
    EXPECT_EQ(Enum_2_String::from_EScanMode_X(static_cast<EScanMode_X>(40)), L"None");
}

TEST_F(UnitsTexts, LabelsPerLanguage)
{
    StringResourceNode node;
    node.String_Set(ELanguageType::English, L"Left");
    node.String_Set(ELanguageType::Chinese_Simplified, L"左");
    EXPECT_EQ(node.String_Get(ELanguageType::Chinese_Simplified), L"左");
    EXPECT_EQ(node.String_Get(ELanguageType::Japanese), L"");
    node.String_Set(ELanguageType::English, L"");
    EXPECT_EQ(node.String_Get(ELanguageType::English), L"");
    EXPECT_EQ(node.Strings_Get().size(), 1u);
    EXPECT_EQ(Kelmarsh::NoneImportProperty().LanguageType_Get(), ELanguageType::English);
}
} // namespace

// The UI font is kept whole; a record without family or with no size is refused and changes nothing.
TEST_F(UnitsTexts, FontParamKeptWholeAndBadRecordsRefused)
{
    CSerialize_OptionBasic& options = Kelmarsh::OptionBasic();
    const CSerialize_OptionBasic::SFontParam before = options.FontParam_Get();
    EXPECT_FALSE(before.fontName.empty());
    CSerialize_OptionBasic::SFontParam font;
    font.fontName = L"Liberation Sans";
    font.styleName = L"Bold";
    font.size = 12;
    font.bold = true;
    font.strikeOut = true;
    ASSERT_TRUE(options.FontParam_Set(font));
    EXPECT_EQ(options.FontParam_Get(), font);
    CSerialize_OptionBasic::SFontParam noName = font;
    noName.fontName.clear();
    CSerialize_OptionBasic::SFontParam noSize = font;
    noSize.size = 0;
    EXPECT_FALSE(options.FontParam_Set(noName));
    EXPECT_FALSE(options.FontParam_Set(noSize));
    EXPECT_EQ(options.FontParam_Get(), font);
    ASSERT_TRUE(options.FontParam_Set(before));
}

TEST_F(UnitsTexts, HotBarColumnCountOfAtLeastOne)
{
    CSerialize_OptionBasic& options = Kelmarsh::OptionBasic();
    const CSerialize_OptionBasic::SCommonData before = options.commonData();
    EXPECT_GE(before.hotParamBar_columns, 1);
    ASSERT_TRUE(options.commonData_Set({.hotParamBar_columns = 1}));
    EXPECT_EQ(options.commonData().hotParamBar_columns, 1);
    EXPECT_FALSE(options.commonData_Set({.hotParamBar_columns = 0}));
    EXPECT_FALSE(options.commonData_Set({.hotParamBar_columns = -4}));
    EXPECT_EQ(options.commonData().hotParamBar_columns, 1);
    ASSERT_TRUE(options.commonData_Set(before));
}
