#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "BelcasterTestSupport.h"
#include "JobInformation.h"
#include "Serialize_JobInformation.h"

using namespace belcastertest;
using namespace settingstest;
namespace pt = boost::property_tree;

namespace
{
class JobXml : public CSettingsTest
{
};

pt::ptree Xml_Parse(const std::string& text)
{
    std::istringstream in(text);
    pt::ptree tree;
    pt::read_xml(in, tree);
    return tree;
}

// A fresh record read from one "JobInformation" element given as XML text.
bool Read(JobInformation& job, const std::string& children)
{
    const pt::ptree tree = Xml_Parse("<JobInformation>" + children + "</JobInformation>");
    return job.Deserialize(*tree.begin());
}
} // namespace

TEST_F(JobXml, RoundTripKeepsEveryFieldAndExactNumbers)
{
    JobInformation job;
    ASSERT_TRUE(job.Initialize(rastertest::Raster_Write("job.prt", Shape_Default())));
    job.PrintTimes(3);
    job.ScanMode_X(EScanMode_X::Right2Left);
    job.PrintUsedTime_ms(-12);
    job.Efficiency_M2_Per_Minute(1.0 / 3.0);
    job.IsPrinted_Set(true);
    job.CommonJobInfo({0.1f, 1e-7f, EMotorId::Y2, true, false});
    job.RegionConfig({true, 123456.789f, 0.3f, 3.4028235e38f, 1.17549435e-38f});
    job.CopyConfig({2, 5, 0.7f, 1.1f});
    ASSERT_TRUE(job.CustomColorParam_Operation_Set(L"ColorGroup_1", EColorCode::None, ECustomColorOperation::And) ||
                job.ColorGroupCount_Get() == 1);
    job.UsedNozzleCount_Fraction_set(L"ColorGroup_1", CFraction(5, 7));

    pt::ptree list;
    ASSERT_TRUE(job.Serialize(list));
    ASSERT_EQ(list.size(), 1u);
    JobInformation read;
    ASSERT_TRUE(read.Deserialize(*list.begin()));
    EXPECT_EQ(read.JobFileFullPath(), job.JobFileFullPath());
    EXPECT_EQ(read.RipJobInfo_Get().Width, job.RipJobInfo_Get().Width);
    EXPECT_EQ(read.RipJobInfo_Get().HeaderInfoSize, job.RipJobInfo_Get().HeaderInfoSize);
    EXPECT_EQ(read.CommonJobInfo(), job.CommonJobInfo());
    EXPECT_EQ(read.PassNum(), job.PassNum());
    EXPECT_EQ(read.PrintTimes(), 3);
    EXPECT_EQ(read.ScanMode_X(), EScanMode_X::Right2Left);
    EXPECT_EQ(read.PrintUsedTime_ms(), -12);
    EXPECT_EQ(read.Efficiency_M2_Per_Minute(), 1.0 / 3.0);
    EXPECT_TRUE(read.IsPrinted_Get());
    EXPECT_EQ(read.RipColorInfoList_Get(), job.RipColorInfoList_Get());
    EXPECT_EQ(read.colorDensityParamArray(), job.colorDensityParamArray());
    EXPECT_EQ(read.RegionConfig(), job.RegionConfig());
    EXPECT_EQ(read.CopyConfig(), job.CopyConfig());
    EXPECT_EQ(read.PrintWayKey_Get(), job.PrintWayKey_Get());
    EXPECT_EQ(read.ColorGroupRelativeInfo_List(), job.ColorGroupRelativeInfo_List());

    // The written order follows the record's layout.
    const pt::ptree& element = list.begin()->second;
    std::vector<std::string> names;
    for (const auto& child : element)
        names.push_back(child.first);
    EXPECT_EQ(names, (std::vector<std::string>{"JobFileFullPath", "SRipJobInfo", "CommonJobInfo", "PassNum", "PrintTimes",
                                               "ScanMode_X", "PrintUsedTime_ms", "Efficiency_M2_Per_Minute", "IsPrinted",
                                               "RipColorCode_Array", "ColorDensity_Array", "SRegionConfig", "SCopyConfig",
                                               "PrintWayKey", "ColorGroupRelativeInfo_Array"}));
}

