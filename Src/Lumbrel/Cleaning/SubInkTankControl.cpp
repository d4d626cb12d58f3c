/*
 * Builds one row of ink tank widgets, either from the stored sub-tank sensor parameters or from a
 * list the caller passes. Both constructors end in the same build step, which creates the tanks
 * while tracking the largest minimum width and then gives that width to all of them as it places
 * them in the grid.
 */
#include "SubInkTankControl.h"

#include <QGridLayout>

#include <algorithm>

#include "CSerialize_InkSensor_SubTank.h"
#include "TolvUIHelper.h"

namespace
{
std::vector<SubInkTankControl::SInkTank> SubInkTankControl_Stored()
{
    std::vector<SubInkTankControl::SInkTank> tanks;
    for (const SInkTankParam& param : GC_InkSensor_SubTank().VecInkTankParam_Get())
        tanks.push_back({param.colorCode, param.sensorIndex});
    return tanks;
}
} // namespace

SubInkTankControl::SubInkTankControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control(SubInkTankControl_Stored());
}

SubInkTankControl::SubInkTankControl(const std::vector<SInkTank>& tanks, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize_Control(tanks);
}

void SubInkTankControl::Initialize_Control(const std::vector<SInkTank>& tanks)
{
    int width = 0;
    for (const SInkTank& tank : tanks)
    {
        auto* control = new InkTankControl(this);
        control->Initialize({tank.sensorIndex, tank.colorCode, TolvUIHelper::ColorCode_2_ColorValue(tank.colorCode)});
        width = std::max(width, control->minimumWidth());
        m_tanks.push_back(control);
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // This needs a second pass, since the widest minimum is known only after the last tank is
    // created: minimums of 40, 65 and 50 give all three 65.
    for (size_t i = 0; i < m_tanks.size(); ++i)
    {
        m_tanks[i]->setMinimumWidth(width);
        grid->addWidget(m_tanks[i], 0, static_cast<int>(i));
    }
}
