// Drawing on the painter of the widget being painted, in window coordinates: image descriptions with
// nine-slice corners, colours, lines, rectangles and text; and the turned-image calls of UiGraphics.
#include "DuiInternal.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <climits>

#include "CCustomBoostLog.h"

namespace DuiLib
{
namespace
{
// Styles other than PS_DOT and PS_DASH, PS_SOLID among them, come out as a solid line.
Qt::PenStyle rnd_PenStyle(int style)
{
    switch (style)
    {
    case PS_DOT: return Qt::DotLine;
    case PS_DASH: return Qt::DashLine;
    default: return Qt::SolidLine;
    }
}

// Turns DT_ bits into Qt alignment and layout flags. Where bits conflict the first test wins:
// centre over right, vertical centre over bottom, single line over word break. DT_CENTER |
// DT_VCENTER | DT_SINGLELINE gives AlignHCenter | AlignVCenter | TextSingleLine. DT_CALCRECT,
// DT_END_ELLIPSIS and DT_NOCLIP have no flag here; DrawText acts on them itself.
int rnd_TextFlags(UINT style)
{
    int flags = 0;
    if (style & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (style & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (style & DT_VCENTER)
        flags |= Qt::AlignVCenter;
    else if (style & DT_BOTTOM)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (style & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (style & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (style & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    return flags;
}

// Four zeros stand for "no part given". An empty rectangle elsewhere, such as 5,5,5,5, does not
// count as null and makes Image_Draw draw nothing.
bool rnd_IsNullRect(const RECT& rc) { return rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0; }

// Parses a description once and keeps the fields in the TDrawInfo, so a control that keeps its
// TDrawInfo does not parse at each paint. Changing sDrawString later has no effect until bLoaded
// is cleared.
void rnd_Parse(TDrawInfo& info)
{
    if (info.bLoaded)
        return;
    const detail::SImageString s = detail::ParseImageString(info.sDrawString.GetData());
    info.sImageName = s.file;
    // Without a source the part stays all zero, which DrawImage reads as the whole image.
    info.rcBmpPart = s.hasSource ? s.source : RECT{};
    info.rcCorner = s.corner;
    info.rcDestOffset = s.hasDest ? s.dest : RECT{};
    info.bHasDest = s.hasDest;
    // Clamped before the cast: 300 would otherwise wrap to 44 and draw nearly invisible instead of
    // opaque.
    info.uFade = static_cast<BYTE>(std::clamp(s.fade, 0, 255));
    info.bHole = s.hole;
    info.bTiledX = s.xtiled;
    info.bTiledY = s.ytiled;
    info.bLoaded = true;
}
} // namespace

namespace detail
{
// Reads name='value' pairs from left to right. Unknown names are skipped together with their
// value, and a name given twice keeps its last value, which DrawImageString relies on for its
// modifier.
SImageString ParseImageString(LPCTSTR text)
{
    SImageString out;
    const std::wstring s = text ? text : L"";
    // One apostrophe anywhere makes the text a list of pairs; without one the whole text is the
    // path.
    if (s.find(L'\'') == std::wstring::npos)
    {
        // A bare path.
        size_t b = s.find_first_not_of(L" \t");
        size_t e = s.find_last_not_of(L" \t");
        // Blanks around the path are dropped, those inside it stay: for two blanks, "a.png" and
        // one blank, b is 2 and e is 6, so five characters are taken. An empty or blank text gives
        // an empty file.
        out.file = b == std::wstring::npos ? std::wstring() : s.substr(b, e - b + 1);
        return out;
    }
    size_t i = 0;
    while (i < s.size())
    {
        while (i < s.size() && (s[i] == L' ' || s[i] == L'\t'))
            ++i;
        const size_t nameStart = i;
        while (i < s.size() && s[i] != L'=' && s[i] != L' ')
            ++i;
        const std::wstring name = s.substr(nameStart, i - nameStart);
        // Blanks on either side of the "=" are accepted, so file = 'a.png' reads like
        // file='a.png'.
        while (i < s.size() && (s[i] == L'=' || s[i] == L' '))
            ++i;
        // Parsing ends at the first name without a quoted value, and the pairs read so far are
        // kept. Getting past this test consumes at least the quote, so the outer loop always
        // advances.
        if (i >= s.size() || s[i] != L'\'')
            break;
        ++i;
        const size_t valueStart = i;
        while (i < s.size() && s[i] != L'\'')
            ++i;
        const std::wstring value = s.substr(valueStart, i - valueStart);
        // Steps over the closing quote. A value whose quote is never closed runs to the end of the
        // text and is still used.
        if (i < s.size())
            ++i;
        if (name == L"file" || name == L"res")
            out.file = value;
        else if (name == L"source")
        {
            out.source = ParseRect(value.c_str());
            // The flag tells a rectangle that was given from one left at its default; dest has one
            // for the same reason.
            out.hasSource = true;
        }
        else if (name == L"corner")
            out.corner = ParseRect(value.c_str());
        else if (name == L"dest")
        {
            out.dest = ParseRect(value.c_str());
            out.hasDest = true;
        }
        else if (name == L"fade")
            out.fade = _wtoi(value.c_str());
        else if (name == L"hole")
            out.hole = ParseBool(value.c_str());
        else if (name == L"xtiled")
            out.xtiled = ParseBool(value.c_str());
        else if (name == L"ytiled")
            out.ytiled = ParseBool(value.c_str());
    }
    return out;
}

// Returns a null image both when the path names no file and when the file does not decode, so
// callers have one test for either.
QImage Image_Read(LPCTSTR path)
{
    const CDuiString file = CPaintManagerUI::FindResourceFile(path);
    if (file.IsEmpty())
        return QImage();
    QImage image(ToQ(file.GetData()));
    if (image.isNull())
        return image;
    // Premultiplied ARGB is a format QPainter blends quickly, so the conversion is paid once at
    // reading rather than at each draw.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Cuts source and destination into three columns and three rows and draws cell by cell. With
// corners of 10, a 100x30 source and a 200x40 destination at 0,0, the columns split at 0,10,90,100
// in the source and 0,10,190,200 in the destination. Corners therefore keep their size, edges
// stretch along one axis and the centre along both. With no corners only the centre cell has a
// size, and the whole image is stretched.
void Image_Draw(QPainter& painter, const QImage& image, const QRect& dst, const QRect& src, const RECT& corner, int fade, bool hole, bool xtiled, bool ytiled)
{
    if (dst.isEmpty() || src.isEmpty())
        return;
    painter.save();
    // Multiplied into the opacity already set, so a fade inside a half transparent paint adds to
    // it instead of replacing it.
    if (fade < 255)
        painter.setOpacity(painter.opacity() * fade / 255.0);
    // Corners keep their size (scaled down only when the destination is smaller than them).
    int cl = std::max(0, static_cast<int>(corner.left));
    int ct = std::max(0, static_cast<int>(corner.top));
    int cr = std::max(0, static_cast<int>(corner.right));
    int cb = std::max(0, static_cast<int>(corner.bottom));
    // The left and top corners are served first and the opposite ones get what remains: corners of
    // 15 and 15 in a source 20 wide become 15 and 5. This keeps the cut positions in ascending
    // order, so no cell gets a negative size.
    cl = std::min(cl, src.width());
    cr = std::min(cr, src.width() - cl);
    ct = std::min(ct, src.height());
    cb = std::min(cb, src.height() - ct);
    int dl = cl, dr = cr, dt = ct, db = cb;
    if (dl + dr > dst.width() && dl + dr > 0)
    {
        // Shrinks both corners in proportion and gives the rounding remainder to the right one, so
        // together they fill the width exactly. Corners of 10 and 20 in a destination 15 wide
        // become 5 and 10; the middle column is then empty and skipped.
        dl = dst.width() * cl / (cl + cr);
        dr = dst.width() - dl;
    }
    if (dt + db > dst.height() && dt + db > 0)
    {
        dt = dst.height() * ct / (ct + cb);
        db = dst.height() - dt;
    }
    // Far edges are built from left() + width(), because QRect::right() is one less than that and
    // would lose a pixel column.
    const int sx[4] = {src.left(), src.left() + cl, src.left() + src.width() - cr, src.left() + src.width()};
    const int sy[4] = {src.top(), src.top() + ct, src.top() + src.height() - cb, src.top() + src.height()};
    const int dx[4] = {dst.left(), dst.left() + dl, dst.left() + dst.width() - dr, dst.left() + dst.width()};
    const int dy[4] = {dst.top(), dst.top() + dt, dst.top() + dst.height() - db, dst.top() + dst.height()};
    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            if (hole && row == 1 && col == 1)
                continue;
            const QRect s(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            const QRect d(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            if (s.isEmpty() || d.isEmpty())
                continue;
            // Only the centre is tiled; the edge cells are still stretched. Tiles are drawn at
            // full size and the clip cuts the last one: a centre 100 wide with a source cell of 30
            // gets tiles at 0, 30, 60 and 90, the last showing 10 pixels. An axis that is not
            // tiled steps by the full destination size, so it takes one stretched pass.
            if (row == 1 && col == 1 && (xtiled || ytiled))
            {
                painter.save();
                painter.setClipRect(d, Qt::IntersectClip);
                const int stepX = xtiled ? s.width() : d.width();
                const int stepY = ytiled ? s.height() : d.height();
                for (int y = d.top(); y < d.top() + d.height(); y += stepY)
                    for (int x = d.left(); x < d.left() + d.width(); x += stepX)
                        painter.drawImage(QRect(x, y, stepX, stepY), image, s);
                painter.restore();
                continue;
            }
            painter.drawImage(d, image, s);
        }
    }
    painter.restore();
}
} // namespace detail

// --- CRenderEngine ---------------------------------------------------------------------------------
TImageInfo* CRenderEngine::LoadImage(LPCTSTR bitmap, LPCTSTR, DWORD mask)
{
    KLOG_SCOPE();
    const QImage image = detail::Image_Read(bitmap);
    if (image.isNull())
    {
        KLOG(Info) << "image missing or not decodable: " << detail::ToQ(bitmap).toStdString();
        return nullptr;
    }
    auto* info = new TImageInfo();
    // Held through a void pointer, so it has to be deleted as a QImage, as FreeImage does. The
    // copy shares its pixels with the local image.
    info->hBitmap = new QImage(image);
    info->nX = image.width();
    info->nY = image.height();
    // Image_Read converts to a format with an alpha channel, so this is true for an opaque picture
    // too.
    info->bAlpha = image.hasAlphaChannel();
    info->dwMask = mask;
    return info;
}

// With bDelete false only the pixels go and the struct stays with its holder. Clearing hBitmap
// lets the drawing calls reject such a struct and makes freeing the pixels again harmless.
void CRenderEngine::FreeImage(TImageInfo* bitmap, bool bDelete)
{
    if (!bitmap)
        return;
    delete static_cast<QImage*>(bitmap->hBitmap);
    bitmap->hBitmap = nullptr;
    if (bDelete)
        delete bitmap;
}

// Resolves a description to an image, a destination and a source part, then hands over to the
// overload that paints. True means the image was found, not that pixels changed: an item outside
// rcPaint returns true as well.
bool CRenderEngine::DrawImage(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint, TDrawInfo& drawInfo)
{
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter)
        return false;
    rnd_Parse(drawInfo);
    if (drawInfo.sImageName.IsEmpty())
        return false;
    // Owns the image only when there is no manager: it is then decoded for this call and freed on
    // every way out. An image from the manager belongs to its cache and must not be freed here, so
    // this stays empty.
    std::unique_ptr<TImageInfo, void (*)(TImageInfo*)> owned(nullptr, [](TImageInfo* p) { CRenderEngine::FreeImage(p); });
    const TImageInfo* image = nullptr;
    if (pManager)
        image = pManager->GetImageEx(drawInfo.sImageName.GetData());
    else
    {
        owned.reset(LoadImage(drawInfo.sImageName.GetData()));
        image = owned.get();
    }
    if (!image || !image->hBitmap)
        return false;
    RECT dest = rcItem;
    if (drawInfo.bHasDest)
    {
        // dest counts from the item's top left corner, and its right and bottom are limited to the
        // item. In the item 100,50,200,100 a dest of 10,10,150,30 becomes 110,60,250,80 and then
        // 110,60,200,80. The image is scaled into that reduced rectangle, not cropped by it.
        dest = RECT{rcItem.left + drawInfo.rcDestOffset.left, rcItem.top + drawInfo.rcDestOffset.top, rcItem.left + drawInfo.rcDestOffset.right, rcItem.top + drawInfo.rcDestOffset.bottom};
        dest.right = std::min(dest.right, rcItem.right);
        dest.bottom = std::min(dest.bottom, rcItem.bottom);
    }
    RECT source = drawInfo.rcBmpPart;
    if (rnd_IsNullRect(source))
        source = RECT{0, 0, image->nX, image->nY};
    // A part reaching beyond the image is cut at its right and bottom edges.
    source.right = std::min<LONG>(source.right, image->nX);
    source.bottom = std::min<LONG>(source.bottom, image->nY);
    DrawImage(hDC, image, dest, rcPaint, source, drawInfo.rcCorner, image->bAlpha, drawInfo.uFade, drawInfo.bHole, drawInfo.bTiledX, drawInfo.bTiledY);
    return true;
}

bool CRenderEngine::DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint, LPCTSTR pStrImage, LPCTSTR pStrModify)
{
    std::wstring text = pStrImage ? pStrImage : L"";
    if (pStrModify && *pStrModify)
    {
        // A bare path has to become a pair first, or the modifier's quotes would make the parser
        // take the path for a name. "bk.png" with fade='128' becomes file='bk.png' fade='128'.
        // Coming last, the modifier overrides equal names in the description.
        if (text.find(L'\'') == std::wstring::npos)
            text = L"file='" + text + L"'";
        text += L" ";
        text += pStrModify;
    }
    TDrawInfo info(text.c_str());
    return DrawImage(hDC, pManager, rcItem, rcPaint, info);
}

// Paints one image without any lookup. The alpha argument is ignored; transparency comes from the
// pixels themselves.
void CRenderEngine::DrawImage(HDC hDC, const TImageInfo* image, const RECT& rc, const RECT& rcPaint, const RECT& rcBmpPart, const RECT& rcCorners, bool, BYTE uFade, bool hole, bool xtiled, bool ytiled)
{
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter || !image || !image->hBitmap)
        return;
    CDuiRect clip(rc);
    if (!clip.Intersect(rcPaint))
        return;
    painter->save();
    // Only the clip is narrowed to the part being repainted. The geometry below still uses the
    // full rc, so a partial repaint lines up with what is already on screen. Intersecting keeps
    // any clip set by the caller.
    painter->setClipRect(detail::ToQRect(clip), Qt::IntersectClip);
    detail::Image_Draw(*painter, *static_cast<const QImage*>(image->hBitmap), detail::ToQRect(rc), detail::ToQRect(rcBmpPart), rcCorners, uFade, hole, xtiled, ytiled);
    painter->restore();
}

void CRenderEngine::DrawColor(HDC hDC, const RECT& rc, DWORD color)
{
    QPainter* painter = detail::PainterOf(hDC);
    // A colour without alpha is no colour, as on the original layer.
    if (!painter || (color >> 24) == 0)
        return;
    painter->fillRect(detail::ToQRect(rc), detail::ToQColor(color));
}

// The blend is continuous and the step count is ignored. Unlike DrawColor, there is no test for
// colours without alpha.
void CRenderEngine::DrawGradient(HDC hDC, const RECT& rc, DWORD dwFirst, DWORD dwSecond, bool bVertical, int)
{
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter)
        return;
    const QRect r = detail::ToQRect(rc);
    QLinearGradient g(r.topLeft(), bVertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, detail::ToQColor(dwFirst));
    g.setColorAt(1, detail::ToQColor(dwSecond));
    painter->fillRect(r, g);
}

// Draws from the top left to the bottom right of rc, so a horizontal line needs top equal to
// bottom and a vertical one left equal to right.
void CRenderEngine::DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor, int nStyle)
{
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter)
        return;
    painter->save();
    // A colour with a zero alpha byte is taken as plain RGB and made opaque: 0x00FF0000 becomes
    // 0xFFFF0000, while 0x80FF0000 stays as it is. DrawColor treats the same value as nothing to
    // draw.
    QPen pen(detail::ToQColor(dwPenColor | (((dwPenColor >> 24) == 0) ? 0xFF000000u : 0u)));
    pen.setWidth(std::max(1, nSize));
    pen.setStyle(rnd_PenStyle(nStyle));
    // Qt's default square cap would lengthen the line by half its width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawLine(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom));
    painter->restore();
}

void CRenderEngine::DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor, int nStyle)
{
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter || rc.right <= rc.left || rc.bottom <= rc.top)
        return;
    const QColor color = detail::ToQColor(dwPenColor | (((dwPenColor >> 24) == 0) ? 0xFF000000u : 0u));
    const int w = std::max(1, nSize);
    if (nStyle == PS_SOLID)
    {
        // Inside the rectangle, right and bottom edges excluded.
        const QRect r = detail::ToQRect(rc);
        // Four filled strips, top, bottom, left and right, put the border on exact pixels whatever
        // the pen rules. The width is limited to the rectangle's size, so a thick border cannot
        // spill out of a small one. QRect's bottom() and right() name the last pixel inside, hence
        // the + 1: for 0,0,10,6 and width 2 the bottom strip starts at 5 + 1 - 2 = 4.
        painter->fillRect(QRect(r.left(), r.top(), r.width(), std::min(w, r.height())), color);
        painter->fillRect(QRect(r.left(), r.bottom() + 1 - std::min(w, r.height()), r.width(), std::min(w, r.height())), color);
        painter->fillRect(QRect(r.left(), r.top(), std::min(w, r.width()), r.height()), color);
        painter->fillRect(QRect(r.right() + 1 - std::min(w, r.width()), r.top(), std::min(w, r.width()), r.height()), color);
        return;
    }
    painter->save();
    QPen pen(color);
    pen.setWidth(w);
    pen.setStyle(rnd_PenStyle(nStyle));
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const double half = w / 2.0;
    // A pen paints to both sides of its path, so the path is moved inwards to keep the dashes
    // inside rc. For a rectangle 10 wide at 0, a pen of 1 runs from 0 to 9 and a pen of 3 from 1
    // to 8.
    painter->drawRect(QRectF(rc.left + half - 0.5, rc.top + half - 0.5, rc.right - rc.left - w, rc.bottom - rc.top - w));
    painter->restore();
}

