/*
 * Loads and saves a motor motion profile and passes the parts the board also holds on to it. A
 * save goes through the speed helpers, then the acceleration helpers, and reaches the store only
 * when all of them report success. Each helper is bound to one profile type and reports success
 * for the others, so the callers can run the whole chain without choosing by type. The minimum
 * frequency is not part of these board writes; it goes to the store only.
 */
#include "Info_MotorMove.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "EDirectionGeneral.h"
#include "EGeneralUnit.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "SMotorParam.h"

namespace
{
// One board write of a kind: true at once for another kind; its result, "failure" logged, for its own.
template <class TWrite>
bool MotorMove_KindWrite(EMotorParamType type, EMotorParamType own, int value, TWrite write, const char* what)
{
    // A foreign type has to count as success, or the chains would stop at the first helper that
    // does not apply. A Z_Origin save passes four speed helpers this way, writes in the Z one,
    // then passes the wiper one.
    if (type != own)
        return true;
    if (write(value))
        return true;
    // Logged here, where the name of the refused value is known; the chains above add no text of
    // their own.
    KLOG(Error) << "failure: " << what;
    return false;
}
} // namespace

bool Info_MotorMove::CommonData_get(EMotorParamType type, SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        SMotorParam record;
        // Read into a local record first, so data is filled only from a profile that was found.
        if (!GC_Helper::MotorParam().MotorParam_Get(type, record))
            return Failure("no motor profile of type " + std::to_string(static_cast<int32_t>(type)));
        data.motorId = static_cast<int32_t>(record.motor);
        data.maxFreq = record.maxFreq;
        data.minFreq = record.minFreq;
        data.accTime_ms = record.accTime_ms;
        return true;
    });
}

bool Info_MotorMove::CommonData_set(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        // The board comes before the store: if it refuses a value, the save ends with the stored
        // profile unchanged.
        if (!Update_Speed_2_Board(type, data))
            return Failure("speed to the board");
        if (!Update_AccTime_2_Board(type, data))
            return Failure("acceleration time to the board");
        CSerialize_MotorParam& motors = GC_Helper::MotorParam();
        SMotorParam record;
        // The stored profile is the base for the new one, so that fields the page does not edit
        // are written back as they were.
        if (!motors.MotorParam_Get(type, record))
            return Failure("no motor profile of type " + std::to_string(static_cast<int32_t>(type)));
        record.maxFreq = data.maxFreq;
        record.minFreq = data.minFreq;
        record.accTime_ms = data.accTime_ms;
        if (!motors.MotorParam_Set(type, record, true))
            return Failure("motor profile");
        return true;
    });
}

bool Info_MotorMove::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        // The unit helper changes its argument in place, so the lambda works on its own copy and
        // returns it for use in an assignment.
        const auto pulses = [](std::wstring text) {
            GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pulse, text);
            return text;
        };
        // Both lists are appended to below; without clearing, a second call on the same data would
        // show every option twice.
        data.paramTypeList.clear();
        data.directionList.clear();
        data.title = texts.StringConnect({278});
        data.paramTypeLabel = texts.StringConnect({311, 459});
        for (const auto& [type, record] : GC_Helper::MotorParam().MotorParam_list())
            data.paramTypeList.emplace_back(static_cast<int32_t>(type), Enum_2_String::from_EMotorParamType(type));
        data.motorId = texts.StringConnect({276, 459});
        data.maxFreq = pulses(texts.StringConnect({257, 411}));
        data.minFreq = pulses(texts.StringConnect({269, 411}));
        data.pulseCountLabel = texts.StringConnect({texts.StringResource(356), texts.StringResource(86)});
        // The time is stored and sent without conversion, so its label carries a fixed unit rather
        // than the operator's current one.
        data.accTime_ms =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringResource(412), EGeneralUnit::Millisecond);
        data.directionLabel = texts.StringResource(112);
        for (const EDirectionGeneral direction : {EDirectionGeneral::Positive, EDirectionGeneral::Negative})
            data.directionList.emplace_back(static_cast<int32_t>(direction),
                                            Enum_2_String::from_EDirectionGeneral(direction));
        data.gotoOriginText = texts.StringConnect({181});
        data.moveText = texts.StringResource(278);
        data.startPositionLabel = pulses(texts.StringConnect({338, 328}));
        data.currentPositionLabel = pulses(texts.StringConnect({88, 328}));
        data.distanceLabel = pulses(texts.StringConnect({330}));
        data.readPositionText = texts.StringResource(362);
        data.continuousMoveText = texts.StringConnect({77, 278});
        data.stopText = texts.StringResource(431);
        data.simpleMoveText = texts.StringConnect({401, 278});
        data.simpleGotoOriginText = texts.StringConnect({401, 181});
        return true;
    });
}

