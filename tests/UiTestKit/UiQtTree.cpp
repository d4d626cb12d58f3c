/*
 * Turns a Qt widget tree, a menu or plain text into a list of indented lines and hands it to
 * uitree_detail to be written or compared with a golden file. QtTreeWalk goes down from a root
 * widget and picks, by the kind of each widget, whether to follow its layout, pages, actions or
 * model rows. The free functions before it supply the text, states and sizes of a line. For a page
 * golden the page is made and walked twice, first under a larger font and then under the normal
 * one, and both lists go to the comparison.
 */
#include "UiQtTree.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QTableView>
#include <QTreeView>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "UiTreeLines.h"

using uitree_detail::STreeLine;
using uitree_detail::TreeSize_Add;

namespace
{
// How the dump walks a widget: by its nearest class of Qt's own.
enum class EQtTreeKind
{
    Container, // its layout's items, then its other child widgets
    Leaf,      // Qt's composite widgets: their inner widgets are not the page's
    MainWindow,
    // Stands for the widget inside it; the viewport and the scroll bars are Qt's own and are not
    // written.
    ScrollArea,
    Stacked,
    Tabs,
    Splitter,
    ToolBox,
    Dock,
    Actions, // tool bars and menu bars: their actions
};

// Rows of a list, table or tree beyond these are counted, not written.
constexpr int QtTreeRowsShown = 50;

EQtTreeKind QtTree_Kind(const QWidget* widget)
{
    // Entries are compared by the address of the meta object, so a class counts only if it is in
    // the table itself or derives from one that is. The order of the entries has no effect, as no
    // class is listed twice.
    static const std::vector<std::pair<const QMetaObject*, EQtTreeKind>> kinds = {
        {&QMainWindow::staticMetaObject, EQtTreeKind::MainWindow},
        {&QScrollArea::staticMetaObject, EQtTreeKind::ScrollArea},
        {&QStackedWidget::staticMetaObject, EQtTreeKind::Stacked},
        {&QTabWidget::staticMetaObject, EQtTreeKind::Tabs},
        {&QSplitter::staticMetaObject, EQtTreeKind::Splitter},
        {&QToolBox::staticMetaObject, EQtTreeKind::ToolBox},
        {&QDockWidget::staticMetaObject, EQtTreeKind::Dock},
        {&QToolBar::staticMetaObject, EQtTreeKind::Actions},
        {&QMenuBar::staticMetaObject, EQtTreeKind::Actions},
        {&QAbstractScrollArea::staticMetaObject, EQtTreeKind::Leaf},
        {&QAbstractSpinBox::staticMetaObject, EQtTreeKind::Leaf},
        {&QComboBox::staticMetaObject, EQtTreeKind::Leaf},
        {&QAbstractButton::staticMetaObject, EQtTreeKind::Leaf},
        {&QLineEdit::staticMetaObject, EQtTreeKind::Leaf},
        {&QAbstractSlider::staticMetaObject, EQtTreeKind::Leaf},
        {&QProgressBar::staticMetaObject, EQtTreeKind::Leaf},
        {&QTabBar::staticMetaObject, EQtTreeKind::Leaf},
        {&QLabel::staticMetaObject, EQtTreeKind::Leaf},
        {&QCalendarWidget::staticMetaObject, EQtTreeKind::Leaf},
        {&QMenu::staticMetaObject, EQtTreeKind::Leaf},
    };
    // Goes up from the widget's own class, so the nearest listed base wins: a QScrollArea is met
    // before its base QAbstractScrollArea and is walked into, while a QTableView first meets
    // QAbstractScrollArea and is a leaf. A QGroupBox or a plain QWidget meets none and is a
    // container.
    for (const QMetaObject* meta = widget->metaObject(); meta != nullptr; meta = meta->superClass())
        for (const auto& [qt, kind] : kinds)
            if (meta == qt)
                return kind;
    return EQtTreeKind::Container;
}

std::string QtTree_Quoted(const QString& text)
{
    return uitree_detail::TreeText_Quoted(text.toStdString());
}

std::string QtTree_Policy(QSizePolicy::Policy policy)
{
    // valueToKey gives null for a value without a name in the enum; the number is written then.
    const char* name = QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(policy);
    return name != nullptr ? name : std::to_string(static_cast<int>(policy));
}

// The alignment flags a page gave a layout item, by name ("left|vcenter"); empty for none.
std::string QtTree_Alignment(Qt::Alignment alignment)
{
    static const std::vector<std::pair<Qt::AlignmentFlag, const char*>> names = {
        {Qt::AlignLeft, "left"},   {Qt::AlignRight, "right"},  {Qt::AlignHCenter, "hcenter"}, {Qt::AlignJustify, "justify"},
        {Qt::AlignTop, "top"},     {Qt::AlignBottom, "bottom"}, {Qt::AlignVCenter, "vcenter"}, {Qt::AlignBaseline, "baseline"},
    };
    std::string out;
    // Names are joined in table order, horizontal ones first. Qt::AlignCenter is two flags and
    // comes out as "hcenter|vcenter".
    for (const auto& [flag, name] : names)
        if (alignment.testFlag(flag))
            out += (out.empty() ? "" : "|") + std::string(name);
    return out;
}

// Fixed notation with the spin box's own number of decimals, so 2.5 at two decimals is "2.50" and
// the value and its range are written alike.
std::string QtTree_Number(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toStdString();
}

// The sizes a page set on a widget: a dimension whose minimum equals its maximum is fixed; the
// others show their minimum and maximum where set.
void QtTree_Sizes(STreeLine& line, const QWidget* widget)
{
    const QSize min = widget->minimumSize(), max = widget->maximumSize();
    const bool fixedW = min.width() == max.width(), fixedH = min.height() == max.height();
    // A fixed dimension is passed on as 0 for the minimum and QWIDGETSIZE_MAX for the maximum,
    // Qt's values for no limit, so that it is not told twice. With a minimum of 80x0 and a maximum
    // width of 80, fixed gets 80x0, min gets 0x0 and max gets the no-limit value both ways.
    TreeSize_Add(line, "fixed", {fixedW ? min.width() : 0, fixedH ? min.height() : 0}, "x");
    TreeSize_Add(line, "min", {fixedW ? 0 : min.width(), fixedH ? 0 : min.height()}, "x");
    TreeSize_Add(line, "max", {fixedW ? QWIDGETSIZE_MAX : max.width(), fixedH ? QWIDGETSIZE_MAX : max.height()}, "x",
                 {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
}

// The text a widget shows as its own: a label's, a button's, a group box's title, an edit's.
QString QtTree_Text(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (auto* dock = qobject_cast<QDockWidget*>(widget))
        return dock->windowTitle();
    // Tab and page captions are joined into one text, as in "First | Second". A widget of any
    // other kind adds nothing, and the empty result makes the walk leave the text out of the line.
    QStringList titles;
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
    if (auto* bar = qobject_cast<QTabBar*>(widget))
        for (int i = 0; i < bar->count(); ++i)
            titles << bar->tabText(i);
    if (auto* box = qobject_cast<QToolBox*>(widget))
        for (int i = 0; i < box->count(); ++i)
            titles << box->itemText(i);
    return titles.join(QStringLiteral(" | "));
}

// The states of a widget that differ from a fresh one of its kind.
void QtTree_States(std::ostringstream& head, QWidget* widget)
{
    // Hidden by the page (or by its stack), not merely not shown yet.
    if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        head << " hidden";
    // Set on a widget that was disabled itself, not on one that is disabled because its parent is,
    // so the word stands once, at the widget where the page put it.
    if (widget->testAttribute(Qt::WA_ForceDisabled))
        head << " disabled";
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
    {
        // Check boxes and radio buttons are checkable from the start, so the word is kept for
        // other buttons that were made checkable, such as a push button used as a toggle.
        const bool checkableByKind = qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr;
        if (button->isCheckable() && !checkableByKind)
            head << " checkable";
        // Partial must be tested first: isChecked() is also true for a partially checked box,
        // which would otherwise be written as checked.
        if (auto* check = qobject_cast<QCheckBox*>(widget); check != nullptr && check->checkState() == Qt::PartiallyChecked)
            head << " partial";
        else if (button->isChecked())
            head << " checked";
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget); group != nullptr && group->isCheckable())
        head << " checkable" << (group->isChecked() ? " checked" : "");
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
    {
        // Any echo mode other than Normal is written as password, NoEcho included.
        head << (edit->isReadOnly() ? " readonly" : "") << (edit->echoMode() != QLineEdit::Normal ? " password" : "");
        if (!edit->placeholderText().isEmpty())
            head << " hint=" << QtTree_Quoted(edit->placeholderText());
    }
    if (auto* text = qobject_cast<QTextEdit*>(widget); text != nullptr && text->isReadOnly())
        head << " readonly";
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget); plain != nullptr && plain->isReadOnly())
        head << " readonly";
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        head << (combo->isEditable() ? " editable" : "") << " items=" << combo->count() << " sel=" << combo->currentIndex();
    // Whole and real spin boxes give value and range as numbers. Others built on the same base,
    // such as date and time edits, have neither in this form and give the text they show.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
    {
        head << (spin->isReadOnly() ? " readonly" : "");
        if (auto* whole = qobject_cast<QSpinBox*>(widget))
        {
            head << " value=" << whole->value() << " range=" << whole->minimum() << ".." << whole->maximum();
            if (whole->displayIntegerBase() != 10)
                head << " base=" << whole->displayIntegerBase();
            if (!whole->prefix().isEmpty())
                head << " prefix=" << QtTree_Quoted(whole->prefix());
            if (!whole->suffix().isEmpty())
                head << " suffix=" << QtTree_Quoted(whole->suffix());
        }
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(widget))
        {
            // All three numbers use the box's decimals, so a change of precision shows in the dump
            // even where the value stays the same.
            head << " value=" << QtTree_Number(real->value(), real->decimals()) << " range=" << QtTree_Number(real->minimum(), real->decimals())
                 << ".." << QtTree_Number(real->maximum(), real->decimals());
            if (!real->prefix().isEmpty())
                head << " prefix=" << QtTree_Quoted(real->prefix());
            if (!real->suffix().isEmpty())
                head << " suffix=" << QtTree_Quoted(real->suffix());
        }
        else
            head << " " << QtTree_Quoted(spin->text());
        // Qt shows this text in place of the number while the value is at its minimum. The value
        // above is still written as a number, so both can be read from the line.
        if (!spin->specialValueText().isEmpty())
            head << " special=" << QtTree_Quoted(spin->specialValueText());
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        head << " value=" << slider->value() << " range=" << slider->minimum() << ".." << slider->maximum();
    if (auto* progress = qobject_cast<QProgressBar*>(widget))
        head << " value=" << progress->value() << " range=" << progress->minimum() << ".." << progress->maximum();
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
    {
        head << " tabs=" << tabs->count() << " sel=" << tabs->currentIndex();
        // A disabled tab adds its index: with tabs 1 and 3 disabled the line gets " off=1 off=3".
        for (int i = 0; i < tabs->count(); ++i)
            head << (tabs->isTabEnabled(i) ? "" : " off=" + std::to_string(i));
    }
    if (auto* bar = qobject_cast<QTabBar*>(widget))
        head << " tabs=" << bar->count() << " sel=" << bar->currentIndex();
    if (auto* stack = qobject_cast<QStackedWidget*>(widget))
        head << " pages=" << stack->count() << " sel=" << stack->currentIndex();
    if (auto* box = qobject_cast<QToolBox*>(widget))
        head << " pages=" << box->count() << " sel=" << box->currentIndex();
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
    {
        const QAbstractItemModel* model = view->model();
        const QModelIndex current = view->currentIndex();
        // Counts the model's top-level rows; the children of a tree's rows are not in this number,
        // though modelRows writes them.
        head << " rows=" << (model ? model->rowCount() : 0);
        if (model && model->columnCount() != 1)
            head << " cols=" << model->columnCount();
        // This is the current index, not the selection, which is marked on the rows themselves. No
        // current index gives -1; with several columns the column follows, so row 2, column 1 is
        // "sel=2,1".
        head << " sel=" << (current.isValid() ? current.row() : -1);
        if (model && model->columnCount() != 1 && current.isValid())
            head << "," << current.column();
        // The column titles of a table or tree as its header shows them.
        QHeaderView* header = nullptr;
        // Only tables and trees have a header with titles; for a list the pointer stays null and
        // nothing is written about heads.
        if (auto* table = qobject_cast<QTableView*>(widget))
            header = table->horizontalHeader();
        else if (auto* tree = qobject_cast<QTreeView*>(widget))
            header = tree->header();
        if (header != nullptr && model != nullptr)
        {
            if (header->isHidden())
                head << " nohead";
            else
            {
                QStringList titles;
                // Titles are asked of the model, column by column, so a column without a title
                // leaves an empty place and the later ones keep their positions.
                for (int c = 0; c < model->columnCount(); ++c)
                    titles << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                head << " heads=" << QtTree_Quoted(titles.join(QStringLiteral(" | ")));
            }
        }
    }
    // A window title on an embedded widget is not shown anywhere, so it is left out.
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
        head << " title=" << QtTree_Quoted(widget->windowTitle());
    if (!widget->toolTip().isEmpty())
        head << " tip=" << QtTree_Quoted(widget->toolTip());
}