void CRenderEngine::DrawRoundRect(HDC hDC, const RECT& rc, int width, int height, int nSize, DWORD dwPenColor, int nStyle)
{
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter)
        return;
    painter->save();
    QPen pen(detail::ToQColor(dwPenColor | (((dwPenColor >> 24) == 0) ? 0xFF000000u : 0u)));
    pen.setWidth(std::max(1, nSize));
    pen.setStyle(rnd_PenStyle(nStyle));
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const double half = std::max(1, nSize) / 2.0;
    // width and height are full diameters of the corner ellipse, as in GDI's RoundRect, while Qt
    // takes radii: a width of 8 gives a radius of 4. The path is inset by half the pen to stay
    // inside rc.
    painter->drawRoundedRect(QRectF(rc.left + half, rc.top + half, rc.right - rc.left - 2 * half, rc.bottom - rc.top - 2 * half), width / 2.0, height / 2.0);
    painter->restore();
}

void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText, DWORD dwTextColor, int iFont, UINT uStyle)
{
    const QString text = detail::ToQ(pstrText);
    const QFont font = detail::Font_Of(pManager, iFont);
    const int flags = rnd_TextFlags(uStyle);
    // Measuring comes before the painter is fetched, so it works without a valid HDC. It moves
    // only right and bottom of rc and draws nothing.
    if (uStyle & DT_CALCRECT)
    {
        const QFontMetrics fm(font);
        // Wrapping needs a width to wrap at, so it applies only when rc already has one; otherwise
        // the width is practically unlimited. A quarter of INT_MAX leaves headroom for sums in the
        // layout.
        const int width = (uStyle & DT_WORDBREAK) && !(uStyle & DT_SINGLELINE) && rc.right > rc.left ? rc.right - rc.left : INT_MAX / 4;
        // Centre, right and bottom alignment are removed because only the size matters, and they
        // would push the text far into the oversized box.
        const QRect bound = fm.boundingRect(QRect(0, 0, width, INT_MAX / 4), flags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom), text);
        rc.right = rc.left + bound.width();
        rc.bottom = rc.top + bound.height();
        return;
    }
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter || text.isEmpty())
        return;
    painter->save();
    painter->setFont(font);
    // Text colours draw opaque, as GDI draws them.
    painter->setPen(QColor(static_cast<int>((dwTextColor >> 16) & 0xFF), static_cast<int>((dwTextColor >> 8) & 0xFF), static_cast<int>(dwTextColor & 0xFF)));
    const QRect r = detail::ToQRect(rc);
    QString shown = text;
    // The text is shortened before drawing, so alignment applies to the shortened text with its
    // ellipsis. Text of several lines is not shortened but cut by the clip, unless DT_NOCLIP is
    // set.
    if ((uStyle & DT_END_ELLIPSIS) && (uStyle & DT_SINGLELINE))
        shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, r.width());
    if (!(uStyle & DT_NOCLIP))
        painter->setClipRect(r, Qt::IntersectClip);
    painter->drawText(r, flags, shown);
    painter->restore();
}

