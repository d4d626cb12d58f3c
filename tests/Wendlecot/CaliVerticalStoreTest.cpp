// The vertical calibration's additions: the typed correction of a unit, the head-end overlap
// nozzles (one seam seen from both heads), the unit offset setter and the clearing of everything,
// each refusal leaving the store as it was; the head list of the head layout; the vertical
// alignment and colour position records read back; a head of a head line moved, the unit labels
// and the heads each head line compares; the distances of the head groups.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "Serialize_HeadLayout.h"
#include "SettingsTestSupport.h"

using namespace settingstest;

namespace
{
// Drives the vertical offsets, head overlaps, head layouts and pattern records through their
// setters and helpers, then compares memory with file. Vertical() is the shared object the helpers
// change, while Fresh() loads a new one from disk, so a test can tell a change that was saved from
// one held in memory. Several tests refuse the write of a named file to see that a failed save
// also restores memory. Tables of cases often run on one store without a reset, so their order
// matters where an expected value builds on the case before.
class CaliVerticalStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        SCartUnit one;
        one.unitId = 1;
        SCartUnit two;
        two.unitId = 2;
        // Both units exist on the cart, but only unit 1 gets an offset below. Unit 2 thus covers
        // the case of a known unit without an entry, which counts as 0. Both lists are saved, so
        // Fresh() starts out equal to memory.
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set({one, two}, true));
        ASSERT_TRUE(Vertical().UnitOffset_list_Set({{1, 0.5}}, true));
        m_group.Key = L"G";
    }
    void TearDown() override
    {
        // Needed even where a test lifts its own refusal, since a failing ASSERT can end the test
        // before it gets there.
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Store_Reload();
    }
    // Returns a reference on purpose: a copy would take the setters' changes without the helpers
    // seeing them.
    static CSerialize_CaliInfo_Vertical& Vertical() { return GC_Helper::CaliInfo_Vertical(); }
    static CSerialize_CaliInfo_Vertical Fresh()
    {
        CSerialize_CaliInfo_Vertical fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh;
    }
    static void Resolution_Set(int resolution)
    {
        SCartHeadBaseInfo base;
        base.yResolution = resolution;
        // Kept in memory only, which is enough because the helper under test reads the shared cart
        // object.
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, false));
    }
    CColorGroupInfo m_group;
};
} // namespace

TEST_F(CaliVerticalStore, TypedCorrectionInDotsOfTheYResolution)
{
    // Formed from 25.4f widened to double, which lies about 0.0000004 below 25.4. EXPECT_DOUBLE_EQ
    // tolerates only 4 units in the last place, so writing 25.4 here would make the comparisons
    // fail.
    const double dot = 1.0 / 360.0 * static_cast<double>(25.4f);
    // The cases build on each other. Unit 1 goes from 0.5 to 0.5 + 1 dot, then at 720 dots per
    // inch gains half a dot more, and the refused cases after that must all leave it at 0.5 + 1.5
    // dots. Moving or removing a stored case changes the expected values of the later ones.
    const struct
    {
        const char* name;
        int unitId;
        // A distance in dots added to the present offset, not a new offset. The largest double at
        // 1 dot per inch overflows when multiplied by 25.4, so the finite input still gives an
        // infinite result and is refused.
        double value;
        int resolution;
        bool stored;
        double after;
    } cases[] = {
        {"one dot", 1, 1.0, 360, true, 0.5 + dot},
        {"a unit without an offset", 2, -2.0, 360, true, -2.0 * dot},
        {"half a dot at 720", 1, 1.0, 720, true, 0.5 + dot + dot / 2.0},
        {"unknown unit", 9, 1.0, 360, false, 0.0},
        {"resolution 0", 1, 1.0, 0, false, 0.5 + 1.5 * dot},
        {"negative resolution", 1, 1.0, -360, false, 0.5 + 1.5 * dot},
        {"infinite result", 1, std::numeric_limits<double>::max(), 1, false, 0.5 + 1.5 * dot},
        {"not a number", 1, std::nan(""), 360, false, 0.5 + 1.5 * dot},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Resolution_Set(c.resolution);
        CErrorLogMark log;
        // Although the last argument is false, the correction reaches the file, as the fresh
        // object below shows.
        EXPECT_EQ(GC_Helper::Unit_VerticalPos_Adjust(c.unitId, c.value, false), c.stored);
        EXPECT_EQ(log.Has("failure"), !c.stored);
        EXPECT_DOUBLE_EQ(Vertical().YOffset_Positive_mm_Get(c.unitId), c.after);
        EXPECT_DOUBLE_EQ(Fresh().YOffset_Positive_mm_Get(c.unitId), c.after);
    }
    // A refused write leaves the offset as it was in memory too.
    Resolution_Set(360);
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
    EXPECT_FALSE(GC_Helper::Unit_VerticalPos_Adjust(1, 1.0, true));
    // The offset must be back at its former value, or memory would run ahead of a file that never
    // took the change.
    EXPECT_DOUBLE_EQ(Vertical().YOffset_Positive_mm_Get(1), 0.5 + 1.5 * dot);
}

