// The printer style is unknown until one is given, and a cleared style is unknown again; the main
// board's barcode.
#include <gtest/gtest.h>

#include "BI_Helper.h"
#include "MainKetterbyOperate.h"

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

// The barcode is the text the library holds (empty until set); a failing read leaves the caller's text.
TEST(BoardInfo, TheBarcodeIsTheHeldTextOrAFailureThatKeepsTheCallersText)
{
    std::wstring text = L"old";
    ASSERT_TRUE(MainKetterbyOperate::Barcode_get(text));
    EXPECT_EQ(text, L"");
    MainKetterbyOperate::Barcode_Test_Set(L"MB-0042");
    MainKetterbyOperate::Barcode_Test_FailNext();
    text = L"old";
    EXPECT_FALSE(MainKetterbyOperate::Barcode_get(text));
    EXPECT_EQ(text, L"old");
    ASSERT_TRUE(MainKetterbyOperate::Barcode_get(text)) << "only the next call fails";
    EXPECT_EQ(text, L"MB-0042");
}
