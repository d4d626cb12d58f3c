/*
 * Builds the data the head overlap tests start from and reads it back, either from the objects
 * GC_Helper holds or from a freshly loaded copy. SetUp lays out eight units, gives the pattern
 * group its heads and then calls Overlaps_Store, which needs those heads to exist. A seam is
 * numbered by the head before it, so seam 0 joins the tail side of head 0 to the head side of head
 * 1. TearDown resets shared settings that tests change.
 */
#include "HeadOverlapTestHost.h"

#include <gtest/gtest.h>

#include "BI_Helper.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "EColorCode.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "Kelmarsh.h"
#include "SoftPassword.h"

namespace headoverlaptest
{
// Loads into a new object, so values set without saving do not show up. It uses EXPECT because
// gtest's ASSERT macros need a function that returns void.
CSerialize_CaliInfo_Vertical StoredVertical()
{
    CSerialize_CaliInfo_Vertical fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh;
}

// Asks for the tail side of the head before the seam. The count starts at -1, which no stored
// overlap here equals.
int Overlap(int colour, int seam)
{
    CColorGroupInfo group;
    EXPECT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    int nozzles = -1;
    EXPECT_TRUE(GC_Helper::OverlapNozzles_Tail_Get(group, colour, seam, nozzles));
    return nozzles;
}

int AbandonTail(int colour, int head)
{
    int nozzles = -1;
    EXPECT_TRUE(GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Get(colour, head, nozzles));
    return nozzles;
}

int AbandonHead(int colour, int head)
{
    int nozzles = -1;
    EXPECT_TRUE(GC_Helper::OverlapNozzleAbandon_Pattern_Head_Get(colour, head, nozzles));
    return nozzles;
}

SHeadOverlapInkPercent Shares(int unitId, bool fresh)
{
    SHeadOverlapInkPercent shares;
    if (fresh)
        StoredVertical().HeadOverlapInkPercent_Pattern_ItemInfo(unitId, shares);
    else
        GC_Helper::CaliInfo_Vertical().HeadOverlapInkPercent_Pattern_ItemInfo(unitId, shares);
    return shares;
}

void HeadOverlap::SetUp()
{
    CaliPage::SetUp();
    // Indexed by unit id less one: units 1 to 4 are K, 5 is C, 6 is M, 7 and 8 are Y.
    const EColorCode colours[] = {EColorCode::K, EColorCode::K, EColorCode::K, EColorCode::K,
                                  EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::Y};
    std::vector<SCartUnit> units;
    for (int id = 1; id <= 8; ++id)
    {
        SCartUnit unit;
        unit.unitId = id;
        unit.colorCode = colours[id - 1];
        unit.yPos_mm = 10.0 + id;
        units.push_back(unit);
    }
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({EColorCode::M}, false));

    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    // Other groups stay as they are. Colour 0 gets three heads, the middle one with units 2 and 3;
    // colour 3 gets two heads, while colours 1 and 2 have one and so no seam.
    for (CColorGroupInfo& stored : groups)
        if (stored.Key == group.Key)
            stored.Items = {{.colorIndex = 0, .headIndex = 0, .unitIndex = 0, .unitId = 1}, {.colorIndex = 0, .headIndex = 1, .unitIndex = 0, .unitId = 2},
                            {.colorIndex = 0, .headIndex = 1, .unitIndex = 1, .unitId = 3}, {.colorIndex = 0, .headIndex = 2, .unitIndex = 0, .unitId = 4},
                            {.colorIndex = 1, .headIndex = 0, .unitIndex = 0, .unitId = 5}, {.colorIndex = 2, .headIndex = 0, .unitIndex = 0, .unitId = 6},
                            {.colorIndex = 3, .headIndex = 0, .unitIndex = 0, .unitId = 7}, {.colorIndex = 3, .headIndex = 1, .unitIndex = 0, .unitId = 8}};
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, true));
    Overlaps_Store();
}

void HeadOverlap::Overlaps_Store()
{
    // Fetched again here, because the copy SetUp took predates the new items.
    CColorGroupInfo group;
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().ClearAll());
    // Addressed by the head after the seam: 24 for head 1 reads back as Overlap(0, 0) == 24.
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Update(group, 0, 1, 24, false, false));
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Update(group, 0, 2, 7, false, false));
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Update(group, 3, 1, 1, false, false));
    const struct
    {
        int colour, seam, tail, head, percent;
    } seams[] = {{0, 0, 2, 3, 60}, {0, 1, 4, 1, 70}, {3, 0, 1, 6, 55}};
    // A row fills both sides of its seam. {0, 0, 2, 3, 60} gives head 0 a tail count of 2, head 1
    // a head count of 3, and both sides a share of 60.
    for (const auto& s : seams)
    {
        ASSERT_TRUE(GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Set(s.colour, s.seam, s.tail, false));
        ASSERT_TRUE(GC_Helper::OverlapNozzleAbandon_Pattern_Head_Set(s.colour, s.seam + 1, s.head, false));
        ASSERT_TRUE(GC_Helper::OverlapInkPercent_Pattern_Tail_Set(s.colour, s.seam, s.percent, false));
        ASSERT_TRUE(GC_Helper::OverlapInkPercent_Pattern_Head_Set(s.colour, s.seam + 1, s.percent, false));
    }
    // The calls above pass false and leave the saving to this one.
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().Serialize());

    SHeadOverlapImage image = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage();
    image.baseColor = 0;
    image.fontSize = 12.0f;
    image.lineWidth = 2.0f;
    image.intersection = 1.0f;
    image.thirdLength = 10.0f;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage_Set(image, true));
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify_Set(SHeadOverlap_Verify{}, true));
}

// gtest runs this after a failed test body too, so the unit and permissions do not carry over into
// the next test.
void HeadOverlap::TearDown()
{
    Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    BI_Helper::SoftPassword_get().Level_Test_Reset();
    GC_Helper::Is_Emulate_Debug_Set(false);
    CaliPage::TearDown();
}
} // namespace headoverlaptest
