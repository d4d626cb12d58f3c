#include "PeripheralVerify_Control.h"

#include <QGridLayout>

#include "AutoMediaPositionControl.h"
#include "DriveCollection_Control.h"
#include "LumbrelText.h"
#include "ManualPurgeInk_Control.h"
#include "SensorStatusCollection_Control.h"
#include "StaticHelper_QT.h"

PeripheralVerify_Control::PeripheralVerify_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

PeripheralVerify_Control::~PeripheralVerify_Control() = default;

bool PeripheralVerify_Control::Initialize()
{
    setWindowTitle(LumbrelText::Join({312, 418}));
    return Initialize_Layout();
}

bool PeripheralVerify_Control::Initialize_Control()
{
    return true;
}

void PeripheralVerify_Control::UnInitialize() {}

bool PeripheralVerify_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    m_autoMediaPosition = new AutoMediaPositionControl(this);
    m_sensors = new SensorStatusCollection_Control(this);
    m_drives = new DriveCollection_Control(this);
    m_manualPurge = new ManualPurgeInk_Control(this);
    int row = 0;
    int column = 0;
    for (QWidget* page : {static_cast<QWidget*>(m_autoMediaPosition), static_cast<QWidget*>(m_sensors),
                          static_cast<QWidget*>(m_drives), static_cast<QWidget*>(m_manualPurge)})
        StaticHelper_QT::GridLayout_AddWidget(grid, page, row, column, 1, Qt::AlignLeft);
    return true;
}
