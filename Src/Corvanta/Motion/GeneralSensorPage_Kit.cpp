/*
 * Holds what the sensor pages share: making a row of label, trigger combo and sensor combo,
 * placing rows in a grid, and translating between a combo's display name and a sensor key. It
 * keeps no state; rows belong to the calling page, and keys are looked up in the sensor
 * configuration at each call.
 */
#include "GeneralSensorPage_Kit.h"

#include "CSerialize_SensorConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"

bool GeneralSensorPage_Kit::row_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text,
                                       const std::vector<std::pair<int32_t, std::wstring>>& triggers, const std::vector<std::wstring>& sensors,
                                       SGeneralSensorRow& row)
{
    row.label = DUI_Helper::label_create(text);
    row.triggerType = ComboUI_Custom::create_instance_int(pm, triggers);
    row.sensor = ComboUI_Custom::create_instance(pm, sensors);
    // All three results are in the row before this test, so after a failure the caller can still
    // pass it to row_discard.
    return row.label && row.triggerType && row.sensor;
}

bool GeneralSensorPage_Kit::row_hasCombo(const SGeneralSensorRow& row, const DuiLib::CControlUI* control)
{
    // Without the null test, a null sender would match a row whose combos are null.
    return control && (control == row.triggerType || control == row.sensor);
}

SSensorParam_Key GeneralSensorPage_Kit::key_stored(SCertainSensorParam Info_GeneralSensorConfig::SCommonData::*entry)
{
    Info_GeneralSensorConfig::SCommonData stored;
    Info_GeneralSensorConfig::CommonData_get(stored);
    return (stored.*entry).Key;
}

bool GeneralSensorPage_Kit::key_read(ComboUI_Custom* sensor, SSensorParam_Key& key)
{
    const std::wstring name = DUI_Helper::comboBox_2_str_userData(sensor);
    // An empty name ends the test before the lookup, which leaves the caller's key untouched.
    return !name.empty() && GC_Helper::SensorConfig().SensorParam_DisplayName_2_Key(name, key);
}

bool GeneralSensorPage_Kit::key_show(const SSensorParam_Key& key, ComboUI_Custom* sensor)
{
    std::wstring name;
    // The lookup precedes any change to the combo, so an unknown key leaves the selection alone.
    if (!GC_Helper::SensorConfig().SensorParam_Key_2_DisplayName(key, name))
        return false;
    DUI_Helper::str_2_comboBox_userData(name, sensor);
    return true;
}

GridLayoutUI* GeneralSensorPage_Kit::grid_create(DuiLib::CPaintManagerUI* pm, const std::vector<SGeneralSensorRow>& rows)
{
    // Six columns hold two rows of three cells; an odd last row fills half a line.
    auto* grid = new GridLayoutUI(6);
    grid->SetChildPadding(4);
    grid->SetInset(RECT{0, 0, 0, 0});
    for (const SGeneralSensorRow& row : rows)
    {
        // The label is fitted to its text before the grid is measured below.
        DUI_Helper::Update_FixedSize_by_Text(pm, row.label);
        grid->AddData(row.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        grid->AddData(row.triggerType, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        grid->AddData(row.sensor, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    return grid;
}

void GeneralSensorPage_Kit::row_discard(SGeneralSensorRow& row)
{
    MotionPage_Kit::discard_unparented(row.label, row.triggerType, row.sensor);
}
