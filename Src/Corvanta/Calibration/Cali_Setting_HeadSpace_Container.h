#pragma once
// The head spacing tab beside the carriage drawing, in one row; the heads checked on the tab's
// current page are marked on the drawing (left edges for the horizontal page, top edges for the
// vertical one), which reloads the head positions at each report.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class CartUnitPos_Control;
class Cali_Setting_HeadSpace_Control;
class GridLayoutUI;

class Cali_Setting_HeadSpace_Container : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The owner calls Initialize next.
    explicit Cali_Setting_HeadSpace_Container(DuiLib::CPaintManagerUI* pm);
    ~Cali_Setting_HeadSpace_Container() override;

    // The tab (with its first page), the connection to it, then the drawing; true.
    bool Initialize();
    // Ignores every notification: the children handle their own.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The tab's signal: the reported direction's names onto the drawing, the other list emptied.
    bool Cali_Setting_HeadSpace_Control_RunAction(int action);

    Cali_Setting_HeadSpace_Control* tab() const { return m_tab; }
    CartUnitPos_Control* drawing() const { return m_cartUnitPos; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    Cali_Setting_HeadSpace_Control* m_tab = nullptr;
    CartUnitPos_Control* m_cartUnitPos = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
