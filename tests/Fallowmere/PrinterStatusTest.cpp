// The printer status changes only from the status the caller names, and the test hooks refuse and record.
#include <gtest/gtest.h>

#include "PS_Helper.h"

TEST(PrinterStatus, TransitionOnlyFromTheNamedStatusAndRecorded)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    PS_Helper::Transitions_Clear();

    EXPECT_FALSE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Offline, EFallowmere::Moving_X));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Moving_X));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving_X);

    PS_Helper::Refused_Set(EFallowmere::Ready, true);
    EXPECT_FALSE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Moving_X, EFallowmere::Ready));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving_X);
    PS_Helper::Refused_Set(EFallowmere::Ready, false);
    EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Moving_X, EFallowmere::Ready));

    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<T>{{EFallowmere::Ready, EFallowmere::Moving_X}, {EFallowmere::Moving_X, EFallowmere::Ready}}));
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EFallowmere::ReadyAction), "ReadyAction");
    EXPECT_EQ(EnumHelper::Enum2String_Eng(EFallowmere::Moving_Y2), "Moving_Y2");
}
