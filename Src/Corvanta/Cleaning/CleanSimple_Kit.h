#pragma once
// What the simple cleaning pages share: the active clean type and its steps of one kind (the store's
// own steps, changed in place), and the verify moves' rules: a verify runs only after the printer
// status went from Ready to Clean and gives it back to Ready whatever happened, and each of its
// synchronous motion calls is waited for within a bound, the axis stopped when the bound passes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PWCParam_Base.h"

enum class EMotorId : int32_t;
enum class EMotorParamType : int32_t;
class EditShownValue;
class GridLayoutUI;
class GroupBoxUI_Custom;
namespace DuiLib
{
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

class CleanSimple_Kit
{
public:
    CleanSimple_Kit() = delete;

    // Type 2 when it has a list, else type 1; decided anew at every call.
    static EPwcCleanType CleanType_Active();
    // Every step of that kind in the lists of the active type, in list and step order.
    static std::vector<PWCParam_Base*> Steps_Active(EPwcOperationType type);

    // The pages' storing rule: when sender is one of the listed edits and its text is no longer the
    // one shown, store() runs (its false logged with what); an edit left as shown stores nothing.
    // True for any other sender.
    static bool KillFocus_Store(DuiLib::CControlUI* sender, const std::vector<EditShownValue*>& edits, const std::function<bool()>& store,
                                const std::string& what);
    // The clean-list file, then the motor file; false ("failure") at the first refused, the motor
    // file then not written.
    static bool Files_Write();
    // A speed edit stored as the maximum frequency of a motor record (negative as 0, shown back; the
    // record's other fields kept, in memory). False ("failure") without the record.
    static bool Speed_Store(EMotorParamType type, EditShownValue& speed);

    // A label sized to its text, and a group box sized to the grid it receives.
    static DuiLib::CLabelUI* Label_Make(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
    static void Group_Fill(GroupBoxUI_Custom* group, GridLayoutUI* grid);

    // The clock time a motion call of a verify may take before its axis is stopped.
    static constexpr uint32_t MotionBound_ms = 60000;
    // Announces the call (pulses: a jog's, 0 for a homing), runs it (a synchronous motion call) on a page worker and waits for it at most MotionBound_ms;
    // on expiry the motor is stopped and the result is false ("failure" with what). False too when
    // no worker could be had.
    static bool Motion_Bounded(const std::string& what, EMotorId motor, int pulses, std::function<bool()> call);
    // Ready -> Clean, body, then Clean -> Ready. False ("failure") without running body when the
    // first transition is refused; otherwise body's result (an exception escaping it is logged with
    // its text and counts as false).
    static bool Verify_InCleanStatus(const std::string& what, const std::function<bool()>& body);

    // Every motion call of a verify is announced here first, on the thread that makes it (what, the
    // pulses of a jog or 0 for a homing, the jog's prepare flag).
    static void Motion_Observe(const std::string& what, int pulses, bool prepare);
    // Test hook: sees each announcement (it may throw, as a failing motion layer would); null: none.
    using MotionObserver = std::function<void(const std::string& what, int pulses, bool prepare)>;
    static void MotionObserver_Test_Set(MotionObserver observer);
};
