// The previews of a job: the centre fit, the large preview (copies, region, rotation, view mode, the
// grid of the part still to print, the progress text) and the two 120 x 120 previews, each rendered and
// probed where the geometry puts the picture.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <thread>

#include "CSerialize_PreviewFilePath.h"
#include "GC_Helper.h"
#include "ImageCenter_Control.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "JobSmallPreview_Control.h"
#include "PrintElement_Job.h"
#include "PrintPreview_Control.h"
#include "RasterTestFile.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace jobpagestest;

namespace
{
// RECT is a plain Win32 struct without operator==, so EXPECT_EQ cannot take it; Text below serves
// the failure messages.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const RECT& r)
{
    std::ostringstream text;
    text << '{' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << '}';
    return text.str();
}

// A test opens a control in a host, renders it to an image and probes pixels where the control's
// own calculation puts the picture. Markers in two opposite corners show whether the picture is
// cut, shifted or turned.
class JobPreviews : public ::testing::Test
{
protected:
    // The rotation is a setting shared by the controls and not a property of one, so each test
    // starts from 0.
    void SetUp() override { Rotation_Set(0); }

    static void Rotation_Set(int degrees)
    {
        SPreviewFilePath_CommonData record = GC_Helper::PreviewFilePath().commonData();
        record.previewRotation = degrees;
        ASSERT_TRUE(GC_Helper::PreviewFilePath().commonData_Set(record, false));
    }

    // A control of the given size at (0, 0) of a shown host.
    template <class TControl> TControl* open(UiTestKit::HostWindow& host, int width, int height)
    {
        // The size is fixed before the control is added and shown, since the expected rectangles
        // in the tests are worked out for exactly that size. The pump lets the layout run before
        // GetPos is used.
        auto* control = new TControl(host.pmp());
        control->SetFixedWidth(width);
        control->SetFixedHeight(height);
        host.add(control);
        host.show();
        UiTestKit::pump();
        return control;
    }

    // Colour of the rendered control at window point (x, y).
    static uint32_t At(const UiTestKit::RenderedImage& image, const DuiLib::CControlUI* control, int x, int y)
    {
        // The image begins at the control's own corner while the tests think in window points, so
        // the position is subtracted. For a control at (0, 0) the two agree.
        return image.pixel(x - control->GetPos().left, y - control->GetPos().top);
    }

    // Here within is in image pixels, right and bottom excluded. Points outside the image are
    // skipped, so a count of 0 proves something only if the image has the expected size.
    static int Count(const UiTestKit::RenderedImage& image, uint32_t colour, const RECT& within, int tol = 24)
    {
        int n = 0;
        for (int y = within.top; y < within.bottom; ++y)
            for (int x = within.left; x < within.right; ++x)
                if (x >= 0 && y >= 0 && x < image.width && y < image.height && Near(image.pixel(x, y), colour, tol))
                    ++n;
        return n;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST(CenterRect, LargestRectangleOfTheAspectCentred)
{
    // The smaller of the two scales wins. For 3 x 2 in the 101 x 60 area: 101 / 3 = 33.7 and 60 /
    // 2 = 30, so 90 x 60; the 11 px left over halve to 5.5, cut to 5, and left = 10 + 5 = 15. A
    // size product under 0.01, such as 0.05 x 0.1 = 0.005, gives an empty rectangle.
    const struct
    {
        float w, h;
        RECT area, expected;
        const char* what;
    } cases[] = {
        {200, 100, {0, 0, 120, 120}, {0, 30, 120, 90}, "wide"},
        {100, 200, {0, 0, 120, 120}, {30, 0, 90, 120}, "tall"},
        {50, 50, {0, 0, 120, 120}, {0, 0, 120, 120}, "tie: width-limited"},
        {0.05f, 0.1f, {0, 0, 120, 120}, {0, 0, 0, 0}, "product under 0.01"},
        {0.005f, 100, {0, 0, 120, 120}, {0, 0, 120, 120}, "sx 0: the area"},
        {3, 2, {10, 20, 111, 80}, {15, 20, 105, 80}, "height-limited"},
    };
    for (const auto& c : cases)
    {
        const RECT r = Calculate_CenterRect(c.w, c.h, c.area);
        EXPECT_TRUE(SameRect(r, c.expected)) << c.what << ": " << Text(r);
    }
}

TEST_F(JobPreviews, PreviewSettingsRecordRoundTripAndOlderFile)
{
    const std::filesystem::path file =
        std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "PreviewFilePath.xml";
    // An older file without the record reads 0, 0, 0.
    rastertest::File_Write(file, std::vector<uint8_t>{});
    {
        const std::string older =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PreviewFilePath><PreviewFilePath_list/></PreviewFilePath>\n";
        rastertest::File_Write(file, std::vector<uint8_t>(older.begin(), older.end()));
    }
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PreviewFilePath().commonData(), SPreviewFilePath_CommonData{});

    // Three different non-default values, so a field that is lost or swapped with another shows
    // after the reload.
    const SPreviewFilePath_CommonData record{1, 7, 90};
    ASSERT_TRUE(GC_Helper::PreviewFilePath().commonData_Set(record, true));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PreviewFilePath().commonData(), record);

