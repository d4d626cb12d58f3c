/*
 * Paints a job's preview image, scaled and centred in the control, with a grid over the unprinted
 * part and the progress as text. JobElement_set chooses the job and connects its data changes to a
 * repaint. Each DoPaint first copies the job's path, size, region, status and progress into
 * members, and the drawing methods then work from those. Calculate_DrawImageParam turns them into
 * rectangles, and Draw_Preview picks one of four drawing paths by view mode and rotation. m_lock
 * guards the job and is recursive because the geometry step takes it again during a paint.
 */
#include "PrintPreview_Control.h"

#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "JobPages_Kit.h"
#include "PrintElement_Job.h"
#include "UIRender.h"

namespace
{
// Distance in pixels between neighbouring grid lines, in both directions.
constexpr int PreviewGridStep = 20;
constexpr DWORD PreviewGridColor = 0xFF006666;

// Gives zero or less for an empty or inverted rectangle, which the early returns in Draw_Preview
// test for.
int preview_width(const RECT& rc)
{
    return rc.right - rc.left;
}

int preview_height(const RECT& rc)
{
    return rc.bottom - rc.top;
}
} // namespace

// Scales w x h by the smaller of the two axis factors, so the whole of it fits and its proportions
// stay. For 200 x 100 in a 400 x 400 area at the origin, sx is 2 and sy is 4; the width fills the
// area, the height becomes 200, and the result is {0, 100, 400, 300}.
RECT Calculate_CenterRect(float w, float h, const RECT& area)
{
    if (w * h <= 0.01f)
        return RECT{0, 0, 0, 0};
    const int areaWidth = preview_width(area);
    const int areaHeight = preview_height(area);
    // A factor of 0 marks a side too small to divide by. The scaling below is then skipped and the
    // area comes back unchanged.
    const double sx = std::abs(w) > 0.01f ? areaWidth / static_cast<double>(w) : 0.0;
    const double sy = std::abs(h) > 0.01f ? areaHeight / static_cast<double>(h) : 0.0;
    int left = area.left;
    int top = area.top;
    int width = areaWidth;
    int height = areaHeight;
    if (sx > 0 && sy > 0)
    {
        // The height is the tighter limit, so the spare room goes to the left and right. For 100 x
        // 200 in 400 x 400, sx is 4 and sy is 2: the width becomes 200 and left moves in by 100.
        if (sx > sy)
        {
            width = JobPages_Kit::to_int(JobPages_Kit::nearest(w * sy));
            height = JobPages_Kit::to_int(JobPages_Kit::nearest(h * sy));
            left = area.left + (areaWidth - width) / 2;
            top = area.top;
        }
        else
        {
            height = JobPages_Kit::to_int(JobPages_Kit::nearest(h * sx));
            width = JobPages_Kit::to_int(JobPages_Kit::nearest(w * sx));
            top = area.top + (areaHeight - height) / 2;
            left = area.left;
        }
    }
    return RECT{left, top, left + width, top + height};
}

PrintPreview_Control::PrintPreview_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Notifier_Add();
}

PrintPreview_Control::~PrintPreview_Control()
{
    // Cut first, so that no new change signal reaches the control while it is being taken down.
    // The scoped connection would end by itself only later, when the members are destroyed.
    m_connection.disconnect();
    Notifier_Remove();
}

bool PrintPreview_Control::JobElement_set(const std::shared_ptr<PrintElement_Base>& job)
{
    std::lock_guard lock(m_lock);
    m_job = job;
    // Dropping the cached picture matters when a file was rewritten under the same path: the cache
    // would go on serving the old one.
    const std::wstring path = JobPages_Kit::PreviewPath_Of(m_job);
    if (m_pm && !path.empty())
        m_pm->RemoveImage(path.c_str());
    // Needed for an empty job, where no new connection replaces the old one and the former job
    // would go on triggering repaints.
    m_connection.disconnect();
    if (m_job)
        m_connection = JobPages_Kit::DataChanged_Connect(m_job, lifetime_get(), [this] { NeedUpdate(); });
    NeedUpdate();
    return true;
}

