#pragma once
// The one-pass vertical head-position calibration: eight settings of the pattern image, stored and
// written as each box is left or a mode is picked; one row per head line of the head layout naming
// the two heads it compares (head A, head B) with their summed Y position, and a correction for head
// B. Apply moves head B of every line by its correction and zeroes it; Print applies and queues
// pattern 23. A double click that reaches the page sets the pattern's switch in memory.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CaliConfig_OnePassLine.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class Cali_OnePass_VHeadPos_Control : public DuiLib::CHorizontalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // One head line's row.
    struct SItemParam
    {
        SOnePass_VHeadPos::SLineParam lineParam;
        DuiLib::CLabelUI* headA_Label = nullptr;
        ComboUI_Custom* headA_Control = nullptr;
        DuiLib::CLabelUI* headB_Label = nullptr;
        ComboUI_Custom* headB_Control = nullptr;
        DuiLib::CLabelUI* title_Label = nullptr;
        DuiLib::CLabelUI* value_Label = nullptr;
        EditUI_Custom* value_Control = nullptr;
    };

    // The creator then runs Initialize_Control, Initialize_Layout, Clear_EditValues and Notifier_Add.
    explicit Cali_OnePass_VHeadPos_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_OnePass_VHeadPos_Control() override;

    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click; no event is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    // (head index, colour name) of every head of the line.
    static bool HeadIndex_vs_ColorName_list_get(int lineIndex, std::vector<std::pair<int, std::wstring>>& out);
    // "<head A>-<head B>(<yA + yB>)", each Y the carriage position of the head's unit 0 plus its
    // vertical offset.
    static bool HeadName_Combine_get(const SOnePass_VHeadPos::SLineParam& lineParam, std::wstring& out);
    bool Refresh_title_actualHeadName();
    bool headIndex_changed();
    bool Clear_EditValues();
    // Moves head B of every line whose correction exceeds 0.01; a row's box is zeroed as soon as its
    // head moved, so a failure leaves only the rows not yet applied to be applied again.
    bool Update_UI_2_ConfigFile();
    bool Apply();
    bool m_button_Apply_clicked(DuiLib::CControlUI* sender);
    bool m_button_Print_clicked();

    bool m_scanMode_x_Control_ItemSelect();
    bool m_lineCount_Control_KillFocus();
    bool m_lineWidth_cur_Control_KillFocus();
    bool m_lineIntersectWidth_cur_Control_KillFocus();
    bool m_lineInterval_ver_cur_Control_KillFocus();
    bool m_imageInterval_hor_cur_Control_KillFocus();
    bool m_fontSize_pixel_Control_KillFocus();
    bool m_imageCount_Control_KillFocus();

    ComboUI_Custom* scanModeCombo() const { return m_scanMode_x_Control; }
    EditUI_Custom* lineCountEdit() const { return m_lineCount_Control; }
    EditUI_Custom* lineWidthEdit() const { return m_lineWidth_cur_Control; }
    EditUI_Custom* lineIntersectWidthEdit() const { return m_lineIntersectWidth_cur_Control; }
    EditUI_Custom* lineIntervalEdit() const { return m_lineInterval_ver_cur_Control; }
    EditUI_Custom* imageIntervalEdit() const { return m_imageInterval_hor_cur_Control; }
    EditUI_Custom* fontSizeEdit() const { return m_fontSize_pixel_Control; }
    EditUI_Custom* imageCountEdit() const { return m_imageCount_Control; }
    const std::vector<SItemParam>& rows() const { return m_itemParam_list; }
    CheckBoxUI_Custom* checkBox() const { return m_checkBox_colorPosition; }
    ButtonUI_Custom* applyButton() const { return m_button_Apply; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control_scanMode();
    bool Initialize_Control_itemParam_list();
    bool Initialize_Control_colorPosition();
    bool Initialize_Control_button();
    bool Initialize_Layout_main();
    bool Initialize_Layout_setting();
    // The record with the change made through the store's setter (memory), then the file written.
    bool ImageParam_Store(const std::function<void(SOnePass_VHeadPos::SImageParam&)>& change, const char* what);
    // A width refused against the other width box: the stored value back in the box, the failure box.
    void Width_Refuse(EditShownValue& shown, float stored);
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Notify_ItemSelect(DuiLib::CControlUI* sender);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_scanMode_x_Label = nullptr;
    ComboUI_Custom* m_scanMode_x_Control = nullptr;
    DuiLib::CLabelUI* m_lineCount_Label = nullptr;
    EditUI_Custom* m_lineCount_Control = nullptr;
    DuiLib::CLabelUI* m_lineWidth_cur_Label = nullptr;
    EditUI_Custom* m_lineWidth_cur_Control = nullptr;
    DuiLib::CLabelUI* m_lineIntersectWidth_cur_Label = nullptr;
    EditUI_Custom* m_lineIntersectWidth_cur_Control = nullptr;
    DuiLib::CLabelUI* m_lineInterval_ver_cur_Label = nullptr;
    EditUI_Custom* m_lineInterval_ver_cur_Control = nullptr;
    DuiLib::CLabelUI* m_imageInterval_hor_cur_Label = nullptr;
    EditUI_Custom* m_imageInterval_hor_cur_Control = nullptr;
    DuiLib::CLabelUI* m_fontSize_pixel_Label = nullptr;
    EditUI_Custom* m_fontSize_pixel_Control = nullptr;
    DuiLib::CLabelUI* m_imageCount_Label = nullptr;
    EditUI_Custom* m_imageCount_Control = nullptr;
    GridLayoutUI* m_layout_setting = nullptr;
    std::vector<SItemParam> m_itemParam_list;
    GridLayoutUI* m_layout_itemParam = nullptr;
    CheckBoxUI_Custom* m_checkBox_colorPosition = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_layout_button = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    // The stored edits as the page showed them: one left unchanged stores nothing.
    EditShownValue m_shown_lineCount;
    EditShownValue m_shown_lineWidth;
    EditShownValue m_shown_lineIntersectWidth;
    EditShownValue m_shown_lineInterval;
    EditShownValue m_shown_imageInterval;
    EditShownValue m_shown_fontSize;
    EditShownValue m_shown_imageCount;
};
