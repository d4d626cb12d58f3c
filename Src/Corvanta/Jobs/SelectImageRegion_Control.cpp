/*
 * Fits a picture into a control, lays a region given in millimetres over it and lets the mouse
 * move or resize that region. Geometry runs one way, from the control's position to the image
 * rectangle, the region rectangle and the handles, and Update_All_Param redoes the whole chain.
 * Mouse events pick a drag type while the button is up, copy the region at the press, and derive
 * new millimetre values from that copy and the total mouse distance. Painting reuses the
 * rectangles of the last update and computes none.
 */
#include "SelectImageRegion_Control.h"

#include <algorithm>
#include <cmath>

#include "CCustomBoostLog.h"
#include "JobPages_Kit.h"
#include "UIRender.h"

namespace
{
constexpr DWORD Selector_Red = 0xFFFF0000;
constexpr DWORD Selector_White = 0xFFFFFFFF;
constexpr DWORD Selector_Black = 0xFF000000;

// Geometry rounds halves away from zero; a value that is not finite counts as 0.
int selector_round(double v)
{
    return JobPages_Kit::to_int(JobPages_Kit::nearest(v));
}

int selector_width(const RECT& r)
{
    return r.right - r.left;
}

int selector_height(const RECT& r)
{
    return r.bottom - r.top;
}

// Which edges a drag type moves (the same on the upright and the turned picture).
bool selector_moves_left(int type)
{
    return type == 1 || type == 7 || type == 8;
}
bool selector_moves_right(int type)
{
    return type == 3 || type == 4 || type == 5;
}
bool selector_moves_top(int type)
{
    return type == 1 || type == 2 || type == 3;
}
bool selector_moves_bottom(int type)
{
    return type == 5 || type == 6 || type == 7;
}

// One size changes, its offset stays.
void selector_size_only(float& size, float offsetNow, float sizeAtPress, float t, float extent)
{
    // With offset 20, size 50 and extent 100, t = 80 asks for 130 and gets 80, the room left
    // beyond the offset; t = -60 stops at 0.
    size = std::min(std::max(sizeAtPress + t, 0.0f), extent - offsetNow);
}

// The offset falls by k and the size grows by k: the far edge stays.
void selector_offset_and_size(float& offset, float& size, float offsetAtPress, float sizeAtPress, float t, float extent)
{
    // k is limited by the offset on one side and by the size on the other. With offset 20 and size
    // 50, t = 30 gives k = 20, so offset 0 and size 70; t = -60 gives k = -50, so offset 70 and
    // size 0.
    const float k = std::max(-sizeAtPress, std::min(t, offsetAtPress));
    offset = std::clamp(offsetAtPress - k, 0.0f, std::max(0.0f, offsetAtPress + sizeAtPress));
    size = std::min(std::max(sizeAtPress + k, 0.0f), extent - offset);
}

// The whole region along one axis; the size stays and the region stops at the image's edges.
void selector_move(float& offset, float offsetAtPress, float sizeAtPress, float t, float extent)
{
    // A positive t lowers the offset. With offset 20, size 50 and extent 100, t = -60 is held at k
    // = -30 and ends at offset 50, the far edge on 100. A region larger than the image ends at
    // offset 0.
    const float k = std::max(offsetAtPress + sizeAtPress - extent, std::min(t, offsetAtPress));
    // The inner max keeps the upper bound from going below 0: std::clamp is undefined when its
    // bounds are reversed.
    offset = std::clamp(offsetAtPress - k, 0.0f, std::max(0.0f, extent - sizeAtPress));
}
} // namespace

SelectImageRegion_Control::SelectImageRegion_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    OnSize += DuiLib::MakeDelegate(this, &SelectImageRegion_Control::OnSizeChanged);
    OnEvent += DuiLib::MakeDelegate(this, &SelectImageRegion_Control::OnCustomEvent);
    Notifier_Add();
}

SelectImageRegion_Control::~SelectImageRegion_Control()
{
    Notifier_Remove();
    m_handles.clear();
}

// Without this flag DuiLib sends the control no UIEVENT_SETCURSOR, the event in which
// OnCustomEvent picks the drag type.
UINT SelectImageRegion_Control::GetControlFlags() const
{
    return DuiLib::UIFLAG_SETCURSOR;
}

