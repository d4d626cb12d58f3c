#include "UiTreeLines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

using uitree_detail::STreeLine;
using uitree_detail::STreeSize;

namespace
{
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

} // namespace

std::string uitree_detail::TreeText_Quoted(const std::string& utf8)
{
    // Tests run in a fresh folder each: a path into it is written from "<cwd>" on.
    std::string text = utf8;
    std::error_code error;
    const std::string cwd = std::filesystem::current_path(error).string();
    if (!error && cwd.size() > 1)
        for (size_t at = text.find(cwd); at != std::string::npos; at = text.find(cwd, at + 5))
            text.replace(at, cwd.size(), "<cwd>");
    std::string out = "\"";
    for (const char c : text)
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

void uitree_detail::TreeSize_Add(STreeLine& line, const std::string& name, std::vector<long> values, const std::string& separator, std::vector<long> defaults)
{
    if (defaults.empty())
        defaults.assign(values.size(), 0);
    line.sizes.push_back({name, std::move(values), separator, std::move(defaults)});
}

// Writes the lines; a number that differs in `other` (the same tree measured with larger fonts)
// becomes "~". False when the two trees differ in more than numbers.
bool uitree_detail::TreeLines_Write(const std::vector<STreeLine>& lines, const std::vector<STreeLine>* other, std::string& text, std::string& mismatch)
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

void uitree_detail::TreeGolden_Compare(const std::string& folder, const std::string& name, const std::vector<STreeLine>& lines,
                                       const std::vector<STreeLine>* other)
{
    std::string actual, mismatch;
    if (!TreeLines_Write(lines, other, actual, mismatch))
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
