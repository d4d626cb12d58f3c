#pragma once
// A slider that shows one range (say -100 to 100 in steps of 1) and stands for a value in another
// (-1.0 to 1.0): the shown number maps linearly onto the value. A move by the user fires action 1 of
// its run-action signal; a value set by code fires nothing.
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"
#include "UIControls.h"

class SliderBar_Custom : public DuiLib::CHorizontalLayoutUI, public ISignal_RunAction_T<int, SliderBar_Custom*, void*>
{
public:
    static constexpr int Action_ValueChanged = 1;
    struct SInParam
    {
        double shownMinimum = 0;
        double shownMaximum = 100;
        double step = 1;
        // Decimals of the shown number (0 to 6).
        int decimals = 0;
        double valueMinimum = 0;
        double valueMaximum = 100;
        // The shown number beside the slider.
        bool showValue = true;
        // The ends of the shown range on either side of the slider.
        bool showRange = false;
    };
    static SInParam inParam_create() { return SInParam{}; }
    // An empty shown range, a step not above 0 or an empty value range is logged and replaced by the
    // default.
    static SliderBar_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const SInParam& param);

    SliderBar_Custom();
    explicit SliderBar_Custom(const SInParam& param);
    LPCTSTR GetClass() const override;

    // The value (in the value range) the slider stands for.
    double actual_value() const;
    // Moves the slider to the step nearest the value (kept within the value range); false (logged)
    // for no number.
    bool actual_value(double value);
    // The number shown.
    double shown_value() const;
    bool custom_enable(bool enable);
    const SInParam& inParam() const { return m_param; }

    DuiLib::CSliderUI* slider_get() const { return m_slider; }
    DuiLib::CLabelUI* valueLabel_get() const { return m_valueLabel; }

private:
    bool sliderBar_onNotify(void* param);
    void sliderBar_show();

    SInParam m_param;
    int m_steps = 100;
    DuiLib::CLabelUI* m_minimumLabel = nullptr;
    DuiLib::CSliderUI* m_slider;
    DuiLib::CLabelUI* m_maximumLabel = nullptr;
    DuiLib::CLabelUI* m_valueLabel = nullptr;
};
