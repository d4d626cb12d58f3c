#include "Drive_Control.h"

#include <QGridLayout>
#include <QPushButton>

#include <bit>

#include "CCustomBoostLog.h"
#include "DLL_Helper.h"
#include "Serialize_DeviceDrive.h"

Drive_Control::Drive_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

Drive_Control::~Drive_Control() = default;

bool Drive_Control::Initialize(const SDeviceDrive_Output& output)
{
    m_name = output.Name;
    m_device = output.Param.DeviceIndex;
    // Bits 0-15 are main-board outputs, 16-31 ink pumps; an entry without a bit switches nothing.
    m_bit = output.Param.Output == 0 ? -1 : std::countr_zero(output.Param.Output);
    m_button = new QPushButton(QString::fromStdString(m_name), this);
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
    if (m_bit < 0 || !DLL_Helper::DriveOutput(m_device, 1u << (m_bit % 32)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Drive_Control::drive_Control_released()
{
    KLOG_SCOPE();
    if (!DLL_Helper::DriveOutput(m_device, 0u))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
