#pragma once
// What the motion pages share: a label and edit pair of one row, the store of one field of a speed
// profile, and the controls a page made but never added (a page left empty when a row fails).
#include <cstdint>
#include <string>
#include <vector>

namespace DuiLib
{
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class EditShownValue;
class EditUI_Custom;
struct SMotorParam;
enum class EMotorParamType : int32_t;

class MotionPage_Kit
{
public:
    MotionPage_Kit() = delete;

    // A multi-line label sized to its text and an edit (editBox_create); false when either is missing.
    static bool row_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, DuiLib::CLabelUI*& label, EditUI_Custom*& edit);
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
};
