// The device API: its three locks, the one exception boundary every export runs through, the exports
// generated from the manager's lists, and the exports with bodies of their own.
#include "DLM_Helper.h"

#include <algorithm>
#include <array>
#include <exception>

#include "CCustomBoostLog.h"
#include "CFailureRepeat.h"
#include "CHeadBoardDefault.h"
#include "CInkCfgMagr.h"
#include "CMainBoardDefault.h"
#include "CSerialize_HeadBoardName.h"
#include "CTiberonClock.h"
#include "Fendrake.h"
#include "StringUtils.h"

namespace
{
// Plain mutexes, constant-initialised, so they exist before any caller and outlive every one.
std::mutex g_deviceMutex;  // D: register operations
std::mutex g_linkMutex;    // L: link flag and machine-ready byte
std::mutex g_serialMutex;  // S: panel and head-controller frames

std::mutex* Lock_D()
{
    return &g_deviceMutex;
}
std::mutex* Lock_L()
{
    return &g_linkMutex;
}
// True on a thread while its SerSequence holds the serial mutex.
thread_local bool t_serialSequence = false;

std::mutex* Lock_S()
{
    return t_serialSequence ? nullptr : &g_serialMutex;
}
std::mutex* Lock_N()
{
    return nullptr;
}

// The boundary of every export: holds the lock (if any) while the body runs; an exception of any kind
// releases it, is logged as "failure" with its text in the export's scope, and answers failValue.
template <class Result, class Body>
Result Export_Run(std::mutex* lock, Result failValue, Body&& body)
{
    try
    {
        std::unique_lock<std::mutex> hold;
        if (lock != nullptr)
            hold = std::unique_lock<std::mutex>(*lock);
        return body();
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: unknown exception";
    }
    return failValue;
}

// The object an export itself needs: missing, "failure" (as a repeat, by export) and failValue.
template <class Result, class Object, class Call>
Result Object_Run(Object* object, Result failValue, Call&& call, const char* operation = __builtin_FUNCTION(),
                  int line = __builtin_LINE())
{
    if (object == nullptr)
    {
        CFailureRepeat::Failure_Log(operation, line, "the device object is missing");
        return failValue;
    }
    CFailureRepeat::Succeeded(operation, line);
    return call(*object);
}

// Two manager steps under one hold of a lock: a failing first step is logged and stops.
template <class First, class Second>
bool Steps_Run(First&& first, Second&& second)
{
    if (!first())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return second();
}

// A manager step whose false the export logs.
bool Logged(bool result)
{
    if (!result)
        KLOG(Error) << "failure";
    return result;
}

using Magr = CDevOperationMagr;
} // namespace

