#pragma once
// The small modal dialog in which the operator picks the type of a new cleaning step: the types the
// store offers, in its order, none preselected.
#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class PwcOperationType_Control : public WindowImplBase_Custom
{
public:
    // 0 until a button closes the dialog (the close button leaves it), 1 OK, 2 Cancel.
    static constexpr int Result_None = 0;
    static constexpr int Result_Ok = 1;
    static constexpr int Result_Cancel = 2;

    PwcOperationType_Control();
    ~PwcOperationType_Control() override;

    void InitWindow() override;
    LPCTSTR GetWindowClassName() const override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Initialize();

    int result = Result_None;
    // The step types, each item's tag its EPwcOperationType; exists once the window was created.
    ComboUI_Custom* Type_Combo() const { return m_typeCombo; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    DuiLib::CLabelUI* TitleLabel_Get() const { return m_titleLabel; }
    ButtonUI_Custom* OkButton_Get() const { return m_okButton; }
    ButtonUI_Custom* CancelButton_Get() const { return m_cancelButton; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    SIZE m_corner{10, 10};
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CButtonUI* m_closeButton = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    GridLayoutUI* m_titleBlock = nullptr;
    DuiLib::CLabelUI* m_typeLabel = nullptr;
    ComboUI_Custom* m_typeCombo = nullptr;
    GridLayoutUI* m_typeRow = nullptr;
    ButtonUI_Custom* m_okButton = nullptr;
    ButtonUI_Custom* m_cancelButton = nullptr;
    GridLayoutUI* m_buttonRow = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
};
