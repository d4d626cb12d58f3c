/*
 * Reads, sets and lays out a list of named check boxes for the editors that share it, without
 * owning the boxes.
 */
#include "PwcUnitChecks.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

#include "StaticHelper_QT.h"

std::vector<std::string> PwcUnitChecks::Checked(const List& list)
{
    std::vector<std::string> names;
    for (const auto& [name, box] : list)
    {
        if (box->isChecked())
            names.push_back(name);
    }
    return names;
}

void PwcUnitChecks::Show(const List& list, const std::vector<std::string>& names)
{
    for (const auto& [name, box] : list)
    {
        // The earlier blocking state is put back below, so a box already silenced by its owner
        // stays silent.
        const bool blocked = box->blockSignals(true);
        // With boxes A and B and names A and C, A is checked and B cleared; C has no box, so a
        // later Checked returns just A.
        box->setChecked(std::find(names.begin(), names.end(), name) != names.end());
        box->blockSignals(blocked);
    }
}

void PwcUnitChecks::Layout(const List& list, QGridLayout* grid)
{
    int row = 0;
    int column = 0;
    for (const auto& entry : list)
        StaticHelper_QT::GridLayout_AddWidget(grid, entry.second, row, column, 4);
}