// Walks one tree and gathers its lines in the order they are visited, a parent before its children
// and one level deeper for each step down. Both members grow during the walk and are not cleared,
// so QtTree_Collect makes a new walk for each root.
class QtTreeWalk
{
public:
    std::vector<STreeLine> lines;

    // Writes one widget and then what is inside it. The cell text comes from the caller, because
    // the place in a layout or a view belongs to the item there and cannot be asked of the widget.
    void widget(QWidget* widget, int depth, const std::string& cell)
    {
        STreeLine line;
        line.depth = depth;
        std::ostringstream head;
        // The name comes from the meta object: a subclass without Q_OBJECT shows the name of its
        // nearest base that has one.
        head << widget->metaObject()->className();
        if (!widget->objectName().isEmpty())
            head << " #" << widget->objectName().toStdString();
        if (const QString text = QtTree_Text(widget); !text.isEmpty())
            head << " " << QtTree_Quoted(text);
        QtTree_States(head, widget);
        if (!cell.empty())
            head << " " << cell;
        line.head = head.str();
        QtTree_Sizes(line, widget);
        // Added before the children are walked, so that they follow their parent in the list.
        lines.push_back(std::move(line));
        children(widget, depth + 1);
    }

private:
    // Widgets already written as layout items. A widget in a nested layout is still a direct child
    // of the widget that owns the outer layout, so without this set the search in children() would
    // write it a second time.
    std::set<const QWidget*> m_listed;

