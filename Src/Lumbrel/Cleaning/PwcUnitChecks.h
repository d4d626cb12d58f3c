#pragma once
// The unit check boxes of the ink step editors: narrow names kept byte for byte as the settings keep
// them (GBK), shown as wide text.
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QGridLayout;

namespace PwcUnitChecks
{
using List = std::vector<std::pair<std::string, QCheckBox*>>;
// The names of the checked boxes, in list order.
std::vector<std::string> Checked(const List& list);
// Each box checked exactly when its name is one of names, signals blocked.
void Show(const List& list, const std::vector<std::string>& names);
// The boxes four per row in the grid.
void Layout(const List& list, QGridLayout* grid);
} // namespace PwcUnitChecks
