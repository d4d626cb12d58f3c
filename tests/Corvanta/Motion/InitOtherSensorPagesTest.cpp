// The X raster and sensor trigger-type pages of the machine initialisation without a board: the
// items each row offers, a stored value no item holds, a write with nothing selected, and that a pick
// changes only its own field while opening a page writes nothing.
#include <gtest/gtest.h>

#include "CSerialize_AxisParam.h"
#include "CSerialize_SensorConfig.h"
#include "ESensorTriggerType.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "InitPagesTestSupport.h"
#include "Init_Other_Control.h"
#include "Init_Sensor_Control.h"
#include "SInitParam.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using InitPagesTest::itemValues;
using InitPagesTest::settingsFiles;

// The entries of the sensor record in row order.
SInitParam_SensorEntry SInitParam_Sensor::* const initSensor_entries[] = {
    &SInitParam_Sensor::polarity_headMotorSensor_left,  &SInitParam_Sensor::polarity_headMotorSensor_right,
    &SInitParam_Sensor::polarity_mainMotorSensor_left,  &SInitParam_Sensor::polarity_mainMotorSensor_right,
    &SInitParam_Sensor::polarity_mainMSensor,           &SInitParam_Sensor::polarity_wasteInkSensor,
};

// Reloads the settings before reading, so a comparison sees what was saved and not a value that a
// page changed only in memory.
SInitParam_Sensor initSensor_stored()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::SensorConfig().initParam_Sensor();
}

// Returned by value after the reload, so a record kept from before a pick stays as it was while
// later calls reload the settings again.
SAxisCommon_X initOther_stored()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::AxisParam().AxisCommon_x();
}

class InitOtherSensorPages : public InitPagesTest::Fixture
{
protected:
    // Starts from the present record, so only the fields named here change. A failed ASSERT in a
    // helper like this leaves the helper only; the calling test runs on.
    static void x_Set(int32_t originSensor, int32_t raster, int32_t direction)
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xOriginSensorPos = originSensor;
        x.xRasterPos = raster;
        x.xRasterDir = direction;
        // No pick in these tests is meant to touch this field. The tests compare whole records, so
        // a write that lost or reset it would show up as a difference from 41.
        x.reboundDis_pulse = 41;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    }
    static void sensors_Set(int32_t value)
    {
        SInitParam_Sensor sensors = GC_Helper::SensorConfig().initParam_Sensor();
        // The cast allows numbers that no row offers, such as 5, which is how the rows without a
        // selection are made.
        for (const auto entry : initSensor_entries)
            (sensors.*entry).polarity = static_cast<ESensorTriggerType>(value);
        ASSERT_TRUE(GC_Helper::SensorConfig().initParam_Sensor_Set(sensors, true));
    }
};
} // namespace

TEST_F(InitOtherSensorPages, RasterRowsOfferTheirItemsAndShowNoSelectionForAValueNoItemHolds)
{
    struct SRasterCase
    {
        int32_t stored[3];
        int shown[3];
    };
    // Traced: the stored 1, 3, 2 are item 0 of {1, 3}, item 1 of {1, 3} and item 1 of {1, 2}. In
    // the second case 2 is not in {1, 3} and 7 is not in {1, 2}, so each row shows -1.
    for (const SRasterCase& row : {SRasterCase{{1, 3, 2}, {0, 1, 1}}, SRasterCase{{2, 2, 7}, {-1, -1, -1}}})
    {
        x_Set(row.stored[0], row.stored[1], row.stored[2]);
        // Taken after x_Set has saved and before the page is built, so any difference at the end
        // of the pass comes from opening the page.
        const auto files = settingsFiles();
        UiTestKit::HostWindow host;
        open<Init_Other_Control>(host);
        ASSERT_TRUE(m_built);
        ASSERT_EQ(m_combos.size(), 3u);
        EXPECT_EQ(itemValues(m_combos[0]), (std::vector<int>{1, 3}));
        EXPECT_EQ(itemValues(m_combos[1]), (std::vector<int>{1, 3}));
        EXPECT_EQ(itemValues(m_combos[2]), (std::vector<int>{1, 2}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m_combos[i]->GetCurSel(), row.shown[i]) << i;
        EXPECT_EQ(settingsFiles(), files);
    }
}

TEST_F(InitOtherSensorPages, ARasterPickChangesOnlyItsFieldAndAWriteWithNothingSelectedStoresThreeThreeOne)
{
    // None of the three rows has an item for its value. A pick that also wrote the other rows
    // would replace their 2 or 7 and fail the record comparison.
    x_Set(2, 2, 7);
    UiTestKit::HostWindow host;
    auto* page = open<Init_Other_Control>(host);
    ASSERT_EQ(m_combos.size(), 3u);
    const SAxisCommon_X before = initOther_stored();

    // The second argument is the item's index, not its value: index 0 of {1, 3} stores 1, and
    // further down index 1 of {1, 2} stores 2.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 0));
    SAxisCommon_X expected = before;
    expected.xRasterPos = 1;
    EXPECT_EQ(initOther_stored(), expected);
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[2], 1));
    expected.xRasterDir = 2;
    EXPECT_EQ(initOther_stored(), expected);

    // Clearing sends no notification, so nothing is stored until the page's write methods are
    // called directly below.
    for (ComboUI_Custom* combo : m_combos)
        InitPagesTest::selectionClear(combo);
    EXPECT_TRUE(page->xOriginSensorPos_UI2File());
    EXPECT_TRUE(page->xRasterPos_UI2File());
    EXPECT_TRUE(page->xRasterDir_UI2File());
    // With nothing selected each write still succeeds and stores a fixed value: 3 for the sensor
    // position, 3 for the raster position, 1 for the direction. The first two differ from the 2
    // and 1 stored just before, and the direction from its 2, so a write that did nothing would be
    // noticed.
    expected.xOriginSensorPos = 3;
    expected.xRasterPos = 3;
    expected.xRasterDir = 1;
    EXPECT_EQ(initOther_stored(), expected);
    EXPECT_EQ(Init_Other_Control::comboBox_2_tag(nullptr), 3);
}

