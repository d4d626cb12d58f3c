#include "X_PositionAfterPrint_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"

X_PositionAfterPrint_Control::X_PositionAfterPrint_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
}

X_PositionAfterPrint_Control::~X_PositionAfterPrint_Control()
{
    Notifier_Remove();
}

bool X_PositionAfterPrint_Control::Initialize(const SInput& input)
{
    KLOG_SCOPE();
    m_input = input;
    m_modeLabel = DUI_Helper::label_create(m_pm, m_input.label, true);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_modeLabel);
    m_modeCombo = ComboUI_Custom::create_instance_int(m_pm, m_input.modes);
    m_positionLabel = DUI_Helper::label_create(m_pm, m_input.position, true);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_positionLabel);
    m_positionEdit = DUI_Helper::editBox_create(m_pm, true);
    if (!m_modeLabel || !m_modeCombo || !m_positionLabel || !m_positionEdit)
    {
        KLOG(Error) << "failure: the position-after-print controls";
        return false;
    }
    m_positionValue = EditShownValue(m_positionEdit, EditShownValue::Form_Length(2));

    m_grid = new GridLayoutUI(2);
    m_grid->SetChildPadding(8);
    m_grid->SetInset(RECT{0, 0, 0, 0});
    m_grid->gridLayout_get().IsSameSize_ColumnWidth(true);
    m_grid->AddData(m_modeLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_grid->AddData(m_modeCombo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(m_positionLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_grid->AddData(m_positionEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool X_PositionAfterPrint_Control::Update_Visible_by_Mode()
{
    KLOG_SCOPE();
    if (!m_grid)
    {
        KLOG(Error) << "failure: the control was not initialised";
        return false;
    }
    const bool target = ComboUI_Custom::selected_int(m_modeCombo) == Mode_TargetPosition;
    m_positionLabel->SetVisible(target);
    m_positionEdit->SetVisible(target);
    m_grid->Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    invoke_RunAction(Action_SizeChanged, this, nullptr);
    return true;
}

void X_PositionAfterPrint_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    const bool modePicked = msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_modeCombo;
    // An edit left as it was shown stands for the owner's exact value: reporting it would store the
    // rounded text.
    const bool positionLeft =
        msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_positionEdit && m_positionValue.changed();
    if (!modePicked && !positionLeft)
        return;
    Update_Visible_by_Mode();
    invoke_RunAction(Action_ValueChanged, this, nullptr);
}
