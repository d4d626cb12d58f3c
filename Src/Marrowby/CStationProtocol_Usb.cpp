/*
 * Turns the station's packets into printer and motor calls and forms the packets that go back, as
 * direct replies and as later reports. Request_Handle starts each reply as a copy of the request,
 * so fields that a handler leaves alone are echoed. An accepted move is answered at once and
 * begins a wait for its axis, which Watch_Poll later ends with a report or gives up.
 * Emergency_Poll and BusReport_Get supply reports that no request asked for. The axis waits, the
 * last request, the trigger axis and the emergency flag carry over from one call to the next.
 */
#include "CStationProtocol_Usb.h"

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EMotorId.h"
#include "EPrintSpeedMode.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Mirrowen.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PrepareMove.h"
#include "StringUtils.h"
#include "TarnovelHelper.h"

namespace fs = std::filesystem;

namespace
{
// The first index of each axis group of commands 4 and 5; 30 and above name no axis.
constexpr uint32_t StationMove_Y_First = 10;
constexpr uint32_t StationMove_Z_First = 20;
constexpr uint32_t StationMove_End = 30;
// X speed rows 0-2 take the print speeds Low, Middle and High (modes 1-3).
constexpr uint32_t StationMove_SpeedRows = 3;
constexpr uint32_t StationPrepare_Poll_ms = 100;
constexpr double StationTrigger_Scale = 10000.0;

// Guards the later casts, since converting an out-of-range double to int is undefined in C++. NaN
// and infinity fail, and both limits themselves pass; a double holds them exactly.
bool Station_FitsInt(double value)
{
    return std::isfinite(value) && value >= double(std::numeric_limits<int32_t>::min()) &&
           value <= double(std::numeric_limits<int32_t>::max());
}

// Dots per inch divided by 25.4 mm per inch: 600 dpi gives about 23.62 pixels per mm.
double Station_PixelPerMm_X()
{
    return GC_Helper::Resolution().XPrinterResolution_Max_Get() / 25.4;
}

SSocketPacketData Station_Report(EStationCommand cmd, uint32_t index)
{
    SSocketPacketData report;
    report.cmd = static_cast<uint8_t>(cmd);
    report.Index_Set(index);
    report.value = 0.0f;
    report.Tail_Clear();
    return report;
}

// The refusal of a move: the same bytes as the report of a finished Y move.
CStationProtocol_Usb::SResult Station_MoveRefused()
{
    return {CStationProtocol_Usb::EOutcome::SendKeep, Station_Report(EStationCommand::Report_MoveDone, 1)};
}

// Printing_Pause is not in this list, so station moves and Y homing are allowed while a print is
// paused.
bool Station_IsPrintingStatus(EFallowmere status)
{
    return status == EFallowmere::Printing || status == EFallowmere::Printing_Cancel ||
           status == EFallowmere::Simulate_Print;
}

// The bytes of a path for the log: printable ASCII as it is, every other byte in hex.
std::string Station_PathText(const uint8_t* bytes, size_t n)
{
    std::ostringstream out;
    for (size_t i = 0; i < n; ++i)
    {
        // A line feed shows as \x0a, so odd bytes cannot break up the log line. std::hex stays set
        // on the stream, hence the std::dec after each byte.
        if (bytes[i] >= 0x20 && bytes[i] < 0x7F)
            out << char(bytes[i]);
        else
            out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(bytes[i]) << std::dec;
    }
    return out.str();
}
} // namespace

// Only a reference to the mutex is kept, so the mutex must outlive this object.
CStationProtocol_Usb::CStationProtocol_Usb(std::mutex& prepareLock) : m_lock(prepareLock)
{
    for (int i = 0; i < Wait_Count; ++i)
    {
        m_wait[i] = false;
        m_startTime_ms[i] = 0;
    }
}

