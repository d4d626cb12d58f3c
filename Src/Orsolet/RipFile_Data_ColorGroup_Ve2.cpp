/*
 * Supplies a 17-state table and a style to the base machine. Control waits for a first band, makes
 * the first move, settles the print-start signal, then loops over the bands until the last one is
 * processed. Ve08 borrows the table but not the style, so row edits reach both threads and style
 * edits only this one.
 */
#include "RipFile_Data_ColorGroup_Ve2.h"

RipFile_Data_ColorGroup_Ve2::RipFile_Data_ColorGroup_Ve2()
    : RipFile_Data_ColorGroup_Machine(Table_Get(), Style_Get())
{
}

std::span<const RipFile_Data_ColorGroup_Machine::SStateRow> RipFile_Data_ColorGroup_Ve2::Table_Get()
{
    using Ve2 = RipFile_Data_ColorGroup_Ve2;
    constexpr int N = None;
    // Static because the returned span only points at the rows, which must outlive the call. From
    // 8 the signal takes one of three ways: straight to 11, through 10, or through 9 and then 10.
    // State 5 can go to 17, ending the thread with no first move.
    static const SStateRow rows[] = {
        {1, &Ve2::Initialize, {2, N, N}, "Initialize"},
        {2, &Ve2::OutputRecord_Wait, {3, N, N}, "OutputRecord_Wait"},
        {3, &Ve2::Pass, {4, N, N}, "Pass"},
        {4, &Ve2::BoardBand_Wait, {6, 5, N}, "BoardBand_Wait"},
        {5, &Ve2::BoardBand_Complete_Judge, {17, 4, N}, "BoardBand_Complete_Judge"},
        {6, &Ve2::OutputRecord_Wait, {7, N, N}, "OutputRecord_Wait"},
        {7, &Ve2::FirstMoveBand_Process, {8, N, N}, "FirstMoveBand_Process"},
        {8, &Ve2::PrintStartSignal_Judge, {11, 10, 9}, "PrintStartSignal_Judge"},
        {9, &Ve2::PrintStartSignal_Wait, {10, N, N}, "PrintStartSignal_Wait"},
        {10, &Ve2::PrintStartSignal_Process, {11, N, N}, "PrintStartSignal_Process"},
        {11, &Ve2::BoardBand_Take, {13, 12, N}, "BoardBand_Take"},
        {12, &Ve2::BoardBand_Complete_Judge, {15, 11, N}, "BoardBand_Complete_Judge"},
        {13, &Ve2::OutputRecord_Wait, {14, N, N}, "OutputRecord_Wait"},
        {14, &Ve2::Process, {11, N, N}, "Process"},
        {15, &Ve2::OutputRecord_Wait, {16, N, N}, "OutputRecord_Wait"},
        {16, &Ve2::LastBand_Process, {17, N, N}, "LastBand_Process"},
        {17, &Ve2::Complete, {N, N, N}, "Complete"},
    };
    return rows;
}

const RipFile_Data_ColorGroup_Machine::SStyle& RipFile_Data_ColorGroup_Ve2::Style_Get()
{
    static const SStyle style{
        .originMove = EOriginMove::None,
        .firstMoveFactor = EFirstMoveFactor::StepMotor,
        .firstMove_OnStepMotor = true,
        .combineMoves = false,
        .bandStep = EBandStep::Plain_Rounded,
    };
    return style;
}
