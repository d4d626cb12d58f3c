// The calibration window: which sections a machine offers, the hidden one-pass-line button and its
// reveal chord, entering a section (kept when it is already shown, rebuilt when entered again), the
// window size kept on close, the test-print section's print; shots of the window.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "ApplyPrintButtonControl.h"
#include "Belcaster.h"
#include "CaliQtPageTestSupport.h"
#include "CC_LocalString.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_GeneralConfig.h"
#include "CaliControl_CheckNozzle.h"
#include "CaliControl_OnePassLine.h"
#include "CaliControl_Test.h"
#include "Cali_LadderLine_Control.h"
#include "Cali_LineLocation_Control.h"
#include "Cali_NozzleAbandon_Control.h"
#include "Cali_Setting_Control.h"
#include "Calibration_Control.h"
#include "EFallowmere.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"
#include "Cali_Horizon_Control.h"
#include "Cali_M_Control.h"
#include "Cali_Step_Control.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;
using ESection = Calibration_Control::ESection;

namespace
{
// Worked out again on each call, so the path follows the settings folder reported at that moment.
// It asks UiMachine, and the fixture therefore has to have built its machine before a test calls
// this.
fs::path CalibrationWindowTest_Folder()
{
    return fs::path(UiTestKit::UiMachine::settingsFolder()).parent_path();
}

// Opening the stream creates the file, or cuts an existing one back to nothing, before the single
// letter goes in. The stream is a temporary that closes at the end of the statement, so the file
// is complete on disk when the function returns. A failure is not reported here; it would show
// later as a missing Test button.
void CalibrationWindowTest_Touch(const fs::path& file)
{
    std::ofstream(file) << "x";
}

// The captions of the existing buttons, top to bottom as the column holds them.
std::vector<QString> CalibrationWindowTest_Captions(Calibration_Control& window)
{
    std::vector<QString> captions;
    // Starts from a button that is present on any machine tested here and climbs to its parent's
    // layout, whose first item has to be the button column itself. Wrapping the column in another
    // widget or layout breaks this chain of unchecked pointers.
    QLayout* column = window.SectionButton(ESection::CalibrationSetting)->parentWidget()->layout()->itemAt(0)->layout();
    for (int i = 0; i < column->count(); ++i)
    {
        // widget() is null for a spacer or a nested layout, and qobject_cast passes the null on,
        // so such items are skipped. Visibility is not looked at: a hidden button is listed too.
        if (auto* button = qobject_cast<QPushButton*>(column->itemAt(i)->widget()))
            captions.push_back(button->text());
    }
    return captions;
}

// Each test gets its own emulated machine and at most one window held at a time. The stores behind
// GC_Helper belong to the program and not to the fixture, so a test sets them first and calls
// open() afterwards.
class CalibrationWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With ids instead of words the captions compare as "S51" or "S426 S51" in any language.
        // It has to be on before a window is built; the Shot tests switch it off again before they
        // open theirs.
        CSerialize_LocalString::IdText_Set(true);
        // Points at a name that no test here creates, so a marker lying on the computer that runs
        // the tests cannot bring up the Test button.
        Calibration_Control::DeveloperMarkerFile_Test_Set((CalibrationWindowTest_Folder() / "no-marker").string());
        std::error_code error;
        // The one-pass-line section is offered when this file exists, so it has to be gone before
        // a window opens. The overload taking an error code does not throw when there is nothing
        // to remove.
        fs::remove(GC_Helper::CaliConfig_OnePassLine().XmlFilePath_Get(), error);
    }
    void TearDown() override
    {
        // The window goes first, while the machine and the text mode it was opened under are still
        // in place.
        m_window.reset();
        Calibration_Control::DeveloperMarkerFile_Test_Set("");
        CSerialize_LocalString::IdText_Set(false);
    }
    Calibration_Control& open()
    {
        // The new window is fully built before the assignment destroys the one held so far, so two
        // exist for a moment. After that, a reference returned by an earlier open() no longer
        // refers to a living window.
        m_window = std::make_unique<Calibration_Control>();
        m_window->resize(900, 600);
        m_window->show();
        return *m_window;
    }
    // Each record is read, changed in one field and set back, so its other fields keep what the
    // machine's settings gave them. A failed ASSERT leaves only this helper, and the calling test
    // runs on with the failure recorded.
    static void lineLocation(bool lineLocation, bool headOverlap, bool colorPosition)
    {
        CSerialize_CaliConfig_LineLocation& store = GC_Helper::CaliConfig_LineLocation();
        SLineLocationCommon common = store.LineLocationCommon();
        common.enable = lineLocation ? 1 : 0;
        ASSERT_TRUE(store.LineLocationCommon_Set(common, false));
        SHeadOverlapImage overlap = store.HeadOverlapImage();
        overlap.value0 = headOverlap ? 1 : 0;
        ASSERT_TRUE(store.HeadOverlapImage_Set(overlap, false));
        SColorPositionImage position = store.ColorPositionImage();
        position.flag0 = colorPosition;
        ASSERT_TRUE(store.ColorPositionImage(position, false));
    }

    // Declared before m_window, so it is built first and destroyed last. It also exists before
    // SetUp runs, which needs its settings.
    UiTestKit::UiMachine m_machine{"usb3-cali"};
    std::unique_ptr<Calibration_Control> m_window;
};
} // namespace

