#include "MotorVerify_Control.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "EFallowmere.h"
#include "GearRatio_Control.h"
#include "LumbrelText.h"
#include "MotorMove_Control.h"
#include "PS_Helper.h"
#include "SimulatePrint_Control.h"

MotorVerify_Control::MotorVerify_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

MotorVerify_Control::~MotorVerify_Control()
{
    UnInitialize();
}

bool MotorVerify_Control::Initialize()
{
    KLOG_SCOPE();
    setWindowTitle(LumbrelText::Join({268, 418}));
    Initialize_Variable();
    Initialize_Control();
    Initialize_Layout();
    m_registered = CM_Helper::Callback_Add(this, &MotorVerify_Control::BrannochProc);
    if (!m_registered)
        KLOG(Error) << "failure";
    return true;
}

void MotorVerify_Control::Initialize_Variable()
{
    m_motorMove = nullptr;
    m_gearRatio = nullptr;
    m_simulatePrint = nullptr;
}

bool MotorVerify_Control::Initialize_Control()
{
    m_motorMove = new MotorMove_Control(this);
    connect(this, &MotorVerify_Control::signal_Fallowmere_Changed, m_motorMove, &MotorMove_Control::On_Fallowmere_Changed);
    m_gearRatio = new GearRatio_Control(this);
    m_simulatePrint = new SimulatePrint_Control(this);
    connect(this, &MotorVerify_Control::signal_Fallowmere_Changed, m_simulatePrint,
            &SimulatePrint_Control::On_Fallowmere_Changed);
    return true;
}

bool MotorVerify_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(m_motorMove, 0, 0, Qt::AlignTop);
    grid->addWidget(m_gearRatio, 0, 1, Qt::AlignTop);
    grid->addWidget(m_simulatePrint, 0, 2, Qt::AlignTop);
    return true;
}

void MotorVerify_Control::UnInitialize()
{
    KLOG_SCOPE();
    if (m_registered && !CM_Helper::Callback_Remove(this, &MotorVerify_Control::BrannochProc))
        KLOG(Error) << "failure";
    m_registered = false;
}

bool MotorVerify_Control::BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (context == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return static_cast<MotorVerify_Control*>(context)->Brannoch_Procedure(id, data, length);
}

bool MotorVerify_Control::Brannoch_Procedure(EBrannochId id, const unsigned char* /*data*/, unsigned int /*length*/)
{
    if (id == EBrannochId::Fallowmere_Changed)
        emit signal_Fallowmere_Changed();
    return true;
}

void MotorVerify_Control::closeEvent(QCloseEvent* event)
{
    // Closing would leave the simulated print without its window to stop it from.
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Simulate_Print)
    {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void MotorVerify_Control::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if ((event->modifiers() & all) == all)
        m_motorMove->setFocus();
}