    // The store's common setter: a refused record changes nothing.
    wendlecot_test::RecordSet_Refuse("SPreviewFilePath_CommonData");
    // The refused record differs from the stored one, so a setter that changed the store before
    // failing would be caught by the comparison below.
    EXPECT_FALSE(GC_Helper::PreviewFilePath().commonData_Set(SPreviewFilePath_CommonData{}, true));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(GC_Helper::PreviewFilePath().commonData(), record);
}

TEST_F(JobPreviews, NoJobOrNoPreviewDrawsNoPicture)
{
    UiTestKit::HostWindow host;
    auto* preview = open<PrintPreview_Control>(host, 400, 300);
    const UiTestKit::RenderedImage empty = UiTestKit::render(preview);
    // A render that gave an empty image would pass the zero counts below, hence the size check
    // first.
    ASSERT_EQ(empty.width, 400);
    EXPECT_EQ(Count(empty, 0xFFFFFFFF, {0, 0, 400, 300}, 0), 0);
    EXPECT_FALSE(rastertest::ErrorLog_Contains("failure"));

    // A printing job whose preview is not generated yet: only the progress text, white outlined black.
    auto job = Job_Make("nopreview.prt");
    ASSERT_TRUE(job);
    job->Status_Set(EPrintElementStatus::Printing);
    job->print_progress(37.5f, false);
    ASSERT_TRUE(preview->JobElement_set(job));
    const UiTestKit::RenderedImage printing = UiTestKit::render(preview);
    // The text is looked for around the centre of the 400 x 300 control. Its strokes are thin and
    // may be blended, so the tolerance is 40 and a few pixels are enough.
    EXPECT_GT(Count(printing, 0xFFFFFFFF, {150, 130, 250, 170}, 40), 3);
    EXPECT_GT(Count(printing, 0xFF000000, {150, 130, 250, 170}, 40), 3);
    EXPECT_EQ(Count(printing, 0xFFFFFFFF, {0, 0, 400, 100}, 0), 0);
    EXPECT_EQ(Count(printing, 0xFF006666, {0, 0, 400, 300}, 0), 0);
    EXPECT_FALSE(rastertest::ErrorLog_Contains("failure")) << "a missing preview is no failure";
    UiTestKit::shot(preview, "PrintPreview_Control", "printing-no-preview");
}

TEST_F(JobPreviews, AllCopiesRegionAndViewMode)
{
    UiTestKit::HostWindow host;
    auto* preview = open<PrintPreview_Control>(host, 400, 300);
    auto job = Job_Make("copies.prt");
    ASSERT_TRUE(job);
    // The raster is 1440 x 600 px but 101.6 x 50.8 mm because its two resolutions differ, so the
    // 2:1 picture matches the job's printed shape and not its pixel count.
    Preview_Write(*job, 1000, 500);
    ASSERT_TRUE(preview->JobElement_set(job));
    EXPECT_EQ(preview->ViewMode_Get(), 2);

    // One copy, region off: the whole picture centred with its aspect (2:1 in 400 x 300).
    UiTestKit::RenderedImage image = UiTestKit::render(preview);
    PrintPreview_Control::SDrawImageParam param;
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    // 400 / 2 = 200 high, and (300 - 200) / 2 = 50 above and below.
    EXPECT_TRUE(SameRect(param.rcDest, RECT{0, 50, 400, 250})) << Text(param.rcDest);
    EXPECT_TRUE(SameRect(param.rcSource, RECT{0, 0, 1000, 500})) << Text(param.rcSource);
    // The marker, a tenth of the picture each way, covers 40 x 20 px here: x 0 to 40, y 50 to 70.
    EXPECT_TRUE(Near(At(image, preview, 10, 60), MarkTopLeft));
    EXPECT_TRUE(Near(At(image, preview, 390, 240), MarkBottomRight));
    EXPECT_TRUE(Near(At(image, preview, 200, 150), PreviewBody));
    EXPECT_FALSE(Near(At(image, preview, 200, 20), PreviewBody));
    UiTestKit::shot(preview, "PrintPreview_Control", "mode2");

    // Three copies across with 10 mm gaps of a 100 mm region: 320 mm, copies at 0, 110 and 220 of 320.
    SRegionConfig region{true, 0.0f, 0.0f, 100.0f, 50.8f};
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(region));
    SCopyConfig copy;
    copy.xCopyCount = 3;
    copy.xCopySpace_mm = 10.0f;
    ASSERT_TRUE(job->JobInformation_Get()->CopyConfig(copy));
    // 3 x 100 + 2 x 10: gaps lie between copies, none after the last.
    EXPECT_FLOAT_EQ(job->JobInformation_Get()->PrintWidth_mm(), 320.0f);
    image = UiTestKit::render(preview);
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    const int width = param.rcDest.right - param.rcDest.left;
    EXPECT_EQ(width, 400);
    for (const int start : {0, 110, 220})
    {
        // For 110 this is 110 x 400 / 320 = 137.5, rounded to 138; the 10 mm gap before it is 12.5
        // px wide, so left - 3 lies in the gap. The region drops 1.6 of the 101.6 mm at the left,
        // about 16 of the picture's 1000 px, which leaves enough of the 100 px marker to hit.
        const int left = param.rcDest.left + static_cast<int>(std::lround(start * width / 320.0));
        EXPECT_TRUE(Near(At(image, preview, left + 2, param.rcDest.top + 2), MarkTopLeft)) << start;
        if (start > 0)
        {
            EXPECT_TRUE(Near(At(image, preview, left - 3, param.rcDest.top + 2), 0xFFFFFFFF)) << "gap before " << start;
        }
    }
    UiTestKit::shot(preview, "PrintPreview_Control", "mode2-copies");

