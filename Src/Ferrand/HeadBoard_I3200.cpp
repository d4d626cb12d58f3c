// Head board of I3200 print heads on one register block.
#include "HeadBoard_I3200.h"

#include "CCustomBoostLog.h"
#include "WaveInfo.h"

// Selects waveforms in one of two ways: with divide mode off the base class handles the whole
// board at once, with it on each head's node is looked up and written to that head's own
// registers. SetWaveInfo makes the single-head write and can refuse a head, but the loop over the
// heads does not pass its answer on. Enabling the data channels is independent of both ways.
HeadBoard_I3200::HeadBoard_I3200() : CHeadBoardDefault(96, 4) {}

bool HeadBoard_I3200::DeviceSetDataChannel(unsigned short channels)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    // The first word enables four heads' channels, the second the next four.
    if (!RegDWord_Write(0x4190, 0xFFFFFFFFu))
    {
        KLOG(Error) << "failure: write of the first data-channel word";
        return false;
    }
    // The count decides only how many words are written, not which bits are set: 4 stops here,
    // while 5 or 8 goes on to the second word.
    if (channels <= 4)
        return true;
    if (!RegDWord_Write(0x4124, 0xFFFFFFFFu))
    {
        KLOG(Error) << "failure: write of the second data-channel word";
        return false;
    }
    return true;
}

int HeadBoard_I3200::GetExtraWaveDDrIndex()
{
    return 4;
}

bool HeadBoard_I3200::DeviceSetWave(unsigned short* dotModes)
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
    for (uint32_t h = 0; h < m_nHeadNums; ++h)
        if (__PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(h, GetHeadTypeID(), dotModes[h]))
            SetWaveInfo(static_cast<int>(h), node);
    return true;
}

bool HeadBoard_I3200::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node)
{
    KLOG_SCOPE();
    if (node == nullptr)
    {
        KLOG(Error) << "failure: no wave node of head " << head;
        return false;
    }
    if (!Device_Check())
        return false;
    // The head indexes the register table directly, so a number outside it has to be turned away
    // first.
    if (head < 0 || head >= Positions)
        return false;
    const SPosition& position = PositionRegisters[head];
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, position.Select, node->byWaveNum, 1);
    RegBatch_Add(batch, position.Word, node->dwWaveSel_0, 4);
    RegBatch_Add(batch, position.ConfBits, node->dwWaveConfBits, 4);
    return RegBatch_Write(batch);
}
