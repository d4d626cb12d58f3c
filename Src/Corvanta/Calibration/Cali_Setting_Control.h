#pragma once
// Item 8 of the calibration main page: the normal calibration settings page in a scrollable row
// layout.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class RowLayoutUI;

class Cali_Setting_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page and the row layout and registers the container.
    explicit Cali_Setting_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Setting_Control() override;

    // Nothing: the page handles its own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    const std::vector<DuiLib::CContainerUI*>& pages() const { return m_pages; }
    RowLayoutUI* rowLayout() const { return m_layout; }

private:
    std::vector<DuiLib::CContainerUI*> m_pages;
    RowLayoutUI* m_layout = nullptr;
};
