// The nozzle-abandon section: one numbered box per nozzle, twenty to a line; a tick or untick written
// at once, select-all in memory box by box and written once (nothing written when a mark is
// refused); another unit shows its own marks; Print queues the pattern only when Ready; shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CartUnit.h"
#include "Cali_NozzleAbandon_Control.h"
#include "Cali_NozzleAbandon_Print_Control.h"
#include "Cali_NozzleAbandon_Setting_Control.h"
#include "EFallowmere.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
// Reads the marks back through a new object loaded from the file, so marks held only in memory do
// not show up here. The load is skipped when there is no file yet, and the unit then has whatever
// a new object holds.
std::vector<int> NozzleAbandonPagesTest_Stored(int unitId)
{
    CSerialize_CaliConfig_NozzleAbandon fresh;
    std::vector<int> nozzles;
    if (fs::exists(GC_Helper::CaliConfig_NozzleAbandon().XmlFilePath_Get()))
    {
        EXPECT_TRUE(fresh.Load());
    }
    fresh.UNA_Param_Get(unitId, nozzles);
    return nozzles;
}

// Asks the shared object instead of the file. The two answers differ when marks were set without a
// write, as after a refused select-all.
std::vector<int> NozzleAbandonPagesTest_Memory(int unitId)
{
    std::vector<int> nozzles;
    GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(unitId, nozzles);
    return nozzles;
}

void NozzleAbandonPagesTest_Click(QCheckBox* box)
{
    // A check box reacts to clicks on its mark and text only, and in a grid its cell can be wider
    // than both. Four pixels from the left edge at half height lands on the mark.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

// The machine is a member, so it exists before SetUp changes the settings. The page is declared
// after it and is dropped in TearDown, so it never outlives the machine.
class NozzleAbandonPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        SCartHeadBaseInfo base = GC_Helper::CartUnit().CartHeadBaseInfo();
        // Only the nozzle count changes in the copied record. 45 makes two full lines of twenty
        // and a last line of five, which covers both a line break and a short line. The change
        // stays in memory.
        base.nozzleCount = 45;
        ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, false));
    }
    void TearDown() override
    {
        m_page.reset();
        // No nozzle has index -1, so this lifts any refusal a case has set.
        wendlecot_test::NozzleIndexAdd_Refuse(-1);
        CSerialize_LocalString::IdText_Set(false);
    }
    // Call it after seeding marks, since the page is built here. The returned tab belongs to
    // m_page and is gone once the page is reset or open() is called again.
    Cali_NozzleAbandon_Setting_Control& open()
    {
        m_page = std::make_unique<Cali_NozzleAbandon_Control>();
        m_page->resize(900, 400);
        m_page->show();
        m_page->Tabs()->setCurrentIndex(1);
        return *m_page->SettingTab();
    }
    UiTestKit::UiMachine m_machine{"usb3-cali"};
    std::unique_ptr<Cali_NozzleAbandon_Control> m_page;
};
} // namespace

TEST_F(NozzleAbandonPages, OneBoxPerNozzleTwentyToALine)
{
    // Indexes start at 0 and the labels at 1: index 44 is the last box, labelled 45.
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_NozzleIndex_Add(1, 44, false));
    Cali_NozzleAbandon_Setting_Control& tab = open();
    EXPECT_EQ(m_page->Tabs()->tabText(0), "S339");
    EXPECT_EQ(m_page->Tabs()->tabText(1), "S391");
    ASSERT_GT(tab.UnitBox()->count(), 1);
    EXPECT_EQ(tab.UnitBox()->currentData().toInt(), 1);
    const auto& boxes = tab.NozzleBoxes();
    ASSERT_EQ(boxes.size(), 45u);
    // The grid is reached by its place, as the second item of the parent's layout, and the cast is
    // unchecked. A change in the tab's layout has to be followed here.
    const auto* grid = static_cast<QGridLayout*>(boxes[0]->parentWidget()->layout()->itemAt(1)->layout());
    // The row is index / 20 and the column index % 20: 39 gives row 1, column 19, and 44 gives row
    // 2, column 4.
    const struct
    {
        int index, row, column;
    } places[] = {{0, 0, 0}, {19, 0, 19}, {20, 1, 0}, {39, 1, 19}, {40, 2, 0}, {44, 2, 4}};
    for (const auto& p : places)
    {
        int row = -1, column = -1, span = 0;
        grid->getItemPosition(grid->indexOf(boxes[p.index]), &row, &column, &span, &span);
        EXPECT_EQ(row, p.row) << p.index;
        EXPECT_EQ(column, p.column) << p.index;
        EXPECT_EQ(boxes[p.index]->text(), QString::number(p.index + 1));
        EXPECT_EQ(boxes[p.index]->property("NozzleIndex").toInt(), p.index);
    }
    EXPECT_TRUE(boxes[44]->isChecked());
    EXPECT_FALSE(tab.SelectAll()->isChecked());
}

