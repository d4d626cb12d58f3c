#pragma once
// What the machine-initialisation pages share: the yes/no and origin combos, the edit rows whose
// value is stored when they lose the focus (a value never read is neither shown nor written back),
// the rows every initial motor page has, the store of one field of an axis record, and the page's
// two-column grid.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "EditShownValue.h"

namespace DuiLib
{
class CContainerUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditUI_Custom;
struct SAxisCommon_X;
struct SAxisCommon_Y;
struct SAxisCommon_Z;
struct SAxisCommon_Tray;
struct SAxisCommon_Wiper;
struct SAxisCommon_Y2;
struct SMotorOriginType;
struct SMotorParam;
enum class EMotorParamType : int32_t;

// One label and edit row holding a whole number; read is false while the edit shows no stored value.
struct SInitEditRow
{
    DuiLib::CLabelUI* label = nullptr;
    EditUI_Custom* edit = nullptr;
    EditShownValue value;
    bool read = false;
};

// The rows of every initial motor page: title, motor fitted, origin end, origin sensor and the two
// fields of the initialisation profile.
struct SInitMotorRows
{
    DuiLib::CLabelUI* title = nullptr;
    DuiLib::CLabelUI* motorExist_Label = nullptr;
    ComboUI_Custom* motorExist = nullptr;
    DuiLib::CLabelUI* origin_Label = nullptr;
    ComboUI_Custom* origin = nullptr;
    DuiLib::CLabelUI* originSensor_Label = nullptr;
    ComboUI_Custom* originSensor = nullptr;
    SInitEditRow accDistance;
    SInitEditRow speed;
};

// What those rows show.
struct SInitMotorValues
{
    std::wstring title;
    bool motorExist = false;
    std::vector<std::pair<int, std::wstring>> originItems;
    int32_t origin = 0;
    bool originSensor = false;
    EMotorParamType profile{};
};

class InitMotorPage_Kit
{
public:
    InitMotorPage_Kit() = delete;

    // A multi-line label sized to its text.
    static DuiLib::CLabelUI* label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
    // Items in list order; the item of the stored value selected without a notification (none when
    // no item holds it).
    static ComboUI_Custom* combo_create(DuiLib::CPaintManagerUI* pm, const std::vector<std::pair<int, std::wstring>>& items, int stored);
    // Yes (1) and no (2); true shows yes.
    static ComboUI_Custom* yesNo_create(DuiLib::CPaintManagerUI* pm, bool value);
    // True exactly when yes is selected (nothing selected counts as no).
    static bool yesNo_get(ComboUI_Custom* combo);
    // The initial pages lock some combos on machine 17.
    static bool machineLocked();

    // Label and edit; false when either is missing. The edit stays empty until shown.
    static bool editRow_create(DuiLib::CPaintManagerUI* pm, SInitEditRow& row, const std::wstring& text);
    static bool editRow_show(SInitEditRow& row, int32_t value);
    // A row never read: "failure", nothing stored. Left as shown: nothing stored. Else the typed
    // whole number (0 for a text that is no number) through store; "failure" when it refuses.
    static bool editRow_store(SInitEditRow& row, const std::function<bool(int32_t)>& store);
    // Label of the ids with pulses; the edit shows the profile's field, or stays empty ("failure"
    // logged) when the profile cannot be read. False only when a control is missing.
    static bool profileRow_create(DuiLib::CPaintManagerUI* pm, SInitEditRow& row, const std::vector<int32_t>& ids, EMotorParamType type,
                                  int32_t SMotorParam::*field);
    static bool profileRow_store(SInitEditRow& row, EMotorParamType type, int32_t SMotorParam::*field);

    // The shared rows, each filled from values; false ("failure") at the first control missing.
    static bool motorRows_create(DuiLib::CPaintManagerUI* pm, SInitMotorRows& rows, const SInitMotorValues& values);
    // The shared rows' writers of the page for an "itemselect" of rows 1 to 3 or a "killfocus" of the
    // profile edits; false when the sender is none of them.
    template <class TPage, class TRows = SInitMotorRows>
    static bool motorRows_itemSelect(TPage& page, const TRows& rows, DuiLib::CControlUI* sender)
    {
        if (!sender)
            return false;
        if (sender == rows.motorExist)
            page.motor_exist_UI2File();
        else if (sender == rows.origin)
            page.origin_position_UI2File();
        else if (sender == rows.originSensor)
            page.originSensorEnable_UI2File();
        else
            return false;
        return true;
    }
    template <class TPage, class TRows = SInitMotorRows>
    static bool motorRows_killFocus(TPage& page, const TRows& rows, DuiLib::CControlUI* sender)
    {
        if (!sender)
            return false;
        if (sender == rows.accDistance.edit)
            page.accDistance_pulse_UI2File();
        else if (sender == rows.speed.edit)
            page.speed_UI2File();
        else
            return false;
        return true;
    }
    // The made but unparented controls destroyed.
    static void motorRows_discard(SInitMotorRows& rows);
    static void editRow_discard(SInitEditRow& row);

    // One axis record read, changed by change and stored with save; "failure" when refused.
    template <class TRecord, class TChange>
    static bool axisRecord_change(TChange change)
    {
        TRecord record;
        record_read(record);
        change(record);
        return record_write(record);
    }
    template <class TRecord, class TValue>
    static bool axisField_store(TValue TRecord::*field, TValue value)
    {
        return axisRecord_change<TRecord>([&](TRecord& record) { record.*field = value; });
    }
    // The selected origin into one entry of the origin record (0 when nothing is selected).
    template <class TEntry>
    static bool origin_store(TEntry SMotorOriginType::*entry, ComboUI_Custom* combo)
    {
        return origin_store([entry](SMotorOriginType& origin, int value) { origin.*entry = static_cast<TEntry>(value); }, combo);
    }
    static bool origin_store(const std::function<void(SMotorOriginType&, int)>& apply, ComboUI_Custom* combo);

    static void record_read(SAxisCommon_X& record);
    static void record_read(SAxisCommon_Y& record);
    static void record_read(SAxisCommon_Z& record);
    static void record_read(SAxisCommon_Tray& record);
    static void record_read(SAxisCommon_Wiper& record);
    static void record_read(SAxisCommon_Y2& record);
    static bool record_write(const SAxisCommon_X& record);
    static bool record_write(const SAxisCommon_Y& record);
    static bool record_write(const SAxisCommon_Z& record);
    static bool record_write(const SAxisCommon_Tray& record);
    static bool record_write(const SAxisCommon_Wiper& record);
    static bool record_write(const SAxisCommon_Y2& record);

    // The common background, a two-column grid (spacing 4, margins 8) with the title over the first
    // row, the cells two to a row (null ones skipped), the page at the grid's size.
    static void page_layout(DuiLib::CContainerUI* page, DuiLib::CControlUI* title, std::initializer_list<DuiLib::CControlUI*> cells);
};
