// The motor sensor row and the motor verify page on the settings tier, and the store's update of one
// motor sensor: the row's label and combos, what a choice stores (read back by a fresh store) and
// signals, an input the sensors do not hold, a refused update; the two pages of the verify row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EMotorId.h"
#include "MotorMove_Control.h"
#include "MotorSensor_Control.h"
#include "MotorVerify_Control.h"
#include "RowLayoutUI.h"
#include "SensorSettingsTestSupport.h"
#include "SimulatePrint_Control.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace SensorSettingsTest;

namespace
{
// Designated initializers must follow the order in which SMotorSensorParam declares its members,
// so reordering them there breaks the build here.
SMotorSensorParam motorSensor_Entry(EMotorId motor, ESensorPositionType position, ESensorTriggerType trigger, const SSensorParam_Key& key)
{
    return SMotorSensorParam{.MotorId = motor, .PositionType = position, .TriggerType = trigger, .Key = key};
}

// The two motor sensors of the fixture.
const SMotorSensorParam& motorSensor_YOrigin()
{
    // Built at the first call and not at program start, so it does not depend on whether the key's
    // own global has been constructed yet.
    static const SMotorSensorParam entry =
        motorSensor_Entry(EMotorId::Y, ESensorPositionType::Origin, ESensorTriggerType::High, PeripheralTest::YOrigin_Key);
    return entry;
}

const SMotorSensorParam& motorSensor_XLimit()
{
    static const SMotorSensorParam entry =
        motorSensor_Entry(EMotorId::X, ESensorPositionType::Limit, ESensorTriggerType::High, PeripheralTest::XLimit_Key);
    return entry;
}

std::vector<SMotorSensorParam> motorSensor_Stored()
{
    // The reload makes the list come from the file. Without it, a change that reached only the
    // memory would pass as stored. The callers compare whole lists, so the order of the entries
    // counts too.
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::SensorConfig().MotorSensorParam_list();
}

// Each open replaces the combos and the connection, while m_actions keeps growing. A test that
// opens several rows and checks the signals clears it for each case.
class MotorSensorPages : public Fixture
{
protected:
    // The row built and given the entry (Param_Set's result in set), shown in the host.
    MotorSensor_Control* open(UiTestKit::HostWindow& host, const SMotorSensorParam& entry, bool* set = nullptr)
    {
        auto* row = new MotorSensor_Control(host.pmp());
        EXPECT_TRUE(row->Initialize());
        // The result is handed out and not expected here, because a row whose input has no sensor
        // returns false and is still shown.
        const bool result = row->Param_Set(entry);
        if (set)
            *set = result;
        MotionTest::show(host, row);
        m_combos = UiTestKit::findAll<ComboUI_Custom>(row);
        EXPECT_EQ(m_combos.size(), 2u);
        // Connected only after the entry is set and the row is shown, so signals sent while the
        // row fills itself are not recorded. Assigning a new connection drops the one to the
        // previous row.
        m_connection = row->connect_RunAction([this](ISignal_RunAction::EActionType action) {
            m_actions.push_back(action);
            return true;
        });
        return row;
    }

    std::vector<ComboUI_Custom*> m_combos; // trigger type, sensor
    std::vector<int> m_actions;
    // Declared after m_actions, so it is destroyed first and the handler is disconnected before
    // the vector it writes to is gone.
    boost::signals2::scoped_connection m_connection;
};
} // namespace

