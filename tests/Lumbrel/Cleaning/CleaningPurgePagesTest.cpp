// The purge settings page (which drive output each unit uses: stored whole at once, unlisted outputs kept,
// units of one name, two units a row, a refused store) and the manual purge panel on the emulated
// printer (outputs on while checked, off when unchecked or when the panel goes), and their shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

#include <memory>

#include "CEmuPrinter.h"
#include "CSerialize_PurgeInk.h"
#include "CleaningQtSupport.h"
#include "GCSerialize_Base.h"
#include "ManualPurgeInk_Control.h"
#include "PurgeInkConfig_Control.h"
#include "Serialize_DeviceDrive.h"
#include "UiMachineStack.h"

namespace
{
using CleaningPurgePagesTest_List = std::vector<SPurgeInfo>;

// The USB main board knows its outputs by name: "M1_K" is output 1, "M1_C" output 2.
void CleaningPurgePagesTest_Drives()
{
    // Stored with true, like the seeded purge list, because some tests reload the settings before
    // they compare.
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"M1_K", {0, 1}}, {"M1_C", {0, 2}}}, true));
}

CleaningPurgePagesTest_List CleaningPurgePagesTest_Stored()
{
    // Reloading first drops what is only in memory, so the returned list shows what was really
    // stored. Without it a refused store could look like a successful one.
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::PurgeInk().PurgeInfo_list();
}

class CleaningPurgeConfig : public ::testing::Test
{
protected:
    void SetUp() override { CleaningPurgePagesTest_Drives(); }
    // Runs even when a fatal assertion ends a test between its two Serialize_Refuse calls, so a
    // refusal does not carry over into the next test.
    void TearDown() override { wendlecot_test::Serialize_Refuse(L""); }
    UiTestKit::UiMachine m_machine{"usb3-default"};
};

// The machine is a pointer here, not a value as in the other fixture, because
// UiMachineStack_Install has to run before it is constructed. The drives and units follow once the
// stack is up.
class CleaningManualPurgeStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        CleaningPurgePagesTest_Drives();
        // P3 has no output of its own.
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({{"P1", "M1_K"}, {"P2", "M1_C"}, {"P3", ""}}, false));
    }
    // Reads the emulated printer's state by output number, so the checks see what reached the
    // device and not what the panel believes: 1 is P1's output, 2 is P2's.
    static bool Output(int output) { return CEmuPrinter::Instance().UsbOutput_Get(output); }
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace

TEST_F(CleaningPurgeConfig, AChoiceStoresTheWholeListAndEachUnitKeepsItsOwnOutput)
{
    // Two units of one name with outputs of their own, an output no longer among the drives and a
    // unit without an output.
    const CleaningPurgePagesTest_List seeded = {{"P1", "M1_K"}, {"P2", "Old"}, {"P1", "M1_C"}, {"P3", ""}};
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set(seeded, true));
    PurgeInkConfig_Control page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // One combo box per unit in list order. The order matters, since two units share the name P1
    // and only their place tells them apart.
    auto combos = page.findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 4);
    EXPECT_EQ(combos[0]->currentText(), "M1_K");
    EXPECT_EQ(combos[0]->count(), 3) << "the empty item, then every drive";
    EXPECT_EQ(combos[1]->currentText(), "Old") << "an unlisted output is its unit's own last item";
    // The empty item and two drives make 3, and "Old" is added behind them at index 3. The other
    // boxes stay at 3 items.
    EXPECT_EQ(combos[1]->count(), 4);
    EXPECT_EQ(combos[1]->currentIndex(), 3);
    EXPECT_EQ(combos[2]->currentText(), "M1_C") << "the second P1 shows its own output";
    EXPECT_EQ(combos[3]->currentIndex(), 0) << "no output: the empty item";
    EXPECT_EQ(combos[3]->count(), 3);
    EXPECT_EQ(CleaningPurgePagesTest_Stored(), seeded) << "opening the page stored something";

    // One step down moves from M1_K at index 1 to M1_C at index 2 and is stored at once, with no
    // separate save.
    QTest::keyClick(combos[0], Qt::Key_Down);
    EXPECT_EQ(CleaningPurgePagesTest_Stored(),
              (CleaningPurgePagesTest_List{{"P1", "M1_C"}, {"P2", "Old"}, {"P1", "M1_C"}, {"P3", ""}}))
        << "the other units keep their outputs, the unlisted and the empty one too";
    // Two steps up lead from index 2 to the empty item at 0. Only the third entry may change;
    // finding the unit by name would hit the first P1 instead.
    QTest::keyClick(combos[2], Qt::Key_Up);
    QTest::keyClick(combos[2], Qt::Key_Up);
    EXPECT_EQ(CleaningPurgePagesTest_Stored(),
              (CleaningPurgePagesTest_List{{"P1", "M1_C"}, {"P2", "Old"}, {"P1", ""}, {"P3", ""}}));

    // A refused store keeps the choice on the page and the file as it was.
    wendlecot_test::Serialize_Refuse(L"PurgeInk.xml");
    // The box moves from M1_C back to M1_K while the store is refused, so page and file now
    // disagree on purpose.
    QTest::keyClick(combos[0], Qt::Key_Up);
    EXPECT_EQ(combos[0]->currentText(), "M1_K");
    // The refusal is ended before the settings are reloaded, so the comparison reads the file
    // under normal conditions.
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(CleaningPurgePagesTest_Stored()[0].driveOutputName, "M1_C");
}