TEST_F(CaliVerticalStore, OffsetSetterRefusesWhatIsNotFinite)
{
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()})
    {
        // Created inside the loop so that the failure logged for the first bad value does not
        // count for the second.
        CErrorLogMark log;
        EXPECT_FALSE(Vertical().YOffset_Positive_mm_Set(1, bad, true));
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(Vertical().YOffset_Positive_mm_Get(1), 0.5);
    }
    EXPECT_TRUE(Vertical().YOffset_Positive_mm_Set(2, -0.25, false));
    // Unit 2 has no entry in the file yet, and a unit without one reads as 0.
    EXPECT_EQ(Fresh().YOffset_Positive_mm_Get(2), 0.0);
    EXPECT_TRUE(Vertical().YOffset_Positive_mm_Set(1, 0.75, true));
    // Saving unit 1 writes the whole list, so the -0.25 that unit 2 held only in memory goes to
    // the file along with it.
    EXPECT_EQ(Fresh().UnitOffset_list(), (std::vector<SCaliVertical_UnitOffset>{{1, 0.75}, {2, -0.25}}));
}

TEST_F(CaliVerticalStore, HeadEndOverlapNozzles)
{
    // These cases also run on one store, each starting from the counts the last one left. The
    // value is rounded before it is added: 3 with -0.5 is 3 - 1 = 2, whereas rounding the sum 2.5
    // would give 3 again. In the same way 4 with 1.4 is 4 + 1 = 5, and 5 with -6 is -1, which is
    // refused.
    const struct
    {
        const char* name;
        int colour, head;
        double value;
        bool relative, stored;
        // The two counts expected after the case: head 0's own head end, and the seam between
        // heads 1 and 2, which is held as head 1's tail.
        int head0, head1Tail;
    } cases[] = {
        {"head 0 set, half away from zero", 1, 0, 2.5, false, true, 3, 0},
        {"head 0 less half a nozzle", 1, 0, -0.5, true, true, 2, 0},
        {"head 0 plus half a nozzle", 1, 0, 0.5, true, true, 3, 0},
        {"head 2 is head 1's tail", 1, 2, 4.0, false, true, 3, 4},
        {"head 2 added", 1, 2, 1.4, true, true, 3, 5},
        {"negative result", 1, 2, -6.0, true, false, 3, 5},
        {"negative set", 1, 0, -1.0, false, false, 3, 5},
        {"negative head", 1, -1, 1.0, true, false, 3, 5},
        {"negative colour", -1, 0, 1.0, true, false, 3, 5},
        {"not a number", 1, 0, std::nan(""), true, false, 3, 5},
        {"beyond 32 bits", 1, 0, 3e9, false, false, 3, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CErrorLogMark log;
        EXPECT_EQ(GC_Helper::OverlapNozzles_Head_Update(m_group, c.colour, c.head, c.value, c.relative, true), c.stored);
        EXPECT_EQ(log.Has("failure"), !c.stored);
        int nozzles = -1;
        ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(m_group, 1, 0, nozzles));
        EXPECT_EQ(nozzles, c.head0);
        // Asking for head 2's head end and for head 1's tail must give one number, because both
        // name the same seam. Were it stored twice, the two could drift apart.
        ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(m_group, 1, 2, nozzles));
        EXPECT_EQ(nozzles, c.head1Tail);
        ASSERT_TRUE(GC_Helper::OverlapNozzles_Tail_Get(m_group, 1, 1, nozzles));
        EXPECT_EQ(nozzles, c.head1Tail);
    }
    // One entry per seam holder, read back as written.
    const CSerialize_CaliInfo_Vertical fresh = Fresh();
    EXPECT_EQ(fresh.HeadOverlap_list(), Vertical().HeadOverlap_list());
    ASSERT_NE(fresh.HeadOverlap_Find(L"G", 1, 0), nullptr);
    EXPECT_EQ(fresh.HeadOverlap_Find(L"G", 1, 0)->overlapNozzles_Head, 3);
    EXPECT_EQ(fresh.HeadOverlap_Find(L"G", 1, 1)->overlapNozzles_Tail, 5);
    // Head 2 was updated as well, but its seam lives in head 1's entry, so only heads 0 and 1 have
    // one.
    EXPECT_EQ(fresh.HeadOverlap_list().size(), 2u);
    int other = -1;
    EXPECT_FALSE(GC_Helper::OverlapNozzles_Head_Get(m_group, 1, -1, other));

    // Without save only memory changes; a refused write changes nothing.
    EXPECT_TRUE(GC_Helper::OverlapNozzles_Head_Update(m_group, 1, 0, 1.0, true, false));
    // Memory is now at 4 while the file still has 3.
    EXPECT_EQ(Fresh().HeadOverlap_Find(L"G", 1, 0)->overlapNozzles_Head, 3);
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
    EXPECT_FALSE(GC_Helper::OverlapNozzles_Head_Update(m_group, 1, 0, 1.0, true, true));
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(m_group, 1, 0, other));
    // The refused update would have made it 5. Memory goes back to the unsaved 4 it had before the
    // call, not to the 3 in the file.
    EXPECT_EQ(other, 4);
}