// Each case starts from reloaded settings, alters the stores and only then opens a window. The
// optional buttons are checked one by one first, then the whole column is compared, so that the
// order and the closing up of gaps are covered as well.
TEST_F(CalibrationWindow, SectionsTheMachineOffers)
{
    // usb3-cali: two heads in one group, each of its four colours on both; no Z motor.
    const struct
    {
        const char* name;
        bool zAxis, lineLocation, headOverlap, colorPosition, oneHead, oneColour;
        // Lists the optional sections only. Test and OnePassLine appear in no case, because SetUp
        // leaves neither the marker nor the one-pass-line file in place.
        std::vector<ESection> present;
    } cases[] = {
        {"flags clear", false, false, false, false, false, false, {}},
        {"all enabled", true, true, true, true, false, false,
         {ESection::ZAxis, ESection::RowLocation, ESection::HeadOverlap, ESection::ColorPosition}},
        {"one head", false, true, true, true, true, false, {ESection::ColorPosition}},
        {"one colour on both heads", false, true, true, true, false, true, {ESection::RowLocation, ESection::HeadOverlap}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops what the previous case left in memory. Without it the layout cut down to one head
        // would still hold in the "one colour on both heads" case, which does not set the layout
        // itself.
        UiTestKit::UiMachine::reloadSettings();
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = c.zAxis;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        lineLocation(c.lineLocation, c.headOverlap, c.colorPosition);
        if (c.oneHead)
        {
            std::vector<SActualHeadUnit> units = GC_Helper::ActualHeadLayout().ItemInfo_list();
            // Keeps the units of head 0. The colour group is cut down separately below, so that
            // layout and group agree on which heads there are.
            std::erase_if(units, [](const SActualHeadUnit& unit) { return unit.headIndex != 0; });
            ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
        }
        if (c.oneHead || c.oneColour)
        {
            CColorGroupInfo group;
            ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
            // The group starts with eight entries, four colours on each of two heads. The one-head
            // case keeps the four of head 0; the one-colour case keeps the two of colour 0, one on
            // each head. That is why the first loses row location and head overlap, and the second
            // loses colour position.
            std::erase_if(group.Items, [&c](const SColorGroupUnitInfo& item) {
                return c.oneHead ? item.headIndex != 0 : item.colorIndex != 0;
            });
            ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, false));
        }
        Calibration_Control& window = open();
        for (ESection optional : {ESection::ZAxis, ESection::RowLocation, ESection::HeadOverlap, ESection::ColorPosition,
                                  ESection::Test, ESection::OnePassLine})
        {
            const bool wanted = std::find(c.present.begin(), c.present.end(), optional) != c.present.end();
            // The enum's number is added to the message because the loop runs over several
            // sections under one case name.
            EXPECT_EQ(window.SectionButton(optional) != nullptr, wanted) << static_cast<int>(optional);
        }
        // The others always, the remaining ones closing up.
        std::vector<QString> expected{"S51 S391", "S426 S51", "S259", "S195"};
        // The optional captions have to be added in the column's own order, between the four
        // leading and the three closing ones. With the flags clear that makes 7 captions, with one
        // head 4 + 1 + 3 = 8, with all enabled 4 + 4 + 3 = 11.
        if (c.zAxis)
            expected.push_back("Z S24");
        if (window.SectionButton(ESection::RowLocation))
            expected.push_back("S1700 S328");
        if (window.SectionButton(ESection::HeadOverlap))
            expected.push_back("S186 S307");
        if (window.SectionButton(ESection::ColorPosition))
            expected.push_back("S67 S328");
        for (const char* caption : {"S57 S293", "S293 S0", "Ladder Line"})
            expected.push_back(caption);
        EXPECT_EQ(CalibrationWindowTest_Captions(window), expected);
        EXPECT_EQ(window.windowTitle(), "S51");
        EXPECT_EQ(window.TitleLabel()->text(), "S51 S1702");
        // Opening a window enters no section by itself: there is no page and the grid is empty
        // until a button is clicked.
        EXPECT_EQ(window.CurrentPage(), nullptr);
        EXPECT_EQ(window.ContentGrid()->count(), 0);
    }
}

