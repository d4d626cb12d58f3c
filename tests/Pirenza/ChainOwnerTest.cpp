// The chain owner on a prepared colour group of three heads of two units: the chain each repair mode,
// data-procedure kind and X-pass variant builds with its pools in order, the stream end through the
// chain, deletion while the stages wait, a stage stopping at its first band, and what the owner hands the
// stages from the settings (overlap masks, the opposite-direction flags, the nozzle fraction).
#include <gtest/gtest.h>

#include "ChainTestSupport.h"
#include "CSerialize_DPConfig.h"
#include "OverlapMask.h"

using namespace chaintest;
using settingstest::CErrorLogMark;

namespace
{
class ChainOwner : public ChainFixture
{
};

std::vector<std::unique_ptr<CBandData>> Bands_Random(int count, int width, int height, int bits)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    for (int b = 0; b < count; ++b)
        bands.push_back(stagetest::Band_Random(width, height, bits, 2, 100u + b));
    return bands;
}
} // namespace

// Three heads of two units: 3 head pools, 6 unit pools and 6 last pools, in head then unit order.
TEST_F(ChainOwner, ShapesByRepairModeKindAndVariant)
{
    struct SCase
    {
        const char* what;
        int repairMode, kind, variant;
        bool created;
        const char* lastPool; // name of the last stage's pools
        int lastBands;        // bands in each: the X passes of the mask, or the rotation's one
    };
    const SCase cases[] = {
        {"by unit", 0, 0, 1, true, "CXPass_Normal", 2},
        {"by pixel", 0, 0, 2, true, "CXPass_Normal", 2},
        {"repair, by unit", 1, 0, 1, true, "CXPass_Normal", 2},
        {"repair, by pixel", 4, 5, 2, true, "CXPass_Normal", 2},
        {"kind 11", 0, 11, 1, true, "URotate_Hardware", 1},
        {"kind 12", 0, 12, 2, true, "URotate_Software", 1},
        {"kind 13, repair", 2, 13, 2, true, "URotate_Hardware", 1},
        {"kind 14", 0, 14, 1, true, "URotate_Hardware", 1},
        {"variant 0", 0, 0, 0, false, nullptr, 0},
        {"variant 3, repair", 1, 0, 3, false, nullptr, 0},
        // Word 4 also chooses the ink-stripe form, without which the unit X-pass has no stripe layout.
        {"kind 11, variant 0", 0, 11, 0, false, nullptr, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SMachine machine;
        machine.repairMode = c.repairMode;
        machine.kind = c.kind;
        machine.variant = c.variant;
        ASSERT_TRUE(Machine_Prepare(machine, 2));
        auto input = stagetest::Pool_Filled({}, stagetest::Location(0), false, 2);
        CErrorLogMark mark;
        {
            CColorData2UnitData owner;
            ASSERT_EQ(owner.Create(input.get()), c.created);
            EXPECT_EQ(owner.ExtractionStage_Exists(), c.repairMode != 0);
            const std::vector<CBandDataQueueBuffer*> heads = owner.HeadPools_Get();
            ASSERT_EQ(heads.size(), 3u);
            const std::vector<CBandDataQueueBuffer*> units = owner.UnitPools_Get();
            ASSERT_EQ(units.size(), 6u);
            for (int h = 0; h < 3; ++h)
            {
                EXPECT_EQ(heads[size_t(h)]->DataLocation().headIndex, h);
                EXPECT_EQ(heads[size_t(h)]->name(), "CColor2Head");
            }
            std::vector<CBandDataQueueBuffer*> last{nullptr};
            if (c.created)
            {
                ASSERT_TRUE(owner.OutputProcessor_Get(last));
                ASSERT_EQ(last.size(), 6u);
                for (int p = 0; p < 6; ++p)
                {
                    EXPECT_EQ(units[size_t(p)]->name(), "CHead2Unit");
                    for (CBandDataQueueBuffer* pool : {units[size_t(p)], last[size_t(p)]})
                    {
                        EXPECT_EQ(pool->DataLocation().colorIndex, 0);
                        EXPECT_EQ(pool->DataLocation().headIndex, p / 2);
                        EXPECT_EQ(pool->DataLocation().unitIndex, p % 2);
                    }
                    EXPECT_EQ(last[size_t(p)]->name(), c.lastPool);
                    EXPECT_EQ(last[size_t(p)]->capacity(), c.lastBands);
                }
            }
            else
            {
                EXPECT_TRUE(mark.Has("failure")) << mark.Text();
                // The failing stage's list exists, empty: its (no) pools are what the owner offers.
                EXPECT_TRUE(owner.OutputProcessor_Get(last));
                EXPECT_TRUE(last.empty());
            }
            owner.Stop();
            EXPECT_TRUE(owner.WaitExit(5000));
        }
        Tessaline::UnInitialize();
    }
}

TEST_F(ChainOwner, OutputsOfAnOwnerWithoutChainAreNone)
{
    CColorData2UnitData owner;
    std::vector<CBandDataQueueBuffer*> last{nullptr};
    EXPECT_FALSE(owner.OutputProcessor_Get(last));
    EXPECT_TRUE(last.empty());
    EXPECT_TRUE(owner.WaitExit(0));
    EXPECT_FALSE(owner.Create(nullptr));
}

// The end of the colour stream reaches every last pool and every stage ends by itself.
TEST_F(ChainOwner, StreamEndTravelsDownTheChain)
{
    for (const int kind : {0, 11, 12})
    {
        SCOPED_TRACE("kind " + std::to_string(kind));
        SMachine machine;
        machine.kind = kind;
        machine.bitsPerPixel = 2;
        ASSERT_TRUE(Machine_Prepare(machine, 2));
        auto input = stagetest::Pool_Filled(Bands_Random(2, 40, 72, 2), stagetest::Location(0), true);
        {
            CColorData2UnitData owner;
            ASSERT_TRUE(owner.Create(input.get()));
            std::vector<CBandDataQueueBuffer*> last;
            ASSERT_TRUE(owner.OutputProcessor_Get(last));
            std::vector<std::vector<std::unique_ptr<CBandData>>> bands;
            ASSERT_TRUE(Drain(last, bands));
            for (const auto& unit : bands)
                EXPECT_EQ(unit.size(), 4u); // two bands of two passes
            EXPECT_TRUE(owner.WaitExit(60000));
        }
        EXPECT_EQ(input->empty_element_count(), 2);
        Tessaline::UnInitialize();
    }
}

// Deleted while every stage waits on a full pool or an unfinished stream (no Stop, no WaitExit): the
// stages end, and every band is back in the pool it belongs to.
TEST_F(ChainOwner, DeletedWhileItsStagesWait)
{
    for (const int repairMode : {0, 1})
        for (const int kind : {0, 11})
        {
            SCOPED_TRACE("repair " + std::to_string(repairMode) + ", kind " + std::to_string(kind));
            SMachine machine;
            machine.repairMode = repairMode;
            machine.kind = kind;
            ASSERT_TRUE(Machine_Prepare(machine, 2));
            auto input = stagetest::Pool_Filled(Bands_Random(6, 48, 72, 1), stagetest::Location(0), false);
            {
                CColorData2UnitData owner;
                ASSERT_TRUE(owner.Create(input.get()));
                std::vector<CBandDataQueueBuffer*> last;
                ASSERT_TRUE(owner.OutputProcessor_Get(last));
                // Nobody drains: wait until the last pools are full, so every stage waits somewhere.
                const int64_t deadline = CTiberonClock::Now_ms() + 60000;
                bool full = false;
                while (!full && CTiberonClock::Now_ms() < deadline)
                {
                    full = true;
                    for (CBandDataQueueBuffer* pool : last)
                        full = full && pool->full_element_count() == pool->capacity();
                    CTiberonClock::Sleep_ms(5);
                }
                EXPECT_TRUE(full);
            }
            EXPECT_EQ(input->empty_element_count() + input->full_element_count(), 6);
            Tessaline::UnInitialize();
        }
}

// With repair on, a mask of 3 X passes is one the band extraction refuses: the extraction stage stops
// at its first band; Stop and WaitExit end the rest.
TEST_F(ChainOwner, ThreeXPassesStopTheExtractionStage)
{
    SMachine machine;
    machine.repairMode = 1;
    ASSERT_TRUE(Machine_Prepare(machine, 3));
    auto input = stagetest::Pool_Filled(Bands_Random(1, 48, 72, 1), stagetest::Location(0), true);
    CErrorLogMark mark;
    CColorData2UnitData owner;
    ASSERT_TRUE(owner.Create(input.get()));
    const int64_t deadline = CTiberonClock::Now_ms() + 60000;
    while (!mark.Has("m_processState = 7") && CTiberonClock::Now_ms() < deadline)
        CTiberonClock::Sleep_ms(5);
    EXPECT_TRUE(mark.Has("m_processState = 7")) << mark.Text();
    std::vector<CBandDataQueueBuffer*> last;
    ASSERT_TRUE(owner.OutputProcessor_Get(last));
    for (CBandDataQueueBuffer* pool : last)
        EXPECT_FALSE(pool->complete_flag_get());
    owner.Stop();
    EXPECT_TRUE(owner.WaitExit(5000));
}

// Overlap masks: a head end without shared lines gets none; each mask has the end's shared lines, the
// abandoned nozzles of the two heads as stored (head -1 has none) and the ink share by Y direction.
TEST_F(ChainOwner, OverlapMasksFollowTheStoredOverlaps)
{
    for (const int yDirection : {1, 2})
    {
        SCOPED_TRACE("Y direction " + std::to_string(yDirection));
        SMachine machine;
        machine.yDirection = yDirection;
        machine.nozzlesPerUnit = 40;
        // Head 0 shares 6 lines with head 1; head 1 none with head 2. Head 0 abandons 2 at its head end.
        machine.overlaps = {{L"P6", 0, 0, 6, 2, 1}, {L"P6", 0, 1, 0, 1, 0}};
        ASSERT_TRUE(Machine_Prepare(machine, 1));
        ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlapInkPercent_list_Set({{0, 30, 70}, {2, 20, 80}}, false));
        auto input = stagetest::Pool_Filled({}, stagetest::Location(0), false);
        CColorData2UnitData owner;
        ASSERT_TRUE(owner.Create(input.get()));
        const std::vector<CBandDataQueueBuffer*> heads = owner.HeadPools_Get();
        ASSERT_EQ(heads.size(), 3u);

        Head2Unit::SInParam param;
        ASSERT_TRUE(CColorData2UnitData::SParam_Head2Unit_Init(param, heads[0]));
        EXPECT_EQ(param.yDirection, yDirection);
        ASSERT_EQ(param.unitItems.size(), 2u);
        EXPECT_EQ(param.unitItems[1].unitId, 1);
        EXPECT_EQ(param.unitItems[1].height, 40);
        EXPECT_EQ(param.headOverlap.overlapNozzles_Head, 0);
        EXPECT_EQ(param.headOverlap.overlapNozzles_Tail, 6);
        EXPECT_EQ(param.overlapMask_head, nullptr);
        ASSERT_NE(param.overlapMask_tail, nullptr);
        // Tail end of head 0: head 1's head-end abandoned nozzles first, then head 0's tail end.
        EXPECT_EQ(param.overlapMask_tail->InParam().overlapNozzles, 6);
        EXPECT_EQ(param.overlapMask_tail->InParam().abandonNozzles_First, 1);
        EXPECT_EQ(param.overlapMask_tail->InParam().abandonNozzles_Second, 1);
        EXPECT_EQ(param.overlapMask_tail->InParam().inkPercent, yDirection == 1 ? 30 : 70);

        ASSERT_TRUE(CColorData2UnitData::SParam_Head2Unit_Init(param, heads[1]));
        EXPECT_EQ(param.headOverlap.overlapNozzles_Head, 6);
        ASSERT_NE(param.overlapMask_head, nullptr);
        EXPECT_EQ(param.overlapMask_head->InParam().abandonNozzles_First, 1);
        EXPECT_EQ(param.overlapMask_head->InParam().abandonNozzles_Second, 1);
        EXPECT_EQ(param.overlapMask_head->InParam().inkPercent, yDirection == 1 ? 80 : 20);
        EXPECT_EQ(param.overlapMask_tail, nullptr);

        ASSERT_TRUE(CColorData2UnitData::SParam_Head2Unit_Init(param, heads[2]));
        EXPECT_EQ(param.overlapMask_head, nullptr);
        EXPECT_EQ(param.overlapMask_tail, nullptr);
        owner.Stop();
        EXPECT_TRUE(owner.WaitExit(5000));
        Tessaline::UnInitialize();
    }
}