TEST_F(CaliVerticalStore, ClearAllEmptiesEverythingAndWrites)
{
    // Head 1's head end is the tail of head 0, so this makes a single overlap entry. It is not
    // saved here; the saving call below writes it together with the percentages.
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Update(m_group, 0, 1, 2.0, false, false));
    ASSERT_TRUE(Vertical().HeadOverlapInkPercent_list_Set({{1, 30, 70}}, true));
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
    // Clearing has to write before it counts as done. With the write refused, the offset and the
    // overlap entry must still be there afterwards.
    EXPECT_FALSE(Vertical().ClearAll());
    EXPECT_EQ(Vertical().YOffset_Positive_mm_Get(1), 0.5);
    EXPECT_EQ(Vertical().HeadOverlap_list().size(), 1u);
    wendlecot_test::Serialize_Refuse(L"");
    ASSERT_TRUE(Vertical().ClearAll());
    const CSerialize_CaliInfo_Vertical fresh = Fresh();
    // Takes in units that never had an offset as well as unit 1, since both must read as 0 after
    // clearing.
    for (int unitId = 0; unitId <= 8; ++unitId)
        EXPECT_EQ(fresh.YOffset_Positive_mm_Get(unitId), 0.0) << unitId;
    EXPECT_TRUE(fresh.HeadOverlap_list().empty());
    EXPECT_TRUE(fresh.HeadOverlapInkPercent_list().empty());
}

