// The sub ink tanks: the filling animation of a tank whose sensor reads low (no board: every sensor
// low), what a tick draws, the border, the common width, an empty row, and the shot.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "CleaningQtSupport.h"
#include "EColorCode.h"
#include "InkTankControl.h"
#include "SubInkTankControl.h"
#include "TolvUIHelper.h"

namespace
{
// The filled height of a tank as drawn: from the topmost row at x = 2 that carries the tank's colour
// down to the bottom (the border covers the fill's last row).
int CleaningInkTankTest_Filled(InkTankControl& tank)
{
    const UiTestKit::RenderedImage image = LumbrelTest::Render(&tank);
    const uint32_t colour = TolvUIHelper::ColorCode_2_ColorValue(EColorCode::C) | 0xFF000000u;
    for (int y = 0; y < image.height; ++y)
        if ((image.pixel(2, y) | 0xFF000000u) == colour)
            return image.height - y;
    return 0;
}

class CleaningInkTank : public ::testing::Test
{
protected:
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(CleaningInkTank, ALowSensorFillsTenPercentATickAndStartsAgain)
{
    InkTankControl tank;
    tank.resize(40, 100);
    tank.Initialize({5, EColorCode::C, TolvUIHelper::ColorCode_2_ColorValue(EColorCode::C)});
    EXPECT_EQ(tank.State_Get(), InkTankControl::EState_None);
    EXPECT_EQ(CleaningInkTankTest_Filled(tank), 0) << "empty until the first reading";
    std::vector<int> levels;
    for (int tick = 0; tick < 12; ++tick)
    {
        tank.timer_timeout();
        levels.push_back(tank.Level_Get());
    }
    EXPECT_EQ(levels, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}));
    EXPECT_EQ(tank.State_Get(), InkTankControl::EState_Low) << "an unread sensor counts as low";
    EXPECT_EQ(CleaningInkTankTest_Filled(tank), 9) << "10 percent of 90 percent of 100 rows";
    for (int tick = 0; tick < 9; ++tick)
        tank.timer_timeout();
    EXPECT_EQ(tank.Level_Get(), 100);
    EXPECT_EQ(CleaningInkTankTest_Filled(tank), 90) << "a full tank leaves its top tenth empty";
}

// The black border lies inside the tank on all four sides, full or empty.
TEST_F(CleaningInkTank, TheBorderStaysInsideTheTank)
{
    InkTankControl tank;
    tank.resize(13, 37);
    tank.Initialize({0, EColorCode::Y, TolvUIHelper::ColorCode_2_ColorValue(EColorCode::Y)});
    for (const int ticks : {0, 10})
    {
        SCOPED_TRACE(ticks);
        for (int tick = 0; tick < ticks; ++tick)
            tank.timer_timeout();
        const UiTestKit::RenderedImage image = LumbrelTest::Render(&tank);
        ASSERT_EQ(image.width, 13);
        ASSERT_EQ(image.height, 37);
        const auto black = [&](int x, int y) { return (image.pixel(x, y) & 0x00FFFFFFu) == 0; };
        for (int y = 0; y < image.height; ++y)
            EXPECT_TRUE(black(0, y) && black(image.width - 1, y)) << "row " << y;
        for (int x = 0; x < image.width; ++x)
            EXPECT_TRUE(black(x, 0) && black(x, image.height - 1)) << "column " << x;
    }
}

TEST_F(CleaningInkTank, TheRowGivesEveryTankTheWidestNamesWidth)
{
    SubInkTankControl row({{EColorCode::K, 0}, {EColorCode::Sp9, 1}, {EColorCode::C, 2}});
    ASSERT_EQ(row.Tanks_Get().size(), 3u);
    const int widest = static_cast<int>(QFontMetrics(row.font()).boundingRect("Sp9").width() * 1.5);
    for (InkTankControl* tank : row.Tanks_Get())
        EXPECT_EQ(tank->minimumWidth(), widest);
    SubInkTankControl empty(std::vector<SubInkTankControl::SInkTank>{});
    EXPECT_TRUE(empty.findChildren<InkTankControl*>().isEmpty());
}

TEST_F(CleaningInkTank, Shot)
{
    SubInkTankControl row({{EColorCode::K, 0}, {EColorCode::C, 1}, {EColorCode::M, 2}, {EColorCode::Y, 3}, {EColorCode::W, 4}});
    row.resize(240, 40);
    int ticks = 0;
    for (InkTankControl* tank : row.Tanks_Get())
    {
        for (int tick = 0; tick <= ticks; ++tick)
            tank->timer_timeout();
        ticks += 2;
    }
    LumbrelTest::Shot(&row, "SubInkTankControl", "filling");
    std::unique_ptr<SubInkTankControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_SubInkTankControl", [&] {
        golden = std::make_unique<SubInkTankControl>(
            std::vector<SubInkTankControl::SInkTank>{{EColorCode::K, 0}, {EColorCode::C, 1}, {EColorCode::M, 2}, {EColorCode::Y, 3}, {EColorCode::W, 4}});
        return golden.get();
    });
}
