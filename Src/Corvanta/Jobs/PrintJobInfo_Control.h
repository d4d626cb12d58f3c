#pragma once
// The figures of the selected job under its preview: resolution, print mode, area, time, speed, size,
// length, copies, file and a progress bar, following the job live; while it prints the panel also
// writes the job's elapsed time and efficiency into its record. A small button folds the figures.
#include <boost/signals2/connection.hpp>
#include <memory>
#include <string>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class ProgressUI_Custom;
class PrintElement_Base;

class PrintJobInfo_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit PrintJobInfo_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintJobInfo_Control() override;

    // Shows the job (empty: none). False with "failure" when its print way has no name; the panel then
    // keeps its previous connection.
    bool JobElement(const std::shared_ptr<PrintElement_Base>& job);
    // The figures that change while printing; false with "failure" as JobElement.
    bool refresh_info();
    // A click of the fold button folds or unfolds the figures.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Update_PrintMode();
    bool Update_PrintArea();
    bool Update_PrintSize();
    bool Update_PrintTime();
    bool Update_PrintSpeed();
    bool Update_CopyCount();
    bool Update_PrintLength();

    std::wstring UsedTime_String();
    std::wstring RemainTime_String();
    std::wstring Efficiency_String();
    std::wstring PrintSpeed_String();
    std::wstring PrintLength_String();
    double PrintLength_m();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    // Printed area of one copy in square metres.
    double Area_m2();
    float progress() const;
    bool printing() const;

    DuiLib::CPaintManagerUI* m_pm;
    DWORD m_captionColor;
    DWORD m_valueColor;
    DuiLib::CButtonUI* m_showHide = nullptr;
    DuiLib::CLabelUI* m_resolutionCaption = nullptr;
    DuiLib::CLabelUI* m_resolution = nullptr;
    DuiLib::CLabelUI* m_printModeCaption = nullptr;
    DuiLib::CLabelUI* m_printMode = nullptr;
    DuiLib::CLabelUI* m_areaCaption = nullptr;
    DuiLib::CLabelUI* m_area = nullptr;
    DuiLib::CLabelUI* m_timeCaption = nullptr;
    DuiLib::CLabelUI* m_time = nullptr;
    DuiLib::CLabelUI* m_speedCaption = nullptr;
    DuiLib::CLabelUI* m_speed = nullptr;
    DuiLib::CLabelUI* m_sizeCaption = nullptr;
    DuiLib::CLabelUI* m_size = nullptr;
    DuiLib::CLabelUI* m_lengthCaption = nullptr;
    DuiLib::CLabelUI* m_length = nullptr;
    DuiLib::CLabelUI* m_copiesCaption = nullptr;
    DuiLib::CLabelUI* m_copies = nullptr;
    DuiLib::CLabelUI* m_fileCaption = nullptr;
    DuiLib::CLabelUI* m_file = nullptr;
    ProgressUI_Custom* m_progress = nullptr;
    GridLayoutUI* m_figures = nullptr;
    GridLayoutUI* m_outer = nullptr;
    std::shared_ptr<PrintElement_Base> m_job;
    // Ends with the job or the panel; its slot only posts refresh_info to the UI thread under the
    // lifetime token.
    boost::signals2::scoped_connection m_connection;
};