CStationProtocol_Usb::SResult CStationProtocol_Usb::Request_Handle(const SSocketPacketData& request)
{
    KLOG_SCOPE();
    // Kept because Emergency_Poll builds its report from the last request.
    m_command = request;
    SResult result{EOutcome::Send, request};
    SSocketPacketData& reply = result.packet;
    switch (static_cast<EStationCommand>(request.cmd))
    {
    case EStationCommand::Print_Start:
        if (!Process_Print_Start(reply))
            result.outcome = EOutcome::Drop;
        break;
    case EStationCommand::Print_Pause:
        // The pause itself runs while the argument is evaluated; the handler only turns its result
        // into index 0 or 1. Resume and cancel work the same way.
        Process_Print_Control(reply, Mirrowen::Print_Pause());
        break;
    case EStationCommand::Print_Resume:
        Process_Print_Control(reply, Mirrowen::Print_Resume());
        break;
    case EStationCommand::Print_Cancel:
        Process_Print_Control(reply, Mirrowen::Print_Abort());
        break;
    case EStationCommand::Move_Relative:
        // Moves bring their own result, because a refusal sends a move-done report with SendKeep
        // instead of the echoed request.
        return Process_Move(request, false);
    case EStationCommand::Move_Absloute:
        return Process_Move(request, true);
    case EStationCommand::Move_Stop:
        Process_Move_Stop(reply);
        break;
    case EStationCommand::Motor_Position:
        Process_Motor_Position(reply);
        break;
    case EStationCommand::Fallowmere:
        Process_Fallowmere(reply);
        break;
    case EStationCommand::JobState:
        reply.Index_Set(1);
        reply.value = 0.0f;
        break;
    case EStationCommand::Home:
        if (!Process_Home(reply))
            result.outcome = EOutcome::Drop;
        break;
    case EStationCommand::Print_TestStatus:
        // The station only asks for the pattern; whether it was queued is not its answer.
        Osmiral::Print_Pattern_CheckNozzle();
        reply.Index_Set(0);
        break;
    case EStationCommand::Clean:
        // No cleaning is attached to the station's clean on USB machines.
        reply.Index_Set(1);
        break;
    case EStationCommand::Machine_Status:
        Process_Machine_Status(reply);
        break;
    case EStationCommand::ErrorCode:
        reply.Index_Set(0);
        break;
    case EStationCommand::SetMargin:
        if (!Process_SetMargin(reply))
            result.outcome = EOutcome::Drop;
        break;
    case EStationCommand::GetMargin:
        Process_GetMargin(reply);
        break;
    case EStationCommand::AddFile:
        Process_AddFile(reply);
        break;
    case EStationCommand::SetTrigger:
        Process_SetTrigger(reply);
        break;
    default:
        KLOG(Error) << "failure: command " << int(request.cmd);
        result.outcome = EOutcome::Drop;
        break;
    }
    return result;
}

bool CStationProtocol_Usb::Process_Print_Start(SSocketPacketData& reply)
{
    if (!CM_Helper::post_message(EBrannochId::Print_Start_Request, nullptr, 0))
    {
        KLOG(Error) << "failure: the print start was not posted";
        return false;
    }
    // 0 says that the start request was posted, not that a print has begun.
    reply.Index_Set(0);
    return true;
}

void CStationProtocol_Usb::Process_Print_Control(SSocketPacketData& reply, bool done)
{
    reply.Index_Set(done ? 0 : 1);
}

void CStationProtocol_Usb::Wait_Begin(EAxisWait axis)
{
    // The time goes in before the flag. Watch_Poll reads the time once it sees the flag, so in the
    // other order it could pair a new wait with an old start time and give up at once.
    m_startTime_ms[axis] = CTiberonClock::Now_ms();
    m_wait[axis] = true;
}

// Blocks the caller until the preparation has ended, asking every 100 ms. The mutex is held all
// the while, so whoever shares it waits too.
void CStationProtocol_Usb::PrepareMove_X_Run()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_lock);
    auto prepare = std::make_unique<PrepareMove_X>();
    if (!prepare->Create(false))
    {
        KLOG(Error) << "failure: the X move preparation did not start";
        return;
    }
    // The preparation gives the board up by itself when it falls silent, so this wait ends.
    while (!prepare->Wait_Exit(StationPrepare_Poll_ms))
    {
    }
}

