// The ready-state window: what opening it stores (nothing), what each change stores (the whole record,
// keeping the parts no widget edits), its enable rules, the machine without Z and tray, a refused
// store, and its shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QSpinBox>

#include "CSerialize_AxisParam.h"
#include "CC_LocalString.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PurgeInk.h"
#include "CleaningQtSupport.h"
#include "GCSerialize_Base.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcPurgeInk_Control.h"
#include "ReadyParam_AbsorbInk_Control.h"
#include "ReadyParam_Control.h"
#include "ReadyParam_SpitClose_Control.h"
#include "ReadyParam_SpitOpen_Control.h"

namespace
{
// The machine here is a member, not one made in SetUp, and no cleaning procedures are seeded. The
// tests compare whole records, so a part that a change loses or alters shows up even when no
// widget edits it.
class CleaningReadyParam : public ::testing::Test
{
protected:
    // Saved, as the tests read the store back from its files.
    void SetUp() override
    {
        // "Purge B" is the unit Seeded selects; "Purge A" stays unselected until the absorb test
        // clicks it. Both must be configured before a page is built, as each gets its check box
        // there.
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({{"Purge A", ""}, {"Purge B", ""}}, true));
        // The spit frequency's bound is half the high print speed.
        ASSERT_TRUE(GC_Helper::PrintSpeed().speed_value_set(3, 3000, true));
    }
    // Runs also after a failed ASSERT, so a refusal set in a test does not outlast it.
    void TearDown() override { wendlecot_test::RecordSet_Refuse(""); }

