// The horizontal calibration results' additions: the value of a unit with nothing stored, the increase
// from it, the copies between directions and keys, and the horizontal pattern's unit selection.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

using namespace settingstest;

namespace
{
// The two keys differ in their first number alone, so a lookup that ignored it would mix up their
// results.
const SCaliInfo_Horizon_Key KeyA{2, 720, 1, 2};
const SCaliInfo_Horizon_Key KeyB{3, 720, 1, 2};

// Starts each test from one stored entry: KeyA with a bidirectional value of 0.5, unit 1 at {3,
// -4} and unit 2 at {7, 8}. Results() is the shared object in memory and Fresh() a new one loaded
// from the file, so comparing them tells an unsaved change from a saved one.
class CaliHorizonStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        // Saving at once makes file and memory agree before the test body runs; if this fails,
        // googletest skips the body.
        ASSERT_TRUE(Results().Entry_list_Set({{KeyA, 0.5f, {{1, {3, -4}}, {2, {7, 8}}}}}, true));
    }
    void TearDown() override
    {
        // TearDown also runs after an ASSERT has left a test early, so the clean-up does not
        // depend on the test reaching its end.
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Store_Reload();
    }
    static CSerialize_CaliInfo_Horizon& Results() { return GC_Helper::CaliInfo_Horizon(); }
    // What a fresh store reads from the file.
    static CSerialize_CaliInfo_Horizon Fresh()
    {
        CSerialize_CaliInfo_Horizon fresh;
        // ASSERT_TRUE cannot stand here, since it returns without a value and this function
        // returns an object.
        EXPECT_TRUE(fresh.Load());
        return fresh;
    }
};
} // namespace

TEST_F(CaliHorizonStore, IncreaseFromNothingStoredAndBeyond32Bits)
{
    SUnidir_CaliInfo info;
    // Get tells whether the unit is stored, while Value gives {0, 0} for a missing one, so a zero
    // from Value alone does not show that a result exists.
    EXPECT_FALSE(Results().Unidir_CaliInfo_Get(KeyB, 5, info));
    EXPECT_EQ(Results().Unidir_CaliInfo_Value(KeyB, 5), (SUnidir_CaliInfo{0, 0}));
    EXPECT_EQ(Results().Unidir_CaliInfo_Value(KeyA, 1), (SUnidir_CaliInfo{3, -4}));

    // The rows run in order on the same store, so later ones build on earlier results. Unit 2
    // stays at {7, 8} after the refused INT32_MAX, since 7 + INT32_MAX does not fit 32 bits;
    // INT32_MIN then takes 8 to INT32_MIN + 8, from where -9 would end one below the range.
    const struct
    {
        const char* name;
        SCaliInfo_Horizon_Key key;
        int unitId;
        int32_t left, right;
        bool stored;
        SUnidir_CaliInfo after;
    } cases[] = {
        {"stored unit", KeyA, 1, 2, -1, true, {5, -5}},
        {"unit new to a known key", KeyA, 9, 0, 4, true, {0, 4}},
        {"key with nothing stored", KeyB, 5, -6, 0, true, {-6, 0}},
        {"above the range", KeyA, 2, INT32_MAX, 0, false, {7, 8}},
        {"to the lower end", KeyA, 2, 0, INT32_MIN, true, {7, INT32_MIN + 8}},
        {"below the range after that", KeyA, 2, 0, -9, false, {7, INT32_MIN + 8}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A copy, not a reference, so that it still holds the old entries after the increase.
        const auto before = Results().Entry_list();
        CErrorLogMark log;
        EXPECT_EQ(Results().Unidir_CaliInfo_Increase(c.key, c.unitId, c.left, c.right, true), c.stored);
        EXPECT_EQ(log.Has("failure"), !c.stored);
        if (!c.stored)
        {
            // Both directions are refused together: the one that would have fitted is not stored
            // either.
            EXPECT_EQ(Results().Entry_list(), before);
        }
        EXPECT_EQ(Results().Unidir_CaliInfo_Value(c.key, c.unitId), c.after);
        EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(c.key, c.unitId), c.after);
    }
    // The same query failed at the start; the increase from nothing has created the key and the
    // unit.
    EXPECT_TRUE(Fresh().Unidir_CaliInfo_Get(KeyB, 5, info));
}