TEST_F(MotorSensorPages, TheStoreReplacesOnlyTheEntryOfTheSameMotorAndPosition)
{
    // Has the motor and position of the fixture's first entry but another trigger and key, so it
    // counts as an update of that entry and both values must change.
    const SMotorSensorParam moved = motorSensor_Entry(EMotorId::Y, ESensorPositionType::Origin, ESensorTriggerType::Low, key(L"Cover"));
    // The entry is looked up by motor and position together: Z with Origin and Y with Limit each
    // match a stored entry in one half at most, and neither may be replaced or added.
    const struct
    {
        const char* name;
        SMotorSensorParam update;
        bool refuseWrite;
        bool stored;
        std::vector<SMotorSensorParam> after;
    } cases[] = {
        {"replaced", moved, false, true, {moved, motorSensor_XLimit()}},
        {"no entry of that motor", motorSensor_Entry(EMotorId::Z, ESensorPositionType::Origin, ESensorTriggerType::Low, key(L"Cover")), false,
         false, {motorSensor_YOrigin(), motorSensor_XLimit()}},
        {"no entry of that position", motorSensor_Entry(EMotorId::Y, ESensorPositionType::Limit, ESensorTriggerType::Low, key(L"Cover")), false,
         false, {motorSensor_YOrigin(), motorSensor_XLimit()}},
        {"the write refused", moved, true, false, {motorSensor_YOrigin(), motorSensor_XLimit()}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Seeded for each case because the first one changes the store. The refusal is set
        // afterwards, so it can't hit the seed's own write.
        PeripheralTest::settings_Seed();
        wendlecot_test::Serialize_Refuse(c.refuseWrite ? L"SensorConfig.xml" : L"");
        MotionTest::ErrorMark mark;
        EXPECT_EQ(GC_Helper::SensorConfig().MotorSensorParam_Update(c.update), c.stored);
        // A failure must be logged exactly when the update returns false, so a logged error on
        // success fails the test as well.
        EXPECT_EQ(mark.Has("failure"), !c.stored);
        // Nothing changes in memory either when the update fails.
        EXPECT_EQ(GC_Helper::SensorConfig().MotorSensorParam_list(), c.after);
        wendlecot_test::Serialize_Refuse(L"");
        // Comes after the check of the list in memory, since the reload would wipe out a
        // difference between memory and file.
        EXPECT_EQ(motorSensor_Stored(), c.after);
    }
}

TEST_F(MotorSensorPages, TheLabelNamesTheMotorAndItsPosition)
{
    // The label is the motor's name, a space and the text for the position. Only Origin gives
    // S302; Limit and None both give S136.
    const struct
    {
        const char* name;
        EMotorId motor;
        ESensorPositionType position;
        std::wstring label;
    } cases[] = {
        {"origin", EMotorId::X, ESensorPositionType::Origin, L"X S302"},
        {"limit", EMotorId::X, ESensorPositionType::Limit, L"X S136"},
        {"no position: the limit text", EMotorId::Wiper, ESensorPositionType::None, L"Wiper S136"},
        {"Y2 origin", EMotorId::Y2, ESensorPositionType::Origin, L"Y2 S302"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow host;
        auto* row = open(host, motorSensor_Entry(c.motor, c.position, ESensorTriggerType::High, key(L"Feed")));
        // at(0) throws when the row has no label, which fails the test instead of reading past the
        // end of an empty list.
        auto* label = UiTestKit::findAll<DuiLib::CLabelUI>(row).at(0);
        EXPECT_EQ(MotionTest::text(label), c.label);
        // The row follows the label's new width.
        UiTestKit::expectGeometryValid(host.root());
    }
}

TEST_F(MotorSensorPages, TheTriggerIsShownNotChosenAndTheSensorListIsTheConfiguredInputs)
{
    const struct
    {
        const char* name;
        ESensorTriggerType trigger;
        int selected; // -1: none
    } cases[] = {
        {"low", ESensorTriggerType::Low, 0},
        {"high", ESensorTriggerType::High, 1},
        {"none: not offered", ESensorTriggerType::None, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow host;
        bool set = false;
        open(host, motorSensor_Entry(EMotorId::Y, ESensorPositionType::Origin, c.trigger, key(L"Cover")), &set);
        // A trigger the combo does not offer is no error for Param_Set: the result is true for
        // None as well, as the sensor was found.
        EXPECT_TRUE(set);
        EXPECT_FALSE(m_combos[0]->IsEnabled());
        // The tags are not the positions: Low is the first item with tag 2, High the second with
        // tag 1. The expected selections 0 and 1 are positions.
        EXPECT_EQ(tags(m_combos[0]), (std::vector<int>{2, 1}));
        EXPECT_EQ(m_combos[0]->GetCurSel(), c.selected);
        // Seven configured sensors give the tags 0 to 6, so the list offers nothing beyond them.
        EXPECT_EQ(tags(m_combos[1]), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(selected(m_combos[1]), L"Cover");
    }
}

TEST_F(MotorSensorPages, AnInputNoSensorHasShowsNoSensor)
{
    UiTestKit::HostWindow host;
    MotionTest::ErrorMark mark;
    // Starts as the opposite of the expected result, so the false below can only come from
    // Param_Set.
    bool set = true;
    open(host, motorSensor_Entry(EMotorId::Y, ESensorPositionType::Origin, ESensorTriggerType::High, Unconfigured_Key), &set);
    EXPECT_FALSE(set);
    EXPECT_TRUE(mark.Has("MotorSensor_Control.cpp,Param_Set")) << mark.Text();
    // No item may be selected. Falling back to the first sensor would show an input that the entry
    // does not have.
    EXPECT_LT(m_combos[1]->GetCurSel(), 0);
    // The label and the trigger are shown all the same.
    EXPECT_EQ(m_combos[0]->GetCurSel(), 1);
}

TEST_F(MotorSensorPages, ChoosingASensorStoresItsKeyWithTheShownTriggerAndSignals)
{
    // The trigger is read back from the disabled combo when a sensor is chosen. The value 7
    // matches no item there, so nothing is selected and None is stored in its place.
    const struct
    {
        const char* name;
        ESensorTriggerType stored;
        ESensorTriggerType expected;
    } cases[] = {
        {"low", ESensorTriggerType::Low, ESensorTriggerType::Low},
        {"high", ESensorTriggerType::High, ESensorTriggerType::High},
        {"none: stored as shown, without a trigger", ESensorTriggerType::None, ESensorTriggerType::None},
        {"out of range", static_cast<ESensorTriggerType>(7), ESensorTriggerType::None},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case starts from the seeded entries, as the case before it has overwritten the X
        // limit entry.
        PeripheralTest::settings_Seed();
        m_actions.clear();
        UiTestKit::HostWindow host;
        SMotorSensorParam given = motorSensor_XLimit();
        given.TriggerType = c.stored;
        auto* row = open(host, given);
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], L"Head temp"));
        // Comparing the whole list shows that one choice sends exactly one signal, not one for
        // each combo.
        EXPECT_EQ(m_actions, (std::vector<int>{ISignal_RunAction::EActionType_DataChanged}));
        SMotorSensorParam expected = motorSensor_XLimit();
        expected.TriggerType = c.expected;
        expected.Key = key(L"Head temp");
        // The Y origin entry must come back untouched and still in first place.
        EXPECT_EQ(motorSensor_Stored(), (std::vector<SMotorSensorParam>{motorSensor_YOrigin(), expected}));
        // The row keeps the entry it was given.
        EXPECT_EQ(row->Param_Get().Key, key(L"Head temp"));
        EXPECT_EQ(row->Param_Get().MotorId, EMotorId::X);
    }
}

TEST_F(MotorSensorPages, WithoutConfiguredSensorsTheRowKeepsItsInput)
{
    // The sensors are emptied before the row is built, so its combo has nothing to offer and the
    // entry's key can't be found.
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set({}, true));
    UiTestKit::HostWindow host;
    bool set = true;
    auto* row = open(host, motorSensor_YOrigin(), &set);
    EXPECT_FALSE(set);
    EXPECT_EQ(m_combos[1]->GetCount(), 0);
    // Opened after the row, whose Param_Set has already failed, so the line found below has to
    // come from Param_Get.
    MotionTest::ErrorMark mark;
    // With no sensor selected there is no key to read from the combo, so Param_Get logs the
    // failure and returns the key it was given. An empty key here could overwrite the input.
    EXPECT_EQ(row->Param_Get(), motorSensor_YOrigin());
    EXPECT_TRUE(mark.Has("MotorSensor_Control.cpp,Param_Get")) << mark.Text();
}

