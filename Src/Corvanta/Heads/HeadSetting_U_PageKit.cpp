#include "HeadSetting_U_PageKit.h"

#include "CSerialize_HeadSetting.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "McuInfoPage_Kit.h"
#include "UIControls.h"

DuiLib::CLabelUI* HeadSetting_U_PageKit::HeadLabel_create(DuiLib::CPaintManagerUI* pm, int head)
{
    DuiLib::CLabelUI* label = McuInfoPage_Kit::HeadLabel_create(pm, L"   H", head);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

DuiLib::CLabelUI* HeadSetting_U_PageKit::Blank_create()
{
    return DUI_Helper::label_create(L"");
}

float HeadSetting_U_PageKit::BaseVoltage_Get(int head)
{
    return static_cast<float>(GC_Helper::HeadSetting().Waveform().WaveFormBaseVoltage_Get(head) * BaseVoltage_Step);
}

bool HeadSetting_U_PageKit::Volts_Show(float volts, DuiLib::CEditUI* edit)
{
    return EditUI_Custom::float_2_EditUI(volts, edit, 2);
}