TEST_F(CaliVerticalStore, HeadListOverTwoGroups)
{
    CSerialize_ActualHeadLayout layout;
    // Deliberately out of order: group 1 comes before the second head of group 0, and its unit at
    // place 1 before the one at place 0. The list must still come out by group, then head, then
    // place, so units 5 and 4 are returned as {4, 5}.
    ASSERT_TRUE(layout.ItemInfo_list_Set({{0, 0, 0, 1, L"A"},
                                          {0, 0, 1, 2, L"A"},
                                          {1, 0, 1, 5, L"C"},
                                          {0, 1, 0, 3, L"B"},
                                          {1, 0, 0, 4, L"C"}},
                                         false));
    std::vector<CSerialize_ActualHeadLayout::SHeadParam> heads;
    ASSERT_TRUE(layout.HeadParam_list(heads, false));
    EXPECT_EQ(heads, (std::vector<CSerialize_ActualHeadLayout::SHeadParam>{
                         {0, 0, L"A", {1, 2}}, {0, 1, L"B", {3}}, {1, 0, L"C", {4, 5}}}));
    std::vector<CSerialize_ActualHeadLayout::SHeadParam> flagged;
    ASSERT_TRUE(layout.HeadParam_list(flagged, true));
    // For this layout the flag makes no difference to the list.
    EXPECT_EQ(flagged, heads);

    // A gap in the head indexes, or a head without a unit at place 0, names no head.
    for (const auto& units : {std::vector<SActualHeadUnit>{{0, 0, 0, 1, L"A"}, {0, 2, 0, 3, L"B"}},
                              std::vector<SActualHeadUnit>{{0, 0, 1, 1, L"A"}}})
    {
        ASSERT_TRUE(layout.ItemInfo_list_Set(units, false));
        CErrorLogMark log;
        EXPECT_FALSE(layout.HeadParam_list(heads, false));
        // On the first pass the list still holds the three heads from above, so this shows that a
        // failure empties the output instead of leaving old heads in it.
        EXPECT_TRUE(heads.empty());
        EXPECT_TRUE(log.Has("failure"));
    }
    ASSERT_TRUE(layout.ItemInfo_list_Set({}, false));
    // A layout without units is a valid answer of no heads, unlike the two broken layouts above.
    EXPECT_TRUE(layout.HeadParam_list(heads, false));
    EXPECT_TRUE(heads.empty());
}

// A distance per group after the first, kept in the layout's file; indexes outside the groups and
// values that are not finite refused, a file with one not finite refused whole.
TEST_F(CaliVerticalStore, GroupDistancesOfTheHeadLayout)
{
    CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    ASSERT_TRUE(layout.ItemInfo_list_Set({{0, 0, 0, 1, L"A"}, {1, 0, 0, 2, L"B"}, {2, 0, 0, 3, L"C"}}, false));
    double mm = -1.0;
    // Index 2 is the third group; its distance was never set and therefore reads as 0.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Get(2, mm));
    EXPECT_EQ(mm, 0.0);
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(2, 12.7));
    const struct
    {
        const char* name;
        // With three groups the valid indexes are 1 and 2: the first group has no distance, and 3
        // is past the end.
        int k;
        double mm;
    } refused[] = {
        {"group 1 against itself", 0, 1.0},
        {"beyond the last group", 3, 1.0},
        {"not a number", 1, std::numeric_limits<double>::quiet_NaN()},
        {"infinite", 1, std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        CErrorLogMark log;
        EXPECT_FALSE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(c.k, c.mm));
        EXPECT_TRUE(log.Has("failure"));
    }
    EXPECT_FALSE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Get(3, mm));
    // A group index between others without units of its own has no distance.
    CSerialize_ActualHeadLayout gap;
    // Groups 0 and 2 have units and group 1 has none, so index 1 is refused although it lies below
    // the highest group.
    ASSERT_TRUE(gap.ItemInfo_list_Set({{0, 0, 0, 1, L"A"}, {2, 0, 0, 3, L"C"}}, false));
    EXPECT_FALSE(gap.GroupSpace_mm_Get(1, mm));
    EXPECT_FALSE(gap.GroupSpace_mm_Set(1, 2.0, false));
    EXPECT_TRUE(gap.GroupSpace_mm_Get(2, mm));
    // Makes the record itself refuse the value. Group 1 must then read 0 from the file further
    // down, not the 3.0 tried here.
    wendlecot_test::RecordSet_Refuse("SGroupSpace_mm");
    EXPECT_FALSE(GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(1, 3.0));
    wendlecot_test::RecordSet_Refuse("");

    CSerialize_ActualHeadLayout fresh;
    ASSERT_TRUE(fresh.Load());
    ASSERT_TRUE(fresh.GroupSpace_mm_Get(2, mm));
    EXPECT_EQ(mm, 12.7);
    ASSERT_TRUE(fresh.GroupSpace_mm_Get(1, mm));
    EXPECT_EQ(mm, 0.0);

    const std::filesystem::path file = SettingsFolder() / "ActualHeadLayout.xml";
    std::string text = File_Read(file);
    // The file counts groups from one, so index 2 is found under Group3.
    const size_t at = text.find("<Group3>");
    const size_t end = text.find("</Group3>");
    // Both positions must be valid before the arithmetic below, which would otherwise work on
    // npos.
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The opening tag is 8 characters long, so at + 8 is where the number starts and end - at - 8
    // is its length. Only the number is exchanged and the XML stays well formed, so that the load
    // fails on the value and not on the syntax.
    text.replace(at + 8, end - at - 8, "nan");
    File_Write(file, text);
    CSerialize_ActualHeadLayout broken;
    CErrorLogMark log;
    EXPECT_FALSE(broken.Load());
    EXPECT_TRUE(log.Has("failure"));
}