    // Picks the way down by kind. The static casts below rely on QtTree_Kind: it returns each of
    // these kinds only for a widget whose class is, or derives from, the class cast to.
    void children(QWidget* widget, int depth)
    {
        switch (QtTree_Kind(widget))
        {
        case EQtTreeKind::Container:
            if (QLayout* layout = widget->layout())
                this->layout(layout, depth, {});
            // What is left are children placed by hand, outside any layout. Child windows, such as
            // dialogs or popups with this widget as parent, are skipped, as they are no part of
            // the page's surface. The layout must be walked first, since it fills m_listed.
            for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!child->isWindow() && m_listed.count(child) == 0)
                    this->widget(child, depth, {});
            break;
        case EQtTreeKind::Leaf:
            // Adds rows for item views and nothing for other leaves, whose content is already in
            // their own line.
            items(widget, depth);
            break;
        case EQtTreeKind::MainWindow:
        {
            auto* window = static_cast<QMainWindow*>(widget);
            // The parts come in this fixed order, wherever the bars and docks are placed in the
            // window. menuWidget() gives null where there is none, while menuBar() would create an
            // empty menu bar and so change the window being read.
            if (QWidget* menu = window->menuWidget())
                this->widget(menu, depth, {});
            for (QToolBar* bar : window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
                this->widget(bar, depth, {});
            if (QWidget* central = window->centralWidget())
                this->widget(central, depth, {});
            for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
                this->widget(dock, depth, {});
            // Searched for rather than asked for with statusBar(), which creates a status bar when
            // the window has none.
            for (QStatusBar* bar : window->findChildren<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
                this->widget(bar, depth, {});
            break;
        }
        case EQtTreeKind::ScrollArea:
            if (QWidget* inner = static_cast<QScrollArea*>(widget)->widget())
                this->widget(inner, depth, {});
            break;
        case EQtTreeKind::Stacked:
            // All pages are written, not only the current one; which one is current stands as sel=
            // in the stack's own line.
            for (int i = 0; i < static_cast<QStackedWidget*>(widget)->count(); ++i)
                this->widget(static_cast<QStackedWidget*>(widget)->widget(i), depth, {});
            break;
        case EQtTreeKind::Tabs:
            // The captions are already in the line of the tab widget, in the same order as these
            // pages.
            for (int i = 0; i < static_cast<QTabWidget*>(widget)->count(); ++i)
                this->widget(static_cast<QTabWidget*>(widget)->widget(i), depth, {});
            break;
        case EQtTreeKind::Splitter:
            for (int i = 0; i < static_cast<QSplitter*>(widget)->count(); ++i)
                this->widget(static_cast<QSplitter*>(widget)->widget(i), depth, {});
            break;
        case EQtTreeKind::ToolBox:
            for (int i = 0; i < static_cast<QToolBox*>(widget)->count(); ++i)
                this->widget(static_cast<QToolBox*>(widget)->widget(i), depth, {});
            break;
        case EQtTreeKind::Dock:
            if (QWidget* inner = static_cast<QDockWidget*>(widget)->widget())
                this->widget(inner, depth, {});
            break;
        case EQtTreeKind::Actions:
            actions(widget, depth);
            break;
        }
    }

    // Writes the layout's own line and then its items one level deeper, going into nested layouts
    // by calling itself. The cell text is empty for a widget's top layout and tells the place in
    // the outer layout for a nested one.
    void layout(QLayout* layout, int depth, const std::string& cell)
    {
        STreeLine line;
        line.depth = depth;
        line.head = layout->metaObject()->className();
        if (!layout->objectName().isEmpty())
            line.head += " #" + layout->objectName().toStdString();
        if (layout->sizeConstraint() != QLayout::SetDefaultConstraint)
            line.head += " constraint=" + std::string(QMetaEnum::fromType<QLayout::SizeConstraint>().valueToKey(layout->sizeConstraint()));
        if (!cell.empty())
            line.head += " " + cell;
        const QMargins m = layout->contentsMargins();
        TreeSize_Add(line, "margins", {m.left(), m.top(), m.right(), m.bottom()}, ",", {-1, -1, -1, -1});
        // At most one of the three is set. Another kind of layout leaves all null, and its items
        // then get no cell text.
        auto* grid = qobject_cast<QGridLayout*>(layout);
        auto* box = qobject_cast<QBoxLayout*>(layout);
        auto* form = qobject_cast<QFormLayout*>(layout);
        if (grid != nullptr)
        {
            TreeSize_Add(line, "spacing", {grid->horizontalSpacing(), grid->verticalSpacing()}, ",", {-2, -2});
            // One number for each column and row, zeros included, so a stretch can be matched to
            // its position: 0,1,0 means that the middle one of three takes the spare room.
            std::vector<long> columns, rows;
            for (int c = 0; c < grid->columnCount(); ++c)
                columns.push_back(grid->columnStretch(c));
            for (int r = 0; r < grid->rowCount(); ++r)
                rows.push_back(grid->rowStretch(r));
            TreeSize_Add(line, "colstretch", columns, ",");
            TreeSize_Add(line, "rowstretch", rows, ",");
        }
        else if (form != nullptr)
            TreeSize_Add(line, "spacing", {form->horizontalSpacing(), form->verticalSpacing()}, ",", {-2, -2});
        else
            TreeSize_Add(line, "spacing", {layout->spacing()}, "", {-2});
        lines.push_back(std::move(line));

        for (int i = 0; i < layout->count(); ++i)
        {
            QLayoutItem* item = layout->itemAt(i);
            std::ostringstream place;
            if (grid != nullptr)
            {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                // Column before row, and the span likewise: an item in row 2, column 0 that
                // reaches over three columns is "cell(0,2) span=3x1".
                place << "cell(" << column << "," << row << ")";
                if (rowSpan != 1 || columnSpan != 1)
                    place << " span=" << columnSpan << "x" << rowSpan;
            }
            else if (form != nullptr)
            {
                int row = 0;
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                form->getItemPosition(i, &row, &role);
                // Forms are addressed by role and row, so the edit of the second row is
                // "cell(field,1)"; an item across both columns has the role "span".
                place << "cell(" << (role == QFormLayout::LabelRole ? "label" : role == QFormLayout::FieldRole ? "field" : "span") << "," << row
                      << ")";
            }
            else if (box != nullptr)
            {
                // The index counts spacers and nested layouts too, so a spacer put in before a
                // widget raises that widget's number.
                place << "cell(" << i << ")";
                if (box->stretch(i) != 0)
                    place << " stretch=" << box->stretch(i);
            }
            // The stream is still empty when the layout is of another kind; the test on its
            // position then avoids a leading space.
            if (const std::string align = QtTree_Alignment(item->alignment()); !align.empty())
                place << (place.tellp() > 0 ? " " : "") << "align=" << align;
            if (QWidget* child = item->widget())
            {
                // Noted here, while the layout is walked, because children() looks for the
                // remaining widgets afterwards.
                m_listed.insert(child);
                widget(child, depth + 1, place.str());
            }
            else if (QLayout* inner = item->layout())
                this->layout(inner, depth + 1, place.str());
            else if (QSpacerItem* spacer = item->spacerItem())
            {
                STreeLine spaceLine;
                spaceLine.depth = depth + 1;
                // A stretch is a spacer too: addStretch(1) as the third item of a horizontal box
                // gives "spacer cell(2) stretch=1 h=Expanding v=Minimum".
                spaceLine.head = "spacer" + (place.tellp() > 0 ? " " + place.str() : std::string()) +
                                 " h=" + QtTree_Policy(spacer->sizePolicy().horizontalPolicy()) +
                                 " v=" + QtTree_Policy(spacer->sizePolicy().verticalPolicy());
                TreeSize_Add(spaceLine, "size", {spacer->sizeHint().width(), spacer->sizeHint().height()}, "x");
                lines.push_back(std::move(spaceLine));
            }
        }
    }

    // A line of text alone, for rows and actions, which have no minimum or maximum size to report.
    void row(int depth, const std::string& head)
    {
        STreeLine line;
        line.depth = depth;
        line.head = head;
        lines.push_back(std::move(line));
    }

    // "[x] " and the like for an item that shows a check box (one given a check state), else nothing.
    static std::string checkMark(const QVariant& state)
    {
        // An invalid value means that the item was never given a check state, and the view then
        // draws no box. An unchecked item has a valid state and gets "[ ] ".
        if (!state.isValid())
            return {};
        const auto check = static_cast<Qt::CheckState>(state.toInt());
        return check == Qt::Checked ? "[x] " : check == Qt::PartiallyChecked ? "[-] " : "[ ] ";
    }

    // A view's rows as their operator reads them (a tree's children indented below their row), the
    // widgets the page put into cells afterwards.
    void modelRows(QAbstractItemView* view, const QModelIndex& parent, int depth, int& shown, std::vector<QModelIndex>& cells)
    {
        const QAbstractItemModel* model = view->model();
        auto* table = qobject_cast<QTableView*>(view);
        auto* list = qobject_cast<QListView*>(view);
        auto* tree = qobject_cast<QTreeView*>(view);
        for (int r = 0; r < model->rowCount(parent); ++r)
        {
            // Counted before the test, so rows past the limit still add to the total: 60 plain
            // rows leave shown at 60 with 50 written. The count is shared by all levels of a tree.
            // A row past the limit is not entered, so its children are neither written nor
            // counted.
            if (shown++ >= QtTreeRowsShown)
                continue;
            QStringList texts;
            for (int c = 0; c < model->columnCount(parent); ++c)
            {
                const QModelIndex index = model->index(r, c, parent);
                // A cell with a widget of its own shows the class name in brackets in place of the
                // model's text. Its index is kept, so that items() can write the widget in full
                // after the rows.
                if (QWidget* cell = view->indexWidget(index))
                {
                    texts << QStringLiteral("[") + cell->metaObject()->className() + QStringLiteral("]");
                    cells.push_back(index);
                }
                else
                    texts << QString::fromStdString(checkMark(index.data(Qt::CheckStateRole))) + index.data(Qt::DisplayRole).toString();
            }
            // Each view type has its own test, and a tree's also needs the parent, as row numbers
            // start again below each parent.
            const bool hidden = (table && table->isRowHidden(r)) || (list && list->isRowHidden(r)) || (tree && tree->isRowHidden(r, parent));
            // True only when the row is selected as a whole; a single selected cell in a table of
            // several columns does not mark it.
            const bool selected = view->selectionModel() && view->selectionModel()->isRowSelected(r, parent);
            row(depth, "row " + QtTree_Quoted(texts.join(QStringLiteral(" | "))) + (selected ? " selected" : "") + (hidden ? " hidden" : ""));
            // Children hang below column 0. They are written whether the branch is open or closed,
            // as the view's expanded state is not looked at.
            if (tree != nullptr)
                modelRows(view, model->index(r, 0, parent), depth + 1, shown, cells);
        }
    }

    void items(QWidget* widget, int depth)
    {
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        // Ends here for leaves that are no item view, and for a view without a model, which
        // modelRows could not read.
        if (view == nullptr || view->model() == nullptr)
            return;
        int shown = 0;
        std::vector<QModelIndex> cells;
        modelRows(view, view->rootIndex(), depth, shown, cells);
        // The difference is the number of rows counted but not written: 60 counted gives "... 10
        // more rows".
        if (shown > QtTreeRowsShown)
            row(depth, "... " + std::to_string(shown - QtTreeRowsShown) + " more rows");
        // The widgets follow after all rows, so that the rows stay together. The row number is the
        // one below the item's parent, which in a tree is not its place in the whole list.
        for (const QModelIndex& index : cells)
            this->widget(view->indexWidget(index), depth, "cell(" + std::to_string(index.column()) + "," + std::to_string(index.row()) + ")");
    }

    // Writes the actions of a tool bar or menu bar in the order they were added. bar is null for a
    // menu bar, so the look-up of an embedded widget applies to tool bars only.
    void actions(QWidget* widget, int depth)
    {
        auto* bar = qobject_cast<QToolBar*>(widget);
        for (QAction* action : widget->actions())
        {
            if (action->isSeparator())
            {
                row(depth, "-");
                continue;
            }
            // A widget the page put on the bar itself (not the button the bar makes for an action).
            if (QWidget* inner = bar && qobject_cast<QWidgetAction*>(action) ? bar->widgetForAction(action) : nullptr)
            {
                // The widget gets a full line with its own children, in place of a line for the
                // action that carries it.
                this->widget(inner, depth, {});
                continue;
            }
            // An action that opens a menu is named by the menu's title, not by its own text. The
            // entries of that menu are not walked here; qtMenuDump and expectQtMenuGolden do that
            // for a menu given to them.
            std::string head = action->menu() ? "menu" : "action";
            if (!action->objectName().isEmpty())
                head += " #" + action->objectName().toStdString();
            head += " " + QtTree_Quoted(action->menu() ? action->menu()->title() : action->text());
            head += std::string(action->isEnabled() ? "" : " disabled") + (action->isCheckable() ? " checkable" : "") +
                    (action->isChecked() ? " checked" : "") + (action->isVisible() ? "" : " hidden");
            row(depth, head);
        }
    }
};

// Replaces what the list held with the lines of a fresh walk; the root is at depth 0.
void QtTree_Collect(QWidget* root, std::vector<STreeLine>& lines)
{
    QtTreeWalk walk;
    walk.widget(root, 0, {});
    lines = std::move(walk.lines);
}

// A font has its size either in pixels or in points, and the other getter returns -1. The unit in
// use is kept: with 5 added, 12 pixels become 17 and 9 points become 14.
QFont QtTree_Larger(QFont font, int by)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + by);
    else
        font.setPointSizeF(font.pointSizeF() + by);
    return font;
}

