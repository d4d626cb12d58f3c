#pragma once
// The UV lamp settings embedded in the advanced settings: the lamp mode and the four lamp distances.
// Every change stores the whole record at once; the values the page does not show go back as read.
#include <QWidget>

#include "Info_UVSetting.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

class UVSetting_Control : public QWidget
{
    Q_OBJECT

public:
    explicit UVSetting_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~UVSetting_Control() override;

    QComboBox* LampMode() const { return m_uvLampMode_ComboBox; }
    // Value 1 to 4; null outside that or before the controls exist.
    QDoubleSpinBox* Value(int index) const;

public slots:
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Control_uvLampMode();
    void Initialize_Layout();
    bool Update_UI_2_ConfigFile();

    Info_UVSetting::SDisplayData m_displayData;
    QLabel* m_uvLampMode_Label = nullptr;
    QComboBox* m_uvLampMode_ComboBox = nullptr;
    QLabel* m_uvValue1_Label = nullptr;
    QLabel* m_uvValue2_Label = nullptr;
    QLabel* m_uvValue3_Label = nullptr;
    QLabel* m_uvValue4_Label = nullptr;
    QDoubleSpinBox* m_uvValue1_Control = nullptr;
    QDoubleSpinBox* m_uvValue2_Control = nullptr;
    QDoubleSpinBox* m_uvValue3_Control = nullptr;
    QDoubleSpinBox* m_uvValue4_Control = nullptr;
};
