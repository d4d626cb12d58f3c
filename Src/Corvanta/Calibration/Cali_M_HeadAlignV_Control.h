#pragma once
// Item 4 of the mechanical calibration tab: the vertical head alignment pattern (18). A base head
// per head line, stored as soon as it is picked; the overlap percent and the loop count, stored when
// their edit is left; the job width the store computes from them (never editable); Print stores the
// two values and queues the pattern.
#include <vector>

#include "CaliMechanical_Common.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_M_HeadAlignV.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;

class Cali_M_HeadAlignV_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole page; one whose texts could not be read shows what exists.
    explicit Cali_M_HeadAlignV_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_M_HeadAlignV_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Update_UI_2_ConfigFile();
    // Stores, then shows the stored values and the new job width.
    bool On_UIData_Changed();
    bool Apply();
    // Apply, then pattern 18; the queue's answer is not the page's (true also when it refuses).
    bool m_button_Print_clicked();

    const std::vector<CaliMechanical_Common::SBaseHeadRow>& baseHeadRows() const { return m_rows; }
    DuiLib::CEditUI* overlapPercentEdit() const { return m_overlapPercent_Control; }
    DuiLib::CEditUI* loopCountEdit() const { return m_loopCount_Control; }
    DuiLib::CEditUI* jobWidthEdit() const { return m_jobWidth_Control; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Update_ConfigFile_2_UI();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Notify_ItemSelect(DuiLib::CControlUI* sender);

    std::vector<CaliMechanical_Common::SBaseHeadRow> m_rows;
    DuiLib::CLabelUI* m_overlapPercent_Label = nullptr;
    DuiLib::CEditUI* m_overlapPercent_Control = nullptr;
    DuiLib::CLabelUI* m_loopCount_Label = nullptr;
    DuiLib::CEditUI* m_loopCount_Control = nullptr;
    DuiLib::CLabelUI* m_jobWidth_Label = nullptr;
    DuiLib::CEditUI* m_jobWidth_Control = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid = nullptr;
    Info_Cali_M_HeadAlignV::SDisplayData m_displayData;
    // The values as shown: an edit left unchanged stores nothing.
    EditShownValue m_shown_overlapPercent;
    EditShownValue m_shown_loopCount;
};
