#pragma once
// A small machine for the print-parameter tests, in fresh settings:
// - a cart of five units (head base: 100 nozzles at 360 dpi): 0 K, 1 C, 2 M, 3 Y side by side 10 mm
//   apart in X, and 4 V (varnish) at 40 mm; Y positions 0, 0, 5, 5 and 10 mm;
// - colour groups "G4" (K, C, M, Y, one unit each, colour-info "KCMY"), "GV" (the varnish unit,
//   "V") and "G2" (two colours of two heads each: K on units 0 and 1, M on units 2 and 3; the runs
//   start with a K and an M unit, so colour-info "KM" names them);
// - stored unidirectional values of 0 for every unit under the fixture job's calibration key, so the
//   horizontal view prepares;
// - a generated raster job (Jastrel's generator): 1440 x 40 pixels, 720 x 360 dpi, 2 bits, 4 colours,
//   4 passes, with its job record (colour groups of the three keys, fraction 1/1).
// The job parameters exist from SetUp to TearDown; bus messages are recorded.
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CRipFileGenerator.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "EColorCode.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "RipFileFormats.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "Tessaline.h"

namespace tessalinetest
{
struct SJobShape
{
    int width = 1440;
    int height = 40;
    int xResolution = 720;
    int yResolution = 360;
    int bitsPerPixel = 2;
    int colorCount = 4;
    int passNum = 4;
};

inline SCartUnit Unit(int id, EColorCode code, double x, double y)
{
    SCartUnit unit;
    unit.unitId = id;
    unit.colorCode = code;
    unit.xPos_mm = x;
    unit.yPos_mm = y;
    return unit;
}

inline CColorGroupInfo Group(const std::wstring& key, const std::wstring& colorInfo,
                             const std::vector<SColorGroupUnitInfo>& items)
{
    CColorGroupInfo group;
    group.Key = key;
    group.ColorInfo = colorInfo;
    group.Items = items;
    return group;
}

inline void Cart_Set()
{
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set({360, 100}, false));
    ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set({360}, false));
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(
        {Unit(0, EColorCode::K, 0, 0), Unit(1, EColorCode::C, 10, 0), Unit(2, EColorCode::M, 20, 5),
         Unit(3, EColorCode::Y, 30, 5), Unit(4, EColorCode::V, 40, 10)},
        false));
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(
        {Group(L"G4", L"KCMY", {{0, 0, 0, 0, 1}, {1, 0, 0, 1, 1}, {2, 0, 0, 2, 1}, {3, 0, 0, 3, 1}}),
         Group(L"GV", L"V", {{0, 0, 0, 4, 1}}),
         Group(L"G2", L"KM", {{0, 0, 0, 0, 1}, {0, 1, 0, 1, 1}, {1, 0, 0, 2, 1}, {1, 1, 0, 3, 1}})},
        false));
}

// The key a job of the X resolution looks its horizontal calibration up with under the current
// settings: default speed (middle), the fire resolution, job value 0 and the frequency division. For
// the fixture job: {2, 720, 0, 2}.
inline SCaliInfo_Horizon_Key JobHorizonKey(int xResolution = 720)
{
    const int fire = std::min(GC_Helper::Resolution().XFireResolution_Max_Get().CurValue, xResolution);
    const int division = fire > 0 ? GC_Helper::Resolution().XPrinterResolution_Max_Get() / fire : 0;
    return SCaliInfo_Horizon_Key{2, fire, 0, division};
}

inline void Unidir_Store(const SCaliInfo_Horizon_Key& key, const std::map<int, SUnidir_CaliInfo>& values,
                         float bidir = 0.0f)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Entry_list_Set({{key, bidir, values}}, false));
}

inline std::map<int, SUnidir_CaliInfo> Unidir_Zero()
{
    std::map<int, SUnidir_CaliInfo> values;
    for (const SCartUnit& unit : GC_Helper::CartUnit().ItemInfo_list())
        values[unit.unitId] = {0, 0};
    return values;
}

// Writes the raster file (below the working folder) and returns its path.
inline std::wstring Raster_Write(const SJobShape& shape, const std::string& name = "job.prt")
{
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = shape.width;
    header.Height = shape.height;
    header.ColorCount = shape.colorCount;
    header.BitsPerPixel = shape.bitsPerPixel;
    header.XResolution = shape.xResolution;
    header.YResolution = shape.yResolution;
    header.BytesPerLine = (shape.width * shape.bitsPerPixel + 7) / 8;
    header.PassNum = shape.passNum;
    const std::filesystem::path path = std::filesystem::current_path() / "jobs" / name;
    CRipFileGenerator generator;
    EXPECT_TRUE(generator.Open(header, path.wstring()));
    std::vector<unsigned char> line(static_cast<size_t>(header.BytesPerLine), 0);
    for (int row = 0; row < shape.height * shape.colorCount; ++row)
        EXPECT_TRUE(generator.AddLineData(line.data(), static_cast<int>(line.size())));
    EXPECT_TRUE(generator.Close());
    return path.wstring();
}

// The job record of a raster file with the shape, holding the three colour groups.
inline std::shared_ptr<JobInformation> Job_Make(const SJobShape& shape, const std::wstring& path)
{
    namespace pt = boost::property_tree;
    pt::ptree entry;
    entry.put("JobFileFullPath", StringUtils::wstring_2_string(path, CCharSetName::UTF_8));
    entry.put("SRipJobInfo.Width", shape.width);
    entry.put("SRipJobInfo.Height", shape.height);
    entry.put("SRipJobInfo.BitsPerPixel", shape.bitsPerPixel);
    entry.put("SRipJobInfo.XResolution", shape.xResolution);
    entry.put("SRipJobInfo.YResolution", shape.yResolution);
    entry.put("SRipJobInfo.ColorCount", shape.colorCount);
    entry.put("SRipJobInfo.PassNum", shape.passNum);
    entry.put("PassNum", shape.passNum);
    pt::ptree groups;
    for (const char* key : {"G4", "GV", "G2"})
    {
        pt::ptree group;
        group.put("ColorGroupKey", key);
        groups.add_child("ColorGroupRelativeInfo", group);
    }
    entry.add_child("ColorGroupRelativeInfo_Array", groups);
    auto job = std::make_shared<JobInformation>();
    EXPECT_TRUE(job->Deserialize({"JobInformation", entry}));
    return job;
}

class CTessalineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        Cart_Set();
        Unidir_Store(JobHorizonKey(), Unidir_Zero());
        ASSERT_TRUE(Tessaline::Initialize());
        CM_Helper::Recorder_Start();
    }

    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        CM_Helper::PostRefused_Set(false);
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
    }

    static CPrintParamGlobal& Param() { return Tessaline::PrintParam(); }

    // A RIP job of the shape stored in the job parameters (file written, record made).
    std::shared_ptr<JobInformation> Job_Store(const SJobShape& shape = {})
    {
        m_job = Job_Make(shape, Raster_Write(shape));
        Unidir_Store(JobHorizonKey(shape.xResolution), Unidir_Zero());
        Param().PrintType(EPrintType::Job_Scanning);
        EXPECT_TRUE(Param().JobInformation(m_job));
        return m_job;
    }

    // Job stored, then the print and print-way preparation.
    bool Job_Prepare(const SJobShape& shape = {})
    {
        Job_Store(shape);
        return Param().Print_Prepare() && Param().PrintWay_Prepare();
    }

    std::shared_ptr<JobInformation> m_job;
};
} // namespace tessalinetest
