// The kit's dump of plain Qt widget trees and its goldens: every state and layout kind a page uses,
// measured numbers kept out of the golden, and a changed page failing with the lines that part.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "UiQtTree.h"

namespace
{
// Reads the file's bytes unchanged. A file that cannot be opened gives an empty string, so a
// golden that was not written shows up as a failed search or comparison in the caller.
std::string QtTreeTest_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A page with every state and layout kind the dump writes.
std::unique_ptr<QWidget> QtTreeTest_Everything()
{
    auto page = std::make_unique<QWidget>();
    page->setObjectName("page");
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);

    auto* group = new QGroupBox("Print");
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(3);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel("Passes"), 0, 0);
    auto* passes = new QSpinBox();
    passes->setRange(1, 16);
    passes->setValue(4);
    passes->setSuffix(" pass");
    passes->setFixedWidth(80);
    // Qt takes row before column, the dump writes column before row: row 0, column 1 here reads
    // cell(1,0) in the expected text.
    grid->addWidget(passes, 0, 1, Qt::AlignLeft);
    auto* mirror = new QCheckBox("Mirror");
    mirror->setChecked(true);
    // One row high and two columns wide, which the dump writes width first as span=2x1.
    grid->addWidget(mirror, 1, 0, 1, 2);
    auto* hidden = new QPushButton("Factory");
    // The test never shows the page itself, so this explicit hide is what has to set the button
    // apart from its neighbours in the dump.
    hidden->hide();
    grid->addWidget(hidden, 2, 0);
    auto* edit = new QLineEdit("job \"A\"");
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setMinimumWidth(120);
    grid->addWidget(edit, 2, 1);
    column->addWidget(group);

    auto* form = new QFormLayout();
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(2);
    auto* mode = new QComboBox();
    mode->addItems({"Fast", "Fine", "Draft"});
    mode->setCurrentIndex(1);
    // Given a string, addRow makes the QLabel itself; that label is the cell(label,0) line of the
    // dump.
    form->addRow("Mode", mode);
    column->addLayout(form);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(5);
    // The stretch takes a place in the layout like a widget does, so it is cell(0) and the button
    // after it is cell(1).
    buttons->addStretch(1);
    auto* apply = new QPushButton("Apply");
    apply->setCheckable(true);
    buttons->addWidget(apply, 2);
    column->addLayout(buttons);

    auto* tabs = new QTabWidget();
    tabs->addTab(new QWidget(), "One");
    auto* list = new QListWidget();
    list->addItems({"K", "C"});
    list->item(1)->setFlags(list->item(1)->flags() | Qt::ItemIsUserCheckable);
    // The check state puts "[x]" before the row's text. Row "K" is given none and is dumped
    // without a box.
    list->item(1)->setCheckState(Qt::Checked);
    list->setCurrentRow(1);
    tabs->addTab(list, "Two");
    tabs->setCurrentIndex(1);
    // The dump's off=0 is the index of this disabled tab, not a count of disabled tabs. Its page
    // then reads both hidden, as it is not the current one, and disabled.
    tabs->setTabEnabled(0, false);
    column->addWidget(tabs);

    auto* table = new QTableWidget(2, 2);
    table->setHorizontalHeaderLabels({"Name", "Value"});
    table->setItem(0, 0, new QTableWidgetItem("Speed"));
    table->setItem(0, 1, new QTableWidgetItem("12"));
    // This cell has a widget but no item. The dump names the widget's class in the row's text and
    // lists the combo box again as a child with its own cell.
    table->setCellWidget(1, 1, new QComboBox());
    column->addWidget(table);
    column->addWidget(new QLabel(QDir::currentPath() + "/jobs/a.prn")); // the test's own folder: "<cwd>"
    return page;
}

// A settings page in small: a label sized from its text beside a literal-sized field, then rows
// that the cases below move, hide or rename.
enum class EQtTreeChange
{
    None,
    RowMoved,
    WidgetHidden,
    TextChanged,
};

