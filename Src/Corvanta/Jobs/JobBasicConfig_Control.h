#pragma once
// The job dialog's basic page: the Y axis's global origin and limit searches before the job, the
// job's X and Y origin, the step motor and the print times. Which rows exist is read from the
// machine's settings once, when the page is built; the print-times row is always there. Every
// committed edit goes into the job record and the job list file is written at once.
#include <memory>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_JobBasicConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class JobInformation;
class PrintElement_Base;
class PrintElement_Job;

class JobBasicConfig_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit JobBasicConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~JobBasicConfig_Control() override;

    // Builds the rows the settings offer, shows the job and starts taking notifications.
    bool Initialize(const std::shared_ptr<PrintElement_Base>& job);
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The stored element as a job; "failure" when it is none.
    bool JobElement_get(PrintElement_Job*& job) const;
    // The job's values into the controls; every control enabled only while the job is idle.
    bool JobElement_2_UI();
    // Whether the X origin the edit stands for (mm, out) plus the X axis's origin offset reaches the
    // acceleration distance; valid without an X-origin edit.
    bool xOrigin_IsValid(float& value_mm) const;

    // The controls, null when the settings did not offer their row.
    CheckBoxUI_Custom* FindGlobalOriginY_Get() const { return m_findGlobalOrigin_Y_Control; }
    CheckBoxUI_Custom* FindGlobalLimitY_Get() const { return m_findGlobalLimit_Y_Control; }
    EditUI_Custom* XOrigin_Get() const { return m_xOrigin_Control; }
    EditUI_Custom* YOrigin_Get() const { return m_yOrigin_Control; }
    ComboUI_Custom* StepMotor_Get() const { return m_stepMotor_Control; }
    EditUI_Custom* PrintTimes_Get() const { return m_printTimes_Control; }
    const std::vector<DuiLib::CControlUI*>& PageControls_Get() const { return m_pageControls; }
    GridLayoutUI* Grid_Get() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    // The job's record behind JobElement_get; "failure" without one.
    bool JobInformation_get(JobInformation*& info) const;
    DuiLib::CLabelUI* label_make(const std::wstring& text);

    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    bool m_xOrigin_Control_valueChanged();
    bool m_findGlobalOrigin_Y_Control_toggled();
    bool m_findGlobalLimit_Y_Control_toggled();
    bool m_stepMotor_Control_currentTextChanged();
    // Print times and the Y origin stored together; the failure box when the job list is not written.
    bool Update_UI_2_ConfigFile();

    DuiLib::CPaintManagerUI* m_pm;
    std::shared_ptr<PrintElement_Base> m_job;
    CheckBoxUI_Custom* m_findGlobalOrigin_Y_Control = nullptr;
    CheckBoxUI_Custom* m_findGlobalLimit_Y_Control = nullptr;
    DuiLib::CLabelUI* m_xOrigin_Label = nullptr;
    EditUI_Custom* m_xOrigin_Control = nullptr;
    DuiLib::CLabelUI* m_yOrigin_Label = nullptr;
    EditUI_Custom* m_yOrigin_Control = nullptr;
    DuiLib::CLabelUI* m_stepMotor_Label = nullptr;
    ComboUI_Custom* m_stepMotor_Control = nullptr;
    DuiLib::CLabelUI* m_printTimes_Label = nullptr;
    EditUI_Custom* m_printTimes_Control = nullptr;
    std::vector<DuiLib::CControlUI*> m_pageControls;
    GridLayoutUI* m_grid = nullptr;
    Info_JobBasicConfig::SDisplayData m_display;
    // What each edit showed: an edit left as shown stores nothing, and a store made for the other
    // edit writes its exact value, not its rounded text.
    EditShownValue m_xOrigin_Value;
    EditShownValue m_yOrigin_Value;
    EditShownValue m_printTimes_Value;
};
