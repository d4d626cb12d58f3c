#include "PwcAbsorb_Common.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"
#include "PwcPurgeInk_Control.h"

bool PwcAbsorb_Common::Controls_Create(DuiLib::CPaintManagerUI* pm, SWidgets& widgets, const SSuffixes& suffixes)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    widgets.durationLabel = DUI_Helper::label_create(pm, texts.StringResource(128) + suffixes.milliseconds, true);
    widgets.durationEdit = EditUI_Custom::create_instance(pm);
    widgets.purgeInk = new PwcPurgeInk_Control(pm);
    if (!widgets.durationLabel || !widgets.durationEdit)
    {
        KLOG(Error) << "failure: the absorb editor's duration";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(pm, widgets.durationLabel);
    widgets.duration = EditShownValue(widgets.durationEdit, EditShownValue::Form_Plain(0));
    if (!GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
        return true;
    widgets.inkTrayHeightLabel = DUI_Helper::label_create(pm, texts.StringConnect({217, 189}) + suffixes.pulses, true);
    widgets.inkTrayHeightEdit = EditUI_Custom::create_instance(pm);
    if (!widgets.inkTrayHeightLabel || !widgets.inkTrayHeightEdit)
    {
        KLOG(Error) << "failure: the absorb editor's ink-tray height";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(pm, widgets.inkTrayHeightLabel);
    widgets.inkTrayHeight = EditShownValue(widgets.inkTrayHeightEdit, EditShownValue::Form_Plain(0));
    return true;
}

GridLayoutUI* PwcAbsorb_Common::Layout_Create(const SWidgets& widgets, ESpacing spacing)
{
    auto* grid = new GridLayoutUI(2);
    if (spacing == ESpacing::SpacingMargins)
    {
        grid->Spacing(8, 8);
        grid->Margins(8, 8, 8, 8);
    }
    else
    {
        grid->SetChildPadding(8);
        grid->SetInset({8, 8, 8, 8});
    }
    // Controls not made take no cell.
    grid->AddData(widgets.durationLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(widgets.durationEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    grid->AddData(widgets.purgeInk, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true, 2, 1);
    grid->AddData(widgets.inkTrayHeightLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(widgets.inkTrayHeightEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    grid->AddData(widgets.zHeightCheck, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(widgets.zHeightEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    return grid;
}

void PwcAbsorb_Common::Notify(SWidgets& widgets, const DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender && msg.pSender == widgets.zHeightCheck &&
        widgets.zHeightEdit)
        widgets.zHeightEdit->SetEnabled(widgets.zHeightCheck->GetCheck());
}

bool PwcAbsorb_Common::Absorb_Get(SWidgets& widgets, SPWCParam_Absorb& absorb)
{
    KLOG_SCOPE();
    CPWCParam_PurgeInk purge;
    if (!widgets.purgeInk || !widgets.purgeInk->Param_Get(&purge))
    {
        KLOG(Error) << "failure: the absorb step's purge";
        return false;
    }
    absorb.m_purge = purge;
    absorb.m_duration_ms = widgets.duration.int32_get(0);
    absorb.m_inkTrayHeight_pulse = widgets.inkTrayHeightEdit ? widgets.inkTrayHeight.int32_get(0) : 0;
    absorb.m_zHeight_adjust = widgets.zHeightCheck ? widgets.zHeightCheck->GetCheck() : false;
    // Stored even while the edit is disabled.
    absorb.m_zHeight_mm = widgets.zHeightEdit ? widgets.zHeight.float_get(0.0f) : 0.0f;
    return true;
}

void PwcAbsorb_Common::Absorb_Set(SWidgets& widgets, const SPWCParam_Absorb& absorb)
{
    if (widgets.purgeInk)
        widgets.purgeInk->Param_Set(&absorb.pwcParam_PurgeInk());
    widgets.duration.show_int32(absorb.duration_ms());
    if (widgets.inkTrayHeightEdit)
        widgets.inkTrayHeight.show_int32(absorb.inkTrayHeight_pulse());
    if (widgets.zHeightCheck)
        widgets.zHeightCheck->SetCheck(absorb.zHeight_adjust(), true);
    if (widgets.zHeightEdit)
    {
        widgets.zHeight.show_float(absorb.zHeight_mm());
        widgets.zHeightEdit->SetEnabled(absorb.zHeight_adjust());
    }
}
