#include "JobSmallPreview_Control.h"

#include "CCustomBoostLog.h"
#include "JobInformation.h"
#include "JobPages_Kit.h"
#include "PrintElement_Base.h"
#include "PrintPreview_Control.h"
#include "UIRender.h"

JobSmallPreview_Control::JobSmallPreview_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Notifier_Add();
}

JobSmallPreview_Control::~JobSmallPreview_Control()
{
    m_connection.disconnect();
    Notifier_Remove();
}

bool JobSmallPreview_Control::JobElement_set(const std::shared_ptr<PrintElement_Base>& job)
{
    m_job = job;
    m_connection.disconnect();
    if (m_job)
        m_connection = JobPages_Kit::DataChanged_Connect(m_job, lifetime_get(), [this] { NeedUpdate(); });
    return true;
}

bool JobSmallPreview_Control::Calculate_Image_DestRect(RECT& rect)
{
    if (!m_imageSize)
    {
        const std::wstring path = JobPages_Kit::PreviewPath_Of(m_job);
        if (!JobPages_Kit::File_Exists(path))
            return false;
        DuiLib::TImageInfo* image = DuiLib::CRenderEngine::LoadImage(path.c_str());
        if (!image)
            return false;
        m_imageSize = std::make_pair(image->nX, image->nY);
        DuiLib::CRenderEngine::FreeImage(image);
    }
    const float w = static_cast<float>(m_imageSize->first);
    const float h = static_cast<float>(m_imageSize->second);
    rect = JobPages_Kit::PreviewRotation_Get() == 90 ? Calculate_CenterRect(h, w, GetPos())
                                                          : Calculate_CenterRect(w, h, GetPos());
    return true;
}

bool JobSmallPreview_Control::Draw_Preview(HDC hDC)
{
    const std::wstring path = JobPages_Kit::PreviewPath_Of(m_job);
    RECT rect{};
    if (!JobPages_Kit::File_Exists(path) || !Calculate_Image_DestRect(rect))
        return false;
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    {
        DuiLib::UiGraphics graphics(hDC);
        if (JobPages_Kit::PreviewRotation_Get() == 90)
        {
            graphics.TranslateTransform(static_cast<float>(rect.right), static_cast<float>(rect.top));
            graphics.RotateTransform(90.0f);
            graphics.DrawImage(path.c_str(), 0, 0, h, w);
        }
        else
            graphics.DrawImage(path.c_str(), rect.left, rect.top, w, h);
    }
    Draw_Region_Rect(hDC, rect);
    return true;
}

bool JobSmallPreview_Control::Draw_Region_Rect(HDC hDC, RECT rect)
{
    KLOG_SCOPE();
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    if (!info->RegionConfig().Enable)
        return true;
    RECT region{};
    Calculate_RegionRect(rect, region);
    // A size that could not be converted (an image of 0 mm) leaves no rectangle to outline.
    if (region.right <= region.left || region.bottom <= region.top)
        return true;
    const POINT shifts[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (const POINT& shift : shifts)
    {
        const RECT shifted{region.left + shift.x, region.top + shift.y, region.right + shift.x,
                           region.bottom + shift.y};
        DuiLib::CRenderEngine::DrawRect(hDC, shifted, 1, 0xFF000000, PS_SOLID);
    }
    DuiLib::CRenderEngine::DrawRect(hDC, region, 1, 0xFFFFFFFF, PS_SOLID);
    return true;
}

bool JobSmallPreview_Control::Calculate_RegionRect(const RECT& rect, RECT& region)
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
        return true;
    const double wmm = info->Width_mm_Get();
    const double hmm = info->Height_mm_Get();
    const SRegionConfig& r = info->RegionConfig();
    const double x = r.X_mm;
    const double y = r.Y_mm;
    const double rw = r.Width_mm;
    const double rh = r.Height_mm;
    const double w = rect.right - rect.left;
    const double h = rect.bottom - rect.top;
    if (JobPages_Kit::PreviewRotation_Get() == 90)
    {
        region.left = JobPages_Kit::to_int(JobPages_Kit::nearest(y / hmm * w) + rect.left);
        region.right = JobPages_Kit::to_int(JobPages_Kit::nearest((rh + y) / hmm * w) + rect.left);
        region.top = JobPages_Kit::to_int(JobPages_Kit::nearest((wmm - x - rw) / wmm * h) + rect.top);
        region.bottom = JobPages_Kit::to_int(JobPages_Kit::nearest((wmm - x) / wmm * h) + rect.top);
    }
    else
    {
        region.left = JobPages_Kit::to_int(JobPages_Kit::nearest((wmm - x - rw) / wmm * w) + rect.left);
        region.right = JobPages_Kit::to_int(JobPages_Kit::nearest((wmm - x) / wmm * w) + rect.left);
        region.top = JobPages_Kit::to_int(JobPages_Kit::nearest((hmm - y - rh) / hmm * h) + rect.top);
        region.bottom = JobPages_Kit::to_int(JobPages_Kit::nearest((hmm - y) / hmm * h) + rect.top);
    }
    return true;
}

bool JobSmallPreview_Control::Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    return CControlUI::Paint(hDC, rcPaint, pStopControl);
}

bool JobSmallPreview_Control::DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    const bool painted = CControlUI::DoPaint(hDC, rcPaint, pStopControl);
    Draw_Preview(hDC);
    return painted;
}

void JobSmallPreview_Control::PaintBkColor(HDC hDC)
{
    CControlUI::PaintBkColor(hDC);
}

void JobSmallPreview_Control::PaintBkImage(HDC hDC)
{
    CControlUI::PaintBkImage(hDC);
}

void JobSmallPreview_Control::PaintStatusImage(HDC hDC)
{
    CControlUI::PaintStatusImage(hDC);
}

void JobSmallPreview_Control::PaintText(HDC hDC)
{
    CControlUI::PaintText(hDC);
}

void JobSmallPreview_Control::PaintBorder(HDC hDC)
{
    CControlUI::PaintBorder(hDC);
}

void JobSmallPreview_Control::Notify(DuiLib::TNotifyUI&) {}
