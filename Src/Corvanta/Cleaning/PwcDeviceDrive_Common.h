#pragma once
// What the two device-drive step editors share: a group box with one check box per configured drive
// output (four to a row), and the checked outputs' stored names shown and read in the outputs' order.
#include <string>
#include <utility>
#include <vector>

namespace DuiLib
{
class CContainerUI;
class CPaintManagerUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class GroupBoxUI_Custom;

class PwcDeviceDrive_Common
{
public:
    // Each configured output: its name as the settings store it (GBK) and its check box.
    using Outputs = std::vector<std::pair<std::string, CheckBoxUI_Custom*>>;

    // Builds the group box and the boxes from the configured outputs into the page and fixes the
    // page's size; false (logged) when a control cannot be made.
    static bool Outputs_Create(DuiLib::CContainerUI* page, DuiLib::CPaintManagerUI* pm, GroupBoxUI_Custom*& groupBox, Outputs& outputs);
    // The stored names of the checked outputs, in the outputs' order.
    static std::vector<std::string> Checked_Get(const Outputs& outputs);
    // Checks an output exactly when the names hold its stored name (byte for byte), raising each
    // box's change event.
    static void Checked_Set(const Outputs& outputs, const std::vector<std::string>& names);
};
