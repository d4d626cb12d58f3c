#pragma once
// The line-location calibration: a standard unit and a unit to calibrate, each chosen by head group,
// head and unit; their Y positions and the calibrated unit's Y offset; the value read off the printed
// pattern, applied (and printed); the pattern's font size; clearing every vertical result.
#include <QWidget>

#include "Info_Cali_LineLocation.h"

class ApplyPrintButtonControl;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class Cali_LineLocation_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_LineLocation_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_LineLocation_Control() override;

    QComboBox* StandardGroup() const { return m_standard_groupIndex_Control; }
    QComboBox* StandardHead() const { return m_standard_headIndex_Control; }
    QComboBox* StandardUnit() const { return m_standard_unit_Control; }
    QLabel* StandardUnitLabel() const { return m_standard_unit_Label; }
    QDoubleSpinBox* StandardPosition() const { return m_standard_position_Control; }
    QComboBox* CalibrationGroup() const { return m_calibration_groupIndex_Control; }
    QComboBox* CalibrationHead() const { return m_calibration_headIndex_Control; }
    QComboBox* CalibrationUnit() const { return m_calibration_unit_Control; }
    QLabel* CalibrationUnitLabel() const { return m_calibration_unit_Label; }
    QDoubleSpinBox* CalibrationPosition() const { return m_calibration_position_Control; }
    QDoubleSpinBox* OffsetY() const { return m_offsetY_Control; }
    QDoubleSpinBox* CalibrationValue() const { return m_calibrationValue_Control; }
    QCheckBox* FontSizeLabel() const { return m_fontSize_Label; }
    QSpinBox* FontSize() const { return m_fontSize_Control; }
    QPushButton* ResetButton() const { return m_button_Reset; }
    ApplyPrintButtonControl* PrintButtons() const { return m_applyPrintButtonControl; }

    bool Apply();
    bool Print();

    void Standard_Reload_Control_GroupIndex();
    bool Standard_Reload_Control_HeadIndex();
    bool Standard_Reload_Control_Unit();
    bool Standard_Reload_Control_Position_Y();
    void Calibration_Reload_Control_GroupIndex();
    bool Calibration_Reload_Control_HeadIndex();
    bool Calibration_Reload_Control_Unit();
    void Calibration_Reload_Control_Position_Y();
    void Calibration_Reload_Control_Offset_Y();

public slots:
    void m_standard_groupIndex_Control_currentTextChanged();
    void m_standard_headIndex_Control_currentTextChanged();
    void m_standard_unit_Control_currentTextChanged();
    void m_calibration_groupIndex_Control_currentTextChanged();
    void m_calibration_headIndex_Control_currentTextChanged();
    void m_calibration_unit_Control_currentTextChanged();
    bool m_fontSize_Control_valueChanged();
    bool m_fontSize_Label_toggled();
    void m_button_Reset_clicked();
    void m_applyPrintButtonControl_clicked_Apply();
    bool m_applyPrintButtonControl_clicked_Print();

private:
    void Initialize_Control_Standard();
    void Initialize_Control_Calibration();
    void Initialize_Layout();
    // The side's head and unit lists (standard: a unit id that cannot be read is skipped).
    bool Reload_Heads(QComboBox* groupBox, QComboBox* headBox);
    bool Reload_Units(QComboBox* groupBox, QComboBox* headBox, QComboBox* unitBox, QLabel* unitLabel, bool skipUnreadable);

    Info_Cali_LineLocation::SDisplayData m_displayData;
    QGroupBox* m_standard_GroupBox = nullptr;
    QComboBox* m_standard_groupIndex_Control = nullptr;
    QComboBox* m_standard_headIndex_Control = nullptr;
    QLabel* m_standard_unit_Label = nullptr;
    QComboBox* m_standard_unit_Control = nullptr;
    QDoubleSpinBox* m_standard_position_Control = nullptr;
    QGroupBox* m_calibration_GroupBox = nullptr;
    QComboBox* m_calibration_groupIndex_Control = nullptr;
    QComboBox* m_calibration_headIndex_Control = nullptr;
    QLabel* m_calibration_unit_Label = nullptr;
    QComboBox* m_calibration_unit_Control = nullptr;
    QDoubleSpinBox* m_calibration_position_Control = nullptr;
    QDoubleSpinBox* m_offsetY_Control = nullptr;
    QDoubleSpinBox* m_calibrationValue_Control = nullptr;
    QCheckBox* m_fontSize_Label = nullptr;
    QSpinBox* m_fontSize_Control = nullptr;
    QPushButton* m_button_Reset = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
