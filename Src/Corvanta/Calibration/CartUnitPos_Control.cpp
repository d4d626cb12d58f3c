/*
 * Draws the carriage's heads to scale from positions in millimetres. The heads come from
 * HeadPosHelper through HeadPositions_Load, once in Initialize and again at each custom_refresh.
 * DoPaint first works out the extent of all heads and the drawing area, and only then draws,
 * because px and py convert with these stored values. The same values stay behind after the paint,
 * so HeadRect_get can answer between paints.
 */
#include "CartUnitPos_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_OptionBasic.h"
#include "CaliPageFrame.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "UIRender.h"

using CaliPageFrame::Failure;

namespace
{
constexpr int cartUnitPos_Inset = 8;
constexpr SIZE cartUnitPos_StartSize{100, 100};
constexpr DWORD cartUnitPos_Outline = 0xFFFFFFFF;
constexpr UINT cartUnitPos_NameStyle = DT_CENTER | DT_VCENTER;
} // namespace

CartUnitPos_Control::CartUnitPos_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

CartUnitPos_Control::~CartUnitPos_Control()
{
    // Also runs when Initialize failed before it reached Notifier_Add.
    Notifier_Remove();
}

bool CartUnitPos_Control::Initialize()
{
    KLOG_SCOPE();
    // The heads come first: on failure the control gets neither inset nor size and is not
    // registered with the notifier.
    if (!Initialize_Control())
        return Failure("heads");
    SetInset(RECT{cartUnitPos_Inset, cartUnitPos_Inset, cartUnitPos_Inset, cartUnitPos_Inset});
    DUI_Helper::set_fixed_size(this, cartUnitPos_StartSize);
    Notifier_Add();
    return true;
}

bool CartUnitPos_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!HeadPositions_Load())
        return Failure("head positions");
    return true;
}

bool CartUnitPos_Control::HeadPositions_Load()
{
    // HeadPos_list clears the list it is given and leaves a partial, unmoved one on failure, so it
    // fills a local list and the member changes only after a full read.
    std::vector<SHeadPos> read;
    if (!HeadPosHelper::HeadPos_list(read))
        return false;
    headPositions = std::move(read);
    return true;
}

bool CartUnitPos_Control::custom_refresh()
{
    KLOG_SCOPE();
    if (!HeadPositions_Load())
        return Failure("head positions");
    NeedUpdate();
    return true;
}

void CartUnitPos_Control::Notify(DuiLib::TNotifyUI&) {}

int CartUnitPos_Control::px(float x_mm) const
{
    // Example: with an extent of 50 mm and a drawing area from 8 to 108, x = 25 mm gives 0.5 * 100
    // + 8 = 58. The cast drops the fraction. X and Y have scales of their own, so the picture
    // fills the control without keeping its proportions.
    return static_cast<int>(x_mm / extentX_mm * static_cast<float>(drawArea.right - drawArea.left) + static_cast<float>(drawArea.left));
}

int CartUnitPos_Control::py(float y_mm) const
{
    return static_cast<int>(y_mm / extentY_mm * static_cast<float>(drawArea.bottom - drawArea.top) + static_cast<float>(drawArea.top));
}

bool CartUnitPos_Control::HeadRect_get(size_t index, RECT& rect) const
{
    // Before the first paint the drawing area is empty and every head would collapse to the point
    // 0, 0.
    if (!m_painted || index >= headPositions.size())
        return false;
    const SRectF_mm& r = headPositions[index].headWholeRect;
    rect = RECT{px(r.X), py(r.Y), px(r.X + r.Width), py(r.Y + r.Height)};
    return true;
}