// ---- generated forwards ----------------------------------------------------------------------------------------
#define DLM_DEFINE_ROUTED(lock, object, sim, log, name, params, args, call)            \
    bool DLM_Helper::name params                                                       \
    {                                                                                  \
        KLOG_SCOPE();                                                                  \
        return Export_Run(Lock_##lock(), false, [&] { return Magr::name args; });      \
    }
DEVOP_ROUTED(DLM_DEFINE_ROUTED)
#undef DLM_DEFINE_ROUTED

#define DLM_DEFINE_OWN(lock, result, fail, name, params, args)                                   \
    result DLM_Helper::name params                                                               \
    {                                                                                            \
        KLOG_SCOPE();                                                                            \
        return Export_Run(Lock_##lock(), static_cast<result>(fail), [&] { return Magr::name args; }); \
    }
DEVOP_OWN(DLM_DEFINE_OWN)
#undef DLM_DEFINE_OWN

// Run length then rate; direction then start: one hold of the device mutex for both steps.
#define DLM_DEFINE_AXIS(axis)                                                                                   \
    bool DLM_Helper::IsMotorBusy_##axis()                                                                       \
    {                                                                                                           \
        KLOG_SCOPE();                                                                                           \
        return Export_Run(Lock_D(), false, [] { return Magr::IsMotorBusy_##axis(); });                          \
    }                                                                                                           \
    bool DLM_Helper::Move_Stop_##axis()                                                                         \
    {                                                                                                           \
        KLOG_SCOPE();                                                                                           \
        return Export_Run(Lock_D(), false, [] { return Magr::Move_Stop_##axis(); });                            \
    }                                                                                                           \
    bool DLM_Helper::MotorParam_Set_##axis(int length, double speed, double acceleration)                       \
    {                                                                                                           \
        KLOG_SCOPE();                                                                                           \
        return Export_Run(Lock_D(), false, [&] {                                                                \
            return Steps_Run([&] { return Magr::MotoSetRunLength_##axis(static_cast<unsigned int>(length)); }, \
                             [&] { return Magr::MotoSetRunRate_##axis(speed, acceleration); });                 \
        });                                                                                                     \
    }                                                                                                           \
    bool DLM_Helper::Cmd_Move_Start_##axis(int dir)                                                             \
    {                                                                                                           \
        KLOG_SCOPE();                                                                                           \
        return Export_Run(Lock_D(), false, [&] {                                                                \
            return Steps_Run([&] { return Magr::MotoSetRunDir_##axis(dir); },                                   \
                             [] { return Magr::MotoSetRunStart_##axis(); });                                    \
        });                                                                                                     \
    }
DEVOP_AXES(DLM_DEFINE_AXIS)
#undef DLM_DEFINE_AXIS

#define DLM_DEFINE_PARAM_START(axis, selector, params, args, call)                                 \
    bool DLM_Helper::Cmd_Move_Start_##axis params                                                  \
    {                                                                                              \
        KLOG_SCOPE();                                                                              \
        return Export_Run(Lock_D(), false, [&] { return Magr::MotoSetRunStart_##axis args; });    \
    }
DEVOP_AXIS_PARAM_STARTS(DLM_DEFINE_PARAM_START)
#undef DLM_DEFINE_PARAM_START

bool DLM_Helper::MotorRate_Check(double speed, double acceleration)
{
    KLOG_SCOPE();
    return Export_Run(Lock_N(), false, [&] {
        CMainBoardDefault::SMotorRate rate;
        return Magr::Simulate_Get() || CMainBoardDefault::MotorRate_Compute(speed, acceleration, rate);
    });
}

// ---- start-up, objects, locks --------------------------------------------------------------------------------------
bool DLM_Helper::Initialize(const std::string& headBoardName, ECommunicationType link, EMainBoardType mainBoard,
                            EHeadBoardType headBoard, bool divideWave, bool simulate, bool newWaveNameMode)
{
    KLOG_SCOPE();
    // Under the device mutex, like every register operation: the objects a read in flight on another
    // thread uses (a maintenance thread polling an input) are never replaced or freed under it.
    return Export_Run(Lock_D(), false, [&] {
        return Magr::Initialize(headBoardName, link, mainBoard, headBoard, divideWave, simulate, newWaveNameMode);
    });
}

bool DLM_Helper::unInitialize()
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), true, [] { return Magr::unInitialize(); });
}

std::mutex& DLM_Helper::SerMutex()
{
    return g_serialMutex;
}

DLM_Helper::SerSequence::SerSequence()
{
    if (t_serialSequence)
        return;
    g_serialMutex.lock();
    t_serialSequence = true;
    m_owner = true;
}

DLM_Helper::SerSequence::~SerSequence()
{
    if (!m_owner)
        return;
    t_serialSequence = false;
    g_serialMutex.unlock();
}

bool DLM_Helper::IsDevInitializeDone()
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), false, [] { return Magr::IsDeviceInitializeDone(); });
}

EHeadBoardType DLM_Helper::GetHeadBoardIndex()
{
    return Magr::HeadBoardType_Get();
}

bool DLM_Helper::MainBoardType_Change(int type)
{
    KLOG_SCOPE();
    // Under the device mutex: no motor wait may run on a board being replaced.
    return Export_Run(Lock_D(), false, [&] { return Magr::MainBoardType_Change(type); });
}

// ---- USB link and device services ------------------------------------------------------------------------------------
bool DLM_Helper::USB_CheckDeviceIsExist()
{
    KLOG_SCOPE();
    return Export_Run(Lock_N(), false, [] {
        return Object_Run(Magr::Usb_Get(), false, [](CUSBDeviceVirtual& usb) { return usb.USB_CheckDeviceIsExist(); });
    });
}

// The serial-channel requests of the USB device, under the serial mutex.
#define DLM_DEFINE_USB_SERIAL_REQUEST(name)                                                                      \
    bool DLM_Helper::name()                                                                                     \
    {                                                                                                           \
        KLOG_SCOPE();                                                                                           \
        return Export_Run(Lock_S(), false, [] {                                                                 \
            return Object_Run(Magr::Usb_Get(), false, [](CUSBDeviceVirtual& usb) { return usb.name(); });      \
        });                                                                                                     \
    }
DLM_DEFINE_USB_SERIAL_REQUEST(USB_RetStart_0)
DLM_DEFINE_USB_SERIAL_REQUEST(USB_RetStart_HeartSkip)
DLM_DEFINE_USB_SERIAL_REQUEST(USB_SetFastCmd)
#undef DLM_DEFINE_USB_SERIAL_REQUEST

unsigned char DLM_Helper::USB_GetUsbInterfaceType()
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), static_cast<unsigned char>(0), [] {
        return Object_Run(Magr::Usb_Get(), static_cast<unsigned char>(0),
                          [](CUSBDeviceVirtual& usb) { return usb.USB_GetUsbInterfaceType(); });
    });
}

void DLM_Helper::SetUsbLinkStatus(bool linked)
{
    KLOG_SCOPE();
    Export_Run(Lock_L(), false, [&] {
        if (CUSBDeviceVirtual* usb = Magr::Usb_Get())
            usb->USB_SetLinkStatus(linked);
        return true;
    });
}

bool DLM_Helper::GetUsbLinkStatus()
{
    KLOG_SCOPE();
    return Export_Run(Lock_L(), false, [] {
        return Magr::Simulate_Get() ||
               Object_Run(Magr::Usb_Get(), false, [](CUSBDeviceVirtual& usb) { return usb.USB_GetLinkStatus(); });
    });
}

bool DLM_Helper::GetUSBAutoReline()
{
    KLOG_SCOPE();
    return Export_Run(Lock_N(), false, [] {
        return !Magr::Simulate_Get() &&
               Object_Run(Magr::Usb_Get(), false, [](CUSBDeviceVirtual& usb) { return usb.USB_GetAutoReline(); });
    });
}

void DLM_Helper::SetUSBAutoReline(bool relink)
{
    if (CUSBDeviceVirtual* usb = Magr::Usb_Get())
        usb->USB_SetAutoReline(relink);
}

void DLM_Helper::MachReadyStatus_set(unsigned char status)
{
    KLOG_SCOPE();
    Export_Run(Lock_L(), false, [&] {
        Magr::m_nMachReadyStatus.store(status);
        return true;
    });
}

unsigned char DLM_Helper::MachReadyStatus_get()
{
    KLOG_SCOPE();
    return Export_Run(Lock_L(), static_cast<unsigned char>(0), [] {
        return Magr::Simulate_Get() ? static_cast<unsigned char>(1) : Magr::m_nMachReadyStatus.load();
    });
}

bool DLM_Helper::ExistBoardPacket()
{
    KLOG_SCOPE();
    // The flag counts only while the link is up.
    return Export_Run(Lock_N(), false, [] {
        return Magr::Simulate_Get() || Object_Run(Magr::Usb_Get(), false, [](CUSBDeviceVirtual& usb) {
                   return usb.USB_GetLinkStatus() && Magr::m_bExistBoardPacket.load();
               });
    });
}

void DLM_Helper::ExistBoardPacket_Set(bool exist)
{
    Magr::m_bExistBoardPacket.store(exist);
}

unsigned short DLM_Helper::CRC(unsigned char* data, int count)
{
    return CUSBDeviceVirtual::CRC(data, count);
}

unsigned int DLM_Helper::GetSingleDDrSize()
{
    const CMainBoardDefault* board = Magr::MainBoard_Get();
    return board != nullptr ? board->SingleDDRSize_Get() : 0;
}

bool DLM_Helper::ControlPanelKeyCode_clear()
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), false, [] {
        return Object_Run(Magr::MainBoard_Get(), false,
                          [](CMainBoardDefault& board) { return board.ControlPanelKeyCode_clear(); });
    });
}

ESensorTriggerType DLM_Helper::TrayLimit_polar_get()
{
    KLOG_SCOPE();
    // Without a main board the answer is the board's own answer without a device.
    return Export_Run(Lock_D(), ESensorTriggerType::High, [] {
        if (Magr::Simulate_Get())
            return ESensorTriggerType::Low;
        return Object_Run(Magr::MainBoard_Get(), ESensorTriggerType::High,
                          [](CMainBoardDefault& board) { return board.TrayLimit_polar_get(); });
    });
}

unsigned int DLM_Helper::GetHeadNums()
{
    KLOG_SCOPE();
    return Export_Run(Lock_N(), 0u, [] {
        return Object_Run(Magr::HeadBoard_Get(), 0u, [](CHeadBoardDefault& board) { return board.GetHeadNums(); });
    });
}

int DLM_Helper::GetHeadBoradDDrNums()
{
    KLOG_SCOPE();
    return Export_Run(Lock_N(), 0, [] { return Magr::GetHeadBoardWaveDDrNums(); });
}

// ---- waveform and micro-spit ------------------------------------------------------------------------------------------
bool DLM_Helper::PrintHead_SetWave(unsigned short* waves)
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), false, [&] { return Logged(Magr::PrintHead_SetWave(waves)); });
}

