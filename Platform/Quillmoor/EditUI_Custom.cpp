#include "EditUI_Custom.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>

#include "CCustomBoostLog.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"

namespace
{
// The text without surrounding spaces, as narrow ASCII; false when a character is not ASCII.
bool editUI_Custom_ascii(const std::wstring& text, std::string& out)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::iswspace(static_cast<wint_t>(text[begin])))
        ++begin;
    while (end > begin && std::iswspace(static_cast<wint_t>(text[end - 1])))
        --end;
    out.clear();
    for (size_t index = begin; index < end; ++index)
    {
        if (text[index] < 0 || text[index] > 0x7F)
            return false;
        out.push_back(static_cast<char>(text[index]));
    }
    // from_chars takes no leading plus.
    if (out.size() > 1 && out[0] == '+' && out[1] != '-')
        out.erase(0, 1);
    return !out.empty();
}
} // namespace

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

EditUI_Custom* EditUI_Custom::create_instance(DuiLib::CPaintManagerUI*, const SInParam& param)
{
    auto* edit = new EditUI_Custom();
    edit->SetTextPadding(param.textPadding);
    edit->SetTextColor(param.textColor);
    const QuillmoorLook::SColors& colors = QuillmoorLook::Colors();
    edit->SetDisabledTextColor(colors.textDisabled);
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
    std::string ascii;
    if (!editUI_Custom_ascii(text, ascii))
        return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return false;
    value = parsed;
    return true;
}

bool EditUI_Custom::text_2_float(const std::wstring& text, float& value)
{
    std::string ascii;
    if (!editUI_Custom_ascii(text, ascii))
        return false;
    float parsed = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed, std::chars_format::general);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::wstring EditUI_Custom::float_2_text(float value, int decimals)
{
    if (!std::isfinite(value))
        return L"0";
    decimals = std::max(0, std::min(decimals, 9));
    // Half away from zero at the last shown decimal, then printed exactly.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(static_cast<double>(value) * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0.00"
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

int EditUI_Custom::EditUI_2_int32(DuiLib::CEditUI* edit)
{
    int value = 0;
    if (!edit || !text_2_int32(edit->GetText().str(), value))
        return 0;
    return value;
}

bool EditUI_Custom::float_2_EditUI(float value, DuiLib::CEditUI* edit, int decimals)
{
    return str_2_EditUI(float_2_text(value, decimals), edit);
}

float EditUI_Custom::EditUI_2_float(DuiLib::CEditUI* edit, float fallback)
{
    float value = fallback;
    if (!edit || !text_2_float(edit->GetText().str(), value))
        return fallback;
    return value;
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

std::wstring EditUI_Custom::EditUI_2_str(DuiLib::CEditUI* edit)
{
    return edit ? edit->GetText().str() : std::wstring();
}
