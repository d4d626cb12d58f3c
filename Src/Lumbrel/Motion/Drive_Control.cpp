#include "Drive_Control.h"

#include <QGridLayout>
#include <QPushButton>

#include <bit>

#include "CCustomBoostLog.h"
#include "DCC_Helper.h"
#include "Serialize_DeviceDrive.h"

Drive_Control::Drive_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_hold(&DCC_Helper::DriveOutput_openCertain, &DCC_Helper::DriveOutput_closeCertain)
{
}

Drive_Control::~Drive_Control()
{
    // A button that goes while held never sees its release: this is it (and the button, deleted after
    // this object's members, must not reach them any more).
    if (m_button)
        m_button->disconnect(this);
    if (m_hold.Held())
        drive_Control_released();
}

bool Drive_Control::Initialize(const SDeviceDrive_Output& output)
{
    m_hold.Output_Set(output);
    m_device = output.Param.DeviceIndex;
    // Bits 0-15 are main-board outputs, 16-31 ink pumps.
    m_bit = output.Param.Output == 0 ? -1 : std::countr_zero(output.Param.Output);
    m_button = new QPushButton(QString::fromStdString(output.Name), this);
    connect(m_button, &QPushButton::pressed, this, &Drive_Control::drive_Control_pressed);
    connect(m_button, &QPushButton::released, this, &Drive_Control::drive_Control_released);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_button, 0, 0);
    return true;
}

bool Drive_Control::drive_Control_pressed()
{
    KLOG_SCOPE();
    return m_hold.Press();
}

bool Drive_Control::drive_Control_released()
{
    KLOG_SCOPE();
    return m_hold.Release();
}
