#pragma once
// The head overlap print page: for the colour stored as the pattern's base colour one row per seam
// between neighbouring heads (overlap count, abandoned nozzles on both sides, ink percent), the
// pattern's look, Apply, Print (pattern 21) and four bulk operations on the abandoned nozzles. The
// look is stored as its fields change; the seams only through Apply or Print, all or nothing. A bulk
// operation chosen in its combo runs from a posted window message, after the combo's notification.
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_HeadOverlap_Print.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

class Cali_HeadOverlap_Print_Control : public DuiLib::CContainerUI,
                                       public DuiLib::INotifyUI,
                                       public ICustomNotifier,
                                       public DuiLib::IMessageFilterUI
{
public:
    // The window message that carries a bulk operation (w: 1 to 4).
    static constexpr UINT Message_AbandonOperation = 2031;

    // One seam k, between head k and head k + 1 of the colour.
    struct SOverlapRow
    {
        int index = 0;
        DuiLib::CLabelUI* overlap_Label = nullptr;
        DuiLib::CEditUI* overlap_Control = nullptr;
        DuiLib::CLabelUI* abandonTail_Label = nullptr;
        EditUI_Custom* abandonTail_Control = nullptr;
        DuiLib::CLabelUI* abandonHead_Label = nullptr;
        EditUI_Custom* abandonHead_Control = nullptr;
        DuiLib::CLabelUI* inkPercent_Label = nullptr;
        DuiLib::CEditUI* inkPercent_Control = nullptr;
    };

    explicit Cali_HeadOverlap_Print_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_HeadOverlap_Print_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    bool SubControl_Reload();
    bool Update_OverlapProperty_2_UI();
    bool Update_UI_2_OverlapProperty();
    bool Update_UI_2_ConfigFile();
    bool Update_ConfigFile_2_UI();
    bool On_UIData_Changed();
    bool Apply();
    bool m_button_Print_clicked();
    bool abandonOperation_Reset();
    bool abandonOperation_Reset_Current();
    bool abandonOperation_Set_1_of_2();
    bool abandonOperation_Set_1_of_2_Current();

    ComboUI_Custom* colorCombo() const { return m_baseColor_Control; }
    ComboUI_Custom* abandonCombo() const { return m_abandonOperation_Control; }
    GroupBoxUI_Custom* seamBox() const { return m_overlap_GroupBox; }
    const std::vector<SOverlapRow>& rows() const { return m_rows; }
    DuiLib::CEditUI* fontSizeEdit() const { return m_fontSize_Control; }
    DuiLib::CEditUI* lineWidthEdit() const { return m_lineWidth_Control; }
    DuiLib::CEditUI* intersectionEdit() const { return m_intersection_Control; }
    DuiLib::CEditUI* thirdLengthEdit() const { return m_thirdLength_Control; }
    ButtonUI_Custom* applyButton() const { return m_button_Apply; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool SubControl_Create();
    bool SubControl_Layout();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool m_button_Apply_clicked(DuiLib::CControlUI* sender);
    bool AbandonOperation_Post();
    // The operator's OK for the operation (value of its combo item).
    bool AbandonOperation_Confirm(int operation);
    // Half of each seam's overlap abandoned on both sides, for the colours given, then written.
    bool AbandonOperation_Halve(const std::vector<int>& colours);
    int CurrentColor() const;

    DuiLib::CLabelUI* m_title_Label = nullptr;
    DuiLib::CLabelUI* m_baseColor_Label = nullptr;
    ComboUI_Custom* m_baseColor_Control = nullptr;
    GroupBoxUI_Custom* m_overlap_GroupBox = nullptr;
    std::vector<SOverlapRow> m_rows;
    GridLayoutUI* m_layout_overlap = nullptr;
    DuiLib::CLabelUI* m_fontSize_Label = nullptr;
    DuiLib::CEditUI* m_fontSize_Control = nullptr;
    DuiLib::CLabelUI* m_lineWidth_Label = nullptr;
    DuiLib::CEditUI* m_lineWidth_Control = nullptr;
    DuiLib::CLabelUI* m_intersection_Label = nullptr;
    DuiLib::CEditUI* m_intersection_Control = nullptr;
    DuiLib::CLabelUI* m_thirdLength_Label = nullptr;
    DuiLib::CEditUI* m_thirdLength_Control = nullptr;
    DuiLib::CLabelUI* m_abandonOperation_Label = nullptr;
    ComboUI_Custom* m_abandonOperation_Control = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    GridLayoutUI* m_layout_button = nullptr;
    Info_Cali_HeadOverlap_Print::SDisplayData m_displayData;
    // The look's edits as the page showed them: one left unchanged stores nothing, and a store made
    // for another control writes its exact value.
    EditShownValue m_shown_fontSize;
    EditShownValue m_shown_lineWidth;
    EditShownValue m_shown_intersection;
    EditShownValue m_shown_thirdLength;
};
