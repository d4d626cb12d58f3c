#pragma once
// The drive block of the peripheral check page: a titled grid with one hold button per named drive
// output of the drive-output settings, as many columns as the settings ask for.
#include <vector>

#include "ICustomNotifier.h"
#include "Info_DriveCollection.h"
#include "UIContainer.h"

class Drive_Control;

class DriveCollection_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit DriveCollection_Control(DuiLib::CPaintManagerUI* pm);
    ~DriveCollection_Control() override;

    // Builds the whole page; always true.
    bool Initialize_Control();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CControlUI* m_title = nullptr;
    std::vector<Drive_Control*> m_drives; // owned by the grid, in the settings' order
    Info_DriveCollection::SDisplayData m_displayData;
};