TEST_F(JobXml, EmptyListsAndTrimmedTexts)
{
    JobInformation job;
    pt::ptree list;
    ASSERT_TRUE(job.Serialize(list));
    EXPECT_TRUE(list.begin()->second.get_child("RipColorCode_Array").empty());
    EXPECT_TRUE(list.begin()->second.get_child("ColorGroupRelativeInfo_Array").empty());

    JobInformation read;
    ASSERT_TRUE(Read(read, "<JobFileFullPath>  /a b/c.prt \t</JobFileFullPath><PrintWayKey> W1 </PrintWayKey>"
                           "<ColorGroupRelativeInfo_Array><ColorGroupRelativeInfo><ColorGroupKey>G1</ColorGroupKey>"
                           "</ColorGroupRelativeInfo></ColorGroupRelativeInfo_Array>"
                           "<ColorGroupRelativeInfo_Array><ColorGroupRelativeInfo/></ColorGroupRelativeInfo_Array>"));
    EXPECT_EQ(read.JobFileFullPath(), L"/a b/c.prt");

    // A path that GBK cannot hold survives: it is stored as UTF-8.
    JobInformation unicode;
    ASSERT_TRUE(Read(unicode, "<JobFileFullPath>/jobs/\xC3\x84\xE4\xB8\xAD\xF0\x9F\x96\xA8.prt</JobFileFullPath>"));
    EXPECT_EQ(unicode.JobFileFullPath(), L"/jobs/\u00C4\u4E2D\U0001F5A8.prt");
    pt::ptree written;
    ASSERT_TRUE(unicode.Serialize(written));
    EXPECT_EQ(written.begin()->second.get<std::string>("JobFileFullPath"), "/jobs/\xC3\x84\xE4\xB8\xAD\xF0\x9F\x96\xA8.prt");
    EXPECT_EQ(read.PrintWayKey_Get(), L"W1");
    ASSERT_EQ(read.ColorGroupCount_Get(), 2);
    EXPECT_EQ(read.ColorGroupKey_Get(0), L"G1");
}

TEST_F(JobXml, FallbacksAndEnumWords)
{
    CErrorLogMark log;
    JobInformation job;
    job.CommonJobInfo({5.0f, 6.0f, EMotorId::X, true, true});
    ASSERT_TRUE(Read(job, "<ScanMode_X>bidirection</ScanMode_X><CommonJobInfo><X_Origin>abc</X_Origin></CommonJobInfo>"
                          "<SCopyConfig><xCopyCount>abc</xCopyCount><yCopySpace_mm>2.5</yCopySpace_mm></SCopyConfig>"
                          "<SRipJobInfo><Width>9</Width><Depth>1</Depth></SRipJobInfo>"
                          "<RipColorCode_Array><SubItem>K</SubItem><Other/><SubItem>S9</SubItem></RipColorCode_Array>"
                          "<IsPrinted>1</IsPrinted>"));
    EXPECT_EQ(job.ScanMode_X(), EScanMode_X::None);
    EXPECT_TRUE(log.Has("can not match the enum string : bidirection"));
    EXPECT_EQ(job.CommonJobInfo(), (SCommonJobInfo{0.0f, 0.0f, EMotorId::Y, false, false}));
    EXPECT_EQ(job.CopyConfig(), (SCopyConfig{1, 1, 0.0f, 2.5f}));
    EXPECT_EQ(job.RipJobInfo_Get().Width, 9);
    EXPECT_TRUE(log.Has("elementName =Depth"));
    EXPECT_TRUE(log.Has("node name : Other"));
    EXPECT_EQ(job.RipColorInfoList_Get(), (std::vector<EColorCode>{EColorCode::K, EColorCode::S9}));
    EXPECT_TRUE(job.IsPrinted_Get());

    ASSERT_TRUE(Read(job, "<CommonJobInfo><StepMotor></StepMotor></CommonJobInfo>"));
    EXPECT_EQ(job.CommonJobInfo().StepMotor, EMotorId::None);
}

