// The general output frame and the two general sensor pages on the settings tier: what each page
// holds, what a choice stores (read back by a fresh store), the stored values shown again on the USB
// page, a trigger type or an input the lists do not hold, and a refused store.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CSerialize_PurgeInk.h"
#include "GeneralOutput_Control.h"
#include "GeneralSensorConfig_Control.h"
#include "GeneralSensorConfig_Control_U.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotorSensor_Control.h"
#include "PrintOutput_Control.h"
#include "PrintStartSignal_Control.h"
#include "PurgeInkConfig_Control.h"
#include "SensorSettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace SensorSettingsTest;

namespace
{
// Returns the page in its own type, so callers can use members of the concrete page. The order
// matters: the page builds its controls in Initialize, is then shown in the host, and the messages
// this posts are handled before a test looks at it.
template <class TPage>
TPage* generalPage_Open(UiTestKit::HostWindow& host, TPage* page)
{
    EXPECT_TRUE(page->Initialize());
    MotionTest::show(host, page);
    UiTestKit::pump();
    return page;
}

// Both a wrong child count and a child of another type give null, so callers check the result
// before they use it.
GridLayoutUI* generalPage_Grid(DuiLib::CContainerUI* page)
{
    EXPECT_EQ(page->GetCount(), 1);
    return page->GetCount() == 1 ? dynamic_cast<GridLayoutUI*>(page->GetItemAt(0)) : nullptr;
}

// The page grid's children by kind, in order: "title", "motor", "sensors", "start", "purge", "output".
std::vector<std::string> generalPage_Blocks(GridLayoutUI* grid)
{
    // Two kinds of group box exist and are told apart by content: one that holds a motor sensor
    // control is "motor", another one is "start". A child that matches none of the tested types
    // counts as "title", so an unexpected control shows up as a surplus "title" in the compared
    // list.
    std::vector<std::string> kinds;
    for (int i = 0; i < grid->GetCount(); ++i)
    {
        DuiLib::CControlUI* child = grid->GetItemAt(i);
        if (auto* box = dynamic_cast<GroupBoxUI_Custom*>(child))
            kinds.push_back(UiTestKit::findAll<MotorSensor_Control>(box).empty() ? "start" : "motor");
        else if (dynamic_cast<GridLayoutUI*>(child))
            kinds.push_back("sensors");
        else if (dynamic_cast<PrintOutput_Control*>(child))
            kinds.push_back("output");
        else if (dynamic_cast<PurgeInkConfig_Control*>(child))
            kinds.push_back("purge");
        else
            kinds.push_back("title");
    }
    return kinds;
}

// The rows of a sensor page: label, trigger combo, sensor combo.
struct SShownRow
{
    // The three pointers refer to controls owned by the page's tree and must not be used once the
    // page is gone. A cell holding another type of control leaves its pointer null.
    DuiLib::CLabelUI* label;
    ComboUI_Custom* trigger;
    ComboUI_Custom* sensor;
};

// Three consecutive cells make a row: 6 cells give 2 rows, 24 give 8. The bound i + 2 leaves out
// an incomplete group at the end, so tests that rely on the number of rows check it, or the cell
// count, first.
std::vector<SShownRow> generalPage_Rows(GridLayoutUI* sensorGrid)
{
    std::vector<SShownRow> rows;
    for (int i = 0; i + 2 < sensorGrid->GetCount(); i += 3)
        rows.push_back({dynamic_cast<DuiLib::CLabelUI*>(sensorGrid->GetItemAt(i)), dynamic_cast<ComboUI_Custom*>(sensorGrid->GetItemAt(i + 1)),
                        dynamic_cast<ComboUI_Custom*>(sensorGrid->GetItemAt(i + 2))});
    return rows;
}

// Returns the first grid nested in the page grid. A missing page grid skips the loop and ends in
// the same reported failure as a page without a nested grid.
GridLayoutUI* generalPage_SensorGrid(DuiLib::CContainerUI* page)
{
    GridLayoutUI* grid = generalPage_Grid(page);
    for (int i = 0; grid && i < grid->GetCount(); ++i)
        if (auto* inner = dynamic_cast<GridLayoutUI*>(grid->GetItemAt(i)))
            return inner;
    ADD_FAILURE() << "no sensor grid";
    return nullptr;
}

// The record's entries in row order.
std::vector<SCertainSensorParam> generalPage_Entries(const SCommonData& data)
{
    // This order ties the record to the page: index 0 is the media row, 1 the ink row, 4 the pause
    // row, 7 the latched-printing row. Tests index rows and entries with the same number, so a
    // change here has to follow the row order of the USB page. As vectors the entries can also be
    // compared in one go.
    return {data.existMedia, data.existInk, data.oneKeyPrint, data.measureHigh, data.pause, data.onLine, data.safetyGate, data.latchedPrinting};
}

SCommonData generalPage_Record(const std::vector<SCertainSensorParam>& entries)
{
    // The inverse of the function above; it needs eight entries in exactly that order.
    return SCommonData{entries[0], entries[1], entries[2], entries[3], entries[4], entries[5], entries[6], entries[7]};
}

// What a row shows, as an entry: the trigger combo's value (-1 without a selection) and the key of the
// shown name (Unconfigured_Key without a selection).
std::pair<int, SSensorParam_Key> generalPage_Shown(const SShownRow& row)
{
    // The value is the item's tag and not its position. The tags run 0, 2, 1, so the item at
    // position 1 stands for 2 and the item at position 2 for 1.
    const int trigger = row.trigger->GetCurSel() < 0 ? -1 : static_cast<int>(row.trigger->GetItemTag(row.trigger->GetCurSel()));
    const std::wstring name = selected(row.sensor);
    return {trigger, name.empty() ? Unconfigured_Key : key(name)};
}

std::pair<int, SSensorParam_Key> generalPage_AsShown(const SCertainSensorParam& entry)
{
    // Brings a stored entry into the form generalPage_Shown returns. The combo has items for 0, 1
    // and 2, so a stored 7 becomes -1, the same value an empty selection gives, and the two sides
    // can be compared directly.
    const int trigger = static_cast<int>(entry.TriggerType);
    return {trigger == 0 || trigger == 1 || trigger == 2 ? trigger : -1, entry.Key};
}

class GeneralSensorPages : public Fixture
{
protected:
    void SetUp() override
    {
        // The base seeds the settings first; the purge units set next refer to outputs from that
        // seed.
        Fixture::SetUp();
        // Three purge units for the output frame's purge block, two on the seeded drive outputs.
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({{"P1", "Fan"}, {"P2", "Pump1"}, {"P3", ""}}, true));
    }
};
} // namespace

