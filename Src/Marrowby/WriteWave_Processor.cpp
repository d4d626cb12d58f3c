#include "WriteWave_Processor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"
#include "CInkCfgMagr.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Info_HeadSetting_Waveform.h"
#include "StringUtils.h"
#include "TempVoltageUpdate_Toshiba.h"

namespace
{
constexpr int WriteWave_ToshibaBoard = 209;
// Volts a step of the head board's offset-voltage code.
constexpr double WriteWave_VoltPerCode = 0.038;
// The limits the device layer takes with every offset voltage.
constexpr int WriteWave_OffsetUpper = 130;
constexpr int WriteWave_OffsetLower = -1024;
// The Toshiba wave table: 8-byte chunks, the second half first; the end-of-download codes.
constexpr size_t WriteWave_ChunkBytes = 8;
constexpr unsigned short WriteWave_ChunkReadBack = 0x4000;
constexpr unsigned short WriteWave_DownloadEnd_First = 0x81FF;
constexpr unsigned short WriteWave_DownloadEnd_Second = 0x01FF;
// Head-controller information kind of the base voltage, and its heads.
constexpr unsigned char WriteWave_ToshibaBaseVoltInfo = 10;
constexpr unsigned char WriteWave_ToshibaHeads = 4;
constexpr int WriteWave_ToshibaVoltPasses = 3;
// How long the voltage procedure is waited for before the stop request is looked at again.
constexpr uint32_t WriteWave_ChildPoll_ms = 100;

void WriteWave_Progress(int value)
{
    CM_Helper::post_message(EBrannochId::Waveform_Write_Progress, &value, static_cast<int>(sizeof(value)));
}

// Banks to write for the head-board type.
int WriteWave_BankCount(int boardType)
{
    const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
    switch (boardType)
    {
    case 136: case 137: case 194: case 198: case 202: case 458:
        return property.HeadNums_Get();
    case 18: case 20: case 24: case 34: case 35: case 36: case 40: case 144: case 145: case 146:
        return property.IsDividWaveMode() ? property.HeadNums_Get() : DLM_Helper::GetHeadBoradDDrNums();
    case 121:
        return 4;
    default:
        return DLM_Helper::GetHeadBoradDDrNums();
    }
}

// The head's offset voltage in board codes, truncated; a value that is not a number counts as 0 and
// the range is held to 16 bits, so the conversion stays defined.
int WriteWave_VoltCode(int head)
{
    const double code =
        static_cast<double>(GC_Helper::HeadSetting().Waveform().VoltOffseUsb_Get(head)) / WriteWave_VoltPerCode;
    if (std::isnan(code))
        return 0;
    return static_cast<int>(std::fmax(-32768.0, std::fmin(32767.0, code)));
}

// Spitting switched off, without saving, for as long as the object lives; on again (unsaved) at its
// end when it was on, however the bank writes end.
class WriteWave_SpitPause
{
public:
    WriteWave_SpitPause() : m_wasOn(GC_Helper::BasicConfig().enable_spit())
    {
        if (m_wasOn)
            GC_Helper::BasicConfig().enable_spit(false, false);
    }
    ~WriteWave_SpitPause()
    {
        if (m_wasOn)
            GC_Helper::BasicConfig().enable_spit(true, false);
    }
    WriteWave_SpitPause(const WriteWave_SpitPause&) = delete;
    WriteWave_SpitPause& operator=(const WriteWave_SpitPause&) = delete;

private:
    bool m_wasOn;
};

std::wstring WriteWave_Wide(const char* gbk, size_t capacity)
{
    return StringUtils::string_2_wstring(std::string(gbk, strnlen(gbk, capacity)), CCharSetName::GBK);
}
} // namespace

WriteWave_Processor::WriteWave_Processor() = default;

WriteWave_Processor::~WriteWave_Processor()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool WriteWave_Processor::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_State = 1;
    m_spitStayedOpen = false;
    return true;
}

bool WriteWave_Processor::OneLoop()
{
    KLOG_SCOPE();
    switch (m_State.load())
    {
    case 1:
        m_State = 2;
        return true;
    case 2:
        if (!CloseMicroSpit())
        {
            Stop();
            return false;
        }
        m_State = 3;
        return true;
    case 3:
    {
        const bool toshiba = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get()) == WriteWave_ToshibaBoard;
        const int result = toshiba ? Write_Toshiba() : Write_WaveData();
        WriteWave_Progress(result);
        KLOG(Info) << "waveform write ended with " << result;
        m_State = 0;
        return true;
    }
    default:
        Stop();
        return false;
    }
}

bool WriteWave_Processor::CloseMicroSpit()
{
    KLOG_SCOPE();
    if (!DLM_Helper::CloseMicroSpit())
    {
        KLOG(Error) << "failure: the micro-spit cannot be closed";
        return false;
    }
    if (!DLM_Helper::Cmd_Print_Data_Clear())
    {
        KLOG(Error) << "failure: the print data cannot be cleared";
        return false;
    }
    return true;
}

