#pragma once
// The editor of a wipe step: the carriage's way to the wipe start and along the wipe, the brush
// position (where the machine has a wiper axis), the tray height and the step's own Z height (where it
// has a Z axis). Reports only a change of the Z choice, by DataChanged. The brush output stays as the
// record holds it.
#include <QWidget>

#include "IPwcBase_Control.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class PwcWipeInk_Control : public QWidget, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PwcWipeInk_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;

signals:
    void DataChanged();

public slots:
    bool m_zHeight_CheckBox_toggled();

private:
    bool Initialize_Control();

    QLabel* m_headPrepare_Label = nullptr;
    QDoubleSpinBox* m_headPrepare_Control = nullptr;
    QLabel* m_brushPosition_Label = nullptr;
    QSpinBox* m_brushPosition_Control = nullptr;
    QLabel* m_inkTrayHeight_Label = nullptr;
    QSpinBox* m_inkTrayHeight_Control = nullptr;
    QLabel* m_headWipe_Label = nullptr;
    QDoubleSpinBox* m_headWipe_Control = nullptr;
    QCheckBox* m_zHeight_CheckBox = nullptr;
    QDoubleSpinBox* m_zHeight_Control = nullptr;
};