TEST_F(GeneralSensorPages, TheOutputFrameStacksItsBlocksAcrossBothColumns)
{
    // Both variants share the purge and output blocks. Without the title they move up one row,
    // which the row check below covers, since it expects child i in row i.
    const struct
    {
        const char* name;
        bool title;
        std::vector<std::string> blocks;
    } cases[] = {
        {"with its title", true, {"title", "purge", "output"}},
        {"without a title", false, {"purge", "output"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow host;
        auto* page = generalPage_Open(host, new GeneralOutput_Control(host.pmp(), c.title));
        GridLayoutUI* grid = generalPage_Grid(page);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->ColumnCount(), 2);
        EXPECT_EQ(generalPage_Blocks(grid), c.blocks);
        for (int i = 0; i < grid->GetCount(); ++i)
        {
            GridCell cell;
            ASSERT_TRUE(grid->Cell_get(grid->GetItemAt(i), cell));
            EXPECT_EQ(cell.row, i);
            // A span of 2 in a grid of 2 columns means that a block fills its row and no two
            // blocks stand side by side.
            EXPECT_EQ(cell.data.horizontalSpan, 2);
        }
        if (c.title)
        {
            // Texts appear here as their string numbers, S305 for string 305, so the check does
            // not depend on the wording in the string table.
            EXPECT_EQ(MotionTest::text(grid->GetItemAt(0)), L"S305 S327 S74");
        }
        // The print-output block runs without its own title; the purge block two pairs a line, framed.
        EXPECT_EQ(UiTestKit::find<DuiLib::CLabelUI>(page, L"S303"), nullptr);
        auto* purge = UiTestKit::findAll<PurgeInkConfig_Control>(page).at(0);
        EXPECT_EQ(purge->InParam_Get().pairsPerRow, 2);
        EXPECT_EQ(purge->Title_Get(), nullptr);
        EXPECT_NE(purge->GroupBox_Get(), nullptr);
        // Two pairs a line at two columns each give the 4 columns. The 3 items checked next are
        // the units from SetUp, so the second line is half filled.
        EXPECT_EQ(purge->PairGrid_Get()->ColumnCount(), 4);
        EXPECT_EQ(purge->Items_Get().size(), 3u);
        // The page takes its fixed size from what the grid asks for, so it neither cuts off a
        // block nor leaves a margin of its own.
        const SIZE size = grid->PreferredContainerSize();
        EXPECT_EQ(page->GetFixedWidth(), size.cx);
        EXPECT_EQ(page->GetFixedHeight(), size.cy);
        UiTestKit::expectGeometryValid(host.root());
    }
}

TEST_F(GeneralSensorPages, TheNetworkPageShowsAGroupOnlyForRowsTheSettingsHold)
{
    const struct
    {
        const char* name;
        bool motorSensors;
        bool stepMotors;
        std::vector<std::string> blocks;
    } cases[] = {
        {"both", true, true, {"title", "motor", "sensors", "start"}},
        {"no motor sensors", false, true, {"title", "sensors", "start"}},
        {"no step motors", true, false, {"title", "motor", "sensors"}},
        {"neither", false, false, {"title", "sensors"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The lists are emptied before the page is created, because the page decides on its groups
        // while it is built.
        if (!c.motorSensors)
        {
            ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({}, true));
        }
        if (!c.stepMotors)
        {
            ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({}, true));
        }
        UiTestKit::HostWindow host;
        auto* page = generalPage_Open(host, new GeneralSensorConfig_Control(host.pmp()));
        GridLayoutUI* grid = generalPage_Grid(page);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(generalPage_Blocks(grid), c.blocks);
        EXPECT_EQ(MotionTest::text(grid->GetItemAt(0)), L"S392 S399");
        // The seeded settings hold two motor sensors and two step motors, one control each. An
        // emptied list must leave neither a control nor an empty group box.
        EXPECT_EQ(UiTestKit::findAll<MotorSensor_Control>(page).size(), c.motorSensors ? 2u : 0u);
        EXPECT_EQ(UiTestKit::findAll<PrintStartSignal_Control>(page).size(), c.stepMotors ? 2u : 0u);
        for (GroupBoxUI_Custom* box : UiTestKit::findAll<GroupBoxUI_Custom>(page))
        {
            // The same content test that generalPage_Blocks uses decides which caption is
            // expected, so the loop works for zero, one or two boxes.
            const bool motor = !UiTestKit::findAll<MotorSensor_Control>(box).empty();
            EXPECT_EQ(MotionTest::text(box), motor ? L"S276" : L"S339 S422 S400");
        }
        // One line of six cells: the media row, then the ink row.
        GridLayoutUI* sensors = generalPage_SensorGrid(page);
        ASSERT_NE(sensors, nullptr);
        EXPECT_EQ(sensors->ColumnCount(), 6);
        ASSERT_EQ(sensors->GetCount(), 6);
        const auto rows = generalPage_Rows(sensors);
        EXPECT_EQ(MotionTest::text(rows[0].label), L"S260 S392");
        EXPECT_EQ(MotionTest::text(rows[1].label), L"S220 S392");
        for (const SShownRow& row : rows)
        {
            // Fixes the order of the trigger items. It is not the numeric order, which matters
            // wherever a test speaks of a trigger by its position.
            EXPECT_EQ(tags(row.trigger), (std::vector<int>{0, 2, 1}));
            EXPECT_EQ(row.sensor->GetCount(), 7);
        }
        EXPECT_EQ(generalPage_Shown(rows[0]), generalPage_AsShown(stored_Seed().existMedia));
        EXPECT_EQ(generalPage_Shown(rows[1]), generalPage_AsShown(stored_Seed().existInk));
        UiTestKit::expectGeometryValid(host.root());
        // The next case starts from the seed again.
        PeripheralTest::settings_Seed();
        // The step motors are set on their own, in addition to the seed. Without the two restoring
        // steps, the motor sensors removed in the second case would still be missing in the third,
        // which expects them.
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(stepMotors_Two(), true));
    }
}

