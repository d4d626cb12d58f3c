#pragma once
// The peripheral check window: the automatic media position page, the live sensor indicators and the
// drive-output buttons and the manual purge, one below the other.
#include <QWidget>

class AutoMediaPositionControl;
class DriveCollection_Control;
class ManualPurgeInk_Control;
class SensorStatusCollection_Control;

class PeripheralVerify_Control : public QWidget
{
    Q_OBJECT
public:
    explicit PeripheralVerify_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PeripheralVerify_Control() override;

    bool Initialize();
    bool Initialize_Control();
    void UnInitialize();

    AutoMediaPositionControl* AutoMediaPosition() const { return m_autoMediaPosition; }
    SensorStatusCollection_Control* Sensors() const { return m_sensors; }
    DriveCollection_Control* Drives() const { return m_drives; }
    ManualPurgeInk_Control* ManualPurge() const { return m_manualPurge; }

private:
    bool Initialize_Layout();

    AutoMediaPositionControl* m_autoMediaPosition = nullptr;
    SensorStatusCollection_Control* m_sensors = nullptr;
    DriveCollection_Control* m_drives = nullptr;
    ManualPurgeInk_Control* m_manualPurge = nullptr;
};
