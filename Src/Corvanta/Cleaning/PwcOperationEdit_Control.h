#pragma once
// The lower half of the cleaning tool page: the steps of one cleaning programme, with the buttons
// that add a step of a chosen type, edit, copy, delete, reorder and run one step. Every change goes
// to the settings store at once; the list only mirrors the store.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CListUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CPWCConfigCleanData_Sub;
class GridLayoutUI;
enum class EPwcCleanType : int32_t;

class PwcOperationEdit_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit PwcOperationEdit_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcOperationEdit_Control() override;

    bool Initialize();
    // The programme shown: index within the clean type's list (-1 or outside: none). Shows its steps
    // with the first selected.
    void InputParam_Set(EPwcCleanType type, int index);
    // Rows to the programme's steps (title, summary), row `select` (clamped) selected silently; no
    // programme: no rows.
    bool Update_List(int select);

    bool m_button_Add_clicked();
    bool Edit_Cur_Item();
    bool m_button_Copy_clicked();
    bool m_button_Delete_clicked();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();
    bool m_button_Execute_clicked();

    void Notify(DuiLib::TNotifyUI& msg) override;

    EPwcCleanType CleanType_Get() const { return m_cleanType; }
    int Index_Get() const { return m_index; }
    DuiLib::CListUI* List_Get() const { return m_list; }
    const std::vector<ButtonUI_Custom*>& Buttons_Get() const { return m_buttons; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    bool Initialize_Control();
    bool Initialize_Layout();
    // The shown programme in the store; null when there is none.
    CPWCConfigCleanData_Sub* programme_get() const;
    // After a change the store took in memory: its save, then the list whatever the save gave.
    bool store_save_and_list(int select);
    HWND owner_get() const;

    EPwcCleanType m_cleanType;
    int m_index = -1;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CListUI* m_list = nullptr;
    std::vector<ButtonUI_Custom*> m_buttons;
    GridLayoutUI* m_buttonRow = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
};