TEST_F(InitOtherSensorPages, SensorRowsOfferZeroTwoOneAndShowNoSelectionForAnotherValue)
{
    // The list starts with a foreign entry to show that the getter replaces the content; appending
    // would give four entries instead of three.
    std::vector<std::pair<int, std::wstring>> list{{9, L"left over"}};
    ASSERT_TRUE(Init_Sensor_Control::SensorTriggerType_list_get(list));
    ASSERT_EQ(list.size(), 3u);
    // The items are not in numeric order: type 2 stands at index 1 and type 1 at index 2, so an
    // index must not be used as a trigger type.
    const int order[] = {0, 2, 1};
    for (size_t i = 0; i < list.size(); ++i)
    {
        EXPECT_EQ(list[i].first, order[i]);
        EXPECT_EQ(list[i].second, Enum_2_String::from_ESensorTriggerType_2(static_cast<ESensorTriggerType>(order[i])));
    }

    struct SShownCase
    {
        int32_t stored;
        int shown;
    };
    // Stored 2 shows index 1 and stored 1 shows index 2, which a row that mixed up index and value
    // would get wrong. 5 has no item and gives -1.
    for (const SShownCase& row : {SShownCase{0, 0}, SShownCase{2, 1}, SShownCase{1, 2}, SShownCase{5, -1}})
    {
        SCOPED_TRACE(row.stored);
        sensors_Set(row.stored);
        const auto files = settingsFiles();
        UiTestKit::HostWindow host;
        open<Init_Sensor_Control>(host);
        ASSERT_TRUE(m_built);
        ASSERT_EQ(m_combos.size(), 6u);
        for (ComboUI_Custom* combo : m_combos)
        {
            EXPECT_EQ(itemValues(combo), (std::vector<int>{0, 2, 1}));
            EXPECT_EQ(combo->GetCurSel(), row.shown);
        }
        EXPECT_EQ(settingsFiles(), files);
    }
}

TEST_F(InitOtherSensorPages, ASensorPickInRowKChangesOnlyEntryKAndNothingSelectedStoresZero)
{
    // With 5 in all entries no row has a selection, so a pick that wrote the other rows as well
    // would replace their 5.
    sensors_Set(5);
    UiTestKit::HostWindow host;
    auto* page = open<Init_Sensor_Control>(host);
    ASSERT_EQ(m_combos.size(), 6u);
    SInitParam_Sensor expected = initSensor_stored();
    for (size_t k = 0; k < m_combos.size(); ++k)
    {
        SCOPED_TRACE(k);
        // Item 1 holds trigger type 2.
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[k], 1));
        (expected.*initSensor_entries[k]).polarity = ESensorTriggerType::Low;
        // The expected record builds up over the loop: after k = 2 the entries 0 to 2 hold Low and
        // 3 to 5 still hold 5. A method wired to the wrong entry fails at its own k.
        EXPECT_EQ(initSensor_stored(), expected);
    }
    // Index 4 is polarity_mainMSensor in initSensor_entries, so the cleared combo, the method
    // called and the entry expected to change belong together.
    InitPagesTest::selectionClear(m_combos[4]);
    EXPECT_TRUE(page->polarity_mainMSensor_UI2File());
    (expected.*initSensor_entries[4]).polarity = ESensorTriggerType::None;
    EXPECT_EQ(initSensor_stored(), expected);

    // With the record refused, picking item 2 would have put type 1 into entry 0. The page has to
    // log the failure, and entry 0 keeps the Low from the loop. The refusal is lifted before the
    // final reload; the fixture's TearDown lifts it too if an ASSERT leaves early.
    wendlecot_test::RecordSet_Refuse("SInitParam_Sensor");
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 2));
    EXPECT_TRUE(mark.Has("failure"));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(initSensor_stored(), expected);
}

TEST_F(InitOtherSensorPages, TreesGeometryAndShots)
{
    // Fixed values come first because the recorded trees and the pictures include the selections:
    // items 0, 1 and 1 on the raster page and item 1 in the sensor rows.
    x_Set(1, 3, 2);
    sensors_Set(2);
    const auto other = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* page = new Init_Other_Control(&pm);
        page->Initialize();
        return page;
    };
    const auto sensor = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
        auto* page = new Init_Sensor_Control(&pm);
        page->Initialize();
        return page;
    };
    EXPECT_UI_TREE_GOLDEN("Init_Other_Control", other);
    EXPECT_UI_TREE_GOLDEN("Init_Sensor_Control", sensor);
    // The two lambdas have different types, so each is converted to PageMaker to fit into one
    // list. Each page gets its own host window.
    for (const auto& [name, make] : {std::pair<const char*, UiTestKit::PageMaker>{"Init_Other_Control", other},
                                     std::pair<const char*, UiTestKit::PageMaker>{"Init_Sensor_Control", sensor}})
    {
        UiTestKit::HostWindow host;
        DuiLib::CControlUI* shown = make(host.pm());
        MotionTest::show(host, shown);
        UiTestKit::expectGeometryValid(shown);
        UiTestKit::shot(shown, name);
    }
}
