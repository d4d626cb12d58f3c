// The peripheral check blocks without a board: the drive buttons' and the sensor indicators' grids,
// their texts and timers, the emergency-stop indicator's refused read, and the motor sensor found by
// the input it is wired to.
#include <gtest/gtest.h>

#include "CC_LocalString.h"
#include "DriveCollection_Control.h"
#include "Drive_Control.h"
#include "EmergencyStop_Sensor_X_Control.h"
#include "GridLayoutUI.h"
#include "MotionTestSupport.h"
#include "PeripheralTestSupport.h"
#include "SensorStatusCollection_Control.h"
#include "SensorStatus_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// The grid a collection page holds, and where a control sits in it.
GridLayoutUI* peripheralGrid(DuiLib::CContainerUI* page)
{
    // A wrong number of children is recorded here and gives null, as does a child that is no grid,
    // so callers must check the result before using it.
    EXPECT_EQ(page->GetCount(), 1);
    return page->GetCount() == 1 ? dynamic_cast<GridLayoutUI*>(page->GetItemAt(0)) : nullptr;
}

// The defaulted comparison is what lets EXPECT_EQ compare whole vectors of cells. Rows and columns
// count from 0, and row 0 belongs to the title.
struct SCellAt
{
    int row;
    int column;
    bool operator==(const SCellAt&) const = default;
};

// The result keeps the order of the controls passed in. A control that is not in the grid fails
// the EXPECT but still adds an entry, so the later ones stay lined up with the expected list.
std::vector<SCellAt> cellsOf(GridLayoutUI* grid, const std::vector<DuiLib::CControlUI*>& controls)
{
    std::vector<SCellAt> cells;
    for (DuiLib::CControlUI* control : controls)
    {
        GridCell cell;
        EXPECT_TRUE(grid->Cell_get(control, cell));
        cells.push_back({cell.row, cell.column});
    }
    return cells;
}

// Rows 1, 2 ... of `counts[i]` cells each, left to right.
std::vector<SCellAt> rowsOf(const std::vector<int>& counts)
{
    // Starts at row 1 because the title fills row 0. For {3, 3, 1} the cells are (1,0) (1,1)
    // (1,2), then (2,0) (2,1) (2,2), then (3,0); an empty list gives no cells.
    std::vector<SCellAt> cells;
    for (size_t row = 0; row < counts.size(); ++row)
        for (int column = 0; column < counts[row]; ++column)
            cells.push_back({static_cast<int>(row) + 1, column});
    return cells;
}

// The title is the grid's first cell, across every column of the first row.
void expectTitleSpans(GridLayoutUI* grid, int columns, const std::wstring& title)
{
    // Needed before the first cell is fetched. It ends only this helper, so the calling test still
    // runs its remaining checks.
    ASSERT_GE(grid->GetCount(), 1);
    GridCell cell;
    ASSERT_TRUE(grid->Cell_get(grid->GetItemAt(0), cell));
    EXPECT_EQ(grid->ColumnCount(), columns);
    EXPECT_EQ(cell.row, 0);
    EXPECT_EQ(cell.data.horizontalSpan, columns);
    EXPECT_EQ(std::wstring(grid->GetItemAt(0)->GetText().str()), title);
}

// Converts the pointers to the common base, since a vector of derived pointers cannot be passed
// where cellsOf expects base pointers. It also lets indicators of two classes share one list.
template <class T>
std::vector<DuiLib::CControlUI*> controlsOf(DuiLib::CControlUI* page)
{
    std::vector<DuiLib::CControlUI*> out;
    for (T* control : UiTestKit::findAll<T>(page))
        out.push_back(control);
    return out;
}

DriveCollection_Control* driveCollection_make(DuiLib::CPaintManagerUI& pm)
{
    auto* page = new DriveCollection_Control(&pm);
    EXPECT_TRUE(page->Initialize_Control());
    return page;
}

SensorStatusCollection_Control* sensorCollection_make(DuiLib::CPaintManagerUI& pm)
{
    auto* page = new SensorStatusCollection_Control(&pm);
    EXPECT_TRUE(page->Initialize());
    return page;
}

