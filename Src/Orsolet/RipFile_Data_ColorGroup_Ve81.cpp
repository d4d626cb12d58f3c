/*
 * Supplies the base machine with an 18-state table and a style. Control first decides on an origin
 * move, then waits for a band, makes the first move, settles the print-start signal and loops over
 * the bands until the last one is done.
 */
#include "RipFile_Data_ColorGroup_Ve81.h"

RipFile_Data_ColorGroup_Ve81::RipFile_Data_ColorGroup_Ve81()
    : RipFile_Data_ColorGroup_Machine(Table_Get(), Style_Get())
{
}

std::span<const RipFile_Data_ColorGroup_Machine::SStateRow> RipFile_Data_ColorGroup_Ve81::Table_Get()
{
    using Ve81 = RipFile_Data_ColorGroup_Ve81;
    constexpr int N = None;
    // State 2 goes to 3 for the origin move or skips it by going to 5. Row 3 uses
    // OutputRecord_Take, where the other record steps follow an OutputRecord_Wait. Rows 5 to 18
    // are Ve6's 2 to 15 raised by three: its loop 9, 11, 12 is 12, 14, 15 here.
    static const SStateRow rows[] = {
        {1, &Ve81::Initialize, {2, N, N}, "Initialize"},
        {2, &Ve81::Origin_Judge, {3, 5, N}, "Origin_Judge"},
        {3, &Ve81::OutputRecord_Take, {4, N, N}, "OutputRecord_Take"},
        {4, &Ve81::GotoOrigin_Process, {5, N, N}, "GotoOrigin_Process"},
        {5, &Ve81::BoardBand_Wait, {7, 6, N}, "BoardBand_Wait"},
        {6, &Ve81::BoardBand_Complete_Judge, {18, 5, N}, "BoardBand_Complete_Judge"},
        {7, &Ve81::OutputRecord_Wait, {8, N, N}, "OutputRecord_Wait"},
        {8, &Ve81::FirstMoveBand_Process, {9, N, N}, "FirstMoveBand_Process"},
        {9, &Ve81::PrintStartSignal_Judge, {12, 11, 10}, "PrintStartSignal_Judge"},
        {10, &Ve81::PrintStartSignal_Wait, {11, N, N}, "PrintStartSignal_Wait"},
        {11, &Ve81::PrintStartSignal_Process, {12, N, N}, "PrintStartSignal_Process"},
        {12, &Ve81::BoardBand_Take, {14, 13, N}, "BoardBand_Take"},
        {13, &Ve81::BoardBand_Complete_Judge, {16, 12, N}, "BoardBand_Complete_Judge"},
        {14, &Ve81::OutputRecord_Wait, {15, N, N}, "OutputRecord_Wait"},
        {15, &Ve81::Process, {12, N, N}, "Process"},
        {16, &Ve81::OutputRecord_Wait, {17, N, N}, "OutputRecord_Wait"},
        {17, &Ve81::LastBand_Process, {18, N, N}, "LastBand_Process"},
        {18, &Ve81::Complete, {N, N, N}, "Complete"},
    };
    return rows;
}

const RipFile_Data_ColorGroup_Machine::SStyle& RipFile_Data_ColorGroup_Ve81::Style_Get()
{
    // Differs from Ve6's style in originMove alone, which goes with rows 2 to 4.
    static const SStyle style{
        .originMove = EOriginMove::Distance_FromReported,
        .firstMoveFactor = EFirstMoveFactor::StepMotor,
        .firstMove_OnStepMotor = false,
        .combineMoves = false,
        .bandStep = EBandStep::Plain_Rounded,
    };
    return style;
}
