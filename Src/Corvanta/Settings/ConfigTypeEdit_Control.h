#pragma once
// The modal editor of the configuration types (the named configuration sets of the settings store):
// a one-column list of the names beside Add, Delete, Move up and Move down. Every change goes to the
// store at once and the list is then read back from it; the dialog keeps no list of its own.
#include <vector>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
class CListUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;

class ConfigTypeEdit_Control : public WindowImplBase_Custom
{
public:
    ConfigTypeEdit_Control();
    ~ConfigTypeEdit_Control() override;

    void InitWindow() override;
    DuiLib::CDuiString GetSkinFile() override;
    // "click" of the close button (closes with 1) and of the four buttons; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    // Rows added or removed to the store's count, their texts from the store, then row `select`
    // (clamped to the rows) selected silently and scrolled into view; an empty list selects nothing.
    bool update_tableView_model(int select);

    // Each true when the store took the change.
    bool m_button_Add_clicked();
    bool m_button_Delete_clicked();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();

    DuiLib::CListUI* List_Get() const { return m_list; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    const std::vector<ButtonUI_Custom*>& Buttons_Get() const { return m_buttons; }

private:
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CButtonUI* m_closeButton = nullptr;
    DuiLib::CLabelUI* m_titleLine = nullptr;
    GridLayoutUI* m_titleGrid = nullptr;
    DuiLib::CListUI* m_list = nullptr;
    ButtonUI_Custom* m_button_Add = nullptr;
    ButtonUI_Custom* m_button_Delete = nullptr;
    ButtonUI_Custom* m_button_MoveUp = nullptr;
    ButtonUI_Custom* m_button_MoveDown = nullptr;
    std::vector<ButtonUI_Custom*> m_buttons;
    GridLayoutUI* m_buttonGrid = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
};