    // The region at X 0, Y 0 is the image's bottom-right part; a double click shows it alone.
    region = SRegionConfig{true, 0.0f, 0.0f, 50.8f, 25.4f};
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(region));
    ASSERT_TRUE(UiTestKit::doubleClick(preview));
    EXPECT_EQ(preview->ViewMode_Get(), 1);
    image = UiTestKit::render(preview);
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    // The region is half the image each way, 50.8 of 101.6 mm and 25.4 of 50.8 mm, so the source
    // is the lower right quarter of the 1000 x 500 picture.
    EXPECT_TRUE(SameRect(param.rcSource, RECT{500, 250, 1000, 500})) << Text(param.rcSource);
    EXPECT_TRUE(Near(At(image, preview, param.rcDest.right - 5, param.rcDest.bottom - 5), MarkBottomRight));
    EXPECT_FALSE(Near(At(image, preview, param.rcDest.left + 5, param.rcDest.top + 5), MarkTopLeft));
    UiTestKit::shot(preview, "PrintPreview_Control", "mode1");
    ASSERT_TRUE(UiTestKit::doubleClick(preview));
    EXPECT_EQ(preview->ViewMode_Get(), 2);
}

TEST_F(JobPreviews, RotatedPreviewAndTheSettingReadAtEachPaint)
{
    UiTestKit::HostWindow host;
    auto* preview = open<PrintPreview_Control>(host, 400, 300);
    auto job = Job_Make("rotated.prt");
    ASSERT_TRUE(job);
    Preview_Write(*job, 1000, 500);
    SCopyConfig copy;
    copy.xCopyCount = 2;
    copy.xCopySpace_mm = 10.0f;
    ASSERT_TRUE(job->JobInformation_Get()->CopyConfig(copy));
    ASSERT_TRUE(preview->JobElement_set(job));
    // Painted once at 0 degrees first. The job is not set again after the rotation changes, so the
    // next render must take up the new setting by itself.
    UiTestKit::render(preview);

    Rotation_Set(90);
    const UiTestKit::RenderedImage image = UiTestKit::render(preview);
    PrintPreview_Control::SDrawImageParam param;
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    // Box width from the print height (50.8 mm), height from the print width (213.2 mm).
    const RECT expected = Calculate_CenterRect(job->JobInformation_Get()->PrintHeight_mm(),
                                               job->JobInformation_Get()->PrintWidth_mm(), preview->GetPos());
    // 300 / 213.2 = 1.407 px per mm gives a box about 71 x 300, centred in the 400.
    EXPECT_TRUE(SameRect(param.rcDest, expected)) << Text(param.rcDest);
    EXPECT_LT(param.rcDest.right - param.rcDest.left, param.rcDest.bottom - param.rcDest.top);
    // Turned clockwise: the picture's top-left corner lands at the top right of the first copy.
    EXPECT_TRUE(Near(At(image, preview, param.rcDest.right - 3, param.rcDest.top + 3), MarkTopLeft));
    EXPECT_FALSE(Near(At(image, preview, param.rcDest.left + 3, param.rcDest.top + 3), MarkTopLeft));
    UiTestKit::shot(preview, "PrintPreview_Control", "rotated");
}