// Empty, so the base class's event handling does not run; the mouse work is done in OnCustomEvent
// through the OnEvent delegate.
void SelectImageRegion_Control::DoEvent(DuiLib::TEventUI&) {}

void SelectImageRegion_Control::Notify(DuiLib::TNotifyUI&) {}

bool SelectImageRegion_Control::OnSizeChanged(void*)
{
    Update_All_Param();
    return true;
}

// Types are positions on the screen, so one table serves the upright and the turned picture, and
// opposite handles share a cursor.
int SelectImageRegion_Control::DragType_Cursor(int dragType)
{
    switch (dragType)
    {
    case 1:
    case 5: return IDC_SIZENWSE;
    case 2:
    case 6: return IDC_SIZENS;
    case 3:
    case 7: return IDC_SIZENESW;
    case 4:
    case 8: return IDC_SIZEWE;
    case DragType_Move: return IDC_HAND;
    default: return IDC_ARROW;
    }
}

// The pixel size is read at the first success and kept from then on. A failure is not remembered,
// so the next update tries again.
bool SelectImageRegion_Control::calculate_image_size()
{
    KLOG_SCOPE();
    if (m_imageSizeKnown)
        return true;
    if (!JobPages_Kit::File_Exists(m_imageFilePath))
        return false;
    DuiLib::TImageInfo* image = DuiLib::CRenderEngine::LoadImage(m_imageFilePath.c_str());
    if (!image)
    {
        KLOG(Error) << "failure: the preview does not decode";
        return false;
    }
    m_imagePixelWidth = image->nX;
    m_imagePixelHeight = image->nY;
    m_imageSizeKnown = true;
    DuiLib::CRenderEngine::FreeImage(image);
    return true;
}

// Scales by the smaller of the two ratios, which keeps the proportions and also enlarges small
// pictures. In a 200 x 100 area at (8, 8), a 100 x 100 picture has ratios 2 and 1, takes 1 and is
// centred at left 58; a 400 x 100 one takes 0.5, becomes 200 x 50 and stays at the top.
bool SelectImageRegion_Control::Update_DstImageWndRect(RECT& rect)
{
    KLOG_SCOPE();
    if (!calculate_image_size())
    {
        KLOG(Error) << "failure: the preview's size";
        return false;
    }
    const RECT& pos = GetPos();
    RECT inner{};
    // A control narrower than its margins would give a negative width; both sides meet in the
    // middle instead, at width 0.
    if (selector_width(pos) < m_margins.left + m_margins.right)
        inner.left = inner.right = (pos.left + pos.right) / 2;
    else
    {
        inner.left = pos.left + m_margins.left;
        inner.right = pos.right - m_margins.right;
    }
    if (selector_height(pos) < m_margins.top + m_margins.bottom)
        inner.top = inner.bottom = (pos.top + pos.bottom) / 2;
    else
    {
        inner.top = pos.top + m_margins.top;
        inner.bottom = pos.bottom - m_margins.bottom;
    }
    // The picture's width and height as seen on the screen, hence swapped when turned.
    const double a = m_turned ? m_imagePixelHeight : m_imagePixelWidth;
    const double b = m_turned ? m_imagePixelWidth : m_imagePixelHeight;
    if (a * b <= 0.01)
    {
        rect = RECT{0, 0, 0, 0};
        return true;
    }
    const double sx = std::fabs(a) > 0.01 ? selector_width(inner) / a : 0.0;
    const double sy = std::fabs(b) > 0.01 ? selector_height(inner) / b : 0.0;
    int w = selector_width(inner);
    int h = selector_height(inner);
    int left = inner.left;
    if (sx > 0.0 && sy > 0.0)
    {
        if (sx > sy)
        {
            w = selector_round(a * sy);
            h = selector_round(b * sy);
            left = inner.left + (selector_width(inner) - w) / 2;
        }
        else
        {
            w = selector_round(a * sx);
            h = selector_round(b * sx);
        }
    }
    rect = RECT{left, inner.top, left + w, inner.top + h};
    return true;
}

// Guards the divisions by the millimetre sizes in Update_RegionRect. The comparisons alone would
// let infinity through.
bool SelectImageRegion_Control::ImageSize_Usable() const
{
    return std::isfinite(m_imageWidth_mm) && std::isfinite(m_imageHeight_mm) && m_imageWidth_mm > 0.0f &&
           m_imageHeight_mm > 0.0f;
}