// Checks everything before touching the machine. A forbidden status, a distance that is not finite
// or a value beyond 32 bits is answered with the refusal packet, while an index of 30 or more
// drops the connection. The status is tested first, so during a print even a bad index gets the
// refusal.
CStationProtocol_Usb::SResult CStationProtocol_Usb::Process_Move(const SSocketPacketData& request, bool absolute)
{
    const uint32_t index = request.Index_Get();
    const float value = request.value;
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    if (status == EFallowmere::Clean || status == EFallowmere::Load_Ink || Station_IsPrintingStatus(status))
    {
        KLOG(Error) << "failure: no station move in printer status " << int(status);
        return Station_MoveRefused();
    }
    if (index >= StationMove_End)
    {
        KLOG(Error) << "failure: move index " << index;
        return {EOutcome::Drop, request};
    }
    if (!std::isfinite(value))
    {
        KLOG(Error) << "failure: move distance " << value;
        return Station_MoveRefused();
    }

    if (index < StationMove_Y_First)
    {
        const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
        const double r = axis.gearRatio;
        SMotorParam profile;
        // The X_Origin profile is the starting point for every X move; a CCD scan replaces it
        // further down.
        GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile);
        // Only an absolute move with index 0 is a CCD scan, and only when the axis settings enable
        // it.
        const bool ccdScan = absolute && axis.ccdScan_enable && index == 0;
        double maxFreq = 0.0;
        double accTime = 0.0;
        // The top frequency has three sources: the CCD scan profile, the print speed for rows 0 to
        // 2, and the X_Origin profile for rows 3 to 9. Row 1 takes mode 2, so a speed of 500 with
        // gear ratio 2 gives 500 * 2 * 2 = 2000.
        if (ccdScan)
        {
            GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_CcdScan, profile);
            maxFreq = double(profile.maxFreq) * r;
        }
        else if (index < StationMove_SpeedRows)
            maxFreq = double(GC_Helper::PrintSpeed().speed_value_get(EPrintSpeedMode(index + 1))) * 2.0 * r;
        else
            maxFreq = double(profile.maxFreq) * r;
        // Once CCD scanning is enabled, every absolute X move takes the acceleration time of its
        // loaded profile, whatever its row. The other moves derive it from the acceleration
        // distance, converted to pixels and multiplied by the gear ratio.
        if (absolute && axis.ccdScan_enable)
            accTime = double(profile.accTime_ms) * r;
        else
            accTime = double(GC_Helper::mm_2_pixel_X(axis.xAccDis_mm)) * r;
        // Needed for the range check alone; the move command itself gets the distance in mm.
        const double pixels = std::round(double(value) * Station_PixelPerMm_X());
        // The pixel count is tested again after the gear ratio, because it may fit before and not
        // after: 1500000000 pixels at ratio 2 are 3000000000, above the limit of 2147483647.
        if (!Station_FitsInt(maxFreq) || !Station_FitsInt(accTime) || !Station_FitsInt(pixels) ||
            !Station_FitsInt(pixels * r))
        {
            KLOG(Error) << "failure: X move of " << value << " mm: frequency " << maxFreq << ", acceleration "
                        << accTime << ", pixels " << pixels << " beyond 32 bits";
            return Station_MoveRefused();
        }
        // From here on the machine is changed. All checks lie above, so a refused move leaves head
        // protection, micro spitting and motor parameters as they were.
        PWC_Helper::HeadProtect_Enable_Set(false);
        DLM_Helper::CloseMicroSpit();
        PrepareMove_X_Run();
        profile.motor = EMotorId::X;
        profile.maxFreq = static_cast<int32_t>(maxFreq);
        profile.accTime_ms = static_cast<int32_t>(accTime);
        // The parameters have to be set before the start command for this move to run with them.
        DCC_Helper::MotorParam_Set(profile);
        DCC_Helper::Cmd_Move_Start(EMotorId::X, value, absolute);
        // Begun only after the start command. Earlier, Watch_Poll could find the motor still idle
        // and report a move that had not started.
        Wait_Begin(Wait_X);
    }
    else
    {
        // Indexes 10 to 19 move Y and 20 to 29 move Z; which one within the group makes no
        // difference to the move.
        const bool y = index < StationMove_Z_First;
        const SUnitFactor& factor = GC_Helper::UnitConvert().UnitFactor();
        // As with X, the rounded count only serves the range check, and the command gets mm.
        const double pulses = std::round(double(value) * (y ? factor.PulsePerMm_Y : factor.PulsePerMm_Z));
        if (!Station_FitsInt(pulses))
        {
            KLOG(Error) << "failure: " << (y ? "Y" : "Z") << " move of " << value << " mm beyond 32 bits";
            return Station_MoveRefused();
        }
        SMotorParam profile;
        GC_Helper::MotorParam().MotorParam_Get(y ? EMotorParamType::Y_Move : EMotorParamType::Z_Move, profile);
        profile.motor = y ? EMotorId::Y : EMotorId::Z;
        DCC_Helper::MotorParam_Set(profile);
        DCC_Helper::Cmd_Move_Start(profile.motor, value, absolute);
        Wait_Begin(y ? Wait_Y : Wait_Z);
    }
    KLOG(Info) << "CCD: Receive m_command.index = " << index;
    return {EOutcome::Send, request};
}