TEST_F(JobXml, StrictConversionsThrow)
{
    for (const char* children : {"<IsPrinted>yes</IsPrinted>", "<SRegionConfig><X_mm>abc</X_mm></SRegionConfig>",
                                 "<PassNum>4x</PassNum>", "<SRipJobInfo><Height> </Height></SRipJobInfo>",
                                 "<Efficiency_M2_Per_Minute>fast</Efficiency_M2_Per_Minute>"})
    {
        SCOPED_TRACE(children);
        JobInformation job;
        EXPECT_THROW(Read(job, std::string("<PrintTimes>7</PrintTimes>") + children), pt::ptree_bad_data);
        EXPECT_EQ(job.PrintTimes(), 7);
    }
}

TEST_F(JobXml, ValuesOutsideTheTablesAreWrittenAsNone)
{
    JobInformation job;
    ASSERT_TRUE(Read(job, "<RipColorCode_Array><SubItem>K</SubItem></RipColorCode_Array>"));
    job.ScanMode_X(static_cast<EScanMode_X>(7));
    CErrorLogMark log;
    pt::ptree list;
    ASSERT_TRUE(job.Serialize(list));
    EXPECT_EQ(list.begin()->second.get<std::string>("ScanMode_X"), "None");
    EXPECT_TRUE(log.Has("failure"));
}

TEST_F(JobXml, UnreadableFractionFailsTheRead)
{
    JobInformation job;
    CErrorLogMark log;
    EXPECT_FALSE(Read(job, "<ColorGroupRelativeInfo_Array><ColorGroupRelativeInfo><ColorGroupKey>G</ColorGroupKey>"
                           "<usedNozzleCount><numerator>1</numerator><denominator>0</denominator></usedNozzleCount>"
                           "</ColorGroupRelativeInfo></ColorGroupRelativeInfo_Array>"));
    EXPECT_TRUE(log.Has("failure"));
}

namespace
{
// The text the tree's own translator gives a value: what the job list file held before its records
// were formed without it.
template <class T>
std::string JobXml_TreeText(T value)
{
    pt::ptree leaf;
    leaf.put_value(value);
    return leaf.data();
}

// The whole-tree writer of the settings base, beside the list's own record-by-record one.
class JobXml_List : public Serialize_JobInformation
{
public:
    bool WholeTree_Text(std::string& text) const
    {
        return BoostXmlSerialize_Base::Document_Write([&text](const void* data, std::size_t n) {
            text.append(static_cast<const char*>(data), n);
            return true;
        });
    }
};

// A record with every field set to odd values, its path with characters XML escapes and non-ASCII.
std::shared_ptr<JobInformation> JobXml_OddRecord(int i)
{
    auto job = std::make_shared<JobInformation>();
    const std::string n = std::to_string(i);
    if (!Read(*job, "<JobFileFullPath>/jobs/a&amp;b &lt;c&gt; &quot;q&quot; &apos;p&apos; \xC3\x84\xE4\xB8\xAD " + n +
                        ".prt</JobFileFullPath><PrintWayKey>W" + std::to_string(i % 3) + "</PrintWayKey><SRipJobInfo><Width>" +
                        std::to_string(7919 * i) + "</Width><Height>" + std::to_string(2147483647 - i) +
                        "</Height></SRipJobInfo><RipColorCode_Array><SubItem>C</SubItem><SubItem>K</SubItem>"
                        "<SubItem>S9</SubItem></RipColorCode_Array><ColorGroupRelativeInfo_Array><ColorGroupRelativeInfo>"
                        "<ColorGroupKey>G&amp;" + n + "</ColorGroupKey><IsMirrorX>true</IsMirrorX></ColorGroupRelativeInfo>"
                        "</ColorGroupRelativeInfo_Array>"))
        return nullptr;
    job->PassNum(i % 8 + 1);
    job->PrintTimes(i);
    job->ScanMode_X(i % 2 ? EScanMode_X::Right2Left : EScanMode_X::Left2Right);
    job->PrintUsedTime_ms(i % 2 ? -i : std::numeric_limits<int>::max() - i);
    job->Efficiency_M2_Per_Minute(1.0 / (i + 3) * (i % 2 ? -1e-300 : 1e300));
    job->IsPrinted_Set(i % 2 == 0);
    job->CommonJobInfo({0.1f * static_cast<float>(i), 1e-7f / static_cast<float>(i + 1), EMotorId::Y2, i % 2 == 0, i % 3 == 0});
    job->RegionConfig({i % 2 == 0, 123456.789f + static_cast<float>(i), 0.3f, 3.4028235e38f, 1.17549435e-38f});
    job->CopyConfig({i % 5 + 1, 2, 0.7f * static_cast<float>(i), 1.1f});
    job->UsedNozzleCount_Fraction_set(L"G&" + std::to_wstring(i), CFraction(i + 1, 7));
    return job;
}
} // namespace

