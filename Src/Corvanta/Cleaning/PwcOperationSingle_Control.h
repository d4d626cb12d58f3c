#pragma once
// The modal dialog of one cleaning step: the editor page of its type (none for the homing types)
// between a title bar and OK and Cancel. It fills the editor from a step record and makes a new
// record from it.
#include <functional>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CControlUI;
class CPaintManagerUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CommonDlgTitle_Control;
class GridLayoutUI;
class IPwcBase_Control;
class PWCParam_Base;
enum class EPwcOperationType : int32_t;

class PwcOperationSingle_Control : public WindowImplBase_Custom
{
public:
    // 0 until a button closes the dialog (the title bar's close button leaves it), 1 OK, 2 Cancel.
    static constexpr int Result_None = 0;
    static constexpr int Result_Ok = 1;
    static constexpr int Result_Cancel = 2;

    using EditorCreator = std::function<IPwcBase_Control*(DuiLib::CPaintManagerUI*)>;

    explicit PwcOperationSingle_Control(EPwcOperationType type);
    ~PwcOperationSingle_Control() override;

    void InitWindow() override;
    LPCTSTR GetWindowClassName() const override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Initialize();

    // After the window exists: shows the step in the editor (if there is one). Null: "failure", false.
    bool PWCParam_Set(const PWCParam_Base* step);
    // A new default record of the dialog's type filled by the editor; the caller owns it in every
    // case. False ("failure") for a type outside 1 to 20 (out null) or when the editor refuses.
    bool PWCParam_Get(PWCParam_Base*& out);

    // The editor page of the step type from the editors' table; null for a type without one.
    static IPwcBase_Control* PwcOperationControl_Create(EPwcOperationType type, DuiLib::CPaintManagerUI* pm);
    // Test hook: a row for the type used in place of the table's; an empty creator removes it.
    static void EditorRow_Test_Set(EPwcOperationType type, EditorCreator creator);

    int result = Result_None;
    EPwcOperationType Type_Get() const { return m_type; }
    IPwcBase_Control* Editor_Get() const { return m_editor; }
    CommonDlgTitle_Control* TitleBar_Get() const { return m_titleBar; }
    ButtonUI_Custom* OkButton_Get() const { return m_okButton; }
    ButtonUI_Custom* CancelButton_Get() const { return m_cancelButton; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control* sender, void* param);

    EPwcOperationType m_type;
    SIZE m_corner{10, 10};
    CommonDlgTitle_Control* m_titleBar = nullptr;
    IPwcBase_Control* m_editor = nullptr;
    ButtonUI_Custom* m_okButton = nullptr;
    ButtonUI_Custom* m_cancelButton = nullptr;
    GridLayoutUI* m_buttonRow = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
};
