#pragma once
// A machine for the chain-owner tests, in fresh settings: one colour group "P6" whose only colour has
// three heads of two units (unit ids 0 to 5, head h holding units 2h and 2h + 1), a generated raster job
// holding the group, the print, print-way and colour-group preparation run, then the current pass mask
// replaced by one of the wanted X pass count. Bands of whole chains are drained from the last pools.
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

#include "CMaskData_Base.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_DPOption.h"
#include "ColorData2UnitData.h"
#include "Serialize_LocalUnit.h"
#include "StageBandSupport.h"
#include "TessalineFixture.h"

namespace chaintest
{
struct SMachine
{
    int nozzlesPerUnit = 12;
    int yDirection = 1;
    std::vector<int> unitDirs{1, 1, 1, 1, 1, 1}; // per unit id
    std::vector<bool> unitMirror{false, false, false, false, false, false};
    int repairMode = 0;
    int kind = 0;    // data-procedure kind (DPOption word 8)
    int variant = 1; // X-pass split variant (DPOption word 4)
    int bitsPerPixel = 1;
    std::vector<SCaliVertical_HeadOverlap> overlaps; // stored head overlaps of the group
    std::wstring colorInfo = L"K";
    EColorCode colorCode = EColorCode::K;
};

inline std::shared_ptr<JobInformation> Job_Make(const tessalinetest::SJobShape& shape, const std::wstring& path,
                                                const std::string& groupKey)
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
    pt::ptree group;
    group.put("ColorGroupKey", groupKey);
    groups.add_child("ColorGroupRelativeInfo", group);
    entry.add_child("ColorGroupRelativeInfo_Array", groups);
    auto job = std::make_shared<JobInformation>();
    EXPECT_TRUE(job->Deserialize({"JobInformation", entry}));
    return job;
}

class ChainFixture : public ::testing::Test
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

    static CPrintParamGlobal& Param() { return Tessaline::PrintParam(); }

    // Settings of the machine, the job and the preparation of group "P6"; then the mask of c X passes.
    bool Machine_Prepare(const SMachine& machine, int xPassCount)
    {
        m_machine = machine;
        EXPECT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set({360, machine.nozzlesPerUnit}, false));
        EXPECT_TRUE(GC_Helper::CartUnit().CartCommon_Set({360}, false));
        std::vector<SCartUnit> cart;
        std::vector<SColorGroupUnitInfo> items;
        std::vector<SLocalUnitInfo> locals;
        for (int id = 0; id < 6; ++id)
        {
            SCartUnit unit = tessalinetest::Unit(id, machine.colorCode, 10.0 * id, 0);
            unit.unitDir = EUnitDirection(machine.unitDirs[size_t(id)]);
            cart.push_back(unit);
            SColorGroupUnitInfo item{0, id / 2, id % 2, id, 1};
            item.mirrorX = machine.unitMirror[size_t(id)];
            items.push_back(item);
            locals.push_back({id, id / 2, id % 2});
        }
        EXPECT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(cart, false));
        CColorGroupInfo group = tessalinetest::Group(L"P6", machine.colorInfo, items);
        group.Attribute.YPrintDir = EDirectionGeneral(machine.yDirection);
        EXPECT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
        EXPECT_TRUE(GC_Helper::LocalUnit().ItemInfo_list_Set(locals, false));
        EXPECT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set(machine.overlaps, false));
        EXPECT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().commonData_Set({machine.repairMode}, false));
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_DataProcedureKind] = machine.kind;
        common.Words[SDPOption_Common::Word_XPassVariant] = machine.variant;
        EXPECT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.JumpWhite_X = false;
        basic.JumpWhite_Y = false;
        EXPECT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));

        tessalinetest::SJobShape shape;
        shape.bitsPerPixel = machine.bitsPerPixel;
        tessalinetest::Unidir_Store(tessalinetest::JobHorizonKey(shape.xResolution), tessalinetest::Unidir_Zero());
        if (!Tessaline::Initialize())
            return false;
        m_job = Job_Make(shape, tessalinetest::Raster_Write(shape), "P6");
        Param().PrintType(EPrintType::Job_Scanning);
        if (!Param().JobInformation(m_job) || !Param().Print_Prepare() || !Param().PrintWay_Prepare() ||
            !Param().ColorGroup_Prepare(L"P6"))
            return false;
        Mask_Set(xPassCount);
        return true;
    }

    static void Mask_Set(int xPassCount)
    {
        CMaskData_Base::SValues values;
        values.xResPass = xPassCount;
        values.yResPass = 1;
        for (int k = 0; k < xPassCount; ++k)
            values.passOffset_X.push_back(k);
        values.passOffset_Y = {0};
        Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(values));
    }

    // Takes every band of the pools, round robin, copying each and giving it back, until every pool is
    // complete and drained (true) or the time runs out.
    static bool Drain(const std::vector<CBandDataQueueBuffer*>& pools,
                      std::vector<std::vector<std::unique_ptr<CBandData>>>& bands, int64_t limit_ms = 120000)
    {
        bands.resize(pools.size());
        const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
        while (CTiberonClock::Now_ms() < deadline)
        {
            bool took = false;
            for (size_t p = 0; p < pools.size(); ++p)
            {
                CBandData* band = nullptr;
                if (pools[p]->full_pop(band, 5))
                {
                    bands[p].push_back(stagetest::Band_Copy(*band));
                    EXPECT_TRUE(pools[p]->empty_push(band, 100));
                    took = true;
                }
            }
            if (took)
                continue;
            bool done = true;
            for (CBandDataQueueBuffer* pool : pools)
                done = done && pool->complete_flag_get() && !pool->full_wait_pop(0);
            if (done)
                return true;
        }
        return false;
    }

    SMachine m_machine;
    std::shared_ptr<JobInformation> m_job;
};
} // namespace chaintest