TEST_F(JobPreviews, GridCoversThePartStillToPrint)
{
    UiTestKit::HostWindow host;
    auto* preview = open<PrintPreview_Control>(host, 400, 300);
    auto job = Job_Make("grid.prt");
    ASSERT_TRUE(job);
    // The green and blue of this light grey are 0x5A away from the grid colour and the red is
    // further, far more than the tolerance of 8 used in the counts.
    Preview_Write(*job, 1000, 500, 0xFFC0C0C0);
    ASSERT_TRUE(preview->JobElement_set(job));
    constexpr uint32_t grid = 0xFF006666;
    const struct
    {
        EPrintElementStatus status;
        float progress;
        int rotation;
        RECT gridded; // where grid lines show
        RECT clear;   // where none show
        const char* what;
    } cases[] = {
        {EPrintElementStatus::Printing, 0.0f, 0, {0, 50, 400, 250}, {0, 0, 0, 0}, "printing at 0: all of it"},
        {EPrintElementStatus::Printing, 50.0f, 0, {0, 50, 400, 148}, {0, 152, 400, 250}, "at 50: the upper half"},
        {EPrintElementStatus::Printing, 100.0f, 0, {0, 0, 0, 0}, {0, 50, 400, 250}, "at 100: none"},
        {EPrintElementStatus::Idle, 40.0f, 0, {0, 0, 0, 0}, {0, 50, 400, 250}, "idle: none"},
    };
    // Printing runs from the bottom edge upwards, so at 50 the part still to print is the upper
    // half, y 50 to 150 of the drawn picture. The rectangles stop at 148 and 152 because a line on
    // the border may fall to either side. An empty rectangle means no check.
    for (const auto& c : cases)
    {
        Rotation_Set(c.rotation);
        job->Status_Set(c.status);
        job->print_progress(c.progress, false);
        const UiTestKit::RenderedImage image = UiTestKit::render(preview);
        if (c.gridded.right > c.gridded.left)
        {
            // The grid is lines and not a fill, so the count has a lower bound and no exact
            // number.
            EXPECT_GT(Count(image, grid, c.gridded, 8), 200) << c.what;
        }
        if (c.clear.right > c.clear.left)
        {
            EXPECT_EQ(Count(image, grid, c.clear, 8), 0) << c.what;
        }
        if (c.progress == 50.0f)
            UiTestKit::shot(preview, "PrintPreview_Control", "printing-grid");
    }
    // Turned: printing runs from left to right, the right half is still to print.
    Rotation_Set(90);
    job->Status_Set(EPrintElementStatus::Printing);
    job->print_progress(50.0f, false);
    const UiTestKit::RenderedImage image = UiTestKit::render(preview);
    PrintPreview_Control::SDrawImageParam param;
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    // The part still to print begins at the middle; 2 px on each side are left out for lines on
    // the border.
    const int mid = (param.rcDest.left + param.rcDest.right) / 2;
    EXPECT_GT(Count(image, grid, {mid + 2, param.rcDest.top, param.rcDest.right, param.rcDest.bottom}, 8), 50);
    EXPECT_EQ(Count(image, grid, {param.rcDest.left, param.rcDest.top, mid - 2, param.rcDest.bottom}, 8), 0);
}

