#pragma once
// The step records of a cleaning programme, one class per step kind. Fields are public so tests and the
// programme editor set them directly; the steps read them through the getters.
#include <cstdint>
#include <string>
#include <vector>

#include "CPWCParam_PurgeInk.h"
#include "CPWCParam_SpitParam.h"
#include "CSerialize_BasicConfig.h"
#include "EDirectionGeneral.h"
#include "PWCParam_Base.h"

enum class EMotorId : int32_t;
enum class EAxisPosition : int32_t;

// The summary lines the record classes share (PWCParam_Steps.cpp): lengths in mm with two decimals,
// pulses and milliseconds as integers, GBK names converted.
namespace wendlecot_pwc
{
std::wstring Content_Move_mm(EAxisPosition style, float distance_mm, float target_mm);
// "<label> A, B" ("<label> -" for an empty list).
std::wstring Content_Names(const wchar_t* label, const std::vector<std::string>& gbkNames);
} // namespace wendlecot_pwc

class PWCParam_Base;
// A new default record of the step type's class; null for a type outside 1 to 20. The caller owns it.
PWCParam_Base* PWCParam_New(EPwcOperationType type);

// Step kind 1: wait a time.
class CPWCParam_Wait : public PWCParam_Typed<CPWCParam_Wait, EPwcOperationType::Wait>
{
public:
    std::wstring to_string_Content() const override;
    int32_t m_duration_ms = 0;
    int duration_ms() const { return m_duration_ms; }
    void duration_ms(int value) { m_duration_ms = value; }
    bool operator==(const CPWCParam_Wait& other) const { return m_duration_ms == other.m_duration_ms; }
};

// Step kind 3: hand the board the units that spit and the spit parameters.
class CPWCParam_Spit_Simple : public PWCParam_Typed<CPWCParam_Spit_Simple, EPwcOperationType::Spit_Simple>
{
public:
    std::wstring to_string_Content() const override;
    std::vector<std::string> m_spitUnitNames;
    CPWCParam_SpitParam m_spitParam;
    const std::vector<std::string>& Spit_Unit_Name_list() const { return m_spitUnitNames; }
    const CPWCParam_SpitParam& pwcParam_SpitParam() const { return m_spitParam; }
    bool operator==(const CPWCParam_Spit_Simple& other) const
    {
        const auto& a = m_spitParam;
        const auto& b = other.m_spitParam;
        return m_spitUnitNames == other.m_spitUnitNames && a.frquency_Hz() == b.frquency_Hz() &&
               a.interval_ms() == b.interval_ms() && a.spitCount() == b.spitCount() &&
               a.spitRang_Min() == b.spitRang_Min() && a.spitRang_Max() == b.spitRang_Max();
    }
};

// Step kind 2: spit at a position for a time, with purge outputs on.
class PWCParam_Spit : public PWCParam_Typed<PWCParam_Spit, EPwcOperationType::Spit>
{
public:
    std::wstring to_string_Content() const override;
    bool m_spitPos_IsOrigin = true; // at the machine's spit position, not at m_spitPosition_mm
    float m_spitPosition_mm = 0.0f;
    int32_t m_duration_ms = 0;
    PWCParam_Z_Pos m_z;
    PWCParam_Tray_Pos m_tray;
    CPWCParam_PurgeInk m_purge;
    CPWCParam_Spit_Simple m_spitSimple;
    bool spitPos_IsOrigin() const { return m_spitPos_IsOrigin; }
    float spitPosition_mm() const { return m_spitPosition_mm; }
    int duration_ms() const { return m_duration_ms; }
    const PWCParam_Z_Pos& pwcParam_Z_Pos_const() const { return m_z; }
    const PWCParam_Tray_Pos& pwcParam_Tray_Pos_const() const { return m_tray; }
    const CPWCParam_PurgeInk& pwcParam_PurgeInk() const { return m_purge; }
    const CPWCParam_Spit_Simple& pwcParam_Spit_Simple() const { return m_spitSimple; }
    bool operator==(const PWCParam_Spit& other) const
    {
        return m_spitPos_IsOrigin == other.m_spitPos_IsOrigin && m_spitPosition_mm == other.m_spitPosition_mm &&
               m_duration_ms == other.m_duration_ms && m_z == other.m_z && m_tray == other.m_tray &&
               m_purge == other.m_purge && m_spitSimple == other.m_spitSimple;
    }
};

