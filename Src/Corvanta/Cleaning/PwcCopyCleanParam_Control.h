#pragma once
// The small modal dialog in which the operator picks the clean type a cleaning programme is copied
// to. It only chooses: the caller reads the result and the combo's value and copies.
#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class CommonDlgTitle_Control;
class GridLayoutUI;

class PwcCopyCleanParam_Control : public WindowImplBase_Custom
{
public:
    // 0 until a button closes the dialog (the title bar's close button leaves it), 1 OK, 2 Cancel.
    static constexpr int Result_None = 0;
    static constexpr int Result_Ok = 1;
    static constexpr int Result_Cancel = 2;

    PwcCopyCleanParam_Control();
    ~PwcCopyCleanParam_Control() override;

    // The window never deletes this object; its owner reads it after the window closed.
    void OnFinalMessage(HWND hWnd) override;
    void InitWindow() override;
    DuiLib::CDuiString GetSkinFile() override;
    LPCTSTR GetWindowClassName() const override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Initialize();
    bool CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control* sender, void* param);

    int result = Result_None;
    // The clean types 2, 3 and 1 (2 selected); exists once the window was created.
    ComboUI_Custom* CleanType_Combo() const { return m_cleanTypeCombo; }
    ButtonUI_Custom* OkButton_Get() const { return m_okButton; }
    ButtonUI_Custom* CancelButton_Get() const { return m_cancelButton; }
    GridLayoutUI* OuterGrid_Get() const { return m_outerGrid; }

private:
    bool Initialize_Control();
    bool Initialize_Control_CleanType();
    bool Initialize_Layout();

    SIZE m_corner{10, 10};
    CommonDlgTitle_Control* m_titleBar = nullptr;
    DuiLib::CLabelUI* m_cleanTypeLabel = nullptr;
    ComboUI_Custom* m_cleanTypeCombo = nullptr;
    GridLayoutUI* m_cleanTypeRow = nullptr;
    ButtonUI_Custom* m_okButton = nullptr;
    ButtonUI_Custom* m_cancelButton = nullptr;
    GridLayoutUI* m_buttonRow = nullptr;
    GridLayoutUI* m_outerGrid = nullptr;
};