TEST_F(JobPreviews, UnusableSizesAndPicturesDrawNothingOfTheImage)
{
    UiTestKit::HostWindow host;
    auto* preview = open<PrintPreview_Control>(host, 400, 300);
    auto job = Job_Make("tiny.prt");
    ASSERT_TRUE(job);
    Preview_Write(*job, 1000, 500);
    ASSERT_TRUE(preview->JobElement_set(job));

    // A region 0.005 mm wide: the print width is under 0.01 mm; a white box over the control.
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(SRegionConfig{true, 0.0f, 0.0f, 0.005f, 50.8f}));
    UiTestKit::RenderedImage image = UiTestKit::render(preview);
    // Tolerance 0 at the middle and near a corner: the white box covers the control and not just
    // the place of the picture.
    EXPECT_TRUE(Near(At(image, preview, 200, 150), 0xFFFFFFFF, 0));
    EXPECT_TRUE(Near(At(image, preview, 3, 3), 0xFFFFFFFF, 0));
    EXPECT_EQ(Count(image, PreviewBody, {0, 0, 400, 300}), 0);
    // Unlike a missing preview, an unusable print size is logged as a failure.
    EXPECT_TRUE(rastertest::ErrorLog_Contains("failure: print size"));

    // A region of no height in mode 1 divides by a zero size: no copy is drawn, no crash.
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(SRegionConfig{true, 0.0f, 0.0f, 0.0f, 0.0f}));
    // Mode 1 fits the region itself, so this case needs the double click; the one after the checks
    // returns to mode 2 for the next case.
    ASSERT_TRUE(UiTestKit::doubleClick(preview));
    image = UiTestKit::render(preview);
    EXPECT_EQ(Count(image, PreviewBody, {0, 0, 400, 300}), 0);
    PrintPreview_Control::SDrawImageParam param;
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    EXPECT_EQ(param.copyWidth, 0);
    EXPECT_EQ(param.copyHeight, 0);
    ASSERT_TRUE(UiTestKit::doubleClick(preview));

    // A region 0 mm wide in mode 2 (the raster reader refuses an image of no columns): the shown width
    // is 0 and 0 x 0 / 0 converts to 0.
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(SRegionConfig{true, 0.0f, 0.0f, 0.0f, 50.8f}));
    image = UiTestKit::render(preview);
    EXPECT_EQ(Count(image, PreviewBody, {0, 0, 400, 300}), 0);
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    EXPECT_EQ(param.copyWidth, 0);

    // A picture that does not decode: an empty source, nothing of it drawn.
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(SRegionConfig{}));
    // The region is off again by now, so an empty drawing can be put down to the broken file
    // alone.
    Preview_WriteBroken(*job);
    // Setting the job again makes the control read the file anew; otherwise the picture decoded
    // earlier could still be used.
    ASSERT_TRUE(preview->JobElement_set(job));
    image = UiTestKit::render(preview);
    ASSERT_TRUE(preview->Calculate_DrawImageParam(param));
    EXPECT_TRUE(SameRect(param.rcSource, RECT{0, 0, 0, 0}));
    EXPECT_TRUE(rastertest::ErrorLog_Contains("failure: the preview image does not load"));
    EXPECT_EQ(Count(image, PreviewBody, {0, 0, 400, 300}), 0);
    EXPECT_EQ(Count(image, MarkTopLeft, {0, 0, 400, 300}), 0);
}