// Measures without a painter. Without DT_SINGLELINE line breaks count, so "a", a newline and "b"
// measure two lines high; with it they measure as one line.
SIZE CRenderEngine::GetTextSize(CPaintManagerUI* pManager, LPCTSTR pstrText, int iFont, UINT uStyle, int width)
{
    const QString text = detail::ToQ(pstrText);
    const QFontMetrics fm(detail::Font_Of(pManager, iFont));
    if ((uStyle & DT_WORDBREAK) && !(uStyle & DT_SINGLELINE) && width > 0)
    {
        const QRect r = fm.boundingRect(QRect(0, 0, width, INT_MAX / 4), Qt::TextWordWrap, text);
        return SIZE{r.width(), r.height()};
    }
    const QSize s = fm.size((uStyle & DT_SINGLELINE) ? Qt::TextSingleLine : 0, text);
    // An empty text has width 0 but keeps the height of one line, so a layout does not collapse
    // while a label is empty. The wrapping branch above has no such rule.
    return SIZE{s.width(), text.isEmpty() ? fm.height() : s.height()};
}

// --- UiGraphics ------------------------------------------------------------------------------------
UiGraphics::UiGraphics(HDC hDC) : m_hDC(hDC), m_savedDepth(0)
{
    // The painter's state is saved so that the destructor can undo every transform. The depth
    // stays 0 when there is no painter, and then nothing is restored.
    if (QPainter* p = detail::PainterOf(hDC))
    {
        p->save();
        m_savedDepth = 1;
    }
}

