#pragma once
// The Y move conditions: one check box per other fitted motor (tray, Z, wiper) that must be brought
// to its place before Y moves; a box change stores all three conditions with save at once.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class CheckBoxUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_Y_MoveCondition_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page at once (Initialize); the owner adds it to its layout.
    explicit MotorParam_Y_MoveCondition_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Y_MoveCondition_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Control_condition();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    // "selectchanged" of a box stores; every other notification is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    // Null when the motor is not fitted.
    CheckBoxUI_Custom* m_tray = nullptr;
    CheckBoxUI_Custom* m_z = nullptr;
    CheckBoxUI_Custom* m_wiper = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
