#pragma once
// The lines of a tree dump and their golden file (private to the kit): one piece of code for the
// layer's control trees and for plain Qt widget trees.
#include <string>
#include <vector>

namespace uitree_detail
{
// A size of a dump line: its name and numbers ("fixed" 120 x 40, "inset" 4,4,4,4), written only
// when one differs from its default.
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

// A text as a dump writes it: in double quotes, with line breaks, tabs, quotes and backslashes escaped,
// and the test's working folder written "<cwd>".
std::string TreeText_Quoted(const std::string& utf8);
void TreeSize_Add(STreeLine& line, const std::string& name, std::vector<long> values, const std::string& separator,
                  std::vector<long> defaults = {});

// Writes the lines; a number that differs in `other` (the same tree built with larger fonts)
// becomes "~". False, with the reason in `mismatch`, when the two differ in more than numbers.
bool TreeLines_Write(const std::vector<STreeLine>& lines, const std::vector<STreeLine>* other, std::string& text, std::string& mismatch);

// The lines (numbers merged with `other` when given) against <folder>/<name>.txt, a test failure
// with the first differing lines when they part; with UI_GOLDEN_UPDATE=1 the file is written instead.
void TreeGolden_Compare(const std::string& folder, const std::string& name, const std::vector<STreeLine>& lines,
                        const std::vector<STreeLine>* other);
} // namespace uitree_detail
