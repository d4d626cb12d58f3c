#include "HeadSetting_U_PageKit.h"

#include "CSerialize_HeadSetting.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "UIControls.h"

DuiLib::CLabelUI* HeadSetting_U_PageKit::HeadLabel_create(DuiLib::CPaintManagerUI* pm, int head)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, L"   H" + std::to_wstring(head) + L"   ", false);
    label->SetAttribute(L"align", L"center");
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

DuiLib::CLabelUI* HeadSetting_U_PageKit::Blank_create()
{
    return DUI_Helper::label_create(L"");
}

std::vector<std::pair<int, int>> HeadSetting_U_PageKit::Blocks_Get(int heads)
{
    if (heads <= 0)
        return {};
    if (heads <= Block_HeadsMax)
        return {{0, heads}};
    const int first = (heads + 1) / 2;
    return {{0, first}, {first, heads}};
}

float HeadSetting_U_PageKit::BaseVoltage_Get(int head)
{
    return static_cast<float>(GC_Helper::HeadSetting().Waveform().WaveFormBaseVoltage_Get(head) * BaseVoltage_Step);
}

bool HeadSetting_U_PageKit::Volts_Show(float volts, DuiLib::CEditUI* edit)
{
    return EditUI_Custom::float_2_EditUI(volts, edit, 2);
}