// The holder owns the page and the caller gets a plain pointer. Each call replaces the holder's
// page, so a pointer from an earlier call is dead once the next page is made.
QWidget* QtTreeTest_Settings(std::unique_ptr<QWidget>& holder, EQtTreeChange change)
{
    holder = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(holder.get());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    auto* name = new QLabel("Job name");
    // The label has no parent yet, so its metrics come from the application's font at this moment.
    // Another font must therefore be set before the page is made for this width to move.
    name->setFixedWidth(name->fontMetrics().horizontalAdvance(name->text()) + 8); // a size from the text: "~"
    grid->addWidget(name, 0, 0);
    auto* field = new QLineEdit();
    field->setFixedSize(60, 24);
    grid->addWidget(field, 0, 1);
    const bool moved = change == EQtTreeChange::RowMoved;
    grid->addWidget(new QLabel(change == EQtTreeChange::TextChanged ? "Widht" : "Width"), moved ? 2 : 1, 0);
    grid->addWidget(new QSpinBox(), moved ? 2 : 1, 1);
    auto* copies = new QLabel("Copies");
    // An explicitly hidden label stays in the grid, so its dump line keeps its place and cell and
    // just gains "hidden".
    copies->setVisible(change != EQtTreeChange::WidgetHidden);
    grid->addWidget(copies, moved ? 1 : 2, 0);
    grid->addWidget(new QSpinBox(), moved ? 1 : 2, 1);
    return holder.get();
}

// Runs golden checks in a folder below the working directory. UI_GOLDEN_UPDATE and the
// application's font belong to the whole process, so the fixture resets them around each test. The
// page lives in m_page, where it remains for the test to look at once a check has returned.
class QtTreeGoldens : public ::testing::Test
{
protected:
    // A variable inherited from the shell would make the checks write goldens instead of
    // comparing, and the cases that expect a failure would see none.
    void SetUp() override
    {
        m_folder = std::filesystem::current_path() / "goldens-qt";
        ::unsetenv("UI_GOLDEN_UPDATE");
    }
    // Some tests set the variable themselves and leave it set, and one changes the application's
    // font; both are undone here for the tests that follow.
    void TearDown() override
    {
        ::unsetenv("UI_GOLDEN_UPDATE");
        QApplication::setFont(m_font);
    }
    // Makes the golden a test later compares with, by running the same check in update mode. The
    // variable is cleared again straight away, so later checks in that test compare.
    void write(const std::string& name, EQtTreeChange change = EQtTreeChange::None)
    {
        ::setenv("UI_GOLDEN_UPDATE", "1", 1);
        UiTestKit::expectQtTreeGolden(m_folder.string(), name, [&] { return QtTreeTest_Settings(m_page, change); });
        ::unsetenv("UI_GOLDEN_UPDATE");
    }
    std::filesystem::path m_folder;
    std::unique_ptr<QWidget> m_page;
    // Copied while the fixture is constructed, before a test body can set another font, so that
    // TearDown has the right one to put back.
    const QFont m_font = QApplication::font();
};
} // namespace

