#pragma once
// Item 3 of the calibration main page: one basic step page per feed motor (Y, and Y2 where its axis
// exists) stacked in a column, beside the step calibration's description panel when the
// descriptions hold texts for it.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_Step_Basic_Control;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

class Cali_StepBasic_Container_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The creator then runs Initialize_Control, Initialize_Layout and Notifier_Add.
    explicit Cali_StepBasic_Container_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_StepBasic_Container_Control() override;

    // The pages and the description panel; always true.
    bool Initialize_Control();
    // The stack of pages and, beside it, the panel, added to the container; always true.
    bool Initialize_Layout();
    // Nothing: the pages handle their own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    const std::vector<Cali_Step_Basic_Control*>& pages() const { return m_pages; }
    DescriptionControl_Cali_Multiple* descriptionPanel() const { return m_description; }
    GridLayoutUI* pageGrid() const { return m_grid_pages; }
    GridLayoutUI* mainGrid() const { return m_grid_main; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    std::vector<Cali_Step_Basic_Control*> m_pages;
    GridLayoutUI* m_grid_pages = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
};
