#pragma once
// The rule of every page that stores an edit's value when the edit loses the focus: the page fills
// the edit through this helper with the exact value and its shown form, and reads it back through
// it. While the edit still holds the text the page showed, it stands for the exact value that text
// was made from, and its "killfocus" stores nothing; so a length shown rounded in another unit
// (100 mm as "3.94" in) is never written back rounded (100.076 mm). Only a changed text is
// converted, with the page's fallback for a text that is no number.
#include <cstdint>
#include <optional>
#include <string>

namespace DuiLib
{
class CEditUI;
} // namespace DuiLib

class EditShownValue
{
public:
    // How the value is shown: a length stored in millimetres and shown in the operator's length
    // unit, or a number shown as it is; decimals of a shown float (0 to 9).
    struct SForm
    {
        bool length = false;
        int decimals = 2;
    };
    static SForm Form_Length(int decimals = 2) { return SForm{.length = true, .decimals = decimals}; }
    static SForm Form_Plain(int decimals = 2) { return SForm{.length = false, .decimals = decimals}; }

    EditShownValue() = default;
    EditShownValue(DuiLib::CEditUI* edit, SForm form) : m_edit(edit), m_form(form) {}

    // Shows the value in its form; the shown text and the value become the reference. False
    // (logged) without an edit.
    bool show_float(float value);
    bool show_int32(int32_t value);

    // True when the edit's text is no longer the reference text.
    bool changed() const;
    // The value the edit stands for: the exact reference while unchanged; else the typed text
    // converted back (fallback, in the shown unit, for a text that is no number). A typed number the
    // stored type cannot hold (beyond a float once in millimetres, beyond a 32-bit integer, infinity)
    // is refused: "failure" is logged with the text, the edit shows the reference again, and the
    // readers give nothing, the getters the reference.
    std::optional<float> float_read(float fallback) const;
    std::optional<int32_t> int32_read(int32_t fallback) const;
    // A float edit whose value an integer field stores: the float as float_read reads it, truncated
    // toward zero. A truncated value beyond a 32-bit integer is refused as above.
    std::optional<int32_t> float_truncated_int32_read(float fallback) const;
    float float_get(float fallback) const;
    int32_t int32_get(int32_t fallback) const;
    // As the pages that read an integer as _wtoi does: the reference while unchanged, else the number
    // at the start of the text ("1.5" is 1; 0 without one, and 0 without an edit). A number beyond a
    // 32-bit integer is refused as above: the reader gives nothing, the getter the reference.
    std::optional<int32_t> int32_prefix_read() const;
    int32_t int32_prefix_get() const;
    // For a value the page cannot store (its own conversion would not fit): logs "failure" with the
    // typed text and shows the reference again.
    void refuse(const char* why) const;
    // After the page stored a value: the edit shows it in its form, and it becomes the reference.
    void accept_float(float stored);
    void accept_int32(int32_t stored);

    DuiLib::CEditUI* edit() const { return m_edit; }

private:
    std::wstring text_get() const;

    DuiLib::CEditUI* m_edit = nullptr;
    SForm m_form;
    // Exact for every float and every 32-bit integer.
    double m_value = 0.0;
    std::wstring m_shown;
};
