// Ink-stripe bands: the single line, the stripe band in both forms and the per-unit bands with their
// abandoned nozzles cleared.
#include <gtest/gtest.h>

#include <memory>

#include "BandEnums.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "InkStripeData_ByPixel.h"
#include "InkStripeData_ByUnit.h"
#include "RipFileFormats.h"
#include "SettingsTestSupport.h"
#include "StripeTestSupport.h"

using namespace stripetest;

namespace
{
// Builds ink-stripe bands from stored settings in the by-pixel and by-unit forms and compares them
// bit by bit with expected lines. A test stores the stripe settings, creates one of the two
// objects, calls Init_InkStripeParam with the job, the X divisor and the group, and only then asks
// for bands. The cart and group set up here are shared by the tests: three units of 20 nozzles, of
// which unit 2 faces backward.
class InkStripeData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is reset before the reload, so that the settings in memory come from the
        // clean folder and not from an earlier test.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        SCartHeadBaseInfo head;
        // 20 nozzles do not fill whole 2-byte steps, so every stripe line ends in padding bits
        // that the tests can check.
        head.nozzleCount = 20;
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(head, false));
        std::vector<SCartUnit> units(3);
        for (int i = 0; i < 3; ++i)
            units[i].unitId = i + 1;
        units[0].unitDir = EUnitDirection::Forward;
        units[1].unitDir = EUnitDirection::Backward;
        units[2].unitDir = EUnitDirection::Forward;
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
        m_group.Items = {{0, 0, 0, 1, 1}, {0, 0, 1, 2, 1}, {1, 0, 0, 3, 1}};
        // Divided by the X divisor 2 this gives 360, the resolution under which the tests store
        // their stripes.
        m_job.XResolution = 720;
        m_job.BitsPerPixel = 1;
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    static std::unique_ptr<InkStripeData_Base> Make(bool byUnit)
    {
        if (byUnit)
            return std::make_unique<InkStripeData_ByUnit>();
        return std::make_unique<InkStripeData_ByPixel>();
    }

    CColorGroupInfo m_group;
    SRipJobInfo m_job;
};

// Both ends of a run are included: {0, 1}, {5, 6} gives 0, 1, 5, 6.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> lines;
    for (const auto& [first, last] : runs)
        for (int i = first; i <= last; ++i)
            lines.push_back(i);
    return lines;
}
} // namespace

TEST_F(InkStripeData, StripePatternsInBothForms)
{
    struct Row
    {
        const char* what;
        bool byUnit;
        int bitsPerPixel, width, inked, blank;
        std::vector<int> stripeLines;      // set lines of the stripe band
        std::vector<int> singleLinePixels; // set pixels of the single line
    };
    const Row rows[] = {
        // The by-pixel form needs room for a whole period; the by-unit form only for the inked block.
        {"pixel 2/3", false, 1, 12, 2, 3, Range({{0, 1}, {5, 6}}), Range({{0, 1}, {5, 6}, {10, 11}})},
        {"unit 2/3", true, 1, 12, 2, 3, Range({{0, 1}, {5, 6}, {10, 11}}), Range({{0, 1}, {5, 6}, {10, 11}})},
        {"pixel 2-bit", false, 2, 12, 2, 3, Range({{0, 1}, {5, 6}}), Range({{0, 1}, {5, 6}, {10, 11}})},
        {"unit 2-bit", true, 2, 12, 2, 3, Range({{0, 3}, {10, 13}, {20, 23}}), Range({{0, 1}, {5, 6}, {10, 11}})},
        // The single line's last run is cut at the width.
        {"unit 3/1", true, 1, 10, 3, 1, Range({{0, 2}, {4, 6}}), Range({{0, 2}, {4, 6}, {8, 9}})},
        {"pixel solid", false, 1, 5, 1, 0, Range({{0, 4}}), Range({{0, 4}})},
        {"unit blank only", true, 1, 6, 0, 2, {}, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        Stripes_Set(360, row.width, row.inked, row.blank);
        m_job.BitsPerPixel = row.bitsPerPixel;
        const auto data = Make(row.byUnit);
        ASSERT_TRUE(data->Init_InkStripeParam(m_job, 2, m_group));
        EXPECT_EQ(data->InkStripeParam_Get().stripeWidth, row.width);

        const CBandData* stripe = data->BandData_InkStripeColor_Get(1);
        ASSERT_NE(stripe, nullptr);
        EXPECT_EQ(stripe->Width(), 20);
        // The by-unit form turns each bit of a pixel into a line of its own: 12 pixels of 2 bits
        // become 24 one-bit lines, and an inked run of 2 pixels covers 4 of them.
        EXPECT_EQ(stripe->Height(), row.byUnit ? row.width * row.bitsPerPixel : row.width);
        EXPECT_EQ(stripe->BitsPerPixel(), row.byUnit ? 1 : row.bitsPerPixel);
        EXPECT_EQ(stripe->AlignBytesPerLine(), 2);
        EXPECT_EQ(SetLines(*stripe), row.stripeLines);
        EXPECT_TRUE(PaddingIsZero(*stripe));

        const CBandData* line = data->BandData_SingleLine_Get();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->Height(), 1);
        EXPECT_EQ(line->Width(), row.width);
        EXPECT_EQ(line->BitsPerPixel(), row.bitsPerPixel);
        std::vector<int> pixels;
        for (int x = 0; x < row.width; ++x)
        {
            bool all = true, none = true;
            // A set bit rules out "none", a clear bit rules out "all". A pixel where both end up
            // false is only partly set, which the check below reports.
            for (int b = 0; b < row.bitsPerPixel; ++b)
                (Bit(*line, 0, int64_t(x) * row.bitsPerPixel + b) ? none : all) = false;
            EXPECT_TRUE(all || none) << "pixel " << x;
            if (all)
                pixels.push_back(x);
        }
        EXPECT_EQ(pixels, row.singleLinePixels);
        EXPECT_TRUE(PaddingIsZero(*line));
    }
}

