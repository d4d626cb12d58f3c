/*
 * Builds a job the way the program would hold it: the machine's resolution list is extended, a
 * raster file is written next to the settings folder, its record is added to the job list, and a
 * job element is initialised from that record. The read-back helper loads a list of its own, so a
 * test compares what was saved and not what the process has in memory.
 */
#include "JobPropertyTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Belcaster.h"
#include "CSerialize_Resolution.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "RasterTestFile.h"
#include "Serialize_JobInformation.h"
#include "UiMachine.h"

namespace fs = std::filesystem;

namespace jobpropertytest
{
std::shared_ptr<PrintElement_Job> Job500_Make(const std::string& name)
{
    constexpr int dpi = 127;
    SJobResolution resolution = GC_Helper::Resolution().JobResolution();
    // Appended to a copy of the current lists, so the resolutions already there stay in what is
    // set back.
    resolution.XJobResolution_list.push_back(dpi);
    resolution.YJobResolution_list.push_back(dpi);
    if (!GC_Helper::Resolution().JobResolution_Set(resolution, false))
    {
        ADD_FAILURE() << "the resolutions are refused";
        return nullptr;
    }
    rastertest::SRasterShape shape;
    // 127 dpi is 5 px per mm, so 2500 px give 500 mm and 1500 px give 300 mm, the header's
    // constants.
    shape.width = 2500;
    shape.height = 1500;
    // Rounds up to whole bytes: at 1 bit per pixel, 2500 bits would give 2507 / 8 = 313.
    shape.bytesPerLine = (shape.width * shape.bitsPerPixel + 7) / 8;
    shape.xResolution = dpi;
    shape.yResolution = dpi;
    const fs::path folder = fs::path(UiTestKit::UiMachine::settingsFolder()).parent_path() / "jobs";
    fs::create_directories(folder);
    const fs::path path = folder / name;
    rastertest::File_Write(path, rastertest::File_Make(shape));
    const std::shared_ptr<JobInformation> record = Belcaster::JobInformation_Add(path.wstring(), true);
    if (!record)
    {
        ADD_FAILURE() << "the job list refuses " << path;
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

std::shared_ptr<JobInformation> StoredJob()
{
    Serialize_JobInformation fresh;
    // An ASSERT cannot be used in a function that returns a value, so a failed load is recorded
    // here and the lookup below decides the result.
    EXPECT_TRUE(fresh.Load());
    std::shared_ptr<JobInformation> job;
    if (!fresh.Index_2_JobInformation(0, job) || !job)
    {
        ADD_FAILURE() << "no job in the list file";
        return nullptr;
    }
    return job;
}
} // namespace jobpropertytest
