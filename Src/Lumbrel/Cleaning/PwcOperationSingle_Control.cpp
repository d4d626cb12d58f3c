#include "PwcOperationSingle_Control.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "CCustomBoostLog.h"
#include "Enum_2_String.h"
#include "IPwcBase_Control.h"
#include "LumbrelText.h"
#include "PWCParam_Spit_Control.h"
#include "PWCParam_Steps.h"
#include "PwcAbsorbInkOfHead_Control.h"
#include "PwcAbsorbInkOfTray_Control.h"
#include "PwcDeviceDrive_Control.h"
#include "PwcMoveContinue_Control.h"
#include "PwcMoveTray_Control.h"
#include "PwcMoveWiper_Control.h"
#include "PwcMoveX_Control.h"
#include "PwcMoveY_Control.h"
#include "PwcMoveZ_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"
#include "PwcWait_Control.h"
#include "PwcWipeInk_Control.h"

namespace
{
// The editor page of a step type, with the dialog as parent; null for a type without one.
template <class TEditor> IPwcBase_Control* PwcOperationSingle_New(QWidget* parent)
{
    return new TEditor(parent, Qt::WindowFlags());
}

IPwcBase_Control* PwcOperationSingle_Editor(EPwcOperationType type, QWidget* parent)
{
    switch (type)
    {
    case EPwcOperationType::Wait:
        return PwcOperationSingle_New<PwcWait_Control>(parent);
    case EPwcOperationType::Spit:
        return PwcOperationSingle_New<PWCParam_Spit_Control>(parent);
    case EPwcOperationType::Spit_Simple:
        return PwcOperationSingle_New<PwcSpitSimple_Control>(parent);
    case EPwcOperationType::AbsorbInkOfHead:
        return PwcOperationSingle_New<PwcAbsorbInkOfHead_Control>(parent);
    case EPwcOperationType::AbsorbInkOfTray:
        return PwcOperationSingle_New<PwcAbsorbInkOfTray_Control>(parent);
    case EPwcOperationType::WipeInk:
        return PwcOperationSingle_New<PwcWipeInk_Control>(parent);
    case EPwcOperationType::PurgeInk:
        return PwcOperationSingle_New<PwcPurgeInk_Control>(parent);
    case EPwcOperationType::Move_X:
        return PwcOperationSingle_New<PwcMoveX_Control>(parent);
    case EPwcOperationType::Move_Y:
        return PwcOperationSingle_New<PwcMoveY_Control>(parent);
    case EPwcOperationType::Move_Z:
        return PwcOperationSingle_New<PwcMoveZ_Control>(parent);
    case EPwcOperationType::Move_Tray:
        return PwcOperationSingle_New<PwcMoveTray_Control>(parent);
    case EPwcOperationType::Move_Wiper:
        return PwcOperationSingle_New<PwcMoveWiper_Control>(parent);
    case EPwcOperationType::MoveContinue:
        return PwcOperationSingle_New<PwcMoveContinue_Control>(parent);
    case EPwcOperationType::DeviceDrive_Open:
        return PwcOperationSingle_New<PwcDeviceDrive_Control>(parent);
    default:
        return nullptr;
    }
}

bool PwcOperationSingle_IsKnown(EPwcOperationType type)
{
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 19;
}
} // namespace

PwcOperationSingle_Control::PwcOperationSingle_Control(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_operationType(EPwcOperationType::None)
{
}

PwcOperationSingle_Control::~PwcOperationSingle_Control() = default;

bool PwcOperationSingle_Control::Initialize(EPwcOperationType type)
{
    KLOG_SCOPE();
    m_operationType = type;
    m_pwcBase_Control = nullptr;
    const bool created = PwcOperationControl_Create();
    m_button_OK = new QPushButton(LumbrelText::Text(287), this);
    m_button_Cancel = new QPushButton(LumbrelText::Text(50), this);
    connect(m_button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_button_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    if (m_pwcBase_Control != nullptr)
        grid->addWidget(m_pwcBase_Control->Widget_Get(), 0, 0);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_OK);
    buttons->addWidget(m_button_Cancel);
    grid->addLayout(buttons, 1, 0, Qt::AlignRight);
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(type)));
    return created;
}

bool PwcOperationSingle_Control::PwcOperationControl_Create()
{
    KLOG_SCOPE();
    const int value = static_cast<int>(m_operationType);
    if (value < 0 || value > 19)
    {
        KLOG(Error) << "failure: no step dialog for the step type " << value;
        return false;
    }
    m_pwcBase_Control = PwcOperationSingle_Editor(m_operationType, this);
    return true;
}

bool PwcOperationSingle_Control::PWCParam_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    if (record == nullptr)
    {
        KLOG(Error) << "failure: no record";
        return false;
    }
    // What the editor does not show (the step's name, a wipe's brush output, the positions of axes the
    // machine lacks) is taken over from this record by PWCParam_Get, so an edit loses none of it.
    m_shown.reset(record->clone());
    if (m_pwcBase_Control != nullptr)
        m_pwcBase_Control->Param_Set(record);
    return true;
}

bool PwcOperationSingle_Control::PWCParam_Get(PWCParam_Base*& out)
{
    KLOG_SCOPE();
    if (!PwcOperationSingle_IsKnown(m_operationType))
    {
        KLOG(Error) << "failure: no record class for the step type " << static_cast<int>(m_operationType);
        return false;
    }
    out = m_shown && m_shown->type() == m_operationType ? m_shown->clone() : PWCParam_New(m_operationType);
    if (out == nullptr)
    {
        KLOG(Error) << "failure: PWCParam_New " << static_cast<int>(m_operationType);
        return false;
    }
    if (m_pwcBase_Control != nullptr && !m_pwcBase_Control->Param_Get(out))
    {
        KLOG(Error) << "failure: Param_Get";
        return false;
    }
    return true;
}