// Fonts the page set on its widgets itself (a caption at twice the size) grow too.
void QtTree_Enlarge(QWidget* page, int by)
{
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    // findChildren goes through all levels but leaves out the page itself, which may have a font
    // of its own as well.
    widgets.prepend(page);
    // Widgets without a font of their own take the larger size from their parent or the
    // application, so they are left alone.
    for (QWidget* widget : widgets)
        if (widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(QtTree_Larger(widget->font(), by));
}

// Brings the page to rest before it is read or acted on. Posted events go first, since they may
// still change widgets; the layout is then computed at once rather than at its next request, and
// the last round handles the events that this raised.
void QtTree_Settle(QWidget* page)
{
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    if (page->layout() != nullptr)
        page->layout()->activate();
    QApplication::processEvents();
}

// Adds a menu's entries in order, those of a submenu right after its own line and one level
// deeper. The # is written even when the action has no object name, so the lines keep one form.
void QtTreeMenu_Collect(QMenu* menu, int depth, std::vector<STreeLine>& lines)
{
    for (QAction* action : menu->actions())
    {
        STreeLine line;
        line.depth = depth;
        if (action->isSeparator())
            line.head = "-";
        else if (QMenu* sub = action->menu())
            line.head = "menu #" + sub->objectName().toStdString() + " " + QtTree_Quoted(sub->title()) + (action->isEnabled() ? "" : " disabled") +
                        (action->isVisible() ? "" : " hidden");
        else
            line.head = "#" + action->objectName().toStdString() + " " + QtTree_Quoted(action->text()) + (action->isEnabled() ? "" : " disabled") +
                        (action->isCheckable() ? " checkable" : "") + (action->isChecked() ? " checked" : "") + (action->isVisible() ? "" : " hidden");
        lines.push_back(std::move(line));
        // Comes after the push, so that the submenu's title stands above its entries.
        if (action->menu() != nullptr && !action->isSeparator())
            QtTreeMenu_Collect(action->menu(), depth + 1, lines);
    }
}

// The menu's title at the top and its entries from depth 1 on; a null menu gives an empty list.
std::vector<STreeLine> QtTreeMenu_Lines(QMenu* menu)
{
    std::vector<STreeLine> lines;
    if (menu == nullptr)
        return lines;
    STreeLine title;
    title.head = "QMenu #" + menu->objectName().toStdString() + " " + QtTree_Quoted(menu->title());
    lines.push_back(std::move(title));
    QtTreeMenu_Collect(menu, 1, lines);
    return lines;
}
} // namespace

