#pragma once
// The nozzle-check pattern's parameters, stored whole at every change, and its Print button. Two
// flags stay hidden until asked for: any key with Shift+Control+Alt shows the first, a double click
// both.
#include <QWidget>

#include "Info_Cali_CheckNozzle_Print.h"

class ApplyPrintButtonControl;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

class Cali_CheckNozzle_Print_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_CheckNozzle_Print_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_CheckNozzle_Print_Control() override;

    // Lengths 1, 3, 5, 6 and the unconverted value 4 (index 0 to 4: values 1, 3, 4, 5, 6).
    QDoubleSpinBox* ValueBox(int index) const { return index >= 0 && index < 5 ? m_values[index] : nullptr; }
    QSpinBox* CountBox() const { return m_count_Control; }
    QComboBox* ModeBox() const { return m_mode_Control; }
    QCheckBox* FlagA() const { return m_flagA_CheckBox; }
    QCheckBox* FlagB() const { return m_flagB_CheckBox; }
    ApplyPrintButtonControl* PrintButtons() const { return m_applyPrintButtonControl; }

public slots:
    void m_applyPrintButtonControl_clicked_Print();
    bool Config_UI_2_File();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Initialize_Control();

    Info_Cali_CheckNozzle_Print::SDisplayData m_displayData;
    QDoubleSpinBox* m_values[5] = {};
    QSpinBox* m_count_Control = nullptr;
    QComboBox* m_mode_Control = nullptr;
    QCheckBox* m_flagA_CheckBox = nullptr;
    QCheckBox* m_flagB_CheckBox = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