// The list written record by record holds exactly the text the whole-tree writer gives for the same
// records, over several hundred odd ones, and for an empty list.
TEST_F(JobXml, TheListIsWrittenAsTheWholeTreeWriterWritesIt)
{
    for (const int count : {0, 1, 450})
    {
        JobXml_List list;
        for (int i = 0; i < count; ++i)
        {
            const std::shared_ptr<JobInformation> job = JobXml_OddRecord(i);
            ASSERT_TRUE(job) << i;
            ASSERT_TRUE(list.JobInformation_Add(job, false));
        }
        std::string streamed;
        std::string whole;
        ASSERT_TRUE(list.Serialize_Text(streamed));
        ASSERT_TRUE(list.WholeTree_Text(whole));
        EXPECT_EQ(streamed.size(), whole.size()) << count << " records";
        const auto [at, unused] = std::mismatch(streamed.begin(), streamed.end(), whole.begin(), whole.end());
        EXPECT_TRUE(at == streamed.end()) << count << " records, first difference at byte " << (at - streamed.begin())
                                          << ": " << std::string(at, streamed.end()).substr(0, 80);
        if (count == 0)
        {
            EXPECT_NE(streamed.find("<JobInformation_Array/>"), std::string::npos);
        }
    }
}

// Every number of a record is written as the tree's translator writes it: integers at their ends,
// floats and doubles that need all their digits, zero, negative zero, the smallest and largest.
TEST_F(JobXml, NumbersAreWrittenAsTheTreeTranslatorWritesThem)
{
    const struct
    {
        float x;
        double efficiency;
        int ms;
    } cases[] = {
        {0.0f, 0.0, 0},
        {-0.0f, -0.0, -1},
        {0.1f, 1.0 / 3.0, std::numeric_limits<int>::max()},
        {1e-7f, 1e-300, std::numeric_limits<int>::min()},
        {3.4028235e38f, 1.7976931348623157e308, 42},
        {1.17549435e-38f, 4.9e-324, -2147483647},
        {123456.789f, 123456789012345678.0, 100000},
        {16777217.0f, 0.1 + 0.2, 7},
    };
    for (const auto& c : cases)
    {
        JobInformation job;
        job.CommonJobInfo({c.x, -c.x, EMotorId::Y, false, false});
        job.Efficiency_M2_Per_Minute(c.efficiency);
        job.PrintUsedTime_ms(c.ms);
        pt::ptree list;
        ASSERT_TRUE(job.Serialize(list));
        const pt::ptree& element = list.begin()->second;
        EXPECT_EQ(element.get<std::string>("CommonJobInfo.X_Origin"), JobXml_TreeText(c.x));
        EXPECT_EQ(element.get<std::string>("CommonJobInfo.Y_Origin"), JobXml_TreeText(-c.x));
        EXPECT_EQ(element.get<std::string>("Efficiency_M2_Per_Minute"), JobXml_TreeText(c.efficiency));
        EXPECT_EQ(element.get<std::string>("PrintUsedTime_ms"), JobXml_TreeText(c.ms));
        EXPECT_EQ(element.get<std::string>("SRipJobInfo.Width"), JobXml_TreeText(job.RipJobInfo_Get().Width));
    }
}