void CStationProtocol_Usb::Process_Move_Stop(SSocketPacketData& reply)
{
    // The index is a bit mask: 1 is X, 2 is Y and 4 is Z, so 5 stops X and Z, and 0 stops nothing.
    // The waits are left alone, so an axis being waited for is still reported by Watch_Poll once
    // it stands still.
    const uint32_t mask = reply.Index_Get();
    if (mask & 1u)
        DCC_Helper::Cmd_Move_Stop(EMotorId::X);
    if (mask & 2u)
        DCC_Helper::Cmd_Move_Stop(EMotorId::Y);
    if (mask & 4u)
        DCC_Helper::Cmd_Move_Stop(EMotorId::Z);
}

// Replaces the value only after a successful read. With an index above 2 or a failed read, the
// reply carries the value that the request came with.
void CStationProtocol_Usb::Process_Motor_Position(SSocketPacketData& reply)
{
    float mm = 0.0f;
    bool read = false;
    switch (reply.Index_Get())
    {
    case 0:
        read = DCC_Helper::MotorPos_X_Get_mm(mm);
        break;
    case 1:
        read = DCC_Helper::MotorPos_Y_Get_mm(mm);
        break;
    case 2:
        read = DCC_Helper::MotorPos_Z_Get_mm(mm);
        break;
    default:
        return;
    }
    if (read)
        reply.value = mm;
    else
        KLOG(Error) << "failure: position of axis " << reply.Index_Get();
}

void CStationProtocol_Usb::Process_Fallowmere(SSocketPacketData& reply)
{
    // Preset to false, so an axis whose read sets nothing counts as idle.
    bool x = false;
    bool y = false;
    bool z = false;
    DCC_Helper::MotorBusy_X_Get(x);
    DCC_Helper::MotorBusy_Y_Get(y);
    DCC_Helper::MotorBusy_Z_Get(z);
    // The busy motors take the low three bits, and the printer status is added above them without
    // overlap. Ready with X and Z busy is 0x10 + 5 = 0x15. Printing with Y busy is 0xA2, which the
    // sign extension below turns into index 0xFFFFFFA2.
    uint8_t status = static_cast<uint8_t>((x ? 1 : 0) | (y ? 2 : 0) | (z ? 4 : 0));
    switch (PS_Helper::Fallowmere_Get())
    {
    case EFallowmere::Ready:
        status = static_cast<uint8_t>(status + 0x10);
        break;
    case EFallowmere::Printing:
        status = static_cast<uint8_t>(status + 0xA0);
        break;
    case EFallowmere::Printing_Pause:
        status = static_cast<uint8_t>(status + 0xC0);
        break;
    case EFallowmere::Clean:
        status = static_cast<uint8_t>(status + 0x80);
        break;
    // Any other status adds nothing, so with all motors idle it is reported as 0.
    default:
        break;
    }
    // Sign-extended: a status with bit 7 fills the upper bytes with 0xFF.
    reply.Index_Set(static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(status))));
}

