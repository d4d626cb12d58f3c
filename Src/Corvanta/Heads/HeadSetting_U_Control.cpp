#include "HeadSetting_U_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_SpitMode.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_U_G5i_WaveControl.h"
#include "HeadSetting_U_Item.h"
#include "HeadSetting_U_McuInfoControl.h"
#include "HeadSetting_U_McuInfoControl_3200_2_4.h"
#include "HeadSetting_U_McuInfoControl_Richo.h"
#include "HeadSetting_U_McuInfoControl_Toshiba.h"
#include "HeadSetting_U_Toshiba_WaveControl.h"
#include "HeadSetting_U_WaveControl.h"

HeadSetting_U_Control::HeadSetting_U_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    if (!SubControl_Create() || !Initialize_Layout())
        KLOG(Error) << "failure: the head settings container";
    Notifier_Add();
}

HeadSetting_U_Control::~HeadSetting_U_Control()
{
    Notifier_Remove();
}

bool HeadSetting_U_Control::SubControl_Create()
{
    KLOG_SCOPE();
    const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
    const int board = static_cast<int>(property.EHeadBoardType_Get());
    const int heads = property.HeadNums_Get();
    const int divided = property.IsDividWaveMode() ? heads : 1;
    switch (board)
    {
    case 117:
    case 130:
    case 132:
    case 165:
        m_waveform = new HeadSetting_U_WaveControl(m_pm, divided);
        m_offset = new HeadSetting_U_Item(m_pm, heads);
        m_mcu = new HeadSetting_U_McuInfoControl_3200_2_4(m_pm, static_cast<int>(GC_Helper::SpitMode().Unit_list().size()));
        break;
    case 121:
        m_waveform = new HeadSetting_U_WaveControl(m_pm, property.IsDividWaveMode() ? 4 : 1);
        m_offset = new HeadSetting_U_Item(m_pm, heads);
        m_mcu = new HeadSetting_U_McuInfoControl(m_pm, heads);
        break;
    case 136:
        m_waveform = new HeadSetting_U_WaveControl(m_pm, heads);
        m_offset = new HeadSetting_U_Item(m_pm, heads);
        m_mcu = new HeadSetting_U_McuInfoControl(m_pm, heads);
        break;
    case 193:
        m_waveform = new HeadSetting_U_G5i_WaveControl(m_pm, 2);
        m_offset = new HeadSetting_U_Item(m_pm, 2);
        m_mcu = new HeadSetting_U_McuInfoControl_Richo(m_pm, 2);
        break;
    case 194:
    case 198:
    case 202:
    case 458:
        m_waveform = new HeadSetting_U_G5i_WaveControl(m_pm, heads);
        m_offset = new HeadSetting_U_Item(m_pm, heads);
        m_mcu = new HeadSetting_U_McuInfoControl_Richo(m_pm, heads);
        break;
    case 209:
        m_waveform = new HeadSetting_U_Toshiba_WaveControl(m_pm, 2 * heads);
        m_mcu = new HeadSetting_U_McuInfoControl_Toshiba(m_pm, 2 * heads);
        break;
    default:
        m_waveform = new HeadSetting_U_WaveControl(m_pm, divided);
        m_offset = new HeadSetting_U_Item(m_pm, heads);
        m_mcu = new HeadSetting_U_McuInfoControl(m_pm, heads);
        break;
    }
    for (DuiLib::CContainerUI* page : {m_waveform, m_offset, m_mcu})
        if (page)
            m_subControls.push_back(page);
    return true;
}

bool HeadSetting_U_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(8);
    m_grid->Margins(0, 0, 0, 0);
    for (DuiLib::CContainerUI* page : m_subControls)
        m_grid->AddData(page, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    Add(m_grid);
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    return true;
}
