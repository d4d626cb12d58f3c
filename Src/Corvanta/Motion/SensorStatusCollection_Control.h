#pragma once
// The sensor block of the peripheral check page: a titled six-column grid with one live indicator per
// wired sensor input of the sensor settings, followed by the emergency-stop indicator. It only shows.
#include <vector>

#include "ICustomNotifier.h"
#include "Info_SensorStatusCollection.h"
#include "UIContainer.h"

class SensorStatusCollection_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr int Columns = 6;

    explicit SensorStatusCollection_Control(DuiLib::CPaintManagerUI* pm);
    ~SensorStatusCollection_Control() override;

    // The title and the indicators, laid out; false ("failure" logged) when they cannot be made.
    bool Initialize();
    // The title and every indicator, each polling on its own timer; always true.
    bool Initialize_Control();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CControlUI* m_title = nullptr;
    // Owned by the grid: the sensor indicators in settings order, then the emergency-stop indicator.
    std::vector<DuiLib::CControlUI*> m_items;
    Info_SensorStatusCollection::SDisplayData m_displayData;
};
