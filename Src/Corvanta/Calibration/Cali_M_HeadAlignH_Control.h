#pragma once
// Item 3 of the mechanical calibration tab: the horizontal head alignment pattern (17). A base head
// per head line, stored as soon as it is picked; the loop count, stored when its edit is left; the
// job width the store computes from them (never editable); Print stores the loop count and queues
// the pattern.
#include <vector>

#include "CaliMechanical_Common.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_M_HeadAlignH.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;

class Cali_M_HeadAlignH_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole page; one whose texts could not be read shows what exists.
    explicit Cali_M_HeadAlignH_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_M_HeadAlignH_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Update_UI_2_ConfigFile();
    // Stores, then shows the stored loop count and the new job width.
    bool On_UIData_Changed();
    bool Apply();
    // Apply, then pattern 17; the queue's answer is not the page's (true also when it refuses).
    bool m_button_Print_clicked();

    const std::vector<CaliMechanical_Common::SBaseHeadRow>& baseHeadRows() const { return m_rows; }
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
    DuiLib::CLabelUI* m_loopCount_Label = nullptr;
    DuiLib::CEditUI* m_loopCount_Control = nullptr;
    DuiLib::CLabelUI* m_jobWidth_Label = nullptr;
    DuiLib::CEditUI* m_jobWidth_Control = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid = nullptr;
    Info_Cali_M_HeadAlignH::SDisplayData m_displayData;
    // The loop count as shown: left unchanged, it stores nothing.
    EditShownValue m_shown_loopCount;
};
