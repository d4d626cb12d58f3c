#include "Setting_Preference_Control.h"

#include <vector>

#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "ColorDensity_Control.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GeneralOutput_Control.h"
#include "GridLayoutUI.h"
#include "HeadId_vs_hbChannelId_Control.h"
#include "SettingImportExport_Control.h"
#include "SettingsHost_Kit.h"
#include "SoftPassword.h"

Setting_Preference_Control::Setting_Preference_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure: the advanced configuration's pages";
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    for (DuiLib::CControlUI* page : std::vector<DuiLib::CControlUI*>{m_generalOutput, m_headChannel, m_importExport, m_colorDensity})
    {
        if (page)
            m_grid->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    // The grid fills the content area and scrolls (see Setting_General_Control).
    Add(m_grid);
    Notifier_Add();
}

Setting_Preference_Control::~Setting_Preference_Control()
{
    Notifier_Remove();
}

bool Setting_Preference_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_importExport = new SettingImportExport_Control(m_pm);
    if (!Initialize_Control_colorDensity())
    {
        KLOG(Error) << "failure: the colour densities";
        return false;
    }
    m_generalOutput = new GeneralOutput_Control(m_pm, true);
    if (!m_generalOutput->Initialize())
        SettingsHost_Kit::page_setupFailed("GeneralOutput_Control");
    // Function 42: the head-to-channel mapping.
    if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(42)))
    {
        m_headChannel = new HeadId_vs_hbChannelId_Control(m_pm);
        if (!m_headChannel->Initialize())
            SettingsHost_Kit::page_setupFailed("HeadId_vs_hbChannelId_Control");
    }
    return true;
}

bool Setting_Preference_Control::Initialize_Control_colorDensity()
{
    KLOG_SCOPE();
    std::vector<EColorCode> colours;
    if (!GC_Helper::CartUnit().ColorCode_list(colours, false))
    {
        KLOG(Error) << "failure: the carriage's colours";
        return false;
    }
    const CSerialize_ColorDensity& store = GC_Helper::ColorDensityParam();
    ColorDensity_Control::SInParam param;
    for (const EColorCode colour : colours)
    {
        SColorDensity record;
        if (!store.ColorDensity_get(colour, record))
        {
            KLOG(Error) << "failure: no density of the colour code " << static_cast<int32_t>(colour);
            return false;
        }
        param.colorDensity_list.push_back(record);
    }
    param.densityExtra_Show = store.CommonData().densityExtra_Show;
    m_colorDensity = new ColorDensity_Control(m_pm, param);
    m_colorDensity->connect_RunAction([this](ISignal_RunAction::EActionType action) { return ColorDensity_Control_RunAction(action); });
    return true;
}

bool Setting_Preference_Control::ColorDensity_Control_RunAction(ISignal_RunAction::EActionType action)
{
    KLOG_SCOPE();
    if (action != ISignal_RunAction::EActionType_DataChanged || !m_colorDensity)
        return true;
    std::vector<SColorDensity> list;
    if (!m_colorDensity->colorDensity_list_get(list))
    {
        KLOG(Error) << "failure: the densities of the page";
        return true;
    }
    CSerialize_ColorDensity& store = GC_Helper::ColorDensityParam();
    SColorDensitySettings settings = store.Settings();
    settings.Densities = list;
    // A refused store is only logged; the page shows what the operator typed.
    if (!store.Settings_Set(settings, true))
        KLOG(Error) << "failure: the colour densities not stored";
    return true;
}

void Setting_Preference_Control::Notify(DuiLib::TNotifyUI&) {}
