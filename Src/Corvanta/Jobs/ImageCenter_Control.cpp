/*
 * Paints one image file centred in the control, turned by 90 when the preview rotation asks for
 * it. DoPaint lets the base paint first, then Draw_CustomImage checks the file, obtains a
 * rectangle from Calculate_Image_DestRect and draws into it. The pixel size behind that rectangle
 * is read from the file once and kept under m_sizeRead, and the rotation is taken once at
 * construction.
 */
#include "ImageCenter_Control.h"

#include "CCustomBoostLog.h"
#include "JobPages_Kit.h"
#include "PrintPreview_Control.h"
#include "UIRender.h"

ImageCenter_Control::ImageCenter_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_rotation(JobPages_Kit::PreviewRotation_Get())
{
    Notifier_Add();
}

ImageCenter_Control::~ImageCenter_Control()
{
    Notifier_Remove();
}

bool ImageCenter_Control::calculate_image_size()
{
    KLOG_SCOPE();
    // Whoever sets another image path must clear m_sizeRead, or the new image is laid out with the
    // old proportions.
    if (m_sizeRead)
        return true;
    if (!JobPages_Kit::File_Exists(m_imagePath))
        return false;
    DuiLib::TImageInfo* image = DuiLib::CRenderEngine::LoadImage(m_imagePath.c_str());
    if (!image)
    {
        KLOG(Error) << "failure: the image does not load";
        return false;
    }
    m_imageWidth = image->nX;
    m_imageHeight = image->nY;
    m_sizeRead = true;
    DuiLib::CRenderEngine::FreeImage(image);
    return true;
}

bool ImageCenter_Control::Calculate_Image_DestRect(RECT& rect)
{
    KLOG_SCOPE();
    if (!calculate_image_size())
    {
        KLOG(Error) << "failure: the image size";
        return false;
    }
    const float w = static_cast<float>(m_imageWidth);
    const float h = static_cast<float>(m_imageHeight);
    // Turned by 90, width and height change places: a 400 by 200 image is centred as 200 by 400,
    // so the rectangle already has the shape seen on screen.
    rect = m_rotation == 90 ? Calculate_CenterRect(h, w, GetPos()) : Calculate_CenterRect(w, h, GetPos());
    return true;
}

bool ImageCenter_Control::Draw_CustomImage(HDC hDC)
{
    KLOG_SCOPE();
    // Tested before the rectangle is calculated, so a missing file ends quietly instead of logging
    // failures at each repaint.
    if (!JobPages_Kit::File_Exists(m_imagePath))
        return false;
    RECT rect{};
    if (!Calculate_Image_DestRect(rect))
    {
        KLOG(Error) << "failure: the image rectangle";
        return false;
    }
    if (m_rotation == 90)
    {
        DuiLib::UiGraphics graphics(hDC);
        // With the origin at the top right corner and a quarter turn clockwise, the image's x runs
        // down and its y runs left. For a rectangle 200 wide and 400 high at 0, 0 the image is
        // drawn 400 by 200 from (200, 0), and its far corner lands at (0, 400), filling the
        // rectangle exactly.
        graphics.TranslateTransform(static_cast<float>(rect.right), static_cast<float>(rect.top));
        graphics.RotateTransform(90.0f);
        graphics.DrawImage(m_imagePath.c_str(), 0, 0, rect.bottom - rect.top, rect.right - rect.left);
    }
    else
    {
        DuiLib::TDrawInfo drawInfo(m_imagePath.c_str());
        drawInfo.sImageName = m_imagePath;
        drawInfo.bLoaded = true;
        // The same rectangle serves as item and paint area, so the drawing is not narrowed to the
        // part being repainted.
        DuiLib::CRenderEngine::DrawImage(hDC, m_pm, rect, rect, drawInfo);
    }
    return true;
}

bool ImageCenter_Control::Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    return CControlUI::Paint(hDC, rcPaint, pStopControl);
}

bool ImageCenter_Control::DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    const bool painted = CControlUI::DoPaint(hDC, rcPaint, pStopControl);
    // Drawn after the base so that the image lies above the background. Its result is not used: a
    // missing or broken image does not change what DoPaint returns.
    Draw_CustomImage(hDC);
    return painted;
}

void ImageCenter_Control::PaintBkColor(HDC hDC)
{
    CControlUI::PaintBkColor(hDC);
}

void ImageCenter_Control::PaintBkImage(HDC hDC)
{
    CControlUI::PaintBkImage(hDC);
}

void ImageCenter_Control::PaintStatusImage(HDC hDC)
{
    CControlUI::PaintStatusImage(hDC);
}

void ImageCenter_Control::PaintText(HDC hDC)
{
    CControlUI::PaintText(hDC);
}

void ImageCenter_Control::PaintBorder(HDC hDC)
{
    CControlUI::PaintBorder(hDC);
}

void ImageCenter_Control::Notify(DuiLib::TNotifyUI&) {}