TEST_F(MotorSensorPages, ARefusedUpdateSendsNoSignalAndKeepsTheChoice)
{
    const struct
    {
        const char* name;
        SMotorSensorParam given;
        bool refuseWrite;
    } cases[] = {
        {"no entry of that motor and position", motorSensor_Entry(EMotorId::Z, ESensorPositionType::Origin, ESensorTriggerType::High, key(L"Feed")),
         false},
        {"the write refused", motorSensor_YOrigin(), true},
    };
    // There is no seeding between the cases, because a refused update leaves the stored entries as
    // they were.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_actions.clear();
        UiTestKit::HostWindow host;
        open(host, c.given);
        // Set after the row is open, so the refusal meets the write that the choice triggers.
        wendlecot_test::Serialize_Refuse(c.refuseWrite ? L"SensorConfig.xml" : L"");
        MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], L"Cover"));
        EXPECT_TRUE(mark.Has("MotorSensor_Control.cpp,On_UIData_Changed")) << mark.Text();
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_TRUE(m_actions.empty());
        // The row and the store now differ: the combo stays on Cover while the file still has the
        // old key. The absent signal keeps listeners from taking the choice for a stored change.
        EXPECT_EQ(selected(m_combos[1]), L"Cover");
        EXPECT_EQ(motorSensor_Stored(), (std::vector<SMotorSensorParam>{motorSensor_YOrigin(), motorSensor_XLimit()}));
    }
}

