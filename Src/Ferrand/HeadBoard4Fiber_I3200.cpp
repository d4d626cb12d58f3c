// Four-fibre head board of I3200 print heads (16 heads).
#include "HeadBoard4Fiber_I3200.h"

#include "CCustomBoostLog.h"

// Sets head type 96 and 16 heads for the four-fibre base; both wave overrides return the answer of
// the inherited Selection_Apply or HeadNode_Write as it stands.
HeadBoard4Fiber_I3200::HeadBoard4Fiber_I3200() : CHeadBoard4Fiber(96, 16) {}

bool HeadBoard4Fiber_I3200::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    return Selection_Apply(dotModes);
}

bool HeadBoard4Fiber_I3200::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    return HeadNode_Write(head, node);
}
