#pragma once
// The CMYK sub-page of the colour template page: the global gamma with its switch, the C, M, Y and K
// gammas, brightness, contrast, saturation and remove-black. It keeps no record: the owner writes the
// sliders after making it and reads them all back on its action 1 (a value changed).
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
class SliderBar_Custom;

class RipParam_CMYK_Control : public DuiLib::CContainerUI,
                              public DuiLib::INotifyUI,
                              public ICustomNotifier,
                              public ISignal_RunAction_T<int, RipParam_CMYK_Control*, void*>
{
public:
    explicit RipParam_CMYK_Control(DuiLib::CPaintManagerUI* pm);
    ~RipParam_CMYK_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_colorAdjust();
    bool Initialize_Layout_main();
    // The switch decides which gammas can be changed: ticked, the global one; else C, M, Y and K.
    bool gamma_enable_update();
    // A slider moved by the user: the page's action 1.
    bool SliderBar_Custom_RunAction(int action, SliderBar_Custom* sender, void* param);
    // "selectchanged" of the switch: gamma_enable_update, then action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The controls, read and written by the owner.
    CheckBoxUI_Custom* m_gamma_global_enable = nullptr;
    DuiLib::CLabelUI* m_gamma_global_label = nullptr;
    SliderBar_Custom* m_gamma_global = nullptr;
    DuiLib::CLabelUI* m_gamma_c_label = nullptr;
    SliderBar_Custom* m_gamma_c = nullptr;
    DuiLib::CLabelUI* m_gamma_m_label = nullptr;
    SliderBar_Custom* m_gamma_m = nullptr;
    DuiLib::CLabelUI* m_gamma_y_label = nullptr;
    SliderBar_Custom* m_gamma_y = nullptr;
    DuiLib::CLabelUI* m_gamma_k_label = nullptr;
    SliderBar_Custom* m_gamma_k = nullptr;
    DuiLib::CLabelUI* m_brightness_label = nullptr;
    SliderBar_Custom* m_brightness = nullptr;
    DuiLib::CLabelUI* m_contrast_label = nullptr;
    SliderBar_Custom* m_contrast = nullptr;
    DuiLib::CLabelUI* m_saturation_label = nullptr;
    SliderBar_Custom* m_saturation = nullptr;
    DuiLib::CLabelUI* m_removeBlack_label = nullptr;
    SliderBar_Custom* m_removeBlack = nullptr;

private:
    SliderBar_Custom* slider_create(double shownMinimum, double shownMaximum, double step, int decimals, double valueMinimum,
                                    double valueMaximum);
    void controls_clear();

    DuiLib::CPaintManagerUI* m_pm;
    GroupBoxUI_Custom* m_gamma_group = nullptr;
    GroupBoxUI_Custom* m_color_group = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
