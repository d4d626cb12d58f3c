/*
 * Turns a control tree into lines of text for golden comparison, and checks the rectangles that
 * layout gave the controls. The dump side walks the tree parent first, builds one STreeLine per
 * control (a head of class, name, text and state, plus named sizes) and leaves writing and
 * comparing to uitree_detail. The golden checks gather those lines twice, the second time with
 * fonts 5 pixels larger, and compare both sets in one call. The geometry side works from GetPos,
 * so it needs a tree that has been laid out. Both sides get children from TreeChildren_of and so
 * see the same tree.
 */
#include "UiTree.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "StringUtils.h"
#include "UiTestKit.h"
#include "UiTreeCells.h"
#include "UiTreeLines.h"

using namespace DuiLib;
using uitree_detail::STreeLine;
using uitree_detail::TreeSize_Add;

namespace
{
std::string TreeText_Quoted(const std::wstring& text)
{
    return uitree_detail::TreeText_Quoted(StringUtils::wstring_2_string(text));
}

// Gives the run-time class, not the declared one, since typeid looks through the reference;
// control must not be null. The layer's own namespace is cut, so DuiLib::CLabelUI becomes
// CLabelUI, while a class from elsewhere keeps its full name.
std::string TreeClass_of(const CControlUI* control)
{
    const char* mangled = typeid(*control).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter. If it fails, the mangled
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.starts_with("DuiLib::"))
        name = name.substr(8);
    return name;
}

// The list case comes first and returns, so a list gives its header, if it has one, ahead of its
// rows. A control that is neither list nor container has no children here.
std::vector<CControlUI*> TreeChildren_of(CControlUI* control)
{
    std::vector<CControlUI*> children;
    if (auto* list = dynamic_cast<CListUI*>(control))
    {
        if (list->GetHeader())
            children.push_back(list->GetHeader());
        for (int i = 0; i < list->GetCount(); ++i)
            children.push_back(list->GetItemAt(i));
        return children;
    }
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        for (int i = 0; i < container->GetCount(); ++i)
            if (CControlUI* child = container->GetItemAt(i))
                children.push_back(child);
    return children;
}

STreeLine TreeLine_of(CControlUI* control, CControlUI* parent, int depth)
{
    static const CControlUI* fresh = new CControlUI(); // the defaults of the base (never freed: the kit's lifetime)
    STreeLine line;
    line.depth = depth;
    std::ostringstream head;
    head << TreeClass_of(control);
    if (!control->GetName().IsEmpty())
        head << " #" << StringUtils::wstring_2_string(control->GetName().str());

    // A row that has an owner is written with its cell texts, one per owner column, in place of
    // its own text. A null cell counts as empty and keeps its place: "a", null, "c" gives "a |  |
    // c".
    auto* row = dynamic_cast<CListTextElementUI*>(control);
    if (row && row->GetOwner())
    {
        std::wstring texts;
        for (int i = 0; i < row->GetOwner()->GetColumnCount(); ++i)
            texts += (i ? L" | " : L"") + std::wstring(row->GetText(i) ? row->GetText(i) : L"");
        head << " " << TreeText_Quoted(texts);
    }
    else if (!control->GetText().IsEmpty())
        head << " " << TreeText_Quoted(control->GetText().str());
    if (!control->GetToolTip().IsEmpty())
        head << " tip=" << TreeText_Quoted(control->GetToolTip().str());

    if (!control->IsVisible())
        head << " hidden";
    if (!control->IsEnabled())
        head << " disabled";
    if (control->IsFloat())
        head << " float";
    // The check box is tested first, so one that is also an option says checked and not selected.
    // The group is a separate test and can still follow.
    if (auto* check = dynamic_cast<CCheckBoxUI*>(control))
        head << (check->GetCheck() ? " checked" : "");
    else if (auto* option = dynamic_cast<COptionUI*>(control))
        head << (option->IsSelected() ? " selected" : "");
    if (auto* option = dynamic_cast<COptionUI*>(control); option && option->GetGroup() && *option->GetGroup())
        head << " group=" << StringUtils::wstring_2_string(option->GetGroup());
    if (auto* edit = dynamic_cast<CEditUI*>(control))
        head << (edit->IsReadOnly() ? " readonly" : "") << (edit->IsPasswordMode() ? " password" : "") << (edit->IsNumberOnly() ? " numbers" : "");
    if (auto* combo = dynamic_cast<CComboUI*>(control))
        head << " items=" << combo->GetCount() << " sel=" << combo->GetCurSel();
    if (auto* list = dynamic_cast<CListUI*>(control))
        head << " rows=" << list->GetCount() << " sel=" << list->GetCurSel();
    if (row)
        head << (row->IsSelected() ? " selected" : "");
    if (auto* tab = dynamic_cast<CTabLayoutUI*>(control))
        head << " sel=" << tab->GetCurSel();
    if (auto* progress = dynamic_cast<CProgressUI*>(control))
        head << " value=" << progress->GetValue() << " range=" << progress->GetMinValue() << ".." << progress->GetMaxValue();
    // Reports that a scroll bar exists, shown or not; TreeGeometry_Check asks for a visible one.
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        head << (container->GetVerticalScrollBar() ? " vscroll" : "") << (container->GetHorizontalScrollBar() ? " hscroll" : "");
    const std::string cell = uitree_detail::Cell_Describe(parent, control);
    if (!cell.empty())
        head << " " << cell;
    line.head = head.str();

    // These sizes are settings of the control, not the rectangle layout gave it. Only max is
    // passed with reference values, taken from the untouched base control.
    TreeSize_Add(line, "fixed", {control->GetFixedWidth(), control->GetFixedHeight()}, "x");
    TreeSize_Add(line, "min", {control->GetMinWidth(), control->GetMinHeight()}, "x");
    TreeSize_Add(line, "max", {control->GetMaxWidth(), control->GetMaxHeight()}, "x", {fresh->GetMaxWidth(), fresh->GetMaxHeight()});
    if (control->IsFloat())
        TreeSize_Add(line, "at", {control->GetFixedXY().cx, control->GetFixedXY().cy}, ",");
    const RECT padding = control->GetPadding();
    TreeSize_Add(line, "padding", {padding.left, padding.top, padding.right, padding.bottom}, ",");
    if (auto* container = dynamic_cast<CContainerUI*>(control))
    {
        const RECT inset = container->GetInset();
        TreeSize_Add(line, "inset", {inset.left, inset.top, inset.right, inset.bottom}, ",");
        TreeSize_Add(line, "childpadding", {container->GetChildPadding()}, "");
    }
    if (auto* label = dynamic_cast<CLabelUI*>(control))
    {
        const RECT text = label->GetTextPadding();
        TreeSize_Add(line, "textpadding", {text.left, text.top, text.right, text.bottom}, ",");
    }
    for (const uitree_detail::SCellSize& size : uitree_detail::CellSizes_Describe(control))
        TreeSize_Add(line, size.name, size.values, size.separator);
    return line;
}

