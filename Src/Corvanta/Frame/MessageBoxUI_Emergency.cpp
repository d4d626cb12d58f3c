#include "MessageBoxUI_Emergency.h"

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "DUI_Helper.h"
#include "EScanDirection_Z.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

MessageBoxUI_Emergency::MessageBoxUI_Emergency(const MessageBoxUI::SParam& param) : WindowImplBase_Custom(false), m_param(param) {}

MessageBoxUI_Emergency::~MessageBoxUI_Emergency() = default;

bool MessageBoxUI_Emergency::Initialize()
{
    KLOG_SCOPE();
    m_result = MessageBoxUI::Result_None;
    m_corner = SIZE{10, 10};
    DuiLib::CPaintManagerUI* pm = &m_pm;
    MessageBoxUI::Initialize_Control_title(pm, m_param.title, m_titleLabel, m_closeButton, m_separator);
    m_closeButton->SetName(L"MessageBoxUI_Emergency_Close");
    MessageBoxUI::Initialize_Control_body(pm, m_param, m_textLabel, m_okButton, m_cancelButton);
    if (GC_Helper::AxisParam().AxisCommon_z().zEnable)
    {
        m_moveDown = ButtonUI_Custom::create_instance(pm, CC_LocalString().StringResource(178));
        m_moveUp = ButtonUI_Custom::create_instance(pm, CC_LocalString().StringResource(179));
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the emergency box's layout";
        return false;
    }
    for (ButtonUI_Custom* button : {m_moveUp, m_moveDown})
    {
        if (button)
            button->OnEvent += DuiLib::MakeDelegate(this, &MessageBoxUI_Emergency::OnHandleButtonEvent);
    }
    return true;
}

bool MessageBoxUI_Emergency::Initialize_Layout()
{
    m_mainGrid = MessageBoxUI::Grid_Root_create(m_corner);
    m_titleRow = MessageBoxUI::Initialize_Layout_title(m_titleLabel, m_closeButton, m_separator);
    if (m_titleRow)
        m_mainGrid->AddData(m_titleRow, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    if (!Initialize_Layout_content())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the emergency box's content";
        return false;
    }
    m_mainGrid->AddData(m_content, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, true);
    if (m_moveUp || m_moveDown)
    {
        m_moveGrid = MessageBoxUI::Grid_Buttons_create({m_moveUp, m_moveDown});
        m_mainGrid->AddData(m_moveGrid, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, true);
    }
    m_buttonGrid = MessageBoxUI::Grid_Buttons_create({m_okButton, m_cancelButton});
    m_mainGrid->AddData(m_buttonGrid, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

bool MessageBoxUI_Emergency::Initialize_Layout_content()
{
    m_content = MessageBoxUI::Grid_Content_create(&m_pm, m_textLabel);
    return m_content != nullptr;
}

bool MessageBoxUI_Emergency::layout_content_adjust_size()
{
    return m_content && MessageBoxUI::layout_content_adjust_size(m_content);
}

void MessageBoxUI_Emergency::InitWindow()
{
    if (!m_pm.GetRoot())
        return;
    Initialize();
    m_pm.SetRoundCorner(m_corner.cx, m_corner.cy);
    RECT noSizeBox{0, 0, 0, 0};
    m_pm.SetSizeBox(noSizeBox);
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_mainGrid);
}

void MessageBoxUI_Emergency::Notify(DuiLib::TNotifyUI& msg)
{
    MessageBoxUI::Notify_Buttons(*this, msg, m_closeButton, m_okButton, m_cancelButton, m_result);
}

bool MessageBoxUI_Emergency::OnHandleButtonEvent(void* param)
{
    KLOG_SCOPE();
    auto* event = static_cast<DuiLib::TEventUI*>(param);
    if (!event)
    {
        KLOG(Error) << "failure: no event";
        return false;
    }
    const bool up = m_moveUp && event->pSender == m_moveUp;
    const bool down = m_moveDown && event->pSender == m_moveDown;
    if (event->Type == DuiLib::UIEVENT_BUTTONDOWN)
    {
        if (up)
            m_button_Move_Up_ButtonDown();
        else if (down)
            m_button_Move_Down_ButtonDown();
    }
    else if (event->Type == DuiLib::UIEVENT_BUTTONUP)
    {
        if (up)
            m_button_Move_Up_ButtonUp();
        else if (down)
            m_button_Move_Down_ButtonUp();
    }
    return true;
}

bool MessageBoxUI_Emergency::Move_Start(bool up)
{
    KLOG_SCOPE();
    const EDirectionGeneral direction = CMotorParamHelper::Dir_2_General(up ? EScanDirection_Z::Down2Up : EScanDirection_Z::Up2Down);
    SMotorParam param;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, param))
    {
        KLOG(Error) << "failure: no motor parameters of the Z jog";
        return false;
    }
    KLOG(Info) << "the Z move starts " << (up ? "up" : "down");
    if (!TarnovelHelper::MotorMoveStart_Z(true, param, direction, true))
    {
        KLOG(Error) << "failure: the Z move did not start";
        return false;
    }
    return true;
}

bool MessageBoxUI_Emergency::Move_Stop()
{
    KLOG_SCOPE();
    KLOG(Info) << "the Z move stops";
    if (!TarnovelHelper::MotorMoveStop_Z())
    {
        KLOG(Error) << "failure: the Z move did not stop";
        return false;
    }
    return true;
}

bool MessageBoxUI_Emergency::m_button_Move_Up_ButtonDown()
{
    return Move_Start(true);
}

bool MessageBoxUI_Emergency::m_button_Move_Down_ButtonDown()
{
    return Move_Start(false);
}

bool MessageBoxUI_Emergency::m_button_Move_Up_ButtonUp()
{
    return Move_Stop();
}

bool MessageBoxUI_Emergency::m_button_Move_Down_ButtonUp()
{
    return Move_Stop();
}
