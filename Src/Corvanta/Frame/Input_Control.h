#pragma once
// The modal dialog that asks the operator for one line of text. The caller constructs it, may replace
// the title, creates its window ("input_control", style 0x10CF0000) over its own, may fill the edit,
// centres it, runs it modally, reads the edit when the result is 1 and deletes it.
#include <string>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CButtonUI;
class CContainerUI;
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class CommonDlgTitle_Control;
class GridLayoutUI;

class Input_Control : public WindowImplBase_Custom
{
public:
    // The result: 0 until a button closes the dialog (the title bar's close button and Escape leave
    // it), 1 OK, 2 Cancel.
    static constexpr int Result_None = 0;
    static constexpr int Result_Ok = 1;
    static constexpr int Result_Cancel = 2;

    Input_Control();
    ~Input_Control() override;

    void InitWindow() override;
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    // OK and Cancel set the result and close; everything else (Enter in the edit too) is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    CommonDlgTitle_Control* TitleBar_Get() const { return m_titleBar; }
    DuiLib::CButtonUI* OkButton_Get() const { return m_okButton; }
    DuiLib::CButtonUI* CancelButton_Get() const { return m_cancelButton; }

    // The title, replaceable until the window is created.
    std::wstring title;
    int result = Result_None;

private:
    // The title bar's slot: its close button closes the window, the result left as it is.
    bool CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control* sender, void* param);

    SIZE m_roundCorner{10, 10};
    CommonDlgTitle_Control* m_titleBar = nullptr;
    DuiLib::CLabelUI* m_label = nullptr;

public:
    // The text field (an EditUI_Custom); exists once the window was created.
    DuiLib::CEditUI* edit = nullptr;

private:
    // The one-pixel frame that holds the edit.
    DuiLib::CContainerUI* m_editFrame = nullptr;
    GridLayoutUI* m_rowGrid = nullptr;
    DuiLib::CButtonUI* m_okButton = nullptr;
    DuiLib::CButtonUI* m_cancelButton = nullptr;
    GridLayoutUI* m_buttonGrid = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
};
