#include "SendPrintCmd_Lo1.h"

#include "CTiberonClock.h"

SendPrintCmd_Lo1::SendPrintCmd_Lo1() : SendPrintCmd_LoMachine(Table(), Lo1_NoStep, Lo1_Differences())
{
}

SendPrintCmd_Lo1::~SendPrintCmd_Lo1()
{
    // The machine's thread must not run a step of a class being destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

std::span<const SendPrintCmd_LoMachine::SLoStateRow> SendPrintCmd_Lo1::Table()
{
    using S = ELoStep;
    static const SLoStateRow rows[] = {
        {S::Initialize, 15, {S::Print_Job_Start}},
        {S::Print_Job_Start, 16, {S::Check_RepeatPrinting}},
        {S::Last_Procedure, 74, {}},
    };
    return rows;
}

const SLoDifferences& SendPrintCmd_Lo1::Lo1_Differences()
{
    static const SLoDifferences diff = [] {
        SLoDifferences d;
        d.prefix = "Lo1:";
        return d;
    }();
    return diff;
}