TEST_F(CleaningPurgeConfig, TwoUnitsToARow)
{
    const struct
    {
        // Rows are the units divided by two, rounded up: 5 units fill two rows and half of a
        // third.
        int units;
        int rows;
    } cases[] = {{0, 0}, {1, 1}, {4, 2}, {5, 3}};
    for (const auto& c : cases)
    {
        CleaningPurgePagesTest_List list;
        for (int i = 0; i < c.units; ++i)
            list.push_back({"P" + std::to_string(i), ""});
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set(list, false));
        PurgeInkConfig_Control page;
        auto* group = page.findChild<QGroupBox*>();
        ASSERT_NE(group, nullptr);
        auto* grid = qobject_cast<QGridLayout*>(group->layout());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(page.findChildren<QComboBox*>().size(), c.units);
        int rows = 0;
        // Rows are counted by an item in column 0, as rowCount is at least 1 even for an empty
        // grid and would fail the case of 0 units.
        for (int row = 0; row < grid->rowCount(); ++row)
            rows += grid->itemAtPosition(row, 0) != nullptr ? 1 : 0;
        EXPECT_EQ(rows, c.rows) << c.units << " units";
        if (c.units == 5)
        {
            // The fifth unit sits alone in row 2 and takes columns 0 and 1; column 2, where a
            // second unit would start, stays empty.
            EXPECT_NE(grid->itemAtPosition(2, 1), nullptr);
            EXPECT_EQ(grid->itemAtPosition(2, 2), nullptr);
        }
    }
}

TEST_F(CleaningPurgeConfig, ManualPurgeWithoutUnitsIsAnEmptyGroup)
{
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({}, false));
    ManualPurgeInk_Control panel;
    EXPECT_NE(panel.findChild<QGroupBox*>(), nullptr);
    EXPECT_TRUE(panel.findChildren<QCheckBox*>().isEmpty());
}

TEST_F(CleaningManualPurgeStack, OutputsFollowTheBoxesAndGoOffWithThePanel)
{
    // Held by pointer so that the test can destroy the panel at a chosen moment and look at the
    // outputs afterwards.
    auto panel = std::make_unique<ManualPurgeInk_Control>();
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    auto boxes = panel->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[2]->text(), "P3");
    EXPECT_FALSE(Output(1) || Output(2)) << "a new panel switches nothing";

    CleaningQt::Toggle(boxes[0]);
    EXPECT_TRUE(Output(1));
    EXPECT_FALSE(Output(2));
    CleaningQt::Toggle(boxes[1]);
    // P3 names no output, so checking its box must leave outputs 1 and 2 as they are.
    CleaningQt::Toggle(boxes[2]);
    EXPECT_TRUE(Output(1) && Output(2));
    CleaningQt::Toggle(boxes[0]);
    EXPECT_FALSE(Output(1));
    EXPECT_TRUE(Output(2));
    CleaningQt::Toggle(boxes[1]);
    // P3's box is still checked at this point, so a checked box without an output keeps nothing
    // on.
    EXPECT_FALSE(Output(1) || Output(2)) << "the last output goes off with its box";

    // An output has to be on before the panel is destroyed, otherwise the check after reset would
    // pass without proving anything.
    CleaningQt::Toggle(boxes[0]);
    ASSERT_TRUE(Output(1));
    panel.reset();
    EXPECT_FALSE(Output(1)) << "the panel's outputs go off with it";
}

TEST_F(CleaningPurgeConfig, Shot)
{
    // Five units give a half-filled last row, and the list mixes a shared output, units without
    // one and a name in raw bytes, so one picture covers these cases.
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set(
        {{"P1", "M1_K"}, {"P2", "M1_C"}, {"\xC7\xE5\xCF\xB4", ""}, {"P4", "M1_K"}, {"P5", ""}}, false));
    {
        PurgeInkConfig_Control page;
        LumbrelTest::Shot(&page, "PurgeInkConfig_Control", "fiveUnits");
        std::unique_ptr<PurgeInkConfig_Control> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PurgeInkConfig_Control_fiveUnits", LumbrelTest::Maker(golden));
    }
    ManualPurgeInk_Control panel;
    // Shown checked without a board to switch.
    QCheckBox* box = panel.findChildren<QCheckBox*>()[1];
    // Blocking the signals lets the box show as checked without its change reaching the panel,
    // which would otherwise try to switch P2's output.
    const QSignalBlocker blocker(box);
    box->setChecked(true);
    LumbrelTest::Shot(&panel, "ManualPurgeInk_Control", "fiveUnits");
    std::unique_ptr<ManualPurgeInk_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_ManualPurgeInk_Control_fiveUnits", LumbrelTest::Maker(golden));
}
