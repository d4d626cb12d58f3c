#pragma once
// The sender of every printer style without a class of its own.
#include "SendPrintCmd_VeMachine.h"

class CSendPrintCmd_Ve1 : public CSendPrintCmd_VeMachine
{
public:
    CSendPrintCmd_Ve1();
    ~CSendPrintCmd_Ve1() override;

    // Its rows, and its abort threshold (an abort from here on finishes the completion instead).
    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = 47;
};