// Builds the expected text from the string table, so it follows the language in use. The element
// type of the vector is spelled out because StringConnect is also called with plain string numbers
// in this file.
std::wstring joined(const std::wstring& motor, int position)
{
    return CC_LocalString().StringConnect(std::vector<std::wstring>{motor, CC_LocalString().StringResource(position)});
}
} // namespace

TEST(PeripheralPages, TheDriveButtonsFillTheColumnsTheSettingsAskForUnderASpanningTitle)
{
    const std::wstring title = CC_LocalString().StringConnect({111, 121});
    // columns is what the settings ask for, gridColumns what the grid must have. They differ only
    // where the setting is unusable: 0 and -3 both fall back to one column, so two outputs stand
    // below each other. Four columns asked for with two outputs remain four.
    const struct
    {
        const char* name;
        int outputs;
        int32_t columns;
        int gridColumns;
        std::vector<int> rows;
    } cases[] = {
        {"no outputs", 0, 3, 3, {}},
        {"three columns, seven outputs", 7, 3, 3, {3, 3, 1}},
        {"fewer outputs than columns", 2, 4, 4, {2}},
        {"no column count", 2, 0, 1, {1, 1}},
        {"a negative column count", 2, -3, 1, {1, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new machine for each case, so no outputs or column count are carried over from the
        // case before.
        UiTestKit::UiMachine machine("usb3-motion");
        std::vector<SDeviceDrive_Output> outputs;
        // Each output gets its own bit by shifting: 1, 2, 4 and so on, up to 64 for the seventh.
        for (int i = 0; i < c.outputs; ++i)
            outputs.push_back(PeripheralTest::output("Out" + std::to_string(i + 1), 1u << i));
        // The outputs and the column count are both stored before the page is made, which reads
        // them while it builds its grid.
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, true));
        PeripheralTest::columnCount_Set(c.columns);
        UiTestKit::HostWindow host;
        auto* page = MotionTest::show(host, driveCollection_make(host.pm()));
        GridLayoutUI* grid = peripheralGrid(page);
        ASSERT_NE(grid, nullptr);
        expectTitleSpans(grid, c.gridColumns, title);
        const auto drives = controlsOf<Drive_Control>(page);
        // The extra cell is the title, so seven outputs make eight cells, and the page without
        // outputs still has one.
        EXPECT_EQ(grid->GetCount(), 1 + c.outputs);
        EXPECT_EQ(cellsOf(grid, drives), rowsOf(c.rows));
        // Each button is captioned with its output's name, in the settings' order.
        for (size_t i = 0; i < drives.size(); ++i)
            EXPECT_NE(UiTestKit::find<ButtonUI_Custom>(drives[i], L"Out" + std::to_wstring(i + 1)), nullptr) << i;
        UiTestKit::expectGeometryValid(host.root());
    }
}

TEST(PeripheralPages, AButtonWithoutABoardLogsItsFailureAndKeepsWorking)
{
    UiTestKit::UiMachine machine("usb3-motion");
    PeripheralTest::settings_Seed();
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, driveCollection_make(host.pm()));
    auto* fan = UiTestKit::find<ButtonUI_Custom>(page, L"Fan");
    ASSERT_NE(fan, nullptr);
    // The second round shows that a failed press does not leave the button dead. The mark is made
    // anew inside the loop, so the second round cannot pass on lines logged by the first.
    for (int round = 0; round < 2; ++round)
    {
        MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::press(fan));
        EXPECT_TRUE(mark.Has("Drive_Control.cpp,drive_Control_pressed")) << mark.Text();
        ASSERT_TRUE(UiTestKit::release(fan));
        EXPECT_TRUE(mark.Has("Drive_Control.cpp,drive_Control_released")) << mark.Text();
        EXPECT_TRUE(mark.Has("failure"));
    }
    // A missing event is refused; another control's events pass on untouched.
    auto* drive = UiTestKit::findAll<Drive_Control>(page).at(0);
    MotionTest::ErrorMark mark;
    EXPECT_FALSE(drive->OnHandleButtonEvent(nullptr));
    EXPECT_TRUE(mark.Has("failure"));
    DuiLib::TEventUI other;
    other.Type = DuiLib::UIEVENT_BUTTONDOWN;
    // The sender is the page and not the button of this control. The handler answers true so that
    // the event goes on, whereas the missing event above got false.
    other.pSender = page;
    // A second mark is needed, because the first one already covers the failure logged for the
    // missing event.
    MotionTest::ErrorMark quiet;
    EXPECT_TRUE(drive->OnHandleButtonEvent(&other));
    EXPECT_FALSE(quiet.Has("failure"));
}

