#include "Communication_Usb.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "CCustomBoostLog.h"
#include "CPWCParam_SpitParam.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_SpitMode.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"

// The bodies that the list gives by kind; OWN ones are written out below and in the other
// Communication_Usb*.cpp files.
#define DCC_USB_BODY_UNSUPPORTED(result, name, params, args) \
    result Communication_Usb::name params { return true; }
#define DCC_USB_BODY_FIXED_ZERO(result, name, params, args) \
    result Communication_Usb::name params { return result{}; }
#define DCC_USB_BODY_FIXED_ONE(result, name, params, args) \
    result Communication_Usb::name params { return static_cast<result>(1); }
#define DCC_USB_BODY_DLM(result, name, params, args) \
    result Communication_Usb::name params { return DLM_Helper::name args; }
#define DCC_USB_BODY_PROFILE(result, name, params, field) \
    result Communication_Usb::name params                 \
    {                                                     \
        std::lock_guard lock(m_mutex);                    \
        m_curMotorParam.field = value;                    \
        return true;                                      \
    }
#define DCC_USB_BODY_PROFILE_maxFreq(result, name, params, args) DCC_USB_BODY_PROFILE(result, name, params, maxFreq)
#define DCC_USB_BODY_PROFILE_minFreq(result, name, params, args) DCC_USB_BODY_PROFILE(result, name, params, minFreq)
#define DCC_USB_BODY_PROFILE_pulseCount(result, name, params, args) \
    DCC_USB_BODY_PROFILE(result, name, params, pulseCount)
#define DCC_USB_BODY_PROFILE_accTime_ms(result, name, params, args) \
    DCC_USB_BODY_PROFILE(result, name, params, accTime_ms)
#define DCC_USB_BODY_OWN(result, name, params, args)

#define DCC_USB_DEFINE(kind, result, name, params, args, forwarded, usb) \
    DCC_WIRED_##kind(DCC_USB_BODY_##usb(result, name, params, args))
DCC_OPERATIONS(DCC_USB_DEFINE)
#undef DCC_USB_DEFINE

namespace
{
bool Failure()
{
    KLOG(Error) << "failure";
    return false;
}

struct SOutputName
{
    const char* name;
    unsigned short output;
};

// Outputs 15 to 19 are accepted by the board layer without switching anything.
constexpr SOutputName g_outputs[] = {
    {"M1_K", 1},      {"M1_C", 2},      {"M1_M", 3},      {"M1_Y", 4},      {"M1_LK", 5},     {"M1_LC", 6},
    {"M1_LM", 7},     {"M1_LY", 8},     {"M1_PUMP4", 9},  {"M1_PUMP3", 10}, {"M1_PUMP2", 11}, {"Ink_D1", 12},
    {"Ink_D2", 13},   {"Ink_D3", 14},   {"Ink_D4", 15},   {"Ink_D5", 16},   {"Ink_D6", 17},   {"Ink_D7", 18},
    {"Ink_D8", 19},
};

// The waveform selection of the first count heads (waveform number minus 1), the rest 0.
template <size_t Size>
std::array<unsigned short, Size> Wave_Table(long long count)
{
    std::array<unsigned short, Size> table{};
    const auto& waveform = GC_Helper::HeadSetting().Waveform();
    const long long heads = std::clamp<long long>(count, 0, static_cast<long long>(Size));
    for (int i = 0; i < heads; ++i)
        table[static_cast<size_t>(i)] = static_cast<unsigned short>(waveform.WaveformUsb_Get(i) - 1);
    return table;
}

// Head-board types whose micro-spit table has one entry per configured head.
bool Spit_PerHead(EHeadBoardType type)
{
    constexpr int types[] = {136, 137, 144, 145, 146, 194, 198, 202, 458};
    return std::find(std::begin(types), std::end(types), static_cast<int>(type)) != std::end(types);
}

bool Spit_Start(int rangeMin, int rangeMax, int frequency, int spitPosition)
{
    auto table = Wave_Table<256>(DLM_Helper::GetHeadNums());
    const long long start = (static_cast<long long>(spitPosition) + rangeMin) >> 2;
    const long long end = (static_cast<long long>(spitPosition) + rangeMax) >> 2;
    if (!DLM_Helper::DeviceSetMicroRange(static_cast<unsigned short>(start), static_cast<unsigned short>(end)))
        return Failure();
    if (!DLM_Helper::SetMicroSpit(table.data(), static_cast<unsigned short>(frequency)))
        return Failure();
    return true;
}
} // namespace

bool Communication_Usb::ResetUsbMotorStatus()
{
    std::lock_guard lock(m_mutex);
    m_trayPos = TrayPos_Start;
    m_wiperPos = WiperPos_Start;
    return true;
}

