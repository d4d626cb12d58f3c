#pragma once
// One voltage-temperature curve of a Toshiba ink (colour ink or white ink): base temperature, slope,
// offset and temperature coefficient. The edits change only the sub-page's own copy of the curve;
// nothing here stores it.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;
class GroupBoxUI_Custom;

struct SInkCurve
{
    float baseTemperature = 0.0f;
    float slope = 0.0f;
    float offset = 0.0f;
    float coefficient = 0.0f;
    bool operator==(const SInkCurve&) const = default;
};

class HeadSetting_U_Toshiba_InkCurveFormula : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EKind : int
    {
        Kind_Colour = 0,
        Kind_White = 1,
    };

    HeadSetting_U_Toshiba_InkCurveFormula(DuiLib::CPaintManagerUI* pm, const SInkCurve& curve, int kind);
    ~HeadSetting_U_Toshiba_InkCurveFormula() override;

    // Keeps the curve and shows it (base temperature "%0.1f", the others "%0.4f").
    bool InkCurve_Set(const SInkCurve& curve);
    const SInkCurve& InkCurve_Get() const { return m_curve; }
    // An edit that loses the focus with a changed text: its number into the copy.
    void Notify(DuiLib::TNotifyUI& msg) override;

    EditShownValue m_baseTemperature;
    EditShownValue m_slope;
    EditShownValue m_offset;
    EditShownValue m_coefficient;
    GroupBoxUI_Custom* m_group = nullptr;

private:
    bool Initialize_Control();
    bool Initialize_Control_groupBox_Inkcurve();

    DuiLib::CPaintManagerUI* m_pm;
    int m_kind;
    SInkCurve m_curve;
};