void PrintPreview_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK)
        return;
    // The control starts in mode 2, so the first double click shows the single region and the next
    // one all copies again.
    m_viewMode = m_viewMode == 2 ? 1 : 2;
    NeedUpdate();
}

bool PrintPreview_Control::Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    return CControlUI::Paint(hDC, rcPaint, pStopControl);
}

// The base class paints first so that the preview lies on top of the background. Its result is
// what is returned; a preview that could not be drawn does not change it.
bool PrintPreview_Control::DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    const bool painted = CControlUI::DoPaint(hDC, rcPaint, pStopControl);
    std::lock_guard lock(m_lock);
    if (m_job)
    {
        // Must come before both drawing calls, which read the path, status and progress it copies.
        // The progress text comes last so that neither image nor grid covers it.
        Update_JobData();
        Draw_Preview(hDC);
        Draw_PrintProgress(hDC);
    }
    return painted;
}

void PrintPreview_Control::PaintBkColor(HDC hDC)
{
    CControlUI::PaintBkColor(hDC);
}

void PrintPreview_Control::PaintBkImage(HDC hDC)
{
    CControlUI::PaintBkImage(hDC);
}

void PrintPreview_Control::PaintStatusImage(HDC hDC)
{
    CControlUI::PaintStatusImage(hDC);
}

void PrintPreview_Control::PaintText(HDC hDC)
{
    CControlUI::PaintText(hDC);
}

void PrintPreview_Control::PaintBorder(HDC hDC)
{
    CControlUI::PaintBorder(hDC);
}

// Nothing to handle here: the control reacts through DoEvent and the job's change signal.
void PrintPreview_Control::Notify(DuiLib::TNotifyUI&) {}

void PrintPreview_Control::Update_JobData()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    m_previewPath = JobPages_Kit::PreviewPath_Of(m_job);
    // Without a record the size and region of the last paint stay in the members. They are not
    // drawn from, since Draw_Preview stops when the record is missing; the status and progress are
    // still refreshed for the text.
    if (info)
    {
        m_imageWidth_mm = info->Width_mm_Get();
        m_imageHeight_mm = info->Height_mm_Get();
        m_region = info->RegionConfig();
    }
    if (m_job)
    {
        m_status = m_job->Status_Get();
        m_progress = m_job->print_progress();
    }
}

// Converts the print region from millimetres to pixels of the preview image. For a 1000 x 500 px
// image of 200 x 100 mm and a region at X 20, Y 10 sized 50 x 40 mm, x is 100, r 350, y 50 and b
// 250, which gives {650, 250, 900, 450}.
RECT PrintPreview_Control::GetImage_SrcRect()
{
    KLOG_SCOPE();
    DuiLib::TImageInfo* image = DuiLib::CRenderEngine::LoadImage(m_previewPath.c_str());
    if (!image)
    {
        KLOG(Error) << "failure: the preview image does not load";
        return RECT{0, 0, 0, 0};
    }
    // The image is loaded only for its pixel size, so both values are copied out before it is
    // freed.
    const int wi = image->nX;
    const int hi = image->nY;
    DuiLib::CRenderEngine::FreeImage(image);
    // With the region switched off the whole image is the source.
    if (!m_region.Enable)
        return RECT{0, 0, wi, hi};
    int x = 0;
    int r = 0;
    int y = 0;
    int b = 0;
    // Guards the division. Below 0.01 mm both x and r stay 0, so the source rectangle has no
    // width.
    if (m_imageWidth_mm >= 0.01f)
    {
        x = JobPages_Kit::to_int(JobPages_Kit::nearest(wi * m_region.X_mm / m_imageWidth_mm));
        // Offset and width are rounded separately, so the pixel width of the region does not
        // change when only its position does.
        r = x + JobPages_Kit::to_int(JobPages_Kit::nearest(wi * m_region.Width_mm / m_imageWidth_mm));
    }
    if (m_imageHeight_mm >= 0.01f)
    {
        y = JobPages_Kit::to_int(JobPages_Kit::nearest(hi * m_region.Y_mm / m_imageHeight_mm));
        b = y + JobPages_Kit::to_int(JobPages_Kit::nearest(hi * m_region.Height_mm / m_imageHeight_mm));
    }
    // The region's X is measured from the image's right edge, its Y from the bottom edge.
    return RECT{wi - r, hi - b, wi - x, hi - y};
}

