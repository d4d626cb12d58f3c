#include <gtest/gtest.h>

#include "CC_LocalString.h"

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
