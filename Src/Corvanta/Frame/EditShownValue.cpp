#include "EditShownValue.h"

#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "GeneralUnitHelper.h"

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
    return m_edit && text_get() != m_shown;
}

float EditShownValue::float_get(float fallback) const
{
    if (!changed())
        return static_cast<float>(m_value);
    const float typed = EditUI_Custom::EditUI_2_float(m_edit, fallback);
    return m_form.length ? GeneralUnitHelper::CurrentUnitValue_2_Millimeter(typed) : typed;
}

int32_t EditShownValue::int32_get(int32_t fallback) const
{
    if (!changed())
        return static_cast<int32_t>(m_value);
    int typed = fallback;
    if (!EditUI_Custom::text_2_int32(text_get(), typed))
        return fallback;
    return typed;
}

void EditShownValue::accept_float(float stored)
{
    m_value = stored;
    m_shown = text_get();
}

void EditShownValue::accept_int32(int32_t stored)
{
    m_value = stored;
    m_shown = text_get();
}