TEST_F(CaliHorizonStore, CopyBetweenDirectionsAndKeys)
{
    // Sub-types 1 and 3 name the first value of a unit, 2 and 4 the second, and the copy goes
    // through the units of the key. From 1 to 2, {3, -4} becomes {3, 3} and {7, 8} becomes {7, 7};
    // from 2 to 1 they become {-4, -4} and {8, 8}.
    const struct
    {
        int from, to;
        SUnidir_CaliInfo unit1, unit2;
    } sameKey[] = {
        {1, 2, {3, 3}, {7, 7}},
        {2, 1, {-4, -4}, {8, 8}},
        {3, 4, {3, 3}, {7, 7}},
        {4, 3, {-4, -4}, {8, 8}},
    };
    for (const auto& c : sameKey)
    {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // The store is put back for each row, because a copy overwrites one direction and the next
        // row needs both originals.
        ASSERT_TRUE(Results().Entry_list_Set({{KeyA, 0.5f, {{1, {3, -4}}, {2, {7, 8}}}}}, true));
        EXPECT_TRUE(Results().Copy_CaliInfo(KeyA, c.from, c.to));
        EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyA, 1), c.unit1);
        EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyA, 2), c.unit2);
        // The bidirectional value belongs to the key, not to a unit, and the copy must leave it
        // alone.
        EXPECT_FLOAT_EQ(Fresh().Bidir_Left2Right(KeyA), 0.5f);
    }

    // Into another key: its entry and units are made, its other direction stays.
    ASSERT_TRUE(Results().Entry_list_Set({{KeyA, 0.5f, {{1, {3, -4}}, {2, {7, 8}}}}, {KeyB, 0.0f, {{1, {10, 11}}}}}, true));
    // Unit 1 of KeyB keeps its 10 and takes -4 from KeyA; unit 2 is missing there, so it is
    // created with 0 in the direction not copied, giving {0, 8}.
    EXPECT_TRUE(Results().Copy_CaliInfo(KeyA, 2, KeyB, 2));
    EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyB, 1), (SUnidir_CaliInfo{10, -4}));
    EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyB, 2), (SUnidir_CaliInfo{0, 8}));
    const SCaliInfo_Horizon_Key keyC{1, 360, 0, 4};
    // The sub-types may differ between the keys: 1 to 3 puts KeyA's first value into the first
    // value of the new key, so unit 2 becomes {7, 0}.
    EXPECT_TRUE(Results().Copy_CaliInfo(KeyA, 1, keyC, 3));
    SUnidir_CaliInfo info;
    ASSERT_TRUE(Fresh().Unidir_CaliInfo_Get(keyC, 2, info));
    EXPECT_EQ(info, (SUnidir_CaliInfo{7, 0}));

    // A key without entries copies nothing and succeeds.
    const auto before = Results().Entry_list();
    // KeyA has results of its own here, and they must not be cleared by a source that has none.
    EXPECT_TRUE(Results().Copy_CaliInfo(SCaliInfo_Horizon_Key{9, 9, 9, 9}, 1, KeyA, 2));
    EXPECT_TRUE(Results().Copy_CaliInfo(SCaliInfo_Horizon_Key{9, 9, 9, 9}, 1, 2));
    EXPECT_EQ(Results().Entry_list(), before);

    // Sub-types other than 1 to 4 are refused, on either side.
    for (const auto& [from, to] : {std::pair{5, 1}, std::pair{1, 5}, std::pair{0, 2}})
    {
        CErrorLogMark log;
        EXPECT_FALSE(Results().Copy_CaliInfo(KeyA, from, to));
        EXPECT_FALSE(Results().Copy_CaliInfo(KeyA, from, KeyB, to));
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(Results().Entry_list(), before);
    }
}