TEST_F(CaliVerticalStore, PatternRecordsReadBack)
{
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    const SHeadVerPosParam param{true, true, 7, 8, 20, true};
    const SPatternStepImage step{3, 4};
    const SColorPositionImage image{true, true, 2, 1, 3, 2.5f, 0.75f, 6, 14.0f, true};
    // The first two records are set in memory only. Saving the third writes the whole
    // configuration, which is why all three can be read back below. Called without arguments,
    // these same names are the getters.
    ASSERT_TRUE(config.headVerPosParam(param, false));
    ASSERT_TRUE(config.patternStepImage(step, false));
    ASSERT_TRUE(config.ColorPositionImage(image, true));
    CSerialize_CaliConfig_LineLocation fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.headVerPosParam(), param);
    EXPECT_EQ(fresh.patternStepImage(), step);
    EXPECT_EQ(fresh.ColorPositionImage(), image);
    // The step pattern's own image is another record.
    EXPECT_NE(GC_Helper::CaliConfig_Step().patternStepImage(), step);
}

TEST_F(CaliVerticalStore, HeadOfAHeadLineMovesAllItsUnitsOrNone)
{
    // Line 0: head 0 with units 1 and 2, head 1 with unit 3; line 1: head 0 with unit 4.
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({{0, 0, 0, 1}, {0, 0, 1, 2}, {0, 1, 0, 3}, {1, 0, 0, 4}}, false));
    const double huge = std::numeric_limits<double>::max();
    const struct
    {
        const char* name;
        int line;
        int head;
        double v;
        bool save;
        bool result;
        // The complete offset lists expected in the shared object and in the file; they differ
        // only where a change was not saved.
        std::vector<SCaliVertical_UnitOffset> memory;
        std::vector<SCaliVertical_UnitOffset> file;
    } cases[] = {
        {"two units moved together, saved", 0, 0, 0.25, true, true, {{1, 0.75}, {2, 0.25}}, {{1, 0.75}, {2, 0.25}}},
        {"memory only", 1, 0, -1.5, false, true, {{1, 0.5}, {4, -1.5}}, {{1, 0.5}}},
        {"line outside the layout", 2, 0, 1.0, true, false, {{1, 0.5}}, {{1, 0.5}}},
        {"head outside the line", 1, 1, 1.0, true, false, {{1, 0.5}}, {{1, 0.5}}},
        {"negative line", -1, 0, 1.0, true, false, {{1, 0.5}}, {{1, 0.5}}},
        {"not finite", 0, 0, std::numeric_limits<double>::quiet_NaN(), true, false, {{1, 0.5}}, {{1, 0.5}}},
        {"overflow on one unit", 0, 0, huge, true, false, {{1, 0.5}}, {{1, 0.5}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Puts memory and file back to the same start, so that unlike the tables above these cases
        // do not depend on their order.
        ASSERT_TRUE(Vertical().UnitOffset_list_Set({{1, 0.5}}, true));
        if (std::string(c.name) == "overflow on one unit")
        {
            // Prepares an overflow on the second unit alone: for unit 1, 0.5 + the largest double
            // stays finite, while for unit 2 the largest double doubled is infinite. The
            // preparation is not saved, so the file keeps only unit 1.
            ASSERT_TRUE(Vertical().UnitOffset_list_Set({{1, 0.5}, {2, huge}}, false));
        }
        CErrorLogMark log;
        EXPECT_EQ(GC_Helper::HeadLayout_VPos_Update(c.line, c.head, c.v, c.save), c.result);
        EXPECT_EQ(log.Has("failure"), !c.result);
        // The table's memory list does not mention unit 2's prepared offset, so this case is
        // checked unit by unit.
        if (std::string(c.name) == "overflow on one unit")
        {
            // Unit 1 would have moved; neither did.
            EXPECT_EQ(Vertical().YOffset_Positive_mm_Get(1), 0.5);
            EXPECT_EQ(Vertical().YOffset_Positive_mm_Get(2), huge);
        }
        else
        {
            EXPECT_EQ(Vertical().UnitOffset_list(), c.memory);
        }
        EXPECT_EQ(Fresh().UnitOffset_list(), c.file);
    }

    // A refused write leaves memory and file as they were.
    ASSERT_TRUE(Vertical().UnitOffset_list_Set({{1, 0.5}}, true));
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
    EXPECT_FALSE(GC_Helper::HeadLayout_VPos_Update(0, 1, 2.0, true));
    // Head 1 holds unit 3, which had no offset before. The refused write must not leave a new
    // entry for it behind.
    EXPECT_EQ(Vertical().UnitOffset_list(), (std::vector<SCaliVertical_UnitOffset>{{1, 0.5}}));
}

TEST_F(CaliVerticalStore, UnitLabelsAndTheHeadsEachLineCompares)
{
    CSerialize_ActualHeadLayout layout;
    ASSERT_TRUE(layout.ItemInfo_list_Set({{0, 0, 0, 1, L"H1"}, {0, 1, 0, 5, L""}}, false));
    std::wstring name = L"kept";
    EXPECT_TRUE(layout.unitId_2_headName(1, name, true));
    EXPECT_EQ(name, L"H1");
    // An empty label is still a label: the call succeeds and overwrites the name.
    EXPECT_TRUE(layout.unitId_2_headName(5, name, false));
    EXPECT_EQ(name, L"");
    name = L"kept";
    EXPECT_FALSE(layout.unitId_2_headName(2, name, true));
    // A unit outside the layout is a failure, and the caller's text stays.
    EXPECT_EQ(name, L"kept");

    // Line 0 of three heads, line 1 of one head, nothing stored: heads 0 and 1, and 0 and 0.
    ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 0, 3}, {1, 0, 0, 4}}, false));
    SOnePass_VHeadPos record;
    SOnePass_VHeadPos::SLineParam line;
    // The record is empty, so the answer is derived from the head layout: the line, then the two
    // heads to compare. A line with a single head compares that head with itself.
    ASSERT_TRUE(record.lineParam_by_index(0, line));
    EXPECT_EQ(line, (SOnePass_VHeadPos::SLineParam{0, 0, 1}));
    ASSERT_TRUE(record.lineParam_by_index(1, line));
    EXPECT_EQ(line, (SOnePass_VHeadPos::SLineParam{1, 0, 0}));
    EXPECT_FALSE(record.lineParam_by_index(2, line));
    EXPECT_FALSE(record.lineParam_by_index(-1, line));
    EXPECT_FALSE(record.lineParam_update(2, {2, 1, 0}));
    // An update keys by the line given and replaces the line's entry.
    ASSERT_TRUE(record.lineParam_update(0, {7, 2, 0}));
    ASSERT_TRUE(record.lineParam_update(0, {0, 2, 1}));
    ASSERT_TRUE(record.lineParam_by_index(0, line));
    EXPECT_EQ(line, (SOnePass_VHeadPos::SLineParam{0, 2, 1}));
    EXPECT_EQ(record.lineParam_list().size(), 1u);
}