TEST_F(JobPreviews, ARegeneratedPreviewIsReadAgainWhenTheJobIsSet)
{
    UiTestKit::HostWindow host;
    auto* preview = open<PrintPreview_Control>(host, 400, 300);
    auto job = Job_Make("again.prt");
    ASSERT_TRUE(job);
    Preview_Write(*job, 1000, 500);
    ASSERT_TRUE(preview->JobElement_set(job));
    EXPECT_TRUE(Near(At(UiTestKit::render(preview), preview, 200, 150), PreviewBody));
    constexpr uint32_t other = 0xFFA07020;
    // Same path and size, other body colour, so the colour at the centre tells which picture was
    // drawn.
    Preview_Write(*job, 1000, 500, other);
    // The job is the same object, yet setting it must not be skipped as unchanged: this call is
    // what brings the new file in.
    ASSERT_TRUE(preview->JobElement_set(job));
    EXPECT_TRUE(Near(At(UiTestKit::render(preview), preview, 200, 150), other));
}

TEST_F(JobPreviews, SmallPreviewsFitTurnAndOutline)
{
    UiTestKit::HostWindow host;
    auto* small = open<JobSmallPreview_Control>(host, 120, 120);
    auto job = Job_Make("small.prt");
    ASSERT_TRUE(job);
    ASSERT_TRUE(small->JobElement_set(job));
    // No picture yet: background only.
    EXPECT_EQ(Count(UiTestKit::render(small), PreviewBody, {0, 0, 120, 120}), 0);

    // Written after the job was set; the small preview takes up a picture that appears later at
    // its next render.
    Preview_Write(*job, 200, 100);
    RECT rect{};
    UiTestKit::RenderedImage image = UiTestKit::render(small);
    ASSERT_TRUE(small->Calculate_Image_DestRect(rect));
    // 200 x 100 scaled by 0.6 is 120 x 60, centred at y 30.
    EXPECT_TRUE(SameRect(rect, RECT{0, 30, 120, 90})) << Text(rect);
    EXPECT_TRUE(Near(At(image, small, 3, 33), MarkTopLeft));
    EXPECT_TRUE(Near(At(image, small, 116, 86), MarkBottomRight));
    EXPECT_EQ(Count(image, 0xFFFFFFFF, {0, 0, 120, 120}, 0), 0) << "region off: no outline";

    // The region at X 0, Y 0 (half the image each way) touches the image's right and bottom edges.
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(SRegionConfig{true, 0.0f, 0.0f, 50.8f, 25.4f}));
    image = UiTestKit::render(small);
    RECT region{};
    ASSERT_TRUE(small->Calculate_RegionRect(rect, region));
    // Half of 120 x 60 is 60 x 30, measured from the right and bottom edges: left = 120 - 60 = 60,
    // top = 90 - 30 = 60.
    EXPECT_TRUE(SameRect(region, RECT{60, 60, 120, 90})) << Text(region);
    EXPECT_TRUE(Near(At(image, small, 90, 60), 0xFFFFFFFF, 0));
    // The outline is a white line on the region's first row with a black one just outside it.
    EXPECT_TRUE(Near(At(image, small, 90, 59), 0xFF000000, 0));
    UiTestKit::shot(small, "JobSmallPreview_Control", "outlined");

    // Turned: the fit box {30, 0, 90, 120}, the top-left marker at its top right, the region at the
    // image's left and bottom edges.
    Rotation_Set(90);
    image = UiTestKit::render(small);
    ASSERT_TRUE(small->Calculate_Image_DestRect(rect));
    EXPECT_TRUE(SameRect(rect, RECT{30, 0, 90, 120})) << Text(rect);
    EXPECT_TRUE(Near(At(image, small, 86, 3), MarkTopLeft));
    ASSERT_TRUE(small->Calculate_RegionRect(rect, region));
    // A clockwise quarter turn carries the image's bottom-right corner to the bottom left, so the
    // 60 x 30 region becomes 30 x 60 there: x 30 to 60, y 60 to 120.
    EXPECT_TRUE(SameRect(region, RECT{30, 60, 60, 120})) << Text(region);
    UiTestKit::shot(small, "JobSmallPreview_Control", "rotated");

    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(JobPreviews, SmallPreviewOfAnImageOfNoHeightHasNoOutline)
{
    UiTestKit::HostWindow host;
    auto* small = open<JobSmallPreview_Control>(host, 120, 120);
    auto job = Job_Make("flat.prt", 1440, 0);
    if (!job)
        GTEST_SKIP() << "the raster reader refuses an image of no lines";
    ASSERT_TRUE(small->JobElement_set(job));
    Preview_Write(*job, 200, 100);
    // The region is on, but an image height of 0 gives no scale to place it by, so the picture is
    // drawn without an outline.
    ASSERT_TRUE(job->JobInformation_Get()->RegionConfig(SRegionConfig{true, 0.0f, 0.0f, 50.8f, 25.4f}));
    const UiTestKit::RenderedImage image = UiTestKit::render(small);
    EXPECT_TRUE(Near(At(image, small, 60, 60), PreviewBody));
    EXPECT_EQ(Count(image, 0xFFFFFFFF, {0, 0, 120, 120}, 0), 0);
}