int WriteWave_Processor::Write_WaveData()
{
    KLOG_SCOPE();
    const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
    const int boardType = static_cast<int>(property.EHeadBoardType_Get());
    int banks = WriteWave_BankCount(boardType);
    if (banks > BankCount_Max)
    {
        KLOG(Info) << banks << " waveform banks of head board " << boardType << ", the first " << BankCount_Max
                   << " written";
        banks = BankCount_Max;
    }
    const bool onlyRegister = property.IsOnlyModifyRegister();
    int written = 0;
    {
        WriteWave_SpitPause spitPause;
        if (WaitStop(100))
            return Progress_Failure;
        if (!Fendrake::CommonBasic().CommonData().IsDebugMode)
        {
            // The board must not spit while its waveforms change; it is asked until it has stopped, for
            // a bounded time: a spit that never closes would hold the start-up for ever.
            const int64_t deadline = CTiberonClock::Now_ms() + MicroSpitClose_Bound_ms;
            while (DLM_Helper::IsMicroSpitOpen())
            {
                if (CTiberonClock::Now_ms() >= deadline)
                {
                    KLOG(Error) << "failure: the micro spit did not close within " << MicroSpitClose_Bound_ms
                                << " ms; no waveform written";
                    m_spitStayedOpen = true;
                    return Progress_Failure;
                }
                DLM_Helper::CloseMicroSpit();
                if (WaitStop(100))
                    return Progress_Failure;
            }
        }
        const int step = banks > 0 ? 100 / banks : 0;
        int progress = 0;
        const bool divide = property.IsDividWaveMode();
        for (int bank = 0; bank < banks; ++bank)
        {
            if (!DLM_Helper::HeadBoardWaveDDr_Choose(bank))
                KLOG(Error) << "failure: choice of waveform bank " << bank;
            const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
            const int mode = waveform.WaveformUsb_Get(divide ? bank : 0);
            const int code = onlyRegister ? 0 : WriteWave_VoltCode(bank);
            if (DLM_Helper::PrintHead_WriteWaveData(static_cast<unsigned short>(bank), static_cast<unsigned int>(mode - 1),
                                                    code, property.IsCheckWriteFailed(),
                                                    property.IsPrintHeadTickEnable()))
                ++written;
            else
                KLOG(Error) << "failure: waveform " << mode << " into bank " << bank;
            WriteWave_Progress(progress);
            if (WaitStop(50))
                return Progress_Failure;
            progress += step;
        }
    }
    int result = Progress_Failure;
    if (written > 0)
    {
        if (onlyRegister)
            Write_OffsetVolt();
        result = Progress_Success;
    }
    else
    {
        KLOG(Error) << "failure: no waveform bank written of " << banks;
    }
    HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    for (int bank = 0; bank < banks; ++bank)
        waveform.WaveFormBaseVoltage_Set(bank, DLM_Helper::GetBaseVolaget_WaveForm(bank));
    std::wstring error;
    if (!Info_HeadSetting_Waveform::USerialize(error))
        KLOG(Error) << "failure: the head settings are not saved: "
                    << StringUtils::wstring_2_string(error, CCharSetName::UTF_8);
    if (!DLM_Helper::DeviceSetDataChannel(static_cast<unsigned short>(property.HeadNums_Get())))
        KLOG(Error) << "failure: data channels " << property.HeadNums_Get();
    return result;
}

bool WriteWave_Processor::Write_OffsetVolt()
{
    KLOG_SCOPE();
    const int boardType = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get());
    int heads = 4;
    bool paired = false;
    switch (boardType)
    {
    case 136: heads = 8; break;
    case 193: heads = 2; paired = true; break;
    case 194: case 198: case 202: paired = true; break;
    default: break;
    }
    for (int head = 0; head < heads; ++head)
    {
        for (int channel : paired ? std::vector<int>{2 * head + 1, 2 * head + 2} : std::vector<int>{head + 1})
        {
            int32_t value = WriteWave_VoltCode(head);
            if (!DLM_Helper::SetPrintHeadOffsetVoltage(channel, &value, WriteWave_OffsetUpper, WriteWave_OffsetLower))
            {
                KLOG(Error) << "failure: offset voltage " << value << " of channel " << channel;
                return false;
            }
        }
    }
    return true;
}

