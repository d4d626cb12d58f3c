// The printer style is unknown until one is given, and a cleared style is unknown again.
#include <gtest/gtest.h>

#include "BI_Helper.h"

TEST(BoardInfo, ThePrinterStyleIsKnownOnlyOnceGiven)
{
    int style = -7;
    EXPECT_FALSE(BI_Helper::PrinterStyle_Get(style));
    EXPECT_EQ(style, -7);

    BI_Helper::PrinterStyle_Test_Set(14);
    ASSERT_TRUE(BI_Helper::PrinterStyle_Get(style));
    EXPECT_EQ(style, 14);
    BI_Helper::PrinterStyle_Test_Set(0);
    ASSERT_TRUE(BI_Helper::PrinterStyle_Get(style));
    EXPECT_EQ(style, 0);

    BI_Helper::PrinterStyle_Test_Clear();
    style = -7;
    EXPECT_FALSE(BI_Helper::PrinterStyle_Get(style));
    EXPECT_EQ(style, -7);
}