// The opposite-direction flags: bit 0 for colour groups with white when the option is on and the scan
// mode is not bidirectional, bit 1 for white and varnish units.
TEST_F(ChainOwner, OppositeDirectionFlagsByGroupUnitAndScanMode)
{
    struct SCase
    {
        const char* what;
        const wchar_t* colorInfo;
        EColorCode code;
        bool option;
        EScanMode_X mode;
        int flags;
    };
    const SCase cases[] = {
        {"white group, white unit", L"KW", EColorCode::W, true, EScanMode_X::Left2Right, 3},
        {"white group, varnish unit", L"WV", EColorCode::V, true, EScanMode_X::Right2Left, 3},
        {"white group, black unit", L"KW", EColorCode::K, true, EScanMode_X::Left2Right, 1},
        {"bidirectional", L"KW", EColorCode::W, true, EScanMode_X::Bidirection, 2},
        {"option off", L"KW", EColorCode::W, false, EScanMode_X::Left2Right, 0},
        {"no white in the group", L"KV", EColorCode::V, true, EScanMode_X::Left2Right, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SMachine machine;
        machine.colorInfo = c.colorInfo;
        machine.colorCode = c.code;
        ASSERT_TRUE(Machine_Prepare(machine, 2));
        SDPConfig_Common2 common2 = GC_Helper::DPConfig().CommonData_2();
        common2.EnableNegativeDirBand = c.option;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common2, false));
        ASSERT_TRUE(Param().XScanMode(c.mode));
        XPass_Base::SInParam param;
        ASSERT_TRUE(CColorData2UnitData::XPass_Base_SInParam_Create(0, 1, 1, param));
        EXPECT_EQ(param.negativeDirFlags, c.flags);
        EXPECT_EQ(param.unitId, 3);
        EXPECT_EQ(param.xScanMode, c.mode);
        Tessaline::UnInitialize();
    }
}