bool CartUnitPos_Control::DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl)
{
    const bool painted = CContainerUI::DoPaint(hDC, rcPaint, pStopControl);
    // Starting at 1 mm keeps the divisor in px and py above zero, even with no heads. The extent
    // is measured from 0 because HeadPos_list has already moved the leftmost and topmost head
    // there.
    extentX_mm = 1.0f;
    extentY_mm = 1.0f;
    for (const SHeadPos& head : headPositions)
    {
        extentX_mm = std::max(extentX_mm, head.headWholeRect.X + head.headWholeRect.Width);
        extentY_mm = std::max(extentY_mm, head.headWholeRect.Y + head.headWholeRect.Height);
    }
    const RECT pos = GetPos();
    const RECT inset = GetInset();
    drawArea = RECT{pos.left + inset.left, pos.top + inset.top, pos.right - inset.right, pos.bottom - inset.bottom};
    m_painted = true;
    const DWORD styleColor = GetAdjustColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    // The frame runs through the middle of the inset: with an inset of 8 it lies 4 pixels outside
    // the drawing area, clear of the outermost heads.
    const RECT frame{pos.left + inset.left / 2, pos.top + inset.top / 2, pos.right - inset.right / 2, pos.bottom - inset.bottom / 2};
    DuiLib::CRenderEngine::DrawRect(hDC, frame, 1, styleColor);
    for (const SHeadPos& head : headPositions)
        Head_Draw(hDC, head, styleColor);
    return painted;
}

void CartUnitPos_Control::Head_Draw(HDC hDC, const SHeadPos& head, DWORD styleColor)
{
    const SRectF_mm& r = head.headWholeRect;
    const RECT rect{px(r.X), py(r.Y), px(r.X + r.Width), py(r.Y + r.Height)};
    DuiLib::CRenderEngine::DrawRect(hDC, rect, 1, styleColor);
    // A head may be in both lists and then gets both markers; a listed name that matches no head
    // has no effect.
    const auto listed = [&head](const std::vector<std::wstring>& names) {
        return std::find(names.begin(), names.end(), head.headName) != names.end();
    };
    if (listed(heads_markLeftEdge))
        DuiLib::CRenderEngine::DrawLine(hDC, RECT{rect.left, rect.top, rect.left, rect.bottom}, MarkerWidth, styleColor);
    if (listed(heads_markTopEdge))
        DuiLib::CRenderEngine::DrawLine(hDC, RECT{rect.left, rect.top, rect.right, rect.top}, MarkerWidth, styleColor);
    for (const SNozzleLinePos& line : head.nozzleLines)
    {
        const int x = px(line.x);
        DuiLib::CRenderEngine::DrawLine(hDC, RECT{x, py(line.y_start), x, py(line.y_end)}, 1,
                                        GetAdjustColor(DUI_Helper::ColorCode_2_ColorValue(line.colorCode)));
    }
    // The name comes last so that the nozzle lines do not run over it.
    Name_Draw(hDC, head.headName, rect);
}

void CartUnitPos_Control::Name_Draw(HDC hDC, const std::wstring& name, const RECT& headRect)
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    if (!pm)
        return;
    const SDrawCartUnitParam& look = GC_Helper::CartUnit().drawCartUnitParam();
    pm->AddFont(NameFont, Kelmarsh::OptionBasic().FontParam_Get().fontName.c_str(), look.font_size, true, false, false);
    // Measured only after AddFont, since the size depends on the font registered under NameFont.
    const SIZE text = DUI_Helper::text_size(name, pm, NameFont, DT_SINGLELINE);
    const auto place = [&](int dx, int dy) {
        RECT rc{headRect.left + dx, headRect.top + dy, headRect.right + dx, headRect.bottom + dy};
        // DT_VCENTER works only together with DT_SINGLELINE, which the drawing style lacks, so the
        // top is moved by hand: a text 20 high in a head 60 high starts 20 lower. In a head only
        // 10 high it starts 5 above the head, and the next step extends the bottom so the text is
        // not cut.
        rc.top += (rc.bottom - rc.top - text.cy) / 2;
        rc.bottom = std::max<LONG>(rc.bottom, rc.top + text.cy);
        // The rectangle grows to the right only, so a name wider than its head starts at the
        // head's left edge.
        rc.right = std::max<LONG>(rc.right, rc.left + text.cx);
        return rc;
    };
    // Four white copies around the name give it an outline readable on any ground.
    const POINT outline[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const POINT& offset : outline)
    {
        RECT rc = place(offset.x, offset.y);
        DuiLib::CRenderEngine::DrawText(hDC, pm, rc, name.c_str(), cartUnitPos_Outline, NameFont, cartUnitPos_NameStyle);
    }
    // Drawn after the outline copies, which would otherwise cover the coloured text.
    RECT rc = place(0, 0);
    DuiLib::CRenderEngine::DrawText(hDC, pm, rc, name.c_str(), look.text_color, NameFont, cartUnitPos_NameStyle);
    pm->RemoveFont(NameFont);
}
