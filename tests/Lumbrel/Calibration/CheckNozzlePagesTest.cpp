// The nozzle-check section: the print tab showing the stored parameters in the operator's unit,
// storing all of them at any change and nothing on opening, its hidden flags, Print only when Ready
// and idle; the settings tab changing the units in memory in UI mode 1 only, select-all, a unit
// without a name; shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

#include "ApplyPrintButtonControl.h"
#include "Belcaster.h"
#include "CaliQtPageTestSupport.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_OptionBasic.h"
#include "CaliControl_CheckNozzle.h"
#include "CaliControl_CheckNozzle_Setting.h"
#include "Cali_CheckNozzle_Print_Control.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;
using SCheckNozzleItem = CSerialize_CaliConfig_CheckNozzle::SItemInfo;

namespace
{
// Reads the file through a new object, so a value held only in the shared configuration does not
// pass for a stored one. A failed load is recorded and the test goes on with the values of the
// unloaded object.
SCaliParam_CheckNozzle CheckNozzlePagesTest_Stored()
{
    CSerialize_CaliConfig_CheckNozzle fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.CheckNozzleParam();
}

// Holds one page at a time. Tests fill the stores and choose the length unit first and open the
// page afterwards.
class CheckNozzlePages : public caliqttest::QtCaliPage
{
protected:
    void SetUp() override
    {
        QtCaliPage::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so without this check
        // the lines below would run on a machine that is not ready.
        if (HasFatalFailure())
            return;
        // Both UI modes offered: no discarded colour, one-pass-line items.
        SOnePassLineItem item;
        item.unitId = 1;
        ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().ItemInfo_list_Set({item}, false));
    }
    void TearDown() override
    {
        // The page goes before the unit changes and before the base takes the machine down, so no
        // open page has to cope with either.
        m_page.reset();
        // Some tests switch to inches; this keeps the choice from reaching a test that expects
        // millimetres.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        QtCaliPage::TearDown();
    }
    CaliControl_CheckNozzle& open()
    {
        // The new page is built before the assignment destroys the old one. A test that must not
        // have both alive resets m_page itself first.
        m_page = std::make_unique<CaliControl_CheckNozzle>();
        m_page->resize(700, 500);
        m_page->show();
        return *m_page;
    }
    // Both calls pass true, so the file exists afterwards and a test can take its time stamp. Only
    // the mode is changed in the parameters; the list is replaced as a whole. Call it before
    // open().
    static void items(int mode, const std::vector<SCheckNozzleItem>& list)
    {
        CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
        SCaliParam_CheckNozzle param = config.CheckNozzleParam();
        param.modeValue = mode;
        ASSERT_TRUE(config.CheckNozzleParam_Set(param, true));
        ASSERT_TRUE(config.itemInfo_list_Set(list, true));
    }
    static fs::path file() { return GC_Helper::CaliConfig_CheckNozzle().XmlFilePath_Get(); }

    std::unique_ptr<CaliControl_CheckNozzle> m_page;
};
} // namespace

