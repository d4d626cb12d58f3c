// The horizontal calibration view (unit X offsets per pass direction, bidirectional correction) and
// the copy-count progress.
#include <cmath>
#include <limits>

#include "CSerialize_CaliConfig_Horizon.h"
#include "TessalineFixture.h"

using namespace tessalinetest;
using settingstest::CErrorLogMark;

namespace
{
// Key of these tests: 720 dpi fire resolution (10 mm = 283 pixels), frequency division 2.
const SCaliInfo_Horizon_Key Key{2, 720, 0, 2};

class HorizonView : public CTessalineTest
{
protected:
    static void Units_At(const std::vector<double>& xPositions)
    {
        std::vector<SCartUnit> units;
        for (size_t i = 0; i < xPositions.size(); ++i)
            units.push_back(Unit(static_cast<int>(i), EColorCode::K, xPositions[i], 0));
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    }

    static void OriginType_Set(ELocationType_X type)
    {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = type;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
    }

    static std::vector<std::pair<int, int>> Offsets(const CUnitInfo_Horizon& view)
    {
        std::vector<std::pair<int, int>> offsets;
        for (const auto& unit : view.HorizonInfoList_Get())
            offsets.push_back({unit.xOffset_Left2Right, unit.xOffset_Right2Left});
        return offsets;
    }

    CUnitInfo_Horizon m_view;
};
} // namespace

TEST_F(HorizonView, UnitOffsetsPerDirection)
{
    const struct
    {
        const char* name;
        std::vector<double> x;
        bool applyUnidir;
        std::map<int, SUnidir_CaliInfo> unidir;
        std::vector<std::pair<int, int>> offsets;
        int maxLeft2Right, maxRight2Left;
    } cases[] = {
        {"same position", {10, 10, 10}, true, {{0, {0, 0}}, {1, {0, 0}}, {2, {0, 0}}}, {{0, 0}, {0, 0}, {0, 0}}, 0, 0},
        {"layout only", {0, 10, 20}, false, {}, {{567, 0}, {284, 283}, {0, 567}}, 567, 567},
        // Left to right adds value_Left2Right, right to left subtracts value_Right2Left; each direction
        // then starts at 0 again.
        {"stored values", {0, 10, 20}, true, {{0, {5, 0}}, {1, {0, 4}}, {2, {-3, 0}}},
         {{575, 0}, {287, 279}, {0, 567}}, 575, 567},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Units_At(c.x);
        Unidir_Store(Key, c.unidir);
        ASSERT_TRUE(m_view.Init({Key, c.applyUnidir}));
        EXPECT_EQ(Offsets(m_view), c.offsets);
        EXPECT_EQ(m_view.XMaxOffset_Left2Right_Get(), c.maxLeft2Right);
        EXPECT_EQ(m_view.XMaxOffset_Right2Left_Get(), c.maxRight2Left);
        EXPECT_EQ(m_view.XMaxOffset_CartInfo_Get(), GC_Helper::mm_2_pixel(float(c.x.back()), 720));
    }
}

TEST_F(HorizonView, InitFailures)
{
    Units_At({0, 10});
    Unidir_Store(Key, {{0, {0, 0}}});
    CErrorLogMark log;
    EXPECT_FALSE(m_view.Init({Key, true}));
    EXPECT_TRUE(log.Has("no unidirectional values of unit 1")) << log.Text();
    EXPECT_TRUE(m_view.Init({Key, false}));

    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliConfig_Set({.ConfigParam_Bidir = {.Enable = true}, .BaseDrawUnitId = -1}, false));
    CErrorLogMark baseLog;
    EXPECT_FALSE(m_view.Init({Key, false}));
    EXPECT_TRUE(baseLog.Has(",Calculate_Bidir_Adjust,")) << baseLog.Text();
}

TEST_F(HorizonView, UnknownUnitGivesAZeroRecord)
{
    Units_At({0, 10});
    ASSERT_TRUE(m_view.Init({Key, false}));
    CErrorLogMark log;
    EXPECT_EQ(m_view.HorizonInfo_Get(9), (SUnidir_CaliInfo_Unit{9, 0, 0}));
    EXPECT_TRUE(log.Has("unitId = 9")) << log.Text();
    EXPECT_EQ(m_view.HorizonInfo_Get(1), (SUnidir_CaliInfo_Unit{1, 0, 283}));
}

