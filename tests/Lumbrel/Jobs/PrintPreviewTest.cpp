// The Qt job preview over jobs on small raster files with preview pictures of the tests' own (a body
// colour with a red top-left and a green bottom-right marker): the background alone, the fitted and
// centred image, the region's part of it, the dotted grid and progress text while printing, repaint
// requests from the queue thread, and its shots.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QObject>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "CSerialize_PreviewFilePath.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "LumbrelTestSupport.h"
#include "PrintElement_Job.h"
#include "PrintPreview_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
constexpr uint32_t PrintPreviewTest_Background = 0xFFC8C8C8;

class PrintPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The background picture of the working folder: one grey.
        std::filesystem::create_directories("AssemblyData/Image");
        UiTestKit::RenderedImage background;
        background.width = 16;
        background.height = 16;
        background.argb.assign(256, PrintPreviewTest_Background);
        ASSERT_TRUE(background.savePng("AssemblyData/Image/Preview_Background.png"));
        m_preview = std::make_unique<PrintPreview_Control>();
        m_preview->resize(400, 400);
    }
    void TearDown() override { m_preview.reset(); }
    // A 1440 x 600 px job (101.6 x 50.8 mm) with a 200 x 100 px preview picture on record.
    std::shared_ptr<PrintElement_Job> job()
    {
        auto made = jobpagestest::Job_Make("poster.prn");
        if (!made)
            return nullptr;
        jobpagestest::Preview_Write(*made, 200, 100);
        const std::wstring rip = made->JobInformation_Get()->JobFileFullPath();
        EXPECT_TRUE(GC_Helper::PreviewFilePath().PreviewFilePath_Add(rip, rip + L".png", false));
        return made;
    }
    uint32_t at(const UiTestKit::RenderedImage& image, int x, int y) const
    {
        return image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    }
    // Pixels of that colour within the rectangle.
    int count(const UiTestKit::RenderedImage& image, const QRect& r, uint32_t colour, int tol = 24) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += jobpagestest::Near(at(image, x, y), colour, tol) ? 1 : 0;
        return n;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PrintPreview_Control> m_preview;
};

// Counts the paint events a widget receives.
class PrintPreviewTest_Paints : public QObject
{
public:
    explicit PrintPreviewTest_Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
} // namespace

TEST_F(PrintPreviewTest, WithoutAJobOnlyTheScaledBackground)
{
    const UiTestKit::RenderedImage image = LumbrelTest::Render(m_preview.get());
    ASSERT_EQ(image.width, 400);
    EXPECT_EQ(count(image, QRect(0, 0, 400, 400), PrintPreviewTest_Background, 2), 400 * 400);
    // A job without a preview picture: the background too.
    auto bare = jobpagestest::Job_Make("bare.prn");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(m_preview->PrintElement_Set(bare));
    EXPECT_EQ(count(LumbrelTest::Render(m_preview.get()), QRect(0, 0, 400, 400), PrintPreviewTest_Background, 2),
              400 * 400);
}

TEST_F(PrintPreviewTest, TheImageIsFittedAndCentredWithoutGridWhenNotPrinting)
{
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    // A stored progress does not count while the job does not print.
    shown->print_progress(40.0F, false);
    m_preview->PrintElement_Set(shown);
    const UiTestKit::RenderedImage image = LumbrelTest::Render(m_preview.get());
    // 2 : 1 in 400 x 400: a 400 x 200 target from y 100 to 300.
    EXPECT_TRUE(jobpagestest::Near(at(image, 200, 50), PrintPreviewTest_Background));
    EXPECT_TRUE(jobpagestest::Near(at(image, 200, 350), PrintPreviewTest_Background));
    EXPECT_TRUE(jobpagestest::Near(at(image, 10, 105), jobpagestest::MarkTopLeft));
    EXPECT_TRUE(jobpagestest::Near(at(image, 390, 295), jobpagestest::MarkBottomRight));
    EXPECT_EQ(count(image, QRect(45, 145, 300, 140), jobpagestest::PreviewBody), 300 * 140);
    EXPECT_EQ(count(image, QRect(0, 0, 400, 400), 0xFFFFFFFF, 8), 0) << "no progress text";
}

