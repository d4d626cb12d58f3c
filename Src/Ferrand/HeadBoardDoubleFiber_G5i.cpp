// Double-fibre head board of G5i print heads.
#include "HeadBoardDoubleFiber_G5i.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "HeadBoard_G5i.h"
#include "WaveInfo.h"

// Drives twelve heads with the position table and dot-byte lookup of HeadBoard_G5i, moving each
// register to the block of the head's fibre. LoadWaveInfo must have filled m_pWaveInfo before
// DeviceSetWave, which finds a node and eight dot bytes for each head and gives both to
// SetWaveInfo. Offset voltages follow their own path and need no waveform description.
HeadBoardDoubleFiber_G5i::HeadBoardDoubleFiber_G5i() : CHeadBoardDoubleFiber(112, 12) {}

bool HeadBoardDoubleFiber_G5i::GetPrintHeadOffsetVoltage(int, int32_t*)
{
    return true;  // the G5i boards read no offset voltage back
}

bool HeadBoardDoubleFiber_G5i::SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower)
{
    KLOG_SCOPE();
    // Indices 1-8 are fibre 0's G5i registers, 9-16 fibre 1's; any other index goes to both fibres' 0x4162.
    if (index >= 1 && index <= 16)
        return OffsetVoltage_Write(OffsetRegister_G(index), index, value, upper, lower);
    // This path does not go through OffsetVoltage_Write, so it makes the check itself, before
    // *value is read for the encoding.
    if (!OffsetVoltage_CanWrite(value))
        return false;
    if (!Fibers().Value_Write(0x4162, OffsetVoltage_Encode(*value, upper, lower), 2))
    {
        KLOG(Error) << "failure: write of the offset voltage of index " << index;
        return false;
    }
    return true;
}

// The list needs room for eight entries. Nibbles left at zero count as value 0: sel0 0x00000021 is
// found as 1, 2, 0, sorted to 0, 1, 2, and answers 3.
int HeadBoardDoubleFiber_G5i::WaveSelToIndexListAll(unsigned int sel0, unsigned int /*sel1*/, int* list)
{
    // All eight nibbles of the first word, each once, ascending.
    int n = 0;
    for (int k = 0; k < 8; ++k)
    {
        const int v = static_cast<int>((sel0 >> (4 * k)) & 0xF);
        if (std::find(list, list + n, v) == list + n)
            list[n++] = v;
    }
    std::sort(list, list + n);
    return n;
}

bool HeadBoardDoubleFiber_G5i::LoadWaveInfo(const std::string& folder)
{
    KLOG_SCOPE();
    m_pWaveInfo = std::make_unique<WaveInfo_Divide_G5i>();
    m_pWaveInfo->HeadBoardName_Set(folder);
    m_pWaveInfo->ReadWaveFileInfo(static_cast<int>(GetHeadNums()));
    return true;
}

bool HeadBoardDoubleFiber_G5i::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    if (!DotModes_Check(dotModes, true))
        return false;
    for (uint32_t h = 0; h < m_nHeadNums; ++h)
    {
        __PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(h, GetHeadTypeID(), dotModes[h]);
        // A head without a node is passed over and gets no write from this selection; the heads
        // after it are still handled.
        if (node == nullptr)
            continue;
        uint8_t dots[8] = {};
        HeadBoard_G5i::DotBytes_Get(*m_pWaveInfo, h, dotModes[h], dots);
        SetWaveInfo(static_cast<int>(h), node, dots);
    }
    return true;
}

bool HeadBoardDoubleFiber_G5i::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node, const uint8_t* dotBytes)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (node == nullptr || dotBytes == nullptr)
    {
        KLOG(Error) << "failure: no wave node of head " << head;
        return false;
    }
    const SFiberLayout& layout = Layout();
    // As unsigned, a negative head becomes a huge number, so one comparison covers both ends
    // before the table is indexed.
    if (static_cast<unsigned int>(head) >= static_cast<unsigned int>(layout.HeadsPerFiber * layout.Fibers))
        return true;
    // Head 8 is position 2 of fibre 1: select 0x4122, word 0x4180 and dots from 0x41D0, each
    // converted by At for fibre 1.
    const int fibre = head / layout.HeadsPerFiber;
    const HeadBoard_G5i::SPosition& position = HeadBoard_G5i::PositionRegisters[head % layout.HeadsPerFiber];
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, CFiberBlockSteps::At(position.Select, fibre), node->byWaveNum, 1);
    RegBatch_Add(batch, CFiberBlockSteps::At(position.Word, fibre), node->dwWaveSel_0, 4);
    for (int k = 0; k < 8; ++k)
        RegBatch_Add(batch, CFiberBlockSteps::At(static_cast<uint16_t>(position.Dots + k), fibre), dotBytes[k], 1);
    return m_pUsbDevice->USB_RegBytesWrite(batch);
}
