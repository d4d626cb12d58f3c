#include <gtest/gtest.h>

#include "CC_LocalString.h"
#include "CSerialize_NoneImportProperty.h"
#include "Kelmarsh.h"

TEST(LocalString, ResourcesAndJoinedTexts)
{
    const std::wstring failure = CC_LocalString().StringResource(155);
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(CC_LocalString().StringConnect({169, 273}),
              CC_LocalString().StringResource(169) + L" " + CC_LocalString().StringResource(273));
    EXPECT_EQ(CC_LocalString().StringConnect({155}), failure);
    EXPECT_EQ(CC_LocalString().StringConnect(std::vector<EStringResourceId>{}), L"");
    EXPECT_EQ(CC_LocalString().StringResource(-7), L"[-7]");
}

// The ink-loading step tells the operator of a missing absorb height with these texts.
TEST(LocalString, AbsorbHeightMessageTextsExist)
{
    for (EStringResourceId id : {4, 74, 289, 328})
        EXPECT_NE(CC_LocalString().StringResource(id), L"[" + std::to_wstring(id) + L"]") << id;
    EXPECT_EQ(CC_LocalString().StringConnect({289, 328, 74}) + L" : " + CC_LocalString().StringResource(4),
              L"Please check the X limit setting : Failed");
}

// Texts joined from wide strings use the separator of the ids' form; a braced list of numbers stays
// a list of ids.
TEST(LocalString, WideTextsJoinLikeIds)
{
    EXPECT_EQ(CC_LocalString().StringConnect(std::vector<std::wstring>{L"Rip", CC_LocalString().StringResource(155)}),
              L"Rip " + CC_LocalString().StringResource(155));
    EXPECT_EQ(CC_LocalString().StringConnect(std::vector<std::wstring>{L"a", L"", L"b"}), L"a  b");
    EXPECT_EQ(CC_LocalString().StringConnect({0}), CC_LocalString().StringResource(0));
    // The RIP library wrapper's not-usable text.
    EXPECT_EQ(CC_LocalString().StringConnect({243, 378, 155}), L"Load the RIP library Operation failed");
}

TEST(LocalString, LanguageOfTheRunIsEnglishUnlessSet)
{
    CSerialize_NoneImportProperty& property = Kelmarsh::NoneImportProperty();
    EXPECT_EQ(property.LanguageType_Get(), ELanguageType::English);
    property.LanguageType_Set(ELanguageType::Chinese_Simplified);
    EXPECT_EQ(Kelmarsh::NoneImportProperty().LanguageType_Get(), ELanguageType::Chinese_Simplified);
    property.LanguageType_Set(ELanguageType::English);
}