bool Info_MotorMove::Update_Speed_2_Board(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    // The chain stops at the first refusal. The six helpers each answer to a different type, so
    // one save writes at most one speed.
    if (!Update_Speed_2_Board_X_PrintReturn(type, data) || !Update_Speed_2_Board_Y_GotoOrigin(type, data) ||
        !Update_Speed_2_Board_X_GotoOrigin(type, data) || !Update_Speed_2_Board_Tray(type, data) ||
        !Update_Speed_2_Board_Z(type, data) || !Update_Speed_2_Board_Wiper(type, data))
        return Failure();
    return true;
}

bool Info_MotorMove::Update_Speed_2_Board_X_PrintReturn(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    // X_PrintReturn is the one type found in both chains: its maximum frequency goes out here and
    // its acceleration time in the second step of the save.
    return MotorMove_KindWrite(type, EMotorParamType::X_PrintReturn, data.maxFreq, DCC_Helper::MaxFreq_X_PrintReturn_Set,
                               "X print-return maximum frequency");
}

bool Info_MotorMove::Update_Speed_2_Board_Y_GotoOrigin(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    // The homing types pass their maximum frequency to the board's InitParam setters, while
    // X_PrintReturn uses a MaxFreq setter.
    return MotorMove_KindWrite(type, EMotorParamType::Y_Origin, data.maxFreq, DCC_Helper::InitParam_Y_Speed_Set,
                               "Y homing speed");
}

bool Info_MotorMove::Update_Speed_2_Board_X_GotoOrigin(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    return MotorMove_KindWrite(type, EMotorParamType::X_Origin, data.maxFreq, DCC_Helper::InitParam_X_Speed_Set,
                               "X homing speed");
}

bool Info_MotorMove::Update_Speed_2_Board_Tray(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    return MotorMove_KindWrite(type, EMotorParamType::Tray_Origin, data.maxFreq, DCC_Helper::InitParam_Tray_Speed_Set,
                               "tray homing speed");
}

bool Info_MotorMove::Update_Speed_2_Board_Z(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    return MotorMove_KindWrite(type, EMotorParamType::Z_Origin, data.maxFreq, DCC_Helper::InitParam_Z_Speed_Set,
                               "Z homing speed");
}

bool Info_MotorMove::Update_Speed_2_Board_Wiper(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    return MotorMove_KindWrite(type, EMotorParamType::Wiper_Origin, data.maxFreq, DCC_Helper::InitParam_Wiper_Speed_Set,
                               "wiper homing speed");
}

bool Info_MotorMove::Update_AccTime_2_Board(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    // Only the two X print strokes have an acceleration time on the board; for the homing types
    // this step succeeds without writing, and the time is just stored.
    if (!Update_AccTime_2_Board_X_Print(type, data) || !Update_AccTime_2_Board_X_PrintReturn(type, data))
        return Failure();
    return true;
}

bool Info_MotorMove::Update_AccTime_2_Board_X_Print(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    // X_PrintPass has no helper in the speed chain, so a change to its maximum frequency reaches
    // the store but is not sent from here.
    return MotorMove_KindWrite(type, EMotorParamType::X_PrintPass, data.accTime_ms, DCC_Helper::AccTime_ms_X_Print_Set,
                               "X print acceleration time");
}

bool Info_MotorMove::Update_AccTime_2_Board_X_PrintReturn(EMotorParamType type, const SCommonData& data)
{
    KLOG_SCOPE();
    // Runs after the speed write for the same type, so a save of X_PrintReturn makes two board
    // writes before the record is stored.
    return MotorMove_KindWrite(type, EMotorParamType::X_PrintReturn, data.accTime_ms,
                               DCC_Helper::AccTime_ms_X_PrintReturn_Set, "X print-return acceleration time");
}
