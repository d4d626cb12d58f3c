#pragma once
// The motor settings dialog's global basic cell: the X and Y values of the axis settings (in the
// operator's length unit) and the drive outputs of the print-start and print-complete signals. Every
// change is stored at once.
#include <QWidget>

#include "Info_GlobalBasicConfig.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

class GlobalBasicConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit GlobalBasicConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GlobalBasicConfig_Control() override;

    bool Update_UI_2_ConfigFile();
    QDoubleSpinBox* x_SpinBox() const { return m_x_SpinBox; }
    QDoubleSpinBox* y_SpinBox() const { return m_y_SpinBox; }
    QComboBox* drive1_ComboBox() const { return m_drive1_ComboBox; }
    QComboBox* drive2_ComboBox() const { return m_drive2_ComboBox; }

public slots:
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Control_X();
    bool Initialize_Control_Y();
    bool Initialize_Layout();
    QDoubleSpinBox* Value_Create();

    QLabel* m_x_Label = nullptr;
    QDoubleSpinBox* m_x_SpinBox = nullptr;
    QLabel* m_y_Label = nullptr;
    QDoubleSpinBox* m_y_SpinBox = nullptr;
    QLabel* m_drive1_Label = nullptr;
    QComboBox* m_drive1_ComboBox = nullptr;
    QLabel* m_drive2_Label = nullptr;
    QComboBox* m_drive2_ComboBox = nullptr;
    Info_GlobalBasicConfig::SDisplayData m_displayData;
};