TEST_F(CaliHorizonStore, SelectedUnitsRoundTrip)
{
    CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
    EXPECT_TRUE(config.SelectedUnitIdList().empty());
    // The ids are deliberately unsorted, as the list has to come back in the order given.
    ASSERT_TRUE(config.SelectedUnitIdList_Set({12, 3, 7}));
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.SelectedUnitIdList(), (std::vector<int32_t>{12, 3, 7}));
    ASSERT_TRUE(config.SelectedUnitIdList_Set({}));
    // The same object loads again while it still holds three ids, so Load must replace the list
    // and an empty selection must really reach the file.
    ASSERT_TRUE(fresh.Load());
    EXPECT_TRUE(fresh.SelectedUnitIdList().empty());
}

TEST_F(CaliHorizonStore, UnidirSetCreatesAndKeepsTheRest)
{
    // An unknown key and unit are created; a stored unit is replaced; the other units stay.
    ASSERT_TRUE(Results().Unidir_CaliInfo_Set(KeyB, 9, {5, -6}, false));
    // Saving writes the whole store, so the unsaved unit 9 of KeyB above reaches the file with
    // this call.
    ASSERT_TRUE(Results().Unidir_CaliInfo_Set(KeyA, 1, {10, 11}, true));
    const CSerialize_CaliInfo_Horizon fresh = Fresh();
    EXPECT_EQ(fresh.Unidir_CaliInfo_Value(KeyB, 9), (SUnidir_CaliInfo{5, -6}));
    EXPECT_EQ(fresh.Unidir_CaliInfo_Value(KeyA, 1), (SUnidir_CaliInfo{10, 11}));
    EXPECT_EQ(fresh.Unidir_CaliInfo_Value(KeyA, 2), (SUnidir_CaliInfo{7, 8}));

    // A refused write leaves the object as it was.
    // A refused write reports false and leaves the file as it was.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    EXPECT_FALSE(Results().Unidir_CaliInfo_Set(KeyA, 2, {0, 0}, true));
    wendlecot_test::Serialize_Refuse(L"");
    // The attempted {0, 0} differs from the stored {7, 8}, so a write that got through would show
    // here.
    EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyA, 2), (SUnidir_CaliInfo{7, 8}));
}

// One direction set, the other kept; a unit or key not yet stored is created with 0 in the other.
TEST_F(CaliHorizonStore, OneDirectionSetKeepsTheOther)
{
    // The flag picks the setter: Left2Right changes the first value of the pair, Right2Left the
    // second. Stored {3, -4} with 9 set left to right becomes {9, -4}, while a missing unit starts
    // from {0, 0}, so 12 set right to left gives {0, 12}.
    const struct
    {
        const char* name;
        bool leftToRight;
        SCaliInfo_Horizon_Key key;
        int unitId;
        int32_t value;
        SUnidir_CaliInfo after;
    } cases[] = {
        {"stored unit, left to right", true, KeyA, 1, 9, {9, -4}},
        {"stored unit, right to left", false, KeyA, 2, -5, {7, -5}},
        {"unit new to a known key", true, KeyA, 6, 3, {3, 0}},
        {"key with nothing stored", false, KeyB, 4, 12, {0, 12}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSerialize_CaliInfo_Horizon& results = Results();
        EXPECT_TRUE(c.leftToRight ? results.Unidir_CaliInfo_Left2Right(c.key, c.unitId, c.value, false)
                                  : results.Unidir_CaliInfo_Right2Left(c.key, c.unitId, c.value, false));
        EXPECT_EQ(Results().Unidir_CaliInfo_Value(c.key, c.unitId), c.after);
    }
    // Save false wrote nothing; the next save writes all of them.
    EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyA, 1), (SUnidir_CaliInfo{3, -4}));
    // The 9 set earlier without saving is written along with this -8, which is why the file then
    // holds {9, -8}.
    ASSERT_TRUE(Results().Unidir_CaliInfo_Right2Left(KeyA, 1, -8, true));
    EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyA, 1), (SUnidir_CaliInfo{9, -8}));
    EXPECT_EQ(Fresh().Unidir_CaliInfo_Value(KeyB, 4), (SUnidir_CaliInfo{0, 12}));

    // A refused store changes nothing.
    const auto before = Results().Entry_list();
    wendlecot_test::RecordSet_Refuse("std::vector<SCaliInfo_Horizon_Entry, std::allocator<SCaliInfo_Horizon_Entry> >");
    // The call does not save, so the refusal concerns the change in memory, and the return value
    // must report it even though no file is involved.
    EXPECT_FALSE(Results().Unidir_CaliInfo_Left2Right(KeyA, 2, 0, false));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(Results().Entry_list(), before);
}

