#pragma once
// The waveform tab of the head settings: a fixed waveform mode or a named custom waveform (drawn as a
// curve), and the head drive voltage in percent, one global value or one per unit as the voltage
// style says. Nothing is stored until Apply, which hands the whole page to the page procedure (store,
// boards, head settings file).
#include <QWidget>

#include <string>
#include <vector>

#include "CSerialize_HeadSetting.h"
#include "Info_HeadSetting_Waveform.h"
#include "Serialize_Waveform_Epson.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class WaveCurveControl;

class HeadSetting_Waveform_Control : public QWidget
{
    Q_OBJECT

public:
    // One unit's voltage: the stored entry (written back with the percent replaced) and its widgets.
    struct SUnitRow
    {
        SVoltage_Single voltage;
        QLabel* label = nullptr;
        QSpinBox* spinBox = nullptr;
    };

    explicit HeadSetting_Waveform_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HeadSetting_Waveform_Control() override;

    bool Initialize_Control();
    bool Initialize_Control_customWaveform();
    bool Initialize_Control_waveCurve();
    bool SubControl_Reload();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile(std::wstring& errorMsg);
    bool WaveCurveControl_update(std::wstring& errorMsg);

    const std::vector<SUnitRow>& UnitRows_Get() const { return m_unitRows; }
    QGridLayout* VoltageLayout_Get() const { return m_voltageLayout; }
    const Serialize_Waveform_Epson& Waveform_Get() const { return m_serialize_Waveform; }

public slots:
    void m_button_Apply_clicked();
    void m_voltageStyle_Control_currentTextChanged();
    void m_customWaveform_Control_currentTextChanged();
    void m_fixedWaveform_Control_currentTextChanged();
    void m_globalVoltagePercent_SpinBox_valueChanged(int value);
    void m_globalVoltagePercent_Slider_valueChanged(int value);

private:
    bool Initialize_Layout();

    QRadioButton* m_fixedWaveform_Radio = nullptr;
    QComboBox* m_fixedWaveform_Control = nullptr;
    QRadioButton* m_customWaveform_Radio = nullptr;
    QComboBox* m_customWaveform_Control = nullptr;
    Serialize_Waveform_Epson m_serialize_Waveform;
    WaveCurveControl* m_waveCurve = nullptr;
    QLabel* m_voltageStyle_Label = nullptr;
    QComboBox* m_voltageStyle_Control = nullptr;
    QLabel* m_globalVoltage_Label = nullptr;
    QSpinBox* m_globalVoltagePercent_SpinBox = nullptr;
    QSlider* m_globalVoltagePercent_Slider = nullptr;
    std::vector<SUnitRow> m_unitRows;
    QGridLayout* m_voltageLayout = nullptr;
    QPushButton* m_button_Apply = nullptr;
    Info_HeadSetting_Waveform::SDisplayData m_displayData;
};
