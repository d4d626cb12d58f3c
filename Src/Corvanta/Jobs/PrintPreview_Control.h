#pragma once
// The large preview of the selected job: one copy of its print region, or all copies with their gaps,
// turned 90 degrees clockwise when the preview rotation setting says so. While the job prints, the part
// still to print is gridded and the progress is written over the preview.
#include <boost/signals2/connection.hpp>
#include <memory>
#include <mutex>
#include <string>

#include "EPrintElementStatus.h"
#include "ICustomNotifier.h"
#include "JobInformation.h"
#include "UIControl.h"

class PrintElement_Base;

// The largest rectangle of aspect w:h centred in area (see the preview controls); empty when w x h is
// at most 0.01, the area itself when one side is too small to scale by.
RECT Calculate_CenterRect(float w, float h, const RECT& area);

class PrintPreview_Control : public DuiLib::CControlUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The geometry of one paint.
    struct SDrawImageParam
    {
        RECT rcDest{};     // all copies (or the one region), centred in the control
        int copyWidth = 0; // one copy before rotation, px
        int copyHeight = 0;
        RECT rcSource{}; // the print region within the preview image, image px
    };

    explicit PrintPreview_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintPreview_Control() override;

    // Shows the job (empty: none) and makes its preview be read from the file again. Always true.
    bool JobElement_set(const std::shared_ptr<PrintElement_Base>& job);

    // A double click switches between all copies (2) and the one region (1); every other event is
    // dropped, not passed on.
    void DoEvent(DuiLib::TEventUI& event) override;
    bool Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl = nullptr) override;
    bool DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl) override;
    void PaintBkColor(HDC hDC) override;
    void PaintBkImage(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;
    void PaintBorder(HDC hDC) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    int ViewMode_Get() const { return m_viewMode; }
    // Valid after a paint with a job.
    bool Calculate_DrawImageParam(SDrawImageParam& param);

private:
    void Update_JobData();
    RECT GetImage_SrcRect();
    bool Draw_Preview(HDC hDC);
    bool Draw_Preview_Rotate_Clockwise_90(HDC hDC, const std::wstring& path, const SDrawImageParam& param);
    bool Draw_Preview_MultipleCopy_Rotate_Clockwise_0(HDC hDC, const std::wstring& path, const SDrawImageParam& param);
    bool Draw_Preview_MultipleCopy_Rotate_Clockwise_90(HDC hDC, const std::wstring& path, const SDrawImageParam& param);
    void Draw_PrintProgress(HDC hDC);
    // The region part of the preview stretched into rc through the paint manager's image cache.
    bool Draw_Source(HDC hDC, const RECT& rc, const SDrawImageParam& param);

    DuiLib::CPaintManagerUI* m_pm;
    std::wstring m_previewPath;
    EPrintElementStatus m_status = EPrintElementStatus::Idle;
    SRegionConfig m_region;
    float m_imageWidth_mm = 0.0f;
    float m_imageHeight_mm = 0.0f;
    float m_progress = 0.0f;
    int m_viewMode = 2;
    std::recursive_mutex m_lock;
    std::shared_ptr<PrintElement_Base> m_job;
    // Ends with the job or the control; its slot only posts to the UI thread under the lifetime token.
    boost::signals2::scoped_connection m_connection;
};
