#include "SliderBar_Custom.h"

#include <algorithm>
#include <cmath>

#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"

namespace
{
SliderBar_Custom::SInParam sliderBar_Custom_checked(const SliderBar_Custom::SInParam& param)
{
    const bool finite = std::isfinite(param.shownMinimum) && std::isfinite(param.shownMaximum) && std::isfinite(param.step) &&
                        std::isfinite(param.valueMinimum) && std::isfinite(param.valueMaximum);
    if (!finite || !(param.shownMaximum > param.shownMinimum) || !(param.step > 0) || param.valueMaximum == param.valueMinimum)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: slider range " << param.shownMinimum << " to " << param.shownMaximum << " by " << param.step
                    << " over values " << param.valueMinimum << " to " << param.valueMaximum;
        return SliderBar_Custom::SInParam{};
    }
    SliderBar_Custom::SInParam checked = param;
    checked.decimals = std::clamp(param.decimals, 0, 6);
    return checked;
}

DuiLib::CLabelUI* sliderBar_Custom_label(const std::wstring& text)
{
    auto* label = new DuiLib::CLabelUI();
    label->SetText(text.c_str());
    label->SetTextStyle(DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    label->SetFixedWidth(QuillmoorLook::Slider_ValueWidth);
    label->SetFixedHeight(QuillmoorLook::Control_Height);
    return label;
}
} // namespace

SliderBar_Custom::SliderBar_Custom() : SliderBar_Custom(SInParam{}) {}

SliderBar_Custom::SliderBar_Custom(const SInParam& param) : m_param(sliderBar_Custom_checked(param)), m_slider(new DuiLib::CSliderUI())
{
    m_steps = std::max(1, static_cast<int>(std::lround((m_param.shownMaximum - m_param.shownMinimum) / m_param.step)));
    m_slider->SetMinValue(0);
    m_slider->SetMaxValue(m_steps);
    m_slider->SetChangeStep(1);
    m_slider->SetFixedWidth(QuillmoorLook::Slider_Width);
    m_slider->SetFixedHeight(QuillmoorLook::Control_Height);
    m_slider->SetBkColor(QuillmoorLook::Colors().track_bk);
    m_slider->SetForeColor(QuillmoorLook::Colors().track_fore);
    m_slider->SetThumbSize(SIZE{10, QuillmoorLook::Control_Height});
    int width = QuillmoorLook::Slider_Width;
    if (m_param.showRange)
    {
        m_minimumLabel = sliderBar_Custom_label(EditUI_Custom::float_2_text(static_cast<float>(m_param.shownMinimum), m_param.decimals));
        Add(m_minimumLabel);
        width += QuillmoorLook::Slider_ValueWidth;
    }
    Add(m_slider);
    if (m_param.showRange)
    {
        m_maximumLabel = sliderBar_Custom_label(EditUI_Custom::float_2_text(static_cast<float>(m_param.shownMaximum), m_param.decimals));
        Add(m_maximumLabel);
        width += QuillmoorLook::Slider_ValueWidth;
    }
    if (m_param.showValue)
    {
        m_valueLabel = sliderBar_Custom_label(L"");
        Add(m_valueLabel);
        width += QuillmoorLook::Slider_ValueWidth;
    }
    SetFixedWidth(width);
    SetFixedHeight(QuillmoorLook::Control_Height);
    m_slider->OnNotify += DuiLib::MakeDelegate(this, &SliderBar_Custom::sliderBar_onNotify);
    actual_value(m_param.valueMinimum);
}

LPCTSTR SliderBar_Custom::GetClass() const
{
    return L"SliderBar_Custom";
}

SliderBar_Custom* SliderBar_Custom::create_instance(DuiLib::CPaintManagerUI*, const SInParam& param)
{
    return new SliderBar_Custom(param);
}

double SliderBar_Custom::shown_value() const
{
    return std::min(m_param.shownMaximum, m_param.shownMinimum + m_slider->GetValue() * m_param.step);
}

double SliderBar_Custom::actual_value() const
{
    const double fraction = (shown_value() - m_param.shownMinimum) / (m_param.shownMaximum - m_param.shownMinimum);
    return m_param.valueMinimum + fraction * (m_param.valueMaximum - m_param.valueMinimum);
}

bool SliderBar_Custom::actual_value(double value)
{
    if (!Quillmoor_OnUiThread(this, "SliderBar_Custom::actual_value"))
        return false;
    if (!std::isfinite(value))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the slider value is not a number";
        return false;
    }
    const double low = std::min(m_param.valueMinimum, m_param.valueMaximum);
    const double high = std::max(m_param.valueMinimum, m_param.valueMaximum);
    const double fraction = (std::clamp(value, low, high) - m_param.valueMinimum) / (m_param.valueMaximum - m_param.valueMinimum);
    const double shown = m_param.shownMinimum + fraction * (m_param.shownMaximum - m_param.shownMinimum);
    m_slider->SetValue(std::clamp(static_cast<int>(std::lround((shown - m_param.shownMinimum) / m_param.step)), 0, m_steps));
    sliderBar_show();
    return true;
}

bool SliderBar_Custom::custom_enable(bool enable)
{
    if (!Quillmoor_OnUiThread(this, "SliderBar_Custom::custom_enable"))
        return false;
    SetEnabled(enable);
    for (DuiLib::CControlUI* part : {static_cast<DuiLib::CControlUI*>(m_minimumLabel), static_cast<DuiLib::CControlUI*>(m_slider),
                                     static_cast<DuiLib::CControlUI*>(m_maximumLabel), static_cast<DuiLib::CControlUI*>(m_valueLabel)})
    {
        if (part)
            part->SetEnabled(enable);
    }
    return true;
}

void SliderBar_Custom::sliderBar_show()
{
    if (m_valueLabel)
        m_valueLabel->SetText(EditUI_Custom::float_2_text(static_cast<float>(shown_value()), m_param.decimals).c_str());
}

bool SliderBar_Custom::sliderBar_onNotify(void* param)
{
    auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
    if (msg && msg->pSender == m_slider && msg->sType == DUI_MSGTYPE_VALUECHANGED)
    {
        sliderBar_show();
        invoke_RunAction(Action_ValueChanged, this, nullptr);
    }
    return true;
}
