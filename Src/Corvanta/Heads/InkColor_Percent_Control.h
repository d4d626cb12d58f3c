#pragma once
// The share bar of one colour on the ink estimate page: the colour's share of the whole file drawn
// from the left in the colour itself, the rest in a light tint of it, inside a one-pixel black border.
#include "EColorCode.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

class InkColor_Percent_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    InkColor_Percent_Control(DuiLib::CPaintManagerUI* pm, EColorCode colorCode);
    ~InkColor_Percent_Control() override;

    // Share 0, the tint and border, the notifier registration; false when the tint cannot be made.
    bool Initialize();
    // The background: the colour's display value with its dark components (50 or less), else its
    // bright ones (200 or more), else all three turned to 204; alpha kept. False when the colour has
    // no display value to split.
    bool Initialize_BKColor();
    // The bar reacts to nothing.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The filled part: the width times the share, rounded half away from zero, from the left edge.
    void PaintStatusImage(HDC hDC) override;

    // The share in percent (0 to 100; outside it the bar is drawn empty or full).
    void Percent_Set(float percent) { m_percent = percent; }
    float Percent_Get() const { return m_percent; }
    EColorCode ColorCode_Get() const { return m_colorCode; }
    // The colour's full display value, as the filled part shows it.
    DWORD ForeColor_Get() const;

private:
    EColorCode m_colorCode;
    float m_percent = 0.0f;
};
