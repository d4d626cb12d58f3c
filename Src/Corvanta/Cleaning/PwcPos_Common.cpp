#include "PwcPos_Common.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"

GridLayoutUI* PwcPos_Common::Widgets_Create(DuiLib::CPaintManagerUI* pm, SWidgets& widgets, const STexts& texts, bool wholeNumber,
                                            bool marginsZero)
{
    KLOG_SCOPE();
    widgets = SWidgets{};
    widgets.titleLabel = DUI_Helper::label_create(pm, texts.title, true);
    widgets.styleCombo = ComboUI_Custom::create_instance_int(pm, texts.styles);
    widgets.targetLabel = DUI_Helper::label_create(pm, texts.target, true);
    widgets.targetEdit = DUI_Helper::editBox_create(pm, true);
    if (!widgets.titleLabel || !widgets.styleCombo || !widgets.targetLabel || !widgets.targetEdit)
    {
        KLOG(Error) << "failure: the position editor's widgets";
        return nullptr;
    }
    DUI_Helper::Update_FixedSize_by_Text(pm, widgets.titleLabel);
    DUI_Helper::Update_FixedSize_by_Text(pm, widgets.targetLabel);
    widgets.target = EditShownValue(widgets.targetEdit, wholeNumber ? EditShownValue::Form_Plain(0) : EditShownValue::Form_Length(2));
    widgets.wholeNumber = wholeNumber;
    auto* grid = new GridLayoutUI(2);
    grid->gridLayout_get().IsSameSize_ColumnWidth(true);
    grid->Spacing(4, 4);
    if (marginsZero)
        grid->Margins(0, 0, 0, 0);
    grid->AddData(widgets.titleLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    grid->AddData(widgets.styleCombo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    grid->AddData(widgets.targetLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    grid->AddData(widgets.targetEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    return grid;
}

bool PwcPos_Common::Change_Taken(SWidgets& widgets, const DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return false;
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == widgets.styleCombo)
        return true;
    // An edit left as shown stands for the stored value: reporting it would store the rounded text.
    if (msg.sType != DUI_MSGTYPE_KILLFOCUS || msg.pSender != widgets.targetEdit || !widgets.target.changed())
        return false;
    // Pulses beyond a float's whole numbers stay exact.
    if (widgets.wholeNumber)
        widgets.target.accept_int32(widgets.target.int32_get(0));
    else
        widgets.target.accept_float(widgets.target.float_get(0.0f));
    return true;
}

void PwcPos_Common::Target_Enable(SWidgets& widgets)
{
    if (widgets.targetEdit)
        widgets.targetEdit->SetEnabled(Style_Get(widgets) == Style_Target);
}

void PwcPos_Common::Enable_set(SWidgets& widgets, bool enable)
{
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(widgets.titleLabel), static_cast<DuiLib::CControlUI*>(widgets.styleCombo),
                                        static_cast<DuiLib::CControlUI*>(widgets.targetLabel), static_cast<DuiLib::CControlUI*>(widgets.targetEdit)})
    {
        if (control)
            control->SetEnabled(enable);
    }
}

int PwcPos_Common::Style_Get(const SWidgets& widgets)
{
    return ComboUI_Custom::comboBox_2_value(widgets.styleCombo, 0);
}

void PwcPos_Common::Style_Show(SWidgets& widgets, int style)
{
    ComboUI_Custom::value_2_comboBox(style, widgets.styleCombo);
}