TEST(PeripheralPages, AnEmergencyStopThatCannotBeReadLeavesTheBoxAsItIs)
{
    UiTestKit::UiMachine machine("usb3-motion");
    UiTestKit::HostWindow host;
    auto* page = new EmergencyStop_Sensor_X_Control(host.pmp());
    ASSERT_TRUE(page->Initialize_Control());
    MotionTest::show(host, page);
    auto* box = PeripheralTest::boxes(page).at(0);
    EXPECT_EQ(std::wstring(box->GetText().str()), CC_LocalString().StringResource(133) + L"(X)");
    // Ticked by hand first, so that "left as it is" differs from the unticked state. A failed read
    // treated as a low input would clear the tick.
    ASSERT_TRUE(UiTestKit::toggle(box));
    ASSERT_TRUE(box->GetCheck());
    const DWORD color = box->GetTextColor();
    MotionTest::ErrorMark mark;
    // One second brings the indicator's poll, which cannot read the input without a board. The
    // tick and the text colour saved above must both survive it.
    UiTestKit::advance(1000);
    EXPECT_TRUE(box->GetCheck());
    EXPECT_EQ(box->GetTextColor(), color);
    EXPECT_TRUE(mark.Has("EmergencyStop_Sensor_X_Control.cpp,timer_timeout"));
    EXPECT_TRUE(mark.Has("failure"));

    // Only its own poll timer runs the read; another timer is false without a log.
    const struct
    {
        // Each entry gets one half of the timer's identity wrong: the right sender with id 2, then
        // id 1 from the wrong sender. A handler that checked only one of the two would fail one
        // entry.
        const char* name;
        DuiLib::CControlUI* sender;
        WPARAM id;
    } others[] = {{"another id", page, 2}, {"another sender", host.root(), 1}};
    for (const auto& other : others)
    {
        SCOPED_TRACE(other.name);
        // Made for each entry, because the mark further up already covers the failure of the real
        // poll.
        MotionTest::ErrorMark quiet;
        DuiLib::TNotifyUI msg;
        msg.sType = DUI_MSGTYPE_TIMER;
        msg.pSender = other.sender;
        msg.wParam = other.id;
        EXPECT_FALSE(page->Notify_Timer(msg));
        EXPECT_FALSE(quiet.Has("failure"));
    }
}

