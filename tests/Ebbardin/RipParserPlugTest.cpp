// The plug layer on tiny generated files, with colour layouts and the X origin from the settings store.
#include <gtest/gtest.h>

#include <filesystem>

#include "CAutoRipParserPlug.h"
#include "CBandData.h"
#include "CRipParserPlug_Formats.h"
#include "CRipParser_Base.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "ELocationType_X.h"
#include "Ebbardin.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Ostraval.h"
#include "RasterTestFile.h"
#include "RipPlug_Factory.h"

using namespace rastertest;

namespace
{
struct PlugDeleter
{
    void operator()(CRipParserPlug_Base* plug) const { RipPlug_Factory::Plug_Release(plug); }
};
using PlugPtr = std::unique_ptr<CRipParserPlug_Base, PlugDeleter>;

class RipParserPlugTest : public ::testing::Test
{
protected:
    void SetUp() override { GC_Helper::Store_Reload(); }
    void TearDown() override { GC_Helper::Store_Reload(); }

    static void Origin_Set(ELocationType_X side)
    {
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = side;
        GC_Helper::MotorParam().MotorOriginType_Set(origin, false);
    }
};

void ExpectRows(const CBandData& band, int firstLine, int step, int plane, int bytesPerLine)
{
    for (int row = 0; row < band.Height(); ++row)
        for (int b = 0; b < bytesPerLine; ++b)
            ASSERT_EQ(band.m_buffer[int64_t(row) * band.BytesPerLine() + b], BodyByte(firstLine + step * row, plane, b))
                << "row " << row << " byte " << b;
}
} // namespace

TEST_F(RipParserPlugTest, EveryFormatGetsItsPlugAndAdjustedRecord)
{
    struct SCase
    {
        uint32_t magic;
        bool scanModeFromHeader;
    } cases[] = {{0x4557524B, true}, {0x41564F51, true}, {0x5555, false}, {0xFFFF, false},
                 {0x0, false},       {0x6D626F71, false}, {0x18022502, false}};
    for (const auto& c : cases)
    {
        SRasterShape shape;
        shape.magic = c.magic;
        shape.printDirection = 0;
        PlugPtr plug(RipPlug_Factory::Plug_Create(Raster_Write("p.prt", shape), false));
        ASSERT_TRUE(plug) << std::hex << c.magic;
        EXPECT_EQ(uint32_t(plug->RipParser().RipFileHeadType()), c.magic);
        // Origin on the left (the default): a one-direction job prints left to right.
        EXPECT_EQ(plug->JobInfo().PrintDirection, c.scanModeFromHeader ? 1 : 3) << std::hex << c.magic;
        EXPECT_EQ(plug->JobInfo().HeaderByte53, c.scanModeFromHeader ? 0x5A : 0);
        EXPECT_EQ(plug->ColorCode_list(),
                  (std::vector<EColorCode>{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K}));
    }
    SRasterShape shape;
    shape.magic = 0x0004531B;
    EXPECT_FALSE(PlugPtr(RipPlug_Factory::Plug_Create(Raster_Write("f90.prt", shape), false)));
}

TEST_F(RipParserPlugTest, ScanModeFollowsTheXOrigin)
{
    SRasterShape shape;
    shape.magic = 0x41564F51;
    const struct
    {
        int printDirection;
        ELocationType_X origin;
        int scanMode;
    } cases[] = {{0, ELocationType_X::Left, 1},  {0, ELocationType_X::Right, 2}, {0, ELocationType_X::None, 2},
                 {1, ELocationType_X::Left, 3},  {7, ELocationType_X::Right, 3}};
    for (const auto& c : cases)
    {
        Origin_Set(c.origin);
        shape.printDirection = c.printDirection;
        const std::wstring path = Raster_Write("dir.prt", shape);
        SRipJobInfo adjusted, raw;
        ASSERT_TRUE(Ebbardin::JobInfo_Get_ByPath(path.c_str(), adjusted));
        ASSERT_TRUE(Ostraval::JobInfo_Get_ByPath(path.c_str(), raw));
        EXPECT_EQ(adjusted.PrintDirection, c.scanMode) << c.printDirection << " " << int(c.origin);
        EXPECT_EQ(raw.PrintDirection, c.printDirection);
    }
}

TEST_F(RipParserPlugTest, ReadsByColourCode)
{
    std::vector<SColorLayout> layouts = {{false, 0x5555, 4, {int32_t(EColorCode::K), int32_t(EColorCode::C),
                                                             int32_t(EColorCode::M), int32_t(EColorCode::Y)}},
                                         {true, 0, 4, {int32_t(EColorCode::W), 52, 53, 54}}};
    GC_Helper::DPOption().ColorLayout_list_Set(layouts, false);
    SRasterShape shape;
    shape.magic = 0x5555;
    CAutoRipParserPlug holder;
    ASSERT_TRUE(holder.Open(Raster_Write("c.prt", shape)));
    EXPECT_EQ(holder.ColorInfoList(),
              (std::vector<EColorCode>{EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y}));
    CRipParserPlug_Base& plug = holder.ParserPlug();
    EXPECT_EQ(plug.ColorCode_2_Index(EColorCode::M), 2);
    EXPECT_EQ(plug.ColorCode_2_Index(EColorCode::W), -1);

    CBandData band;
    ASSERT_TRUE(plug.BandData_Read_Forward(EColorCode::K, 5, band)); // the current colour: no seek
    ExpectRows(band, 0, 1, 0, 10);
    ASSERT_TRUE(plug.BandData_Read_Backward(EColorCode::Y, 5, band));
    ExpectRows(band, 4, -1, 3, 10);
    EXPECT_EQ(plug.CurLineIndex(), 0);
    ASSERT_TRUE(plug.BandData_Read_Forward(EColorCode::C, 3, band));
    ExpectRows(band, 0, 1, 1, 10);

    // A colour the job does not hold fails instead of reading a plane that is not there.
    EXPECT_FALSE(plug.BandData_Read_Forward(EColorCode::W, 1, band));
    EXPECT_FALSE(plug.BandData_Read_Backward(EColorCode::None, 1, band));
    EXPECT_EQ(plug.RipParser().CurColorIndexInRipData(), 1);

    // Another header type falls to the layout for any format.
    shape.magic = 0xFFFF;
    CAutoRipParserPlug other;
    ASSERT_TRUE(other.Open(Raster_Write("d.prt", shape)));
    EXPECT_EQ(other.ColorInfoList().front(), EColorCode::W);
}

