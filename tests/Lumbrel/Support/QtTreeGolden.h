#pragma once
// A Qt widget's layout tree, and a menu's entries, as text against a golden file in the fixtures'
// ui-trees/ folder (UI_GOLDEN_UPDATE=1 in the environment writes the file instead, for review).
//
// Widget dump, one item a line, children indented by two blanks below their parent:
//     Class #name "text" hidden
//       LayoutClass margins=l,t,r,b spacing=n
//         cell(row,column)  (grid layouts only, before the item)
//         spacer h=<policy> v=<policy>
// Only what the page chose is written (no pixel sizes), so the goldens do not depend on fonts.
// Menu dump: the title, then one entry a line: "-" for a separator, an action's object name and
// text (and "disabled", "checkable" where set), a sub-menu's object name and title with its entries
// indented below it.
#include <QWidget>

#include <string>

class QMenu;

namespace LumbrelTest
{
std::string treeDump(QWidget* widget);
std::string menuDump(QMenu* menu);
// Expects the text to equal tests/fixtures/ui-trees/<name>.txt.
void expectTreeGolden(const std::string& name, const std::string& dump);
} // namespace LumbrelTest
