#include "QueueTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CTiberonClock.h"
#include "FileHelper.h"
#include "RasterTestFile.h"

namespace osmiraltest
{
CQueueProbe::~CQueueProbe()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

std::shared_ptr<PrintElement_Job> Job_Make(const std::string& name, const SJobShape& shape)
{
    rastertest::SRasterShape raster;
    raster.width = shape.width_px;
    raster.bytesPerLine = (shape.width_px * 2 + 7) / 8;
    raster.height = shape.height_px;
    const std::filesystem::path path = std::filesystem::absolute(name);
    std::filesystem::create_directories(path.parent_path());
    const std::wstring wide = rastertest::Raster_Write(path.string(), raster);
    auto info = std::make_shared<JobInformation>();
    EXPECT_TRUE(info->Initialize(wide)) << name;
    info->RegionConfig(shape.region);
    info->CopyConfig(shape.copy);
    info->PassNum(shape.passNum);
    auto job = std::make_shared<PrintElement_Job>();
    EXPECT_TRUE(job->Initialize(info)) << name;
    return job;
}

CCountSlots::CCountSlots(PrintQueueManager_Base& queue)
{
    m_connections.emplace_back(queue.Notify_Get().connect_CurPrintElementChanged(
        [this](const std::shared_ptr<PrintElement_Base>& element) { current.push_back(element); }));
    m_connections.emplace_back(queue.Notify_Get().connect_HotFolderFilePrintCompleted(
        [this](const std::shared_ptr<PrintElement_Base>& element, EJobTaskRemove how) { done.emplace_back(element, how); }));
}

void CCountSlots::Element_Follow(PrintElement_Base& element)
{
    m_connections.emplace_back(element.connect_DataChanged([this] { ++dataChanged; }));
}
} // namespace osmiraltest