// Painter states form a stack, so several objects on one HDC have to end in reverse order of
// creation, and before the paint itself ends.
UiGraphics::~UiGraphics()
{
    if (QPainter* p = detail::PainterOf(m_hDC); p && m_savedDepth)
        p->restore();
}

// The newest call acts first on the coordinates drawn. After a translation by 50,50 and a rotation
// by 90, the point 10,0 turns to 0,10 and lands at 50,60. To turn an image about its centre,
// translate to the centre, rotate, then draw it at minus half its width and height.
void UiGraphics::TranslateTransform(float dx, float dy)
{
    if (QPainter* p = detail::PainterOf(m_hDC))
        p->translate(static_cast<double>(dx), static_cast<double>(dy));
}

void UiGraphics::RotateTransform(float angle)
{
    if (QPainter* p = detail::PainterOf(m_hDC))
        p->rotate(static_cast<double>(angle));
}

// Restoring rather than setting an identity transform keeps whatever offset the painter had when
// this object was created. It also drops other state set on the painter since then, such as a
// clip.
void UiGraphics::ResetTransform()
{
    if (QPainter* p = detail::PainterOf(m_hDC))
    {
        // Back to the window coordinates the paint started with.
        p->restore();
        // Saves again at once, so the destructor still has a state to restore and the depth of 1
        // stays true.
        p->save();
    }
}