// Parent first, then each child's whole subtree, so line order and depth together describe the
// tree. Hidden controls are collected too; the top control has depth 0 and a null parent.
void TreeLines_Collect(CControlUI* control, CControlUI* parent, int depth, std::vector<STreeLine>& lines)
{
    lines.push_back(TreeLine_of(control, parent, depth));
    for (CControlUI* child : TreeChildren_of(control))
        TreeLines_Collect(child, control, depth + 1, lines);
}

// Every font of the window larger by `by` pixels, the default font too.
void TreeFonts_Enlarge(CPaintManagerUI& pm, int by)
{
    // The default font's data is copied before the loop starts removing and adding fonts. Ids 0 to
    // 63 are tried.
    TFontInfo* fallback = pm.GetDefaultFontInfo();
    const TFontInfo base = fallback ? *fallback : TFontInfo{};
    for (int id = 0; id < 64; ++id)
    {
        TFontInfo* font = pm.GetFontInfo(id);
        // The default font may also be registered under an id. Skipping it here keeps it from
        // growing twice: 12 enlarged by 5 must end at 17, not 22.
        if (!font || font == fallback)
            continue;
        // Copied because the entry is removed before its larger successor is added under the same
        // id.
        const TFontInfo copy = *font;
        pm.RemoveFont(id);
        pm.AddFont(id, copy.sFontName, copy.iSize + by, copy.bBold, copy.bUnderline, copy.bItalic);
    }
    if (fallback)
        pm.SetDefaultFont(base.sFontName, base.iSize + by, base.bBold, base.bUnderline, base.bItalic);
}

std::string TreeControl_Describe(CControlUI* control)
{
    std::ostringstream out;
    out << TreeClass_of(control);
    if (!control->GetName().IsEmpty())
        out << " #" << StringUtils::wstring_2_string(control->GetName().str());
    if (!control->GetText().IsEmpty())
        out << " " << TreeText_Quoted(control->GetText().str());
    const RECT& r = control->GetPos();
    out << " [" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "]";
    return out.str();
}

// One hidden ancestor is enough to make a control not shown, even when its own visible flag is
// set.
bool TreeControl_Shown(CControlUI* control)
{
    for (CControlUI* c = control; c; c = c->GetParent())
        if (!c->IsVisible())
            return false;
    return true;
}

// Containers whose cells never share pixels.
bool TreeContainer_Tiles(CControlUI* container)
{
    return dynamic_cast<CVerticalLayoutUI*>(container) || dynamic_cast<CHorizontalLayoutUI*>(container) || uitree_detail::Cells_Tile(container);
}

