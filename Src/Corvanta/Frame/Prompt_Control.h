#pragma once
// A small window without buttons that lists progress prompts, one line per kind (the medium missing,
// the RIP's progress). The main window adds, replaces and removes the items; it frees itself once
// its window is gone (action 1 of its run-action signal tells the main window).
#include <string>
#include <vector>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;

class Prompt_Control : public WindowImplBase_Custom
{
public:
    struct SItem
    {
        int kind = 0;
        std::wstring text;
    };

    Prompt_Control();
    ~Prompt_Control() override;

    DuiLib::CDuiString GetSkinFile() override;
    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Initialize_Control();
    // The label shows every item's text, each on a line of its own, and the window fits it.
    bool Update_Text();
    bool Update_Window_Size();

    // The item of the kind gets the text (in its place), or a new one is added at the end.
    void Item_Set(int kind, const std::wstring& text);
    // Removes the first item of the kind; false when there is none.
    bool Item_Remove(int kind);
    const std::vector<SItem>& Items_Get() const { return m_items; }
    DuiLib::CLabelUI* Label_Get() const { return m_label; }
    GridLayoutUI* Grid_Get() const { return m_grid; }

private:
    DuiLib::CLabelUI* m_label = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::vector<SItem> m_items;
};
