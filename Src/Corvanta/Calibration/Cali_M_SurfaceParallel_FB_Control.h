#pragma once
// The mechanical surface parallelism page, front to back (pattern 5): print speed, X fire resolution
// and loop count, stored as they change, and the job width the store computes (read only). Opening
// it brings the stored speed and resolution in line with the machine's. Lives in
// Cali_M_SurfaceParallel_FB_Container beside its description.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_M_SurfaceParallel.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class Cali_M_SurfaceParallel_FB_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole page; one whose alignment with the machine or texts failed shows what exists.
    explicit Cali_M_SurfaceParallel_FB_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_M_SurfaceParallel_FB_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Speed, resolution and loop count to the store.
    bool Update_UI_2_ConfigFile();
    bool Update_ConfigFile_2_UI();
    // Store, then show what is stored with the new job width.
    bool On_UIData_Changed();
    bool Apply();
    // Pattern 5 on the print queue; false ("failure") when the queue refuses it.
    bool Print();
    bool m_button_Print_clicked();

    ComboUI_Custom* speedCombo() const { return m_speed_Control; }
    ComboUI_Custom* resolutionCombo() const { return m_resolution_Control; }
    DuiLib::CEditUI* loopCountEdit() const { return m_loopCount_Control; }
    DuiLib::CEditUI* jobWidthEdit() const { return m_jobWidth_Control; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }
    GridLayoutUI* grid() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    // The stored speed mode and resolution made the machine's current ones.
    bool Image_Synchronize();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);

    DuiLib::CLabelUI* m_speed_Label = nullptr;
    ComboUI_Custom* m_speed_Control = nullptr;
    DuiLib::CLabelUI* m_resolution_Label = nullptr;
    ComboUI_Custom* m_resolution_Control = nullptr;
    DuiLib::CLabelUI* m_loopCount_Label = nullptr;
    DuiLib::CEditUI* m_loopCount_Control = nullptr;
    DuiLib::CLabelUI* m_jobWidth_Label = nullptr;
    DuiLib::CEditUI* m_jobWidth_Control = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_grid = nullptr;
    Info_Cali_M_SurfaceParallel::SDisplayData m_displayData;
    // The loop count as shown: left unchanged, it stores nothing.
    EditShownValue m_shown_loopCount;
};
