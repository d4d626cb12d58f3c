#pragma once
// Tool mode's stand-in for the machine start-up sequence: message 51 only opens the USB device, then
// the status becomes Ready (Offline when the device cannot be opened). It is not restarted afterwards.
#include "MachineInitialize_Processor.h"

class ToolInitialize_Processor : public MachineInitialize_Processor
{
public:
    ToolInitialize_Processor() = default;
    ~ToolInitialize_Processor() override;

    bool OneLoop() override;
};
