#pragma once
// The upper half of the cleaning tool page: the cleaning programmes of one clean type, with the
// clean-type chooser and the buttons that add, rename, delete, copy, run and reorder a programme.
// Every change goes to the settings store at once; the list only mirrors the store. The owner learns
// of a new current programme through run action 1. The page's height is dragged at its bottom edge.
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CListUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;
class PwcConfigEdit_Control;

enum EActionType_PwcConfigEdit_Control : int
{
    // The list was rebuilt or a programme selected: the current selection may have changed.
    EActionType_PwcConfigEdit_Control_Refresh = 1,
    // The owner lays itself out again (the owner accepts it; this editor sends none).
    EActionType_PwcConfigEdit_Control_Layout = 2,
};

class PwcConfigEdit_Control : public DuiLib::CContainerUI,
                              public DuiLib::INotifyUI,
                              public ICustomNotifier,
                              public ISignal_RunAction_T<EActionType_PwcConfigEdit_Control, PwcConfigEdit_Control*, void*>
{
public:
    // The band at the bottom edge where a press starts the height drag, and the least height.
    static constexpr int DragBand = 10;
    static constexpr int MinHeight = 10;

    explicit PwcConfigEdit_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcConfigEdit_Control() override;

    bool Initialize();
    // Rows to the store's programmes of the stored clean type, row `select` (clamped) selected
    // silently, then run action 1. False without a list.
    bool Update_List(int select);

    bool m_button_Add_clicked();
    bool Edit_Cur_Item();
    bool m_button_Delete_clicked();
    bool m_button_Copy_clicked();
    bool m_button_Execute_clicked();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();
    bool m_cleanTypeControl_currentTextChanged();

    void Notify(DuiLib::TNotifyUI& msg) override;
    void DoEvent(DuiLib::TEventUI& event) override;
    // Set-cursor events reach the page only with this flag.
    UINT GetControlFlags() const override;

    // What the owner reads: the current row (-1 for none) and the combo's clean type (0 for none).
    int CurSel_Get() const;
    int CleanType_Get() const;

    DuiLib::CListUI* List_Get() const { return m_list; }
    ComboUI_Custom* CleanType_Combo() const { return m_cleanTypeCombo; }
    const std::vector<ButtonUI_Custom*>& Buttons_Get() const { return m_buttons; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    bool Initialize_Control();
    bool Initialize_Layout();
    // The clean type the handlers act on: the combo's.
    int cleanType_current() const;
    // The name typed into the text-input dialog; false when it closed other than with OK.
    bool name_ask(const std::wstring& preset, std::wstring& name);
    // After a change the store took in memory: its save, then the list from the store whatever the
    // save gave, so that rows and store indices stay the same.
    bool store_save_and_list(int select);
    bool cursor_inBand(POINT pt) const;

    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_cleanTypeLabel = nullptr;
    ComboUI_Custom* m_cleanTypeCombo = nullptr;
    DuiLib::CListUI* m_list = nullptr;
    std::vector<ButtonUI_Custom*> m_buttons;
    GridLayoutUI* m_mainGrid = nullptr;
    GridLayoutUI* m_cleanTypeRow = nullptr;
    GridLayoutUI* m_buttonRow = nullptr;
    bool m_capture = false;
    POINT m_capturePoint{0, 0};
    int m_captureHeight = 0;
};
