/*
 * Puts fixed settings into the store, runs the job list over them and reads the saved job back. A
 * test calls Settings_Write, then JobList_Start, then Job_Add, and ends with JobList_Stop; the job
 * depends on the settings and on a running list. StoredGroups and StoredPrintWayKey go through a
 * newly read job, so they show what was saved and not what the test holds in memory. The expected
 * texts, indexes and counts of the tests follow from the values here, so a change of one needs the
 * other.
 */
#include "PrintWayPagesTestSupport.h"

#include <gtest/gtest.h>

#include "Belcaster.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PrintWay.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobPropertyTestSupport.h"
#include "PrintElement_Job.h"
#include "RasterTestFile.h"

namespace printwaytest
{
const std::wstring Group1 = L"G1";
const std::wstring Group2 = L"G2";

namespace
{
CColorGroupInfo Group_Make(const std::wstring& key, const std::wstring& name, const std::wstring& colours,
                           const std::vector<SColorGroupUnitInfo>& items, const std::vector<EColorCode>& custom)
{
    CColorGroupInfo group;
    group.Key = key;
    group.DisplayName = name;
    group.ColorInfo = colours;
    group.Items = items;
    group.CustomColors = custom;
    return group;
}

// The colour is a zero-based position in the group's colour text: Unit(2, 2, 1) in "KCMY" is M on
// unit 2 with placement 1.
SColorGroupUnitInfo Unit(int colour, int unitId, int placement)
{
    SColorGroupUnitInfo unit;
    unit.colorIndex = colour;
    unit.unitId = unitId;
    unit.abandonPlacement = placement;
    return unit;
}
} // namespace

// The assertions leave only this function, so a caller continues after a setter that failed.
void Settings_Write()
{
    const std::vector<CColorGroupInfo> groups{
        Group_Make(Group1, L"Group one", L"KCMY", {Unit(0, 0, 3), Unit(1, 1, 4), Unit(2, 2, 1), Unit(3, 3, 2)},
                   {EColorCode::W, EColorCode::V}),
        Group_Make(Group2, L"Group two", L"W", {Unit(0, 1, 5)}, {}),
        Group_Make(CColorGroupInfo::Key_Pattern_Layout(), L"", L"K", {Unit(0, 0, 1)}, {}),
        Group_Make(CColorGroupInfo::Key_InkStripe_Layout(), L"", L"K", {Unit(0, 0, 1)}, {}),
    };
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, true));
    // The same four colours in two orders: the order alone separates the combinations, and a job
    // of one is not offered the ways of the other.
    const std::vector<EColorCode> cmyk{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K};
    const std::vector<EColorCode> kcmy{EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y};
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set(
        {{cmyk,
          {{L"W1", L"One group", true, {Group1}, {}, {}},
           {L"W2", L"Two groups", true, {Group1, Group2}, {}, {}},
           {L"W3", L"White only", true, {Group2}, {}, {}},
           {L"W4", L"Again one", true, {Group1}, {}, {}}}},
         {kcmy, {{L"K1", L"Other order", true, {Group1}, {}, {}}}}},
        true));
    // 1/2 is listed twice, which makes the choice among equal entries visible to a test.
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set({CFraction(1, 4), CFraction(1, 2), CFraction(1, 2)}, true));
    Nozzle_Efficiency efficiency;
    // Only K is listed. G1 contains it and G2, with W alone, does not, so the efficiency box shows
    // for one group and hides for the other.
    efficiency.ColorCode_vs_Fraction_list_Set({{EColorCode::K, CFraction(1, 2)}});
    ASSERT_TRUE(GC_Helper::DPOption().nozzle_Efficiency_Set(efficiency, true));
}

bool JobList_Start()
{
    return Belcaster::Initialize();
}

void JobList_Stop()
{
    Belcaster::UnInitialize();
}

std::shared_ptr<PrintElement_Job> Job_Add(const std::string& name)
{
    rastertest::SRasterShape shape;
    shape.width = 72;
    // 18 bytes are 144 bits for 72 pixels, which is 2 bits per pixel.
    shape.bytesPerLine = 18;
    shape.height = 6;
    std::shared_ptr<JobInformation> record = Belcaster::JobInformation_Add(rastertest::Raster_Write(name, shape), true);
    if (!record)
    {
        // ADD_FAILURE instead of an assertion, because a function that returns a value cannot use
        // the fatal macros. The caller has to check for null.
        ADD_FAILURE() << "the job list refuses " << name;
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


std::vector<SColorGroupRelativeInfo> StoredGroups()
{
    const std::shared_ptr<JobInformation> job = jobpropertytest::StoredJob();
    // No stored job gives an empty list, so a caller checks the size before it indexes.
    return job ? job->ColorGroupRelativeInfo_List() : std::vector<SColorGroupRelativeInfo>{};
}

std::wstring StoredPrintWayKey()
{
    const std::shared_ptr<JobInformation> job = jobpropertytest::StoredJob();
    // A text that is no key of the settings, so a missing job shows up as a readable mismatch.
    return job ? job->PrintWayKey_Get() : std::wstring(L"<none>");
}
} // namespace printwaytest