    // Changes only the presence flag and keeps the other axis settings. Call it before building a
    // window, since the position editors exist only for present axes. A failed ASSERT leaves this
    // helper, not the calling test.
    static void Axes(bool present)
    {
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        SAxisCommon_Z z = axes.AxisCommon_z();
        z.zEnable = present;
        SAxisCommon_Tray tray = axes.AxisCommon_tray();
        tray.motor_exist = present;
        ASSERT_TRUE(axes.AxisCommon_z_Set(z, true) && axes.AxisCommon_tray_Set(tray, true));
    }
    // A record with every part away from its default, also those no widget edits.
    static CPWCParam_Ready Seeded()
    {
        // Spit is left at its default, off, and the tests count on that: the parking page starts
        // enabled and the first toggle switches spit on.
        CPWCParam_Ready record;
        record.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
        record.m_spitOpen.m_spit.m_spitPosition_mm = 12.5f;
        record.m_spitOpen.m_spit.m_spitParam.spitCount_Set(30);
        // The bound is 3000 / 2 = 1500 here, so 800 fits. A value above the bound could not come
        // back unchanged from the widget, and the whole-record comparisons would fail.
        record.m_spitOpen.m_spit.m_spitParam.frquency_Hz_Set(800);
        record.m_spitOpen.m_spit.m_spitParam.interval_ms_Set(60);
        record.m_spitOpen.m_spit.m_spitParam.spitRang_Min_Set(3);
        record.m_spitOpen.m_spit.m_spitParam.spitRang_Max_Set(7);
        // Style 7 is the target position, the style that enables the number box; the refused-store
        // test types into such a box on the parking page.
        record.m_spitOpen.m_z = {EAxisPosition(7), 2.5f};
        record.m_spitOpen.m_tray = {EAxisPosition(7), 1200};
        record.m_spitClose.m_z = {EAxisPosition(7), 4.0f};
        record.m_spitClose.m_tray = {EAxisPosition(7), 4000};
        record.m_absorbInk.m_enable = false;
        record.m_absorbInk.m_interval_s = 120;
        record.m_absorbInk.m_duration_ms = 500;
        record.m_absorbInk.m_purge.m_purgeUnitNames = {"Purge B"};
        return record;
    }
    // Stores the record and gives it back as the file holds it (fields the file does not keep drop).
    static CPWCParam_Ready Seed(const CPWCParam_Ready& record)
    {
        // EXPECT, because an ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(record, true));
        return Stored();
    }
    static void Show(QWidget& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    static CPWCParam_Ready Stored()
    {
        // The reload replaces what the store holds in memory, so a record set without saving is
        // gone after this call.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::BasicConfig().pwcParam_Ready();
    }
    static QSpinBox* Duration(ReadyParam_Control& window)
    {
        // Only direct children count, which leaves out number boxes nested in other controls of
        // the page. The first is the duration, the second the pause; with any other number of
        // boxes the result is null, which the caller asserts on.
        auto* absorb = window.findChild<ReadyParam_AbsorbInk_Control*>();
        auto boxes = absorb != nullptr ? absorb->findChildren<QSpinBox*>(QString(), Qt::FindDirectChildrenOnly)
                                       : QList<QSpinBox*>();
        return boxes.size() == 2 ? boxes[0] : nullptr;
    }

    // Built before SetUp and destroyed after TearDown, so the settings stored in SetUp land on
    // this machine.
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(CleaningReadyParam, OpeningStoresNothingAndEachChangeStoresTheWholeRecord)
{
    Axes(true);
    const CPWCParam_Ready seeded = Seed(Seeded());
    // Held in memory only: a store during the opening would write it to the file.
    CPWCParam_Ready shown = seeded;
    shown.m_absorbInk.m_duration_ms = 777;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(shown, false));

    ReadyParam_Control window;
    Show(window);
    // Connected after the window is shown, so it counts the later changes alone; whether the
    // opening stored anything is judged from the file.
    QSignalSpy saves(&window, &ReadyParam_Control::UIData_Changed);
    auto* open = window.findChild<ReadyParam_SpitOpen_Control*>();
    auto* close = window.findChild<ReadyParam_SpitClose_Control*>();
    ASSERT_TRUE(open != nullptr && close != nullptr);
    EXPECT_EQ(open->findChildren<PWCParam_Z_Pos_Control*>().size(), 1);
    EXPECT_EQ(close->findChildren<PWCParam_Tray_Pos_Control*>().size(), 1);
    QSpinBox* duration = Duration(window);
    ASSERT_NE(duration, nullptr);
    // 777 stands only in memory while the file still holds 500, so this proves that the window
    // shows the store's record.
    EXPECT_EQ(duration->value(), 777);
    EXPECT_EQ(Stored(), seeded) << "opening the window stored something";

    // Spit off: the parking page counts; absorbing ink is off, so its units and pause are disabled.
    EXPECT_FALSE(open->isEnabled());
    EXPECT_TRUE(close->isEnabled());
    auto* purge = window.findChild<PwcPurgeInk_Control*>();
    ASSERT_NE(purge, nullptr);
    EXPECT_FALSE(purge->isEnabled());
    // A plain isEnabled would also count a disabled parent. Asking relative to the spit page
    // leaves that page's own state out, so the duration is seen to stay editable while absorbing
    // is off.
    EXPECT_TRUE(duration->isEnabledTo(open));

    auto* spit = LumbrelTest::ChildByText<QCheckBox>(&window, QString::fromStdWString(CC_LocalString().StringResource(413)));
    ASSERT_NE(spit, nullptr);
    CleaningQt::Toggle(spit);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(close->isEnabled());
    // Starts from the 777 record although Stored() above has already dropped it from the store:
    // the 777 that gets saved must come from the open window.
    CPWCParam_Ready expected = shown;
    expected.m_enable_spit = true;
    EXPECT_EQ(Stored(), expected) << "the carriage position, the spit range and the purge units are kept";

    // Each value of the typed number is stored, also with absorbing off.
    duration->selectAll();
    QTest::keyClicks(duration, "42");
    // The "4" replaces the selected text and is stored as 4, then the "2" makes it 42: two more
    // reports after the toggle's one, 1 + 2 = 3.
    EXPECT_EQ(saves.count(), 3);
    expected.m_absorbInk.m_duration_ms = 42;
    EXPECT_EQ(Stored(), expected);

    CleaningQt::Toggle(spit);
    EXPECT_FALSE(open->isEnabled());
    EXPECT_TRUE(close->isEnabled());
    EXPECT_FALSE(Stored().enable_spit());
}

TEST_F(CleaningReadyParam, AbsorbInkSwitchEnablesItsUnitsAndPause)
{
    Axes(true);
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(Seeded(), true));
    // The page is used without its window, so the record goes in and out through DataParam_Set and
    // DataParam_Get.
    ReadyParam_AbsorbInk_Control page;
    Show(page);
    // Connected before the record is set, so a report caused by filling the widgets would be
    // counted.
    QSignalSpy changes(&page, &ReadyParam_AbsorbInk_Control::UIData_Changed);
    ASSERT_TRUE(page.DataParam_Set(Seeded().pwcParam_Ready_AbsorbInk()));
    EXPECT_EQ(changes.count(), 0) << "showing a record reports nothing";
    auto checks = page.findChildren<QCheckBox*>();
    ASSERT_GE(checks.size(), 3); // the switch, then the two purge units
    auto* purge = page.findChild<PwcPurgeInk_Control*>();
    auto boxes = page.findChildren<QSpinBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 2);
    // Negating the "or" demands that both are disabled; the check after the toggle demands that
    // both are enabled.
    EXPECT_FALSE(purge->isEnabled() || boxes[1]->isEnabled());

    CleaningQt::Toggle(checks[0]);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(purge->isEnabled() && boxes[1]->isEnabled());
    QCheckBox* unitA = LumbrelTest::ChildByText<QCheckBox>(purge, "Purge A");
    ASSERT_NE(unitA, nullptr);
    CleaningQt::Toggle(unitA);
    EXPECT_EQ(changes.count(), 2) << "a purge unit's toggle is a change of the page";

    PWCParam_Ready_AbsorbInk out;
    ASSERT_TRUE(page.DataParam_Get(out));
    EXPECT_TRUE(out.enable());
    EXPECT_EQ(out.interval_s(), 120);
    EXPECT_EQ(out.duration_ms(), 500);
    // B was selected by the record and A was clicked later, yet A comes first: the names follow
    // the configured list, not the order of selection.
    EXPECT_EQ(out.pwcParam_PurgeInk().PurgeUnitName_list(), (std::vector<std::string>{"Purge A", "Purge B"}));
}