// The unit X-pass gets the nozzle-efficiency fraction of the unit's colour only when the job switches it
// on for the group; the mirror flag is the unit's or the job's.
TEST_F(ChainOwner, NozzleFractionAndMirrorFromUnitAndJob)
{
    SMachine machine;
    machine.unitMirror = {false, false, false, true, false, false};
    ASSERT_TRUE(Machine_Prepare(machine, 2));
    CFraction fraction(2, 3);
    fraction.UnitId_shutdown_list_Set({5});
    Nozzle_Efficiency efficiency;
    efficiency.ColorCode_vs_Fraction_list_Set({{EColorCode::K, fraction}});
    ASSERT_TRUE(GC_Helper::DPOption().nozzle_Efficiency_Set(efficiency, false));

    UXPass_Base::SInParam param;
    ASSERT_TRUE(CColorData2UnitData::UXPass_Base_SInParam_Create(0, 0, 1, param));
    EXPECT_EQ(param.nozzleFraction, CFraction());
    EXPECT_FALSE(param.mirror);
    ASSERT_TRUE(CColorData2UnitData::UXPass_Base_SInParam_Create(0, 1, 1, param));
    EXPECT_TRUE(param.mirror);

    ASSERT_TRUE(m_job->nozzle_Efficiency_set(L"P6", true));
    ASSERT_TRUE(m_job->IsMirror_X_Set(L"P6", true));
    ASSERT_TRUE(CColorData2UnitData::UXPass_Base_SInParam_Create(0, 0, 1, param));
    EXPECT_EQ(param.nozzleFraction, fraction);
    EXPECT_TRUE(param.mirror);
    EXPECT_EQ(param.headBaseValue, 360);

    // A unit the local-unit settings do not list cannot be built.
    ASSERT_TRUE(GC_Helper::LocalUnit().ItemInfo_list_Set({}, false));
    CErrorLogMark mark;
    EXPECT_FALSE(CColorData2UnitData::UXPass_Base_SInParam_Create(0, 0, 1, param));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
}