// Works without a paint manager and so without its cache. The image is stretched to width and
// height without regard to its proportions.
bool UiGraphics::DrawImage(LPCTSTR path, int x, int y, int width, int height)
{
    QPainter* p = detail::PainterOf(m_hDC);
    const QImage image = detail::Image_Read(path);
    if (!p || image.isNull())
        return false;
    p->drawImage(QRect(x, y, width, height), image);
    return true;
}

bool UiGraphics::DrawImage(LPCTSTR path, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight)
{
    QPainter* p = detail::PainterOf(m_hDC);
    const QImage image = detail::Image_Read(path);
    if (!p || image.isNull())
        return false;
    // The source part is in image pixels and passed on as given; the cut to the image's size made
    // in CRenderEngine::DrawImage is not repeated here.
    p->drawImage(QRect(x, y, width, height), image, QRect(srcX, srcY, srcWidth, srcHeight));
    return true;
}

void UiGraphics::FillRectangle(DWORD argb, int x, int y, int width, int height)
{
    if (QPainter* p = detail::PainterOf(m_hDC))
        p->fillRect(QRect(x, y, width, height), detail::ToQColor(argb));
}

// The colour is used as given: unlike CRenderEngine::DrawLine, a zero alpha byte is not turned
// into opaque, so callers supply the alpha. The line follows the current transform.
void UiGraphics::DrawLine(DWORD argb, int width, int penStyle, int x1, int y1, int x2, int y2)
{
    QPainter* p = detail::PainterOf(m_hDC);
    if (!p)
        return;
    p->save();
    QPen pen(detail::ToQColor(argb));
    pen.setWidth(std::max(1, width));
    pen.setStyle(rnd_PenStyle(penStyle));
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->drawLine(QPoint(x1, y1), QPoint(x2, y2));
    p->restore();
}

