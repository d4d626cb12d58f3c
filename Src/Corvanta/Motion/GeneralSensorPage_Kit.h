#pragma once
// What the two general sensor pages share: one sensor row (its label, trigger-type combo and sensor
// combo), the key a sensor combo names, and the six-column grid the rows stand in, two rows a line.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Info_GeneralSensorConfig.h"

namespace DuiLib
{
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;

struct SGeneralSensorRow
{
    DuiLib::CLabelUI* label = nullptr;
    ComboUI_Custom* triggerType = nullptr;
    ComboUI_Custom* sensor = nullptr;
};

class GeneralSensorPage_Kit
{
public:
    GeneralSensorPage_Kit() = delete;

    // The label, the trigger combo (each item its trigger type) and the sensor combo (each item a
    // configured sensor's display name, as its text and user data); false when a control is missing.
    static bool row_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, const std::vector<std::pair<int32_t, std::wstring>>& triggers,
                           const std::vector<std::wstring>& sensors, SGeneralSensorRow& row);
    // Whether the control is one of the row's two combos.
    static bool row_hasCombo(const SGeneralSensorRow& row, const DuiLib::CControlUI* control);
    // The key stored for the entry (the start of a row's key, so that a row nobody chose keeps its input).
    static SSensorParam_Key key_stored(SCertainSensorParam Info_GeneralSensorConfig::SCommonData::*entry);
    // The key of the configured sensor whose name the sensor combo has selected, into key; false (key
    // untouched) when nothing is selected or no configured sensor has that name.
    static bool key_read(ComboUI_Custom* sensor, SSensorParam_Key& key);
    // Selects the name of the configured sensor with that key; false (the combo unchanged) when no
    // configured sensor has it.
    static bool key_show(const SSensorParam_Key& key, ComboUI_Custom* sensor);
    // The rows' cells in a six-column grid (each label fixed to its text, the combos taking the extra
    // space), the grid at its preferred size.
    static GridLayoutUI* grid_create(DuiLib::CPaintManagerUI* pm, const std::vector<SGeneralSensorRow>& rows);
    // Destroys the row's controls that were never added to a grid.
    static void row_discard(SGeneralSensorRow& row);
};