TEST_F(CheckNozzlePages, PrintTabStoresAllValuesAtAnyChangeNeverOnOpening)
{
    SCaliParam_CheckNozzle param;
    // The lengths are chosen to come out even in inches: 25.4 / 25.4 = 1.0, 50.8 / 25.4 = 2.0,
    // 12.7 / 25.4 = 0.5 and 2.54 / 25.4 = 0.1. Two decimals hold them exactly, so the way back to
    // millimetres loses nothing.
    param.lengthA = 25.4f;
    param.countA = 0;
    param.lengthB = 50.8f;
    param.fontSize = 9.0f;
    param.lengthC = 12.7f;
    param.lengthD = 2.54f;
    param.modeValue = 5; // no such mode
    param.flagA = true;
    ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam_Set(param, true));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    std::error_code error;
    // Removed after the parameters were set, so that the file coming back can only mean that the
    // page wrote it.
    fs::remove(file(), error);
    CaliControl_CheckNozzle& page = open();
    EXPECT_EQ(page.Tabs()->tabText(0), "S339");
    EXPECT_EQ(page.Tabs()->tabText(1), "S391");
    Cali_CheckNozzle_Print_Control* tab = page.PrintTab();
    ASSERT_NE(tab->ModeBox(), nullptr);
    // In the order of the boxes: lengthA, lengthB, fontSize, lengthC, lengthD. The font size is
    // not a length and stays 9.0 in inches too.
    const double shown[5] = {1.0, 2.0, 9.0, 0.5, 0.1};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(tab->ValueBox(i)->value(), shown[i], 0.005) << i;
    EXPECT_EQ(tab->CountBox()->value(), 1) << "a stored 0 shows as the minimum";
    ASSERT_EQ(tab->ModeBox()->count(), 2);
    // The stored 5 matches no entry, and the box shows mode 1 in its place.
    EXPECT_EQ(tab->ModeBox()->currentData().toInt(), 1);
    EXPECT_TRUE(tab->FlagA()->isChecked());
    // Lets waiting events run first, so that a write put off by the page would also be caught.
    UiTestKit::pump();
    EXPECT_FALSE(fs::exists(file())) << "opening writes nothing";
    // One change stores all nine, lengths in millimetres, the mode as shown.
    tab->ValueBox(2)->setValue(11.0);
    const SCaliParam_CheckNozzle stored = CheckNozzlePagesTest_Stored();
    EXPECT_NEAR(stored.lengthA, 25.4f, 1e-3);
    // The page stores what its controls show and not what was loaded: the 0 shown as 1 and the
    // unknown mode shown as 1 reach the file with the first change, although neither control was
    // touched.
    EXPECT_EQ(stored.countA, 1);
    EXPECT_NEAR(stored.lengthB, 50.8f, 1e-3);
    EXPECT_FLOAT_EQ(stored.fontSize, 11.0f);
    EXPECT_NEAR(stored.lengthC, 12.7f, 1e-3);
    EXPECT_NEAR(stored.lengthD, 2.54f, 1e-3);
    EXPECT_EQ(stored.modeValue, 1);
    EXPECT_TRUE(stored.flagA);
    EXPECT_FALSE(stored.flagB);
    // The second entry carries mode 2: the stored value is the entry's data, not its index.
    tab->ModeBox()->setCurrentIndex(1);
    EXPECT_EQ(CheckNozzlePagesTest_Stored().modeValue, 2);
}

// The main program stores lengths above the toolkit's default bound of 99.99: shown as stored in
// either display unit (value 4 never converted), within 0 to 99999 of that unit, and written back
// unchanged by a change of another control.
TEST_F(CheckNozzlePages, PrintTabShowsValuesAboveTheToolkitDefault)
{
    const struct
    {
        EGeneralUnit unit;
        // The factor from stored millimetres to the displayed unit. In inches 250 mm shows as 250
        // / 25.4 = 9.84.
        double perMillimetre;
    } cases[] = {{EGeneralUnit::Millimeter, 1.0}, {EGeneralUnit::Inch, 1.0 / 25.4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.unit));
        SCaliParam_CheckNozzle param = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
        param.lengthA = 250.0f;
        param.countA = 3;
        param.lengthB = 250.0f;
        param.fontSize = 250.0f;
        param.lengthC = 250.0f;
        param.lengthD = 250.0f;
        ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam_Set(param, true));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(c.unit));
        Cali_CheckNozzle_Print_Control* tab = open().PrintTab();
        for (int i = 0; i < 5; ++i)
        {
            SCOPED_TRACE(i);
            QDoubleSpinBox* box = tab->ValueBox(i);
            // Box 2 holds the font size, which is expected as 250 in both units.
            EXPECT_NEAR(box->value(), i == 2 ? 250.0 : 250.0 * c.perMillimetre, 0.005);
            EXPECT_EQ(box->minimum(), 0.0);
            EXPECT_EQ(box->maximum(), 99999.0);
            EXPECT_EQ(box->decimals(), 2);
        }
        // Changes a control that has nothing to do with the lengths, so that they are written back
        // from what their boxes show.
        tab->CountBox()->setValue(4);
        const SCaliParam_CheckNozzle stored = CheckNozzlePagesTest_Stored();
        EXPECT_EQ(stored.countA, 4);
        EXPECT_FLOAT_EQ(stored.fontSize, 250.0f);
        // Two decimals of an inch are a quarter millimetre.
        const float near = c.unit == EGeneralUnit::Millimeter ? 0.0f : 0.13f;
        // In inches the box holds 9.84, which gives 9.84 * 25.4 = 249.94 mm on the way back.
        // Rounding to two decimals is off by at most 0.005 inch, or 0.127 mm, hence the 0.13. In
        // millimetres 250 has no decimals to lose and has to come back exactly.
        for (const float length : {stored.lengthA, stored.lengthB, stored.lengthC, stored.lengthD})
            EXPECT_NEAR(length, 250.0f, near);
        // The bounds hold in the display unit.
        tab->ValueBox(0)->setValue(1e6);
        // The spin box cuts the value to its maximum instead of refusing it, so a change still
        // happens and is stored.
        EXPECT_EQ(tab->ValueBox(0)->value(), 99999.0);
        // In inches the limit becomes 99999 * 25.4 = 2539974.6 mm. A float of that size moves in
        // steps of 0.25, so the tolerance is wider here than for the ordinary lengths.
        EXPECT_NEAR(CheckNozzlePagesTest_Stored().lengthA, 99999.0 / c.perMillimetre, 1.0);
        tab->ValueBox(0)->setValue(-5.0);
        EXPECT_EQ(CheckNozzlePagesTest_Stored().lengthA, 0.0f);
        // Closes the page before the next round changes the parameters and the unit beneath it.
        m_page.reset();
    }
}

