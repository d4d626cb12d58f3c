#include "PWCParam_Steps.h"

#include <cmath>
#include <cstdio>

#include "EAxisPosition.h"
#include "EMotorId.h"
#include "Enum_2_String.h"
#include "WendlecotXmlText.h"

namespace
{
std::wstring pwcSteps_mm(float mm)
{
    wchar_t text[48];
    std::swprintf(text, sizeof(text) / sizeof(text[0]), L"%.2f mm", static_cast<double>(mm));
    return text;
}

std::wstring pwcSteps_ms(int ms)
{
    return std::to_wstring(ms) + L" ms";
}

std::wstring pwcSteps_pulse(long pulses)
{
    return std::to_wstring(pulses) + L" pulse";
}

const wchar_t* pwcSteps_yesNo(bool value)
{
    return value ? L"yes" : L"no";
}
} // namespace

std::wstring wendlecot_pwc::Content_Names(const wchar_t* label, const std::vector<std::string>& gbkNames)
{
    std::wstring text = label;
    text += L' ';
    if (gbkNames.empty())
        return text + L'-';
    for (size_t i = 0; i < gbkNames.size(); ++i)
        text += (i ? L", " : L"") + wendlecot_text::Wide_Of(gbkNames[i]);
    return text;
}

std::wstring wendlecot_pwc::Content_Move_mm(EAxisPosition style, float distance_mm, float target_mm)
{
    return L"style " + Enum_2_String::from_EAxisPosition(style) + L", distance " + pwcSteps_mm(distance_mm) +
           L", target " + pwcSteps_mm(target_mm);
}

std::wstring CPWCParam_Wait::to_string_Content() const
{
    return L"duration " + pwcSteps_ms(m_duration_ms);
}

std::wstring CPWCParam_Spit_Simple::to_string_Content() const
{
    const CPWCParam_SpitParam& p = m_spitParam;
    return wendlecot_pwc::Content_Names(L"units", m_spitUnitNames) + L", frequency " + std::to_wstring(p.frquency_Hz()) +
           L" Hz, interval " + pwcSteps_ms(p.interval_ms()) + L", count " + std::to_wstring(p.spitCount()) + L", range " +
           std::to_wstring(p.spitRang_Min()) + L" to " + std::to_wstring(p.spitRang_Max());
}

std::wstring PWCParam_Spit::to_string_Content() const
{
    std::wstring text = m_spitPos_IsOrigin ? std::wstring(L"at the spit position") : L"position " + pwcSteps_mm(m_spitPosition_mm);
    text += L", duration " + pwcSteps_ms(m_duration_ms);
    text += L", Z " + Enum_2_String::from_EAxisPosition(m_z.m_moveStyle) + L" " + pwcSteps_mm(m_z.m_targetPos_mm);
    text += L", tray " + Enum_2_String::from_EAxisPosition(m_tray.m_moveStyle) + L" " + pwcSteps_pulse(m_tray.m_targetPos_pulse);
    text += L", " + m_purge.to_string_Content();
    return text + L", " + m_spitSimple.to_string_Content();
}

std::wstring SPWCParam_Absorb::Absorb_Content() const
{
    return L"tray height " + pwcSteps_pulse(m_inkTrayHeight_pulse) + L", Z adjust " + pwcSteps_yesNo(m_zHeight_adjust) + L", Z " +
           pwcSteps_mm(m_zHeight_mm) + L", duration " + pwcSteps_ms(m_duration_ms) + L", " + m_purge.to_string_Content();
}

std::wstring CPWCParam_WipeInk::to_string_Content() const
{
    return L"prepare " + pwcSteps_mm(m_headPrepare_mm) + L", wipe " + pwcSteps_mm(m_headWipe_mm) + L", brush " +
           pwcSteps_pulse(m_brushPosition_pulse) + L", brush drive " + (m_brush_drive_name.empty() ? L"-" : m_brush_drive_name) +
           L", tray height " + pwcSteps_pulse(m_inkTrayHeight_pulse) + L", Z adjust " + pwcSteps_yesNo(m_zHeight_adjust) + L", Z " +
           pwcSteps_mm(m_zHeight_mm);
}

std::wstring CPWCParam_PurgeInk::to_string_Content() const
{
    return wendlecot_pwc::Content_Names(L"purge", m_purgeUnitNames);
}

std::wstring PWCParam_Move_Tray::to_string_Content() const
{
    return L"style " + Enum_2_String::from_EAxisPosition(m_moveStyle) + L", distance " + pwcSteps_pulse(m_distance_pulse) +
           L", target " + pwcSteps_pulse(m_targetPos_pulse);
}

std::wstring PWCParam_Move_Wiper::to_string_Content() const
{
    return L"style " + Enum_2_String::from_EAxisPosition(m_moveStyle) + L", distance " +
           pwcSteps_pulse(std::lround(m_distance_pulse));
}

std::wstring CPWCParam_MoveContinue::to_string_Content() const
{
    return L"motor " + EnumHelper::Enum2WString_Eng(m_motorId) + L", direction " + Enum_2_String::from_EDirectionGeneral(m_direction);
}

PWCParam_Base* PWCParam_New(EPwcOperationType type)
{
    using E = EPwcOperationType;
    switch (type)
    {
    case E::Wait: return new CPWCParam_Wait();
    case E::Spit: return new PWCParam_Spit();
    case E::Spit_Simple: return new CPWCParam_Spit_Simple();
    case E::AbsorbInkOfHead: return new CPWCParam_AbsorbInkOfHead();
    case E::AbsorbInkOfTray: return new CPWCParam_AbsorbInkOfTray();
    case E::WipeInk: return new CPWCParam_WipeInk();
    case E::PurgeInk: return new CPWCParam_PurgeInk();
    case E::GoHome_X: return new CPWCParam_GoHome_X();
    case E::GoHome_Y: return new CPWCParam_GoHome_Y();
    case E::GoHome_Z: return new PWCParam_GoHome_Z();
    case E::GoHome_Tray: return new PWCParam_GoHome_Tray();
    case E::GoHome_Wiper: return new PWCParam_GoHome_Wiper();
    case E::Move_X: return new CPWCParam_Move_X();
    case E::Move_Y: return new CPWCParam_Move_Y();
    case E::Move_Z: return new PWCParam_Move_Z();
    case E::Move_Tray: return new PWCParam_Move_Tray();
    case E::Move_Wiper: return new PWCParam_Move_Wiper();
    case E::MoveContinue: return new CPWCParam_MoveContinue();
    case E::DeviceDrive_Open: return new PWCParam_DeviceDrive_Open();
    case E::DeviceDrive_Close: return new PWCParam_DeviceDrive_Close();
    default: return nullptr;
    }
}
