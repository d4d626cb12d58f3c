/*
 * Puts nine sliders and one check box on a fixed-size page and reports the user's changes to the
 * owner. The constructor runs Initialize, which makes the controls, gives them starting values,
 * nests them in grids and registers for notifications last. Slider changes come in through a
 * connected callback and the check box through Notify; both leave as the same signal, which
 * carries the page but no value. The check box also decides which gamma sliders accept input.
 */
#include "RipParam_CMYK_Control.h"

#include <boost/bind/bind.hpp>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "RipPage_Kit.h"
#include "GroupBoxUI_Custom.h"
#include "SliderBar_Custom.h"
#include "UIControls.h"

namespace
{
// A group box around a grid, sized to the grid.
void cmykPage_group_fill(GroupBoxUI_Custom* group, GridLayoutUI* grid)
{
    // The rows must already be in the grid, because its size is fixed from what it holds at this
    // moment.
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    group->Add(grid);
    DUI_Helper::adjust_fixed_size(group, grid->PreferredContainerSize());
}

void cmykPage_row_add(GridLayoutUI* grid, DuiLib::CControlUI* label, DuiLib::CControlUI* slider)
{
    // Cells are taken in the order of adding, so the label must come first to land in the left
    // column.
    grid->AddData(label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    grid->AddData(slider, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
}
} // namespace

RipParam_CMYK_Control::RipParam_CMYK_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    // The controls exist when the constructor returns, so the owner can write to the public
    // pointers straight away.
    Initialize();
}

RipParam_CMYK_Control::~RipParam_CMYK_Control()
{
    // Counterpart of Notifier_Add in Initialize: a destroyed page must no longer be called with
    // notifications.
    Notifier_Remove();
}

void RipParam_CMYK_Control::controls_clear()
{
    // Only the pointers are reset; no control is deleted here. The null checks in
    // gamma_enable_update and Notify rely on this starting state.
    m_gamma_global_enable = nullptr;
    m_gamma_global_label = m_gamma_c_label = m_gamma_m_label = m_gamma_y_label = m_gamma_k_label = nullptr;
    m_gamma_global = m_gamma_c = m_gamma_m = m_gamma_y = m_gamma_k = nullptr;
    m_brightness_label = m_contrast_label = m_saturation_label = m_removeBlack_label = nullptr;
    m_brightness = m_contrast = m_saturation = m_removeBlack = nullptr;
    m_gamma_group = m_color_group = nullptr;
    m_grid = nullptr;
}

bool RipParam_CMYK_Control::Initialize()
{
    KLOG_SCOPE();
    controls_clear();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    // The order matters from here: the layout creates m_grid out of finished controls, and the
    // page then takes its size from the filled grid.
    Initialize_Layout_main();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    // Registered last, so Notify cannot meet a half-built page.
    Notifier_Add();
    return true;
}

SliderBar_Custom* RipParam_CMYK_Control::slider_create(double shownMinimum, double shownMaximum, double step, int decimals,
                                                       double valueMinimum, double valueMaximum)
{
    // A slider has two ranges, the numbers it shows and the values the code reads and writes.
    // Brightness, for example, shows -100 to 100 while its actual value runs from -1.0 to 1.0.
    SliderBar_Custom::SInParam param = SliderBar_Custom::inParam_create();
    param.shownMinimum = shownMinimum;
    param.shownMaximum = shownMaximum;
    param.step = step;
    param.decimals = decimals;
    param.valueMinimum = valueMinimum;
    param.valueMaximum = valueMaximum;
    param.showValue = true;
    param.showRange = false;
    SliderBar_Custom* slider = SliderBar_Custom::create_instance(m_pm, param);
    // The callback holds this page as a raw pointer, so a slider must not signal after the page is
    // gone.
    slider->connect_RunAction(
        boost::bind(&RipParam_CMYK_Control::SliderBar_Custom_RunAction, this, boost::placeholders::_1, boost::placeholders::_2, boost::placeholders::_3));
    return slider;
}

bool RipParam_CMYK_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Every control is made here and parented by the layout; nothing below can fail.
    m_gamma_group = GroupBoxUI_Custom::create_instance(m_pm, L"gamma");
    m_gamma_global_enable = CheckBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringResource(177));
    m_gamma_global_label = RipPage_Kit::label_create(m_pm, L"CMYK");
    // For the gammas both ranges are 0 to 10, with steps of 0.1 and one decimal, so the number
    // shown is the gamma itself.
    m_gamma_global = slider_create(0, 10, 0.1, 1, 0, 10);
    m_gamma_c_label = RipPage_Kit::label_create(m_pm, L"C");
    m_gamma_c = slider_create(0, 10, 0.1, 1, 0, 10);
    m_gamma_m_label = RipPage_Kit::label_create(m_pm, L"M");
    m_gamma_m = slider_create(0, 10, 0.1, 1, 0, 10);
    m_gamma_y_label = RipPage_Kit::label_create(m_pm, L"Y");
    m_gamma_y = slider_create(0, 10, 0.1, 1, 0, 10);
    m_gamma_k_label = RipPage_Kit::label_create(m_pm, L"K");
    m_gamma_k = slider_create(0, 10, 0.1, 1, 0, 10);
    Initialize_Control_colorAdjust();
    m_removeBlack_label = RipPage_Kit::label_create(m_pm, CC_LocalString().StringConnect({368, 40}));
    // One-sided, unlike the colour adjustments: it shows 0 to 100 for an actual value of 0 to 1.0.
    m_removeBlack = slider_create(0, 100, 1, 0, 0, 1.0);

    // Neutral starting values: a gamma of 1.0 and an adjustment of 0.0. They stand until the owner
    // writes its own.
    m_gamma_global_enable->SetCheck(true, false);
    for (SliderBar_Custom* gamma : {m_gamma_global, m_gamma_c, m_gamma_m, m_gamma_y, m_gamma_k})
        gamma->actual_value(1.0);
    for (SliderBar_Custom* adjust : {m_brightness, m_contrast, m_saturation, m_removeBlack})
        adjust->actual_value(0.0);
    // Brings the enabled states in line with the tick just set: the global slider on, the four
    // channel sliders off.
    return gamma_enable_update();
}

