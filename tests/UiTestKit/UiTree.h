#pragma once
// The page-facing checks of the UI test kit: a page's control tree as text against a golden file,
// and the geometry every laid-out page keeps.
//
// A dump has one control a line, children indented by two blanks below their parent:
//     Class #name "text" states cell(...) sizes
// - class: the control's C++ class; name and text when set (a list row: its column texts);
// - states that differ from a fresh control: hidden, disabled, float, selected or checked (with
//   the option group), read-only, password, the selection of combos, lists and tabs, progress
//   values, scroll bars switched on;
// - cell: where the control sits in a grid or row layout (column, row, spans, alignment codes,
//   grab flags, as the page gave them);
// - sizes as the page set them: fixed, min, max, padding, inset, child padding, text padding,
//   float position. A number that came from measuring text with a font is written "~", so that
//   the goldens do not depend on the font's pixels (expectTreeGolden finds those numbers).
#include <functional>
#include <string>
#include <vector>

#include "UILib.h"

namespace UiTestKit
{
// The dump as described above, every number as it is now.
std::string treeDump(DuiLib::CControlUI* root);

using PageMaker = std::function<DuiLib::CControlUI*(DuiLib::CPaintManagerUI& pm)>;
using PageAction = std::function<void(DuiLib::CControlUI* page)>;

// Builds the page twice, each in a host window of its own that is then shown: once with the kit's
// fonts and once with every font of the window 5 pixels larger. `act`, when given, runs on each
// page in turn (the same user actions), before the dumps. The first page's dump, with "~" for
// every number that differs in the second, must equal <folder>/<name>.txt; with UI_GOLDEN_UPDATE=1
// in the environment the file is written instead (for review before committing it). Pages are
// built anew, so a page that relies on state made by an earlier test step has that step in `act`.
void expectTreeGolden(const std::string& folder, const std::string& name, const PageMaker& make, const PageAction& act = {});

// The same for tests: goldens live in the fixtures folder's ui-trees/.
#define EXPECT_UI_TREE_GOLDEN(name, ...) ::UiTestKit::expectTreeGolden(PRINTER_FIXTURES "/ui-trees", name, __VA_ARGS__)

// The same for a window that builds its own tree (from its skin, in its own paint manager): `build`
// opens the window, hands its laid-out root to `dump` once and closes it again. It runs twice, the
// second time with every font the layer makes 5 pixels larger; then as expectTreeGolden.
using WindowBuild = std::function<void(const std::function<void(DuiLib::CControlUI* root)>& dump)>;
void expectWindowTreeGolden(const std::string& folder, const std::string& name, const WindowBuild& build);
#define EXPECT_UI_WINDOW_TREE_GOLDEN(name, build) ::UiTestKit::expectWindowTreeGolden(PRINTER_FIXTURES "/ui-trees", name, build)

// What breaks the geometry of a laid-out tree, one text per fault: a shown control (itself and
// every parent visible) without width or height; a shown control reaching outside its parent
// (unless the parent scrolls); two shown cells of a grid, row, vertical or horizontal layout that
// overlap. Empty when the geometry is sound.
std::vector<std::string> geometryViolations(DuiLib::CControlUI* root);
// A test failure per violation.
void expectGeometryValid(DuiLib::CControlUI* root);
} // namespace UiTestKit