TEST_F(CheckNozzlePages, HiddenFlags)
{
    Cali_CheckNozzle_Print_Control* tab = open().PrintTab();
    EXPECT_FALSE(tab->FlagA()->isVisible());
    EXPECT_FALSE(tab->FlagB()->isVisible());
    // The same key without Alt has to do nothing; the full chord after it then reveals flag A and
    // leaves flag B hidden.
    QTest::keyClick(tab, Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(tab->FlagA()->isVisible());
    QTest::keyClick(tab, Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(tab->FlagA()->isVisible());
    EXPECT_FALSE(tab->FlagB()->isVisible());
    // Flag B has a way of its own, a double-click on the tab. The event is sent straight to the
    // tab widget, at a point close to its corner.
    QTest::mouseDClick(tab, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(tab->FlagB()->isVisible());
    // Shown, flag B is stored like the rest.
    QTest::mouseClick(tab->FlagB(), Qt::LeftButton, {}, QPoint(4, tab->FlagB()->height() / 2));
    EXPECT_TRUE(CheckNozzlePagesTest_Stored().flagB);
}

TEST_F(CheckNozzlePages, PrintOnlyWhenReadyAndIdle)
{
    QPushButton* print = open().PrintTab()->PrintButtons()->Print_Button();
    ASSERT_NE(print, nullptr);
    // Ready with an empty queue: this press puts in the pattern that makes the next one fail.
    QTest::mouseClick(print, Qt::LeftButton);
    // Taken after the first press, so the total at the end counts the two refusals and nothing
    // before them.
    const size_t seen = UiTestKit::modalsSeen().size();
    // A pattern waits; then the printer is busy: the failure box each time, nothing more queued.
    for (EFallowmere status : {EFallowmere::Ready, EFallowmere::Busy})
    {
        m_machine.status(status);
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        QTest::mouseClick(print, Qt::LeftButton);
        if (status == EFallowmere::Ready)
        {
            // Taking the pattern out here gives each round a single cause: in the first the
            // printer is Ready but a pattern waits, in the second the queue is empty but the
            // printer is Busy.
            const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
            ASSERT_NE(queued, nullptr);
            EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_CheckNozzle);
        }
    }
    ASSERT_EQ(UiTestKit::modalsSeen().size(), seen + 2);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S155");
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(CheckNozzlePages, SettingsTabInModeOneChangesTheStoreInMemory)
{
    // The ids are out of order on purpose: the rows follow the list, so rows[1] is unit 5 and
    // rows[2] is unit 2. Unit 5 is the one that starts switched off.
    items(1, {{1, 3, true}, {5, 4, false}, {2, 5, true}, {6, 0, true}, {3, 1, true}});
    // Taken once items() has written the file and before the page exists, so a later stamp would
    // point to the tab.
    const fs::file_time_type written = fs::last_write_time(file());
    CaliControl_CheckNozzle_Setting* tab = open().SettingTab();
    const auto& rows = tab->Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].enable->text(), "K_1");
    EXPECT_FALSE(rows[1].enable->isChecked());
    EXPECT_EQ(rows[2].spitIndex->value(), 5);
    EXPECT_EQ(rows[2].spitIndex->maximum(), 100);
    ASSERT_NE(tab->SelectAll(), nullptr);
    // Ticked although unit 5 is off: the box does not sum up the state of the units.
    EXPECT_TRUE(tab->SelectAll()->isChecked());
    // Four units to a line.
    const auto* grid = rows[0].enable->parentWidget()->layout()->itemAt(0)->layout();
    // getItemPosition fills four values; both spans go into one variable because they are not
    // looked at.
    int row = -1, column = -1, span = 0;
    static_cast<const QGridLayout*>(grid)->getItemPosition(grid->indexOf(rows[4].enable), &row, &column, &span, &span);
    // The fifth unit has index 4: 4 / 4 = 1 gives its row and 4 % 4 = 0 its column.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    // Brings the tab to the front first, so that its boxes are visible and laid out before their
    // height is used to aim the clicks.
    m_page->Tabs()->setCurrentIndex(1);
    // Aims at the tick mark at the left edge. A check box stretched by its layout does not react
    // to a click on the empty space beside its text, which is where the default centre may fall.
    QTest::mouseClick(rows[1].enable, Qt::LeftButton, {}, QPoint(4, rows[1].enable->height() / 2));
    rows[0].spitIndex->setValue(9);
    SCheckNozzleItem item;
    // Asks the shared configuration by unit id, not the file, since this tab's changes stay in
    // memory.
    ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().itemInfo_get(5, item));
    EXPECT_TRUE(item.enabled);
    ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().itemInfo_get(1, item));
    EXPECT_EQ(item.spitIndex, 9);
    EXPECT_EQ(fs::last_write_time(file()), written) << "the tab never writes the file";
    // Select-all unticked: every unit off, without a store per box.
    QTest::mouseClick(tab->SelectAll(), Qt::LeftButton, {}, QPoint(4, tab->SelectAll()->height() / 2));
    for (const auto& r : rows)
    {
        EXPECT_FALSE(r.enable->isChecked());
        // Looked up by the row's own id, because row number and unit id differ in this list.
        ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().itemInfo_get(r.unitId, item));
        EXPECT_FALSE(item.enabled) << r.unitId;
    }
}

