// Double-fibre head board of I3200 print heads: its departures from the double-fibre board are its layout.
#include "HeadBoardDoubleFiber_I3200.h"

#include "CCustomBoostLog.h"

HeadBoardDoubleFiber_I3200::HeadBoardDoubleFiber_I3200() : CHeadBoardDoubleFiber(96, 8) {}

bool HeadBoardDoubleFiber_I3200::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    return Selection_Apply(dotModes);
}

bool HeadBoardDoubleFiber_I3200::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    return HeadNode_Write(head, node);
}
