#pragma once
// The motor settings dialog's print-speed cell: the carriage speed of the Low, Middle and High speed
// modes (the stored value divided by 1000). Every change is stored at once.
#include <QWidget>

#include "Info_PrintSpeedConfig.h"

class QDoubleSpinBox;
class QLabel;

class PrintSpeedConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit PrintSpeedConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintSpeedConfig_Control() override;

    bool Update_UI_2_ConfigFile();
    // 0 Low, 1 Middle, 2 High; null for another index or before the page was built.
    QDoubleSpinBox* speed_SpinBox(int mode) const;

public slots:
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    static constexpr int ModeCount = 3;
    QLabel* m_speed_Label[ModeCount] = {};
    QDoubleSpinBox* m_speed_SpinBox[ModeCount] = {};
    Info_PrintSpeedConfig::SDisplayData m_displayData;
};
