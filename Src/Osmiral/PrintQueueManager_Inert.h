#pragma once
// The placeholder queue of tool mode: never started, it takes nothing (PrintElement_Add, PrintPattern
// and JobQueue_Add refuse with "failure") and has nothing waiting.
#include "PrintQueueManager_Base.h"

class PrintQueueManager_Inert : public PrintQueueManager_Base
{
public:
    PrintQueueManager_Inert() : PrintQueueManager_Base(SInert{}) {}
    ~PrintQueueManager_Inert() override;

protected:
    bool OneLoop() override { return false; }
};
