// The library's start gives the printer style of the data-processing settings until its release; the
// test setter overrides it meanwhile.
#include <gtest/gtest.h>

#include "BI_Helper.h"
#include "CSerialize_DPConfig.h"
#include "GC_Helper.h"

TEST(BoardInfoStart, TheStartGivesTheSettingsStyleUntilTheRelease)
{
    SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
    common.PrinterStyle = 15;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
    const int starts = BI_Helper::InitializeCount_Get();
    const int releases = BI_Helper::UnInitializeCount_Get();

    int style = -7;
    ASSERT_TRUE(BI_Helper::Initialize());
    ASSERT_TRUE(BI_Helper::PrinterStyle_Get(style));
    EXPECT_EQ(style, 15);
    BI_Helper::PrinterStyle_Test_Set(3);
    ASSERT_TRUE(BI_Helper::PrinterStyle_Get(style));
    EXPECT_EQ(style, 3);

    ASSERT_TRUE(BI_Helper::UnInitialize());
    style = -7;
    EXPECT_FALSE(BI_Helper::PrinterStyle_Get(style));
    EXPECT_EQ(style, -7);
    EXPECT_EQ(BI_Helper::InitializeCount_Get(), starts + 1);
    EXPECT_EQ(BI_Helper::UnInitializeCount_Get(), releases + 1);
}
