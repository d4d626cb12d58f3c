#pragma once
// The stored print ways of one colour combination in a two-column table (key, display name): rename,
// move up, move down and, with access function 37, delete; every change is saved to the print-way
// settings at once and the table refilled from them.
#include <memory>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CListUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class PrintWayListConfig_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit PrintWayListConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintWayListConfig_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Initialize_Control();
    bool Initialize_Layout();
    bool tableView_Create();
    // The first colour combination's print ways, row 0 selected.
    bool Update_ConfigFile_2_UI();
    // Refills the table from the settings, selecting the row (clamped to the rows).
    bool update_tableView_model(int select);
    // Asks for a new name of the selected print way; a refused name shows the failure box.
    bool Edit_Cur_Item();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();
    bool m_button_Delete_clicked();
    bool Notify_ItemActivate(DuiLib::CControlUI* sender);

    ComboUI_Custom* ColorInfoCombo_Get() const { return m_colorInfo_Control; }
    DuiLib::CListUI* Table_Get() const { return m_tableView; }
    ButtonUI_Custom* EditButton_Get() const { return m_button_Edit; }
    ButtonUI_Custom* MoveUpButton_Get() const { return m_button_MoveUp; }
    ButtonUI_Custom* MoveDownButton_Get() const { return m_button_MoveDown; }
    // Null without access function 37.
    ButtonUI_Custom* DeleteButton_Get() const { return m_button_Delete; }

private:
    // The page's texts (a record of the page library).
    struct SDisplay;
    // One reorder or delete of the selected row; the table refilled with the row to select.
    template <class TProcedure>
    bool Row_Change(bool allowed, int select, TProcedure&& procedure);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_colorInfo_Label = nullptr;
    ComboUI_Custom* m_colorInfo_Control = nullptr;
    GridLayoutUI* m_colorInfo_Grid = nullptr;
    DuiLib::CListUI* m_tableView = nullptr;
    ButtonUI_Custom* m_button_Edit = nullptr;
    ButtonUI_Custom* m_button_MoveUp = nullptr;
    ButtonUI_Custom* m_button_MoveDown = nullptr;
    ButtonUI_Custom* m_button_Delete = nullptr;
    GridLayoutUI* m_button_Grid = nullptr;
    std::unique_ptr<SDisplay> m_display;
};
