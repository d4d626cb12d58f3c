#pragma once
// The simulated print: its Y step, stored at once, and the start and stop of the run, whose procedure
// the page holds from a start until a stop (or its own end) releases it.
#include <memory>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CSimulatePrint;
class EditUI_Custom;
class GridLayoutUI;

class SimulatePrint_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit SimulatePrint_Control(DuiLib::CPaintManagerUI* pm);
    // Releases a held run as stop does, waiting until its thread has ended.
    ~SimulatePrint_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool m_button_Start_clicked();
    // Nothing to do (true) when no run is held.
    bool m_button_Stop_clicked();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    // Whether a run is held (started, or made by a refused start).
    bool SimulatePrint_Held() const { return static_cast<bool>(m_simulatePrint); }

private:
    struct SDisplay;
    bool Update_ConfigFile_2_UI();

    DuiLib::CPaintManagerUI* m_pm;
    std::shared_ptr<CSimulatePrint> m_simulatePrint;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_step_Label = nullptr;
    EditUI_Custom* m_step = nullptr;
    EditShownValue m_step_Value;
    ButtonUI_Custom* m_button_Start = nullptr;
    ButtonUI_Custom* m_button_Stop = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::unique_ptr<SDisplay> m_display;
};
