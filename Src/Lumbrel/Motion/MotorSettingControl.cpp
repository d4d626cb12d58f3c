#include "MotorSettingControl.h"

#include <QGridLayout>

#include "AxisParam_Control.h"
#include "GlobalBasicConfig_Control.h"
#include "LumbrelText.h"
#include "MotorOriginProperty_Control.h"
#include "PrintSpeedConfig_Control.h"
#include "StaticHelper_QT.h"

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
    StaticHelper_QT::GridLayout_AddWidget(grid, new PrintSpeedConfig_Control(this, Qt::WindowFlags()), row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, new MotorOriginProperty_Control(this, Qt::WindowFlags()), row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, new GlobalBasicConfig_Control(this, Qt::WindowFlags()), row, column, 2);
    setLayout(grid);
}

void MotorSettingControl::Initialize_Control() {}

void MotorSettingControl::UnInitialize() {}
