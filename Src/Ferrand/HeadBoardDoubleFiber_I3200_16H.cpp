// Double-fibre head board of I3200 print heads (16 heads): its departures from the double-fibre board are its layout.
#include "HeadBoardDoubleFiber_I3200_16H.h"

#include "CCustomBoostLog.h"

HeadBoardDoubleFiber_I3200_16H::HeadBoardDoubleFiber_I3200_16H() : CHeadBoardDoubleFiber(96, 16) {}

bool HeadBoardDoubleFiber_I3200_16H::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    return Selection_Apply(dotModes);
}

bool HeadBoardDoubleFiber_I3200_16H::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    return HeadNode_Write(head, node);
}
