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

// The maintenance threads put these names into their reason texts and logs, narrow and wide alike.
TEST(PrinterStatus, NamesNarrowAndWide)
{
    const char* names[] = {"None",          "Offline",         "Initializing",   "NoneHeadBoard",
                           "Ready",         "Error",           "Busy",           "Moving",
                           "Moving_X",      "Moving_Y",        "Moving_Tray",    "Moving_Z",
                           "Moving_Wiper",  "Moving_Y2",       "Printing",       "Printing_Pause",
                           "Printing_Cancel", "Measure_PlatformWidth", "Measure_Media", "Measure_Height",
                           "Load_Ink",      "Clean",           "Cadwallow",      "HeadProtect",
                           "Simulate_Print", "ReadyAction"};
    static_assert(std::size(names) == 26);
    for (int value = 0; value < 26; ++value)
    {
        const auto status = static_cast<EFallowmere>(value);
        EXPECT_EQ(EnumHelper::Enum2String_Eng(status), names[value]) << value;
        const std::string narrow = names[value];
        EXPECT_EQ(EnumHelper::Enum2WString_Eng(status), std::wstring(narrow.begin(), narrow.end())) << value;
    }
    for (int outside : {26, -1, 1000})
    {
        EXPECT_EQ(EnumHelper::Enum2String_Eng(static_cast<EFallowmere>(outside)), "None") << outside;
        EXPECT_EQ(EnumHelper::Enum2WString_Eng(static_cast<EFallowmere>(outside)), L"None") << outside;
    }
}
