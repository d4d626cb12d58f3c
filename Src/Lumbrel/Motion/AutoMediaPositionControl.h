#pragma once
// The automatic search for the media edge along X: which level of the media-position sensor it looks
// for (stored at once), the stored search length and whether media is at the sensor (both shown only,
// refreshed every second), and the button that starts the search.
#include <QWidget>

#include "Info_AutoMediaPosition.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QTimer;

class AutoMediaPositionControl : public QWidget
{
    Q_OBJECT
public:
    explicit AutoMediaPositionControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AutoMediaPositionControl() override;

    bool Initialize();
    void UnInitialize();
    // Only the trigger type is taken from the page; true.
    bool CommonData_get(Info_AutoMediaPosition::SCommonData& data) const;
    bool CommonData_set(const Info_AutoMediaPosition::SCommonData& data);

    QGroupBox* Group() const { return m_group; }
    QComboBox* SensorType() const { return m_sensorType; }
    QDoubleSpinBox* Length() const { return m_length; }
    QCheckBox* MediaIndicator() const { return m_media; }
    QPushButton* StartButton() const { return m_start; }
    QTimer* Timer() const { return m_timer; }

public slots:
    bool On_DataChanged();
    void sensorType_Control_currentTextChanged(const QString& text);
    void autoMediaPosition_Button_clicked();
    bool timer_timeout();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Timer();

    Info_AutoMediaPosition::SDisplayData m_display;
    QGroupBox* m_group = nullptr;
    QComboBox* m_sensorType = nullptr;
    QDoubleSpinBox* m_length = nullptr;
    QCheckBox* m_media = nullptr;
    QPushButton* m_start = nullptr;
    QTimer* m_timer = nullptr;
};