bool PrintPreview_Control::Calculate_DrawImageParam(SDrawImageParam& param)
{
    KLOG_SCOPE();
    // DoPaint already holds this lock when it gets here on the same thread, while an outside
    // caller does not; the recursive mutex serves both.
    std::lock_guard lock(m_lock);
    if (!m_job)
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
    {
        KLOG(Error) << "failure: the job has no record";
        return false;
    }
    const bool allCopies = m_viewMode == 2;
    // The size to fit: the full print with its gaps in mode 2, one region otherwise. In the second
    // case a and b equal the region size, so one copy spans the whole destination.
    const double a = allCopies ? info->PrintWidth_mm() : info->RegionWidth_mm();
    const double b = allCopies ? info->PrintHeight_mm() : info->RegionHeight_mm();
    const double regionWidth = info->RegionWidth_mm();
    const double regionHeight = info->RegionHeight_mm();
    if (JobPages_Kit::PreviewRotation_Get() == 90)
    {
        // Turned by 90 degrees, the print width runs down the screen, so the sides are swapped for
        // the fit and copyWidth is measured along the destination's height. With a 220 x 100 mm
        // print, a 100 x 100 mm region and a 200 x 440 px control, the destination fills the
        // control and copyWidth is 100 * 440 / 220 = 200.
        param.rcDest = Calculate_CenterRect(static_cast<float>(b), static_cast<float>(a), GetPos());
        param.copyWidth = JobPages_Kit::to_int(regionWidth * preview_height(param.rcDest) / a);
        param.copyHeight = JobPages_Kit::to_int(regionHeight * preview_width(param.rcDest) / b);
    }
    else
    {
        param.rcDest = Calculate_CenterRect(static_cast<float>(a), static_cast<float>(b), GetPos());
        param.copyWidth = JobPages_Kit::to_int(regionWidth * preview_width(param.rcDest) / a);
        param.copyHeight = JobPages_Kit::to_int(regionHeight * preview_height(param.rcDest) / b);
    }
    // An image that does not load shows up as an empty source rectangle, not as a false return.
    param.rcSource = GetImage_SrcRect();
    return true;
}

bool PrintPreview_Control::Draw_Source(HDC hDC, const RECT& rc, const SDrawImageParam& param)
{
    DuiLib::TDrawInfo drawInfo(m_previewPath.c_str());
    // Set directly, so that a path with any character is taken as it stands.
    drawInfo.sImageName = m_previewPath;
    // Restricts the draw to the print region; stretched into rc, it becomes one copy.
    drawInfo.rcBmpPart = param.rcSource;
    drawInfo.bLoaded = true;
    return DuiLib::CRenderEngine::DrawImage(hDC, m_pm, rc, rc, drawInfo);
}

