// The second main window's placeholders (a button with their short name that does nothing) and the
// first main window's tool bar with its gradient and the logo at its right end.
#include <gtest/gtest.h>

#include <QAction>
#include <QGridLayout>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <type_traits>

#include "CSerialize_GeneralConfig.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "QCustom_Container_File.h"
#include "QCustom_FolderBrowser.h"
#include "QCustom_NavigateBar.h"
#include "QCustom_RipFileInfo.h"
#include "QCustom_RipFileListView.h"
#include "QCustom_StatusLamp.h"
#include "QCustom_ToolBar.h"
#include "QToolBar_Custom.h"
#include "UiMachine.h"

namespace
{
// Clicks the placeholder's one button (when it has one) and counts what its declared signal sent.
template <typename TWidget, typename TSignal> void PlaceholderToolBarTest_Check(const char* name, TSignal signal)
{
    SCOPED_TRACE(name);
    TWidget widget;
    widget.show();
    int sent = 0;
    if constexpr (!std::is_same_v<TSignal, std::nullptr_t>)
        QObject::connect(&widget, signal, [&sent](auto&&...) { ++sent; });
    const QList<QPushButton*> buttons = widget.template findChildren<QPushButton*>();
    if (std::string(name).empty())
    {
        EXPECT_TRUE(buttons.isEmpty());
        return;
    }
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QString::fromLatin1(name));
    auto* grid = qobject_cast<QGridLayout*>(widget.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), buttons.front());
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    EXPECT_EQ(sent, 0);
}

bool PlaceholderToolBarTest_Near(QRgb pixel, uint32_t rgb, int tolerance)
{
    return std::abs(qRed(pixel) - static_cast<int>((rgb >> 16) & 0xFF)) <= tolerance &&
           std::abs(qGreen(pixel) - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
           std::abs(qBlue(pixel) - static_cast<int>(rgb & 0xFF)) <= tolerance;
}

QImage PlaceholderToolBarTest_Paint(QToolBar_Custom& bar)
{
    return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

TEST(QCustomPlaceholders, EachShowsItsNameAndEmitsNothing)
{
    PlaceholderToolBarTest_Check<QCustom_Container_File>("", &QCustom_Container_File::signal_triggered);
    PlaceholderToolBarTest_Check<QCustom_FolderBrowser>("FolderBrowser", &QCustom_FolderBrowser::signal_dir_changed);
    PlaceholderToolBarTest_Check<QCustom_NavigateBar>("NavigateBar",
                                                      &QCustom_NavigateBar::signal_navigate_button_changed);
    PlaceholderToolBarTest_Check<QCustom_RipFileInfo>("RipFileInfo", nullptr);
    PlaceholderToolBarTest_Check<QCustom_RipFileListView>("RipFileListView",
                                                          &QCustom_RipFileListView::signal_add_file_2_print_queue);
    PlaceholderToolBarTest_Check<QCustom_StatusLamp>("StatusLamp", nullptr);
    PlaceholderToolBarTest_Check<QCustom_ToolBar>("ToolBar", &QCustom_ToolBar::signal_triggered);
    QCustom_ToolBar toolBar;
    EXPECT_EQ(toolBar.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(toolBar.layout()->spacing(), 0);
}

TEST(QToolBarCustom, LogoScaledToTheBarHeightAtTheRightEnd)
{
    struct SRow
    {
        QSize image, bar;
        QRect logo;
    };
    const SRow rows[] = {
        {{300, 100}, {500, 40}, {380, 0, 120, 40}},
        // 40 / 30 x 50 = 66.67: rounded to 67.
        {{50, 30}, {200, 40}, {133, 0, 67, 40}},
        // 25 / 2 x 1 = 12.5: halves away from zero.
        {{1, 2}, {100, 25}, {87, 0, 13, 25}},
        {{0, 100}, {500, 40}, {}},
    };
    for (const SRow& r : rows)
        EXPECT_EQ(QToolBar_Custom::Logo_Rect(r.image, r.bar), r.logo) << r.image.width() << "x" << r.image.height();
}

TEST(QToolBarCustom, GradientOfTheUIColoursAndTheLogoWhenItsFileExists)
{
    UiTestKit::UiMachine machine("usb3-default");
    const SUIColorConfig colours{.colors = {0x808080, 0xFF0000, 0x0000FF}};
    ASSERT_TRUE(GC_Helper::GeneralConfig().UIColorConfig(colours, false));
    std::filesystem::remove_all("AssemblyData");
    QToolBar_Custom bar;
    bar.resize(500, 40);
    bar.show();
    QImage painted = PlaceholderToolBarTest_Paint(bar);
    ASSERT_EQ(painted.size(), QSize(500, 40));
    // Without the logo: the gradient from the second colour at the top to the third at the bottom.
    EXPECT_TRUE(PlaceholderToolBarTest_Near(painted.pixel(250, 0), colours.colors[1], 16))
        << std::hex << painted.pixel(250, 0);
    EXPECT_TRUE(PlaceholderToolBarTest_Near(painted.pixel(250, 39), colours.colors[2], 16))
        << std::hex << painted.pixel(250, 39);
    EXPECT_TRUE(PlaceholderToolBarTest_Near(painted.pixel(450, 0), colours.colors[1], 16))
        << std::hex << painted.pixel(450, 0);

    // A green logo of 300 x 100 goes to 120 x 40 at the right end.
    std::filesystem::create_directories("AssemblyData/Image");
    QImage logo(300, 100, QImage::Format_ARGB32);
    logo.fill(QColor(0, 200, 0));
    ASSERT_TRUE(logo.save("AssemblyData/Image/logo.png"));
    painted = PlaceholderToolBarTest_Paint(bar);
    for (const QPoint& inside : {QPoint(381, 1), QPoint(440, 20), QPoint(499, 39)})
        EXPECT_TRUE(PlaceholderToolBarTest_Near(painted.pixel(inside), 0x00C800, 8)) << inside.x() << "," << inside.y();
    EXPECT_FALSE(PlaceholderToolBarTest_Near(painted.pixel(378, 20), 0x00C800, 8));
    LumbrelTest::Shot(&bar, "QToolBar_Custom", "logo_test_colours");
    std::filesystem::remove_all("AssemblyData");
}

TEST(QToolBarCustom, Shot)
{
    UiTestKit::UiMachine machine("usb3-default");
    QToolBar_Custom bar;
    bar.resize(640, 48);
    bar.addAction(QStringLiteral("Open"));
    bar.addAction(QStringLiteral("Print"));
    bar.show();
    LumbrelTest::Shot(&bar, "QToolBar_Custom", "gradient");
    QCustom_ToolBar toolBar;
    toolBar.resize(300, 40);
    toolBar.show();
    LumbrelTest::Shot(&toolBar, "QCustom_ToolBar");
    QCustom_NavigateBar navigate;
    navigate.resize(300, 60);
    navigate.show();
    LumbrelTest::Shot(&navigate, "QCustom_NavigateBar");
    std::unique_ptr<QToolBar_Custom> barGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_QToolBar_Custom_gradient", [&] {
        barGolden = std::make_unique<QToolBar_Custom>();
        barGolden->addAction(QStringLiteral("Open"));
        barGolden->addAction(QStringLiteral("Print"));
        return barGolden.get();
    });
    std::unique_ptr<QCustom_ToolBar> toolBarGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_QCustom_ToolBar", LumbrelTest::Maker(toolBarGolden));
    std::unique_ptr<QCustom_NavigateBar> navigateGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_QCustom_NavigateBar", LumbrelTest::Maker(navigateGolden));
}
