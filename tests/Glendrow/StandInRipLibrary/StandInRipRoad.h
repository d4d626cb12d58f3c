#pragma once
// The stand-in RIP library's "rip" job as the outside library does it (StandInRipControl.h, the answer
// kind Rip): the plug-in the command names is loaded, started with the print file, fed the stream in
// chunks and ended; the answer text is the outcome's {"result":n}.
#include <string>

#include "StandInRipControl.h"

__attribute__((visibility("hidden"))) std::string Rip_Carry_Out(const std::string& command,
                                                             const SStandInRipAnswer& script);
