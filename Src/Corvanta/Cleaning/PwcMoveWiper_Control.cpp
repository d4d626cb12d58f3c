#include "PwcMoveWiper_Control.h"

#include <cmath>
#include <limits>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"

PwcMoveWiper_Control::PwcMoveWiper_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcMoveWiper_Control::~PwcMoveWiper_Control()
{
    Notifier_Remove();
}

bool PwcMoveWiper_Control::Initialize()
{
    KLOG_SCOPE();
    m_distanceLabel = DUI_Helper::label_create(m_pm, CC_LocalString().StringResource(114) + L"(pulse)", true);
    m_distanceEdit = EditUI_Custom::create_instance(m_pm);
    if (!m_distanceLabel || !m_distanceEdit)
    {
        KLOG(Error) << "failure: the wiper move editor's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_distanceLabel);
    m_distance = EditShownValue(m_distanceEdit, EditShownValue::Form_Plain(0));
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{8, 8, 8, 8});
    grid->AddData(m_distanceLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(m_distanceEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, true);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PwcMoveWiper_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* move = dynamic_cast<PWCParam_Move_Wiper*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a wiper move step";
        return false;
    }
    move->m_distance_pulse = static_cast<float>(m_distance.int32_get(0));
    return true;
}

bool PwcMoveWiper_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const PWCParam_Move_Wiper*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a wiper move step";
        return false;
    }
    // Truncated toward zero; a stored value beyond the whole numbers (or not a number) shows the
    // nearest end (or 0) rather than an undefined conversion.
    const double pulses = std::trunc(static_cast<double>(move->distance_pulse()));
    int32_t shown = 0;
    if (pulses >= std::numeric_limits<int32_t>::max())
        shown = std::numeric_limits<int32_t>::max();
    else if (pulses <= std::numeric_limits<int32_t>::min())
        shown = std::numeric_limits<int32_t>::min();
    else if (!std::isnan(pulses))
        shown = static_cast<int32_t>(pulses);
    m_distance.show_int32(shown);
    return true;
}