TEST(UiQtTree, DumpShowsEveryStateCellAndLayoutKind)
{
    const std::unique_ptr<QWidget> page = QtTreeTest_Everything();
    // Two spaces of indent are one level, and a layout is a level of its own above its widgets.
    // Sizes are width by height with 0 for a side left unset: the spin box fixed at 80 wide reads
    // fixed=80x0.
    EXPECT_EQ(UiTestKit::qtTreeDump(page.get()),
              "QWidget #page\n"
              "  QVBoxLayout margins=4,4,4,4 spacing=6\n"
              "    QGroupBox \"Print\" cell(0)\n"
              "      QGridLayout margins=8,8,8,8 spacing=3,3 colstretch=0,1\n"
              "        QLabel \"Passes\" cell(0,0)\n"
              "        QSpinBox value=4 range=1..16 suffix=\" pass\" cell(1,0) align=left fixed=80x0\n"
              "        QCheckBox \"Mirror\" checked cell(0,1) span=2x1\n"
              "        QPushButton \"Factory\" hidden cell(0,2)\n"
              "        QLineEdit \"job \\\"A\\\"\" disabled readonly cell(1,2) min=120x0\n"
              "    QFormLayout cell(1) margins=0,0,0,0 spacing=2,2\n"
              "      QLabel \"Mode\" cell(label,0)\n"
              "      QComboBox \"Fine\" items=3 sel=1 cell(field,0)\n"
              "    QHBoxLayout cell(2) margins=0,0,0,0 spacing=5\n"
              "      spacer cell(0) stretch=1 h=Expanding v=Minimum\n"
              "      QPushButton \"Apply\" checkable cell(1) stretch=2\n"
              "    QTabWidget \"One | Two\" tabs=2 sel=1 off=0 cell(3)\n"
              "      QWidget hidden disabled\n"
              "      QListWidget rows=2 sel=1\n"
              "        row \"K\"\n"
              "        row \"[x] C\" selected\n"
              "    QTableWidget rows=2 cols=2 sel=-1 heads=\"Name | Value\" cell(4)\n"
              "      row \"Speed | 12\"\n"
              "      row \" | [QComboBox]\"\n"
              "      QComboBox items=0 sel=-1 cell(1,1)\n"
              "    QLabel \"<cwd>/jobs/a.prn\" cell(5)\n");
}

TEST(UiQtTree, ABarListsItsActionsAndTheWidgetsThePagePutOnIt)
{
    QToolBar bar;
    bar.addAction("Print")->setEnabled(false);
    bar.addSeparator();
    auto* jog = new QToolButton();
    jog->setToolTip("Left");
    bar.addWidget(jog); // a button of the page's own, not one the bar makes for an action
    // Showing the bar and running the pending events lets it lay out its items before the dump is
    // taken.
    bar.show();
    QApplication::processEvents();
    const std::string dump = UiTestKit::qtTreeDump(&bar);
    // The newlines at both ends make these whole, adjacent lines. A line for the button that the
    // bar itself makes for "Print" would break the match if it came between them.
    EXPECT_NE(dump.find("\n  action \"Print\" disabled\n  -\n  QToolButton tip=\"Left\"\n"), std::string::npos) << dump;
}

TEST_F(QtTreeGoldens, MeasuredNumbersAreMaskedSoThatAnotherFontKeepsTheGolden)
{
    write("QtSettings");
    const std::string golden = QtTreeTest_Read(m_folder / "QtSettings.txt");
    // The width taken from the text is masked, while the height, never set, stays 0. The field's
    // literal 60x24 below must stay readable, or a changed size would go unnoticed.
    EXPECT_NE(golden.find("QLabel \"Job name\" cell(0,0) fixed=~x0"), std::string::npos) << golden;
    EXPECT_NE(golden.find("QLineEdit cell(1,0) fixed=60x24"), std::string::npos) << golden;
    EXPECT_EQ(QApplication::font(), m_font) << "the kit's font again after the check";
    EXPECT_EQ(m_page->font().pixelSize(), m_font.pixelSize()) << "the page left to the test has the kit's font";

    QFont other = m_font;
    other.setPixelSize(m_font.pixelSize() + 3); // the label's width moves
    QApplication::setFont(other);
    // This check compares, since write() has cleared the variable. The label is now wider, yet its
    // "~" in the golden still matches.
    UiTestKit::expectQtTreeGolden(m_folder.string(), "QtSettings", [&] { return QtTreeTest_Settings(m_page, EQtTreeChange::None); });
    EXPECT_EQ(QtTreeTest_Read(m_folder / "QtSettings.txt"), golden);
}

