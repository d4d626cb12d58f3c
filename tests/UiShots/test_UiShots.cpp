// When a screenshot counts as changed, and what the shot tool lists and draws.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "UiShotCompare.h"

namespace
{
// A 100 x 100 picture in one colour, with `changed` pixels of the first rows off by `off` in one channel.
QImage ShotPicture(int changed, int off, int channel)
{
    QImage picture(100, 100, QImage::Format_ARGB32);
    picture.fill(QColor(100, 100, 100, 200));
    for (int i = 0; i < changed; ++i)
    {
        int rgba[4] = {100, 100, 100, 200};
        rgba[channel] += off;
        picture.setPixel(i % 100, i / 100, qRgba(rgba[0], rgba[1], rgba[2], rgba[3]));
    }
    return picture;
}

std::string ShotTool_Run(const std::string& arguments)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((std::string(UI_SHOT_SHEET) + " " + arguments + " 2>&1").c_str(), "r"), pclose);
    std::array<char, 256> chunk{};
    while (pipe && fgets(chunk.data(), chunk.size(), pipe.get()))
        output += chunk.data();
    return output;
}
} // namespace

TEST(UiShots, AShotDiffersOnlyBeyondSixteenOnMoreThanHalfAPercent)
{
    const QImage base = ShotPicture(0, 0, 0);
    const struct
    {
        int changed;
        int off;
        int channel;
        bool differs;
    } cases[] = {
        {100, 16, 0, false},  // every changed pixel within the tolerance
        {50, 17, 1, false},   // 0.5 % exactly
        {51, 17, 2, true},    // just over
        {51, -17, 3, true},   // alpha counts, and darker as lighter
        {51, 16, 3, false},
        {0, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uishots::Shot_Differs(base, ShotPicture(c.changed, c.off, c.channel)), c.differs)
            << c.changed << " pixels off by " << c.off << " in channel " << c.channel;
    EXPECT_DOUBLE_EQ(uishots::Pixels_Differing(base, ShotPicture(51, 17, 0)), 0.0051);
    // Another size always differs, however alike the pixels.
    EXPECT_TRUE(uishots::Shot_Differs(base, base.copy(0, 0, 100, 99)));
    EXPECT_EQ(uishots::Pixels_Differing(base, base.copy(0, 0, 99, 100)), -1);
}

TEST(UiShots, ToolListsNewGoneAndDifferingShotsAndDrawsTheSheet)
{
    const QDir root(QDir::currentPath());
    ASSERT_TRUE(root.mkpath(QStringLiteral("earlier/kit_tests")) && root.mkpath(QStringLiteral("now/kit_tests")));
    const QImage base = ShotPicture(0, 0, 0);
    base.save(QStringLiteral("earlier/kit_tests/Same.png"));
    base.save(QStringLiteral("now/kit_tests/Same.png"));
    ShotPicture(10, 60, 0).save(QStringLiteral("now/kit_tests/Same_Hot.png"));  // 0.1 %: the same
    base.save(QStringLiteral("earlier/kit_tests/Same_Hot.png"));
    base.save(QStringLiteral("earlier/kit_tests/Moved.png"));
    ShotPicture(900, 40, 1).save(QStringLiteral("now/kit_tests/Moved.png"));
    base.save(QStringLiteral("earlier/kit_tests/Gone.png"));
    base.copy(0, 0, 50, 50).save(QStringLiteral("now/kit_tests/Dialog_Open.png"));

    const std::string listed = ShotTool_Run("diff earlier now");
    EXPECT_NE(listed.find("differs: kit_tests/Moved.png (9.00 % of the pixels)"), std::string::npos) << listed;
    EXPECT_NE(listed.find("new: kit_tests/Dialog_Open.png"), std::string::npos) << listed;
    EXPECT_NE(listed.find("gone: kit_tests/Gone.png"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Same"), std::string::npos) << listed;
    EXPECT_NE(listed.find("3 of 4 pictures differ"), std::string::npos) << listed;

    // The sheet shows every picture once, in tiles, and is not itself a picture of the next sheet.
    EXPECT_NE(ShotTool_Run("sheet now now/contact-sheet.png 120 90").find("4 pictures"), std::string::npos);
    const QImage sheet(QStringLiteral("now/contact-sheet.png"));
    ASSERT_FALSE(sheet.isNull());
    EXPECT_GE(sheet.width(), 4 * 120);
    EXPECT_NE(ShotTool_Run("sheet now now/contact-sheet.png 120 90").find("4 pictures"), std::string::npos);
    EXPECT_NE(ShotTool_Run("sheet empty-folder x.png").find("no pictures"), std::string::npos);
}