// The fields both absorb steps share: tray and Z heights, the purge time and the purge units.
struct SPWCParam_Absorb
{
    int32_t m_inkTrayHeight_pulse = 0;
    bool m_zHeight_adjust = false; // whether the step moves Z at all
    float m_zHeight_mm = 0.0f;
    int32_t m_duration_ms = 0;
    CPWCParam_PurgeInk m_purge;
    int inkTrayHeight_pulse() const { return m_inkTrayHeight_pulse; }
    bool zHeight_adjust() const { return m_zHeight_adjust; }
    float zHeight_mm() const { return m_zHeight_mm; }
    int duration_ms() const { return m_duration_ms; }
    const CPWCParam_PurgeInk& pwcParam_PurgeInk() const { return m_purge; }
    // The summary line of both absorb steps.
    std::wstring Absorb_Content() const;
    bool operator==(const SPWCParam_Absorb& other) const
    {
        return m_inkTrayHeight_pulse == other.m_inkTrayHeight_pulse && m_zHeight_adjust == other.m_zHeight_adjust &&
               m_zHeight_mm == other.m_zHeight_mm && m_duration_ms == other.m_duration_ms && m_purge == other.m_purge;
    }
};

// Step kind 4: absorb ink from the heads.
class CPWCParam_AbsorbInkOfHead : public PWCParam_Typed<CPWCParam_AbsorbInkOfHead, EPwcOperationType::AbsorbInkOfHead>,
                                  public SPWCParam_Absorb
{
public:
    std::wstring to_string_Content() const override { return Absorb_Content(); }
    bool operator==(const CPWCParam_AbsorbInkOfHead& other) const
    {
        return static_cast<const SPWCParam_Absorb&>(*this) == other;
    }
};

// Step kind 5: absorb ink from the tray.
class CPWCParam_AbsorbInkOfTray : public PWCParam_Typed<CPWCParam_AbsorbInkOfTray, EPwcOperationType::AbsorbInkOfTray>,
                                  public SPWCParam_Absorb
{
public:
    std::wstring to_string_Content() const override { return Absorb_Content(); }
    bool operator==(const CPWCParam_AbsorbInkOfTray& other) const
    {
        return static_cast<const SPWCParam_Absorb&>(*this) == other;
    }
};

// Step kind 6: pass the heads over the wiper brush.
class CPWCParam_WipeInk : public PWCParam_Typed<CPWCParam_WipeInk, EPwcOperationType::WipeInk>
{
public:
    std::wstring to_string_Content() const override;
    float m_headPrepare_mm = 0.0f; // signed X distance to the start of the wipe
    float m_headWipe_mm = 0.0f;    // signed X distance of the wiping pass
    int32_t m_brushPosition_pulse = 0;
    std::wstring m_brush_drive_name; // raises the brush where no wiper motor is fitted; empty: none
    int32_t m_inkTrayHeight_pulse = 0;
    bool m_zHeight_adjust = false;
    float m_zHeight_mm = 0.0f;
    float headPrepare_mm() const { return m_headPrepare_mm; }
    float headWipe_mm() const { return m_headWipe_mm; }
    int brushPosition_pulse() const { return m_brushPosition_pulse; }
    const std::wstring& brush_drive_name() const { return m_brush_drive_name; }
    int inkTrayHeight_pulse() const { return m_inkTrayHeight_pulse; }
    bool zHeight_adjust() const { return m_zHeight_adjust; }
    float zHeight_mm() const { return m_zHeight_mm; }
    bool operator==(const CPWCParam_WipeInk& other) const
    {
        return m_headPrepare_mm == other.m_headPrepare_mm && m_headWipe_mm == other.m_headWipe_mm &&
               m_brushPosition_pulse == other.m_brushPosition_pulse && m_brush_drive_name == other.m_brush_drive_name &&
               m_inkTrayHeight_pulse == other.m_inkTrayHeight_pulse && m_zHeight_adjust == other.m_zHeight_adjust &&
               m_zHeight_mm == other.m_zHeight_mm;
    }
};

// Step kinds 8 to 12: one axis to its origin; the records carry nothing else.
template <class Derived, EPwcOperationType Type>
class PWCParam_GoHome : public PWCParam_Typed<Derived, Type>
{
public:
    bool operator==(const PWCParam_GoHome&) const { return true; }
};
class CPWCParam_GoHome_X : public PWCParam_GoHome<CPWCParam_GoHome_X, EPwcOperationType::GoHome_X> {};
class CPWCParam_GoHome_Y : public PWCParam_GoHome<CPWCParam_GoHome_Y, EPwcOperationType::GoHome_Y> {};
class PWCParam_GoHome_Z : public PWCParam_GoHome<PWCParam_GoHome_Z, EPwcOperationType::GoHome_Z> {};
class PWCParam_GoHome_Tray : public PWCParam_GoHome<PWCParam_GoHome_Tray, EPwcOperationType::GoHome_Tray> {};
class PWCParam_GoHome_Wiper : public PWCParam_GoHome<PWCParam_GoHome_Wiper, EPwcOperationType::GoHome_Wiper> {};

