#pragma once
// The harness machine in fresh settings of the test's start folder, a raster file of it stored as the
// job, the board bands of the job through the real chain, and their decoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PipelineDecoder.h"
#include "PipelineDriver.h"
#include "PipelineMachine.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"

namespace pipelinetest
{
using namespace pipeline;

// What a board band showed: its attributes and its bytes.
struct SBoardBand
{
    int group = 0;
    int yOffset = 0;
    int xPass = 0;
    int yPass = 0;
    EScanDirection_X dir = EScanDirection_X::None;
    int lines = 0;
    int bytesPerLine = 0;
    std::vector<uint8_t> bytes;
};

class PipelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(10);
    }
    void TearDown() override
    {
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(1);
    }

    // The machine written as the harness prints on it, the raster stored as the job and the print and
    // print way prepared.
    bool Job_Prepare(const SMachine& machine, const SRaster& raster)
    {
        std::string error;
        Tessaline::UnInitialize();
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        m_machine = Print_Machine(machine);
        m_raster = raster;
        const std::wstring path = (std::filesystem::current_path() / "jobs" / "pipeline.prt").wstring();
        std::filesystem::create_directories(std::filesystem::current_path() / "jobs");
        if (!Machine_Write(m_machine, error) || !Tessaline::Initialize() || !Raster_Write(raster, path, error))
        {
            ADD_FAILURE() << "machine or file: " << error;
            return false;
        }
        m_job = Job_Load(path, error);
        if (!m_job)
        {
            ADD_FAILURE() << error << "\n" << settingstest::ErrorLog_Read();
            return false;
        }
        if (!Tessaline::PrintParam().Print_Prepare() || !Tessaline::PrintParam().PrintWay_Prepare())
        {
            ADD_FAILURE() << "print preparation\n" << settingstest::ErrorLog_Read();
            return false;
        }
        return true;
    }

    // Every board band of the job, copied.
    std::vector<SBoardBand> Board_Bands()
    {
        std::vector<SBoardBand> bands;
        std::string error;
        const bool ran = BoardBands_Run(
            [&](int group, const CBandData& band) {
                SBoardBand seen;
                seen.group = group;
                seen.yOffset = band.YOffset();
                seen.xPass = band.Property_1().xPassIndex;
                seen.yPass = band.Property_1().yPassIndex;
                seen.dir = band.ScanDir_X();
                seen.lines = band.Height();
                seen.bytesPerLine = band.BytesPerLine();
                seen.bytes.assign(band.m_buffer, band.m_buffer + int64_t(band.Height()) * band.BytesPerLine());
                bands.push_back(std::move(seen));
            },
            error);
        EXPECT_TRUE(ran) << error << "\n" << settingstest::ErrorLog_Read();
        return bands;
    }

    // The job's board bands decoded into the colours' bitmaps.
    std::unique_ptr<CDecoder> Board_Decode()
    {
        auto decoder = std::make_unique<CDecoder>(SDecodeShape::Of(m_machine, m_raster.width, m_raster.height));
        std::string error;
        const bool ran = BoardBands_Run(
            [&](int group, const CBandData& band) { BoardBand_Decode(*decoder, group, band); }, error);
        EXPECT_TRUE(ran) << error << "\n" << settingstest::ErrorLog_Read();
        return decoder;
    }

    SMachine m_machine;
    SRaster m_raster;
    std::shared_ptr<JobInformation> m_job;
};
} // namespace pipelinetest
