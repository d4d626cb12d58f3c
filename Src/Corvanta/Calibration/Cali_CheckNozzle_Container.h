#pragma once
// Item 2 of the calibration main page: the nozzle-check print page and, to its right, the nozzle
// check's description panel when the calibration descriptions have entries for it.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_CheckNozzle_Print_Control;
class DescriptionControl_Cali_Multiple;
class GridLayoutUI;

class Cali_CheckNozzle_Container : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Cali_CheckNozzle_Container(DuiLib::CPaintManagerUI* pm);
    ~Cali_CheckNozzle_Container() override;

    // Builds the page, the panel and the grid and registers the container; always true.
    bool Initialize();
    // Nothing: the print page handles its own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Action 1 (the page's size changed): the grid laid out again and fixed to its new size. Always true.
    bool Cali_CheckNozzle_Print_Control_RunAction(int action, Cali_CheckNozzle_Print_Control* page);

    Cali_CheckNozzle_Print_Control* printPage() const { return m_page; }
    DescriptionControl_Cali_Multiple* descriptionPanel() const { return m_description; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control();

    DuiLib::CPaintManagerUI* m_pm;
    Cali_CheckNozzle_Print_Control* m_page = nullptr;
    DescriptionControl_Cali_Multiple* m_description = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
