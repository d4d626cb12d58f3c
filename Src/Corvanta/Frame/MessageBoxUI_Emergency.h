#pragma once
// The box the main window shows after an emergency stop: the program's message box (title row, text,
// up to two buttons, result 1 or 2, 0 for its close button) with, on machines with a Z axis, two
// buttons that move Z up or down while they are held, so that the operator can free the carriage
// before answering. The main window frees it after its modal loop.
#include "MessageBoxUI.h"

class MessageBoxUI_Emergency : public WindowImplBase_Custom
{
public:
    explicit MessageBoxUI_Emergency(const MessageBoxUI::SParam& param);
    ~MessageBoxUI_Emergency() override;

    bool Initialize();
    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The move buttons' event handler: a press starts the Z move, a release stops it. True.
    bool OnHandleButtonEvent(void* param);
    bool m_button_Move_Up_ButtonDown();
    bool m_button_Move_Down_ButtonDown();
    bool m_button_Move_Up_ButtonUp();
    bool m_button_Move_Down_ButtonUp();

    int Result_Get() const { return m_result; }
    const MessageBoxUI::SParam& Param_Get() const { return m_param; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    ButtonUI_Custom* MoveUpButton_Get() const { return m_moveUp; }
    ButtonUI_Custom* MoveDownButton_Get() const { return m_moveDown; }
    ButtonUI_Custom* OkButton_Get() const { return m_okButton; }
    ButtonUI_Custom* CancelButton_Get() const { return m_cancelButton; }
    GridLayoutUI* ContentGrid_Get() const { return m_content; }
    GridLayoutUI* MoveGrid_Get() const { return m_moveGrid; }
    GridLayoutUI* ButtonGrid_Get() const { return m_buttonGrid; }
    GridLayoutUI* MainGrid_Get() const { return m_mainGrid; }

private:
    bool Initialize_Layout();
    bool Initialize_Layout_content();
    bool layout_content_adjust_size();
    bool Move_Start(bool up);
    bool Move_Stop();

    DuiLib::CButtonUI* m_closeButton = nullptr;
    MessageBoxUI::SParam m_param;
    int m_result = MessageBoxUI::Result_None;
    SIZE m_corner{10, 10};
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    GridLayoutUI* m_titleRow = nullptr;
    DuiLib::CLabelUI* m_textLabel = nullptr;
    GridLayoutUI* m_content = nullptr;
    ButtonUI_Custom* m_moveUp = nullptr;
    ButtonUI_Custom* m_moveDown = nullptr;
    GridLayoutUI* m_moveGrid = nullptr;
    ButtonUI_Custom* m_okButton = nullptr;
    ButtonUI_Custom* m_cancelButton = nullptr;
    GridLayoutUI* m_buttonGrid = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
};
