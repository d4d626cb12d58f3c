#pragma once
// The cleaning tool page: the programme list editor over the step list editor, the second always
// showing the steps of the programme selected in the first.
#include "ICustomNotifier.h"
#include "PwcConfigEdit_Control.h"
#include "UIContainer.h"

class GridLayoutUI;
class PwcOperationEdit_Control;

class PWCConfigTool_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page at once.
    explicit PWCConfigTool_Control(DuiLib::CPaintManagerUI* pm);
    ~PWCConfigTool_Control() override;

    bool Initialize();
    // Handles nothing.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Action 1: the step list follows the programme list's selection; 2: the grid is laid out again.
    bool PwcConfigEdit_Control_RunAction(EActionType_PwcConfigEdit_Control action, PwcConfigEdit_Control* sender);

    PwcConfigEdit_Control* ConfigEdit_Get() const { return m_configEdit; }
    PwcOperationEdit_Control* OperationEdit_Get() const { return m_operationEdit; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    bool Initialize_Control();
    void operationEdit_follow();

    PwcConfigEdit_Control* m_configEdit = nullptr;
    PwcOperationEdit_Control* m_operationEdit = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
