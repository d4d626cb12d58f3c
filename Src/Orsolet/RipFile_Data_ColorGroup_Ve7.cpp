/*
 * Supplies the base machine with an eight-row table that goes from Initialize directly into the
 * band loop, then to the last band and Complete. No row makes an origin move, a first move or a
 * combined move, or handles the print-start signal.
 */
#include "RipFile_Data_ColorGroup_Ve7.h"

RipFile_Data_ColorGroup_Ve7::RipFile_Data_ColorGroup_Ve7()
    : RipFile_Data_ColorGroup_Machine(Table_Get(), Style_Get())
{
}

std::span<const RipFile_Data_ColorGroup_Machine::SStateRow> RipFile_Data_ColorGroup_Ve7::Table_Get()
{
    using Ve7 = RipFile_Data_ColorGroup_Ve7;
    constexpr int N = None;
    // A row's number is not its position: state 11 is the second row. Rows 11 to 17 match Ve2's in
    // number, step and successors.
    static const SStateRow rows[] = {
        {1, &Ve7::Initialize, {11, N, N}, "Initialize"},
        {11, &Ve7::BoardBand_Take, {13, 12, N}, "BoardBand_Take"},
        {12, &Ve7::BoardBand_Complete_Judge, {15, 11, N}, "BoardBand_Complete_Judge"},
        {13, &Ve7::OutputRecord_Wait, {14, N, N}, "OutputRecord_Wait"},
        {14, &Ve7::Process, {11, N, N}, "Process"},
        {15, &Ve7::OutputRecord_Wait, {16, N, N}, "OutputRecord_Wait"},
        {16, &Ve7::LastBand_Process, {17, N, N}, "LastBand_Process"},
        {17, &Ve7::Complete, {N, N, N}, "Complete"},
    };
    return rows;
}

const RipFile_Data_ColorGroup_Machine::SStyle& RipFile_Data_ColorGroup_Ve7::Style_Get()
{
    static const SStyle style{
        .originMove = EOriginMove::None,
        .firstMoveFactor = EFirstMoveFactor::StepMotor,
        .firstMove_OnStepMotor = false,
        .combineMoves = false,
        .bandStep = EBandStep::Plain_Rounded,
    };
    return style;
}