TEST_F(QtTreeGoldens, AFontThePageSetItselfGrowsToo)
{
    // A caption at a size of its own, as a prompt sets it: the window's least size comes from it.
    const auto make = [&] {
        m_page = std::make_unique<QWidget>();
        QFont caption = m_page->font();
        caption.setPointSize(20);
        // With a size of its own the page no longer follows the application's font size, and the
        // label added below inherits the 20 points. Changing the application's font alone would
        // leave these measurements as they are.
        m_page->setFont(caption);
        (new QVBoxLayout(m_page.get()))->addWidget(new QLabel("Waiting for the media"));
        return m_page.get();
    };
    ::setenv("UI_GOLDEN_UPDATE", "1", 1);
    UiTestKit::expectQtTreeGolden(m_folder.string(), "QtCaption", make);
    EXPECT_TRUE(QtTreeTest_Read(m_folder / "QtCaption.txt").starts_with("QWidget min=~x~\n")) << QtTreeTest_Read(m_folder / "QtCaption.txt");
}

TEST_F(QtTreeGoldens, AMovedRowAHiddenWidgetAndAChangedTextFailWithTheLinesThatPart)
{
    write("QtSettingsRows");
    const std::string golden = QtTreeTest_Read(m_folder / "QtSettingsRows.txt");
    const struct
    {
        EQtTreeChange change;
        const char* diff;
    } cases[] = {
        {EQtTreeChange::RowMoved, "first difference at line 5\n  golden 5:     QLabel \"Width\" cell(0,1)\n  page   5:     QLabel \"Width\" cell(0,2)"},
        {EQtTreeChange::WidgetHidden, "  golden 7:     QLabel \"Copies\" cell(0,2)\n  page   7:     QLabel \"Copies\" hidden cell(0,2)"},
        {EQtTreeChange::TextChanged, "  golden 5:     QLabel \"Width\" cell(0,1)\n  page   5:     QLabel \"Widht\" cell(0,1)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.diff);
        // Passes only if the check raises exactly one non-fatal failure and its message contains
        // the text.
        EXPECT_NONFATAL_FAILURE(
            UiTestKit::expectQtTreeGolden(m_folder.string(), "QtSettingsRows", [&] { return QtTreeTest_Settings(m_page, c.change); }), c.diff);
    }
    EXPECT_EQ(QtTreeTest_Read(m_folder / "QtSettingsRows.txt"), golden) << "a failure rewrites nothing";
    // No test here writes this golden. The check must fail rather than accept the page, and tell
    // the reader which setting writes the file.
    EXPECT_NONFATAL_FAILURE(
        UiTestKit::expectQtTreeGolden(m_folder.string(), "QtMissing", [&] { return QtTreeTest_Settings(m_page, EQtTreeChange::None); }),
        "UI_GOLDEN_UPDATE=1");
}

TEST_F(QtTreeGoldens, TheActionRunsOnBothPagesBeforeTheDump)
{
    int actions = 0;
    ::setenv("UI_GOLDEN_UPDATE", "1", 1);
    UiTestKit::expectQtTreeGolden(
        m_folder.string(), "QtSettingsActed", [&] { return QtTreeTest_Settings(m_page, EQtTreeChange::None); },
        [&](QWidget* page)
        {
            ++actions;
            EXPECT_TRUE(page->isVisible()) << "a window the maker left unshown is shown";
            // A spin box has a line edit inside it too. findChild looks at direct children before
            // going deeper, so it returns the page's own field.
            page->findChild<QLineEdit*>()->setText("poster");
        });
    // One check makes the page twice and runs the action on each, so an action must work on the
    // page it is given and bear being repeated.
    EXPECT_EQ(actions, 2);
    EXPECT_NE(QtTreeTest_Read(m_folder / "QtSettingsActed.txt").find("QLineEdit \"poster\" cell(1,0)"), std::string::npos);
}
