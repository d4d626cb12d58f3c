#include "MotorSettingControl.h"

#include <QGridLayout>

#include "AxisParam_Control.h"
#include "LumbrelText.h"
#include "MotorOriginProperty_Control.h"
#include "StaticHelper_QT.h"

// The print-speed and global basic settings pages belong to the settings area; a build without one of
// them leaves its cell empty.
#if __has_include("PrintSpeedConfig_Control.h")
#include "PrintSpeedConfig_Control.h"
#define MOTORSETTINGCONTROL_PRINTSPEED 1
#endif
#if __has_include("GlobalBasicConfig_Control.h")
#include "GlobalBasicConfig_Control.h"
#define MOTORSETTINGCONTROL_GLOBALBASIC 1
#endif

MotorSettingControl::MotorSettingControl() : MotorSettingControl(nullptr) {}

MotorSettingControl::MotorSettingControl(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    Initialize();
}

MotorSettingControl::~MotorSettingControl() = default;

void MotorSettingControl::Initialize()
{
    Initialize_Layout();
    setWindowTitle(LumbrelText::Join({267, 381}));
}

void MotorSettingControl::Initialize_Layout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, new AxisParam_Control(this, Qt::WindowFlags()), row, column, 2);
#ifdef MOTORSETTINGCONTROL_PRINTSPEED
    StaticHelper_QT::GridLayout_AddWidget(grid, new PrintSpeedConfig_Control(this, Qt::WindowFlags()), row, column, 2);
#else
    row = 1;
    column = 0;
#endif
    StaticHelper_QT::GridLayout_AddWidget(grid, new MotorOriginProperty_Control(this, Qt::WindowFlags()), row, column, 2);
#ifdef MOTORSETTINGCONTROL_GLOBALBASIC
    StaticHelper_QT::GridLayout_AddWidget(grid, new GlobalBasicConfig_Control(this, Qt::WindowFlags()), row, column, 2);
#endif
    setLayout(grid);
}

void MotorSettingControl::Initialize_Control() {}

void MotorSettingControl::UnInitialize() {}
