/*
 * Supplies a 15-state table and a style to the base machine, both of which Ve80 returns as its
 * own. Control goes from Initialize straight to waiting for a band, then through the first move
 * and the print-start signal into the band loop, and ends after the last band.
 */
#include "RipFile_Data_ColorGroup_Ve6.h"

// Both getters are static, so they can be called here before the base object exists.
RipFile_Data_ColorGroup_Ve6::RipFile_Data_ColorGroup_Ve6()
    : RipFile_Data_ColorGroup_Machine(Table_Get(), Style_Get())
{
}

std::span<const RipFile_Data_ColorGroup_Machine::SStateRow> RipFile_Data_ColorGroup_Ve6::Table_Get()
{
    using Ve6 = RipFile_Data_ColorGroup_Ve6;
    constexpr int N = None;
    // These are Ve2's rows without its states 2 and 3, each later number lowered by two: Ve2's
    // loop 11, 13, 14 is 9, 11, 12 here. State 10 returns to 9 or leaves for 13.
    static const SStateRow rows[] = {
        {1, &Ve6::Initialize, {2, N, N}, "Initialize"},
        {2, &Ve6::BoardBand_Wait, {4, 3, N}, "BoardBand_Wait"},
        {3, &Ve6::BoardBand_Complete_Judge, {15, 2, N}, "BoardBand_Complete_Judge"},
        {4, &Ve6::OutputRecord_Wait, {5, N, N}, "OutputRecord_Wait"},
        {5, &Ve6::FirstMoveBand_Process, {6, N, N}, "FirstMoveBand_Process"},
        {6, &Ve6::PrintStartSignal_Judge, {9, 8, 7}, "PrintStartSignal_Judge"},
        {7, &Ve6::PrintStartSignal_Wait, {8, N, N}, "PrintStartSignal_Wait"},
        {8, &Ve6::PrintStartSignal_Process, {9, N, N}, "PrintStartSignal_Process"},
        {9, &Ve6::BoardBand_Take, {11, 10, N}, "BoardBand_Take"},
        {10, &Ve6::BoardBand_Complete_Judge, {13, 9, N}, "BoardBand_Complete_Judge"},
        {11, &Ve6::OutputRecord_Wait, {12, N, N}, "OutputRecord_Wait"},
        {12, &Ve6::Process, {9, N, N}, "Process"},
        {13, &Ve6::OutputRecord_Wait, {14, N, N}, "OutputRecord_Wait"},
        {14, &Ve6::LastBand_Process, {15, N, N}, "LastBand_Process"},
        {15, &Ve6::Complete, {N, N, N}, "Complete"},
    };
    return rows;
}

const RipFile_Data_ColorGroup_Machine::SStyle& RipFile_Data_ColorGroup_Ve6::Style_Get()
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
