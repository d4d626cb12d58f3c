// The unit-data rotation chain of a colour group: when it is needed, which rotation each data-procedure
// kind takes, the refusals, and a run on unit pools fed by the test in which every unit band reaches the
// rotation stages (the preparation thread takes none) and every band goes back to its pool once.
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include "CPrintParamGlobal.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"
#include "URotate_Hardware.h"
#include "URotate_Software.h"
#include "UnitData2RotateData.h"
#include "UnitStageTestSupport.h"

using namespace unitstagetest;
using settingstest::CErrorLogMark;

namespace
{
class UnitData2RotateDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // Group "GL": colour 0 with two heads, the first of two units; ids 10, 11, 12.
        CColorGroupInfo group;
        group.Key = L"GL";
        group.ColorInfo = L"K";
        group.Attribute.YPrintDir = EDirectionGeneral::Negative;
        group.Items = {{0, 0, 0, 10, 1}, {0, 0, 1, 11, 1}, {0, 1, 0, 12, 1}};
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
        ASSERT_TRUE(Tessaline::Initialize());
        ASSERT_TRUE(Tessaline::PrintParam().Init_ColorGroupInfo(L"GL"));
        ASSERT_TRUE(Tessaline::PrintParam().JobInformation(Job({"GL"})));
    }

    void TearDown() override
    {
        Tessaline::UnInitialize();
        GC_Helper::Store_Reload();
    }

    static std::shared_ptr<JobInformation> Job(const std::vector<std::string>& keys)
    {
        namespace pt = boost::property_tree;
        pt::ptree entry, groups;
        for (const std::string& key : keys)
        {
            pt::ptree g;
            g.put("ColorGroupKey", key);
            groups.add_child("ColorGroupRelativeInfo", g);
        }
        entry.add_child("ColorGroupRelativeInfo_Array", groups);
        auto job = std::make_shared<JobInformation>();
        EXPECT_TRUE(job->Deserialize({"JobInformation", entry}));
        return job;
    }

    static void Kind_Set(int kind)
    {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_DataProcedureKind] = kind;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    }
};
} // namespace

TEST_F(UnitData2RotateDataTest, NeededForTheLoFamilyKindsOnly)
{
    for (int kind : {0, 10, 11, 12, 13, 14, 15})
    {
        Kind_Set(kind);
        EXPECT_EQ(UnitData2RotateData::need_create(), kind >= 11 && kind <= 14) << kind;
    }
}