bool DLM_Helper::SetMicroSpit(unsigned short* waves, unsigned short value)
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), false, [&] {
        return Steps_Run([&] { return Magr::PrintHead_SetWave(waves); },
                         [&] { return Logged(Magr::SetMicroSpit(value)); });
    });
}

bool DLM_Helper::SetMicroSpit(unsigned short value)
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), false, [&] { return Logged(Magr::SetMicroSpit(value)); });
}

// ---- Toshiba heads --------------------------------------------------------------------------------------------------
bool DLM_Helper::ToshibaHeadSeleted(bool* selected, int count)
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), false, [&] {
        if (selected == nullptr && count > 1)
        {
            KLOG(Error) << "failure: no selection given";
            return false;
        }
        // Only positions 0-7 fit in the word; the first half of the array is examined.
        uint32_t word = 0;
        for (int i = 0; i < count / 2 && i < 8; ++i)
            if (!selected[i])
                word |= 3u << (2 * i);
        if (count == 8)
            word |= 0xFF00u;
        return Magr::ToshibaHeadSeleted(static_cast<unsigned short>(word & 0xFFFF));
    });
}

bool DLM_Helper::ToshibaCheckPrintheadInfo()
{
    KLOG_SCOPE();
    return Export_Run(Lock_D(), false, [] {
        if (Magr::Simulate_Get())
            return true;
        constexpr int Attempts = 5;
        constexpr uint32_t RetryPause_ms = 20;
        unsigned char status = 0;
        unsigned short number = 0;
        for (int i = 0; i < Attempts; ++i)
        {
            if (!Magr::DeviceGetToshibaCfgNo(&status, &number))
                continue;
            if (number == 0xFFFF && (status & 0x06) == 0x06)
                return true;
            CTiberonClock::Sleep_ms(RetryPause_ms);
        }
        return false;
    });
}

