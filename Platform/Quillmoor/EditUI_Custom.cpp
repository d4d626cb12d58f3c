/*
 * Makes edits in the colours of the current look and converts between their text and numbers.
 * Number parsing goes through NumberFit, which separates a number, no number and a number out of
 * range; the text_2_ functions fold the last two into false, while the EditUI_2_ readers keep them
 * apart. The writers all end in str_2_EditUI, which holds the null and thread checks. Colours are
 * taken when the parameters and the edit are created, so look_use has to come first.
 */
#include "EditUI_Custom.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "CCustomBoostLog.h"
#include "NumberFit.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"
#include "StringUtils.h"


EditUI_Custom::EditUI_Custom() = default;

LPCTSTR EditUI_Custom::GetClass() const
{
    return L"EditUI_Custom";
}

EditUI_Custom::SInParam EditUI_Custom::inParam_create()
{
    SInParam param;
    param.textColor = QuillmoorLook::Colors().text;
    return param;
}

EditUI_Custom* EditUI_Custom::create_instance(DuiLib::CPaintManagerUI* pm)
{
    return create_instance(pm, inParam_create());
}

// Only the padding, text colour and text come from param; the other colours come from the palette
// in use now. Parameters kept from before a change of look therefore still carry the old text
// colour.
EditUI_Custom* EditUI_Custom::create_instance(DuiLib::CPaintManagerUI*, const SInParam& param)
{
    auto* edit = new EditUI_Custom();
    edit->SetTextPadding(param.textPadding);
    edit->SetTextColor(param.textColor);
    const QuillmoorLook::SColors& colors = QuillmoorLook::Colors();
    edit->SetDisabledTextColor(colors.textDisabled);
    // The native edit and the control get the same background, so the field does not change colour
    // while it is being typed in.
    edit->SetNativeEditBkColor(colors.field_bk);
    edit->SetBkColor(colors.field_bk);
    edit->SetBorderColor(colors.field_border);
    edit->SetFocusBorderColor(colors.field_focusBorder);
    edit->SetBorderSize(1);
    edit->SetFixedWidth(QuillmoorLook::Edit_Width);
    edit->SetFixedHeight(QuillmoorLook::Control_Height);
    edit->SetText(param.text.c_str());
    return edit;
}

bool EditUI_Custom::text_2_int32(const std::wstring& text, int& value)
{
    // Parsing goes into a local first, so on false the caller's value is untouched.
    int32_t parsed = 0;
    if (NumberFit::text_2_int32(text, parsed) != NumberFit::ERead::Number)
        return false;
    value = parsed;
    return true;
}

bool EditUI_Custom::text_2_float(const std::wstring& text, float& value)
{
    float parsed = 0;
    if (NumberFit::text_2_float(text, parsed) != NumberFit::ERead::Number)
        return false;
    value = parsed;
    return true;
}

std::wstring EditUI_Custom::float_2_text(float value, int decimals)
{
    // Infinity and NaN become a plain "0", without decimals whatever number was asked for.
    if (!std::isfinite(value))
        return L"0";
    decimals = std::max(0, std::min(decimals, 9));
    // Half away from zero at the last shown decimal, then printed exactly.
    const double scale = std::pow(10.0, decimals);
    // Rounding here matters because to_chars settles exact ties towards the even digit. 1.125 with
    // 2 decimals becomes 112.5, then 113, and prints "1.13", where to_chars alone would give
    // "1.12".
    double rounded = std::round(static_cast<double>(value) * scale) / scale;
    // -0.001 with 2 decimals rounds to -0.0, which compares equal to 0.0; the assignment drops the
    // sign.
    if (rounded == 0.0)
        rounded = 0.0; // no "-0.00"
    // The largest float has 39 digits before the point; with a sign, the point and 9 decimals that
    // makes 50 characters.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), rounded, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return L"0";
    return std::wstring(buffer, end);
}

bool EditUI_Custom::int32_2_EditUI(int value, DuiLib::CEditUI* edit)
{
    return str_2_EditUI(std::to_wstring(value), edit);
}

namespace
{
// The edit's number through the checked conversion: the fallback for no edit or no number, false
// (logged with the text) for a number the type cannot hold.
template <typename T>
bool EditUI_Custom_Read(DuiLib::CEditUI* edit, T fallback, T& value, NumberFit::ERead (*read)(std::wstring_view, T&),
                        const char* type)
{
    // The fallback goes in first, so each path that does not end in a number leaves value at the
    // fallback, the out-of-range one included.
    value = fallback;
    // A null edit counts as "no number", not as a failure, so it returns true and logs nothing.
    if (!edit)
        return true;
    const std::wstring text = edit->GetText().str();
    T parsed{};
    switch (read(text, parsed))
    {
    case NumberFit::ERead::Number:
        value = parsed;
        return true;
    case NumberFit::ERead::NoNumber:
        return true;
    case NumberFit::ERead::OutOfRange:
        break;
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure: \"" << StringUtils::wstring_2_string(text) << "\" is beyond " << type;
    return false;
}
} // namespace

int EditUI_Custom::EditUI_2_int32(DuiLib::CEditUI* edit)
{
    int value = 0;
    // The result is dropped on purpose of the simple form: "2147483648" is logged and reads as 0,
    // just like an empty edit.
    EditUI_2_int32(edit, 0, value);
    return value;
}

bool EditUI_Custom::EditUI_2_int32(DuiLib::CEditUI* edit, int fallback, int& value)
{
    return EditUI_Custom_Read(edit, fallback, value, &NumberFit::text_2_int32, "a 32-bit integer");
}

bool EditUI_Custom::float_2_EditUI(float value, DuiLib::CEditUI* edit, int decimals)
{
    return str_2_EditUI(float_2_text(value, decimals), edit);
}

float EditUI_Custom::EditUI_2_float(DuiLib::CEditUI* edit, float fallback)
{
    float value = fallback;
    // A number too large for a float gives the fallback here; callers that must notice this use
    // the form returning bool.
    EditUI_2_float(edit, fallback, value);
    return value;
}

bool EditUI_Custom::EditUI_2_float(DuiLib::CEditUI* edit, float fallback, float& value)
{
    return EditUI_Custom_Read(edit, fallback, value, &NumberFit::text_2_float, "a float");
}

bool EditUI_Custom::str_2_EditUI(const std::wstring& text, DuiLib::CEditUI* edit)
{
    if (!edit)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no edit to write to";
        return false;
    }
    if (!Quillmoor_OnUiThread(edit, "EditUI_Custom: write an edit"))
        return false;
    edit->SetText(text.c_str());
    return true;
}

// A null edit and an empty one both give an empty text.
std::wstring EditUI_Custom::EditUI_2_str(DuiLib::CEditUI* edit)
{
    return edit ? edit->GetText().str() : std::wstring();
}
