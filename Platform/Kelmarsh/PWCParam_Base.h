#pragma once
// Base of every step record of a cleaning programme. A step is held by pointer to this base in the
// programme lists; the runner copies steps with clone and identifies them with type.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "EnumHelper.h"

// Which group of configured cleaning programmes a run takes its programme from.
enum class EPwcCleanType : int32_t
{
    None = 0,
    Operator_1 = 1,
    Operator_2 = 2,
    Auto = 3, // programmes that run without the operator
};

template <>
struct EnumHelper::EnumNameTable<EPwcCleanType>
{
    static constexpr const char* Names[] = {"None", "Operator_1", "Operator_2", "Auto"};
};

// The step kinds of a cleaning programme; each has one record class.
enum class EPwcOperationType : int32_t
{
    None = 0,
    Wait = 1,
    Spit = 2,
    Spit_Simple = 3,
    AbsorbInkOfHead = 4,
    AbsorbInkOfTray = 5,
    WipeInk = 6,
    PurgeInk = 7,
    GoHome_X = 8,
    GoHome_Y = 9,
    GoHome_Z = 10,
    GoHome_Tray = 11,
    GoHome_Wiper = 12,
    Move_X = 13,
    Move_Y = 14,
    Move_Z = 15,
    Move_Tray = 16,
    Move_Wiper = 17,
    MoveContinue = 18,
    DeviceDrive_Open = 19,
    DeviceDrive_Close = 20,
};

class PWCParam_Base
{
public:
    virtual ~PWCParam_Base() = default;
    // A new heap copy of the record (its name too); the caller owns it.
    virtual PWCParam_Base* clone() const = 0;
    // Copies other into this record; false (and this record unchanged) when other is of another class.
    virtual bool clone_from(const PWCParam_Base& other) = 0;
    // One line naming the step: the step type's display name, followed by " - " and the step's name
    // when it has one. Equal titles mean the same type and the same name (steps are merged by title).
    virtual std::wstring to_string_Title() const;
    // One line of the record's values in field order; empty for a record that carries none.
    virtual std::wstring to_string_Content() const;
    virtual EPwcOperationType type() const = 0;

    // The step's own name, given by the operator; empty: none.
    const std::wstring& name() const { return m_name; }
    void name(std::wstring value) { m_name = std::move(value); }

protected:
    PWCParam_Base() = default;
    PWCParam_Base(const PWCParam_Base&) = default;
    PWCParam_Base& operator=(const PWCParam_Base&) = default;

private:
    std::wstring m_name;
};

// Implements clone, clone_from and type for a record class Derived of step kind Type:
//     class CPWCParam_Wait : public PWCParam_Typed<CPWCParam_Wait, EPwcOperationType::Wait> { ... };
template <class Derived, EPwcOperationType Type>
class PWCParam_Typed : public PWCParam_Base
{
public:
    static constexpr EPwcOperationType Type_Value = Type;
    EPwcOperationType type() const override { return Type; }
    PWCParam_Base* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    bool clone_from(const PWCParam_Base& other) override
    {
        // The exact class must match: a record derived further would be sliced.
        if (typeid(other) != typeid(Derived) || typeid(*this) != typeid(Derived))
            return false;
        static_cast<Derived&>(*this) = static_cast<const Derived&>(other);
        return true;
    }
};
