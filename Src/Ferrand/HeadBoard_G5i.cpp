// Head board of G5i print heads on one register block.
#include "HeadBoard_G5i.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "WaveInfo.h"

// Writes wave selections for the six G5i positions of one register block. LoadWaveInfo has to
// build the description first; DeviceSetWave then takes each head's node and dot bytes from it,
// and SetWaveInfo sends them in one batch. The position table and DotBytes_Get are static and need
// no board object, only a head number and, for the dots, a description.
HeadBoard_G5i::HeadBoard_G5i() : CHeadBoardDefault(112, 8) {}

// The 64-bit entry is split from its low byte up: 0x0807060504030201 gives bytes[0] = 0x01 and
// bytes[7] = 0x08. Dot mode 9 reads entry 7, which keeps the index inside the block.
void HeadBoard_G5i::DotBytes_Get(const WaveInfo& waveInfo, unsigned int head, unsigned int dotMode,
                                 uint8_t (&bytes)[8])
{
    std::fill(std::begin(bytes), std::end(bytes), 0);
    const auto& blocks = waveInfo.Gen5Tables_Get();
    if (blocks.empty())
        return;
    const WaveInfo::Gen5Table& block = head < blocks.size() ? blocks[head] : blocks[0];
    const uint64_t entry = block[std::min(dotMode, 7u)];
    for (int k = 0; k < 8; ++k)
        bytes[k] = static_cast<uint8_t>(entry >> (8 * k));
}

// Index 5 gives map[4], 0x41B8; index 0 or 9 falls back to the register that index 1 uses.
uint16_t HeadBoard_G5i::OffsetRegister(int index)
{
    static constexpr uint16_t map[] = {0x4162, 0x4170, 0x4172, 0x4174, 0x41B8, 0x41BA, 0x41BC, 0x41BE};
    return (index >= 1 && index <= 8) ? map[index - 1] : 0x4162;
}

bool HeadBoard_G5i::DeviceSetDataCombinDir(unsigned char direction)
{
    KLOG_SCOPE();
    // The G5i boards keep the combine direction in bit 0 of 0x419B.
    return Device_Check() && RegBits_Update(0x419B, 0x01, direction != 0 ? 0x01 : 0);
}

bool HeadBoard_G5i::GetPrintHeadOffsetVoltage(int, int32_t*)
{
    return true;
}

bool HeadBoard_G5i::SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower)
{
    KLOG_SCOPE();
    return OffsetVoltage_Write(OffsetRegister(index), index, value, upper, lower);
}

// Each value is listed once, so 0x33221100 gives 0, 1, 2, 3 and answers 4; the caller provides
// room for eight.
int HeadBoard_G5i::WaveSelToIndexListAll(unsigned int sel0, unsigned int /*sel1*/, int* list)
{
    // All eight nibbles of the first word.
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

bool HeadBoard_G5i::LoadWaveInfo(const std::string& folder)
{
    KLOG_SCOPE();
    m_pWaveInfo = std::make_unique<WaveInfo_Divide_G5i>();
    m_pWaveInfo->HeadBoardName_Set(folder);
    m_pWaveInfo->ReadWaveFileInfo(static_cast<int>(GetHeadNums()));
    return true;
}

int HeadBoard_G5i::GetExtraWaveDDrIndex()
{
    return 3;
}

bool HeadBoard_G5i::DeviceSetWave(unsigned short* dotModes)
{
    KLOG_SCOPE();
    if (!DotModes_Check(dotModes, true))
        return false;
    // The answers of single heads are not collected: a failing head does not stop the next one,
    // and true means only that the dot modes passed the check.
    for (uint32_t h = 0; h < m_nHeadNums; ++h)
    {
        // A head without a node still goes to SetWaveInfo, which logs it.
        __PRINT_WAVE_PARAM_NODE* node = WaveNode_Find(h, GetHeadTypeID(), dotModes[h]);
        uint8_t dots[8] = {};
        if (node != nullptr)
            DotBytes_Get(*m_pWaveInfo, h, dotModes[h], dots);
        SetWaveInfo(static_cast<int>(h), node, dots);
    }
    return true;
}

bool HeadBoard_G5i::SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node, const uint8_t* dotBytes)
{
    KLOG_SCOPE();
    if (!Device_Check())
        return false;
    if (node == nullptr || dotBytes == nullptr)
    {
        KLOG(Error) << "failure: no wave node of head " << head;
        return false;
    }
    // As unsigned, a negative head also lies beyond the table and ends here.
    if (static_cast<unsigned int>(head) >= Positions)
        return true;  // heads 6 and 7 have no registers
    const SPosition& position = PositionRegisters[head];
    std::vector<SAddrInfo> batch;
    RegBatch_Add(batch, position.Select, node->byWaveNum, 1);
    RegBatch_Add(batch, position.Word, node->dwWaveSel_0, 4);
    // The dot registers are consecutive: head 2 fills 0x41D0 to 0x41D7, just below head 3's first
    // at 0x41D8.
    for (int k = 0; k < 8; ++k)
        RegBatch_Add(batch, static_cast<uint16_t>(position.Dots + k), dotBytes[k], 1);
    return m_pUsbDevice->USB_RegBytesWrite(batch);
}
