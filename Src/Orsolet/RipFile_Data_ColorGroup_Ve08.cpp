/*
 * Runs Ve2's state table under a style of its own, so a change to Ve2's rows changes this thread
 * as well.
 */
#include "RipFile_Data_ColorGroup_Ve08.h"

#include "RipFile_Data_ColorGroup_Ve2.h"

RipFile_Data_ColorGroup_Ve08::RipFile_Data_ColorGroup_Ve08()
    : RipFile_Data_ColorGroup_Machine(Table_Get(), Style_Get())
{
}

std::span<const RipFile_Data_ColorGroup_Machine::SStateRow> RipFile_Data_ColorGroup_Ve08::Table_Get()
{
    // The rows hold pointers to members inherited from the machine, so they fit this object too.
    return RipFile_Data_ColorGroup_Ve2::Table_Get();
}

const RipFile_Data_ColorGroup_Machine::SStyle& RipFile_Data_ColorGroup_Ve08::Style_Get()
{
    static const SStyle style{
        .originMove = EOriginMove::None,
        .firstMoveFactor = EFirstMoveFactor::Y,
        .firstMove_OnStepMotor = false,
        .combineMoves = false,
        .bandStep = EBandStep::Plain_Rounded,
    };
    return style;
}