// Index 0 homes X, 1 homes Y, and any other index does nothing and is echoed. A false return makes
// Request_Handle drop the connection instead of replying.
bool CStationProtocol_Usb::Process_Home(SSocketPacketData& reply)
{
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    switch (reply.Index_Get())
    {
    case 0: {
        // X is stricter than Y: it needs Ready or a paused print, whereas Y is refused only in the
        // printing statuses.
        if (status != EFallowmere::Ready && status != EFallowmere::Printing_Pause)
        {
            KLOG(Error) << "failure: no X homing in printer status " << int(status);
            return false;
        }
        SMotorParam profile;
        if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
        {
            KLOG(Error) << "failure: no X manual-move profile";
            return false;
        }
        if (!TarnovelHelper::Motor2SpitPosition_X(true, true, profile, true))
        {
            KLOG(Error) << "failure: X to the spit position";
            return false;
        }
        // Process_Move switches the protection off for X moves; it comes back on here only if the
        // call to the spit position succeeded.
        PWC_Helper::HeadProtect_Enable_Set(true);
        return true;
    }
    case 1: {
        if (Station_IsPrintingStatus(status))
        {
            KLOG(Error) << "failure: no Y homing in printer status " << int(status);
            return false;
        }
        SMotorParam profile;
        GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Move, profile);
        profile.motor = EMotorId::Y;
        DCC_Helper::MotorParam_Set(profile);
        // Homing Y is an absolute move to 0 mm. No wait is begun, so Watch_Poll sends no move-done
        // report for it.
        DCC_Helper::Cmd_Move_Start(EMotorId::Y, 0.0, true);
        return true;
    }
    default:
        return true;
    }
}

void CStationProtocol_Usb::Process_Machine_Status(SSocketPacketData& reply)
{
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    reply.Index_Set(status == EFallowmere::Offline || status == EFallowmere::Initializing ? 1 : 0);
    reply.value = 0.0f;
    reply.Tail_Clear();
}

bool CStationProtocol_Usb::Process_SetMargin(SSocketPacketData& reply)
{
    const float margin = reply.value;
    // Tested before anything is posted or stored, so a margin of NaN or infinity leaves no trace
    // in the settings.
    if (!std::isfinite(margin))
    {
        KLOG(Error) << "failure: margin " << margin;
        return false;
    }
    // Every index other than 0 means Y, so 7 sets the same margin as 1. Process_GetMargin reads by
    // the same rule.
    const int32_t axis = reply.Index_Get() == 0 ? 0 : 1;
    CM_Helper::post_message(EBrannochId::Origin_Display, &axis, int(sizeof axis));
    CSerialize_AxisParam& settings = GC_Helper::AxisParam();
    bool stored = false;
    if (axis == 0)
    {
        // The record is copied, changed in one field and written back whole, so the other X
        // settings keep their values.
        SAxisCommon_X x = settings.AxisCommon_x();
        x.Origin_mm = margin;
        stored = settings.AxisCommon_x_Set(x, false);
    }
    else
    {
        SAxisCommon_Y y = settings.AxisCommon_y();
        y.Origin_mm = margin;
        stored = settings.AxisCommon_y_Set(y, false);
    }
    if (!stored)
        KLOG(Error) << "failure: margin of axis " << axis << " not stored";
    reply.Tail_Clear();
    return true;
}

void CStationProtocol_Usb::Process_GetMargin(SSocketPacketData& reply)
{
    const CSerialize_AxisParam& settings = GC_Helper::AxisParam();
    reply.value = reply.Index_Get() == 0 ? settings.AxisCommon_x().Origin_mm : settings.AxisCommon_y().Origin_mm;
    reply.Tail_Clear();
}