bool PrintPreview_Control::Draw_Preview(HDC hDC)
{
    KLOG_SCOPE();
    // A missing preview file ends the drawing without a log entry, unlike the failures below.
    if (!JobPages_Kit::File_Exists(m_previewPath))
        return false;
    if (!m_job)
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    if (!JobPages_Kit::JobInformation_Of(m_job))
    {
        KLOG(Error) << "failure: the job has no record";
        return false;
    }
    SDrawImageParam param;
    if (!Calculate_DrawImageParam(param))
    {
        KLOG(Error) << "failure: the drawing geometry";
        return false;
    }
    // A copy smaller than a pixel leaves nothing to draw, and the grid is left out with it.
    if (param.copyWidth <= 0 || param.copyHeight <= 0)
        return true;
    const bool rotated = JobPages_Kit::PreviewRotation_Get() == 90;
    if (m_viewMode == 1)
    {
        if (rotated)
            Draw_Preview_Rotate_Clockwise_90(hDC, m_previewPath, param);
        else
            Draw_Source(hDC, param.rcDest, param);
    }
    else if (rotated)
        Draw_Preview_MultipleCopy_Rotate_Clockwise_90(hDC, m_previewPath, param);
    else
        Draw_Preview_MultipleCopy_Rotate_Clockwise_0(hDC, m_previewPath, param);

    // The part still to print is gridded: printing runs from the bottom up, turned from left to right.
    const RECT& dest = param.rcDest;
    // Any status but Printing counts as 100 percent, which shrinks the grid to nothing below.
    // While printing at 25 percent, a 200 px high destination is gridded over its upper 150 px;
    // turned, a 200 px wide one is gridded over its right 150 px.
    const int p = m_status == EPrintElementStatus::Printing
                      ? JobPages_Kit::to_int(JobPages_Kit::nearest(m_progress))
                      : 100;
    RECT grid = dest;
    if (rotated)
        grid.left = dest.left + JobPages_Kit::to_int(JobPages_Kit::nearest(preview_width(dest) * p / 100.0));
    else
        grid.bottom = dest.top + preview_height(dest) -
                      JobPages_Kit::to_int(JobPages_Kit::nearest(preview_height(dest) * p / 100.0));
    // The horizontal loop includes its end value, so without this return a finished or idle job
    // would still get one line along the top.
    if (preview_height(grid) <= 0)
        return true;
    // With no width the lines have no length; the toolkit would still dot them.
    if (preview_width(grid) <= 0)
        return true;
    // Both loops count from an edge that stays put, the right and the top, while progress moves
    // the left or the bottom one. The lines therefore stand still and disappear one by one as
    // printing advances.
    for (int x = grid.right; x > grid.left; x -= PreviewGridStep)
        DuiLib::CRenderEngine::DrawLine(hDC, RECT{x, grid.top, x, grid.bottom}, 1, PreviewGridColor, PS_SOLID);
    for (int y = grid.top; y <= grid.bottom; y += PreviewGridStep)
        DuiLib::CRenderEngine::DrawLine(hDC, RECT{grid.left, y, grid.right, y}, 1, PreviewGridColor, PS_SOLID);
    return true;
}

bool PrintPreview_Control::Draw_Preview_Rotate_Clockwise_90(HDC hDC, const std::wstring& path,
                                                            const SDrawImageParam& param)
{
    DuiLib::UiGraphics graphics(hDC);
    // With the origin in the top right corner and a quarter turn clockwise, local x runs down the
    // screen and local y runs to the left. That is why the destination's height is passed as the
    // width. For a destination {100, 50, 300, 450} the far local corner (400, 200) lands on screen
    // at (100, 450), the bottom left.
    graphics.TranslateTransform(static_cast<float>(param.rcDest.right), static_cast<float>(param.rcDest.top));
    graphics.RotateTransform(90.0f);
    const RECT& src = param.rcSource;
    graphics.DrawImage(path.c_str(), 0, 0, preview_height(param.rcDest), preview_width(param.rcDest), src.left, src.top,
                       preview_width(src), preview_height(src));
    return true;
}

