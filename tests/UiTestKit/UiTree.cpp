#include "UiTree.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "StringUtils.h"
#include "UiTestKit.h"
#include "UiTreeCells.h"

using namespace DuiLib;

namespace
{
// A size of a dump line: its name and numbers ("fixed" 120 x 40, "inset" 4,4,4,4).
struct STreeSize
{
    std::string name;
    std::vector<long> values;
    std::string separator;
    std::vector<long> defaults;
};

struct STreeLine
{
    int depth = 0;
    std::string head; // class, name, text, states, cell
    std::vector<STreeSize> sizes;
};

std::string TreeText_Quoted(const std::wstring& text)
{
    std::string out = "\"";
    for (const char c : StringUtils::wstring_2_string(text))
    {
        switch (c)
        {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string TreeClass_of(const CControlUI* control)
{
    const char* mangled = typeid(*control).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.starts_with("DuiLib::"))
        name = name.substr(8);
    return name;
}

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

void TreeSize_Add(STreeLine& line, const std::string& name, std::vector<long> values, const std::string& separator, std::vector<long> defaults = {})
{
    if (defaults.empty())
        defaults.assign(values.size(), 0);
    line.sizes.push_back({name, std::move(values), separator, std::move(defaults)});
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
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        head << (container->GetVerticalScrollBar() ? " vscroll" : "") << (container->GetHorizontalScrollBar() ? " hscroll" : "");
    const std::string cell = uitree_detail::Cell_Describe(parent, control);
    if (!cell.empty())
        head << " " << cell;
    line.head = head.str();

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

void TreeLines_Collect(CControlUI* control, CControlUI* parent, int depth, std::vector<STreeLine>& lines)
{
    lines.push_back(TreeLine_of(control, parent, depth));
    for (CControlUI* child : TreeChildren_of(control))
        TreeLines_Collect(child, control, depth + 1, lines);
}

// The head with every number that differs in the other head written "~" (a cell a row layout
// wrapped elsewhere with the larger font, say); false when the heads differ in more than numbers.
bool TreeHead_Merge(const std::string& head, const std::string& other, std::string& merged)
{
    merged.clear();
    size_t a = 0, b = 0;
    while (a < head.size() && b < other.size())
    {
        if (std::isdigit(static_cast<unsigned char>(head[a])) && std::isdigit(static_cast<unsigned char>(other[b])))
        {
            const size_t aEnd = head.find_first_not_of("0123456789", a);
            const size_t bEnd = other.find_first_not_of("0123456789", b);
            const std::string x = head.substr(a, aEnd - a), y = other.substr(b, bEnd - b);
            merged += x == y ? x : "~";
            a = aEnd == std::string::npos ? head.size() : aEnd;
            b = bEnd == std::string::npos ? other.size() : bEnd;
            continue;
        }
        if (head[a] != other[b])
            return false;
        merged += head[a];
        ++a;
        ++b;
    }
    return a == head.size() && b == other.size();
}

// Writes the lines; a number that differs in `other` (the same tree measured with larger fonts)
// becomes "~". False when the two trees differ in more than numbers.
bool TreeLines_Write(const std::vector<STreeLine>& lines, const std::vector<STreeLine>* other, std::string& text, std::string& mismatch)
{
    if (other && other->size() != lines.size())
    {
        mismatch = "the page built with larger fonts has " + std::to_string(other->size()) + " controls, not " + std::to_string(lines.size());
        return false;
    }
    std::ostringstream out;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const STreeLine& line = lines[i];
        std::string head = line.head;
        if (other && (!TreeHead_Merge(line.head, (*other)[i].head, head) || (*other)[i].depth != line.depth ||
                      (*other)[i].sizes.size() != line.sizes.size()))
        {
            mismatch = "the page built with larger fonts differs in more than numbers at line " + std::to_string(i + 1) + ":\n  " + line.head +
                       "\n  " + (*other)[i].head;
            return false;
        }
        out << std::string(static_cast<size_t>(line.depth) * 2, ' ') << head;
        for (size_t s = 0; s < line.sizes.size(); ++s)
        {
            const STreeSize& size = line.sizes[s];
            const STreeSize* twin = other ? &(*other)[i].sizes[s] : nullptr;
            bool shown = false;
            for (size_t v = 0; v < size.values.size(); ++v)
                shown = shown || size.values[v] != size.defaults[v] || (twin && twin->values[v] != twin->defaults[v]);
            if (!shown)
                continue;
            out << " " << size.name << "=";
            for (size_t v = 0; v < size.values.size(); ++v)
            {
                if (v)
                    out << size.separator;
                if (twin && twin->values[v] != size.values[v])
                    out << "~";
                else
                    out << size.values[v];
            }
        }
        out << "\n";
    }
    text = out.str();
    return true;
}

// Every font of the window larger by `by` pixels, the default font too.
void TreeFonts_Enlarge(CPaintManagerUI& pm, int by)
{
    TFontInfo* fallback = pm.GetDefaultFontInfo();
    const TFontInfo base = fallback ? *fallback : TFontInfo{};
    for (int id = 0; id < 64; ++id)
    {
        TFontInfo* font = pm.GetFontInfo(id);
        if (!font || font == fallback)
            continue;
        const TFontInfo copy = *font;
        pm.RemoveFont(id);
        pm.AddFont(id, copy.sFontName, copy.iSize + by, copy.bBold, copy.bUnderline, copy.bItalic);
    }
    if (fallback)
        pm.SetDefaultFont(base.sFontName, base.iSize + by, base.bBold, base.bUnderline, base.bItalic);
}

std::string TreeFile_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first lines where the texts part, with two lines around them.
std::string TreeDiff_Describe(const std::string& expected, const std::string& actual)
{
    auto split = [](const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> a = split(expected), b = split(actual);
    size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first])
        ++first;
    std::ostringstream out;
    out << "first difference at line " << first + 1 << "\n";
    for (size_t i = first >= 2 ? first - 2 : 0; i < first + 3; ++i)
    {
        if (i < a.size())
            out << "  golden " << i + 1 << ": " << a[i] << "\n";
        if (i < b.size())
            out << "  page   " << i + 1 << ": " << b[i] << "\n";
    }
    return out.str();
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

void TreeGeometry_Check(CControlUI* control, std::vector<std::string>& faults)
{
    const std::vector<CControlUI*> children = TreeChildren_of(control);
    auto* container = dynamic_cast<CContainerUI*>(control);
    const bool scrolls = container && ((container->GetVerticalScrollBar() && container->GetVerticalScrollBar()->IsVisible()) ||
                                       (container->GetHorizontalScrollBar() && container->GetHorizontalScrollBar()->IsVisible()));
    const RECT& outer = control->GetPos();
    std::vector<CControlUI*> cells;
    for (CControlUI* child : children)
    {
        if (!TreeControl_Shown(child))
            continue;
        const RECT& r = child->GetPos();
        if (r.right <= r.left || r.bottom <= r.top)
            faults.push_back(TreeControl_Describe(child) + ": shown without a size");
        else if (!scrolls && (r.left < outer.left || r.top < outer.top || r.right > outer.right || r.bottom > outer.bottom))
            faults.push_back(TreeControl_Describe(child) + ": reaches outside its parent " + TreeControl_Describe(control));
        if (!child->IsFloat() && r.right > r.left && r.bottom > r.top)
            cells.push_back(child);
        TreeGeometry_Check(child, faults);
    }
    if (!TreeContainer_Tiles(control))
        return;
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
        {
            const RECT& a = cells[i]->GetPos();
            const RECT& b = cells[j]->GetPos();
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                faults.push_back(TreeControl_Describe(cells[i]) + " overlaps " + TreeControl_Describe(cells[j]) + " in " +
                                 TreeControl_Describe(control));
        }
}
} // namespace

std::string UiTestKit::treeDump(CControlUI* root)
{
    if (!root)
        return {};
    std::vector<STreeLine> lines;
    TreeLines_Collect(root, nullptr, 0, lines);
    std::string text, mismatch;
    TreeLines_Write(lines, nullptr, text, mismatch);
    return text;
}

namespace
{
// Both builds' lines against the golden <folder>/<name>.txt (written instead with UI_GOLDEN_UPDATE=1).
void TreeGolden_Compare(const std::string& folder, const std::string& name, const std::vector<STreeLine> (&lines)[2])
{
    std::string actual, mismatch;
    if (!TreeLines_Write(lines[0], &lines[1], actual, mismatch))
    {
        ADD_FAILURE() << name << ": " << mismatch;
        return;
    }
    const std::filesystem::path golden = std::filesystem::path(folder) / (name + ".txt");
    if (const char* update = std::getenv("UI_GOLDEN_UPDATE"); update && std::string(update) == "1")
    {
        std::error_code error;
        std::filesystem::create_directories(golden.parent_path(), error);
        std::ofstream(golden, std::ios::binary | std::ios::trunc) << actual;
        std::cout << "UI_GOLDEN_UPDATE: wrote " << golden.string() << "\n";
        return;
    }
    if (!std::filesystem::exists(golden))
    {
        ADD_FAILURE() << name << ": no golden " << golden.string() << " (run with UI_GOLDEN_UPDATE=1 to write it, then review it). The tree:\n"
                      << actual;
        return;
    }
    const std::string expected = TreeFile_Read(golden);
    if (expected != actual)
        ADD_FAILURE() << name << ": the tree differs from " << golden.string() << " (UI_GOLDEN_UPDATE=1 rewrites it)\n"
                      << TreeDiff_Describe(expected, actual) << "The tree:\n"
                      << actual;
}
} // namespace

void UiTestKit::expectTreeGolden(const std::string& folder, const std::string& name, const PageMaker& make, const PageAction& act)
{
    std::vector<STreeLine> lines[2];
    for (int build = 0; build < 2; ++build)
    {
        HostWindow host;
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
        pump();
        TreeLines_Collect(page, nullptr, 0, lines[build]);
        host.close();
    }
    TreeGolden_Compare(folder, name, lines);
}

void UiTestKit::expectWindowTreeGolden(const std::string& folder, const std::string& name, const WindowBuild& build)
{
    std::vector<STreeLine> lines[2];
    for (int pass = 0; pass < 2; ++pass)
    {
        DuiLib::TestHooks::FontGrowth_Set(pass == 1 ? 5 : 0);
        bool dumped = false;
        build([&](CControlUI* root) {
            if (!root || dumped)
                return;
            dumped = true;
            TreeLines_Collect(root, nullptr, 0, lines[pass]);
        });
        DuiLib::TestHooks::FontGrowth_Set(0);
        if (!dumped)
        {
            ADD_FAILURE() << name << ": the window handed no root to dump";
            return;
        }
    }
    TreeGolden_Compare(folder, name, lines);
}

std::vector<std::string> UiTestKit::geometryViolations(CControlUI* root)
{
    std::vector<std::string> faults;
    if (!root)
        return faults;
    if (TreeControl_Shown(root))
    {
        const RECT& r = root->GetPos();
        if (r.right <= r.left || r.bottom <= r.top)
            faults.push_back(TreeControl_Describe(root) + ": shown without a size");
    }
    TreeGeometry_Check(root, faults);
    return faults;
}

void UiTestKit::expectGeometryValid(CControlUI* root)
{
    for (const std::string& fault : geometryViolations(root))
        ADD_FAILURE() << "geometry: " << fault;
}