TEST(PeripheralPages, TheSensorIndicatorsComeSixARowWithTheEmergencyStopLast)
{
    const std::wstring title = CC_LocalString().StringConnect({392, 424});
    // The last of the seven sensors is the one that is not wired. Giving it bit 7 makes it
    // visible, so this list has seven indicators where the unchanged one has six.
    std::vector<SSensorParam> seven = PeripheralTest::sensors_Seven();
    seven.back().key.bitNumber = 7;
    // The rows count the emergency-stop indicator. Six shown sensors and the stop make 7 cells,
    // {6, 1}; seven and the stop make 8, {6, 2}. A sensor with bit -1 gets no indicator and leaves
    // no gap, so on its own it gives the same {1} as an empty list.
    const struct
    {
        const char* name;
        std::vector<SSensorParam> sensors;
        std::vector<int> rows; // the emergency-stop indicator included
    } cases[] = {
        {"no sensors", {}, {1}},
        {"only a sensor that is not wired", {PeripheralTest::sensor(L"Not wired", PeripheralTest::MainBoard, -1)}, {1}},
        {"six shown, one not wired", PeripheralTest::sensors_Seven(), {6, 1}},
        {"seven shown", seven, {6, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::UiMachine machine("usb3-motion");
        PeripheralTest::settings_Seed();
        // Has to follow the seed, which brings sensors of its own; the other way round, the seeded
        // list would replace that of the case.
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(c.sensors, true));
        UiTestKit::HostWindow host;
        auto* page = MotionTest::show(host, sensorCollection_make(host.pm()));
        GridLayoutUI* grid = peripheralGrid(page);
        ASSERT_NE(grid, nullptr);
        expectTitleSpans(grid, SensorStatusCollection_Control::Columns, title);
        // The sensors are listed first and the stop is appended after them, so comparing with the
        // plain row pattern also proves that the stop takes the last cell.
        std::vector<DuiLib::CControlUI*> items = controlsOf<SensorStatus_Control>(page);
        for (DuiLib::CControlUI* stop : controlsOf<EmergencyStop_Sensor_X_Control>(page))
            items.push_back(stop);
        EXPECT_EQ(grid->GetCount(), 1 + static_cast<int>(items.size()));
        EXPECT_EQ(cellsOf(grid, items), rowsOf(c.rows));
        // The grid's last cell is the emergency-stop indicator.
        EXPECT_NE(dynamic_cast<EmergencyStop_Sensor_X_Control*>(grid->GetItemAt(grid->GetCount() - 1)), nullptr);
        UiTestKit::expectGeometryValid(host.root());
    }
}

TEST(PeripheralPages, AnIndicatorIsNamedAfterItsSensorAndTheMotorItServes)
{
    UiTestKit::UiMachine machine("usb3-motion");
    PeripheralTest::settings_Seed();
    // Six sensors and the stop; the seeded sensor that is not wired is absent. The motor part in
    // brackets appears only where the sensor's input is also entered as a motor's sensor, as for
    // Feed and Carriage.
    const std::wstring expected[] = {
        L"Media",
        L"Ink",
        L"Feed(" + joined(L"Y", 302) + L")",
        L"Cover",
        L"Carriage(" + joined(L"X", 136) + L")",
        L"Head temp",
        CC_LocalString().StringResource(133) + L"(X)",
    };
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, sensorCollection_make(host.pm()));
    const auto shown = PeripheralTest::boxes(page);
    // An ASSERT, since the loop indexes the expected array by the number of boxes shown and must
    // not run past its end.
    ASSERT_EQ(shown.size(), std::size(expected));
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(std::wstring(shown[i]->GetText().str()), expected[i]) << i;
    // The same input on another board serves no motor.
    EXPECT_EQ(SensorStatus_Control::motorText_get(SSensorParam_Key(PeripheralTest::HeadBoard, 0, PeripheralTest::YOrigin_Key.bitNumber)), L"");
}

TEST(PeripheralPages, AnIndicatorTicksOnceASecondAndWindowInitRestartsItsTimer)
{
    UiTestKit::UiMachine machine("usb3-motion");
    PeripheralTest::settings_Seed();
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, sensorCollection_make(host.pm()));
    auto* item = UiTestKit::findAll<SensorStatus_Control>(page).at(0);
    auto* stop = UiTestKit::findAll<EmergencyStop_Sensor_X_Control>(page).at(0);
    auto* box = PeripheralTest::boxes(item).at(0);
    PeripheralTest::TimerCounter ticks(host.pm());
    // Half of the first period passes before the restart. The timer would have fired at 1000 ms,
    // but begun again at 500 it is due at 1500.
    UiTestKit::advance(500);
    // The window's init reaches every indicator again: each restarts its one timer.
    host.pm().SendNotify(host.root(), DUI_MSGTYPE_WINDOWINIT);
    ASSERT_TRUE(UiTestKit::toggle(box));
    // This reaches 1499 ms, past the old due time and 1 ms short of the new one. A count of 0
    // shows that the timer was restarted and did not simply run on.
    UiTestKit::advance(999);
    EXPECT_EQ(ticks.count(item), 0u);
    // A click holds only until the next tick: no board reports the input high.
    EXPECT_TRUE(box->GetCheck());
    UiTestKit::advance(1);
    EXPECT_EQ(ticks.count(item), 1u);
    EXPECT_FALSE(box->GetCheck());
    // Three more periods bring the count from 1 to 4. A restart that added a second timer instead
    // of replacing the first would count more.
    UiTestKit::advance(3000);
    EXPECT_EQ(ticks.count(item), 4u);
    // The emergency-stop indicator keeps its own timer.
    EXPECT_EQ(ticks.count(stop), 4u);
}

