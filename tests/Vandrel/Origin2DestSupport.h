#pragma once
// A machine for the unit-transform tests, in fresh settings and job parameters:
// - a cart of three units, all at X 0, whose stored unidirectional values make their X offsets
//   (left to right / right to left) 0/0, 5/2 and 8/6 (the largest 8 and 6), or as the row asks;
// - the data-processing words (procedure kind, data layout, printer bits per pixel) of the row;
// - ink stripes as the row asks (off by default), at the job's 720 dpi, with a stripe pattern of one
//   inked line (or pixel) in every two.
// Origin bands are made with the row's unit id, unit direction and scan direction.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "BandEnums.h"
#include "CBandData.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_InkStripe.h"
#include "GC_Helper.h"
#include "RipFileFormats.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"
#include "UnitStageTestSupport.h"

namespace origin2desttest
{
using unitstagetest::Pixel_Get;
using unitstagetest::Pixel_Set;

// The stripe geometry as the settings store it; slot is the unit's colour slot.
struct SStripe
{
    int left = 0, right = 0, width = 0, count = 0, slot = 0;
};

struct SMachine
{
    int kind = 0;        // data procedure kind (word 8)
    int layout = 2;      // 1 by unit, 2 by pixel (word 4); also the ink-stripe form
    int printerBits = 0; // word 6
    int nozzles = 3;     // nozzles of a unit: the width of the stripe bands
    int jobBits = 2;     // bits per pixel of the job (the single stripe line's depth)
    bool stripesOn = false;
    SStripe stripe;
    // Stored unidirectional values by unit (left to right added, right to left subtracted).
    std::map<int, SUnidir_CaliInfo> unidir = Spread();

    // X offsets 0/0, 5/2 and 8/6 of units 0, 1 and 2: the largest are 8 and 6.
    static std::map<int, SUnidir_CaliInfo> Spread() { return {{0, {0, 0}}, {1, {5, -2}}, {2, {8, -6}}}; }
    // Every unit at offset 0 in both directions: no margins.
    static std::map<int, SUnidir_CaliInfo> Level() { return {{0, {0, 0}}, {1, {0, 0}}, {2, {0, 0}}}; }
};

class COrigin2DestTest : public ::testing::Test
{
protected:
    // Horizontal calibration key the fixture stores its values under.
    static constexpr SCaliInfo_Horizon_Key Key{2, 720, 0, 0};

    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Tessaline::Initialize());
    }

    void TearDown() override
    {
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
    }

    static CPrintParamGlobal& Param() { return Tessaline::PrintParam(); }

    static void Words_Set(int kind, int layout, int printerBits)
    {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_DataProcedureKind] = kind;
        common.Words[SDPOption_Common::Word_XPassVariant] = layout;
        common.Words[SDPOption_Common::Word_TargetBitsPerPixel] = printerBits;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    }

    // Settings and job parameters of the machine; the job parameters' stripe data and horizontal view
    // are prepared from them.
    static void Machine_Set(const SMachine& m)
    {
        Words_Set(m.kind, m.layout, m.printerBits);
        SCartHeadBaseInfo head = GC_Helper::CartUnit().CartHeadBaseInfo();
        head.nozzleCount = m.nozzles;
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(head, false));
        std::vector<SCartUnit> units(3);
        for (int i = 0; i < 3; ++i)
            units[i].unitId = i;
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
        ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set({{Key, 0.0f, m.unidir}}, false));
        ASSERT_TRUE(Param().Init_UnitInfo_Horizon(Key));

        SInkStripeParam_Pixel param;
        param.colorBarDensity = EColorBarDensity(5);
        param.leftWidth = m.stripe.left;
        param.rightWidth = m.stripe.right;
        param.stripeWidth = m.stripe.width;
        param.colorCount = m.stripe.count;
        ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set([&] { SInkStripeParam p{}; p.mode = m.stripesOn ? 1 : 0; return p; }(), false));
        ASSERT_TRUE(GC_Helper::InkStripe().Resolution_list_Set({{720, param}}, false));
        ASSERT_TRUE(GC_Helper::InkStripe().DensityScale_list_Set({{EColorBarDensity(5), 1, 1}}, false));
        ASSERT_TRUE(GC_Helper::InkStripe().UnitColor_list_Set(
            {{0, m.stripe.slot}, {1, m.stripe.slot}, {2, m.stripe.slot}}, false));
        SRipJobInfo job{};
        job.XResolution = 720;
        job.BitsPerPixel = m.jobBits;
        ASSERT_TRUE(Param().JobInfo_CurPrint(job));
        Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(CMaskData_Base::SValues{}));
        ASSERT_TRUE(Param().Init_InkStripeParam());
    }

    // A band of random pixels of the unit, direction and scan direction; with nonZero every pixel
    // holds a value above 0, so a blank line is no data line.
    static std::unique_ptr<CBandData> Origin_Make(int width, int nozzles, int bits, int unitId, EUnitDirection dir,
                                                  EScanDirection_X scan, uint32_t seed, bool nonZero = false)
    {
        // Line alignment as the stages make their bands, so the stripe bands' lines fit.
        auto band = unitstagetest::Band_Random(width, nozzles, bits, Param().AlignByteCountPerLine(), seed);
        if (nonZero)
            for (int y = 0; y < nozzles; ++y)
                for (int x = 0; x < width; ++x)
                    if (Pixel_Get(*band, x, y) == 0)
                        Pixel_Set(*band, x, y, 1);
        band->UnitId(unitId);
        band->UnitDir_Set(dir);
        band->ScanDir_X(scan);
        band->MapId(7);
        band->Index_Set(3);
        return band;
    }

    static bool LineZero(const CBandData& band, int line)
    {
        for (int i = 0; i < band.BytesPerLine(); ++i)
            if (band.m_buffer[int64_t(line) * band.BytesPerLine() + i] != 0)
                return false;
        return true;
    }

    // Bytes of lines [first, first + count) of a band.
    static std::vector<uint8_t> Lines(const CBandData& band, int first, int count)
    {
        const int64_t from = int64_t(first) * band.BytesPerLine();
        return std::vector<uint8_t>(band.m_buffer + from, band.m_buffer + from + int64_t(count) * band.BytesPerLine());
    }
};
} // namespace origin2desttest