// Step kinds 13 to 15: move X, Y or Z by a distance (move style 8) or to a target, in mm.
template <class Derived, EPwcOperationType Type>
class PWCParam_Move_mm : public PWCParam_Typed<Derived, Type>
{
public:
    std::wstring to_string_Content() const override
    {
        return wendlecot_pwc::Content_Move_mm(m_moveStyle, m_distance_mm, m_targetPos_mm);
    }
    EAxisPosition m_moveStyle = EAxisPosition(8);
    float m_distance_mm = 0.0f;
    float m_targetPos_mm = 0.0f;
    EAxisPosition moveStyle() const { return m_moveStyle; }
    float distance_mm() const { return m_distance_mm; }
    float targetPos_mm() const { return m_targetPos_mm; }
    bool operator==(const PWCParam_Move_mm& other) const
    {
        return m_moveStyle == other.m_moveStyle && m_distance_mm == other.m_distance_mm &&
               m_targetPos_mm == other.m_targetPos_mm;
    }
};
class CPWCParam_Move_X : public PWCParam_Move_mm<CPWCParam_Move_X, EPwcOperationType::Move_X> {};
class CPWCParam_Move_Y : public PWCParam_Move_mm<CPWCParam_Move_Y, EPwcOperationType::Move_Y> {};
class PWCParam_Move_Z : public PWCParam_Move_mm<PWCParam_Move_Z, EPwcOperationType::Move_Z> {};

// Step kind 16: move the tray by a distance (move style 8) or to a target, in pulses.
class PWCParam_Move_Tray : public PWCParam_Typed<PWCParam_Move_Tray, EPwcOperationType::Move_Tray>
{
public:
    std::wstring to_string_Content() const override;
    EAxisPosition m_moveStyle = EAxisPosition(8);
    int32_t m_distance_pulse = 0;
    int32_t m_targetPos_pulse = 0;
    EAxisPosition moveStyle() const { return m_moveStyle; }
    int distance_pulse() const { return m_distance_pulse; }
    int targetPos_pulse() const { return m_targetPos_pulse; }
    bool operator==(const PWCParam_Move_Tray& other) const
    {
        return m_moveStyle == other.m_moveStyle && m_distance_pulse == other.m_distance_pulse &&
               m_targetPos_pulse == other.m_targetPos_pulse;
    }
};

// Step kind 17: move the wiper by a distance in pulses, whatever the move style.
class PWCParam_Move_Wiper : public PWCParam_Typed<PWCParam_Move_Wiper, EPwcOperationType::Move_Wiper>
{
public:
    std::wstring to_string_Content() const override;
    EAxisPosition m_moveStyle = EAxisPosition(8);
    float m_distance_pulse = 0.0f;
    EAxisPosition moveStyle() const { return m_moveStyle; }
    float distance_pulse() const { return m_distance_pulse; }
    bool operator==(const PWCParam_Move_Wiper& other) const
    {
        return m_moveStyle == other.m_moveStyle && m_distance_pulse == other.m_distance_pulse;
    }
};

// Step kind 18: move one axis in one direction until the step is stopped.
class CPWCParam_MoveContinue : public PWCParam_Typed<CPWCParam_MoveContinue, EPwcOperationType::MoveContinue>
{
public:
    std::wstring to_string_Content() const override;
    EMotorId m_motorId = EMotorId(0);
    EDirectionGeneral m_direction = EDirectionGeneral::Positive;
    EMotorId motorId() const { return m_motorId; }
    EDirectionGeneral direction() const { return m_direction; }
    bool operator==(const CPWCParam_MoveContinue& other) const
    {
        return m_motorId == other.m_motorId && m_direction == other.m_direction;
    }
};

// Step kinds 19 and 20: switch the named drive outputs on or off.
template <class Derived, EPwcOperationType Type>
class PWCParam_DeviceDrive : public PWCParam_Typed<Derived, Type>
{
public:
    std::wstring to_string_Content() const override { return wendlecot_pwc::Content_Names(L"drives", m_displayNames); }
    std::vector<std::string> m_displayNames;
    const std::vector<std::string>& vecDeviceDrive_DisplayName() const { return m_displayNames; }
    bool operator==(const PWCParam_DeviceDrive& other) const { return m_displayNames == other.m_displayNames; }
};
class PWCParam_DeviceDrive_Open
    : public PWCParam_DeviceDrive<PWCParam_DeviceDrive_Open, EPwcOperationType::DeviceDrive_Open> {};
class PWCParam_DeviceDrive_Close
    : public PWCParam_DeviceDrive<PWCParam_DeviceDrive_Close, EPwcOperationType::DeviceDrive_Close> {};
