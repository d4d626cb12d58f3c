#pragma once
// The settings tab of the ink estimate dialog: the four ink dot sizes in picolitres, each stored in
// the colour density settings when its edit loses the focus (no Set button). Shown rows 1 to 4 edit
// d2, d1, d0 and d3. An edit left with the text the page showed stores nothing, and a store made for
// another row writes the exact stored value of every row still showing its value, never the
// two-decimal text.
#include <array>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;
struct SInkDotSize;

class InkQuantity_Config_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr int Row_Count = 4;

    explicit InkQuantity_Config_Control(DuiLib::CPaintManagerUI* pm);
    ~InkQuantity_Config_Control() override;

    // Title, rows showing the stored sizes, layout, notifier; false ("failure") when a step fails.
    bool Initialize();
    // "killfocus" -> On_UIData_Changed; nothing else.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // A row's edit left the focus: a changed one is stored and the rows show the store again; a
    // refused store is logged and the edits keep what was typed. Other senders are ignored. True.
    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    // The four rows into a new record (a changed text read as a number, 0 for none) written with
    // save; false ("failure") when the store refuses.
    bool Update_UI_2_ConfigFile();

    EditUI_Custom* Edit_Get(int row) const;
    DuiLib::CLabelUI* Label_Get(int row) const;
    DuiLib::CLabelUI* Title_Get() const { return m_title; }

private:
    struct SRow
    {
        DuiLib::CLabelUI* label = nullptr;
        EditUI_Custom* edit = nullptr;
        EditShownValue value;
        float SInkDotSize::*field = nullptr;
    };
    bool Initialize_Control();
    bool Initialize_Layout();
    // Every row shows the store's value (2 decimals), which becomes its reference.
    bool Update_ConfigFile_2_UI();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    std::array<SRow, Row_Count> m_rows;
    GridLayoutUI* m_grid = nullptr;
};