TEST_F(UnitData2RotateDataTest, RefusesOtherKindsEmptyListsAndUnknownUnits)
{
    auto pool = Pool_Filled({}, true, {0, 0, 0}, 1);
    auto stray = Pool_Filled({}, true, {3, 0, 0}, 1); // no unit at colour 3
    struct SCase
    {
        const char* name;
        int kind;
        std::vector<CBandDataQueueBuffer*> inputs;
        const char* log;
    };
    const std::vector<SCase> cases = {
        {"kind 10", 10, {pool.get()}, "failure: data procedure kind 10"},
        {"no pool", 11, {}, "failure: no unit pool"},
        {"unknown unit, software", 12, {pool.get(), stray.get()}, "failure: no unit at colour 3"},
        {"unknown unit, hardware", 13, {pool.get(), stray.get()}, "failure: no unit at colour 3"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Kind_Set(c.kind);
        CErrorLogMark mark;
        UnitData2RotateData chain;
        EXPECT_FALSE(chain.Create({c.inputs}));
        EXPECT_TRUE(mark.Has(c.log)) << mark.Text();
        chain.Stop();
        EXPECT_TRUE(chain.Wait_Exit(10000));
    }
    // A job record without the group gives no mirror flag for the hardware rotation.
    ASSERT_TRUE(Tessaline::PrintParam().JobInformation(Job({"Other"})));
    Kind_Set(11);
    UnitData2RotateData chain;
    CErrorLogMark mark;
    EXPECT_FALSE(chain.Create({{pool.get()}}));
    EXPECT_TRUE(mark.Has("failure: unit or mirror")) << mark.Text();
}

TEST_F(UnitData2RotateDataTest, EachKindRotatesEveryUnitBandOnce)
{
    struct SCase
    {
        int kind;
        bool hardware;
    };
    // Kind 14 takes the software rotation here (the colour-to-unit chain rotates it in hardware).
    for (const SCase& c : {SCase{11, true}, SCase{12, false}, SCase{13, true}, SCase{14, false}})
    {
        SCOPED_TRACE(c.kind);
        Kind_Set(c.kind);
        const std::vector<SDataLocation> places = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
        std::vector<std::unique_ptr<CBandDataQueueBuffer>> pools;
        std::vector<std::vector<std::unique_ptr<CBandData>>> sent(places.size());
        std::vector<CBandDataQueueBuffer*> inputs;
        uint32_t seed = 300;
        for (size_t u = 0; u < places.size(); ++u)
        {
            std::vector<std::unique_ptr<CBandData>> bands;
            for (int b = 0; b < 3; ++b)
            {
                auto band = Band_Random(21 + b, 13, 2, 2, seed++);
                band->ScanDir_X(b % 2 ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right);
                band->UnitDir_Set(EUnitDirection::Forward);
                band->Index_Set(b);
                auto copy = std::make_unique<CBandData>();
                copy->clone_from(*band);
                sent[u].push_back(std::move(copy));
                bands.push_back(std::move(band));
            }
            pools.push_back(Pool_Filled(std::move(bands), true, places[u]));
            inputs.push_back(pools.back().get());
        }
        UnitData2RotateData chain;
        ASSERT_TRUE(chain.Create({inputs}));
        std::vector<CBandDataQueueBuffer*> outputs;
        ASSERT_TRUE(chain.OutputProcessor_Get(outputs));
        ASSERT_EQ(outputs.size(), places.size());
        for (size_t u = 0; u < places.size(); ++u)
        {
            EXPECT_EQ(outputs[u]->name(), c.hardware ? "URotate_Hardware" : "URotate_Software");
            std::vector<std::unique_ptr<CBandData>> got;
            const int64_t deadline = CTiberonClock::Now_ms() + 30000;
            while (CTiberonClock::Now_ms() < deadline)
            {
                CBandData* band = nullptr;
                if (outputs[u]->full_pop(band, 20))
                {
                    auto copy = std::make_unique<CBandData>();
                    copy->clone_from(*band);
                    got.push_back(std::move(copy));
                    ASSERT_TRUE(outputs[u]->empty_push(band, 100));
                    continue;
                }
                if (outputs[u]->complete_flag_get() && !outputs[u]->full_wait_pop(0))
                    break;
            }
            EXPECT_TRUE(outputs[u]->complete_flag_get());
            ASSERT_EQ(got.size(), sent[u].size()) << "unit " << u;
            for (size_t b = 0; b < got.size(); ++b)
            {
                const CBandData& source = *sent[u][b];
                EXPECT_EQ(got[b]->Index(), int(b));
                // Y direction 2, unit forward: rows run backwards; columns backwards left to right.
                CBandData expected;
                if (c.hardware)
                {
                    ASSERT_TRUE(URotate_Hardware::OriginUnit_2_AllocateDstUnit(source, expected));
                    ASSERT_TRUE(b % 2 ? URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexStart2End(source, expected)
                                      : URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(source, expected));
                }
                else
                {
                    ASSERT_TRUE(URotate_Software::OriginUnit_2_AllocateDstUnit(source, expected));
                    ASSERT_TRUE(b % 2 ? URotate_Software::Rotate_RowIndexEnd2Start_ColIndexStart2End(source, expected)
                                      : URotate_Software::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(source, expected));
                }
                EXPECT_EQ(Bytes(*got[b]), Bytes(expected)) << "unit " << u << " band " << b;
            }
        }
        EXPECT_TRUE(chain.Wait_Exit(10000));
        for (const auto& pool : pools)
            EXPECT_TRUE(Pool_AllBack(*pool));
    }
}

TEST_F(UnitData2RotateDataTest, DeletedWhileItsStagesWaitEndsCleanly)
{
    Kind_Set(13);
    // The pools never complete: the preparation and rotation threads wait on them.
    auto first = Pool_Filled(BandListOf(Band_Random(9, 4, 2, 2, 1)), false, {0, 0, 0}, 1);
    auto second = Pool_Filled({}, false, {0, 1, 0}, 1);
    {
        UnitData2RotateData chain;
        ASSERT_TRUE(chain.Create({{first.get(), second.get()}}));
        std::vector<CBandDataQueueBuffer*> outputs;
        ASSERT_TRUE(chain.OutputProcessor_Get(outputs));
        CBandData* band = nullptr;
        ASSERT_TRUE(outputs[0]->full_pop(band, 10000));
        ASSERT_TRUE(outputs[0]->empty_push(band, 100));
        chain.Stop();
        EXPECT_TRUE(chain.Wait_Exit(10000));
    }
    {
        UnitData2RotateData chain;
        ASSERT_TRUE(chain.Create({{first.get(), second.get()}}));
    }
    EXPECT_TRUE(Pool_AllBack(*first));
    EXPECT_TRUE(Pool_AllBack(*second));
}