TEST_F(RipParserPlugTest, MissingOrShortColourLayoutsRefuseTheFile)
{
    SRasterShape shape;
    shape.colorCount = 3; // no default layout for 3 colours
    const std::wstring path = Raster_Write("three.prt", shape);
    EXPECT_FALSE(PlugPtr(RipPlug_Factory::Plug_Create(path, false)));
    EXPECT_FALSE(ErrorLog_Contains("no colour layout for header type 0x4557524B with 3 colours"));
    EXPECT_FALSE(PlugPtr(RipPlug_Factory::Plug_Create(path, true)));
    EXPECT_TRUE(ErrorLog_Contains("no colour layout for header type 0x4557524B with 3 colours"));

    // A layout in the settings that names fewer colours than its count.
    GC_Helper::DPOption().ColorLayout_list_Set({{true, 0, 3, {int32_t(EColorCode::K), int32_t(EColorCode::C)}}}, false);
    EXPECT_FALSE(PlugPtr(RipPlug_Factory::Plug_Create(path, true)));
    EXPECT_TRUE(ErrorLog_Contains("failure: 2 colour codes deduced for 3 planes"));
}

// The plug layer takes exactly the names the readers take, and says why it refuses the others.
TEST_F(RipParserPlugTest, FileNameExtensionsFollowTheReaders)
{
    const SRasterShape shape;
    const struct
    {
        const char* name;
        const char* extension; // the one named in the refusal; null when the file opens
    } cases[] = {{"a.prt", nullptr},  {"b.PRN", nullptr},    {"c.Prt", nullptr}, {"d.prt.2", ".2"},
                 {"e.prt2", ".prt2"}, {"f.prt.bak", ".bak"}, {"noext", ""},      {"g.tif", ".tif"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::wstring path = Raster_Write(c.name, shape);
        CAutoRipParserPlug holder;
        EXPECT_EQ(holder.Open(path), c.extension == nullptr);
        if (c.extension)
        {
            EXPECT_TRUE(ErrorLog_Contains("failure: " + FileHelper::native_path_get(path) +
                                          ": the file name extension \"" + c.extension +
                                          "\" is not one of a raster file"));
        }
    }
}

// Names in any script reach the reader through the plug and read by colour code.
TEST_F(RipParserPlugTest, NonAsciiPathsOpenAndRead)
{
    std::filesystem::create_directories("作业_Ü");
    SRasterShape shape;
    shape.magic = 0x5555;
    for (const char* name : {"打印_ÄÖ.prt", "作业_Ü/打印_ÄÖ.PRN"})
    {
        SCOPED_TRACE(name);
        const std::wstring path = Raster_Write(name, shape);
        CAutoRipParserPlug holder;
        ASSERT_TRUE(holder.Open(path));
        CBandData band;
        ASSERT_TRUE(holder.ParserPlug().BandData_Read_Forward(EColorCode::M, 3, band));
        ExpectRows(band, 0, 1, 1, 10);
        SRipJobInfo job;
        EXPECT_TRUE(Ebbardin::JobInfo_Get_ByPath(path.c_str(), job));
        EXPECT_EQ(job.PrintDirection, 3);
    }
}

TEST_F(RipParserPlugTest, MissingFileAndRelease)
{
    EXPECT_FALSE(PlugPtr(RipPlug_Factory::Plug_Create(std::filesystem::absolute("none.prt").wstring(), true)));
    EXPECT_TRUE(ErrorLog_Contains("failure: the file cannot be mapped for reading"));
    EXPECT_FALSE(ErrorLog_Contains("file does not exist : ")); // no reader was tried
    CRipParserPlug_Base* none = nullptr;
    EXPECT_TRUE(RipPlug_Factory::Plug_Release(none));
    SRipJobInfo job;
    EXPECT_FALSE(Ebbardin::JobInfo_Get_ByPath(L"none.prt", job));
    EXPECT_TRUE(RipPlug_Factory::Usage());
}

TEST_F(RipParserPlugTest, SettingsSurviveTheirFile)
{
    std::filesystem::create_directories("AssemblyData/Variable");
    SDPOption_Common common;
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = 9200;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, true));
    ASSERT_TRUE(GC_Helper::DPOption().ColorLayout_list_Set({{false, 0x18022502, 2, {1, 49}}}, true));
    SMotorOriginType origin;
    origin.X = ELocationType_X::Right;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::DPOption().Common().PrintDataServer_Port(), 9200);
    EXPECT_EQ(GC_Helper::DPOption().ColorLayout_list(), (std::vector<SColorLayout>{{false, 0x18022502, 2, {1, 49}}}));
    EXPECT_EQ(GC_Helper::DPOption().JobBits_list(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(GC_Helper::MotorParam().MotorOriginType().X, ELocationType_X::Right);
    std::filesystem::remove_all("AssemblyData");
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::DPOption().Common().PrintDataServer_Port(), 9100);
}
