#pragma once
// The job dialog's copy page: copies across and along the medium and the gaps between them. The
// edits describe the screen's horizontal and vertical; with the previews turned by 90 they map to
// the job's Y and X. Every changed edit is limited and stored into the job at once; the job's
// DataChanged tells the rest of the program.
#include <memory>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_CopyConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;
class PrintElement_Base;
class PrintElement_Job;

class CopyConfig_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The counts' limits: a count may always reach the floor, and more while the copies stay
    // within the span (millimetres) across or along.
    static constexpr double SpanX_mm = 10000.0;
    static constexpr double SpanY_mm = 8000000.0;
    static constexpr int FloorX = 100;
    static constexpr int FloorY = 1000;

    explicit CopyConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~CopyConfig_Control() override;

    bool Initialize(const std::shared_ptr<PrintElement_Base>& job);
    bool JobElement_get(PrintElement_Job*& job) const;
    // Shows the job's values by the preview rotation; every control enabled only while the job is
    // idle. True without an element.
    bool JobElement_2_UI();
    bool Update_UI_2_ConfigFile();
    // Only the four edits count; a failure is logged. Always true.
    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The upper limit of a count over a length of the job: span / length rounded (halves away from
    // zero), at least 1, then at least the floor; the floor for a length of 0 (or not finite), and
    // INT_MAX for a quotient beyond the int range.
    static int CopyCount_Limit(double span_mm, float length_mm, int floor);

    // Edits A-D: across, along, the gap across, the gap along (as the screen shows them).
    EditUI_Custom* Edit_Get(int index) const;
    const std::vector<DuiLib::CControlUI*>& PageControls_Get() const { return m_pageControls; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    DuiLib::CLabelUI* label_make(const std::wstring& text);
    EditUI_Custom* edit_make();
    // 90: the previews are drawn turned, edit A shows the job's Y.
    static bool Turned();

    DuiLib::CPaintManagerUI* m_pm;
    std::shared_ptr<PrintElement_Base> m_job;
    DuiLib::CLabelUI* m_labels[4] = {};
    EditUI_Custom* m_edits[4] = {};
    std::vector<DuiLib::CControlUI*> m_pageControls;
    GridLayoutUI* m_grid = nullptr;
    Info_CopyConfig::SDisplayData m_display;
    // What edits A-D showed: an edit left as shown stands for the stored value exactly.
    EditShownValue m_values[4];
};
