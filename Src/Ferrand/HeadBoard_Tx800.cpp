// Head board of Tx800 print heads.
#include "HeadBoard_Tx800.h"

#include "CCustomBoostLog.h"
#include "WaveInfo.h"

HeadBoard_Tx800::HeadBoard_Tx800() : CHeadBoardDefault(0x3000, 4) {}

int HeadBoard_Tx800::GetExtraWaveDDrIndex()
{
    return 4;
}

// Writes the outputs only when a node was found and all three pointers are given, so they keep
// their old values on false. The count adds both nibbles: byWaveNumBA 0x43 gives 4 + 3 = 7.
bool HeadBoard_Tx800::GetWaveSelInfo(unsigned short head, int dotMode, int* count, int* sel0, int* sel1)
{
    const __PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(head, GetHeadTypeID(), dotMode);
    if (node == nullptr || count == nullptr || sel0 == nullptr || sel1 == nullptr)
        return false;
    *count = (node->byWaveNumBA >> 4) + (node->byWaveNumBA & 0x0F);
    // One word holds all eight indices; the selection list takes the second four from its high half.
    *sel0 = static_cast<int>(node->dwWaveSelBA);
    *sel1 = static_cast<int>(node->dwWaveSelBA);
    return true;
}

bool HeadBoard_Tx800::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    if (!m_bDivideWaveMode)
    {
        if (CHeadBoardDefault::DeviceSetWave(dotModes))
            return true;
        KLOG(Error) << "failure: whole-board wave selection";
        return false;
    }
    if (!DotModes_Check(dotModes, true))
        return false;
    // A head without a node for its dot mode is skipped, and its registers keep what they held.
    for (uint32_t h = 0; h < m_nHeadNums; ++h)
        if (__PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(h, GetHeadTypeID(), dotModes[h]))
            SetWaveInfo(static_cast<int>(h), node);
    return true;
}

// Shared by both whole-board SetWaveInfo overloads, so they send the same registers in the same
// order. Address 0x4121 takes the channel mask here but the wave count of head 1 in the per-head
// form.
void HeadBoard_Tx800::WholeBoard_Add(const __PRINT_WAVE_PARAM_NODE& node, std::vector<SAddrInfo>& batch)
{
    // 0x4154 takes the B word and 0x4158 the A word; dwWaveConfBitsBA is not sent.
    RegBatch_Add(batch, 0x4120, node.byWaveNumBA, 1);
    RegBatch_Add(batch, 0x4121, node.byWaveChmaskBA, 1);
    RegBatch_Add(batch, 0x4124, node.wWaveLevelA, 2);
    RegBatch_Add(batch, 0x4126, node.wWaveLevelB, 2);
    RegBatch_Add(batch, 0x4150, node.dwWaveSelBA, 4);
    RegBatch_Add(batch, 0x4154, node.dwWaveConfBitsB, 4);
    RegBatch_Add(batch, 0x4158, node.dwWaveConfBitsA, 4);
}

// Only appends to the caller's batch. Nothing reaches the board until the caller writes that
// batch, which is why no device check is made here.
bool HeadBoard_Tx800::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node, std::vector<SAddrInfo>& batch)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node";
        return false;
    }
    WholeBoard_Add(*node, batch);
    return true;
}

// Builds a batch of its own and writes it at once, so the device is checked first.
bool HeadBoard_Tx800::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node";
        return false;
    }
    std::vector<SAddrInfo> batch;
    WholeBoard_Add(*node, batch);
    return RegBatch_Write(batch);
}

// Writes the four registers of one head. Channel mask and levels have no per-head register in the
// table, so this form leaves them alone.
bool HeadBoard_Tx800::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node of head " << head;
        return false;
    }
    if (!Device_Check())
        return false;
    // The range test must come before HeadRegisters is indexed, as the table has just four rows, 0
    // to 3.
    if (head < 0 || head >= Heads)
        return false;
    const SHeadRegisters& registers = HeadRegisters[head];
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, registers.Select, node->byWaveNumBA, 1);
    RegBatch_Add(batch, registers.WaveSel, node->dwWaveSelBA, 4);
    RegBatch_Add(batch, registers.ConfBitsB, node->dwWaveConfBitsB, 4);
    RegBatch_Add(batch, registers.ConfBitsA, node->dwWaveConfBitsA, 4);
    return RegBatch_Write(batch);
}