// The one-pass line image: each value optional in the file, a file of items alone keeps the defaults.
TEST_F(CaliHorizonStore, OnePassLineImageOptional)
{
    File_Write(SettingsFolder() / "CaliConfig_OnePassLine.xml",
               SettingsXml("<Items><SOnePassLineItem><unitId>1</unitId></SOnePassLineItem></Items>"
                           "<OnePassLineImage><scanMode_x>2</scanMode_x><interval_mm>1.5</interval_mm></OnePassLineImage>"));
    CSerialize_CaliConfig_OnePassLine partial;
    ASSERT_TRUE(partial.Load());
    // Starts from the defaults and changes just the two values the file gives, so the comparison
    // also covers the fields it leaves out. 1.5 is exact in a float, so comparing for equality is
    // sound.
    SOnePassLineImage expected;
    expected.scanMode_x = static_cast<EScanMode_X>(2);
    expected.interval_mm = 1.5f;
    EXPECT_EQ(partial.OnePassLineImage(), expected);
    EXPECT_EQ(partial.ItemInfo_list().size(), 1u);
    File_Write(SettingsFolder() / "CaliConfig_OnePassLine.xml", SettingsXml("<Items/>"));
    CSerialize_CaliConfig_OnePassLine none;
    ASSERT_TRUE(none.Load());
    EXPECT_EQ(none.OnePassLineImage(), SOnePassLineImage{});
}

TEST_F(CaliHorizonStore, HeadLayoutCountsAndUnitIds)
{
    CSerialize_ActualHeadLayout layout;
    // Two groups sharing head index 0, units listed out of unit-index order.
    ASSERT_TRUE(layout.ItemInfo_list_Set({{0, 0, 1, 11, L""}, {0, 0, 0, 10, L""}, {1, 0, 0, 20, L""}, {1, 2, 0, 30, L""}}, false));
    // Heads are counted as distinct pairs of group and head index: (0, 0), (1, 0) and (1, 2) make
    // three. Group 1 has two although its highest index is 2, so gaps do not count, and the two
    // units of head (0, 0) count once.
    EXPECT_EQ(layout.HeadCount(), 3);
    EXPECT_EQ(layout.HeadCount(1), 2);
    // The list starts with a stray id to show that the call replaces the contents instead of
    // appending.
    std::vector<int32_t> ids{99};
    ASSERT_TRUE(layout.GroupIndex_HeadIndex_2_UnitId(0, 0, ids));
    // The ids follow the unit index, the third number of a record, and not the order of the
    // records: 10 has index 0 and 11 has index 1.
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 11}));
    // A head that does not exist gives false and also empties the list, so a caller cannot go on
    // with the ids of the previous head.
    EXPECT_FALSE(layout.GroupIndex_HeadIndex_2_UnitId(1, 1, ids));
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(CSerialize_ActualHeadLayout().HeadCount(), 0);
}

TEST_F(CaliHorizonStore, BidirDoubleClickFlagOptional)
{
    CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
    EXPECT_FALSE(config.ConfigParam_Bidir().doubleClick_flag);
    // The setter takes the whole record, so the test changes a copy of the current one and the
    // other fields keep their values.
    SConfigParam_Bidir bidir = config.ConfigParam_Bidir();
    bidir.doubleClick_flag = true;
    ASSERT_TRUE(config.ConfigParam_Bidir_Set(bidir, true));
    CSerialize_CaliConfig_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_TRUE(fresh.ConfigParam_Bidir().doubleClick_flag);
    // A file written before the flag existed reads it as false.
    File_Write(SettingsFolder() / "CaliConfig_Horizon.xml",
               SettingsXml("<CaliConfig_Horizon><ConfigParam_Bidir><Enable>0</Enable></ConfigParam_Bidir></CaliConfig_Horizon>"));
    CSerialize_CaliConfig_Horizon old;
    ASSERT_TRUE(old.Load());
    EXPECT_FALSE(old.ConfigParam_Bidir().doubleClick_flag);
    EXPECT_FALSE(old.ConfigParam_Bidir().Enable);
}
