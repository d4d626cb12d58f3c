// Drive outputs, ink pumps and UV lamps (main registers 12 and 25), and the UV lamp offsets (main
// registers 128-135). Register 12 and 25 are changed bit by bit from many threads, so each write of
// them holds the register's lock across its read-modify-write.
#include "DLL_Helper.h"

#include <cstdint>
#include <ios>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "DLL_RegLock.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"

namespace
{
constexpr unsigned Uv_Common = 0x0400;
constexpr unsigned Uv_OriginSide = 0x0800;
constexpr unsigned Uv_EndSide = 0x1000;

std::recursive_mutex& Lock_Of(int device, ERegAddress_Main reg)
{
    return brisquet_detail::Reg_Lock(device, BoardType_Main, 0, reg);
}

bool InkBag()
{
    return GC_Helper::DeviceDrive().DD_CommonData().InkBag != 0;
}

bool Names_Apply(const std::vector<std::string>& names, bool (*apply)(int, unsigned))
{
    std::vector<SDeviceDriveParam_Output> outputs;
    if (!GC_Helper::DeviceDrive_Name_2_Output(names, outputs))
    {
        KLOG(Error) << "failure: output names not resolved";
        return false;
    }
    for (const SDeviceDriveParam_Output& output : outputs)
    {
        if (!apply(output.DeviceIndex, output.Output))
        {
            KLOG(Error) << "failure: output 0x" << std::hex << output.Output << " of device " << std::dec
                        << output.DeviceIndex;
            return false;
        }
    }
    return true;
}

bool Word_Apply(int device, unsigned word, bool (*main)(int, unsigned), bool (*pump)(int, unsigned))
{
    if (!main(device, word & 0xFFFFu))
    {
        KLOG(Error) << "failure: outputs of device " << device;
        return false;
    }
    if (!pump(device, word >> 16))
    {
        KLOG(Error) << "failure: pumps of device " << device;
        return false;
    }
    return true;
}

bool MB_Change(int device, unsigned bits, bool open)
{
    std::lock_guard<std::recursive_mutex> hold(Lock_Of(device, RegMain_DriveOutput));
    unsigned value = 0;
    if (!DLL_Helper::DriveOutput_MB_get(device, value))
    {
        KLOG(Error) << "failure: outputs of device " << device << " not read";
        return false;
    }
    value = open ? (value | bits) : (value & ~bits);
    if (!DLL_Helper::DriveOutput_MB_set(device, value))
    {
        KLOG(Error) << "failure: outputs of device " << device << " not written";
        return false;
    }
    return true;
}

bool Pump_Change(int device, unsigned bits, bool open)
{
    if (!InkBag())
        return true;
    bits &= 0xFFFFu;
    std::lock_guard<std::recursive_mutex> hold(Lock_Of(device, RegMain_InkPump));
    unsigned value = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Main, 0, RegMain_InkPump, value))
    {
        KLOG(Error) << "failure: read register 25 of device " << device;
        return false;
    }
    value = open ? (value & ~bits) : (value | bits);  // active low: a clear bit runs the pump
    if (!DDL_Helper::Reg_Write(device, BoardType_Main, 0, RegMain_InkPump, value))
    {
        KLOG(Error) << "failure: write register 25 of device " << device;
        return false;
    }
    return true;
}

// The lamp's bits of register 12: the common bit and the lamp's own, whose side follows the X origin.
unsigned Uv_Mask(bool left)
{
    const bool originLeft = GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X::Left;
    return Uv_Common | (left == originLeft ? Uv_OriginSide : Uv_EndSide);
}

bool Uv_Change(bool left, bool open)
{
    std::lock_guard<std::recursive_mutex> hold(Lock_Of(0, RegMain_DriveOutput));
    unsigned value = 0;
    if (!DLL_Helper::DriveOutput_MB_get(0, value))
    {
        KLOG(Error) << "failure: outputs not read";
        return false;
    }
    const unsigned mask = Uv_Mask(left);
    value = open ? (value | mask) : (value & ~mask);
    if (!DLL_Helper::DriveOutput_MB_set(0, value))
    {
        KLOG(Error) << "failure: outputs not written";
        return false;
    }
    return true;
}

bool UvOffset_Get(uint32_t reg, int& value)
{
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(0, BoardType_Main, 0, ERegAddress_Main(reg), raw))
    {
        KLOG(Error) << "failure: read register " << reg;
        return false;
    }
    const int magnitude = static_cast<int>(raw & 0x7FFFu);
    value = (raw & 0x8000u) != 0 ? -magnitude : magnitude;
    return true;
}

bool UvOffset_Set(uint32_t reg, int value)
{
    if (value < -32767 || value > 32767)
    {
        KLOG(Error) << "failure: offset " << value << " beyond -32767..32767";
        return false;
    }
    const unsigned raw = value < 0 ? (static_cast<unsigned>(-value) | 0x8000u) : static_cast<unsigned>(value);
    return DDL_Helper::Reg_Write(0, BoardType_Main, 0, ERegAddress_Main(reg), raw);
}
} // namespace

