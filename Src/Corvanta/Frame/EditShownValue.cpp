/*
 * Keeps an edit's text paired with the exact value it was made from, so that reading an untouched
 * edit gives that value back without a conversion. The show functions set both halves of the pair
 * together; the readers compare the present text with the stored one and convert it if it differs.
 * A number that does not fit goes to refuse, which puts the reference text back. The getters wrap
 * the readers and turn a refusal into the reference value.
 */
#include "EditShownValue.h"

#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "GeneralUnitHelper.h"
#include "NumberFit.h"
#include "StringUtils.h"

bool EditShownValue::show_float(float value)
{
    KLOG_SCOPE();
    const float shown = m_form.length ? GeneralUnitHelper::Millimeter_2_CurrentUnitValue(value) : value;
    if (!EditUI_Custom::float_2_EditUI(shown, m_edit, m_form.decimals))
    {
        KLOG(Error) << "failure: the value was not shown";
        return false;
    }
    m_value = value;
    // Read back from the edit rather than formatted here, so that changed() later compares with
    // exactly what the control holds.
    m_shown = text_get();
    return true;
}

bool EditShownValue::show_int32(int32_t value)
{
    KLOG_SCOPE();
    if (!EditUI_Custom::int32_2_EditUI(value, m_edit))
    {
        KLOG(Error) << "failure: the value was not shown";
        return false;
    }
    m_value = value;
    m_shown = text_get();
    return true;
}

std::wstring EditShownValue::text_get() const
{
    return EditUI_Custom::EditUI_2_str(m_edit);
}

bool EditShownValue::changed() const
{
    // Without an edit nothing counts as changed, so float_read and int32_read then return the
    // reference.
    return m_edit && text_get() != m_shown;
}

std::optional<float> EditShownValue::float_read(float fallback) const
{
    if (!changed())
        return static_cast<float>(m_value);
    float typed = fallback;
    switch (NumberFit::text_2_float(text_get(), typed))
    {
    case NumberFit::ERead::Number:
        break;
    case NumberFit::ERead::NoNumber:
        // Set again so that the result does not depend on what the conversion left in typed.
        typed = fallback;
        break;
    case NumberFit::ERead::OutOfRange:
        refuse("beyond a float");
        return std::nullopt;
    }
    if (!m_form.length)
        return typed;
    // In millimetres a length typed in a larger unit may leave the float's range.
    float mm = 0.0f;
    // Multiplied as double so that the range test sees the whole product: 1e38 typed in inches is
    // 2.54e39 mm, beyond the float limit of about 3.4e38.
    if (!NumberFit::double_2_float(static_cast<double>(typed) * GeneralUnitHelper::Millimeter_Per_Current(), mm))
    {
        refuse("beyond a float in millimetres");
        return std::nullopt;
    }
    return mm;
}

std::optional<int32_t> EditShownValue::int32_read(int32_t fallback) const
{
    if (!changed())
        return static_cast<int32_t>(m_value);
    int32_t typed = fallback;
    switch (NumberFit::text_2_int32(text_get(), typed))
    {
    case NumberFit::ERead::Number:
        return typed;
    case NumberFit::ERead::NoNumber:
        return fallback;
    case NumberFit::ERead::OutOfRange:
        break;
    }
    refuse("beyond a 32-bit integer");
    return std::nullopt;
}

std::optional<int32_t> EditShownValue::float_truncated_int32_read(float fallback) const
{
    const std::optional<float> typed = float_read(fallback);
    if (!typed)
        return std::nullopt;
    int32_t truncated = 0;
    // Cut, not rounded: 2.9 gives 2 and -2.9 gives -2.
    if (!NumberFit::double_truncated_2_int32(*typed, truncated))
    {
        refuse("beyond a 32-bit integer");
        return std::nullopt;
    }
    return truncated;
}

float EditShownValue::float_get(float fallback) const
{
    return float_read(fallback).value_or(static_cast<float>(m_value));
}

int32_t EditShownValue::int32_get(int32_t fallback) const
{
    return int32_read(fallback).value_or(static_cast<int32_t>(m_value));
}

std::optional<int32_t> EditShownValue::int32_prefix_read() const
{
    // Tested first, because changed() is false without an edit and the reference would be returned
    // instead of 0.
    if (!m_edit)
        return 0;
    if (!changed())
        return static_cast<int32_t>(m_value);
    int32_t typed = 0;
    switch (NumberFit::prefix_2_int32(text_get(), typed))
    {
    case NumberFit::ERead::Number:
        return typed;
    case NumberFit::ERead::NoNumber:
        return 0;
    case NumberFit::ERead::OutOfRange:
        break;
    }
    refuse("beyond a 32-bit integer");
    return std::nullopt;
}

int32_t EditShownValue::int32_prefix_get() const
{
    return int32_prefix_read().value_or(static_cast<int32_t>(m_value));
}

void EditShownValue::refuse(const char* why) const
{
    KLOG_SCOPE();
    // Logged before the edit is overwritten, since the typed text is lost after that.
    KLOG(Error) << "failure: \"" << StringUtils::wstring_2_string(text_get()) << "\" is not stored, " << why;
    if (m_edit)
        EditUI_Custom::str_2_EditUI(m_shown, m_edit);
}

void EditShownValue::accept_float(float stored)
{
    show_float(stored);
}

void EditShownValue::accept_int32(int32_t stored)
{
    show_int32(stored);
}
