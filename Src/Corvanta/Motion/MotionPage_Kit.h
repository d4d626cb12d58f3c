#pragma once
// What the motion pages share: a label and edit pair of one row, the store of one field of a speed
// profile, the position the board reports, and the controls a page made but never added (a page left
// empty when a row fails).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EditShownValue.h"

namespace DuiLib
{
class CContainerUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
struct SMotorParam;
enum class EMotorParamType : int32_t;

// Which profile and field a pulse row edits.
struct SMotionPulseKind
{
    EMotorParamType type;
    int32_t SMotorParam::*field;
};

// One row of a page that edits a field of a speed profile in pulses: its name label, the edit and,
// where the page has one, a read-out of the value in the operator's length unit.
struct SMotionPulseRow
{
    EMotorParamType type{};
    int32_t SMotorParam::*field = nullptr;
    DuiLib::CLabelUI* label = nullptr;
    EditUI_Custom* edit = nullptr;
    DuiLib::CLabelUI* readout = nullptr;
    EditShownValue value;
};

// How a pulse row is made: its label's strings and whether its edit is the plain edit box.
struct SMotionPulseRowText
{
    std::vector<int32_t> ids;
    bool editBox = false;
};

class MotionPage_Kit
{
public:
    MotionPage_Kit() = delete;

    // A multi-line label sized to its text and an edit (editBox_create); false when either is missing.
    // editBox false: the kit's own edit (EditUI_Custom::create_instance) in place of editBox_create.
    static bool row_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, DuiLib::CLabelUI*& label, EditUI_Custom*& edit,
                           bool editBox = true);
    // The label text joined from localised strings, with the pulse unit or the current length unit.
    static std::wstring text_pulse(const std::vector<int32_t>& ids);
    static std::wstring text_length(const std::vector<int32_t>& ids);
    // Reads the profile of the type, replaces one field and stores it with save; false ("failure"
    // logged) when the profile is missing or the store refuses.
    static bool profile_field_store(EMotorParamType type, int32_t SMotorParam::*field, int32_t value);
    // A changed X origin offset edit to the X print record with save (the offset the X print origin
    // adds); an unchanged one stores nothing. False ("failure" logged) when the store refuses.
    static bool xOriginOffset_store(EditShownValue& value);
    // The speed an edit stands for to the profile's running speed with save (speed out); the caller
    // checks that the edit changed and accepts it once everything after the store succeeded.
    static bool speed_store(const EditShownValue& value, EMotorParamType type, int32_t& speed);

    // Pulse rows. Create: the label (the strings, then pulses or pulses per second by the field) and the
    // edit, which then shows the stored field; false only when a control is missing. Show: false
    // ("failure" logged, the edit left as it is) when the profile is missing. Store: a changed edit to
    // the field with save; an unchanged one stores nothing.
    // Every row cleared to the profile and field of its kind; the made but unparented controls destroyed.
    static void pulseRows_reset(SMotionPulseRow* rows, const SMotionPulseKind* kinds, int count);
    static void pulseRows_discard(SMotionPulseRow* rows, int count);
    static bool pulseRow_create(DuiLib::CPaintManagerUI* pm, SMotionPulseRow& row, const std::vector<int32_t>& ids, bool editBox);
    static bool pulseRow_show(SMotionPulseRow& row);
    // Every row made in order, each with its read-out when pulse_2_mm is given; false ("failure") at the
    // first row that cannot be made.
    static bool pulseRows_create(DuiLib::CPaintManagerUI* pm, SMotionPulseRow* rows, const SMotionPulseRowText* texts, int count,
                                 float (*pulse_2_mm)(int) = nullptr);
    // The row whose edit left the focus is stored and its read-out (where it has one) shown again;
    // false when the sender is no row's edit.
    static bool pulseRows_killFocus(SMotionPulseRow* rows, int count, DuiLib::CControlUI* sender, float (*pulse_2_mm)(int) = nullptr);
    static bool pulseRow_store(SMotionPulseRow& row);
    // The read-out text of the stored field: the pulses in the current unit with two decimals, then
    // "(" the unit (per second for the speed) ")". False ("failure" logged, text unchanged) when the
    // profile is missing.
    static bool readout_text(EMotorParamType type, int32_t SMotorParam::*field, float (*pulse_2_mm)(int), std::wstring& text);
    // The row's read-out label, empty when the text cannot be built (false then).
    static bool pulseRow_readout_create(DuiLib::CPaintManagerUI* pm, SMotionPulseRow& row, float (*pulse_2_mm)(int));
    static bool pulseRow_readout_refresh(SMotionPulseRow& row, float (*pulse_2_mm)(int));
    // Label and edit fill their cells, a read-out (when the row has one) sits left.
    static void pulseRow_layout(GridLayoutUI* grid, const SMotionPulseRow& row);

    // Distance rows: label, edit and an empty third cell (returned; null when the row is not there);
    // the limit row with its button.
    static DuiLib::CLabelUI* distanceRow_layout(GridLayoutUI* grid, DuiLib::CLabelUI* label, DuiLib::CControlUI* edit);
    static void limitRow_layout(GridLayoutUI* grid, DuiLib::CLabelUI* label, DuiLib::CControlUI* edit, DuiLib::CControlUI* button);
    // The grid at its preferred size into the group box, the group box into the page, the page at
    // the group box's size.
    static void frame_finish(DuiLib::CContainerUI* page, GroupBoxUI_Custom* groupBox, GridLayoutUI* grid);

    // The reported position, or the failure: read (a reader of the board's status values) gives it
    // while status reports run; without them every position reads 0, which is never taken for the
    // axis's: empty then, "failure: no status reports of the board" logged.
    template <class TRead>
    static auto reportedPosition(TRead&& read) -> std::optional<decltype(read())>
    {
        if (!reportSource_exists())
            return std::nullopt;
        return read();
    }

    // Destroys controls that were made but never given a parent, and clears the pointers.
    template <class... TControl>
    static void discard_unparented(TControl*&... controls)
    {
        (discard_one(controls), ...);
    }

private:
    // Needs the complete control type where it is used (the page's source).
    template <class TControl>
    static void discard_one(TControl*& control)
    {
        discard_control(control);
        control = nullptr;
    }
    static void discard_control(DuiLib::CControlUI* control);
    static bool reportSource_exists();
};
