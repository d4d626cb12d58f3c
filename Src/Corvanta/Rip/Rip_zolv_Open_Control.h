#pragma once
// The RIP service's open page, a service tool: sends the service's "start" command with one output
// print-file path and one to ten input image paths (one row each, the count from a spin box). It
// stores nothing; changing the count replaces every row.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class SpinBoxUI_Custom;

class Rip_zolv_Open_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // One input row.
    struct SInputControlParam
    {
        DuiLib::CLabelUI* label = nullptr;
        EditUI_Custom* edit = nullptr;
        ButtonUI_Custom* button = nullptr;
    };
    static constexpr const wchar_t* OutputPath_Initial = L"e:/temp/test_out.prn";

    explicit Rip_zolv_Open_Control(DuiLib::CPaintManagerUI* pm);
    ~Rip_zolv_Open_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_output();
    bool Initialize_Control_count();
    bool Initialize_Layout();
    bool SpinBoxUI_Custom_RunAction(int action);
    // Rebuilds the rows when their number differs from the spin box's value.
    bool SubControl_Reload();
    bool SubControl_Layout_Clear();
    bool SubControl_Create();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Cancelled: true, the row unchanged; an empty path or a previous path not stored: false.
    bool select_input_file_path(const SInputControlParam& row);
    bool m_button_start_clicked();

    EditUI_Custom* outputEdit() const { return m_outputPath; }
    ButtonUI_Custom* outputButton() const { return m_outputPath_Select; }
    SpinBoxUI_Custom* countBox() const { return m_count; }
    const std::vector<SInputControlParam>& rows() const { return m_rows; }
    ButtonUI_Custom* startButton() const { return m_button_start; }

private:
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_outputPath_label = nullptr;
    EditUI_Custom* m_outputPath = nullptr;
    ButtonUI_Custom* m_outputPath_Select = nullptr;
    DuiLib::CLabelUI* m_count_label = nullptr;
    SpinBoxUI_Custom* m_count = nullptr;
    std::vector<SInputControlParam> m_rows;
    GridLayoutUI* m_grid_rows = nullptr;
    ButtonUI_Custom* m_button_start = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
