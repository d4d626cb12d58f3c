#pragma once
// Fresh settings per test and small raster files the default machine settings accept.
#include <gtest/gtest.h>

#include "GC_Helper.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"

namespace belcastertest
{
// Every test starts from the store's defaults in an empty settings folder.
class CSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
};

// A 4-colour file (C, M, Y, K by the default layouts) of 720 x 600 dpi, 2 bits, 4 passes.
inline rastertest::SRasterShape Shape_Default()
{
    rastertest::SRasterShape shape;
    shape.width = 72;
    shape.bytesPerLine = 18;
    shape.height = 6;
    return shape;
}
} // namespace belcastertest
