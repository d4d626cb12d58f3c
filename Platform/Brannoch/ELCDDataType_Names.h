#pragma once
// The log names of the panel's keys for EnumHelper::Enum2String_Eng; a value above 48 gives "None"
// with "failure". Apart from ELCDDataType.h so that only the callers that log key names pay for it.
#include <iterator>

#include "ELCDDataType.h"
#include "EnumHelper.h"

template <>
struct EnumHelper::EnumNameTable<ELCDDataType>
{
    static constexpr const char* Names[] = {
        "None",
        "Move_Right2Left_Start",
        "Move_Right2Left_Stop",
        "Move_X_Right2Left_Distance",
        "Move_Left2Right_Start",
        "Move_Left2Right_Stop",
        "Move_X_Left2Right_Distance",
        "Move_Down2Up_Start",
        "Move_Down2Up_Stop",
        "Move_Up2Down_Start",
        "Move_Up2Down_Stop",
        "Move_Z_Down2Up_Start",
        "Move_Z_Down2Up_Stop",
        "Move_Z_Up2Down_Start",
        "Move_Z_Up2Down_Stop",
        "GotoOrigin_X",
        "SetAsOrigin_X",
        "CaliStep_Increase",
        "CaliStep_Decrease",
        "CaliBidir_Increase",
        "CaliBidir_Decrease",
        "Printing_Pause",
        "Printing_Resume",
        "Printing_Cancel",
        "AutoMediaPosition",
        "ColorBar",
        "CleanOption",
        "PrintSpeed",
        "Scan_Mode_X",
        "HeadSpit",
        "HeadSpit_Off",
        "PurgeInk_start",
        "PurgeInk_stop",
        "SetCurZPos2PrintHeight",
        "Set_Z_AutoMode",
        "Set_Z_HandMode",
        "Pattern_CheckNozzle",
        "Pattern_M_SurfaceParallel",
        "Pattern_M_HeadVertical",
        "Pattern_M_HeadAlignmentH",
        "Pattern_M_HeadAlignmentV",
        "Pattern_Step_Prepare",
        "Pattern_Step_Basic",
        "Pattern_Horizon_Left2Right",
        "Pattern_Horizon_Right2Left",
        "Pattern_Horizon_Bidirection",
        "SimulatePrint_Start",
        "SimulatePrint_Stop",
        "CleanConfig_AdjustHeadHeight",
    };
};
static_assert(std::size(EnumHelper::EnumNameTable<ELCDDataType>::Names) ==
                  static_cast<size_t>(ELCDDataType::CleanConfig_AdjustHeadHeight) + 1,
              "keys 0 to 48");