TEST_F(CleaningReadyParam, WithoutZAndTrayTheParkingPageIsEmptyAndTheStoredPositionsStay)
{
    Axes(false);
    // The positions are stored although the axes are absent, so there is something that a save
    // without position editors could lose.
    const CPWCParam_Ready seeded = Seed(Seeded());
    ReadyParam_Control window;
    Show(window);
    EXPECT_TRUE(window.findChildren<PWCParam_Z_Pos_Control*>().isEmpty());
    EXPECT_TRUE(window.findChildren<PWCParam_Tray_Pos_Control*>().isEmpty());
    // Asks for any widget at any depth, so not even a label may be left on the page.
    EXPECT_TRUE(window.findChild<ReadyParam_SpitClose_Control*>()->findChildren<QWidget*>().isEmpty());

    // The first check box of the window is the spit switch; a new check box created ahead of it
    // would break this lookup.
    CleaningQt::Toggle(window.findChildren<QCheckBox*>().first());
    CPWCParam_Ready expected = seeded;
    expected.m_enable_spit = true;
    EXPECT_EQ(Stored(), expected) << "positions of absent axes are not taken from any widget";
}

TEST_F(CleaningReadyParam, ARefusedStoreKeepsTheWidgetsAndTheEnableStates)
{
    Axes(true);
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(Seeded(), true));
    ReadyParam_Control window;
    Show(window);
    QSignalSpy saves(&window, &ReadyParam_Control::UIData_Changed);
    auto* open = window.findChild<ReadyParam_SpitOpen_Control*>();
    QCheckBox* spit = window.findChildren<QCheckBox*>().first();

    // The refusal is set after the window is open and names the record type, so the toggle's store
    // is the one that fails.
    wendlecot_test::RecordSet_Refuse("CPWCParam_Ready");
    CleaningQt::Toggle(spit);
    EXPECT_TRUE(spit->isChecked());
    EXPECT_FALSE(open->isEnabled()) << "the enable rule follows only a stored change";
    EXPECT_EQ(saves.count(), 0);
    // Read from memory without a reload: the refused record must not have reached the store's own
    // copy either.
    EXPECT_FALSE(GC_Helper::BasicConfig().pwcParam_Ready().enable_spit());

    // The next change, on the parking page that is still enabled, stores the whole record again.
    wendlecot_test::RecordSet_Refuse("");
    auto* tray = window.findChild<ReadyParam_SpitClose_Control*>()->findChild<PWCParam_Tray_Pos_Control*>();
    ASSERT_NE(tray, nullptr);
    QSpinBox* target = tray->findChild<QSpinBox*>();
    ASSERT_TRUE(target != nullptr && target->isEnabled());
    // One step up turns the seeded 4000 into 4001. That single store also carries the spit switch,
    // still checked from the refused attempt, so the spit page becomes enabled now.
    QTest::keyClick(target, Qt::Key_Up);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_TRUE(open->isEnabled());
    const CPWCParam_Ready stored = Stored();
    EXPECT_TRUE(stored.enable_spit());
    EXPECT_EQ(stored.pwcParam_Ready_SpitClose().pwcParam_Tray_Pos().targetPos_pulse(), 4001);
}

TEST_F(CleaningReadyParam, Shot)
{
    Axes(true);
    CPWCParam_Ready record = Seeded();
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(record, true));
    {
        // The block destroys the first window before the record changes, so the second state is
        // shown by a window opened on it.
        ReadyParam_Control window;
        LumbrelTest::Shot(&window, "ReadyParam_Control", "spitClose");
        std::unique_ptr<ReadyParam_Control> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_ReadyParam_Control_spitClose", LumbrelTest::Maker(golden));
    }
    // Both switches on give the opposite state of the first shot: the spit page, the purge units
    // and the pause are enabled.
    record.m_enable_spit = true;
    record.m_absorbInk.m_enable = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(record, true));
    ReadyParam_Control window;
    LumbrelTest::Shot(&window, "ReadyParam_Control", "spitOpen");
    std::unique_ptr<ReadyParam_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_ReadyParam_Control_spitOpen", LumbrelTest::Maker(golden));
}