// The serial mutex stays held from the head-index write to the end of the frame, so no other thread
// switches the head in between; the device mutex is taken inside it for the index write only.
bool DLM_Helper::ToshibaHeadInfo_Set(unsigned char head, unsigned char type, unsigned char* data)
{
    KLOG_SCOPE();
    return Export_Run(Lock_S(), false, [&] {
        return Export_Run(Lock_D(), false, [&] { return Magr::SetToshibaHeadIndexForReadVoltOrTemp(head); }) &&
               Magr::ToshibaHeadInfo_Set(type, data);
    });
}

bool DLM_Helper::ToshibaHeadInfo_Get(unsigned char head, unsigned char type, unsigned char* data)
{
    KLOG_SCOPE();
    return Export_Run(Lock_S(), false, [&] {
        return Export_Run(Lock_D(), false, [&] { return Magr::SetToshibaHeadIndexForReadVoltOrTemp(head); }) &&
               (Magr::ToshibaHeadInfo_Get(type, data) || Magr::ToshibaHeadInfo_Get(type, data));
    });
}

bool DLM_Helper::ReadToshibaTEMPInfo(unsigned char head, unsigned char type, double* values)
{
    KLOG_SCOPE();
    return Export_Run(Lock_N(), false, [&] {
        if (head < 1 || head > 4 || values == nullptr)
        {
            KLOG(Error) << "failure: head " << static_cast<int>(head) << " (1 to 4) or no result array";
            return false;
        }
        const float divisor = (type >= 6 && type <= 8) ? 10.0f : (type == 9 ? 15.0f : 1.0f);
        std::array<unsigned char, 8> block{};
        if (!ToshibaHeadInfo_Get(head, type, block.data()))
            return false;
        for (size_t k = 0; k < 4; ++k)
        {
            const uint16_t raw = static_cast<uint16_t>(block[2 * k] | (block[2 * k + 1] << 8));
            values[4 * (head - 1) + k] = static_cast<double>(static_cast<float>(raw) / divisor);
        }
        return true;
    });
}

