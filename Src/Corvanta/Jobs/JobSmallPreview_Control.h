#pragma once
// The preview of a job in its task row, scaled to fit and centred, with the job's print region
// outlined; turned 90 degrees clockwise as the preview rotation setting says at each paint.
#include <boost/signals2/connection.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "ICustomNotifier.h"
#include "UIControl.h"

class PrintElement_Base;

class JobSmallPreview_Control : public DuiLib::CControlUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit JobSmallPreview_Control(DuiLib::CPaintManagerUI* pm);
    ~JobSmallPreview_Control() override;

    // The row's job; its changes repaint the control. Always true.
    bool JobElement_set(const std::shared_ptr<PrintElement_Base>& job);

    bool Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl = nullptr) override;
    bool DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl) override;
    void PaintBkColor(HDC hDC) override;
    void PaintBkImage(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;
    void PaintBorder(HDC hDC) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Calculate_Image_DestRect(RECT& rect);
    // The region on the image drawn at rect (X from the image's right edge, Y from its bottom edge).
    bool Calculate_RegionRect(const RECT& rect, RECT& region);

private:
    bool Draw_Preview(HDC hDC);
    bool Draw_Region_Rect(HDC hDC, RECT rect);

    DuiLib::CPaintManagerUI* m_pm;
    std::shared_ptr<PrintElement_Base> m_job;
    std::optional<std::pair<int, int>> m_imageSize;
    // Ends with the job or the control; its slot only posts to the UI thread under the lifetime token.
    boost::signals2::scoped_connection m_connection;
};
