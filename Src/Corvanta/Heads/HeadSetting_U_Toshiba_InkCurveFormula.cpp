#include "HeadSetting_U_Toshiba_InkCurveFormula.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "McuInfoPage_Kit.h"
#include "UIControls.h"

namespace
{
DuiLib::CLabelUI* InkCurve_Label(DuiLib::CPaintManagerUI* pm, const std::wstring& text, const wchar_t* align = nullptr)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, false);
    if (label && align)
        label->SetAttribute(L"align", align);
    return label;
}
} // namespace

HeadSetting_U_Toshiba_InkCurveFormula::HeadSetting_U_Toshiba_InkCurveFormula(DuiLib::CPaintManagerUI* pm, const SInkCurve& curve,
                                                                             int kind)
    : ICustomNotifier(pm), m_pm(pm), m_kind(kind), m_curve(curve)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the curve page of kind " << kind;
        return;
    }
    InkCurve_Set(curve);
    Notifier_Add();
}

HeadSetting_U_Toshiba_InkCurveFormula::~HeadSetting_U_Toshiba_InkCurveFormula()
{
    Notifier_Remove();
}

bool HeadSetting_U_Toshiba_InkCurveFormula::Initialize_Control()
{
    KLOG_SCOPE();
    m_baseTemperature = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(1));
    m_slope = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(4));
    m_offset = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(4));
    m_coefficient = EditShownValue(DUI_Helper::editBox_create(m_pm, true), EditShownValue::Form_Plain(4));
    if (!m_baseTemperature.edit() || !m_slope.edit() || !m_offset.edit() || !m_coefficient.edit())
    {
        KLOG(Error) << "failure: the curve edits";
        return false;
    }
    if (!Initialize_Control_groupBox_Inkcurve())
        return false;
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(1);
    grid->Margins(2, 2, 2, 2);
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    grid->AddData(m_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    return true;
}

bool HeadSetting_U_Toshiba_InkCurveFormula::Initialize_Control_groupBox_Inkcurve()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring title = m_kind == Kind_White ? texts.StringConnect({496, 208, 440, 490, 89, 384})
                                                    : texts.StringConnect({67, 208, 440, 490, 89, 384});
    auto* grid = new GridLayoutUI(8);
    grid->Spacing(1, 2);
    grid->Margins(1, 1, 1, 1);
    grid->AddData(InkCurve_Label(m_pm, texts.StringConnect({33, 440})), GridLayoutHAlignment_Fill);
    grid->AddData(m_baseTemperature.edit(), GridLayoutHAlignment_Fill);
    grid->AddData(InkCurve_Label(m_pm, L"\u2103"), GridLayoutHAlignment_Fill);
    grid->AddData(InkCurve_Label(m_pm, L"Y = ", L"right"), GridLayoutHAlignment_Fill);
    grid->AddData(m_slope.edit(), GridLayoutHAlignment_Fill);
    grid->AddData(InkCurve_Label(m_pm, L"X", L"left"), GridLayoutHAlignment_Fill);
    grid->AddData(InkCurve_Label(m_pm, L"+"), GridLayoutHAlignment_Fill);
    grid->AddData(m_offset.edit(), GridLayoutHAlignment_Fill);
    grid->AddData(InkCurve_Label(m_pm, texts.StringConnect({490, 440, 369})), GridLayoutHAlignment_Fill);
    grid->AddData(m_coefficient.edit(), GridLayoutHAlignment_Fill);
    grid->AddData(InkCurve_Label(m_pm, L"V/\u2103", L"left"), GridLayoutHAlignment_Fill);
    m_group = McuInfoPage_Kit::Group_create(m_pm, title, grid);
    if (!m_group)
    {
        KLOG(Error) << "failure: the curve group";
        return false;
    }
    return true;
}

bool HeadSetting_U_Toshiba_InkCurveFormula::InkCurve_Set(const SInkCurve& curve)
{
    m_curve = curve;
    return m_baseTemperature.show_float(curve.baseTemperature) && m_slope.show_float(curve.slope) &&
           m_offset.show_float(curve.offset) && m_coefficient.show_float(curve.coefficient);
}

void HeadSetting_U_Toshiba_InkCurveFormula::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_KILLFOCUS)
        return;
    KLOG_SCOPE();
    const std::pair<EditShownValue*, float*> fields[] = {{&m_baseTemperature, &m_curve.baseTemperature},
                                                         {&m_slope, &m_curve.slope},
                                                         {&m_offset, &m_curve.offset},
                                                         {&m_coefficient, &m_curve.coefficient}};
    for (const auto& [field, value] : fields)
    {
        // A text left as shown stands for the exact value: the copy keeps it unrounded.
        if (msg.pSender != field->edit() || !field->changed())
            continue;
        *value = field->float_get(0.0f);
        field->accept_float(*value);
    }
}
