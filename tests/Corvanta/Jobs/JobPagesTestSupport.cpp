/*
 * Builds a raster file on disk, loads it into a job record and wraps the record in an idle job,
 * which a test then sets up further. The picture writers derive their path from that job's file
 * path, so they need a job made first. The colour comparison serves the tests that probe pixels of
 * rendered pictures.
 */
#include "JobPagesTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FileHelper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "RasterTestFile.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace jobpagestest
{
std::shared_ptr<PrintElement_Job> Job_Make(const std::string& name, int widthPx, int heightPx)
{
    rastertest::SRasterShape shape;
    shape.width = widthPx;
    shape.height = heightPx;
    // Rounded up to whole bytes: a line of 10 px at 1 bit needs (10 + 7) / 8 = 2.
    shape.bytesPerLine = (widthPx * shape.bitsPerPixel + 7) / 8;
    shape.xResolution = 360;
    shape.yResolution = 300;
    const fs::path folder = fs::path(UiTestKit::UiMachine::settingsFolder()).parent_path() / "jobs";
    fs::create_directories(folder);
    const fs::path path = folder / name;
    rastertest::File_Write(path, rastertest::File_Make(shape));
    auto record = std::make_shared<JobInformation>();
    if (!record->Initialize(FileHelper::wide_path_get(path)))
    {
        ADD_FAILURE() << "the job record refuses " << path;
        return nullptr;
    }
    auto job = std::make_shared<PrintElement_Job>();
    if (!job->Initialize(record))
    {
        ADD_FAILURE() << "the job refuses its record";
        return nullptr;
    }
    return job;
}

void Preview_Write(const PrintElement_Job& job, int width, int height, uint32_t body)
{
    UiTestKit::RenderedImage picture;
    picture.width = width;
    picture.height = height;
    picture.argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), body);
    // At 1000 x 500 the top-left marker is x < 100, y < 50. With a side under 10 px the integer
    // division gives 0 and the markers are absent.
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            uint32_t& p = picture.argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            if (x < width / 10 && y < height / 10)
                p = MarkTopLeft;
            else if (x >= width - width / 10 && y >= height - height / 10)
                p = MarkBottomRight;
        }
    }
    const fs::path path = fs::path(job.JobInformation_Get()->JobFileFullPath() + L".png");
    ASSERT_TRUE(picture.savePng(path.string())) << path;
}

void Preview_WriteBroken(const PrintElement_Job& job)
{
    // Replaces a picture of the same name. The bytes start like a PNG, so what fails is the
    // decoding and not the search for the file.
    std::ofstream out(fs::path(job.JobInformation_Get()->JobFileFullPath() + L".png"),
                      std::ios::binary | std::ios::trunc);
    out << "\x89PNG but nothing after";
}

bool Near(uint32_t a, uint32_t b, int tol)
{
    // Alpha is compared like the colours; tol 0 asks for the exact value.
    for (int shift = 0; shift < 32; shift += 8)
    {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tol)
            return false;
    }
    return true;
}
} // namespace jobpagestest