TEST_F(CheckNozzlePages, SettingsTabInModeTwoOnlyTells)
{
    items(2, {{1, 3, true}, {5, 4, true}});
    CaliControl_CheckNozzle_Setting* tab = open().SettingTab();
    m_page->Tabs()->setCurrentIndex(1);
    ASSERT_EQ(tab->Rows().size(), 2u);
    // Registered before the click, which is held up by the modal box until this closes it.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(tab->Rows()[0].enable, Qt::LeftButton, {}, QPoint(4, tab->Rows()[0].enable->height() / 2));
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S273 : UI S459");
    // Page and store differ from here on: the box is unticked while the unit in memory stays
    // enabled, as the last check shows.
    EXPECT_FALSE(tab->Rows()[0].enable->isChecked()) << "the operator's change stays on the page";
    SCheckNozzleItem item;
    ASSERT_TRUE(GC_Helper::CaliConfig_CheckNozzle().itemInfo_get(1, item));
    EXPECT_TRUE(item.enabled);
}

TEST_F(CheckNozzlePages, UnitWithoutANameEndsTheRows)
{
    // The nameless unit 99 stands in the middle on purpose. Unit 2 after it is a valid one, so
    // skipping the nameless unit would give two rows; ending at it gives one.
    items(1, {{1, 0, true}, {99, 0, true}, {2, 0, true}});
    CaliControl_CheckNozzle_Setting* tab = open().SettingTab();
    EXPECT_EQ(tab->Rows().size(), 1u);
    // The select-all box is not made here, so code using SelectAll() has to expect null.
    EXPECT_EQ(tab->SelectAll(), nullptr);
}

TEST_F(CheckNozzlePages, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    // Five units, so that the settings picture shows a full line of four and the start of a
    // second; one unit is off to show both states.
    items(1, {{1, 3, true}, {5, 4, false}, {2, 5, true}, {6, 0, true}, {3, 1, true}});
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CaliControl_CheckNozzle_print", [&] { return &open(); });
    // The double-click reveals the hidden flag before the comparison, which gives the print tab a
    // second golden of its own.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CaliControl_CheckNozzle_print_flags", [&] { return &open(); }, [](QWidget* page) {
        QTest::mouseDClick(static_cast<CaliControl_CheckNozzle*>(page)->PrintTab(), Qt::LeftButton, {}, QPoint(3, 3));
    });
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CaliControl_CheckNozzle_settings", [&] { return &open(); },
                             [](QWidget* page) { static_cast<CaliControl_CheckNozzle*>(page)->Tabs()->setCurrentIndex(1); });
    CaliControl_CheckNozzle& page = open();
    // The plain shot has to come first: the double-click below shows a hidden flag, and nothing
    // here hides it again.
    LumbrelTest::Shot(&page, "CaliControl_CheckNozzle", "print");
    QTest::mouseDClick(page.PrintTab(), Qt::LeftButton, {}, QPoint(3, 3));
    LumbrelTest::Shot(&page, "CaliControl_CheckNozzle", "print_flags");
    page.Tabs()->setCurrentIndex(1);
    LumbrelTest::Shot(&page, "CaliControl_CheckNozzle", "settings");
}
