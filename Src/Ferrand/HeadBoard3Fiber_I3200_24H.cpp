// Three-fibre head board of I3200 print heads (24 heads).
#include "HeadBoard3Fiber_I3200_24H.h"

#include "CCustomBoostLog.h"

// Only sets head type 96 and 24 heads for the three-fibre base; both wave overrides pass their
// arguments unchanged to the inherited Selection_Apply and HeadNode_Write.
HeadBoard3Fiber_I3200_24H::HeadBoard3Fiber_I3200_24H() : CHeadBoard3Fiber(96, 24) {}

bool HeadBoard3Fiber_I3200_24H::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    return Selection_Apply(dotModes);
}

bool HeadBoard3Fiber_I3200_24H::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    return HeadNode_Write(head, node);
}