void UiGraphics::DrawEllipse(DWORD argb, int width, int x, int y, int w, int h)
{
    QPainter* p = detail::PainterOf(m_hDC);
    if (!p)
        return;
    p->save();
    QPen pen(detail::ToQColor(argb));
    pen.setWidth(std::max(1, width));
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    // The pen is centred on the ellipse, so half its width lies outside the rectangle: a width of
    // 4 reaches 2 pixels beyond it. DrawRect insets its outline instead.
    p->drawEllipse(QRectF(x, y, w, h));
    p->restore();
}

void UiGraphics::FillEllipse(DWORD argb, int x, int y, int w, int h)
{
    QPainter* p = detail::PainterOf(m_hDC);
    if (!p)
        return;
    p->save();
    // Without a pen the disc keeps exactly the given size. For a disc with an outline, fill first
    // and call DrawEllipse afterwards, or the fill covers the inner half of the line.
    p->setPen(Qt::NoPen);
    p->setBrush(detail::ToQColor(argb));
    p->drawEllipse(QRectF(x, y, w, h));
    p->restore();
}

// The outline is the same text drawn four times, shifted left, right, up and down by the outline
// width, and the real text has to come last to lie on top. A width below 1 counts as 1. Both
// colours go through DrawText, which ignores their alpha byte.
void UiGraphics::DrawOutlinedText(CPaintManagerUI* pManager, LPCTSTR text, const RECT& rc, int iFont, UINT uStyle, DWORD textArgb, DWORD outlineArgb, int outlineWidth)
{
    const int wdt = std::max(1, outlineWidth);
    const int offsets[4][2] = {{-wdt, 0}, {wdt, 0}, {0, -wdt}, {0, wdt}};
    for (const auto& o : offsets)
    {
        // The rectangle moves together with the text, so each copy is laid out and clipped alike
        // and the outline may reach past rc by its width.
        RECT r{rc.left + o[0], rc.top + o[1], rc.right + o[0], rc.bottom + o[1]};
        CRenderEngine::DrawText(m_hDC, pManager, r, text, outlineArgb, iFont, uStyle);
    }
    RECT r = rc;
    CRenderEngine::DrawText(m_hDC, pManager, r, text, textArgb, iFont, uStyle);
}
} // namespace DuiLib
