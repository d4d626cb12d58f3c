#pragma once
// Drawing in window coordinates on the HDC a control's paint receives, and the few turned-image,
// dotted-line, circle and outlined-text calls that go beyond it (UiGraphics).
#include "UIManager.h"

namespace DuiLib
{
class CRenderEngine
{
public:
    // Decodes a file (a skin-relative or absolute path); null when it is missing or does not decode.
    static TImageInfo* LoadImage(LPCTSTR bitmap, LPCTSTR type = nullptr, DWORD mask = 0);
    static void FreeImage(TImageInfo* bitmap, bool bDelete = true);

    // An image description ("file='…' source='l,t,r,b' corner='l,t,r,b' dest='l,t,r,b' fade='…'"
    // or a bare path) drawn into rcItem (dest relative to it), the corners unscaled (nine-slice),
    // clipped to rcPaint; the image through the paint manager's cache. False when it cannot be drawn.
    static bool DrawImage(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint, TDrawInfo& drawInfo);
    static bool DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint, LPCTSTR pStrImage, LPCTSTR pStrModify = nullptr);
    // Draws rcBmpPart of an image into rc (no cache), with unscaled corners.
    static void DrawImage(HDC hDC, const TImageInfo* image, const RECT& rc, const RECT& rcPaint, const RECT& rcBmpPart, const RECT& rcCorners, bool bAlpha, BYTE uFade = 255, bool hole = false, bool xtiled = false, bool ytiled = false);

    static void DrawColor(HDC hDC, const RECT& rc, DWORD color);
    static void DrawGradient(HDC hDC, const RECT& rc, DWORD dwFirst, DWORD dwSecond, bool bVertical, int nSteps);
    // Pen width nSize, style PS_SOLID, PS_DASH or PS_DOT.
    static void DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor, int nStyle = PS_SOLID);
    // The outline of rc, inside it.
    static void DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor, int nStyle = PS_SOLID);
    static void DrawRoundRect(HDC hDC, const RECT& rc, int width, int height, int nSize, DWORD dwPenColor, int nStyle = PS_SOLID);
    // Text with a font id of the manager and DT_ style (DT_CALCRECT: only measures, into rc).
    static void DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText, DWORD dwTextColor, int iFont, UINT uStyle);
    // The size a text takes in a font (DT_WORDBREAK wraps it at width); needs no window.
    static SIZE GetTextSize(CPaintManagerUI* pManager, LPCTSTR pstrText, int iFont, UINT uStyle = DT_SINGLELINE, int width = 0);
};

// What pages draw beyond the render engine, on the same HDC in window coordinates.
class UiGraphics
{
public:
    explicit UiGraphics(HDC hDC);
    ~UiGraphics();
    UiGraphics(const UiGraphics&) = delete;
    UiGraphics& operator=(const UiGraphics&) = delete;

    // World transform, as GDI+ has them: later calls are prepended to what is set.
    void TranslateTransform(float dx, float dy);
    // Clockwise degrees.
    void RotateTransform(float angle);
    void ResetTransform();

    // An image file (absolute or skin-relative, read at each call), whole or a source part, into a
    // destination rectangle under the transform. False when the file does not decode.
    bool DrawImage(LPCTSTR path, int x, int y, int width, int height);
    bool DrawImage(LPCTSTR path, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
    void FillRectangle(DWORD argb, int x, int y, int width, int height);
    void DrawLine(DWORD argb, int width, int penStyle, int x1, int y1, int x2, int y2);
    void DrawEllipse(DWORD argb, int width, int x, int y, int w, int h);
    void FillEllipse(DWORD argb, int x, int y, int w, int h);
    // Text in a font id of the manager, with an outline of outlineWidth pixels in outlineArgb.
    void DrawOutlinedText(CPaintManagerUI* pManager, LPCTSTR text, const RECT& rc, int iFont, UINT uStyle, DWORD textArgb, DWORD outlineArgb, int outlineWidth);

private:
    HDC m_hDC;
    int m_savedDepth;
};
} // namespace DuiLib