TEST_F(CalibrationWindow, DeveloperAndOnePassLineButtons)
{
    // No marker, no one-pass-line file: the chord shows nothing new.
    {
        // The braces end the reference, not the window. m_window keeps it until the next open()
        // replaces it.
        Calibration_Control& window = open();
        EXPECT_EQ(window.SectionButton(ESection::Test), nullptr);
        EXPECT_EQ(window.SectionButton(ESection::OnePassLine), nullptr);
        QTest::keyClick(&window, PageRules::RevealKey, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // With no hidden button to reveal, this shows that the chord leaves the ordinary buttons
        // as they were.
        EXPECT_TRUE(window.SectionButton(ESection::LadderLine)->isVisible());
    }
    // Both files: the test button shows, the one-pass-line button waits for the chord.
    CalibrationWindowTest_Touch(CalibrationWindowTest_Folder() / "marker");
    Calibration_Control::DeveloperMarkerFile_Test_Set((CalibrationWindowTest_Folder() / "marker").string());
    // Writes the file that SetUp removed. It has to exist before the next open(), or the button
    // looked for below would not be made.
    ASSERT_TRUE(GC_Helper::CaliConfig_OnePassLine().Serialize());
    Calibration_Control& window = open();
    ASSERT_NE(window.SectionButton(ESection::Test), nullptr);
    EXPECT_EQ(window.SectionButton(ESection::Test)->text(), "Test");
    QPushButton* onePass = window.SectionButton(ESection::OnePassLine);
    ASSERT_NE(onePass, nullptr);
    EXPECT_EQ(onePass->text(), "S488 S241");
    // The button exists from the start and is merely hidden, so a null check alone would not tell
    // the two states apart.
    EXPECT_FALSE(onePass->isVisible());
    // The right key without Alt, then another key with all three modifiers: neither may reveal the
    // button, so both halves of the chord count. The second try proves something only while
    // RevealKey is not J.
    QTest::keyClick(&window, PageRules::RevealKey, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(onePass->isVisible());
    QTest::keyClick(&window, Qt::Key_J, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(onePass->isVisible());
    QTest::keyClick(&window, PageRules::RevealKey, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(onePass->isVisible());
    QTest::mouseClick(onePass, Qt::LeftButton);
    // dynamic_cast gives null both for no page and for a page of another type, so this one check
    // covers either failure.
    EXPECT_NE(dynamic_cast<CaliControl_OnePassLine*>(window.CurrentPage()), nullptr);
    EXPECT_EQ(window.TitleLabel()->text(), "S488 S241");
    QTest::mouseClick(window.SectionButton(ESection::Test), Qt::LeftButton);
    EXPECT_NE(dynamic_cast<CaliControl_Test*>(window.CurrentPage()), nullptr);
    EXPECT_EQ(window.TitleLabel()->text(), "S418");
}

TEST_F(CalibrationWindow, EnteringASection)
{
    Calibration_Control& window = open();
    QTest::mouseClick(window.SectionButton(ESection::CalibrationSetting), Qt::LeftButton);
    // Kept so that the second click can be checked by address: the same pointer means the page was
    // not rebuilt.
    QWidget* first = window.CurrentPage();
    ASSERT_NE(dynamic_cast<Cali_Setting_Control*>(first), nullptr);
    EXPECT_EQ(first->parentWidget(), &window);
    EXPECT_EQ(window.ContentGrid()->indexOf(first), 0);
    EXPECT_EQ(window.TitleLabel()->text(), "S51 S391");
    // The same section again: the very page stays.
    QTest::mouseClick(window.SectionButton(ESection::CalibrationSetting), Qt::LeftButton);
    EXPECT_EQ(window.CurrentPage(), first);
    // Another section replaces it with that section's page.
    QPointer<QWidget> gone = first;
    const struct
    {
        // The lambdas capture nothing and so convert to plain function pointers, which lets one
        // table hold a type check for each section.
        ESection section;
        bool (*isPage)(QWidget*);
        QString title;
    } sections[] = {
        {ESection::StepCalibration, [](QWidget* w) { return dynamic_cast<Cali_Step_Control*>(w) != nullptr; }, "S426 S51"},
        {ESection::Mechanical, [](QWidget* w) { return dynamic_cast<Cali_M_Control*>(w) != nullptr; }, "S259 S51"},
        {ESection::Horizontal, [](QWidget* w) { return dynamic_cast<Cali_Horizon_Control*>(w) != nullptr; }, "S195 S51"},
    };
    for (const auto& p : sections)
    {
        QTest::mouseClick(window.SectionButton(p.section), Qt::LeftButton);
        EXPECT_TRUE(p.isPage(window.CurrentPage())) << p.title.toStdString();
        EXPECT_EQ(window.TitleLabel()->text(), p.title);
        // A count of one shows that the former page has left the grid; a page merely hidden under
        // the new one would make it two.
        EXPECT_EQ(window.ContentGrid()->count(), 1);
    }
    // The QPointer turns null when its widget is destroyed, so this proves that the first page was
    // deleted and not just taken out of the grid.
    EXPECT_TRUE(gone.isNull());
    // The sections whose pages this window has (line location is offered by default on two heads).
    QTest::mouseClick(window.SectionButton(ESection::CheckNozzle), Qt::LeftButton);
    EXPECT_NE(dynamic_cast<CaliControl_CheckNozzle*>(window.CurrentPage()), nullptr);
    EXPECT_EQ(window.TitleLabel()->text(), "S57 S293");
    QTest::mouseClick(window.SectionButton(ESection::NozzleAbandon), Qt::LeftButton);
    EXPECT_NE(dynamic_cast<Cali_NozzleAbandon_Control*>(window.CurrentPage()), nullptr);
    EXPECT_EQ(window.TitleLabel()->text(), "S293 S0");
    QTest::mouseClick(window.SectionButton(ESection::LadderLine), Qt::LeftButton);
    EXPECT_NE(dynamic_cast<Cali_LadderLine_Control*>(window.CurrentPage()), nullptr);
    EXPECT_EQ(window.TitleLabel()->text(), "Ladder Line");
    // Asserted first, since clicking a null button would bring down the whole test program instead
    // of failing one test.
    ASSERT_NE(window.SectionButton(ESection::RowLocation), nullptr);
    QTest::mouseClick(window.SectionButton(ESection::RowLocation), Qt::LeftButton);
    EXPECT_NE(dynamic_cast<Cali_LineLocation_Control*>(window.CurrentPage()), nullptr);
    EXPECT_EQ(window.TitleLabel()->text(), "S1700 S328");
    EXPECT_EQ(window.ContentGrid()->count(), 1);
    // Back to the first section: built afresh.
    QTest::mouseClick(window.SectionButton(ESection::CalibrationSetting), Qt::LeftButton);
    // Only the type is compared. The first page has been deleted, and a new one could be given the
    // same address, so comparing with the old pointer would prove nothing.
    EXPECT_NE(dynamic_cast<Cali_Setting_Control*>(window.CurrentPage()), nullptr);
    EXPECT_EQ(window.ContentGrid()->count(), 1);
}

TEST_F(CalibrationWindow, SizeKeptOnClose)
{
    // Loads a new object from disk, so it tells what was written to the file and not what the
    // shared configuration holds in memory.
    const auto stored = [] {
        CSerialize_GeneralConfig fresh;
        EXPECT_TRUE(fresh.Load());
        return fresh.UIRestoreData().calibrationControlSize;
    };
    const fs::path file = GC_Helper::GeneralConfig().XmlFilePath_Get();
    // A normal window of another size: stored.
    Calibration_Control& window = open();
    window.resize(820, 540);
    // close() hides the window and lets it store its size, but m_window still owns it.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(stored(), (std::pair<int, int>{820, 540}));
    // The stored size again: nothing written.
    std::error_code error;
    // With the file gone, its return would betray a write. The configuration in memory still holds
    // 820 by 540, which is what the next window is compared with.
    fs::remove(file, error);
    Calibration_Control& same = open();
    same.resize(820, 540);
    same.close();
    EXPECT_FALSE(fs::exists(file));
    // Maximised: the size stays as it was.
    Calibration_Control& big = open();
    big.resize(500, 400);
    // 500 by 400 differs from the stored size, so a normal window would have written the file.
    // That it stays absent is therefore due to the maximised state and not to an equal size.
    big.setWindowState(Qt::WindowMaximized);
    big.close();
    EXPECT_FALSE(fs::exists(file));
    // Read from memory, because the file was removed above and there is nothing to load.
    EXPECT_EQ(GC_Helper::GeneralConfig().UIRestoreData().calibrationControlSize, (std::pair<int, int>{820, 540}));
}

TEST_F(CalibrationWindow, NoBoardNoRaise)
{
    // Without a board the raise fails quietly and nothing is given back later.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    // 150 is below the 200 mm limit, so a raise is due and the missing board is what stops it. At
    // 200 or more the flag would be false in any case and the test would prove nothing.
    x.xAccDis_mm = 150.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    EXPECT_FALSE(open().AccDistanceRaised());
}

TEST_F(CalibrationWindow, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    // Turns on the three sections that depend on flags, before the first window is built, so that
    // their buttons are in the pictures.
    lineLocation(true, true, true);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Calibration_Control_start", [&] { return &open(); });
    // The first function opens a new window, which m_window goes on owning; the second clicks into
    // the section before the comparison. The static_cast relies on the first having returned a
    // Calibration_Control.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Calibration_Control_settings", [&] { return &open(); }, [](QWidget* page) {
        QTest::mouseClick(static_cast<Calibration_Control*>(page)->SectionButton(ESection::CalibrationSetting), Qt::LeftButton);
    });
    // The three shots share this window and build on each other, so their order decides what each
    // one shows.
    Calibration_Control& window = open();
    LumbrelTest::Shot(&window, "Calibration_Control", "start");
    QTest::mouseClick(window.SectionButton(ESection::CalibrationSetting), Qt::LeftButton);
    LumbrelTest::Shot(&window, "Calibration_Control", "settings");
    QTest::mouseClick(window.SectionButton(ESection::Horizontal), Qt::LeftButton);
    LumbrelTest::Shot(&window, "Calibration_Control", "section");
    // The section's title reads on its ground.
    const UiTestKit::RenderedImage title = LumbrelTest::Render(window.TitleLabel());
    // The rectangle spans the whole rendered label, from 0, 0 to its width and height, so the
    // contrast is taken over text and ground together.
    EXPECT_GE(UiTestKit::inkContrast(title, RECT{0, 0, title.width, title.height}), 4.5);
}

namespace
{
class CalibrationTestPrint : public caliqttest::QtCaliPage
{
protected:
    // Print pressed, the failure box awaited when refused is true.
    void print(CaliControl_Test& page, bool refused)
    {
        // Counted before the click, so boxes from earlier presses do not matter: a refused press
        // has to add exactly one and an accepted press none.
        const size_t seen = UiTestKit::modalsSeen().size();
        // Has to be registered before the click. The message box is modal, and the click would not
        // return until something closes it.
        if (refused)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        QTest::mouseClick(page.PrintButtons()->Print_Button(), Qt::LeftButton);
        // Being an ASSERT, it also keeps back() below from being called on an empty list when no
        // box came.
        ASSERT_EQ(UiTestKit::modalsSeen().size(), seen + (refused ? 1 : 0));
        if (refused)
        {
            EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S155");
        }
    }
};
} // namespace

TEST_F(CalibrationTestPrint, PrintsTheTestPatternOnlyWhenReadyAndIdle)
{
    CaliControl_Test page;
    page.show();
    ASSERT_NE(page.PrintButtons()->Print_Button(), nullptr);
    EXPECT_EQ(page.PrintButtons()->Apply_Button(), nullptr);
    EXPECT_EQ(page.PrintButtons()->ApplyAndPrint_Button(), nullptr);
    // Ready and idle: queued, no box.
    print(page, false);
    // Something waits: refused.
    print(page, true);
    // Two presses were made but one element waits: Next() takes out the one queued by the first
    // press, and the null after it shows that the refused press added nothing.
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_Test);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    // Not Ready: refused, nothing queued.
    m_machine.status(EFallowmere::Busy);
    // The queue was emptied just above, so the Busy status alone has to cause this refusal.
    print(page, true);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    m_machine.status(EFallowmere::Ready);
}

TEST_F(CalibrationTestPrint, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    CaliControl_Test page;
    page.resize(300, 120);
    LumbrelTest::Shot(&page, "CaliControl_Test");
    // A separate page for the golden comparison, held here by the test; the one above serves the
    // shot.
    std::unique_ptr<CaliControl_Test> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CaliControl_Test", LumbrelTest::Maker(golden));
}