// Runs its tests from the text to the file system and stops at the first that fails, with the
// reason in why. The path is filled only when all have passed, and it stays empty otherwise.
bool CStationProtocol_Usb::AddFile_Path_Accept(const SSocketPacketData& request, std::wstring& path, std::string& why)
{
    size_t n = 0;
    // A path may fill the tail completely and then has no closing zero, so the size has to bound
    // the search.
    while (n < SSocketPacketData::TailSize && request.tail[n] != 0)
        ++n;
    const std::string gbk(reinterpret_cast<const char*>(request.tail), n);
    path.clear();
    why.clear();
    if (gbk.empty())
    {
        why = "empty path";
        return false;
    }
    const std::wstring wide = StringUtils::string_2_wstring(gbk, CCharSetName::GBK);
    // Converting to wide text and back must give the same bytes. Bytes that are not valid GBK do
    // not survive the round trip and are refused here.
    if (StringUtils::wstring_2_string(wide, CCharSetName::GBK) != gbk)
    {
        why = "not GBK text";
        return false;
    }
    const fs::path file = FileHelper::fs_path(wide);
    if (!file.is_absolute())
    {
        why = "relative path";
        return false;
    }
    // Whole components are compared, so C:\hot\..\a.prn is refused while a file named a..b.prn
    // passes.
    for (const fs::path& component : file)
        if (component == "." || component == "..")
        {
            why = "path through \".\" or \"..\"";
            return false;
        }
    const std::wstring hotFolder = GC_Helper::DPConfig().HotFolderPath();
    if (hotFolder.empty())
    {
        why = "no hot folder";
        return false;
    }
    std::error_code error;
    // The overload with an error code does not throw for a file system error; a missing file or a
    // folder simply gives false.
    if (!fs::is_regular_file(file, error))
    {
        why = "no regular file";
        return false;
    }
    if (!FileHelper::path_inside_folder(wide, hotFolder))
    {
        why = "outside the hot folder";
        return false;
    }
    path = wide;
    return true;
}

void CStationProtocol_Usb::Process_AddFile(SSocketPacketData& reply)
{
    std::wstring path;
    std::string why;
    if (AddFile_Path_Accept(reply, path, why))
    {
        const std::u16string text = StringUtils::wstring_2_u16string(path);
        // The length is in bytes and leaves out a closing zero: a path of 10 UTF-16 units is
        // posted as 20 bytes.
        CM_Helper::post_message(EBrannochId::HotFolderFile_Received, text.data(),
                                int(text.size() * sizeof(char16_t)));
    }
    else
    {
        // The raw tail is logged, since path is empty after a refusal and the bytes may not even
        // be text.
        size_t n = 0;
        while (n < SSocketPacketData::TailSize && reply.tail[n] != 0)
            ++n;
        KLOG(Error) << "failure: " << why << ": " << Station_PathText(reply.tail, n);
    }
    // Accepted and refused paths get the same reply; the reason for a refusal is found only in the
    // log.
    reply.Index_Set(0);
    reply.value = 0.0f;
    reply.Tail_Clear();
}

// Selectors 0 and 1 choose X, 2 and 3 choose Y, and 6 to 8 carry a distance for the axis chosen
// last. That choice outlives the request, so the station has to select the axis before it sends
// distances.
void CStationProtocol_Usb::Process_SetTrigger(SSocketPacketData& reply)
{
    const uint32_t selector = reply.Index_Get();
    const float value = reply.value;
    double distance = 0.0;
    bool valid = true;
    switch (selector)
    {
    case 0:
    case 1:
        m_triggerAxisY = false;
        break;
    case 2:
    case 3:
        m_triggerAxisY = true;
        break;
    case 6:
    case 7:
    case 8:
        if (!m_triggerAxisY)
        {
            // The check applies to the pixel count scaled by 10000, so the limit comes that much
            // sooner: at 600 dpi the longest X distance is about 9091 mm. The scale is divided out
            // again after the gear ratio, and the fraction is cut last.
            const double pixels = std::round(double(value) * StationTrigger_Scale * Station_PixelPerMm_X());
            valid = Station_FitsInt(pixels);
            if (valid)
                distance = std::trunc(double(GC_Helper::mm_2_pixel_X(float(double(value) * StationTrigger_Scale))) *
                                      GC_Helper::AxisParam().AxisCommon_x().gearRatio / StationTrigger_Scale);
        }
        else
        {
            const double pulses = std::round(double(value) * GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Y);
            valid = Station_FitsInt(pulses);
            if (valid)
                distance = GC_Helper::mm_2_pulse_Y(value);
        }
        // Tested again because the gear ratio or the conversion may still push the final distance
        // beyond 32 bits.
        valid = valid && Station_FitsInt(distance);
        break;
    default:
        break;
    }
    bool set = false;
    // Selectors other than 6 to 8 are passed to the board with distance 0.
    if (valid)
        set = DCC_Helper::CameraTrigger_Set(static_cast<unsigned char>(selector & 0xFF), static_cast<int>(distance));
    else
        KLOG(Error) << "failure: trigger distance " << value << " mm";
    reply.Index_Set(set ? 0 : 1);
    reply.value = 0.0f;
    reply.Tail_Clear();
}

