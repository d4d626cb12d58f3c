#pragma once
// The sender of the first flatbed style: its state table (ELo1ActSteps) and its difference record.
#include "SendPrintCmd_LoMachine.h"

class SendPrintCmd_Lo1 : public SendPrintCmd_LoMachine
{
public:
    // The state numbers of this class; 67 is the number without a step.
    enum ELo1ActSteps : int
    {
        Lo1_NoStep = 67,
        Lo1_Last = 74,
    };

    SendPrintCmd_Lo1();
    ~SendPrintCmd_Lo1() override;

    static std::span<const SLoStateRow> Table();
    static const SLoDifferences& Lo1_Differences();
};
