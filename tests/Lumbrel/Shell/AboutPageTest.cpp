// The About window over the settings tier: the caption and the rows the About page procedure gives,
// the caption's doubled font, the close button that closes (and, opened as the menu opens it, deletes)
// the page, and its shot.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "About_Control.h"
#include "Belcaster.h"
#include "EFallowmere.h"
#include "Info_About.h"
#include "LumbrelTestSupport.h"
#include "PageRules.h"
#include "TolvUIHelper.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
class AboutPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Belcaster::UnInitialize();
        ASSERT_TRUE(Belcaster::Initialize());
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override { Belcaster::UnInitialize(); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

// Each row shows its name left and its value right, in the procedure's order, between the caption
// and the close button; the caption is red at twice the global font's size, the rows keep the page's.
TEST_F(AboutPageTest, ShotRowsFollowTheProcedureUnderARedCaption)
{
    Info_About::SDisplayData data;
    ASSERT_TRUE(Info_About::DisplayData_get(data));
    About_Control page;
    ASSERT_NE(page.Caption_Get(), nullptr);
    EXPECT_EQ(page.Caption_Get()->text(), QString::fromStdWString(data.productName));
    const QFont global = TolvUIHelper::GlobalFont_Get();
    if (global.pointSizeF() > 0)
        EXPECT_EQ(page.Caption_Get()->font().pointSizeF(), global.pointSizeF() * 2);
    else
        EXPECT_EQ(page.Caption_Get()->font().pixelSize(), global.pixelSize() * 2);
    EXPECT_TRUE(page.Caption_Get()->styleSheet().contains(QStringLiteral("color: red")));
    ASSERT_EQ(page.Rows_Get().size(), data.infoList.size());
    auto* grid = qobject_cast<QGridLayout*>(page.layout());
    ASSERT_NE(grid, nullptr);
    for (size_t i = 0; i < data.infoList.size(); ++i)
    {
        const auto& [name, value] = page.Rows_Get()[i];
        EXPECT_EQ(name->text(), QString::fromStdWString(data.infoList[i].first));
        EXPECT_EQ(value->text(), QString::fromStdWString(data.infoList[i].second));
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(name), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, static_cast<int>(i) + 1);
        EXPECT_EQ(column, 0);
        grid->getItemPosition(grid->indexOf(value), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(column, 1);
        EXPECT_EQ(name->font(), page.font());
    }
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(page.CloseButton_Get()), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, static_cast<int>(data.infoList.size()) + 1);
    EXPECT_EQ(columnSpan, 2);
    LumbrelTest::Shot(&page, "About_Control", "rows");
    std::unique_ptr<About_Control> golden;
    // The software row carries the time of the build: the golden holds its place, not its value.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_About_Control_rows", LumbrelTest::Maker(golden), [](QWidget* about) {
        for (QLabel* label : about->findChildren<QLabel*>())
            label->setText(label->text().replace(QRegularExpression(QStringLiteral("\\(built [^)]*\\)")), QStringLiteral("(built <time>)")));
    });
}

// Opened over a window as the menu opens it: modal, centred; the close button deletes it.
TEST_F(AboutPageTest, CloseButtonClosesAndDeletesTheOpenedPage)
{
    QWidget window;
    window.setGeometry(100, 100, 1000, 800);
    window.show();
    QPointer<About_Control> page = new About_Control(&window);
    PageRules::Window_Open(page, &window);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(page->pos(), QPoint(100 + 1000 / 2 - page->width() / 2, 100 + 800 / 2 - page->height() / 2));
    QTest::mouseClick(page->CloseButton_Get(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return page.isNull();
    }));
}