bool DLL_Helper::DriveOutput(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    return Names_Apply(names, [](int device, unsigned word) { return DLL_Helper::DriveOutput(device, word); });
}

bool DLL_Helper::DriveOutput_openCertain(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    return Names_Apply(names,
                       [](int device, unsigned word) { return DLL_Helper::DriveOutput_openCertain(device, word); });
}

bool DLL_Helper::DriveOutput_closeCertain(const std::vector<std::string>& names)
{
    KLOG_SCOPE();
    return Names_Apply(names,
                       [](int device, unsigned word) { return DLL_Helper::DriveOutput_closeCertain(device, word); });
}

bool DLL_Helper::DriveOutput(int device, unsigned word)
{
    KLOG_SCOPE();
    return Word_Apply(device, word, &DriveOutput_MB_set, &DriveOutput_InkPump);
}

bool DLL_Helper::DriveOutput_openCertain(int device, unsigned word)
{
    KLOG_SCOPE();
    return Word_Apply(device, word, &DriveOutput_MB_openCertain, &DriveOutput_InkPump_openCertain);
}

bool DLL_Helper::DriveOutput_closeCertain(int device, unsigned word)
{
    KLOG_SCOPE();
    return Word_Apply(device, word, &DriveOutput_MB_closeCertain, &DriveOutput_InkPump_closeCertain);
}

bool DLL_Helper::DriveOutput_MB_set(int device, unsigned value)
{
    KLOG_SCOPE();
    KLOG(Info) << "deviceBitCombineValue = 0x" << std::uppercase << std::hex << value;
    std::lock_guard<std::recursive_mutex> hold(Lock_Of(device, RegMain_DriveOutput));
    if (!DDL_Helper::Reg_Write(device, BoardType_Main, 0, RegMain_DriveOutput, value))
    {
        KLOG(Error) << "failure: write register 12 of device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::DriveOutput_MB_get(int device, unsigned& value)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Main, 0, RegMain_DriveOutput, raw))
    {
        KLOG(Error) << "failure: read register 12 of device " << device;
        return false;
    }
    value = raw;
    return true;
}

bool DLL_Helper::DriveOutput_MB_openCertain(int device, unsigned bits)
{
    KLOG_SCOPE();
    return MB_Change(device, bits, true);
}

bool DLL_Helper::DriveOutput_MB_closeCertain(int device, unsigned bits)
{
    KLOG_SCOPE();
    return MB_Change(device, bits, false);
}

bool DLL_Helper::DriveOutput_InkPump(int device, unsigned bits)
{
    KLOG_SCOPE();
    if (!InkBag())
        return true;
    std::lock_guard<std::recursive_mutex> hold(Lock_Of(device, RegMain_InkPump));
    if (!DDL_Helper::Reg_Write(device, BoardType_Main, 0, RegMain_InkPump, ~bits & 0xFFFFu))
    {
        KLOG(Error) << "failure: write register 25 of device " << device;
        return false;
    }
    return true;
}

bool DLL_Helper::DriveOutput_InkPump_openCertain(int device, unsigned bits)
{
    KLOG_SCOPE();
    return Pump_Change(device, bits, true);
}

bool DLL_Helper::DriveOutput_InkPump_closeCertain(int device, unsigned bits)
{
    KLOG_SCOPE();
    return Pump_Change(device, bits, false);
}

bool DLL_Helper::UV_Left_Open()
{
    KLOG_SCOPE();
    return Uv_Change(true, true);
}

bool DLL_Helper::UV_Left_Close()
{
    KLOG_SCOPE();
    return Uv_Change(true, false);
}

bool DLL_Helper::UV_Right_Open()
{
    KLOG_SCOPE();
    return Uv_Change(false, true);
}

bool DLL_Helper::UV_Right_Close()
{
    KLOG_SCOPE();
    return Uv_Change(false, false);
}

#define DLL_HELPER_UV_OFFSET_DEF(name, reg) \
    bool DLL_Helper::UVOffset_##name##_get(int& value) \
    { \
        KLOG_SCOPE(); \
        return UvOffset_Get(reg, value); \
    } \
    bool DLL_Helper::UVOffset_##name##_set(int value) \
    { \
        KLOG_SCOPE(); \
        return UvOffset_Set(reg, value); \
    }
DLL_HELPER_UV_OFFSET_DEF(O2E_Origin_Open, 128)
DLL_HELPER_UV_OFFSET_DEF(O2E_End_Open, 129)
DLL_HELPER_UV_OFFSET_DEF(O2E_Origin_Close, 130)
DLL_HELPER_UV_OFFSET_DEF(O2E_End_Close, 131)
DLL_HELPER_UV_OFFSET_DEF(E2O_Origin_Open, 132)
DLL_HELPER_UV_OFFSET_DEF(E2O_End_Open, 133)
DLL_HELPER_UV_OFFSET_DEF(E2O_Origin_Close, 134)
DLL_HELPER_UV_OFFSET_DEF(E2O_End_Close, 135)
#undef DLL_HELPER_UV_OFFSET_DEF