// Base unit 0 at X 0 of a two-unit cart: adjust = 283 - 0 - 283 = 0, so the correction is the stored
// value times the frequency division, truncated toward zero; origin type 2 negates it.
TEST_F(HorizonView, PrinterResolutionCorrection)
{
    Units_At({0, 10});
    const struct
    {
        float bidir;
        ELocationType_X origin;
        int correction;
    } cases[] = {
        {1.45f, ELocationType_X::Left, 2},  {-1.45f, ELocationType_X::Left, -2}, {1.45f, ELocationType_X::Right, -2},
        {-1.45f, ELocationType_X::Right, 2}, {20.0f, ELocationType_X::Left, 40},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.bidir << ", origin " << int(c.origin));
        OriginType_Set(c.origin);
        Unidir_Store(Key, {}, c.bidir);
        ASSERT_TRUE(m_view.Init({Key, false}));
        EXPECT_FLOAT_EQ(m_view.Bidir_Left2Right(), c.bidir);
        EXPECT_EQ(m_view.Bidir_PrinterResolution(), c.correction);
    }

    // Another origin type: the setter fails (the value stays stored), the correction stays.
    OriginType_Set(ELocationType_X::None);
    CErrorLogMark log;
    EXPECT_FALSE(m_view.Bidir_Left2Right(3.0f));
    EXPECT_TRUE(log.Has(",Bidir_PrinterResolution_Update,")) << log.Text();
    EXPECT_FLOAT_EQ(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(Key), 3.0f);
    EXPECT_EQ(m_view.Bidir_PrinterResolution(), 40);
}

// A correction beyond int or not finite is refused: "failure", false, the earlier correction stays,
// and nothing is thrown to the front end's thread that set it.
TEST_F(HorizonView, CorrectionOutsideIntIsRefused)
{
    Units_At({0, 10});
    ASSERT_TRUE(m_view.Init({Key, false}));
    ASSERT_TRUE(m_view.Bidir_Left2Right(10.0f));
    ASSERT_EQ(m_view.Bidir_PrinterResolution(), 20);
    for (const float value : {1.5e9f, -1.5e9f, 3.0e38f, -3.0e38f})
    {
        SCOPED_TRACE(value);
        CErrorLogMark log;
        EXPECT_FALSE(m_view.Bidir_Left2Right(value));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        EXPECT_EQ(m_view.Bidir_PrinterResolution(), 20);
    }
    // Not finite: the settings refuse it before anything changes.
    EXPECT_FALSE(m_view.Bidir_Left2Right(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(m_view.Bidir_Left2Right(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(m_view.Bidir_PrinterResolution(), 20);

    // Through the library's entry during a bidirectional job.
    ASSERT_TRUE(Job_Prepare());
    Param().XScanMode(EScanMode_X::Bidirection);
    EXPECT_FALSE(Tessaline::Bidir_Left2Right_Set(2.0e9f));
    EXPECT_TRUE(Tessaline::Bidir_Left2Right_Set(1.0f));
    EXPECT_EQ(Param().UnitInfo_Horizon().Bidir_PrinterResolution(), 2);
}

TEST(TessalineEntry, WithoutJobParametersTheBidirectionalCorrectionIsRefused)
{
    ASSERT_TRUE(Tessaline::UnInitialize());
    EXPECT_FALSE(Tessaline::Initialized());
    // A front end's correction before the library is up: refused, never a dangling parameter set.
    EXPECT_FALSE(Tessaline::Bidir_Left2Right_Set(1.0f));
    ASSERT_TRUE(Tessaline::Initialize());
    EXPECT_TRUE(Tessaline::Initialized());
    EXPECT_TRUE(Tessaline::Bidir_Left2Right_Set(1.0f));
    ASSERT_TRUE(Tessaline::UnInitialize());
}

TEST(PrintProgressCopyCount, LengthProgressStartsAfterOneCartHeight)
{
    PrintProgress_CopyCount progress;
    ASSERT_TRUE(progress.Init({200, 1000}));
    EXPECT_FLOAT_EQ(progress.print_progress_of_cart_height(), 20.0f);
    const struct
    {
        float length, progress;
    } cases[] = {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}, {60.0f, 50.0f}, {100.0f, 100.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(progress.print_progress_of_length(c.length), c.progress) << c.length;
}
