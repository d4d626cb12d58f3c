#pragma once
// The one-row bar above the horizontal calibration pages: print speed, X resolution and (on machines
// with calibration waveforms) waveform, which together pick the calibration key the pages show. Every
// change is stored at once and announced with signal_UIData_Changed.
#include <QWidget>

#include "Info_Cali_Horizon_Setting.h"

class QComboBox;
class QLabel;

class Cali_Horizon_Setting_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Horizon_Setting_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Horizon_Setting_Control() override;

    bool Update_UI_2_ConfigFile();

    QComboBox* PrintSpeed_Box() const { return m_printSpeed_Control; }
    QComboBox* XResolution_Box() const { return m_xResolution_Control; }
    // Null on a machine without calibration waveforms.
    QComboBox* Waveform_Box() const { return m_waveform_Control; }

signals:
    void signal_UIData_Changed();

public slots:
    void printSpeed_Control_currentTextChanged();
    void m_xResolution_Control_currentTextChanged();
    void m_waveform_Control_currentTextChanged();

private:
    bool Initialize_Control();
    void Initialize_Layout();
    void Changed();

    Info_Cali_Horizon_Setting::SDisplayData m_displayData;
    QLabel* m_printSpeed_Label = nullptr;
    QComboBox* m_printSpeed_Control = nullptr;
    QLabel* m_xResolution_Label = nullptr;
    QComboBox* m_xResolution_Control = nullptr;
    QLabel* m_waveform_Label = nullptr;
    QComboBox* m_waveform_Control = nullptr;
};
