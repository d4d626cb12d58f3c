#include "SpinBoxUI_Custom.h"

#include <algorithm>
#include <cmath>

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"

namespace
{
SpinBoxUI_Custom::SInParam spinBoxUI_Custom_checked(const SpinBoxUI_Custom::SInParam& param)
{
    if (!(param.maximum >= param.minimum) || !(param.step > 0) || !std::isfinite(param.minimum) || !std::isfinite(param.maximum))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: spin box range " << param.minimum << " to " << param.maximum << " by " << param.step;
        return SpinBoxUI_Custom::SInParam{};
    }
    SpinBoxUI_Custom::SInParam checked = param;
    checked.decimals = std::clamp(param.decimals, 0, 6);
    return checked;
}
} // namespace

SpinBoxUI_Custom::SpinBoxUI_Custom() : SpinBoxUI_Custom(SInParam{}) {}

SpinBoxUI_Custom::SpinBoxUI_Custom(const SInParam& param)
    : m_param(spinBoxUI_Custom_checked(param)), m_edit(EditUI_Custom::create_instance(nullptr)), m_down(new ButtonUI_Custom()),
      m_up(new ButtonUI_Custom())
{
    m_edit->SetFixedWidth(QuillmoorLook::SpinBox_EditWidth);
    m_down->SetText(L"-");
    m_up->SetText(L"+");
    for (DuiLib::CButtonUI* button : {m_down, m_up})
    {
        button->SetFixedWidth(QuillmoorLook::SpinBox_ButtonWidth);
        button->SetFixedHeight(QuillmoorLook::Control_Height);
        button->SetTextPadding(RECT{0, 0, 0, 0});
    }
    Add(m_edit);
    Add(m_down);
    Add(m_up);
    SetFixedWidth(QuillmoorLook::SpinBox_EditWidth + 2 * QuillmoorLook::SpinBox_ButtonWidth);
    SetFixedHeight(QuillmoorLook::Control_Height);
    for (DuiLib::CControlUI* part : {static_cast<DuiLib::CControlUI*>(m_edit), static_cast<DuiLib::CControlUI*>(m_down),
                                     static_cast<DuiLib::CControlUI*>(m_up)})
        part->OnNotify += DuiLib::MakeDelegate(this, &SpinBoxUI_Custom::spinBox_onNotify);
    m_value = spinBox_fit(0);
    spinBox_show();
}

SpinBoxUI_Custom::~SpinBoxUI_Custom() = default;

LPCTSTR SpinBoxUI_Custom::GetClass() const
{
    return L"SpinBoxUI_Custom";
}

SpinBoxUI_Custom* SpinBoxUI_Custom::create_instance(DuiLib::CPaintManagerUI*, const SInParam& param)
{
    return new SpinBoxUI_Custom(param);
}

double SpinBoxUI_Custom::spinBox_fit(double candidate) const
{
    const double scale = std::pow(10.0, m_param.decimals);
    const double rounded = std::round(candidate * scale) / scale;
    return std::clamp(rounded, m_param.minimum, m_param.maximum);
}

void SpinBoxUI_Custom::spinBox_show()
{
    EditUI_Custom::float_2_EditUI(static_cast<float>(m_value), m_edit, m_param.decimals);
}

bool SpinBoxUI_Custom::value(double newValue)
{
    if (!Quillmoor_OnUiThread(this, "SpinBoxUI_Custom::value"))
        return false;
    if (!std::isfinite(newValue))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the spin box value is not a number";
        return false;
    }
    m_value = spinBox_fit(newValue);
    spinBox_show();
    return true;
}

bool SpinBoxUI_Custom::custom_enable(bool enable)
{
    if (!Quillmoor_OnUiThread(this, "SpinBoxUI_Custom::custom_enable"))
        return false;
    SetEnabled(enable);
    m_edit->SetEnabled(enable);
    m_down->SetEnabled(enable);
    m_up->SetEnabled(enable);
    return true;
}

void SpinBoxUI_Custom::spinBox_userValue(double candidate)
{
    const double previous = m_value;
    m_value = spinBox_fit(candidate);
    spinBox_show();
    if (m_value != previous)
        invoke_RunAction(Action_ValueChanged, this, nullptr);
}

bool SpinBoxUI_Custom::spinBox_onNotify(void* param)
{
    auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
    if (!msg)
        return true;
    if (msg->pSender == m_up && msg->sType == DUI_MSGTYPE_CLICK)
        spinBox_userValue(m_value + m_param.step);
    else if (msg->pSender == m_down && msg->sType == DUI_MSGTYPE_CLICK)
        spinBox_userValue(m_value - m_param.step);
    else if (msg->pSender == m_edit && (msg->sType == DUI_MSGTYPE_KILLFOCUS || msg->sType == DUI_MSGTYPE_RETURN))
    {
        float typed = 0;
        if (EditUI_Custom::text_2_float(m_edit->GetText().str(), typed))
            spinBox_userValue(typed);
        else
            spinBox_show();
    }
    return true;
}
