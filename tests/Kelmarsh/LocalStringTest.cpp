#include <gtest/gtest.h>

#include "CC_LocalString.h"

TEST(LocalString, ResourcesAndJoinedTexts)
{
    const std::wstring failure = CC_LocalString().StringResource(155);
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(CC_LocalString().StringConnect({169, 273}),
              CC_LocalString().StringResource(169) + L" " + CC_LocalString().StringResource(273));
    EXPECT_EQ(CC_LocalString().StringConnect({155}), failure);
    EXPECT_EQ(CC_LocalString().StringConnect({}), L"");
    EXPECT_EQ(CC_LocalString().StringResource(-7), L"[-7]");
}
