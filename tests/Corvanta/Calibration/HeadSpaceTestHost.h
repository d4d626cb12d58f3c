#pragma once
// The head spacing tests, on the head-alignment settings with a head layout of their own:
// - one group: head "A" with units 1, 2, 3 (the reference head), "B" with 4, 5, 6, "C" with 7;
// - carriage X positions 100, 120, 140 / 110.0, 130.2, 150.4 / 90 mm; Y 10 mm + the unit id; no
//   vertical offsets;
// - the carriage drawing 300 x 200 pixels.
#include <string>
#include <vector>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CartUnit.h"
#include "HeadAlignTestHost.h"

namespace headspacetest
{
// The layout's entries of one head (group 0) with its units in order.
struct SHead
{
    int headIndex;
    std::wstring name;
    std::vector<int32_t> units;
};
void Layout_Store(const std::vector<SHead>& heads);
// The carriage unit of the id, changed by the function (not saved).
void Unit_Change(int unitId, void (*change)(SCartUnit&));
void Unit_Remove(int unitId);
// X positions of the units in memory and in a fresh store read from the file.
std::vector<double> X_InMemory(const std::vector<int>& ids);
std::vector<double> X_InFile(const std::vector<int>& ids);
// The label of a row as the page writes it in the current length unit.
std::wstring RowLabel(const std::wstring& head);

class HeadSpace : public headaligntest::HeadAlignment
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Scripts the answer to the next confirmation: "S297" OK, "S52" Cancel, "MessageBoxUI_Close".
    void Answer(const std::wstring& button);
    std::vector<std::pair<std::wstring, std::wstring>> m_asked;
};
} // namespace headspacetest