int WriteWave_Processor::Write_Toshiba()
{
    KLOG_SCOPE();
    const CSerialize_HeadSetting_Toshiba& settings = GC_Helper::HeadSetting_Toshiba();
    const bool written = Write_ToshibaWave(static_cast<unsigned char>(settings.InkVoltageCueve_Get() & 0xFF));
    if (!written)
        KLOG(Error) << "failure: the Toshiba wave table is not written";
    if (WaitStop(2000))
        return Progress_Failure;
    TempVoltageUpdate_Toshiba update;
    // Waits for the voltage procedure's end; a stop request stops it. False on a stop.
    const auto update_Wait = [this, &update] {
        while (!update.Wait_Exit(WriteWave_ChildPoll_ms))
        {
            if (IsStop())
            {
                update.StopAndWaitExit(CTiberonClock::Infinite);
                return false;
            }
        }
        return !IsStop();
    };
    // The passes report 40 to 90, between the table's 30 and the final value.
    int progress = 40;
    for (int pass = 0; pass < WriteWave_ToshibaVoltPasses; ++pass)
    {
        std::array<unsigned char, 8> buffer{};
        buffer[0] = static_cast<unsigned char>(static_cast<int>(settings.ToshibaBaseVoltfor5v_Get() * 20));
        for (unsigned char head = 1; head <= WriteWave_ToshibaHeads; ++head)
            if (!DLM_Helper::ToshibaHeadInfo_Set(head, WriteWave_ToshibaBaseVoltInfo, buffer.data()))
                KLOG(Error) << "failure: base voltage of head " << int(head);
        for (const bool readOnly : {true, false})
        {
            update.Create(readOnly, true);
            if (!update_Wait())
                return Progress_Failure;
            WriteWave_Progress(progress);
            progress += 10;
        }
    }
    update.StopAndWaitExit(CTiberonClock::Infinite);
    return written ? Progress_Success : Progress_Failure;
}

bool WriteWave_Processor::Write_ToshibaWave(unsigned char inkIndex)
{
    KLOG_SCOPE();
    CInkCfgMagr table;
    table.SetHeadBoardName(
        StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(), CCharSetName::GBK));
    if (!table.ReadCfg())
    {
        KLOG(Error) << "failure: the ink table of the head board cannot be read";
        return false;
    }
    if (inkIndex >= table.GetInkTypeCount())
    {
        KLOG(Info) << "ink " << int(inkIndex) << " beyond the " << table.GetInkTypeCount() << " of the table";
        return true;
    }
    _InkCfg_ ink = table.GetInkInfo(inkIndex);
    WriteWave_Progress(10);
    std::vector<unsigned char> waveData(CInkCfgMagr::SelectedWaveDataBytes, 0);
    std::vector<unsigned char> image(CInkCfgMagr::SelectedImageBytes, 0);
    if (!table.ReadWaveData(WriteWave_Wide(ink.strFileName, sizeof(ink.strFileName)), waveData.data(),
                            static_cast<int>(waveData.size())))
    {
        KLOG(Error) << "failure: wave data of ink " << int(inkIndex);
        return false;
    }
    if (!table.ExchangDataFromSeletedIndex(ink.WaveSel, ink.bWhite, waveData.data(), waveData.data(), image.data(),
                                           true, ink.nRows, ink.nCols, CInkCfgMagr::ChannelCount, false))
    {
        KLOG(Error) << "failure: wave table of ink " << int(inkIndex);
        return false;
    }
    std::array<unsigned char, 16> noSelection{};
    if (!DLM_Helper::DeviceSetToshibaWaveSel(noSelection.data()))
    {
        KLOG(Error) << "failure: wave selection";
        return false;
    }
    CTiberonClock::Sleep_ms(50);
    const size_t half = image.size() / 2;
    const auto half_Send = [&image, half](size_t from, unsigned short firstAddress) {
        for (size_t offset = 0; offset < half; offset += WriteWave_ChunkBytes)
        {
            unsigned char* chunk = image.data() + from + offset;
            const auto address = static_cast<unsigned short>(firstAddress + offset / WriteWave_ChunkBytes);
            if (!DLM_Helper::DeviceSetToshiBaWaveValue(address, chunk, true) ||
                !DLM_Helper::DeviceSetToshiBaWaveValue(static_cast<unsigned short>(address | WriteWave_ChunkReadBack),
                                                       chunk, false) ||
                !DLM_Helper::DeviceSetToshiBaWaveValue(address, chunk, false))
            {
                KLOG(Error) << "failure: wave chunk " << address;
                return false;
            }
        }
        return true;
    };
    const auto chunksPerHalf = static_cast<unsigned short>(half / WriteWave_ChunkBytes);
    if (!half_Send(half, 0))
        return false;
    WriteWave_Progress(20);
    CTiberonClock::Sleep_ms(100);
    if (!half_Send(0, chunksPerHalf))
        return false;
    WriteWave_Progress(30);
    CTiberonClock::Sleep_ms(40);
    std::array<unsigned char, WriteWave_ChunkBytes> none{};
    if (!DLM_Helper::DeviceSetToshiBaWaveValue(WriteWave_DownloadEnd_First, none.data(), false))
    {
        KLOG(Error) << "failure: end of the wave download";
        return false;
    }
    CTiberonClock::Sleep_ms(10);
    if (!DLM_Helper::DeviceSetToshiBaWaveValue(WriteWave_DownloadEnd_Second, none.data(), false))
    {
        KLOG(Error) << "failure: end of the wave download";
        return false;
    }
    return true;
}
