#pragma once
// The horizontal calibration section: the settings bar (speed, X resolution, waveform), the choice of
// calibration type (stored, so the section opens on the last one) and the sub-page of that type, which
// reloads whenever the bar changes the calibration key.
#include <QWidget>

#include "Info_Cali_Horizon.h"

class Cali_Horizon_Setting_Control;
class QComboBox;
class QGridLayout;
class QLabel;
enum class ECaliHorizonSubType : int32_t;

class Cali_Horizon_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_Horizon_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_Horizon_Control() override;

    bool SubControl_Create(ECaliHorizonSubType type);

    Cali_Horizon_Setting_Control* Setting_Control() const { return m_setting_Control; }
    QComboBox* CaliType_Box() const { return m_caliType_Control; }
    // Null until a sub-page was made.
    QWidget* SubControl() const { return m_subControl; }

public slots:
    bool m_caliType_Control_currentTextChanged();

private:
    bool Initialize_Control();
    void Initialize_Layout();

    Info_Cali_Horizon::SDisplayData m_displayData;
    Cali_Horizon_Setting_Control* m_setting_Control = nullptr;
    QLabel* m_caliType_Label = nullptr;
    QComboBox* m_caliType_Control = nullptr;
    QGridLayout* m_subControl_Layout = nullptr;
    QWidget* m_subControl = nullptr;
};
