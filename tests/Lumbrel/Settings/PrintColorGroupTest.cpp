// The colour-group page: a group's flags and per-colour counts shown, a used-nozzle fraction filling the
// box each colour's placement selects, Apply refusing unequal or too large counts with the failure box
// and saving a valid group (read back by a fresh store) with the success box, a refused Apply leaving
// the group as it was, a key change dropping unapplied edits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "PrintColorGroup_Control.h"
#include "PrintWayPagesTestSupport.h"
#include "SettingsCheckBoxClick.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
void PrintColorGroupTest_Set(QSpinBox* box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

class PrintColorGroup : public ::testing::Test
{
protected:
    void SetUp() override { printwaytest::Settings_Write(); }
    PrintColorGroup_Control* open()
    {
        m_page = std::make_unique<PrintColorGroup_Control>();
        m_page->show();
        return m_page.get();
    }
    // Apply, answering its box; true for the success box.
    bool apply()
    {
        std::wstring text;
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&text](UiTestKit::ModalContext& modal) {
            text = modal.record().text;
            modal.close(IDOK);
        });
        QTest::mouseClick(m_page->button_Apply(), Qt::LeftButton);
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        return text == LocalStringEarlierMap::StringResource(412);
    }
    static CColorGroupInfo& group1()
    {
        CColorGroupInfo* group = nullptr;
        EXPECT_TRUE(GC_Helper::ColorGroup().ItemInfo_by_Key(printwaytest::Group1, group));
        return *group;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PrintColorGroup_Control> m_page;
};
} // namespace

TEST_F(PrintColorGroup, AFractionFillsTheBoxEachColoursPlacementSelects)
{
    PrintColorGroup_Control* page = open();
    ASSERT_EQ(page->colorGroupKey_Control()->currentData().toString(), QString::fromStdWString(printwaytest::Group1));
    ASSERT_EQ(page->colorRows().size(), 4u);
    EXPECT_EQ(page->colorRow_Grid()->itemAtPosition(1, 0)->widget(), page->colorRows()[1].enable)
        << "up to ten colours: one colour per grid row";
    const int total = group1().AbandonNozzleCountOfColor(0) + group1().UsedNozzleLenOfColor(0);
    ASSERT_GT(total, 0);
    QTest::keyClick(page->usedNozzle_fractionIndex_Control(), Qt::Key_Down); // 1/2
    for (const PrintColorGroup_Control::SColorRow& row : page->colorRows())
    {
        SCOPED_TRACE(row.colorIndex);
        // Placements 3, 4, 1, 2 in colour order: only 1 takes the front.
        QSpinBox* chosen = row.colorIndex == 2 ? row.front : row.back;
        QSpinBox* other = row.colorIndex == 2 ? row.back : row.front;
        EXPECT_EQ(chosen->value(), total - total / 2);
        EXPECT_EQ(other->value(), 0);
    }
    EXPECT_EQ(group1().AbandonNozzleCountOfColor(0), 0) << "nothing is stored before Apply";
}

TEST_F(PrintColorGroup, ApplyRefusesUnequalOrTooLargeCountsAndSavesAValidGroup)
{
    PrintColorGroup_Control* page = open();
    const int nozzles = GC_Helper::CartUnit().Head_Nozzle_Length();
    const std::vector<PrintColorGroup_Control::SColorRow>& rows = page->colorRows();
    PrintColorGroupTest_Set(rows[0].front, 3);
    EXPECT_FALSE(apply()) << "one colour leaves out more than the others";
    for (const auto& row : rows)
        PrintColorGroupTest_Set(row.back, nozzles - 3);
    EXPECT_FALSE(apply()) << "the first colour keeps no nozzle";
    EXPECT_EQ(group1().AbandonNozzleCountOfColor_Back(1), 0);

    PrintColorGroupTest_Set(rows[0].front, 2);
    for (const auto& row : rows)
        PrintColorGroupTest_Set(row.front, 2);
    SettingsCheckBoxClick(page->xFlag_CheckBox());
    SettingsCheckBoxClick(rows[3].enable);
    EXPECT_TRUE(apply());
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(group1().attribute().IsMirrorX);
    for (int colour = 0; colour < 4; ++colour)
    {
        EXPECT_EQ(group1().AbandonNozzleCountOfColor_Front(colour), 2) << colour;
        EXPECT_EQ(group1().AbandonNozzleCountOfColor_Back(colour), nozzles - 3) << colour;
    }
    SColorGroupUnitInfo unit;
    ASSERT_TRUE(group1().ItemInfo_by_Index(3, 0, 0, unit));
    EXPECT_FALSE(unit.unitEnable);
}

TEST_F(PrintColorGroup, ARefusedApplyLeavesTheGroupAsItWasInMemoryAndOnFile)
{
    const struct
    {
        const char* what;
        bool shrink; // the group loses its last two colours under the page: the third row's setter refuses
    } cases[] = {{"unequal sums", false}, {"a setter refusing at the third row", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        printwaytest::Settings_Write();
        PrintColorGroup_Control* page = open();
        const std::vector<PrintColorGroup_Control::SColorRow>& rows = page->colorRows();
        ASSERT_EQ(rows.size(), 4u);
        SettingsCheckBoxClick(page->xFlag_CheckBox());
        SettingsCheckBoxClick(page->yFlag_CheckBox());
        for (const auto& row : rows)
            PrintColorGroupTest_Set(row.back, 5);
        SettingsCheckBoxClick(rows[1].enable);
        if (c.shrink)
        {
            std::vector<SColorGroupUnitInfo> items = group1().ItemInfo_list();
            items.resize(2);
            ASSERT_TRUE(group1().ItemInfo_list_Set(items));
        }
        else
            PrintColorGroupTest_Set(rows[0].front, 3);
        const CColorGroupInfo before = group1();
        const std::vector<SCaliVertical_HeadOverlap> overlaps = GC_Helper::CaliInfo_Vertical().HeadOverlap_list();

        EXPECT_FALSE(apply());
        EXPECT_EQ(group1(), before) << "the mirror flags and the enable flags as they were";
        EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list(), overlaps) << "the counts as they were";
        // Another page's save of both files writes nothing of the refused Apply.
        ASSERT_TRUE(GC_Helper::ColorGroup().Serialize() && GC_Helper::CaliInfo_Vertical().Serialize());
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_FALSE(group1().attribute().IsMirrorX || group1().attribute().IsMirrorY);
        for (int colour = 0; colour < 2; ++colour)
        {
            EXPECT_EQ(group1().AbandonNozzleCountOfColor_Back(colour), 0) << colour;
            SColorGroupUnitInfo unit;
            ASSERT_TRUE(group1().ItemInfo_by_Index(colour, 0, 0, unit));
            EXPECT_TRUE(unit.unitEnable) << colour;
        }
        m_page.reset();
    }
}

TEST_F(PrintColorGroup, AnotherKeyDropsUnappliedEdits)
{
    PrintColorGroup_Control* page = open();
    PrintColorGroupTest_Set(page->colorRows()[0].back, 7);
    QTest::keyClick(page->colorGroupKey_Control(), Qt::Key_Down);
    EXPECT_EQ(page->colorRows().size(), 1u) << "the second group has one colour";
    QTest::keyClick(page->colorGroupKey_Control(), Qt::Key_Up);
    EXPECT_EQ(page->colorRows()[0].back->value(), 0);
    EXPECT_EQ(group1().AbandonNozzleCountOfColor_Back(0), 0);
}

TEST_F(PrintColorGroup, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintColorGroup_Control", [&] { return open(); });
    LumbrelTest::Shot(open(), "PrintColorGroup_Control");
}