namespace
{
// Wave-index words of the download: bit 14 marks the read-back of a chunk, 0x81FF and 0x01FF end it.
constexpr unsigned short ChunkVerifyBit = 0x4000;
constexpr unsigned short DownloadEnd_First = 0x81FF;
constexpr unsigned short DownloadEnd_Second = 0x01FF;
constexpr size_t ChunkBytes = 8;

// One manager call under its own hold of the device mutex; a false answer is logged.
template <class Call>
bool DeviceStep(Call&& call)
{
    return Export_Run(Lock_D(), false, [&] { return Logged(call()); });
}

// Each chunk as three index-word writes: with its bytes, the read-back mark, the plain index.
bool Chunks_Send(const unsigned char* image, size_t from, size_t halfLength, size_t indexBase)
{
    for (size_t k = 0; k < halfLength; k += ChunkBytes)
    {
        std::array<unsigned char, ChunkBytes> chunk{};
        std::memcpy(chunk.data(), image + from + k, std::min(ChunkBytes, halfLength - k));
        const auto index = static_cast<unsigned short>((indexBase + k) / ChunkBytes);
        if (!DeviceStep([&] { return Magr::DeviceSetToshiBaWaveValue(index, chunk.data(), true); }) ||
            !DeviceStep([&] {
                return Magr::DeviceSetToshiBaWaveValue(static_cast<unsigned short>(index | ChunkVerifyBit),
                                                       chunk.data(), false);
            }) ||
            !DeviceStep([&] { return Magr::DeviceSetToshiBaWaveValue(index, chunk.data(), false); }))
            return false;
    }
    return true;
}
} // namespace

bool DLM_Helper::SetToshibaWave_Printting(bool fixedSize, unsigned char inkIndex, bool option)
{
    KLOG_SCOPE();
    return Export_Run(Lock_N(), false, [&] {
        CInkCfgMagr table;
        table.SetHeadBoardName(StringUtils::wstring_2_string(Fendrake::HeadBoardName().HBName_Current(),
                                                             CCharSetName::GBK));
        table.ReadCfg();
        if (inkIndex >= table.GetInkTypeCount())
            return true;  // no such ink: nothing to download
        _InkCfg_ ink = table.GetInkInfo(inkIndex);
        SInkWaveSizes sizes;
        if (!CInkCfgMagr::WaveSizes_Get(ink, fixedSize, sizes))
            return false;
        // Chunk indices must stay below the read-back bit.
        if (sizes.Image / ChunkBytes > ChunkVerifyBit)
        {
            KLOG(Error) << "failure: a waveform image of " << sizes.Image << " bytes has too many chunks";
            return false;
        }
        // A record without wave data still downloads its image: the file buffers get a byte to point at.
        std::vector<unsigned char> first(std::max<size_t>(sizes.FirstFile, 1), 0);
        std::vector<unsigned char> second(std::max<size_t>(sizes.SecondFile, 1), 0);
        std::vector<unsigned char> image(sizes.Image, 0);
        const auto wide = [](const char* name) {
            return StringUtils::string_2_wstring(std::string(name, strnlen(name, 256)), CCharSetName::GBK);
        };
        if (!table.ReadWaveData(wide(ink.strFileName), first.data(), static_cast<int>(sizes.FirstFile)))
            return false;
        if (sizes.SecondFile > 0)
            table.ReadWaveData(wide(ink.strWFileName), second.data(), static_cast<int>(sizes.SecondFile));  // optional
        if (!table.ExchangDataFromSeletedIndex(ink.WaveSel, ink.bWhite, first.data(), second.data(), image.data(),
                                               fixedSize, ink.nRows, ink.nCols, CInkCfgMagr::ChannelCount, option))
            return false;
        std::array<unsigned char, 16> noSelection{};
        if (!DeviceStep([&] { return Magr::DeviceSetToshibaWaveSel(noSelection.data()); }))
            return false;
        CTiberonClock::Sleep_ms(50);
        const size_t half = image.size() / 2;
        if (!Chunks_Send(image.data(), half, half, 0))
            return false;
        CTiberonClock::Sleep_ms(100);
        if (!Chunks_Send(image.data(), 0, half, half))
            return false;
        CTiberonClock::Sleep_ms(100);
        std::array<unsigned char, ChunkBytes> none{};
        if (!DeviceStep([&] { return Magr::DeviceSetToshiBaWaveValue(DownloadEnd_First, none.data(), false); }))
            return false;
        CTiberonClock::Sleep_ms(10);
        return DeviceStep([&] { return Magr::DeviceSetToshiBaWaveValue(DownloadEnd_Second, none.data(), false); });
    });
}

