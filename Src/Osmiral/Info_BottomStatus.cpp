#include "Info_BottomStatus.h"

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "EFallowmere.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "JobInformation.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PrintElement_Job.h"
#include "PrintElement_Queue.h"
#include "PrintQueueManager_Base.h"

namespace
{
// The text of a status whose percent is the cleaning's.
std::wstring BottomStatus_WithCleanPercent(EFallowmere status)
{
    return Enum_2_String::from_EFallowmere(status) + L" " +
           CConfigContentConvert::Double_2_WString(PWC_Helper::clean_percent_get(), 2, 1) + L"%";
}

// False while the printer is offline or initialising: no positions then.
bool BottomStatus_PositionsShown()
{
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    return status != EFallowmere::Offline && status != EFallowmere::Initializing;
}

// "<label>(unit):value" of a length in mm.
std::wstring BottomStatus_Position(const wchar_t* label, float mm, int decimals)
{
    return GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(label) + L":" +
           CConfigContentConvert::Double_2_WString(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm), decimals, 0);
}

// The carriage's parts, each from its own output place (0 where the report gives none).
bool BottomStatus_Parts(int count, std::wstring& text)
{
    text.clear();
    if (!BottomStatus_PositionsShown())
        return true;
    int parts[4] = {0, 0, 0, 0};
    if (count == 2)
        AutoReportValue_Help::MotorPos_x(&parts[0], &parts[1], nullptr, nullptr);
    else
        AutoReportValue_Help::MotorPos_x(&parts[0], &parts[1], &parts[2], &parts[3]);
    const int decimals = GC_Helper::AxisParam().AxisCommon_x().decimals;
    static const wchar_t* const labels[4] = {L"X1", L"X2", L"X3", L"X4"};
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
            text += L", ";
        text += BottomStatus_Position(labels[i], GC_Helper::pixel_2_mm_X(parts[i]), decimals);
    }
    return true;
}
} // namespace

bool Info_BottomStatus::Fallowmere_String(EFallowmere status, const std::shared_ptr<PrintElement_Base>& element,
                                          std::wstring& text)
{
    KLOG_SCOPE();
    switch (status)
    {
    case EFallowmere::Printing:
        return Fallowmere_String_Printing(element, text);
    case EFallowmere::Clean:
        return Fallowmere_String_Clean(text);
    case EFallowmere::ReadyAction:
        return Fallowmere_String_ReadyAction(text);
    default:
        text = Enum_2_String::from_EFallowmere(status);
        return true;
    }
}

bool Info_BottomStatus::Fallowmere_String_Printing(const std::shared_ptr<PrintElement_Base>& element,
                                                   std::wstring& text)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    text = texts.StringResource(339) + L":";
    if (!element)
        return true;
    text += L":" + CConfigContentConvert::Double_2_WString(element->print_progress(), 2, 0) + L"%";
    const auto job = std::dynamic_pointer_cast<PrintElement_Job>(element);
    const int times = job && job->JobInformation_Get() ? job->JobInformation_Get()->PrintTimes() : 1;
    if (times > 1)
        text += L", " + texts.StringConnect({339, 445}) + L"(" +
                Number_2_WString(element->PrintTimes_Completed_Get() + 1, 0) + L" / " + Number_2_WString(times, 0) + L")";
    PrintElement_Queue& loop = Osmiral::PrintQueueManager_get().JobElement_Queue_Get();
    if (loop.PrintElement_Exist())
        text += L", " + texts.StringResource(247) + L"(" + Number_2_WString(loop.CurLoopIndex_Get() + 1, 0) + L" / " +
                Number_2_WString(loop.LoopCount_Get(), 0) + L")";
    return true;
}

bool Info_BottomStatus::Fallowmere_String_Clean(std::wstring& text)
{
    text = BottomStatus_WithCleanPercent(EFallowmere::Clean);
    return true;
}

bool Info_BottomStatus::Fallowmere_String_ReadyAction(std::wstring& text)
{
    text = BottomStatus_WithCleanPercent(EFallowmere::ReadyAction);
    return true;
}

bool Info_BottomStatus::XPos_String(std::wstring& text)
{
    KLOG_SCOPE();
    text.clear();
    if (!BottomStatus_PositionsShown())
        return true;
    const int pixels = static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
    text = BottomStatus_Position(L"X", GC_Helper::pixel_2_mm_X(pixels), GC_Helper::AxisParam().AxisCommon_x().decimals);
    return true;
}

bool Info_BottomStatus::XPos_String_DoubleFiber(std::wstring& text)
{
    KLOG_SCOPE();
    return BottomStatus_Parts(2, text);
}

bool Info_BottomStatus::XPos_String_3Fiber(std::wstring& text)
{
    KLOG_SCOPE();
    return BottomStatus_Parts(3, text);
}

bool Info_BottomStatus::XPos_String_4Fiber(std::wstring& text)
{
    KLOG_SCOPE();
    return BottomStatus_Parts(4, text);
}

bool Info_BottomStatus::YPos_String(std::wstring& text)
{
    KLOG_SCOPE();
    text.clear();
    if (!BottomStatus_PositionsShown())
        return true;
    const int pulses = static_cast<int>(AutoReportValue_Help::MotorPos_y());
    text = BottomStatus_Position(L"Y", GC_Helper::pulse_2_mm_Y(pulses), GC_Helper::AxisParam().AxisCommon_y().decimals);
    return true;
}

bool Info_BottomStatus::ZPos_String(std::wstring& text)
{
    KLOG_SCOPE();
    text.clear();
    if (!BottomStatus_PositionsShown())
        return true;
    const int pulses = static_cast<int>(AutoReportValue_Help::MotorPos_z());
    text = BottomStatus_Position(L"Z", GC_Helper::pulse_2_mm_Z(pulses), GC_Helper::AxisParam().AxisCommon_z().decimals);
    return true;
}