bool CStationProtocol_Usb::Emergency_Poll(SSocketPacketData& report)
{
    // No board is there to report on before the machine start-up opens the device, nor while its link
    // is down: the read would only write the device's own failure at every start. The flag is asked
    // without a record, and the edge flag stays as it was, so the next read once linked goes on from it.
    if (!DLM_Helper::GetUsbLinkStatus())
        return false;
    if (!DLM_Helper::Triggered_Emergency_Get())
    {
        m_emergencyReported = false;
        return false;
    }
    // Sets the flag and returns its old value in one step, so an emergency that stays on is
    // reported once. The next report needs a poll in between that finds it released.
    if (m_emergencyReported.exchange(true))
        return false;
    // Formed like the answer to command 14 from the last request.
    report = m_command;
    report.Index_Set(0);
    return true;
}

void CStationProtocol_Usb::Watch_Poll(std::vector<SSocketPacketData>& reports)
{
    for (int axis = 0; axis < Wait_Count; ++axis)
    {
        if (!m_wait[axis])
            continue;
        // Whole seconds, cut off: 1999 ms count as 1. Giving up therefore takes at least one full
        // second beyond MoveWatch_Limit_s.
        const int64_t elapsed_s = (CTiberonClock::Now_ms() - m_startTime_ms[axis].load()) / 1000;
        if (elapsed_s > MoveWatch_Limit_s)
        {
            KLOG_SCOPE();
            KLOG(Error) << "等待X超过1分钟!";
            // The wait ends without a report, so the station gets no move-done for this axis; the
            // log entry and m_giveUps record it.
            m_wait[axis] = false;
            ++m_giveUps;
            continue;
        }
        // Preset so that a failed read never passes for a finished move; the wait then goes on
        // until the time limit.
        bool busy = true;
        bool read = false;
        switch (axis)
        {
        case Wait_X:
            read = DCC_Helper::MotorBusy_X_Get(busy);
            break;
        case Wait_Y:
            read = DCC_Helper::MotorBusy_Y_Get(busy);
            break;
        default:
            read = DCC_Helper::MotorBusy_Z_Get(busy);
            break;
        }
        if (read && !busy)
        {
            // Clearing the wait along with the report gives one report for each wait, with the
            // axis number as its index.
            m_wait[axis] = false;
            reports.push_back(Station_Report(EStationCommand::Report_MoveDone, uint32_t(axis)));
        }
    }
}

// Forgets all pending waits without reporting them and without counting them in m_giveUps.
void CStationProtocol_Usb::Watch_Clear()
{
    for (auto& wait : m_wait)
        wait = false;
}

// Translates two message ids into job events, an abort as 2 and an ink bag alarm as 1. For any
// other id it returns false and leaves the report untouched, so callers must test the result
// first.
bool CStationProtocol_Usb::BusReport_Get(EBrannochId id, SSocketPacketData& report)
{
    switch (id)
    {
    case EBrannochId::Print_Abort:
        report = Station_Report(EStationCommand::Report_JobEvent, 2);
        return true;
    case EBrannochId::InkBag_Alarm:
        report = Station_Report(EStationCommand::Report_JobEvent, 1);
        return true;
    default:
        return false;
    }
}