bool Communication_Usb::DriveOutputEx(const std::vector<std::string>& names, unsigned char on)
{
    KLOG_SCOPE();
    for (const std::string& name : names)
    {
        const auto found = std::find_if(std::begin(g_outputs), std::end(g_outputs),
                                        [&](const SOutputName& entry) { return name == entry.name; });
        if (found == std::end(g_outputs))
            continue;
        if (!DLM_Helper::MB_DeviceIOControl(found->output, on))
            return Failure();
    }
    return true;
}

bool Communication_Usb::DriveOutput(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    return DriveOutputEx(names, 1) || Failure();
}

bool Communication_Usb::DriveOutput_openCertain(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    return DriveOutputEx(names, 1) || Failure();
}

bool Communication_Usb::DriveOutput_closeCertain(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    return DriveOutputEx(names, 0) || Failure();
}

bool Communication_Usb::UV_Left_Open()
{
    return DLM_Helper::DeviceBreaker4SW_Uv0(true);
}

bool Communication_Usb::UV_Left_Close()
{
    return DLM_Helper::DeviceBreaker4SW_Uv0(false);
}

bool Communication_Usb::UV_Right_Open()
{
    return DLM_Helper::DeviceBreaker5SW_Uv1(true);
}

bool Communication_Usb::UV_Right_Close()
{
    return DLM_Helper::DeviceBreaker5SW_Uv1(false);
}

bool Communication_Usb::MotorPos_Get(EMotorId motor, int& value)
{
    KLOG_SCOPE();
    switch (motor)
    {
    case EMotorId::X:
        return MotorPos_X_Get(value) || Failure();
    case EMotorId::Y:
        return MotorPos_Y_Get(value) || Failure();
    case EMotorId::Z:
        return MotorPos_Z_Get(value) || Failure();
    default:
        return true;
    }
}

bool Communication_Usb::MotorPos_X_Get(int& value)
{
    int second = 0;
    int third = 0;
    int fourth = 0;
    return DLM_Helper::MotoXGetJetcarPos(&value, &second, &third, &fourth);
}

bool Communication_Usb::MotorPos_X_Get_mm(float& mm)
{
    KLOG_SCOPE();
    int pixel = 0;
    if (!MotorPos_X_Get(pixel))
        return Failure();
    mm = GC_Helper::pixel_2_mm_X(pixel);
    return true;
}

bool Communication_Usb::MotorPos_Y_Get(int& value)
{
    KLOG_SCOPE();
    int32_t position = 0;
    int32_t copy = 0;
    if (!DLM_Helper::MotoYGetJetPosi(&position, &copy))
        return Failure();
    value = position;
    return true;
}

bool Communication_Usb::MotorPos_Y_Get_mm(float& mm)
{
    KLOG_SCOPE();
    int pulse = 0;
    if (!MotorPos_Y_Get(pulse))
        return Failure();
    mm = GC_Helper::pulse_2_mm_Y(pulse);
    return true;
}

bool Communication_Usb::MotorPos_Z_Get(int& value)
{
    KLOG_SCOPE();
    unsigned position = 0;
    if (!DLM_Helper::MotorZGetPos(&position))
        return Failure();
    value = static_cast<int>(position);
    return true;
}

bool Communication_Usb::MotorPos_Z_Get_mm(float& mm)
{
    KLOG_SCOPE();
    int pulse = 0;
    if (!MotorPos_Z_Get(pulse))
        return Failure();
    mm = GC_Helper::pulse_2_mm_Z(pulse);
    return true;
}

bool Communication_Usb::MotorPos_Tray_Get(int& value)
{
    std::lock_guard lock(m_mutex);
    value = m_trayPos;
    return true;
}

bool Communication_Usb::MotorPos_Wiper_Get(int& value)
{
    std::lock_guard lock(m_mutex);
    value = m_wiperPos;
    return true;
}

bool Communication_Usb::Motor_MaxFreq_Set(EMotorId motor, int value)
{
    KLOG_SCOPE();
    switch (motor)
    {
    case EMotorId::X:
        return MaxFreq_X_Set(value);
    case EMotorId::Y:
        return MaxFreq_Y_Set(value);
    case EMotorId::Tray:
        return MaxFreq_Tray_Set(value);
    case EMotorId::Z:
        return MaxFreq_Z_Set(value);
    case EMotorId::Wiper:
        return MaxFreq_Wiper_Set(value);
    case EMotorId::Y2:
        return MaxFreq_Y2_Set(value);
    default:
        return Failure();
    }
}

bool Communication_Usb::Motor_MinFreq_Set(EMotorId motor, int value)
{
    std::lock_guard lock(m_mutex);
    m_curMotorParam.motor = motor;
    m_curMotorParam.minFreq = value;
    return true;
}

bool Communication_Usb::Motor_PulseCount_Set(EMotorId /*motor*/, int value)
{
    std::lock_guard lock(m_mutex);
    m_curMotorParam.pulseCount = value;
    return true;
}