TEST_F(GeneralSensorPages, ANetworkChoiceStoresTheTwoRowsAsShownAndTheOtherEntriesAsStoredNow)
{
    UiTestKit::HostWindow host;
    auto* page = generalPage_Open(host, new GeneralSensorConfig_Control(host.pmp()));
    const auto rows = generalPage_Rows(generalPage_SensorGrid(page));
    ASSERT_EQ(rows.size(), 2u);
    // Changed behind the page: the ink row still shows the seed; entry 3 is stored anew.
    SCommonData behind = stored_Seed();
    // The ink row is on the page and the one-key print entry is not. Changing both in the store
    // shows the two different ways the page treats them when it saves.
    behind.existInk = certain(ESensorTriggerType::Low, L"Feed");
    behind.oneKeyPrint = certain(ESensorTriggerType::High, L"Carriage");
    stored_Set(behind);
    // Picking an item saves at once; there is no separate step to apply the choice.
    ASSERT_TRUE(UiTestKit::pickItem(rows[0].sensor, L"Cover"));
    SCommonData expected = behind;
    expected.existMedia = certain(ESensorTriggerType::Low, L"Cover");
    // The ink row goes back from Low/Feed to the seed, because a save writes both visible rows
    // from their controls. The one-key print entry keeps High/Carriage, because the page takes the
    // entries it does not show from the current store.
    expected.existInk = stored_Seed().existInk;
    EXPECT_EQ(generalPage_Entries(stored_Read()), generalPage_Entries(expected));
    // The controls are not read again from the store.
    EXPECT_EQ(selected(rows[1].sensor), L"Ink");
}

