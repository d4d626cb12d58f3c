#pragma once
// The modal dialog that sets how one custom colour of a job's colour group is made: an operation
// (FF, Or, And, Not) over the raster file's colours ticked below it, and a dot size that only FF
// offers. OK writes the setting into the job record and saves the job list; nothing is written before
// that. The dialog frees itself once its window is gone.
#include <memory>
#include <string>
#include <vector>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;
class OptionUI_Custom_fore;
class PrintElement_Base;

class CustomColorConfig_Control : public WindowImplBase_Custom
{
public:
    // The job element (a job), the key of its colour group and the custom colour's code (EColorCode).
    CustomColorConfig_Control(std::shared_ptr<PrintElement_Base> element, std::wstring colorGroupKey, int colorCode);
    ~CustomColorConfig_Control() override;

    void InitWindow() override;
    // Close and Cancel close with 1 (nothing stored), OK stores; an operation chosen switches the dot
    // size on exactly for FF; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // After the opener's final-message action: the dialog frees itself.
    void OnFinalMessage(HWND hWnd) override;

    // The colour's setting into the working copy; false ("failure") when the job has none, the copy
    // then empty (colour 0, operation 0, dot size 0, no colours).
    bool Initialize_Variable();
    bool Initialize_Control();
    // One check box per colour of the raster file, in the file's order; false ("failure") when the
    // file cannot be read, and the dialog has none.
    bool Initialize_Control_RipColor_list();
    bool Initialize_Layout();
    bool Initialize_Layout_S2();
    // With FF chosen or a colour ticked: the setting into the record, the job list saved, closed.
    // Otherwise the operator is asked for a colour and nothing is stored.
    bool m_button_OK_clicked();

    // The operation the options give (1 FF, 2 Or, 3 And, 4 Not, checked in the order FF, Or, Not, And);
    // 0 with none chosen.
    int Operation_Selected() const;

    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    const std::vector<OptionUI_Custom_fore*>& Options_Get() const { return m_options; }
    DuiLib::CLabelUI* DotSizeLabel_Get() const { return m_dotSizeLabel; }
    ComboUI_Custom* DotSizeCombo_Get() const { return m_dotSizeCombo; }
    const std::vector<CheckBoxUI_Custom*>& ColorCheckBoxes_Get() const { return m_colorCheckBoxes; }
    ButtonUI_Custom* OkButton_Get() const { return m_okButton; }
    ButtonUI_Custom* CancelButton_Get() const { return m_cancelButton; }

private:
    // The dot size label and combo enabled exactly while FF is chosen.
    void DotSize_Enable_Update();

    // The working copy and the page texts (records of the job and page libraries).
    struct SState;

    SIZE m_cornerSize{10, 10};
    std::shared_ptr<PrintElement_Base> m_element;
    std::wstring m_colorGroupKey;
    int m_colorCode;
    std::unique_ptr<SState> m_state;
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CButtonUI* m_closeButton = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    GridLayoutUI* m_titleGrid = nullptr;
    OptionUI_Custom_fore* m_option_FF = nullptr;
    OptionUI_Custom_fore* m_option_Or = nullptr;
    OptionUI_Custom_fore* m_option_And = nullptr;
    OptionUI_Custom_fore* m_option_Not = nullptr;
    // In the row's order: FF, Or, And, Not.
    std::vector<OptionUI_Custom_fore*> m_options;
    DuiLib::CLabelUI* m_dotSizeLabel = nullptr;
    ComboUI_Custom* m_dotSizeCombo = nullptr;
    DuiLib::CLabelUI* m_colorsLabel = nullptr;
    std::vector<CheckBoxUI_Custom*> m_colorCheckBoxes;
    ButtonUI_Custom* m_okButton = nullptr;
    ButtonUI_Custom* m_cancelButton = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    GridLayoutUI* m_optionGrid = nullptr;
    GridLayoutUI* m_checkBoxGrid = nullptr;
};
