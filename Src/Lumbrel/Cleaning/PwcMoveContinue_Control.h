#pragma once
// The editor of a continuous move step: the motor (X, Y, tray or wiper) and the direction.
#include <QWidget>

#include "IPwcBase_Control.h"

class QComboBox;
class QLabel;

class PwcMoveContinue_Control : public QWidget, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PwcMoveContinue_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record) override;
    // A motor or direction without an item leaves its box as it was.
    bool Param_Set(const PWCParam_Base* record) override;

private:
    QLabel* m_motorId_Label = nullptr;
    QComboBox* m_motorId_Control = nullptr;
    QLabel* m_direction_Label = nullptr;
    QComboBox* m_direction_Control = nullptr;
};