bool RipParam_CMYK_Control::Initialize_Control_colorAdjust()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_color_group = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({67, 12}));
    m_brightness_label = RipPage_Kit::label_create(m_pm, texts.StringResource(46));
    // All three adjustments share these ranges, with zero, meaning no change, in the middle.
    m_brightness = slider_create(-100, 100, 1, 0, -1.0, 1.0);
    m_contrast_label = RipPage_Kit::label_create(m_pm, texts.StringResource(80));
    m_contrast = slider_create(-100, 100, 1, 0, -1.0, 1.0);
    m_saturation_label = RipPage_Kit::label_create(m_pm, texts.StringResource(385));
    m_saturation = slider_create(-100, 100, 1, 0, -1.0, 1.0);
    return true;
}

bool RipParam_CMYK_Control::Initialize_Layout_main()
{
    auto* gammaGrid = new GridLayoutUI(2);
    gammaGrid->Spacing(8, 4);
    // Spans both columns, so the next label starts in the left one again. With the five pairs
    // below this fills 2 + 10 = 12 cells, or six rows.
    gammaGrid->AddData(GridData(m_gamma_global_enable, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 2, 1));
    cmykPage_row_add(gammaGrid, m_gamma_global_label, m_gamma_global);
    cmykPage_row_add(gammaGrid, m_gamma_c_label, m_gamma_c);
    cmykPage_row_add(gammaGrid, m_gamma_m_label, m_gamma_m);
    cmykPage_row_add(gammaGrid, m_gamma_y_label, m_gamma_y);
    cmykPage_row_add(gammaGrid, m_gamma_k_label, m_gamma_k);
    cmykPage_group_fill(m_gamma_group, gammaGrid);

    auto* colorGrid = new GridLayoutUI(2);
    colorGrid->Spacing(8, 4);
    cmykPage_row_add(colorGrid, m_brightness_label, m_brightness);
    cmykPage_row_add(colorGrid, m_contrast_label, m_contrast);
    cmykPage_row_add(colorGrid, m_saturation_label, m_saturation);
    cmykPage_group_fill(m_color_group, colorGrid);

    // This row has no group box and does not go through cmykPage_group_fill, so its size is fixed
    // by hand below.
    auto* removeBlackRow = new GridLayoutUI(2);
    removeBlackRow->Spacing(8, 4);
    cmykPage_row_add(removeBlackRow, m_removeBlack_label, m_removeBlack);
    DUI_Helper::set_fixed_size(removeBlackRow, removeBlackRow->PreferredContainerSize());

    // Kept as a member because Initialize still needs it, to size the page and to add it.
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(m_gamma_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(m_color_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(removeBlackRow, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    return true;
}

bool RipParam_CMYK_Control::gamma_enable_update()
{
    if (!m_gamma_global_enable)
        return false;
    // One side is enabled and the other disabled, never both. Only the enabled state changes: the
    // values of the disabled sliders stay and can still be read. Whoever sets the check box
    // without a message must call this method, since Notify then does not run.
    const bool global = m_gamma_global_enable->GetCheck();
    m_gamma_global_label->SetEnabled(global);
    m_gamma_global->custom_enable(global);
    for (DuiLib::CLabelUI* label : {m_gamma_c_label, m_gamma_m_label, m_gamma_y_label, m_gamma_k_label})
        label->SetEnabled(!global);
    for (SliderBar_Custom* slider : {m_gamma_c, m_gamma_m, m_gamma_y, m_gamma_k})
        slider->custom_enable(!global);
    return true;
}

bool RipParam_CMYK_Control::SliderBar_Custom_RunAction(int action, SliderBar_Custom* /*sender*/, void* /*param*/)
{
    // Other slider actions end here. The moved slider is not passed on, so the owner has to read
    // them all.
    if (action == SliderBar_Custom::Action_ValueChanged)
        invoke_RunAction(1, this, nullptr);
    return true;
}

void RipParam_CMYK_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // A notifier hears messages from other controls in the window too, so the sender is compared
    // by pointer.
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && m_gamma_global_enable && msg.pSender == m_gamma_global_enable)
    {
        // The sliders are switched before the owner hears of it, so its handler finds the page in
        // its new state.
        gamma_enable_update();
        invoke_RunAction(1, this, nullptr);
    }
}
