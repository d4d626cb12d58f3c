#pragma once
// The spit slot: whether it is used, where it begins and how wide it is, in the operator's length
// unit. Stores every change at once; the whole page is disabled while an ink stripe is printed.
#include <QWidget>

#include "ISignal_RunAction_T.h"
#include "Info_SpitSlotConfig.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

class SpitSlotConfig_Control : public QWidget, public ISignal_RunAction
{
    Q_OBJECT

public:
    explicit SpitSlotConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

public slots:
    bool m_enable_CheckBox_stateChanged();
    bool m_slotPosition_Control_valueChanged();
    bool m_slotWidth_Control_valueChanged();
    bool On_UIData_Changed();
    // For owners that change the ink-stripe settings.
    bool Update_Global_Enable();

private:
    Info_SpitSlotConfig::SDisplayData m_displayData;
    QCheckBox* m_enable_CheckBox = nullptr;
    QLabel* m_slotPosition_Label = nullptr;
    QDoubleSpinBox* m_slotPosition_Control = nullptr;
    QLabel* m_slotWidth_Label = nullptr;
    QDoubleSpinBox* m_slotWidth_Control = nullptr;
};
