#pragma once
// The option groups under which the pages put their tab, navigation and radio buttons: within one
// window, selecting a button of a group clears the other buttons of that group. One process-wide
// constant per group name; several pages share "TabPage" and "Clean".
#include <string>

namespace PageOptionGroups
{
extern const std::wstring TabPage_MainWnd_Center;
extern const std::wstring TabPage_Setting_Control;
extern const std::wstring TabPage_Calibration_Control;
extern const std::wstring TabPage_Cali_M_Control;
extern const std::wstring TabPage_Cali_ColorAlignment_Control;
extern const std::wstring TabPage_Cali_HeadSpace_MicroAdjust_Control;
extern const std::wstring TabPage_Cali_Setting_HeadSpace_Control;
extern const std::wstring TabPage_Cali_Head_Vertical_Alignment_Control;
extern const std::wstring TabPage_HeadOverlap;
extern const std::wstring TabPage;
extern const std::wstring TabPage_InkQuantity;
extern const std::wstring TabPage_RipParam_Template_Control;
extern const std::wstring Wave_Data_Container_Control;
extern const std::wstring Clean;
extern const std::wstring Option_1;
extern const std::wstring HeadSetting_Waveform_Control_Option_1;
extern const std::wstring Address;
extern const std::wstring Value;

// The images of tab buttons, and of radio buttons and the number-base pairs.
extern const std::wstring TabImage_Normal;
extern const std::wstring TabImage_Selected;
extern const std::wstring RadioImage_Off;
extern const std::wstring RadioImage_On;
} // namespace PageOptionGroups
