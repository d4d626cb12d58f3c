#pragma once
// The job dialog's print region page: a check box switches the region on, four edits give its left
// and top offset and its width and height on the picture, in the operator's length unit. The job
// record counts the region from the image's right and bottom edges; the page converts both ways and
// keeps the region inside the image. It raises its signal after the operator changed the region
// here; the dialog hands it a region dragged on the picture through regionParam.
#include <memory>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_RegionConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class JobInformation;
class PrintElement_Base;
class PrintElement_Job;
class RegionConfig_Control;
struct SRegionConfig;

enum EActionType_RegionConfig_Control : int
{
    // The operator changed the region on the page; the parameter is null.
    EActionType_RegionConfig_Control_Changed = 1,
};

class RegionConfig_Control
    : public DuiLib::CContainerUI,
      public DuiLib::INotifyUI,
      public ICustomNotifier,
      public ISignal_RunAction_T<EActionType_RegionConfig_Control, RegionConfig_Control*, void*>
{
public:
    explicit RegionConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~RegionConfig_Control() override;

    bool Initialize(const std::shared_ptr<PrintElement_Base>& job);
    // Takes the element and shows its region; "failure" for no job. Every page control enabled only
    // while the job is idle, then the fields follow the check box.
    bool PrintElement(const std::shared_ptr<PrintElement_Base>& job);
    // A region dragged on the picture: stored, DataChanged, the job list written, shown; no signal.
    bool regionParam(const SRegionConfig& region);
    // The job's region (zeroed first); "failure" without a job.
    bool regionParam_get(SRegionConfig& region) const;
    bool JobElement_get(PrintElement_Job*& job) const;
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The fields are enabled exactly while the check box is ticked.
    bool Update_EnableState();

    CheckBoxUI_Custom* Enable_Get() const { return m_enable_Control; }
    EditUI_Custom* X_Get() const { return m_x_Control; }
    EditUI_Custom* Y_Get() const { return m_y_Control; }
    EditUI_Custom* W_Get() const { return m_w_Control; }
    EditUI_Custom* H_Get() const { return m_h_Control; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool JobInformation_get(JobInformation*& info) const;
    DuiLib::CLabelUI* label_make(const std::wstring& text);
    EditUI_Custom* edit_make();

    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();

    DuiLib::CPaintManagerUI* m_pm;
    std::shared_ptr<PrintElement_Base> m_job;
    CheckBoxUI_Custom* m_enable_Control = nullptr;
    DuiLib::CLabelUI* m_x_Label = nullptr;
    EditUI_Custom* m_x_Control = nullptr;
    DuiLib::CLabelUI* m_y_Label = nullptr;
    EditUI_Custom* m_y_Control = nullptr;
    DuiLib::CLabelUI* m_w_Label = nullptr;
    EditUI_Custom* m_w_Control = nullptr;
    DuiLib::CLabelUI* m_h_Label = nullptr;
    EditUI_Custom* m_h_Control = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::vector<DuiLib::CControlUI*> m_pageControls;
    Info_RegionConfig::SDisplayData m_display;
    // What each edit showed (millimetres, 2 decimals in the operator's unit): an edit left as shown
    // stands for the stored value exactly.
    EditShownValue m_x_Value;
    EditShownValue m_y_Value;
    EditShownValue m_w_Value;
    EditShownValue m_h_Value;
};