TEST_F(InkStripeData, NoStripeAndRefusedParameters)
{
    struct Row
    {
        const char* what;
        int stripeWidth, inked, blank, xDivision, storedResolution;
        bool ok, bands;
    };
    // Having no stripes is a valid outcome: Init returns true and both getters give null. A
    // divisor of 0, a negative run or a period of 0 makes Init return false.
    const Row rows[] = {
        {"width 0", 0, 2, 3, 2, 360, true, false},
        {"negative width", -4, 2, 3, 2, 360, true, false},
        {"no entry for the resolution", 12, 2, 3, 2, 600, true, false},
        {"divisor 0", 12, 2, 3, 0, 360, false, false},
        {"negative inked run", 12, -1, 3, 2, 360, false, false},
        {"negative blank run", 12, 2, -3, 2, 360, false, false},
        {"empty period", 12, 0, 0, 2, 360, false, false},
    };
    for (bool byUnit : {false, true})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(row.what) + (byUnit ? " by unit" : " by pixel"));
            Stripes_Set(row.storedResolution, row.stripeWidth, row.inked, row.blank);
            const auto data = Make(byUnit);
            EXPECT_EQ(data->Init_InkStripeParam(m_job, row.xDivision, m_group), row.ok);
            // After a refused Init the bands are not looked at, so their state then is left open.
            if (row.ok)
            {
                EXPECT_EQ(data->BandData_SingleLine_Get() != nullptr, row.bands);
                EXPECT_EQ(data->BandData_InkStripeColor_Get(1) != nullptr, row.bands);
            }
        }

    // Stripes switched off in the settings: no stripes whatever is stored.
    Stripes_Set(360, 12, 2, 3);
    // Has to follow Stripes_Set: a complete 12 / 2 / 3 entry is stored, and the mode alone
    // suppresses the bands.
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set([&] { SInkStripeParam p{}; p.mode = 0; return p; }(), false));
    InkStripeData_ByUnit off;
    ASSERT_TRUE(off.Init_InkStripeParam(m_job, 2, m_group));
    EXPECT_EQ(off.BandData_InkStripeColor_Get(1), nullptr);

    // A density the settings cannot scale.
    Stripes_Set(360, 12, 2, 3);
    // Unlike a missing stripe entry, a missing density scale is a failure.
    ASSERT_TRUE(GC_Helper::InkStripe().DensityScale_list_Set({}, false));
    InkStripeData_ByPixel unknown;
    EXPECT_FALSE(unknown.Init_InkStripeParam(m_job, 2, m_group));
}

TEST_F(InkStripeData, UnitBandsClearTheAbandonedNozzles)
{
    Stripes_Set(360, 12, 2, 3);
    // Unit 1 (forward) and unit 2 (backward) abandon nozzles; indexes outside the unit are skipped.
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().ItemInfo_list_Set({{1, {0, 5, 20, -1}}, {2, {3, 19}}}, false));
    settingstest::CErrorLogMark log;

    InkStripeData_ByUnit data;
    ASSERT_TRUE(data.Init_InkStripeParam(m_job, 2, m_group));
    // Unit 3 has no abandoned nozzles and gets the common band, the same object that an unknown
    // unit gets. Units 1 and 2 need bands of their own, since clearing columns in the common one
    // would change the others' stripes.
    const CBandData* common = data.BandData_InkStripeColor_Get(3);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(data.BandData_InkStripeColor_Get(99), common) << "a unit outside the group";
    const CBandData* forward = data.BandData_InkStripeColor_Get(1);
    const CBandData* backward = data.BandData_InkStripeColor_Get(2);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(backward, nullptr);
    ASSERT_NE(forward, common);
    ASSERT_NE(backward, common);
    // Valid indexes run from 0 to 19, so 20 and -1 are logged and skipped, while 19 on unit 2 is
    // cleared.
    EXPECT_TRUE(log.Has("unitId = 1, nozzle = 20"));
    EXPECT_TRUE(log.Has("unitId = 1, nozzle = -1"));

    const int w = common->Width(), h = common->Height();
    for (const auto& [band, cleared, halfTurn] :
         {std::tuple{backward, std::vector<int>{3, 19}, false}, std::tuple{forward, std::vector<int>{0, 5}, true}})
    {
        ASSERT_EQ(band->Width(), w);
        ASSERT_EQ(band->Height(), h);
        EXPECT_TRUE(PaddingIsZero(*band));
        // Turned back, the unit band is the common band with the abandoned nozzles' columns cleared.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const bool expected =
                    Bit(*common, y, x) && std::find(cleared.begin(), cleared.end(), x) == cleared.end();
                const bool actual = halfTurn ? Bit(*band, h - 1 - y, w - 1 - x) : Bit(*band, y, x);
                ASSERT_EQ(actual, expected) << "line " << y << " nozzle " << x;
            }
    }

    // The by-pixel form has no unit bands.
    InkStripeData_ByPixel byPixel;
    ASSERT_TRUE(byPixel.Init_InkStripeParam(m_job, 2, m_group));
    // The abandoned nozzles are still stored at this point, yet unit 1 gets the same band as unit
    // 3.
    EXPECT_EQ(byPixel.BandData_InkStripeColor_Get(1), byPixel.BandData_InkStripeColor_Get(3));
}
