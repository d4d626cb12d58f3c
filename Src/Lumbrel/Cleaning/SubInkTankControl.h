#pragma once
// The row of sub ink tanks of the status bar, one drawn tank per configured sub-tank, all as wide as
// the widest name needs. The list is read once, when the row is made.
#include <QWidget>

#include <vector>

#include "InkTankControl.h"

class SubInkTankControl : public QWidget
{
    Q_OBJECT

public:
    struct SInkTank
    {
        EColorCode colorCode{};
        int32_t sensorIndex = 0;
    };

    // The tanks of the sub-tank sensor settings, in their order.
    explicit SubInkTankControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // These tanks in display order.
    explicit SubInkTankControl(const std::vector<SInkTank>& tanks, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = Qt::WindowFlags());

    const std::vector<InkTankControl*>& Tanks_Get() const { return m_tanks; }

private:
    void Initialize_Control(const std::vector<SInkTank>& tanks);

    std::vector<InkTankControl*> m_tanks;
};
