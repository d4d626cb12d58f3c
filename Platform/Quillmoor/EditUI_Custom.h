#pragma once
// An edit of the common look, and the conversions between edits and numbers or texts.
#include <string>

#include "UIControls.h"

class EditUI_Custom : public DuiLib::CEditUI
{
public:
    struct SInParam
    {
        RECT textPadding{4, 2, 4, 2};
        DWORD textColor = 0xFF1E2230;
        std::wstring text;
    };
    // The defaults, the text in the colour of the UI style in use (DUI_Helper::look_use).
    static SInParam inParam_create();

    static EditUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm);
    static EditUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const SInParam& param);

    EditUI_Custom();
    LPCTSTR GetClass() const override;

    // Writing: false (logged) for a null edit. Reading: the typed number (spaces around it allowed),
    // or the fallback when the text is no number of that kind, a number the type cannot hold, or the
    // edit is null.
    static bool int32_2_EditUI(int value, DuiLib::CEditUI* edit);
    static int EditUI_2_int32(DuiLib::CEditUI* edit);
    // The value with that many decimals (0 to 9), rounded half away from zero.
    static bool float_2_EditUI(float value, DuiLib::CEditUI* edit, int decimals);
    static float EditUI_2_float(DuiLib::CEditUI* edit, float fallback);
    // The checked readers: value = the typed number, or the fallback for no number (or no edit);
    // false, with "failure" and the text logged, for a number the type cannot hold ("1e308",
    // "2147483648", "inf"), which the caller must not store.
    static bool EditUI_2_int32(DuiLib::CEditUI* edit, int fallback, int& value);
    static bool EditUI_2_float(DuiLib::CEditUI* edit, float fallback, float& value);
    static bool str_2_EditUI(const std::wstring& text, DuiLib::CEditUI* edit);
    static std::wstring EditUI_2_str(DuiLib::CEditUI* edit);

    // The text conversions on their own (the edit forms use them); false for no number and for a
    // number the type cannot hold.
    static bool text_2_int32(const std::wstring& text, int& value);
    static bool text_2_float(const std::wstring& text, float& value);
    static std::wstring float_2_text(float value, int decimals);
};