// Checks the children of control, not control itself, and goes down through the shown ones. Below
// a hidden control nothing is reported, because TreeControl_Shown also looks at the ancestors.
void TreeGeometry_Check(CControlUI* control, std::vector<std::string>& faults)
{
    const std::vector<CControlUI*> children = TreeChildren_of(control);
    auto* container = dynamic_cast<CContainerUI*>(control);
    // With a visible scroll bar, content may reach past the container's edges, so the outside
    // check is dropped for its direct children. Size and overlap are still checked.
    const bool scrolls = container && ((container->GetVerticalScrollBar() && container->GetVerticalScrollBar()->IsVisible()) ||
                                       (container->GetHorizontalScrollBar() && container->GetHorizontalScrollBar()->IsVisible()));
    const RECT& outer = control->GetPos();
    std::vector<CControlUI*> cells;
    for (CControlUI* child : children)
    {
        if (!TreeControl_Shown(child))
            continue;
        const RECT& r = child->GetPos();
        // A child without a size gets only that fault. Touching the parent's edge is allowed: in a
        // parent ending at 100, a right of 100 passes and 101 does not.
        if (r.right <= r.left || r.bottom <= r.top)
            faults.push_back(TreeControl_Describe(child) + ": shown without a size");
        else if (!scrolls && (r.left < outer.left || r.top < outer.top || r.right > outer.right || r.bottom > outer.bottom))
            faults.push_back(TreeControl_Describe(child) + ": reaches outside its parent " + TreeControl_Describe(control));
        // Floating children are placed freely and may cover others, so they stay out of the
        // overlap check, though not out of the two above.
        if (!child->IsFloat() && r.right > r.left && r.bottom > r.top)
            cells.push_back(child);
        TreeGeometry_Check(child, faults);
    }
    if (!TreeContainer_Tiles(control))
        return;
    // Starting j after i compares each pair once and no cell with itself.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
        {
            const RECT& a = cells[i]->GetPos();
            const RECT& b = cells[j]->GetPos();
            // Strict comparisons let neighbours share an edge: cells spanning 0 to 50 and 50 to
            // 100 do not overlap, but with the second starting at 49 they do, if their heights
            // meet too.
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                faults.push_back(TreeControl_Describe(cells[i]) + " overlaps " + TreeControl_Describe(cells[j]) + " in " +
                                 TreeControl_Describe(control));
        }
}
} // namespace

// Works on the tree as it stands, with no second set of lines and no golden file; a null root
// gives an empty string.
std::string UiTestKit::treeDump(CControlUI* root)
{
    if (!root)
        return {};
    std::vector<STreeLine> lines;
    TreeLines_Collect(root, nullptr, 0, lines);
    std::string text, mismatch;
    uitree_detail::TreeLines_Write(lines, nullptr, text, mismatch);
    return text;
}

void UiTestKit::expectTreeGolden(const std::string& folder, const std::string& name, const PageMaker& make, const PageAction& act)
{
    std::vector<STreeLine> lines[2];
    for (int build = 0; build < 2; ++build)
    {
        HostWindow host;
        // Fonts grow before the page is made, so the page is built and laid out with the larger
        // ones from the start.
        if (build == 1)
            TreeFonts_Enlarge(host.pm(), 5);
        CControlUI* page = make(host.pm());
        if (!page)
        {
            ADD_FAILURE() << name << ": the page maker made no page";
            return;
        }
        host.add(page);
        host.show();
        if (act)
            act(page);
        // Lets messages and deferred layouts caused by act finish before the lines are taken,
        // without firing timers.
        pump();
        // Starts at the page, so the host's own root layout is not part of the golden.
        TreeLines_Collect(page, nullptr, 0, lines[build]);
        host.close();
    }
    uitree_detail::TreeGolden_Compare(folder, name, lines[0], &lines[1]);
}

// Here the caller's build opens the window, so there is no paint manager to enlarge beforehand;
// the font growth is set through a global hook around the build instead.
void UiTestKit::expectWindowTreeGolden(const std::string& folder, const std::string& name, const WindowBuild& build)
{
    std::vector<STreeLine> lines[2];
    for (int pass = 0; pass < 2; ++pass)
    {
        DuiLib::TestHooks::FontGrowth_Set(pass == 1 ? 5 : 0);
        bool dumped = false;
        // Must be called while build runs, with the tree still alive: it captures locals by
        // reference, and dumped is read right after. The first root that is not null counts; later
        // calls are ignored.
        build([&](CControlUI* root) {
            if (!root || dumped)
                return;
            dumped = true;
            TreeLines_Collect(root, nullptr, 0, lines[pass]);
        });
        // Reset before the early return below, so that a failed pass leaves no enlarged fonts to
        // later windows.
        DuiLib::TestHooks::FontGrowth_Set(0);
        if (!dumped)
        {
            ADD_FAILURE() << name << ": the window handed no root to dump";
            return;
        }
    }
    uitree_detail::TreeGolden_Compare(folder, name, lines[0], &lines[1]);
}

std::vector<std::string> UiTestKit::geometryViolations(CControlUI* root)
{
    std::vector<std::string> faults;
    if (!root)
        return faults;
    // The root needs its own size check because TreeGeometry_Check judges only children.
    if (TreeControl_Shown(root))
    {
        const RECT& r = root->GetPos();
        if (r.right <= r.left || r.bottom <= r.top)
            faults.push_back(TreeControl_Describe(root) + ": shown without a size");
    }
    TreeGeometry_Check(root, faults);
    return faults;
}

// Each fault becomes a separate non-fatal failure, so one run lists them all and the test goes on.
void UiTestKit::expectGeometryValid(CControlUI* root)
{
    for (const std::string& fault : geometryViolations(root))
        ADD_FAILURE() << "geometry: " << fault;
}