bool Communication_Usb::Motor_AccTime_ms_Set(EMotorId /*motor*/, int value)
{
    std::lock_guard lock(m_mutex);
    m_curMotorParam.accTime_ms = value;
    return true;
}

bool Communication_Usb::MotorBusy_Get(EMotorId motor, bool& busy)
{
    switch (motor)
    {
    case EMotorId::X:
        busy = DLM_Helper::IsMotorBusy_X();
        return true;
    case EMotorId::Y:
        busy = DLM_Helper::IsMotorBusy_Y();
        return true;
    case EMotorId::Tray:
        busy = DLM_Helper::IsMotorBusy_Tray();
        return true;
    case EMotorId::Z:
        busy = DLM_Helper::IsMotorBusy_Z();
        return true;
    case EMotorId::Wiper:
        busy = DLM_Helper::IsMotorBusy_Wiper();
        return true;
    case EMotorId::Y2:
        busy = DLM_Helper::IsMotorBusy_Y2();
        return true;
    default:
        return false;
    }
}

bool Communication_Usb::MotorBusy_X_Get(bool& busy)
{
    busy = DLM_Helper::IsMotorBusy_X();
    return true;
}

bool Communication_Usb::MotorBusy_Y_Get(bool& busy)
{
    busy = DLM_Helper::IsMotorBusy_Y();
    return true;
}

bool Communication_Usb::MotorBusy_Z_Get(bool& busy)
{
    busy = DLM_Helper::IsMotorBusy_Z();
    return true;
}

bool Communication_Usb::Spit_Head_Select_Set(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    std::vector<SSpitModeInfo_Output> outputs;
    return GC_Helper::SpitMode_Name_2_Output(names, outputs) || Failure();
}

bool Communication_Usb::Spit_Count_Set(int count)
{
    if (count == 0 && DLM_Helper::IsMicroSpitOpen())
        return DLM_Helper::CloseMicroSpit();
    return true;
}

bool Communication_Usb::Spit_Frequency_Hz_Set(int hz)
{
    KLOG_SCOPE();
    if (DLM_Helper::IsMicroSpitOpen())
        return true;
    const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
    const long long count =
        Spit_PerHead(property.EHeadBoardType_Get()) ? property.HeadNums_Get() : DLM_Helper::GetHeadBoradDDrNums();
    auto table = Wave_Table<128>(count);
    if (!DLM_Helper::SetMicroSpit(table.data(), static_cast<unsigned short>(hz)))
        return Failure();
    return true;
}

bool Communication_Usb::SpitParam_Set(const SSpitParam& param, int spitPosition)
{
    KLOG_SCOPE();
    return Spit_Start(param.spitRang_Min, param.spitRang_Max, param.frequency_Hz, spitPosition);
}

bool Communication_Usb::SpitParam_Set(const CPWCParam_SpitParam& param, int spitPosition)
{
    KLOG_SCOPE();
    return Spit_Start(param.spitRang_Min(), param.spitRang_Max(), param.frquency_Hz(), spitPosition);
}

bool Communication_Usb::Cmd_LCDControl(int code, const unsigned char* data, int length)
{
    unsigned char kind = 0;
    if (code == 0x90)
        kind = 1;
    else if (code == 0xA0)
        kind = 2;
    else if (code == 0xB0)
        kind = 3;
    return DLM_Helper::DevLCD_ShowInfo(data, length, kind, 0);
}

bool Communication_Usb::ExistBoardPacket(int /*ms*/)
{
    return DLM_Helper::ExistBoardPacket();
}

bool Communication_Usb::MeasureTheHeight_Z(unsigned& height)
{
    KLOG_SCOPE();
    return DLM_Helper::GetZTestHighValue(&height) || Failure();
}

bool Communication_Usb::RegBytesRead(unsigned short start, unsigned char* buffer, int length)
{
    KLOG_SCOPE();
    return DLM_Helper::RegBytesRead(start, buffer, length) || Failure();
}

bool Communication_Usb::CameraTrigger_Set(unsigned char selector, int value)
{
    KLOG_SCOPE();
    return DLM_Helper::CameraTrigger_Set(selector, value) || Failure();
}

bool Communication_Usb::DualTubeSensorMode_Z(EDualTubeSensorMode mode)
{
    KLOG_SCOPE();
    switch (mode)
    {
    case EDualTubeSensorMode::Mode_0:
        return DLM_Helper::DeviceEnableZHeightSensor(false) || Failure();
    case EDualTubeSensorMode::Mode_1:
        return (DLM_Helper::DeviceEnableZHeightSensor(true) && DLM_Helper::DeviceMotoZSensorType_Set(1)) || Failure();
    case EDualTubeSensorMode::Mode_2:
        return (DLM_Helper::DeviceEnableZHeightSensor(true) && DLM_Helper::DeviceMotoZSensorType_Set(0)) || Failure();
    default:
        return true;
    }
}