// Maps millimetres to window pixels. X_mm counts from the picture's right edge and Y_mm from its
// bottom edge; after the clockwise turn these are the bottom and the left edge.
bool SelectImageRegion_Control::Update_RegionRect()
{
    // An image without size has no place for a region: nothing to draw, hit or drag.
    if (!ImageSize_Usable())
    {
        m_regionRect = RECT{};
        return true;
    }
    if (!m_region.Enable)
        return true;
    const RECT& d = m_imageRect;
    const double dw = selector_width(d);
    const double dh = selector_height(d);
    const double wImg = m_imageWidth_mm;
    const double hImg = m_imageHeight_mm;
    const SRegionConfig& r = m_region;
    RECT g{};
    if (m_turned)
    {
        g.left = d.left + selector_round(dw * r.Y_mm / hImg);
        g.top = d.top + selector_round(dh * (wImg - r.X_mm - r.Width_mm) / wImg);
        // The far edges are the near edge plus the rounded size, not a rounded position of their
        // own, so the rectangle keeps its pixel size while it is moved.
        g.right = g.left + selector_round(dw * r.Height_mm / hImg);
        g.bottom = g.top + selector_round(dh * r.Width_mm / wImg);
    }
    else
    {
        // With 100 mm shown on 200 pixels, X 10 and width 30 start at 200 * 60 / 100 = 120 and end
        // at 180, 20 pixels short of the right edge.
        g.left = d.left + selector_round(dw * (wImg - r.X_mm - r.Width_mm) / wImg);
        g.top = d.top + selector_round(dh * (hImg - r.Y_mm - r.Height_mm) / hImg);
        g.right = g.left + selector_round(dw * r.Width_mm / wImg);
        g.bottom = g.top + selector_round(dh * r.Height_mm / hImg);
    }
    m_regionRect = g;
    return true;
}

// Places the handles outside the region, touching its edges. It reads m_regionRect, so it has to
// follow Update_RegionRect.
bool SelectImageRegion_Control::Update_Handles()
{
    m_handles.clear();
    if (!ImageSize_Usable())
        return true;
    const RECT& g = m_regionRect;
    const int s = m_handleSize;
    const int gw = selector_width(g);
    const int gh = selector_height(g);
    const int midX = g.left + gw / 2 - s / 2;
    const int midY = g.top + gh / 2 - s / 2;
    m_handles = {
        {1, RECT{g.left - s, g.top - s, g.left, g.top}},
        {2, RECT{midX, g.top - s, midX + s, g.top}},
        {3, RECT{g.right, g.top - s, g.right + s, g.top}},
        {4, RECT{g.right, midY, g.right + s, midY + s}},
        {5, RECT{g.right, g.bottom, g.right + s, g.bottom + s}},
        {6, RECT{midX, g.bottom, midX + s, g.bottom + s}},
        {7, RECT{g.left - s, g.bottom, g.left, g.bottom + s}},
        {8, RECT{g.left - s, midY, g.left, midY + s}},
    };
    return true;
}

// Each step reads what the one before it wrote, so the order is fixed: rotation, image, region,
// handles. A rotation setting other than 90 counts as upright.
bool SelectImageRegion_Control::Update_All_Param()
{
    KLOG_SCOPE();
    m_turned = JobPages_Kit::PreviewRotation_Get() == 90;
    if (!Update_DstImageWndRect(m_imageRect))
    {
        KLOG(Error) << "failure: the image rectangle";
        return false;
    }
    Update_RegionRect();
    Update_Handles();
    NeedUpdate();
    return true;
}

// Handles come before the region and the first hit wins, which decides between handles that
// overlap on a very small region. PtInRect leaves out the right and bottom edges, so an empty
// rectangle is not hit.
int SelectImageRegion_Control::DragType_At(POINT point) const
{
    for (const SHandle& handle : m_handles)
    {
        if (PtInRect(&handle.rect, point))
            return handle.type;
    }
    return PtInRect(&m_regionRect, point) ? DragType_Move : DragType_None;
}

