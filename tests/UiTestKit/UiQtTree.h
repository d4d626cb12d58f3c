#pragma once
// The Qt front end's pages as text against a golden file, in the form of the layer's tree dump
// (UiTree.h): one widget a line, children indented by two blanks below their parent:
//     Class #name "text" states cell(...) sizes
// - class: the meta-object's class name; the object name and the text or title when set (a combo
//   box: its current text; a tab widget, a tool box: its page titles; a window: title="...");
// - states that differ from a fresh widget: hidden, disabled (set on the widget itself), checkable,
//   checked, partial, read-only, password, editable combos; the item count and current index of
//   combos, lists, tables, trees, tabs and stacks; the range and value of spin boxes, sliders and
//   progress bars; a table's column titles; the rows of lists, tables and trees as lines below their view;
// - cell: where the widget sits in its parent's grid (column, row, spans), box (index, stretch)
//   or form layout, with the alignment the page gave it;
// - sizes the page set: fixed, min, max; a layout's margins, spacing and stretches.
// A layout is a line of its own ("QGridLayout margins=... spacing=..."), its items below it; a
// spacer item is "spacer" with its size and policies; tool bars and menu bars list their actions.
// Widgets inside Qt's own composite widgets (a spin box's edit, a view's scroll bars) are left out.
// A number that came from measuring text with a font is written "~", as in the layer's goldens; a
// path into the test's working folder is written from "<cwd>" on.
#include <functional>
#include <string>

class QMenu;
class QWidget;

namespace UiTestKit
{
// The dump as described above, every number as it is now.
std::string qtTreeDump(QWidget* root);

// `make` builds the page anew on each call and keeps it (the maker owns it, until its next call at
// the latest); `act`, when given, runs the same user actions on each page before the dump.
using QtPageMaker = std::function<QWidget*()>;
using QtPageAction = std::function<void(QWidget* page)>;

// Builds the page twice: first with the application's font, and every font the page set on a widget,
// 5 pixels (or points) larger, then with the kit's font, which stays the page's font when the check
// is over (the page of the second `make` is the one the test goes on with). A window the maker did
// not show is shown. The second page's dump,
// with "~" for every number that differs in the first, must equal <folder>/<name>.txt; with
// UI_GOLDEN_UPDATE=1 in the environment the file is written instead (for review before committing).
void expectQtTreeGolden(const std::string& folder, const std::string& name, const QtPageMaker& make, const QtPageAction& act = {});
#define EXPECT_UI_QT_TREE_GOLDEN(name, ...) ::UiTestKit::expectQtTreeGolden(PRINTER_FIXTURES "/ui-trees", name, __VA_ARGS__)

// A menu: its title, then one entry a line: "-" for a separator, an action's object name and text
// (disabled, checkable, checked, hidden where set), a sub-menu with its entries indented below it.
std::string qtMenuDump(QMenu* menu);
void expectQtMenuGolden(const std::string& folder, const std::string& name, QMenu* menu);
#define EXPECT_UI_QT_MENU_GOLDEN(name, menu) ::UiTestKit::expectQtMenuGolden(PRINTER_FIXTURES "/ui-trees", name, menu)
// A dump the test made itself (one row of a page, say), one item a line, against the same folder.
void expectTextGolden(const std::string& folder, const std::string& name, const std::string& text);
#define EXPECT_UI_TEXT_GOLDEN(name, text) ::UiTestKit::expectTextGolden(PRINTER_FIXTURES "/ui-trees", name, text)
} // namespace UiTestKit