// Reads the tree as it stands: no events are handled, no font is changed and nothing is shown
// first, so a caller that has just changed the page must let it settle itself. A null root gives
// an empty text.
std::string UiTestKit::qtTreeDump(QWidget* root)
{
    if (root == nullptr)
        return {};
    std::vector<STreeLine> lines;
    QtTree_Collect(root, lines);
    std::string text, mismatch;
    uitree_detail::TreeLines_Write(lines, nullptr, text, mismatch);
    return text;
}

// Reads the same page under two font sizes and compares the result with the golden. The maker and
// the action both run twice, once in each pass, so they must lead to the same page each time. The
// pages are not deleted here.
void UiTestKit::expectQtTreeGolden(const std::string& folder, const std::string& name, const QtPageMaker& make, const QtPageAction& act)
{
    const QFont base = QApplication::font();
    const QFont larger = QtTree_Larger(base, 5);
    std::vector<STreeLine> lines[2]; // [0] with the larger font, [1] with the kit's
    for (int pass = 0; pass < 2; ++pass)
    {
        // Set before the page is made, so that sizes the maker works out from the font follow it.
        // The normal font comes last, which also leaves the application with the font it had
        // before.
        QApplication::setFont(pass == 0 ? larger : base);
        QWidget* page = make();
        if (page == nullptr)
        {
            // The maker may fail in the first pass, when the larger font is set; without this line
            // later tests would run with it.
            QApplication::setFont(base);
            ADD_FAILURE() << name << ": the page maker made no page";
            return;
        }
        // Fonts set on single widgets do not follow the application's font and have to be enlarged
        // one by one.
        if (pass == 0)
            QtTree_Enlarge(page, 5);
        // A top-level page is shown so that it gets its real size and layout; one embedded in
        // another widget is left as its maker made it.
        if (page->isWindow() && !page->isVisible())
            page->show();
        // Once before the action, so that it works on a page already laid out, and once after it,
        // so that what it changed is in the lines.
        QtTree_Settle(page);
        if (act)
            act(page);
        QtTree_Settle(page);
        QtTree_Collect(page, lines[pass]);
    }
    // The list under the normal font is the one compared; the list under the larger font goes
    // along as the second reading, which menus and plain text do not have.
    uitree_detail::TreeGolden_Compare(folder, name, lines[1], &lines[0]);
}

std::string UiTestKit::qtMenuDump(QMenu* menu)
{
    std::string text, mismatch;
    uitree_detail::TreeLines_Write(QtTreeMenu_Lines(menu), nullptr, text, mismatch);
    return text;
}

void UiTestKit::expectQtMenuGolden(const std::string& folder, const std::string& name, QMenu* menu)
{
    // Tested here because a null menu would otherwise be compared as an empty list instead of
    // being reported as missing.
    if (menu == nullptr)
    {
        ADD_FAILURE() << name << ": no menu";
        return;
    }
    uitree_detail::TreeGolden_Compare(folder, name, QtTreeMenu_Lines(menu), nullptr);
}

void UiTestKit::expectTextGolden(const std::string& folder, const std::string& name, const std::string& text)
{
    std::vector<STreeLine> lines;
    std::istringstream in(text);
    // Empty lines inside the text are kept, while a line break at the very end adds none: "a", an
    // empty line and "b" with a closing break give three lines. An empty text gives no lines.
    for (std::string item; std::getline(in, item);)
    {
        STreeLine line;
        line.head = item;
        lines.push_back(std::move(line));
    }
    uitree_detail::TreeGolden_Compare(folder, name, lines, nullptr);
}
