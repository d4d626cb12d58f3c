/*
 * Supplies the base machine with a 21-state table and a style. From Initialize, control passes an
 * optional origin move, the first move and the print-start signal, loops over the bands, then runs
 * the last band and ends at Complete. Each row holds its number, its step, up to three successor
 * states and the step's name.
 */
#include "RipFile_Data_ColorGroup_Ve1.h"

RipFile_Data_ColorGroup_Ve1::RipFile_Data_ColorGroup_Ve1()
    : RipFile_Data_ColorGroup_Machine(Table_Get(), Style_Get())
{
}

std::span<const RipFile_Data_ColorGroup_Machine::SStateRow> RipFile_Data_ColorGroup_Ve1::Table_Get()
{
    using Ve1 = RipFile_Data_ColorGroup_Ve1;
    constexpr int N = None;
    // The band loop is 14, 16, 17 and back to 14. State 14 can also go to 15, which returns to 14
    // or leaves for 18. State 6 can jump to 20, past the first move and the last band. Renumbering
    // a row means changing every successor that names it.
    static const SStateRow rows[] = {
        {1, &Ve1::Initialize, {2, N, N}, "Initialize"},
        {2, &Ve1::Origin_Judge, {3, 5, N}, "Origin_Judge"},
        {3, &Ve1::OutputRecord_Wait, {4, N, N}, "OutputRecord_Wait"},
        {4, &Ve1::GotoOrigin_Process, {5, N, N}, "GotoOrigin_Process"},
        {5, &Ve1::BoardBand_Wait, {7, 6, N}, "BoardBand_Wait"},
        {6, &Ve1::BoardBand_Complete_Judge, {20, 5, N}, "BoardBand_Complete_Judge"},
        {7, &Ve1::OutputRecord_Wait, {8, N, N}, "OutputRecord_Wait"},
        {8, &Ve1::FirstMoveBand_Process, {9, N, N}, "FirstMoveBand_Process"},
        {9, &Ve1::Combine_Move_before_PrintStart, {10, N, N}, "Combine_Move_before_PrintStart"},
        {10, &Ve1::PrintStartSignal_Judge, {13, 12, 11}, "PrintStartSignal_Judge"},
        {11, &Ve1::PrintStartSignal_Wait, {12, N, N}, "PrintStartSignal_Wait"},
        {12, &Ve1::PrintStartSignal_Process, {13, N, N}, "PrintStartSignal_Process"},
        {13, &Ve1::ColorGroup_PrintData_Start, {14, N, N}, "ColorGroup_PrintData_Start"},
        {14, &Ve1::BoardBand_Take, {16, 15, N}, "BoardBand_Take"},
        {15, &Ve1::BoardBand_Complete_Judge, {18, 14, N}, "BoardBand_Complete_Judge"},
        {16, &Ve1::OutputRecord_Wait, {17, N, N}, "OutputRecord_Wait"},
        {17, &Ve1::Process, {14, N, N}, "Process"},
        {18, &Ve1::OutputRecord_Wait, {19, N, N}, "OutputRecord_Wait"},
        {19, &Ve1::LastBand_Process, {20, N, N}, "LastBand_Process"},
        {20, &Ve1::ColorGroup_PrintData_End, {21, N, N}, "ColorGroup_PrintData_End"},
        {21, &Ve1::Complete, {N, N, N}, "Complete"},
    };
    return rows;
}

const RipFile_Data_ColorGroup_Machine::SStyle& RipFile_Data_ColorGroup_Ve1::Style_Get()
{
    // combineMoves belongs with row 9, the Combine_Move_before_PrintStart step.
    static const SStyle style{
        .originMove = EOriginMove::Target_WithShift,
        .firstMoveFactor = EFirstMoveFactor::StepMotor,
        .firstMove_OnStepMotor = false,
        .combineMoves = true,
        .bandStep = EBandStep::Even_CarriedRemainder,
    };
    return style;
}
