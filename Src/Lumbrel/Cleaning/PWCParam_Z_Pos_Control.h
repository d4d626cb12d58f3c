#pragma once
// The Z position part of other cleaning pages: the move style (none, origin, target position, print
// height) and the target in the operator's length unit (stored in millimetres), enabled only for a
// target position. Reports the operator's changes through UIData_Changed; it stores nothing.
#include <QWidget>

#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "Info_PWCParam_Z_Pos.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
struct PWCParam_Z_Pos;

class PWCParam_Z_Pos_Control : public QWidget, public ISignal_RunAction, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PWCParam_Z_Pos_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool DataParam_Get(PWCParam_Z_Pos& record);
    bool DataParam_Set(const PWCParam_Z_Pos& record);
    // As the tray position's: no step record fits; both refuse ("failure", false).
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;

signals:
    bool UIData_Changed();

public slots:
    bool On_UIData_Changed();

private:
    QLabel* m_moveStyle_Label = nullptr;
    QComboBox* m_moveStyle_Control = nullptr;
    QLabel* m_targetPos_Label = nullptr;
    QDoubleSpinBox* m_targetPos_Control = nullptr;
    Info_PWCParam_Z_Pos::SDisplayData m_displayData;
};
