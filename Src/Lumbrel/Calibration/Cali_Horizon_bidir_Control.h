#pragma once
// Bidirectional calibration: the pattern's dot size, image count and whether it applies the stored
// unidirectional values (stored at once), the stored bidirectional value of the current calibration
// key, and the measured offset that Apply adds to it.
#include <QWidget>

#include "Info_Cali_Horizon_bidir.h"

class ApplyPrintButtonControl;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class Cali_Horizon_bidir_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Horizon_bidir_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Horizon_bidir_Control() override;

    bool Apply();
    bool Print();

    // Null when the bidirectional settings offer no dot size.
    QComboBox* DotSize_Box() const { return m_dotSizeMode_Control; }
    QSpinBox* ImageCount_Box() const { return m_imageCount_Control; }
    QDoubleSpinBox* Current_Box() const { return m_currentValue_Control; }
    QDoubleSpinBox* Measured_Box() const { return m_measured_Control; }
    QCheckBox* ApplyUnidir_Box() const { return m_applyUnidir_Control; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

public slots:
    bool On_UIData_Changed();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    void m_applyPrintButtonControl_clicked_Print();
    void m_applyPrintButtonControl_clicked_Apply();

private:
    bool Initialize_Control();
    void Initialize_Layout();

    Info_Cali_Horizon_bidir::SDisplayData m_displayData;
    QLabel* m_dotSizeMode_Label = nullptr;
    QComboBox* m_dotSizeMode_Control = nullptr;
    QLabel* m_imageCount_Label = nullptr;
    QSpinBox* m_imageCount_Control = nullptr;
    QLabel* m_currentValue_Label = nullptr;
    QDoubleSpinBox* m_currentValue_Control = nullptr;
    QLabel* m_measured_Label = nullptr;
    QDoubleSpinBox* m_measured_Control = nullptr;
    QCheckBox* m_applyUnidir_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