TEST_F(MotorSensorPages, TheVerifyPagePutsTheMovePageBesideTheSimulatedPrintAndWrapsWhenNarrow)
{
    // The width both pages take side by side, from a page in a wide window.
    int together = 0;
    {
        // This window lives only in the inner block and is gone before the windows under test are
        // created.
        UiTestKit::HostWindow wide(1900, 900);
        auto* page = MotionTest::show(wide, new MotorVerify_Control(wide.pmp()));
        auto* row = dynamic_cast<RowLayoutUI*>(page->GetItemAt(0));
        ASSERT_NE(row, nullptr);
        // The 8 is the gap between the two pages in the row, so the sum is the narrowest width at
        // which both fit beside each other.
        together = row->GetItemAt(0)->GetFixedWidth() + 8 + row->GetItemAt(1)->GetFixedWidth();
        // Were the sum not below 1900, the measuring window itself would be too narrow to hold
        // both pages in one row.
        ASSERT_LT(together, 1900);
    }
    // The two widths lie on either side of the limit. At exactly the sum the pages share row 0,
    // and one pixel less sends the second page to row 1.
    const struct
    {
        const char* name;
        int width;
        int simulateRow;
    } cases[] = {
        {"wide enough: one row", together, 0},
        {"a pixel too narrow: the second page wraps", together - 1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow host(c.width, 900);
        auto* page = MotionTest::show(host, new MotorVerify_Control(host.pmp()));
        UiTestKit::pump();
        ASSERT_EQ(page->GetCount(), 1);
        auto* row = dynamic_cast<RowLayoutUI*>(page->GetItemAt(0));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->DataCount(), 2);
        auto* move = dynamic_cast<MotorMove_Control*>(row->GetItemAt(0));
        auto* simulate = dynamic_cast<SimulatePrint_Control*>(row->GetItemAt(1));
        ASSERT_NE(move, nullptr);
        ASSERT_NE(simulate, nullptr);
        RowCell cell;
        // Cell_get is asserted before the cell is read, so a page the row does not know can't pass
        // with values left over from the previous call.
        ASSERT_TRUE(row->Cell_get(move, cell));
        EXPECT_EQ(cell.row, 0);
        ASSERT_TRUE(row->Cell_get(simulate, cell));
        EXPECT_EQ(cell.row, c.simulateRow);
        // Beside the move page the simulated print is in column 1. Once wrapped it starts a new
        // row, so its column is 0 again.
        EXPECT_EQ(cell.column, c.simulateRow == 0 ? 1 : 0);
        EXPECT_NE(row->GetHorizontalScrollBar(), nullptr);
        EXPECT_NE(row->GetVerticalScrollBar(), nullptr);
        UiTestKit::expectGeometryValid(host.root());
    }
}

TEST_F(MotorSensorPages, TreesGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("MotorVerify_Control", [](DuiLib::CPaintManagerUI& pm) { return new MotorVerify_Control(&pm); });
    // Switched after the golden comparison and before the second page is built, so the tree is
    // compared under the earlier text setting and the shot is taken with the new one.
    CSerialize_LocalString::IdText_Set(false);
    UiTestKit::HostWindow host(1600, 900);
    auto* page = MotionTest::show(host, new MotorVerify_Control(host.pmp()));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(page, "MotorVerify_Control");
}