TEST_F(JobPreviews, CentredImageKeepsItsFirstSizeAndRotation)
{
    auto job = Job_Make("tile.prt");
    ASSERT_TRUE(job);
    const std::wstring path = job->JobInformation_Get()->JobFileFullPath() + L".png";
    UiTestKit::HostWindow host;
    auto* tile = open<ImageCenter_Control>(host, 120, 120);
    // Absent: background only, nothing logged.
    tile->ImagePath_Set(path);
    EXPECT_EQ(Count(UiTestKit::render(tile), PreviewBody, {0, 0, 120, 120}), 0);
    EXPECT_FALSE(rastertest::ErrorLog_Contains("failure"));

    Preview_Write(*job, 200, 100);
    // The paint manager caches pictures by path. Removing the entry makes the next render load the
    // file that now exists.
    host.pm().RemoveImage(path.c_str());
    UiTestKit::RenderedImage image = UiTestKit::render(tile);
    RECT rect{};
    ASSERT_TRUE(tile->Calculate_Image_DestRect(rect));
    EXPECT_TRUE(SameRect(rect, RECT{0, 30, 120, 90})) << Text(rect);
    EXPECT_TRUE(Near(At(image, tile, 3, 33), MarkTopLeft));
    UiTestKit::shot(tile, "ImageCenter_Control");

    // A tall picture under the same path: still the first size, the new picture stretched to it; the
    // rotation set after construction is not followed.
    Rotation_Set(90);
    Preview_Write(*job, 100, 200, 0xFFA07020);
    host.pm().RemoveImage(path.c_str());
    image = UiTestKit::render(tile);
    ASSERT_TRUE(tile->Calculate_Image_DestRect(rect));
    EXPECT_TRUE(SameRect(rect, RECT{0, 30, 120, 90})) << Text(rect);
    EXPECT_TRUE(Near(At(image, tile, 60, 60), 0xFFA07020));
    // If the fit were worked out again, this picture would take {30, 0, 90, 120} and (60, 10)
    // would show its colour; the size kept from the first picture leaves that point background.
    EXPECT_FALSE(Near(At(image, tile, 60, 10), 0xFFA07020));

    // One made now takes the turned setting.
    auto* turned = new ImageCenter_Control(host.pmp());
    turned->SetFixedWidth(120);
    turned->SetFixedHeight(120);
    host.add(turned);
    UiTestKit::pump();
    Preview_Write(*job, 200, 100);
    host.pm().RemoveImage(path.c_str());
    turned->ImagePath_Set(path);
    ASSERT_TRUE(turned->Calculate_Image_DestRect(rect));
    // The first tile is still in the host, so just the size is compared and not the position: 200
    // x 100 turned is 60 x 120.
    EXPECT_EQ(rect.right - rect.left, 60);
    EXPECT_EQ(rect.bottom - rect.top, 120);
}