// ---- thermistor ----------------------------------------------------------------------------------------------------
namespace
{
// R(i) for T(i) = i - 40 degrees Celsius, i = 0..165.
constexpr std::array<uint16_t, 166> ThermistorTable = {
    4397, 4092, 3811, 3551, 3311, 3088, 2882, 2691, 2514, 2349,  // -40
    2197, 2055, 1923, 1801, 1687, 1581, 1483, 1391, 1305, 1225,  // -30
    1151, 1081, 1016, 956,  899,  846,  797,  750,  707,  666,   // -20
    628,  593,  559,  528,  499,  471,  445,  421,  398,  377,   // -10
    357,  338,  320,  303,  287,  272,  258,  245,  232,  220,   // 0
    209,  199,  189,  179,  171,  162,  154,  147,  140,  133,   // 10
    127,  121,  115,  109,  104,  100,  95,   91,   86,   82,    // 20
    79,   75,   72,   69,   66,   63,   60,   57,   55,   52,    // 30
    50,   48,   46,   44,   42,   40,   39,   37,   36,   34,    // 40
    33,   31,   30,   29,   28,   27,   26,   25,   24,   23,    // 50
    22,   21,   20,   19,   19,   18,   17,   16,   16,   15,    // 60
    15,   14,   14,   13,   13,   12,   12,   11,   11,   10,    // 70
    10,   10,   9,    9,    9,    8,    8,    8,    8,    7,     // 80
    7,    7,    6,    6,    6,    6,    6,    5,    5,    5,     // 90
    5,    5,    5,    4,    4,    4,    4,    4,    4,    4,     // 100
    3,    3,    3,    3,    3,    3,    3,    3,    3,    3,     // 110
    2,    2,    2,    2,    2,    2,                           // 120
};
constexpr int ThermistorFirstDegree = -40;
} // namespace

short DLM_Helper::THM_JET_ResToTmp(uint32_t resistance)
{
    size_t i = 0;
    while (i < ThermistorTable.size() && resistance <= ThermistorTable[i])
        ++i;
    if (i == ThermistorTable.size())
        return 1250;
    if (i == 0)
        return -400;
    const uint32_t upper = ThermistorTable[i - 1];
    const uint32_t lower = ThermistorTable[i];
    const int tenths = (static_cast<int>(i) + ThermistorFirstDegree) * 10;
    return static_cast<short>(tenths - static_cast<int>(10 * (resistance - lower) / (upper - lower)));
}

short DLM_Helper::THM_JET_TmpToRes(short temperature)
{
    const int row = temperature - ThermistorFirstDegree;
    if (row < 0 || row >= static_cast<int>(ThermistorTable.size()))
        return 0;
    return static_cast<short>(ThermistorTable[static_cast<size_t>(row)]);
}
