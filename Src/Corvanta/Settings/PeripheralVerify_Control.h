#pragma once
// The peripheral check page: the sensor states above the drive buttons, stacked in one scrolling page.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class DriveCollection_Control;
class SensorStatusCollection_Control;

class PeripheralVerify_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page (Initialize).
    explicit PeripheralVerify_Control(DuiLib::CPaintManagerUI* pm);
    ~PeripheralVerify_Control() override;

    // Builds the page once; always true (a sub-page that fails to set itself up logs it and is shown
    // as far as it got).
    bool Initialize();
    bool Initialize_Control();
    void Notify(DuiLib::TNotifyUI& msg) override;

    SensorStatusCollection_Control* sensorPage() const { return m_sensors; }
    DriveCollection_Control* drivePage() const { return m_drives; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    SensorStatusCollection_Control* m_sensors = nullptr;
    DriveCollection_Control* m_drives = nullptr;
};
