#include "PageOptionGroups.h"

namespace PageOptionGroups
{
const std::wstring TabPage_MainWnd_Center = L"TabPage_MainWnd_Center";
const std::wstring TabPage_Setting_Control = L"TabPage_Setting_Control";
const std::wstring TabPage_Calibration_Control = L"TabPage_Calibration_Control";
const std::wstring TabPage_Cali_M_Control = L"TabPage_Cali_M_Control";
const std::wstring TabPage_Cali_ColorAlignment_Control = L"TabPage_Cali_ColorAlignment_Control";
const std::wstring TabPage_Cali_HeadSpace_MicroAdjust_Control = L"TabPage_Cali_HeadSpace_MicroAdjust_Control";
const std::wstring TabPage_Cali_Setting_HeadSpace_Control = L"TabPage_Cali_Setting_HeadSpace_Control";
const std::wstring TabPage_Cali_Head_Vertical_Alignment_Control = L"TabPage_Cali_Head_Vertical_Alignment_Control";
const std::wstring TabPage_HeadOverlap = L"TabPage_HeadOverlap";
const std::wstring TabPage = L"TabPage";
const std::wstring TabPage_InkQuantity = L"TabPage_InkQuantity";
const std::wstring TabPage_RipParam_Template_Control = L"TabPage_RipParam_Template_Control";
const std::wstring Wave_Data_Container_Control = L"Wave_Data_Container_Control";
const std::wstring Clean = L"Clean";
const std::wstring Option_1 = L"Option_1";
const std::wstring HeadSetting_Waveform_Control_Option_1 = L"HeadSetting_Waveform_Control_Option_1";
const std::wstring Address = L"Address";
const std::wstring Value = L"Value";

const std::wstring TabImage_Normal = L"Common/Option/bk_normal_R.png";
const std::wstring TabImage_Selected = L"Common/Option/bk_selected_R.png";
const std::wstring RadioImage_Off = L"Common/Option/S1_Fore_Off.png";
const std::wstring RadioImage_On = L"Common/Option/S1_Fore_On.png";
} // namespace PageOptionGroups
