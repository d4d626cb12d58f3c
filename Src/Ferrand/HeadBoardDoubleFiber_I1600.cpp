// Double-fibre head board of I1600 print heads: its departures from the double-fibre board are its layout.
#include "HeadBoardDoubleFiber_I1600.h"

#include "CCustomBoostLog.h"

HeadBoardDoubleFiber_I1600::HeadBoardDoubleFiber_I1600() : CHeadBoardDoubleFiber(96, 4) {}

bool HeadBoardDoubleFiber_I1600::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    return Selection_Apply(dotModes);
}

bool HeadBoardDoubleFiber_I1600::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    return HeadNode_Write(head, node);
}