TEST_F(JobPreviews, PreviewDestroyedWhileAnotherThreadFiresDataChanged)
{
    auto job = Job_Make("threads.prt");
    ASSERT_TRUE(job);
    Preview_Write(*job, 200, 100);
    std::atomic<bool> stop{false};
    std::atomic<int> fired{0};
    // Signals in a tight loop from outside the UI thread, while in each round two controls listen
    // to the same job and go down with one host.
    std::thread queue([&] {
        while (!stop.load())
        {
            job->invoke_DataChanged();
            ++fired;
        }
    });
    for (int round = 0; round < 5; ++round)
    {
        UiTestKit::HostWindow host;
        auto* preview = open<PrintPreview_Control>(host, 400, 300);
        auto* small = open<JobSmallPreview_Control>(host, 120, 120);
        ASSERT_TRUE(preview->JobElement_set(job));
        ASSERT_TRUE(small->JobElement_set(job));
        const int before = fired.load();
        // Counted from after both controls have their job, so more than 100 signals pass with both
        // listening and close() falls while the thread still fires.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return fired.load() > before + 100; }));
        UiTestKit::pump();
        host.close();
    }
    stop = true;
    queue.join();
    UiTestKit::pump();
}

TEST_F(JobPreviews, TreesAndGeometry)
{
    auto job = Job_Make("tree.prt");
    ASSERT_TRUE(job);
    Preview_Write(*job, 1000, 500);
    EXPECT_UI_TREE_GOLDEN("PrintPreview_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* preview = new PrintPreview_Control(&pm);
        preview->SetFixedWidth(400);
        preview->SetFixedHeight(300);
        return preview;
    });
    // Captures the shared pointer by value, so the lambda holds the job for as long as it exists.
    EXPECT_UI_TREE_GOLDEN("JobSmallPreview_Control", [job](DuiLib::CPaintManagerUI& pm) {
        auto* small = new JobSmallPreview_Control(&pm);
        small->SetFixedWidth(120);
        small->SetFixedHeight(120);
        small->JobElement_set(job);
        return small;
    });
    EXPECT_UI_TREE_GOLDEN("ImageCenter_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* tile = new ImageCenter_Control(&pm);
        tile->SetFixedWidth(120);
        tile->SetFixedHeight(120);
        return tile;
    });
    UiTestKit::HostWindow host;
    auto* preview = open<PrintPreview_Control>(host, 400, 300);
    UiTestKit::shot(preview, "PrintPreview_Control", "no-job");
    preview->JobElement_set(job);
    UiTestKit::expectGeometryValid(host.root());
}
