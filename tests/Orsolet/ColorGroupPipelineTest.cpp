// The default style's thread on the real pipeline of the harness machine: Create builds the reader and
// the chain for a generated raster, and the records it emits equal, field for field and byte for byte,
// those the harness's record maker makes of the same job's board bands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CPrintParamGlobal.h"
#include "ColorGroupSupport.h"
#include "JobInformation.h"
#include "PipelineDriver.h"
#include "Tessaline.h"

using namespace orsolettest;

namespace
{
// A record with every field the senders read, its bytes as a hash.
std::string Record_Full(const BandInfo_Base& record)
{
    std::string text = Record_Text(record);
    if (record.type() != EBandInfoType::PrintData)
        return text;
    const CBandData::SProperty& g = record.bandData_Property();
    const CBandData::SProperty_1& a = record.bandData_Property_1();
    const ExpandBuffer& bytes = record.expandBuffer();
    const std::string data(reinterpret_cast<const char*>(bytes.m_buffer), size_t(bytes.m_validLen));
    text += " " + std::to_string(g.Width) + "x" + std::to_string(g.Height) + "x" + std::to_string(g.BitsPerPixel) +
            " bpl=" + std::to_string(g.BytesPerLine) + " x=" + std::to_string(a.XOffset) +
            " pass=" + std::to_string(a.xPassIndex) + "/" + std::to_string(a.yPassIndex) +
            " colour=" + std::to_string(a.ColorIndex) + " unit=" + std::to_string(a.UnitId) +
            " empty=" + std::to_string(a.empty) + " bytes=" + std::to_string(bytes.m_validLen) + "#" +
            std::to_string(std::hash<std::string>()(data));
    return text;
}

class ColorGroupPipeline : public ColorGroupTest
{
};
} // namespace

TEST_F(ColorGroupPipeline, DefaultStyleRecordsEqualTheHarnessRecordMaker)
{
    pipeline::SMachine machine;
    machine.colours = 2;
    machine.nozzlesPerUnit = 16;
    machine.passNum = 2;
    ASSERT_TRUE(Job_Prepare(machine, 40, 300));
    SAxisFlags flags;
    flags.firstMove = true;
    flags.afterPrint = EAxisPosition::Space_Without_Backward;
    AxisFlags_Set(flags);

    std::vector<std::string> thread;
    {
        std::unique_ptr<RipFile_Data_ColorGroup_Machine> group = Thread_Make(EStyle::Ve1);
        ASSERT_TRUE(group->Create(pipeline::GroupKey(0)));
        CDrain drain(*group);
        EXPECT_TRUE(drain.Complete());
        for (const BandInfo_Base& record : drain.Copies())
            thread.push_back(Record_Full(record));
        EXPECT_TRUE(group->I_Wait_Exit(60000));
    }

    std::vector<std::string> harness;
    {
        pipeline::CColourGroupChain chain;
        std::string error;
        ASSERT_TRUE(chain.Create(pipeline::GroupKey(0), error)) << error;
        CPrintParamGlobal& param = Tessaline::PrintParam();
        pipeline::CBandRecordMaker maker(param.PulsePerPixel_of_CurStepMotor(), param.VirtualJobHeight_Get(),
                                         param.JobInformation()->ColorGroupCount_Get() > 1,
                                         [&](const BandInfo_Base& record) {
                                             harness.push_back(Record_Full(record));
                                             return true;
                                         });
        for (;;)
        {
            bool ended = false;
            CBandData* band = chain.Next(100, ended);
            if (band == nullptr)
            {
                if (ended)
                    break;
                continue;
            }
            ASSERT_TRUE(maker.Band(*band));
            ASSERT_TRUE(chain.GiveBack(band));
        }
        ASSERT_TRUE(maker.End());
        EXPECT_TRUE(chain.End());
    }
    ASSERT_GT(harness.size(), 4u);
    EXPECT_EQ(harness.front().rfind("move Y dist=", 0), 0u) << harness.front();
    ASSERT_EQ(thread.size(), harness.size());
    for (size_t i = 0; i < thread.size(); ++i)
        EXPECT_EQ(thread[i], harness[i]) << "record " << i;
}