TEST_F(NozzleAbandonPages, MarksWrittenAtOnceAndPerUnit)
{
    // This mark is for unit 5, while the page opens on unit 1, so it must not appear until the
    // unit is changed.
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_NozzleIndex_Add(5, 2, false));
    Cali_NozzleAbandon_Setting_Control& tab = open();
    const auto& boxes = tab.NozzleBoxes();
    NozzleAbandonPagesTest_Click(boxes[3]);
    EXPECT_EQ(NozzleAbandonPagesTest_Stored(1), (std::vector<int>{3}));
    NozzleAbandonPagesTest_Click(boxes[3]);
    EXPECT_EQ(NozzleAbandonPagesTest_Stored(1), (std::vector<int>{}));
    // Unit 5: its own mark; select-all keeps its state.
    NozzleAbandonPagesTest_Click(tab.SelectAll());
    ASSERT_EQ(NozzleAbandonPagesTest_Stored(1).size(), 45u);
    tab.UnitBox()->setCurrentIndex(tab.UnitBox()->findData(5));
    // Select-all does not follow the marks of the unit shown: it stays ticked from unit 1 although
    // unit 5 has a single mark. The next click therefore unticks it.
    EXPECT_TRUE(tab.SelectAll()->isChecked());
    for (QCheckBox* box : boxes)
        EXPECT_EQ(box->isChecked(), box == boxes[2]) << box->text().toStdString();
    // Unticking select-all (ticked, then unticked) clears the unit, the mark from before included.
    NozzleAbandonPagesTest_Click(tab.SelectAll());
    EXPECT_EQ(NozzleAbandonPagesTest_Stored(5), (std::vector<int>{}));
    EXPECT_EQ(NozzleAbandonPagesTest_Stored(1).size(), 45u);
}

TEST_F(NozzleAbandonPages, RefusedMarkDuringSelectAllWritesNothing)
{
    Cali_NozzleAbandon_Setting_Control& tab = open();
    wendlecot_test::NozzleIndexAdd_Refuse(3);
    NozzleAbandonPagesTest_Click(tab.SelectAll());
    const auto& boxes = tab.NozzleBoxes();
    // Box 3 is ticked before its mark is refused and stays so, and the run stops there. Boxes 0 to
    // 3 are then ticked, but memory holds only 0, 1 and 2, and the single write at the end is not
    // reached.
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->isChecked(), i <= 3) << i;
    EXPECT_EQ(NozzleAbandonPagesTest_Memory(1), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(fs::exists(GC_Helper::CaliConfig_NozzleAbandon().XmlFilePath_Get()));
}

TEST_F(NozzleAbandonPages, PrintQueuesThePatternWhenReady)
{
    // The queue is put in place before Osmiral starts, and the end of the case takes things down
    // in the reverse order.
    Belcaster::UnInitialize();
    ASSERT_TRUE(Belcaster::Initialize());
    pagetest::HoldingQueue_Install();
    ASSERT_TRUE(Osmiral::Initialize());
    {
        m_machine.status(EFallowmere::Ready);
        open();
        QPushButton* print = m_page->PrintTab()->PrintButton();
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->text(), "S339");
        QTest::mouseClick(print, Qt::LeftButton);
        // Next takes the element out, so the null expected after the second click speaks for that
        // click alone.
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_NozzleAbandon);
        // Not Ready: refused without a word.
        m_machine.status(EFallowmere::Busy);
        const size_t seen = UiTestKit::modalsSeen().size();
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
        EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
        // The page goes while the services it was used with are still running.
        m_page.reset();
    }
    EXPECT_TRUE(Osmiral::UnInitialize());
    pagetest::HoldingQueue_Remove();
    Belcaster::UnInitialize();
}

TEST_F(NozzleAbandonPages, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    ASSERT_TRUE(GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_NozzleIndex_Add(1, 44, false));
    open();
    LumbrelTest::Shot(m_page.get(), "Cali_NozzleAbandon_Control", "setting");
    m_page->Tabs()->setCurrentIndex(0);
    LumbrelTest::Shot(m_page.get(), "Cali_NozzleAbandon_Control", "print");
    for (const int tab : {1, 0})
        EXPECT_UI_QT_TREE_GOLDEN(tab == 1 ? "Lumbrel_Cali_NozzleAbandon_Control_setting" : "Lumbrel_Cali_NozzleAbandon_Control_print",
                                 [&] {
                                     // A new page is opened for each of the two tabs; the one
                                     // before it is destroyed by this call.
                                     open();
                                     return m_page.get();
                                 },
                                 [tab](QWidget* page) { static_cast<Cali_NozzleAbandon_Control*>(page)->Tabs()->setCurrentIndex(tab); });
}