bool PrintPreview_Control::Draw_Preview_MultipleCopy_Rotate_Clockwise_0(HDC hDC, const std::wstring&,
                                                                        const SDrawImageParam& param)
{
    KLOG_SCOPE();
    const RECT& dest = param.rcDest;
    // The white fill is what shows in the gaps between the copies.
    DuiLib::CRenderEngine::DrawColor(hDC, dest, 0xFFFFFFFF);
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
    {
        KLOG(Error) << "failure: no job record";
        return false;
    }
    const SCopyConfig copy = info->CopyConfig();
    const double rw = info->RegionWidth_mm();
    const double rh = info->RegionHeight_mm();
    const double pw = info->PrintWidth_mm();
    const double ph = info->PrintHeight_mm();
    // Both sizes are divisors in the loops below. The white area is already painted when this
    // returns.
    if (pw < 0.01 || ph < 0.01)
    {
        KLOG(Error) << "failure: print size " << pw << " x " << ph << " mm";
        return false;
    }
    for (int i = 0; i < copy.yCopyCount; ++i)
    {
        for (int j = 0; j < copy.xCopyCount; ++j)
        {
            // Each position is computed from its index, not added up, so rounding errors do not
            // accumulate. With a 100 mm region, a 20 mm gap, two copies and a 220 mm print on 440
            // px, the second copy starts at 120 * 440 / 220 = 240 and, being 200 px wide, ends on
            // the right edge.
            const int left = JobPages_Kit::to_int(
                JobPages_Kit::nearest((rw + copy.xCopySpace_mm) * preview_width(dest) * j / pw) + dest.left);
            const int top = JobPages_Kit::to_int(
                JobPages_Kit::nearest((rh + copy.yCopySpace_mm) * preview_height(dest) * i / ph) + dest.top);
            Draw_Source(hDC, RECT{left, top, left + param.copyWidth, top + param.copyHeight}, param);
        }
    }
    return true;
}

bool PrintPreview_Control::Draw_Preview_MultipleCopy_Rotate_Clockwise_90(HDC hDC, const std::wstring& path,
                                                                         const SDrawImageParam& param)
{
    KLOG_SCOPE();
    const RECT& dest = param.rcDest;
    DuiLib::UiGraphics graphics(hDC);
    // Filled before the transform is set, because these are plain screen coordinates.
    graphics.FillRectangle(0xFFFFFFFF, dest.left, dest.top, preview_width(dest), preview_height(dest));
    graphics.TranslateTransform(static_cast<float>(dest.left + preview_width(dest)), static_cast<float>(dest.top));
    graphics.RotateTransform(90.0f);
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
    {
        KLOG(Error) << "failure: no job record";
        return false;
    }
    const SCopyConfig copy = info->CopyConfig();
    const double rw = info->RegionWidth_mm();
    const double rh = info->RegionHeight_mm();
    const double pw = info->PrintWidth_mm();
    const double ph = info->PrintHeight_mm();
    if (pw < 0.01 || ph < 0.01)
    {
        KLOG(Error) << "failure: print size " << pw << " x " << ph << " mm";
        return false;
    }
    const RECT& src = param.rcSource;
    for (int i = 0; i < copy.yCopyCount; ++i)
    {
        for (int j = 0; j < copy.xCopyCount; ++j)
        {
            // The destination's own offset is not added, since the transform has already moved the
            // origin to its top right corner. A growing j moves down the screen and a growing i
            // moves to the left.
            const int ox = JobPages_Kit::to_int(
                JobPages_Kit::nearest((rw + copy.xCopySpace_mm) * preview_height(dest) * j / pw));
            const int oy = JobPages_Kit::to_int(
                JobPages_Kit::nearest((rh + copy.yCopySpace_mm) * preview_width(dest) * i / ph));
            graphics.DrawImage(path.c_str(), ox, oy, param.copyWidth, param.copyHeight, src.left, src.top,
                               preview_width(src), preview_height(src));
        }
    }
    return true;
}

void PrintPreview_Control::Draw_PrintProgress(HDC hDC)
{
    if (m_status != EPrintElementStatus::Printing)
        return;
    const std::wstring text = CConfigContentConvert::Double_2_WString(m_progress, 2, 1) + L"%";
    constexpr UINT style = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const RECT pos = GetPos();
    // Four black copies, each shifted by one pixel, form an outline around the white text drawn
    // last, which keeps it readable over light and dark images. The text is centred in the whole
    // control, not in the image.
    const POINT shifts[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (const POINT& shift : shifts)
    {
        RECT rc{pos.left + shift.x, pos.top + shift.y, pos.right + shift.x, pos.bottom + shift.y};
        DuiLib::CRenderEngine::DrawText(hDC, m_pm, rc, text.c_str(), 0xFF000000, 7, style);
    }
    RECT rc = pos;
    DuiLib::CRenderEngine::DrawText(hDC, m_pm, rc, text.c_str(), 0xFFFFFFFF, 7, style);
}