TEST(PeripheralPages, ThePageDestroyedTakesTheTimersOfItsIndicators)
{
    UiTestKit::UiMachine machine("usb3-motion");
    PeripheralTest::settings_Seed();
    UiTestKit::HostWindow host;
    auto* page = MotionTest::show(host, sensorCollection_make(host.pm()));
    PeripheralTest::TimerCounter ticks(host.pm());
    UiTestKit::advance(1000);
    // Seven indicators, six sensors and the emergency stop, tick once each. This also shows that
    // the timers were running before the page goes.
    EXPECT_EQ(ticks.total(), 7u);
    ASSERT_TRUE(host.root()->Remove(page));
    UiTestKit::pump();
    UiTestKit::advance(3000);
    // Timers left behind would have fired three times each in these 3000 ms, which would make the
    // total 28.
    EXPECT_EQ(ticks.total(), 7u);
}

TEST(PeripheralPages, AMotorSensorIsFoundByItsInputFirstMatchFirst)
{
    UiTestKit::UiMachine machine("usb3-motion");
    // Entered below for both Y and Z, so that the lookup has two matches to choose from.
    const SSensorParam_Key shared(PeripheralTest::MainBoard, 0, 2);
    const SSensorParam_Key limit(PeripheralTest::MainBoard, 0, 5);
    // The order of this list matters: Y stands before Z with the same key, and the first match has
    // to win. X comes ahead of both with another key, so returning simply the first entry would
    // fail as well.
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(
        {
            {.MotorId = EMotorId::X, .PositionType = ESensorPositionType::Limit, .TriggerType = ESensorTriggerType::High, .Key = limit},
            {.MotorId = EMotorId::Y, .PositionType = ESensorPositionType::Origin, .TriggerType = ESensorTriggerType::High, .Key = shared},
            {.MotorId = EMotorId::Z, .PositionType = ESensorPositionType::Origin, .TriggerType = ESensorTriggerType::High, .Key = shared},
        },
        true));
    // The last three keys each differ from an entry in one part only, the bit, the board or the
    // board index, so a lookup that ignored any of them would find a match it must not find.
    const struct
    {
        const char* name;
        SSensorParam_Key key;
        bool found;
        EMotorId motor;
    } cases[] = {
        {"one entry", limit, true, EMotorId::X},
        {"two entries: the first", shared, true, EMotorId::Y},
        {"no entry", SSensorParam_Key(PeripheralTest::MainBoard, 0, 9), false, EMotorId::Wiper},
        {"the bit on another board", SSensorParam_Key(PeripheralTest::HeadBoard, 0, 2), false, EMotorId::Wiper},
        {"the bit of another board index", SSensorParam_Key(PeripheralTest::MainBoard, 1, 2), false, EMotorId::Wiper},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Untouched when nothing matches.
        SMotorSensorParam found;
        // No entry in the list belongs to the wiper, so this value still being there afterwards
        // shows that a failed lookup wrote nothing to it.
        found.MotorId = EMotorId::Wiper;
        EXPECT_EQ(GC_Helper::SensorConfig().MotorSensorParam_Get(c.key, found), c.found);
        EXPECT_EQ(found.MotorId, c.motor);
        // The key is compared only after a match; without one, found still has the key it was
        // constructed with, which says nothing about the lookup.
        if (c.found)
        {
            EXPECT_EQ(found.Key, c.key);
        }
    }
}

TEST(PeripheralPages, TreesGeometryAndShots)
{
    UiTestKit::UiMachine machine("usb3-motion");
    PeripheralTest::settings_Seed();
    // Set explicitly, so the golden tree of the drive buttons depends on a column count that can
    // be seen here.
    PeripheralTest::columnCount_Set(3);
    EXPECT_UI_TREE_GOLDEN("DriveCollection_Control", [](DuiLib::CPaintManagerUI& pm) { return driveCollection_make(pm); });
    EXPECT_UI_TREE_GOLDEN("SensorStatusCollection_Control", [](DuiLib::CPaintManagerUI& pm) { return sensorCollection_make(pm); });
    UiTestKit::HostWindow host;
    // Both pages share one window, so the geometry check on the root covers the two together,
    // while each is pictured on its own.
    auto* drives = MotionTest::show(host, driveCollection_make(host.pm()));
    auto* sensors = MotionTest::show(host, sensorCollection_make(host.pm()));
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(drives, "DriveCollection_Control");
    UiTestKit::shot(sensors, "SensorStatusCollection_Control");
}