TEST_F(GeneralSensorPages, ANetworkTriggerWithoutSelectionStoresNone)
{
    SCommonData seed = stored_Seed();
    // No trigger item carries the value 7, so the combo is left without a selection.
    seed.existMedia.TriggerType = static_cast<ESensorTriggerType>(7);
    stored_Set(seed);
    UiTestKit::HostWindow host;
    auto* page = generalPage_Open(host, new GeneralSensorConfig_Control(host.pmp()));
    const auto rows = generalPage_Rows(generalPage_SensorGrid(page));
    EXPECT_LT(rows[0].trigger->GetCurSel(), 0);
    ASSERT_TRUE(UiTestKit::pickItem(rows[0].sensor, L"Feed"));
    const SCommonData stored = stored_Read();
    // The row's missing trigger selection is saved as None along with the new input. The USB page
    // differs here: its pause row is saved as High in the same situation.
    EXPECT_EQ(stored.existMedia, (SCertainSensorParam{ESensorTriggerType::None, key(L"Feed")}));
    EXPECT_EQ(stored.existInk, seed.existInk);
}

TEST_F(GeneralSensorPages, ANetworkRowWhoseInputIsNotConfiguredKeepsItWhenTheOtherRowChanges)
{
    // The setter name is the part of the log line that tells which of the two rows could not show
    // its input.
    const struct
    {
        const char* name;
        int row;
        const char* setter;
    } cases[] = {
        {"media", 0, "mediaSensor_Key_set"},
        {"ink", 1, "inkSensor_Key_set"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SCommonData seed = stored_Seed();
        (c.row == 0 ? seed.existMedia : seed.existInk).Key = Unconfigured_Key;
        stored_Set(seed);
        // Set before the page exists, since the line is logged while the page takes over the
        // stored inputs.
        MotionTest::ErrorMark built;
        UiTestKit::HostWindow host;
        auto* page = generalPage_Open(host, new GeneralSensorConfig_Control(host.pmp()));
        EXPECT_TRUE(built.Has(std::string("GeneralSensorConfig_Control.cpp,") + c.setter)) << built.Text();
        const auto rows = generalPage_Rows(generalPage_SensorGrid(page));
        EXPECT_LT(rows[c.row].sensor->GetCurSel(), 0);
        // Swaps the two rows: 0 becomes 1 and 1 becomes 0.
        const int other = 1 - c.row;
        // A second mark, so that the failure expected below has to come from the pick and not from
        // building the page.
        MotionTest::ErrorMark stored;
        ASSERT_TRUE(UiTestKit::pickItem(rows[other].sensor, L"Cover"));
        // The save logs a failure for the row without a usable input and still goes through: the
        // other row's new input arrives in the store, and the unconfigured key is written back
        // unchanged instead of being replaced by an empty choice.
        EXPECT_TRUE(stored.Has("failure"));
        const SCommonData now = stored_Read();
        EXPECT_EQ((c.row == 0 ? now.existMedia : now.existInk).Key, Unconfigured_Key);
        EXPECT_EQ((c.row == 0 ? now.existInk : now.existMedia).Key, key(L"Cover"));
    }
}

TEST_F(GeneralSensorPages, ARefusedStoreLeavesTheChoiceShownOnBothPages)
{
    for (const bool usb : {false, true})
    {
        SCOPED_TRACE(usb ? "USB" : "network");
        UiTestKit::HostWindow host;
        // The two branches have different page types, so one is cast to the common base and the
        // other converts to it.
        DuiLib::CContainerUI* page = usb ? static_cast<DuiLib::CContainerUI*>(generalPage_Open(host, new GeneralSensorConfig_Control_U(host.pmp())))
                                         : generalPage_Open(host, new GeneralSensorConfig_Control(host.pmp()));
        const auto rows = generalPage_Rows(generalPage_SensorGrid(page));
        // Set after the page is built, so just the saves made by the two picks are refused.
        wendlecot_test::RecordSet_Refuse("SCertainSensorParam");
        MotionTest::ErrorMark mark;
        // Row 1 is the ink row on both pages, which lets one body serve both.
        ASSERT_TRUE(UiTestKit::pickItem(rows[1].sensor, L"Cover"));
        ASSERT_TRUE(UiTestKit::pickItem(rows[1].trigger, 0));
        EXPECT_TRUE(mark.Has("failure"));
        // Taken back before the store is read and before the second page runs; the refusal would
        // otherwise last beyond this loop pass.
        wendlecot_test::RecordSet_Refuse("");
        // A refused save does not reset the controls. The USB page shows the store again after a
        // successful save, so here it must not do so, or the choice would jump back to the seed.
        EXPECT_EQ(selected(rows[1].sensor), L"Cover");
        EXPECT_EQ(rows[1].trigger->GetCurSel(), 0);
        EXPECT_EQ(generalPage_Entries(stored_Read()), generalPage_Entries(stored_Seed()));
    }
}

TEST_F(GeneralSensorPages, TheUsbPageShowsAllEightSensorsTwoALine)
{
    UiTestKit::HostWindow host(1400, 768);
    auto* page = generalPage_Open(host, new GeneralSensorConfig_Control_U(host.pmp()));
    GridLayoutUI* grid = generalPage_Grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(generalPage_Blocks(grid), (std::vector<std::string>{"title", "sensors"}));
    EXPECT_TRUE(UiTestKit::findAll<GroupBoxUI_Custom>(page).empty());
    GridLayoutUI* sensors = generalPage_SensorGrid(page);
    ASSERT_NE(sensors, nullptr);
    EXPECT_EQ(sensors->ColumnCount(), 6);
    // Eight sensors of three cells each. With 6 columns that makes two sensors a line and four
    // lines.
    ASSERT_EQ(sensors->GetCount(), 24);
    // Listed in the order of generalPage_Entries, so label i, row i and entry i belong to the same
    // sensor.
    const std::wstring labels[] = {L"S260 S392",      L"S220 S392",      L"S422 S339 S400", L"S258 S189 S400",
                                   L"S316 S339 S400", L"S111 S298 S400", L"S435 S400",      L"S250 S339 S400"};
    const auto rows = generalPage_Rows(sensors);
    const auto entries = generalPage_Entries(stored_Seed());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(MotionTest::text(rows[i].label), labels[i]);
        GridCell cell;
        ASSERT_TRUE(sensors->Cell_get(rows[i].label, cell));
        // Two sensors share a line and each starts at a multiple of three columns: sensor 5 is
        // expected in row 5 / 2 = 2 and column (5 % 2) * 3 = 3.
        EXPECT_EQ(cell.row, static_cast<int>(i / 2));
        EXPECT_EQ(cell.column, static_cast<int>(i % 2) * 3);
        EXPECT_EQ(tags(rows[i].trigger), (std::vector<int>{0, 2, 1}));
        EXPECT_EQ(rows[i].sensor->GetCount(), 7);
        EXPECT_EQ(generalPage_Shown(rows[i]), generalPage_AsShown(entries[i]));
    }
    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(GeneralSensorPages, AUsbChoiceStoresAllEightAsShownAndShowsTheStoreAgain)
{
    // The pause trigger stored out of range shows no selection and is stored as High.
    SCommonData seed = stored_Seed();
    // Written before the page is built, so the pause row starts without a trigger selection.
    seed.pause.TriggerType = static_cast<ESensorTriggerType>(7);
    stored_Set(seed);
    UiTestKit::HostWindow host(1400, 768);
    auto* page = generalPage_Open(host, new GeneralSensorConfig_Control_U(host.pmp()));
    const auto rows = generalPage_Rows(generalPage_SensorGrid(page));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_LT(rows[GeneralSensorConfig_Control_U::Row_Pause].trigger->GetCurSel(), 0);
    // Changed behind the page: every entry is stored as the page shows it, not as stored now.
    SCommonData behind = seed;
    // Neither entry is touched through the page. On the network page the one-key print entry would
    // survive a save; here it is visible and gets overwritten by what its row shows.
    behind.oneKeyPrint = certain(ESensorTriggerType::High, L"Feed");
    behind.latchedPrinting = certain(ESensorTriggerType::None, L"Cover");
    stored_Set(behind);
    ASSERT_TRUE(UiTestKit::pickItem(rows[GeneralSensorConfig_Control_U::Row_Ink].sensor, L"Feed"));
    // Built from seed and not from behind: both background changes are expected to be lost. Two
    // things differ from the seed, the picked ink input and the pause trigger, which had no
    // selection.
    SCommonData expected = seed;
    expected.pause.TriggerType = ESensorTriggerType::High;
    expected.existInk.Key = key(L"Feed");
    const SCommonData stored = stored_Read();
    EXPECT_EQ(generalPage_Entries(stored), generalPage_Entries(expected));
    // Shown again from the store: the pause trigger now High.
    EXPECT_EQ(rows[GeneralSensorConfig_Control_U::Row_Pause].trigger->GetCurSel(), 2);
    // The row pointers collected before the save are used again here, so this also relies on the
    // page refreshing its existing controls instead of building new ones. High sits at position 2
    // of the trigger combo, where the tag is 1.
    const auto entries = generalPage_Entries(stored);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(generalPage_Shown(rows[i]), generalPage_AsShown(entries[i])) << i;
}

TEST_F(GeneralSensorPages, AUsbRowWhoseInputIsNotConfiguredKeepsItWhenAnotherRowChanges)
{
    // Five names for eight rows: the array may be indexed with rows 0 to 4 at most, which the
    // branch on row < 5 ensures.
    const char* setters[] = {"mediaSensor_Key_set", "inkSensor_Key_set", "OneKeyPrintSensor_Key_set", "MeasurHighSensor_Key_set",
                             "PauseSensor_Key_set"};
    for (int row = 0; row < GeneralSensorConfig_Control_U::Row_Count; ++row)
    {
        SCOPED_TRACE(row);
        auto entries = generalPage_Entries(stored_Seed());
        // One entry at a time loses its configured input; the rest stays as seeded, so a failure
        // points to a single row.
        entries[static_cast<size_t>(row)].Key = Unconfigured_Key;
        stored_Set(generalPage_Record(entries));
        MotionTest::ErrorMark built;
        UiTestKit::HostWindow host(1400, 768);
        auto* page = generalPage_Open(host, new GeneralSensorConfig_Control_U(host.pmp()));
        // The first five rows log it; the last three have no set operation of their own and stay silent.
        if (row < 5)
        {
            EXPECT_TRUE(built.Has(std::string("GeneralSensorConfig_Control_U.cpp,") + setters[row])) << built.Text();
        }
        else
        {
            EXPECT_FALSE(built.Has("failure")) << built.Text();
        }
        const auto rows = generalPage_Rows(generalPage_SensorGrid(page));
        EXPECT_LT(rows[static_cast<size_t>(row)].sensor->GetCurSel(), 0);
        // The row to change must differ from the one under test: row 1 when row 0 is tested,
        // otherwise row 0.
        const size_t other = row == 0 ? 1 : 0;
        ASSERT_TRUE(UiTestKit::pickItem(rows[other].sensor, L"Head temp"));
        // The array now serves as the expected record. A save writes all eight rows, so the row
        // without a selection has to give back the key it was loaded with; taking it from the
        // empty combo would lose it.
        entries[other].Key = key(L"Head temp");
        EXPECT_EQ(generalPage_Entries(stored_Read()), entries);
        // The page has shown the store again by now, and the row still has no selection, since its
        // key matches none of the listed inputs.
        EXPECT_LT(rows[static_cast<size_t>(row)].sensor->GetCurSel(), 0);
    }
}

TEST_F(GeneralSensorPages, TreesGeometryAndShots)
{
    // The trees are compared while texts still appear as string numbers, so a changed wording in
    // the string table does not alter them. That is why this part comes before the switch to real
    // words. The pages are initialized here without a host window.
    EXPECT_UI_TREE_GOLDEN("GeneralOutput_Control_title", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new GeneralOutput_Control(&pm, true);
        page->Initialize();
        return page;
    });
    EXPECT_UI_TREE_GOLDEN("GeneralSensorConfig_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new GeneralSensorConfig_Control(&pm);
        page->Initialize();
        return page;
    });
    EXPECT_UI_TREE_GOLDEN("GeneralSensorConfig_Control_U", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new GeneralSensorConfig_Control_U(&pm);
        page->Initialize();
        return page;
    });
    // The shots with the table's words.
    CSerialize_LocalString::IdText_Set(false);
    {
        // Each shot has its own scope, so the window of one page is gone before the next one
        // opens. The geometry is checked again because real words differ in width from the string
        // numbers used in the other tests.
        UiTestKit::HostWindow host;
        auto* page = generalPage_Open(host, new GeneralOutput_Control(host.pmp(), true));
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "GeneralOutput_Control");
    }
    {
        UiTestKit::HostWindow host;
        auto* page = generalPage_Open(host, new GeneralSensorConfig_Control(host.pmp()));
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "GeneralSensorConfig_Control");
    }
    {
        // The same window size as in the other USB page tests, so the shot shows the layout that
        // they check.
        UiTestKit::HostWindow host(1400, 768);
        auto* page = generalPage_Open(host, new GeneralSensorConfig_Control_U(host.pmp()));
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "GeneralSensorConfig_Control_U");
    }
}
