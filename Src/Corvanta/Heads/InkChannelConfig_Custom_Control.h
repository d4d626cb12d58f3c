#pragma once
// The ink channel mapping page of a carriage with custom lines: one sub-page per custom line, each
// custom head choosing among the keys of the standard line that holds its first unit. Set checks that
// every standard line's units still print the same keys, each as often, before anything is written.
#include "InkChannelConfig_Control.h"

class InkChannelConfig_Custom_Control : public InkChannelConfig_Control
{
public:
    explicit InkChannelConfig_Custom_Control(DuiLib::CPaintManagerUI* pm);

    // The custom lines' map, then the check against every standard line (none: no check).
    bool InkChannelMapInfo_Generate(InkChannelMap& map) override;

protected:
    bool Initialize_Control_InkChannelConfig_Line() override;
};