TEST_F(PrintPreviewTest, WhilePrintingTheRestIsGriddedAndTheProgressWritten)
{
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    shown->Status_Set(EPrintElementStatus::Printing);
    shown->print_progress(40.0F, false);
    m_preview->PrintElement_Set(shown);
    const UiTestKit::RenderedImage image = LumbrelTest::Render(m_preview.get());
    // The top 40 % (80 of 200 rows) shows the image; below, black dots on the grid lines.
    const QRect printedBand(0, 100, 130, 78);
    EXPECT_EQ(count(image, printedBand, 0xFF000000, 40), 0);
    EXPECT_GT(count(image, printedBand, jobpagestest::PreviewBody), 130 * 78 / 2);
    EXPECT_GT(count(image, QRect(0, 182, 130, 116), 0xFF000000, 40), 100);
    // "40%" in white with a black outline in the middle of the panel.
    EXPECT_GT(count(image, QRect(120, 170, 160, 60), 0xFFFFFFFF, 8), 20);

    // 99.5 % rounds to a whole image: no grid, while the text reads 99%.
    shown->print_progress(99.5F, false);
    const UiTestKit::RenderedImage almost = LumbrelTest::Render(m_preview.get());
    EXPECT_EQ(count(almost, QRect(0, 100, 100, 195), 0xFF000000, 40), 0);
    EXPECT_GT(count(almost, QRect(120, 170, 160, 60), 0xFFFFFFFF, 8), 20);
}

TEST_F(PrintPreviewTest, ARegionShowsOnlyItsPartStretchedToItsProportions)
{
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    // The top-left quarter of the image: 50.8 x 25.4 mm, still 2 : 1.
    ASSERT_TRUE(shown->JobInformation_Get()->RegionConfig(SRegionConfig{true, 0.0F, 0.0F, 50.8F, 25.4F}));
    m_preview->PrintElement_Set(shown);
    const UiTestKit::RenderedImage image = LumbrelTest::Render(m_preview.get());
    // The red marker, a tenth of the picture, now fills a fifth of the target.
    EXPECT_TRUE(jobpagestest::Near(at(image, 70, 135), jobpagestest::MarkTopLeft));
    EXPECT_TRUE(jobpagestest::Near(at(image, 90, 145), jobpagestest::PreviewBody));
    EXPECT_EQ(count(image, QRect(0, 100, 400, 200), jobpagestest::MarkBottomRight), 0);
}

TEST_F(PrintPreviewTest, QueueThreadChangesOnlyAskForARepaintAndReachNoGoneWidget)
{
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    m_preview->show();
    m_preview->PrintElement_Set(shown);
    const PrintPreviewTest_Paints paints(m_preview.get());
    UiTestKit::pump();
    const int before = paints.count;
    UiTestKit::pump();
    ASSERT_EQ(paints.count, before) << "no repaint pending before the notice";
    std::thread queue([&] {
        shown->Status_Set(EPrintElementStatus::Printing);
        shown->print_progress(50.0F, true);
    });
    queue.join();
    // The progress overlay is painted again on the UI thread.
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return paints.count > before; }));
    // Another job set: the first one's notices no longer reach the preview; then the preview goes.
    auto other = jobpagestest::Job_Make("other.prn");
    m_preview->PrintElement_Set(other);
    m_preview.reset();
    std::thread late([&] {
        shown->invoke_DataChanged();
        other->invoke_DataChanged();
    });
    late.join();
    UiTestKit::pump();
}

TEST_F(PrintPreviewTest, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintPreview_empty", LumbrelTest::Maker(m_preview));
    m_preview->resize(400, 400);
    LumbrelTest::Shot(m_preview.get(), "PrintPreview", "empty");
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    m_preview->PrintElement_Set(shown);
    LumbrelTest::Shot(m_preview.get(), "PrintPreview", "idle");
    shown->Status_Set(EPrintElementStatus::Printing);
    shown->print_progress(40.0F, false);
    LumbrelTest::Shot(m_preview.get(), "PrintPreview", "printing");
}