bool SelectImageRegion_Control::OnCustomEvent(void* param)
{
    auto* event = static_cast<DuiLib::TEventUI*>(param);
    if (!event)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no event";
        return false;
    }
    switch (event->Type)
    {
    case DuiLib::UIEVENT_SETCURSOR:
        // The drag type is chosen while the button is up and kept for the whole drag.
        if (!m_pressed)
        {
            m_dragType = DragType_At(event->ptMouse);
            ::SetCursor(::LoadCursor(nullptr, DragType_Cursor(m_dragType)));
        }
        break;
    case DuiLib::UIEVENT_BUTTONDOWN:
        m_pressed = true;
        m_pressPoint = event->ptMouse;
        m_mousePoint = event->ptMouse;
        // Drag steps start from this copy and the whole distance since the press, so a region
        // stopped at an edge follows the mouse back without drift.
        m_regionAtPress = m_region;
        break;
    case DuiLib::UIEVENT_BUTTONUP:
        m_pressed = false;
        break;
    case DuiLib::UIEVENT_MOUSEMOVE:
        m_mousePoint = event->ptMouse;
        UpdateRegionParam();
        break;
    default:
        break;
    }
    return true;
}

bool SelectImageRegion_Control::UpdateRegionParam()
{
    if (!m_pressed)
        return true;
    // The record is packed: its fields are worked on as plain floats and written back.
    struct SFields
    {
        float x, y, w, h;
    };
    const SFields s{m_regionAtPress.X_mm, m_regionAtPress.Y_mm, m_regionAtPress.Width_mm, m_regionAtPress.Height_mm};
    // Starts from the current values, so fields that the drag type does not touch are written back
    // unchanged.
    SFields r{m_region.X_mm, m_region.Y_mm, m_region.Width_mm, m_region.Height_mm};
    const double deltaX = m_mousePoint.x - m_pressPoint.x;
    const double deltaY = m_mousePoint.y - m_pressPoint.y;
    const double dw = selector_width(m_imageRect);
    const double dh = selector_height(m_imageRect);
    const double wImg = m_imageWidth_mm;
    const double hImg = m_imageHeight_mm;
    // Millimetres of a mouse distance; a picture drawn at no size gives no finite distance, and that
    // step leaves its fields as they are (no infinity or NaN reaches the region, the job or its file).
    const auto distance = [](double delta, double extent, double shown, float& t) {
        // 20 pixels on a 100 mm side shown 200 pixels long are 10 mm. A value can be finite as a
        // double and still overflow a float, hence the second test.
        const double value = delta * extent / shown;
        if (!std::isfinite(value) || !std::isfinite(static_cast<float>(value)))
            return false;
        t = static_cast<float>(value);
        return true;
    };
    const float w = m_imageWidth_mm;
    const float h = m_imageHeight_mm;
    float t = 0.0f;
    // An unusable image size makes the drag change nothing; the signal below is raised all the
    // same.
    const int type = ImageSize_Usable() ? m_dragType : DragType_None;
    if (type == DragType_Move)
    {
        if (m_turned)
        {
            // X counts from the bottom edge here, so a move down lowers it; Y counts from the left
            // edge, so a move right raises it through the negated distance.
            if (distance(deltaY, wImg, dh, t))
                selector_move(r.x, s.x, s.w, t, w);
            if (distance(-deltaX, hImg, dw, t))
                selector_move(r.y, s.y, s.h, t, h);
        }
        else
        {
            if (distance(deltaX, wImg, dw, t))
                selector_move(r.x, s.x, s.w, t, w);
            if (distance(deltaY, hImg, dh, t))
                selector_move(r.y, s.y, s.h, t, h);
        }
    }
    else if (m_turned)
    {
        // The left edge is where Y begins, so dragging it changes offset and size together; the
        // right edge is Y's far end and changes the size alone. X runs likewise from the bottom
        // edge up. A corner passes two of these tests, one per axis.
        if (selector_moves_left(type) && distance(-deltaX, hImg, dw, t))
            selector_offset_and_size(r.y, r.h, s.y, s.h, t, h);
        if (selector_moves_right(type) && distance(deltaX, hImg, dw, t))
            selector_size_only(r.h, r.y, s.h, t, h);
        if (selector_moves_top(type) && distance(-deltaY, wImg, dh, t))
            selector_size_only(r.w, r.x, s.w, t, w);
        if (selector_moves_bottom(type) && distance(deltaY, wImg, dh, t))
            selector_offset_and_size(r.x, r.w, s.x, s.w, t, w);
    }
    else
    {
        // Here the right edge is where X begins. With X 10 and width 30, dragging it 5 mm to the
        // right gives X 5 and width 35, and the left edge stays.
        if (selector_moves_left(type) && distance(-deltaX, wImg, dw, t))
            selector_size_only(r.w, r.x, s.w, t, w);
        if (selector_moves_right(type) && distance(deltaX, wImg, dw, t))
            selector_offset_and_size(r.x, r.w, s.x, s.w, t, w);
        if (selector_moves_top(type) && distance(-deltaY, hImg, dh, t))
            selector_size_only(r.h, r.y, s.h, t, h);
        if (selector_moves_bottom(type) && distance(deltaY, hImg, dh, t))
            selector_offset_and_size(r.y, r.h, s.y, s.h, t, h);
    }
    m_region.X_mm = r.x;
    m_region.Y_mm = r.y;
    m_region.Width_mm = r.w;
    m_region.Height_mm = r.h;
    // Comes before the rectangles are recomputed: a handler run inside this call finds the new
    // m_region but still the previous RegionRect_Get.
    invoke_RunAction(EActionType_SelectImageRegion_Control_Dragged, this, nullptr);
    Update_All_Param();
    return true;
}

