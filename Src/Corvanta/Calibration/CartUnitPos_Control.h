#pragma once
// The carriage drawn: one outlined rectangle per head, scaled to fill the control, a line per nozzle
// line in its ink's colour, the head's name centred in its rectangle, and a thick line on the left
// or top edge of the heads the owner names.
#include <string>
#include <vector>

#include "HeadPosHelper.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

class CartUnitPos_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The font id the names are drawn with; registered and removed again around each name.
    static constexpr int NameFont = 5;
    // Width of an edge marker in pixels.
    static constexpr int MarkerWidth = 5;

    explicit CartUnitPos_Control(DuiLib::CPaintManagerUI* pm);
    ~CartUnitPos_Control() override;

    // Reads the heads; then inset 8, a fixed 100 x 100 (the owner sets the real size) and the
    // notifier. False ("failure") when the heads cannot be read: the control stays empty.
    bool Initialize();
    // Reads the heads again and asks for a new layout and paint. False ("failure") when they cannot
    // be read: the heads read before are kept and nothing is asked for.
    bool custom_refresh();
    // Handles no notification.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl) override;

    const std::vector<SHeadPos>& headPositions_get() const { return headPositions; }
    // The rectangle of a head as the last paint drew it (window coordinates); false for no such head
    // or before the first paint.
    bool HeadRect_get(size_t index, RECT& rect) const;

    // The heads whose left or top edge gets the marker; written by the owner, matched by exact name.
    std::vector<std::wstring> heads_markLeftEdge;
    std::vector<std::wstring> heads_markTopEdge;

private:
    bool Initialize_Control();
    // The heads into a list of its own, taken only when the whole read succeeds.
    bool HeadPositions_Load();
    int px(float x_mm) const;
    int py(float y_mm) const;
    void Head_Draw(HDC hDC, const SHeadPos& head, DWORD styleColor);
    void Name_Draw(HDC hDC, const std::wstring& name, const RECT& headRect);

    std::vector<SHeadPos> headPositions;
    float extentX_mm = 1.0f;
    float extentY_mm = 1.0f;
    RECT drawArea{0, 0, 0, 0};
    bool m_painted = false;
};