bool SelectImageRegion_Control::Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    return CControlUI::Paint(hDC, rcPaint, pStopControl);
}

bool SelectImageRegion_Control::DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    const bool painted = CControlUI::DoPaint(hDC, rcPaint, pStopControl);
    const RECT& d = m_imageRect;
    if (JobPages_Kit::File_Exists(m_imageFilePath))
    {
        // Drawing errors leave the picture out; the region is drawn anyway.
        DuiLib::UiGraphics graphics(hDC);
        if (m_turned)
        {
            // With the origin at the top-right corner and a quarter turn, the drawing's x axis
            // runs down and its y axis runs left, so the call swaps width and height. For a
            // rectangle from (8, 8) to (58, 108) it draws 100 by 50 from (58, 8).
            graphics.TranslateTransform(static_cast<float>(d.right), static_cast<float>(d.top));
            graphics.RotateTransform(90.0f);
            graphics.DrawImage(m_imageFilePath.c_str(), 0, 0, selector_height(d), selector_width(d));
        }
        else
            graphics.DrawImage(m_imageFilePath.c_str(), d.left, d.top, selector_width(d), selector_height(d));
    }
    if (!m_region.Enable)
        return painted;
    const RECT& g = m_regionRect;
    // Red outside and white one pixel further in, so the outline shows on dark and on light
    // pictures.
    DuiLib::CRenderEngine::DrawRect(hDC, g, 1, Selector_Red, PS_SOLID);
    DuiLib::CRenderEngine::DrawRect(hDC, RECT{g.left + 1, g.top + 1, g.right - 1, g.bottom - 1}, 1, Selector_White,
                                    PS_SOLID);
    for (const SHandle& handle : m_handles)
    {
        const RECT& q = handle.rect;
        DuiLib::CRenderEngine::DrawRect(hDC, q, 1, Selector_Black, PS_SOLID);
        DuiLib::CRenderEngine::DrawRect(hDC, RECT{q.left + 1, q.top + 1, q.right + 1, q.bottom + 1}, 1, Selector_White,
                                        PS_SOLID);
    }
    return painted;
}

// This override and the four after it add nothing to the base class; the picture and the region
// are drawn in DoPaint once the base has painted.
void SelectImageRegion_Control::PaintBkColor(HDC hDC)
{
    CControlUI::PaintBkColor(hDC);
}

void SelectImageRegion_Control::PaintBkImage(HDC hDC)
{
    CControlUI::PaintBkImage(hDC);
}

void SelectImageRegion_Control::PaintStatusImage(HDC hDC)
{
    CControlUI::PaintStatusImage(hDC);
}

void SelectImageRegion_Control::PaintText(HDC hDC)
{
    CControlUI::PaintText(hDC);
}

void SelectImageRegion_Control::PaintBorder(HDC hDC)
{
    CControlUI::PaintBorder(hDC);
}
