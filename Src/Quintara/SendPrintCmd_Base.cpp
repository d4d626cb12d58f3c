/*
 * Supplies the shared steps of a print-job sender: job start and end, parameter checks, the gate
 * before a band, and the carrying out of one record. Do_Initialize creates the channel-data and
 * band-command objects, and Do_Last_Procedure or the destructor releases them. A band passes
 * Do_Band_Check_Relative, then Do_PrepareBandCmd, then Do_BandCmd_Process, which works on the
 * record in m_currentBandInfo. In the gate steps the return value tells whether the sender can go
 * on at all, while the ok argument tells whether this band may go now. m_bandIndex counts finished
 * print bands and, with the record's address, identifies a band across repeated calls.
 */
#include "SendPrintCmd_Base.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "BandInfo_SendProcedure.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_SensorConfig.h"
#include "CTiberonClock.h"
#include "Config2Board.h"
#include "DCC_Helper.h"
#include "Data_2_Channel_All.h"
#include "EBrannochId.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PWC_Helper.h"
#include "PrintStartSignal_Helper.h"
#include "Quintara_Global.h"
#include "SendStep.h"
#include "Serialize_DeviceDrive.h"
#include "Serialize_UVParam.h"
#include "TarnovelHelper.h"
#include "Tessaline.h"

namespace
{
// The board configuration writer of the printer-status library: the X limit of the settings into the
// board's X limit register. Installed once per process unless another writer is there already.
const bool g_config2BoardWriter = [] {
    // The stored writer reads the X limit setting when it is called, not when it is installed, so
    // a setting changed later is the one written.
    if (!Config2Board::Writer_Exists())
        Config2Board::Writer_Set(
            [] { return DCC_Helper::LimitPos_X_mm_Set(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm); });
    return true;
}();

constexpr uint32_t Base_Poll_ms = 100;
constexpr uint32_t BandCmd_Wait_ms = 5000;
constexpr uint32_t JobCompletePulse_ms = 500;

bool Post(EBrannochId id)
{
    return CM_Helper::post_message(id, nullptr, 0);
}

std::wstring Number_Text(double value)
{
    std::wostringstream text;
    text << value;
    return text.str();
}

// Eight hex digits with leading zeros: status 16 becomes emergencyStatus = 0x00000010. The digits
// and the terminator take 9 of the 16 characters.
std::string EmergencyStatus_Text(unsigned status)
{
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%08X", status);
    return std::string("emergencyStatus = 0x") + digits;
}

// The operator text of an emergency stop reported by the board.
std::wstring EmergencyStop_Text()
{
    return CC_LocalString().StringConnect({325, 373, 348}) + L"(" + CC_LocalString().StringResource(133) + L")";
}

// The operator's text when the print ends because the board stopped answering: the job is not done.
std::wstring BoardLost_Text()
{
    return CC_LocalString().StringConnect({324, 116}) + L"(" + CC_LocalString().StringConnect({339, 4}) + L")";
}

bool Sensor_IsUsed(const SCertainSensorParam& sensor)
{
    return CSerialize_SensorConfig::SensorParam_IsUsed(sensor);
}

// Sets the job-complete output alone, holds it for the pulse length (cut short by a stop) and switches
// every output of the device off again.
class JobCompletePulse : public CustomThreadBase
{
public:
    explicit JobCompletePulse(const SDeviceDriveParam& output) : m_output(output) {}
    // Joins here rather than leaving it to the base class, because the running thread uses this
    // class's OneLoop and m_output.
    ~JobCompletePulse() override { StopAndWaitExit(CTiberonClock::Infinite); }

    bool OneLoop() override
    {
        KLOG_SCOPE();
        // The word names one output and clears the device's others: Bit 3 gives 0x00000008. The
        // remainder keeps the shift below 32.
        const unsigned word = 1u << (static_cast<uint32_t>(m_output.Bit) % 32u);
        if (!DCC_Helper::DriveOutput(m_output.DeviceIndex, word))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // A stop only shortens this wait. The line that switches the outputs off still runs, so a
        // cut pulse does not leave the output on.
        WaitStop(JobCompletePulse_ms);
        if (!DCC_Helper::DriveOutput(m_output.DeviceIndex, 0u))
            KLOG(Error) << "failure";
        // False on success as well: the thread makes one pulse and ends.
        return false;
    }

private:
    SDeviceDriveParam m_output;
};
} // namespace

CSendPrintCmd_Base::CSendPrintCmd_Base() = default;

CSendPrintCmd_Base::~CSendPrintCmd_Base()
{
    KLOG_SCOPE();
    // The sender thread may still be in a step that uses everything below.
    StopAndWaitExit(CTiberonClock::Infinite);
    m_isInAtomicOperation.exchange(false);
    // The order matters from here on. The sender thread has been joined, so nothing in it can
    // start another child or touch the record while the members are stopped and deleted one by
    // one.
    if (m_childProcedure)
    {
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_childProcedure;
        m_childProcedure = nullptr;
    }
    delete m_currentBandInfo;
    m_currentBandInfo = nullptr;
    if (m_capturePrintStartSignal)
    {
        m_capturePrintStartSignal->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_capturePrintStartSignal;
        m_capturePrintStartSignal = nullptr;
    }
    PrintData_2_Channel_Release();
    BandInfo_SendProcedure_Release();
    JobCompletePulse_Join(true);
}

// ---- ISendPrintCmd ----

bool CSendPrintCmd_Base::I_Create(const SInParam& param)
{
    return Create(param);
}

bool CSendPrintCmd_Base::I_Wait_Exit(unsigned int ms)
{
    return Wait_Exit(ms);
}

bool CSendPrintCmd_Base::I_Print_Abort()
{
    // Posted ahead of the abort itself, and a refused post does not hold the abort back.
    Post(EBrannochId::Print_Abort);
    return Print_Abort();
}

bool CSendPrintCmd_Base::I_Print_Pause()
{
    KLOG_SCOPE();
    KLOG(Info) << "Pos";
    return Print_Pause();
}

bool CSendPrintCmd_Base::I_Print_Resume()
{
    return Print_Resume();
}

bool CSendPrintCmd_Base::I_joinable()
{
    return joinable();
}

// ---- lifecycle ----

bool CSendPrintCmd_Base::Create(const SInParam& param)
{
    KLOG_SCOPE();
    // A second job is refused before m_param is overwritten, since the running thread still reads
    // it.
    if (joinable())
    {
        KLOG(Error) << "failure: a job is running";
        return false;
    }
    m_param = param;
    KLOG(Info) << "frequencyDivision = " << m_param.frequencyDivision;
    // A missing queue is caught before it is used, and both checks come before Start, so no thread
    // is running when either of them fails.
    if (!m_param.bandInfoQueue || !m_param.bandInfoQueue->move_buffer_full_2_empty())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("CSendPrintCmd_Ve1"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::IsInAtomicOperation_Get() const
{
    return m_isInAtomicOperation.load();
}

void CSendPrintCmd_Base::IsInAtomicOperation_Set(bool value)
{
    m_isInAtomicOperation.exchange(value);
}

bool CSendPrintCmd_Base::Report_MediaExist(bool present)
{
    KLOG_SCOPE();
    const uint8_t payload = present ? 1 : 0;
    if (!CM_Helper::post_message(EBrannochId::Media_Exist_Signal, &payload, 1))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::Report_PrintStartSignal(bool present)
{
    return PrintStartSignal_Helper::Report(present);
}

// Each creator returns true when its object already exists, so a repeated call does not build a
// second one. The band-command object is not attempted when the channel-data object fails.
bool CSendPrintCmd_Base::SpecialParam_Init()
{
    KLOG_SCOPE();
    if (!PrintData_2_Channel_Create() || !BandInfo_SendProcedure_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::SpecialParam_Release()
{
    KLOG_SCOPE();
    if (!PrintData_2_Channel_Release() || !BandInfo_SendProcedure_Release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::PrintData_2_Channel_Create()
{
    KLOG_SCOPE();
    if (m_data2ChannelAll)
        return true;
    const CSerialize_DPOption& option = GC_Helper::DPOption();
    SParam_Data_2_Channel_All param;
    param.dataWidth = option.Common().DataWidth();
    param.vecDataWidth_Channel = option.DataWidth_Channel_list();
    m_data2ChannelAll = new Data_2_Channel_All(param);
    if (!m_data2ChannelAll->Thread_Start())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::PrintData_2_Channel_Release()
{
    KLOG_SCOPE();
    if (!m_data2ChannelAll)
        return true;
    // The object is deleted only after its thread is known to have ended. On a failed stop it
    // stays in the member, because the thread may still be using it.
    if (!m_data2ChannelAll->Thread_StopAndWaitExit())
    {
        KLOG(Error) << "failure";
        return false;
    }
    delete m_data2ChannelAll;
    m_data2ChannelAll = nullptr;
    m_packetsHold.Set(0);
    return true;
}

bool CSendPrintCmd_Base::BandInfo_SendProcedure_Create()
{
    KLOG_SCOPE();
    if (m_bandInfoSendProcedure)
        return true;
    const SAxisCommon_X& x = GC_Helper::AxisParam().AxisCommon_x();
    BandInfo_SendProcedure::SInParam param;
    // One channel per configured MAC channel. The distances below are converted here, so the
    // procedure receives pixels, not millimetres.
    param.channelCount = static_cast<int32_t>(GC_Helper::NetworkCommon().MacChannel_list().size());
    param.xAccDis_pixel = GC_Helper::mm_2_pixel_X(x.xAccDis_mm);
    param.xLimitPosition_pixel = GC_Helper::mm_2_pixel_X(x.xLimitPos_mm);
    param.frequencyDivision = m_param.frequencyDivision;
    m_bandInfoSendProcedure = new BandInfo_SendProcedure();
    if (!m_bandInfoSendProcedure->Create(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::BandInfo_SendProcedure_Release()
{
    KLOG_SCOPE();
    if (!m_bandInfoSendProcedure)
        return true;
    if (!m_bandInfoSendProcedure->StopAndWaitExit(CTiberonClock::Infinite))
    {
        KLOG(Error) << "failure";
        return false;
    }
    delete m_bandInfoSendProcedure;
    m_bandInfoSendProcedure = nullptr;
    // The queued band commands are gone with the procedure. Without this reset,
    // ProcessOneBand_PrintData could take the band for already queued and wait on a new procedure
    // that was given no commands.
    m_printDataRecord = nullptr;
    m_printDataQueued = false;
    return true;
}

// ---- job start and end ----

bool CSendPrintCmd_Base::Do_Initialize()
{
    KLOG_SCOPE();
    // The print time reads zero until the first band starts the timer.
    Quintara_Global::JobTimer_Restart();
    // Restart sets the timer to zero and this freezes it there. Neither result is checked, so a
    // missing timer does not keep the job from starting.
    Quintara_Global::JobTimer_Stop();
    // Do_Check_Band_PrintArea measures every print band against this value, so it has to be set
    // before the first one.
    m_xLimitPosition_pixel = GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm);
    if (!SpecialParam_Init() || !Confirm_RegValue_Config2Board())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Only a register that reads -1, all 32 bits set, leads to a write. Any other value leaves the
// board as it is, even one that differs from the settings.
bool CSendPrintCmd_Base::Confirm_RegValue_Config2Board()
{
    KLOG_SCOPE();
    int limit = 0;
    if (!DCC_Helper::LimitPos_X_pixel_Get(limit))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // All ones: the board has not been given the machine configuration since it was powered on.
    if (limit != -1)
        return true;
    if (!Config2Board::Execute())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Every path returns true, so neither a missing output nor a failed pulse can turn a finished job
// into a failed one. The pulse has its own thread, so the sender does not sit through the 500 ms
// here.
bool CSendPrintCmd_Base::Do_JobComplete_2_DeviceOutput()
{
    KLOG_SCOPE();
    const Serialize_DeviceDrive& drive = GC_Helper::DeviceDrive();
    SDeviceDriveParam output;
    if (!drive.Drive_Name_2_Param(drive.DD_CommonData().PrintCompleteSignal_OutputName, output))
        return true;
    // One pulse at a time: a pulse of an earlier call ends first.
    JobCompletePulse_Join(false);
    // Moved into the member only once its thread runs; a pulse that could not start is dropped
    // with this pointer.
    auto pulse = std::make_unique<JobCompletePulse>(output);
    if (!pulse->Start("JobComplete_Pulse"))
    {
        // The pulse never reaches the sender's result.
        KLOG(Error) << "failure";
        return true;
    }
    m_jobCompletePulse = std::move(pulse);
    return true;
}

// Waits for the pulse to end in both cases, so its outputs-off command has been tried before the
// object goes. With stop false the pulse keeps its full length; with true it is cut short.
void CSendPrintCmd_Base::JobCompletePulse_Join(bool stop)
{
    if (!m_jobCompletePulse)
        return;
    if (stop)
        m_jobCompletePulse->Stop();
    m_jobCompletePulse->Wait_Exit(CTiberonClock::Infinite);
    m_jobCompletePulse.reset();
}

bool CSendPrintCmd_Base::Do_Notify_Job_Complete()
{
    KLOG_SCOPE();
    Post(EBrannochId::Job_Complete);
    const CSerialize_SensorConfig& sensors = GC_Helper::SensorConfig();
    // Both reports say present without reading the sensors, so the front end's last word for this
    // job is present. Unlike the completion message above, a refused report fails the step.
    if (Sensor_IsUsed(sensors.SensorParam_ExistMedia()) && !Report_MediaExist(true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (Sensor_IsUsed(sensors.SensorParam_OneKeyPrint()) && !Report_PrintStartSignal(true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::Do_Last_Procedure()
{
    KLOG_SCOPE();
    // Lets a pulse under way run its full length before the rest is released.
    JobCompletePulse_Join(false);
    if (!SpecialParam_Release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- preparation of the job ----

bool CSendPrintCmd_Base::Do_PrepareParam_AccDistance()
{
    KLOG_SCOPE();
    const float acc = GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm;
    const std::wstring accText =
        CC_LocalString().StringConnect({6, 114}) + L"(" + Number_Text(acc) + L"mm)";
    // Both ends are allowed: 2.0 and 500.0 pass, 1.9 and 500.1 are refused.
    if (acc < 2.0f || acc > 500.0f)
    {
        if (!Post(EBrannochId::Print_Cancel))
            KLOG(Error) << "failure: cancel report";
        const std::wstring text = accText + L"\n" + CC_LocalString().StringResource(273) + L" : [2.0mm , 500.0mm]";
        if (!CM_Helper::post_message_Text(text))
            KLOG(Error) << "failure: text";
        KLOG(Error) << "failure";
        return false;
    }
    const float origin = GC_Helper::AxisParam().XOrigin_Actual_mm();
    // The run-up has to fit in front of the actual X origin. An acceleration distance of 40 mm
    // with the origin at 35 mm is refused, while 35 with 35 passes. m_xAccDis_pixel, which the
    // print-area check and the direct band command use, is set only here on success.
    if (acc <= origin)
    {
        m_xAccDis_pixel = GC_Helper::mm_2_pixel_X(acc);
        return true;
    }
    if (!Post(EBrannochId::Print_Cancel))
        KLOG(Error) << "failure: cancel report";
    const std::wstring text = accText + L"\n" + CC_LocalString().StringResource(273) + L" : " +
                              CC_LocalString().StringResource(302) + L"(" + Number_Text(origin) + L"mm)" + L" >= " +
                              accText;
    if (!CM_Helper::post_message_Text(text))
        KLOG(Error) << "failure: text";
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::Do_PrepareParam_Y()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Simulate, profile))
    {
        KLOG(Error) << "failure: no Y print-step profile";
        return false;
    }
    CPrintParamGlobal& job = Tessaline::PrintParam();
    // Only a scanning job with job information can replace the profile's speed, by its number of
    // passes. When no speed is found for that number, the profile keeps its own maxFreq.
    if (job.PrintType() == EPrintType::Job_Scanning && job.JobInformation())
    {
        int speed = 0;
        if (GC_Helper::DPOption().YSpeed_Get(job.JobInformation()->PassNum(), speed))
            profile.maxFreq = speed;
    }
    // The same print-step profile serves whichever motor feeds this job, so the motor is filled in
    // just before the write.
    profile.motor = job.StepMotorId();
    if (!DCC_Helper::MotorParam_Set(profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::Do_PrepareParam_Step_Motor_Option()
{
    KLOG_SCOPE();
    const std::vector<SStepMotorInfo>& motors = GC_Helper::AxisParam().StepMotorInfo_list();
    // With fewer than two step motors there is nothing to select, and the board's option is left
    // alone.
    if (motors.size() < 2)
        return true;
    const auto stepMotor = static_cast<int32_t>(Tessaline::PrintParam().StepMotorId());
    const auto found =
        std::find_if(motors.begin(), motors.end(), [&](const SStepMotorInfo& m) { return m.MotorId == stepMotor; });
    // The end test comes first, so OptionWord is read only from a real entry. A job motor that is
    // missing from the list is a failure and does not fall back to another motor.
    if (found == motors.end() || !DCC_Helper::Step_Motor_Option_Set(found->OptionWord))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::Do_PrepareParam_Spit_Close()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Count_Set(0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::Do_Check_EmergencyStop()
{
    KLOG_SCOPE();
    unsigned status = 0;
    // A failed read ends the preparation at once. The check before each band is more patient:
    // there the read is repeated while m_boardWatch still counts the board as answering.
    if (!DCC_Helper::EmergencyStop_Get(status))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (status == 0)
        return true;
    KLOG(Error) << EmergencyStatus_Text(status);
    // A refused cancel report or text is logged and changes nothing: the job is refused either
    // way.
    if (!Post(EBrannochId::Print_Cancel))
        KLOG(Error) << "failure: cancel report";
    if (!CM_Helper::post_message_Text(EmergencyStop_Text()))
        KLOG(Error) << "failure: text";
    KLOG(Error) << "failure";
    return false;
}

// ---- checks before a band ----

bool CSendPrintCmd_Base::Board_GiveUp()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: board not answering";
    Post(EBrannochId::Print_Cancel);
    BoardLost_Tell();
    // Closes the watch, so a later failed read starts a new one instead of continuing this one.
    // The fixed false below lets callers return this call's result directly.
    m_boardWatch.End();
    return false;
}

void CSendPrintCmd_Base::BoardLost_Tell()
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message_Text(BoardLost_Text()))
        KLOG(Error) << "failure: text";
}

// Returning false ends the sender's work on the job. True with ok false means not yet, so the
// caller comes back to the gate; true with ok true lets the band through.
bool CSendPrintCmd_Base::Do_Band_Check_Relative(bool& ok)
{
    KLOG_SCOPE();
    // Cleared on every call and set by the two checks that read the board. It tells a wait caused
    // by a silent board from a wait caused by a full queue or a pause, which look the same through
    // ok.
    m_gateReadFailed = false;
    const bool result = Band_Check_Relative(ok);
    // The watch spans consecutive failed reads only: a gate that ends otherwise (a pause, a full queue,
    // the band let through) may be called again much later.
    if (result && !m_gateReadFailed)
        m_boardWatch.End();
    return result;
}

// The checks run in a fixed order: media (only with a configured sensor), ink, emergency, then the
// board's command queue. The first one that is not ok ends the round, so the queue is asked about
// only when nothing else holds the band.
bool CSendPrintCmd_Base::Band_Check_Relative(bool& ok)
{
    KLOG_SCOPE();
    ok = true;
    if (Sensor_IsUsed(GC_Helper::SensorConfig().SensorParam_ExistMedia()))
    {
        if (!Do_CheckSensor_Media(ok))
        {
            KLOG(Error) << "failure";
            return false;
        }
        if (!ok)
            return true;
    }
    ok = true;
    if (!Do_CheckSensor_InkExist(ok))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!ok)
        return true;
    if (!Do_CheckSensor_Emergency(ok))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!ok)
        return true;
    return Do_Check_BandCmdQueue(ok);
}

bool CSendPrintCmd_Base::Do_Check_BandCmdQueue(bool& ok)
{
    KLOG_SCOPE();
    bool full = false;
    if (!DCC_Helper::BandCmdQueue_FullStatus_Check(full))
    {
        ok = false;
        m_gateReadFailed = true;
        // While the watch still counts the board as answering, the gate waits 100 ms and reports
        // not yet. After that the job is given up, so a dead board cannot hold the sender here for
        // ever.
        if (!m_boardWatch.Answering())
            return Board_GiveUp();
        WaitStop(Base_Poll_ms);
        return true;
    }
    m_boardWatch.Read_Succeeded();
    if (full)
    {
        // A full queue is normal during printing. The wait keeps the caller from asking the board
        // again without a break.
        WaitStop(Base_Poll_ms);
        ok = false;
        return true;
    }
    ok = true;
    return true;
}

bool CSendPrintCmd_Base::Do_CheckSensor_Media(bool& ok)
{
    KLOG_SCOPE();
    const bool present = AutoReportValue_Help::IsMediaExist();
    // Reported on each pass, present or not, so the front end follows the sensor from band to
    // band.
    if (!Report_MediaExist(present))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (present)
    {
        ok = true;
        return true;
    }
    KLOG(Info) << "None Media";
    // The pause is requested only after the message was accepted. When either fails the sender
    // fails, so it does not print on without media.
    if (!Post(EBrannochId::No_Media) || !Print_Pause())
    {
        KLOG(Error) << "failure";
        return false;
    }
    WaitStop(Base_Poll_ms);
    ok = false;
    return true;
}

// Follows the media check, with two differences: the state itself is not reported to the front
// end, and there is no 100 ms wait after the pause.
bool CSendPrintCmd_Base::Do_CheckSensor_InkExist(bool& ok)
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsTriggered_ExistInk())
    {
        ok = true;
        return true;
    }
    KLOG(Info) << "None Ink";
    if (!Post(EBrannochId::No_Ink) || !Print_Pause())
    {
        KLOG(Error) << "failure";
        return false;
    }
    ok = false;
    return true;
}

// Looks at two sources: the status word read from the board, then the emergency input of the
// automatic report. Either one posts the cancel message and holds the band through ok, while the
// return value stays true unless a message is refused. A status word of 0 means that no stop is
// reported.
bool CSendPrintCmd_Base::Do_CheckSensor_Emergency(bool& ok)
{
    KLOG_SCOPE();
    unsigned status = 0;
    if (!DCC_Helper::EmergencyStop_Get(status))
    {
        KLOG(Info) << "communicate warning!";
        ok = false;
        // Keeps Do_Band_Check_Relative from ending the watch after this call, so failed reads in
        // successive calls add up.
        m_gateReadFailed = true;
        if (!m_boardWatch.Answering())
            return Board_GiveUp();
        WaitStop(Base_Poll_ms);
        return true;
    }
    m_boardWatch.Read_Succeeded();
    if (status != 0)
    {
        KLOG(Error) << EmergencyStatus_Text(status);
        if (!Post(EBrannochId::Print_Cancel))
        {
            KLOG(Error) << "failure";
            return false;
        }
        WaitStop(Base_Poll_ms);
        if (!CM_Helper::post_message_Text(EmergencyStop_Text()))
        {
            KLOG(Error) << "failure";
            return false;
        }
        ok = false;
        return true;
    }
    if (AutoReportValue_Help::IsTriggered_Emergency())
    {
        if (!Post(EBrannochId::Print_Cancel))
        {
            KLOG(Error) << "failure";
            return false;
        }
        WaitStop(Base_Poll_ms);
        KLOG(Info) << "Emergency Signal";
        ok = false;
        return true;
    }
    ok = true;
    return true;
}

bool CSendPrintCmd_Base::Do_CheckSensor_Warning(bool& ok)
{
    ok = true;
    return true;
}

bool CSendPrintCmd_Base::Do_CheckSensor_YLimit(bool& ok)
{
    ok = true;
    return true;
}

bool CSendPrintCmd_Base::Do_BandData_Send_Wait(bool& done)
{
    KLOG_SCOPE();
    // Waits at most 300 ms per call. While the data is still being sent the result is true with
    // done false, and the caller asks again.
    if (!m_sendPrintData.Wait_Exit(300))
    {
        done = false;
        return true;
    }
    done = true;
    // done is already true here, so a transfer that ended badly shows as done together with a
    // false return.
    if (m_sendPrintData.IsNormalComplete())
        return true;
    KLOG(Error) << "failure";
    if (!CM_Helper::post_message_Text(CC_LocalString().StringResource(155)))
        KLOG(Error) << "failure: text";
    return false;
}

// ---- one band ----

bool CSendPrintCmd_Base::Do_PrepareBandCmd()
{
    KLOG_SCOPE();
    if (!m_currentBandInfo)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const auto type = static_cast<int32_t>(m_currentBandInfo->type());
    // A range check only. A type within 1 to 7 for which Do_BandCmd_Process has no case passes
    // here and is refused there.
    if (type < 1 || type > 7)
    {
        KLOG(Error) << "bandInfoType = " << type;
        KLOG(Error) << "failure";
        return false;
    }
    if (type == 1 && !Do_PrepareBandCmd_PrintData(m_currentBandInfo))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_PrintData(BandInfo_Base* record)
{
    KLOG_SCOPE();
    if (!Do_Check_Band_PrintArea(record))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_GotoOrigin_X()
{
    return true;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_Move()
{
    return true;
}

bool CSendPrintCmd_Base::Do_PrepareBandCmd_ProcessBeforeEndMove()
{
    return true;
}

bool CSendPrintCmd_Base::Do_Check_Band_PrintArea(BandInfo_Base* record)
{
    KLOG_SCOPE();
    if (!record || record->type() != EBandInfoType::PrintData)
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SUVCommonParam& uv = GC_Helper::UVParam().UVCommonParam();
    int64_t extra = 0;
    if (static_cast<int32_t>(GC_Helper::MotorParam().MotorOriginType().X) == 1)
    {
        extra = GC_Helper::mm_2_pixel_X(uv.motionCompensationB_mm);
        // motioncompensation_pixel_Get uses this flag to choose between the A and B compensation.
        m_isOriginAtRight = false;
    }
    else
        extra = GC_Helper::mm_2_pixel_X(uv.motionCompensationA_mm);

    // 64 bits: a long band times a large division must not wrap into the travel.
    const EScanDirection_X dir = record->bandData_Property_1().ScanDir_X;
    const int64_t width = int64_t(record->FireCount_Get()) * m_param.frequencyDivision;
    const int64_t xStart = record->XStartPrintPos_Get();
    const int64_t incr = record->x_increaseDistance();
    const int64_t acc = m_xAccDis_pixel;
    int64_t start = 0;
    int64_t end = 0;
    // The travel is the printed width plus a run-up and a run-out. With xStart 1000, width 2000
    // (500 fires times division 4), incr 100, acc 300 and extra 50, a positive scan goes from 700
    // to 3450 and a negative one from 3350 to 600. The increase lengthens the far end of the scan,
    // which is why it changes sides with the direction.
    if (CMotorParamHelper::DirIsPositive(dir))
    {
        start = xStart - acc;
        end = xStart + width + incr + acc + extra;
    }
    else
    {
        start = xStart + width + acc + extra;
        end = xStart - acc - incr;
    }
    const int64_t tol = GC_Helper::mm_2_pixel_X(10.0f);
    // Up to 10 mm below zero is tolerated. If 10 mm were 1000 pixels, -1000 would pass and -1001
    // would cancel the job.
    if (start < -tol || end < -tol)
    {
        if (!Post(EBrannochId::Print_Cancel))
            KLOG(Error) << "failure: cancel report";
        const std::wstring text = CC_LocalString().StringResource(273) + L"\n" +
                                  L"X " + CC_LocalString().StringResource(302) +
                                  Number_Text(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm) + L"mm" + L"(" +
                                  CC_LocalString().StringConnect({6, 114}) + L")";
        if (!CM_Helper::post_message_Text(text))
            KLOG(Error) << "failure: text";
        KLOG(Error) << "failure";
        return false;
    }
    const int64_t limit = m_xLimitPosition_pixel;
    // The same 10 mm are allowed past the X limit, but here the bound itself is excluded. With a
    // limit of 50000 and a tolerance of 1000, 50999 passes and 51000 is refused.
    if (start < tol + limit && end < tol + limit)
        return true;
    Post(EBrannochId::InvalidValue_Origin_JobWidth);
    // The values that went into start and end, apart from the compensation, are logged so that a
    // refused band can be recalculated from the log.
    KLOG(Error) << "startMovePos =" << start << " endMovePos = " << end << " m_xLimitPosition_pixel = " << limit;
    KLOG(Error) << "scanDir_x = " << EnumHelper::Enum2String_Eng(dir);
    KLOG(Error) << "bandInfo_PrintData->XStartPrintPos_Get() = " << xStart;
    KLOG(Error) << "m_xAccDis_pixel = " << acc;
    KLOG(Error) << "bandInfo_PrintData->FireCount_Get() = " << record->FireCount_Get();
    KLOG(Error) << "frequencyDivision = " << m_param.frequencyDivision;
    KLOG(Error) << "bandInfo_PrintData->x_increaseDistance() = " << incr;
    return false;
}

bool CSendPrintCmd_Base::Do_BandCmd_Process()
{
    KLOG_SCOPE();
    if (!m_currentBandInfo)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    switch (m_currentBandInfo->type())
    {
    case EBandInfoType::PrintData:
        return ProcessOneBand_PrintData(*m_currentBandInfo);
    case EBandInfoType::Move:
        return ProcessOneBand_Move(*m_currentBandInfo);
    case EBandInfoType::GotoOrigin_X:
        return ProcessOneBand_GotoOrigin_X();
    case EBandInfoType::ProcessBeforeEndMove:
        return ProcessOneBand_ProcessBeforeEndMove();
    default:
        KLOG(Error) << "bandInfoType = " << static_cast<int32_t>(m_currentBandInfo->type());
        return false;
    }
}

namespace
{
// Fills what is common to all channels. The channel and frame count are placeholders that the
// per-channel loops overwrite, and the record's speed setting is turned into a speed value here.
SBandInfo_PrintData PrintData_Fill(const BandInfo_Base& record, int32_t index)
{
    SBandInfo_PrintData band;
    band.channel = 0;
    band.index = index;
    band.frameCountOfFire = record.FrameCountOfEachFire();
    band.fireCount = record.FireCount_Get();
    band.xDir = record.bandData_Property_1().ScanDir_X;
    band.xStartPos = record.XStartPrintPos_Get();
    band.speed = GC_Helper::PrintSpeed().speed_value_get(record.speed_x());
    band.yStep = record.bandData_Property_1().yStep;
    band.progress = record.bandData_Property_1().print_progress;
    return band;
}
} // namespace

bool CSendPrintCmd_Base::PrintData_Tail(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    // The band is finished, so its marks go first. Records are told apart by address, and a later
    // record could be given the same one.
    m_printDataRecord = nullptr;
    m_printDataQueued = false;
    m_singleChannelRecord = nullptr;
    m_singleChannelIndex = -1;
    if (!Tessaline::PrintParam().PrintPercent_Set(record.bandData_Property_1().print_progress))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Post(EBrannochId::Band_Complete))
    {
        KLOG(Error) << "failure";
        return false;
    }
    PWC_Helper::AutoClean_CompleteOnePass(record.bandData_Property_1().ScanDir_X);
    // Counted only after the progress and the message went through. The index goes into the next
    // band's command and is part of the key for a repeated call.
    ++m_bandIndex;
    return true;
}

// With the channel-data and band-command objects present, one command per channel is queued to the
// band-command thread and its completion is awaited. Without them the band goes out here as a
// single command on channel 0. Both ways end in PrintData_Tail.
bool CSendPrintCmd_Base::ProcessOneBand_PrintData(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    SBandInfo_PrintData band = PrintData_Fill(record, m_bandIndex);
    if (m_data2ChannelAll && m_bandInfoSendProcedure)
    {
        // A repeated call for the record whose commands are queued only waits again.
        if (!(m_printDataQueued && m_printDataRecord == &record && m_printDataIndex == m_bandIndex))
        {
            m_printDataQueued = false;
            const std::vector<int32_t> frameCounts = m_data2ChannelAll->FrameCountOfEachFire_list();
            // Both address and index must match, so a mark left by an earlier band at the same
            // address is not applied to this one.
            const bool singleChannel = m_singleChannelRecord == &record && m_singleChannelIndex == m_bandIndex;
            // Channels are queued from the highest to 0: three channels give 2, 1, 0. The index is
            // signed, so the loop ends after 0 and does nothing for an empty list.
            for (int i = static_cast<int>(frameCounts.size()) - 1; i >= 0; --i)
            {
                band.channel = i;
                band.frameCountOfFire = frameCounts[static_cast<size_t>(i)];
                if (singleChannel && i == 0)
                    band.frameCountOfFire = record.FrameCountOfEachFire();
                if (!m_bandInfoSendProcedure->BandInfo_push(band))
                {
                    KLOG(Error) << "failure";
                    return false;
                }
            }
            // Added after the last channel's command, so the completion awaited below stands for
            // the whole band.
            if (!m_bandInfoSendProcedure->complete_signal_add())
            {
                KLOG(Error) << "failure";
                return false;
            }
            m_printDataRecord = &record;
            m_printDataIndex = m_bandIndex;
            // Set only once every command and the completion signal are in the queue. A push that
            // failed halfway therefore does not count as queued.
            m_printDataQueued = true;
        }
        // A timeout or stop leaves the marks in place, so calling again for the same record waits
        // again and does not send the band twice.
        if (!BandCmd_Complete_Wait())
            return false;
        // The wait also returns true when the thread has failed, so a true result alone does not
        // mean that the band was carried out.
        if (m_bandInfoSendProcedure->IsFailed())
        {
            m_printDataRecord = nullptr;
            m_printDataQueued = false;
            KLOG(Error) << "failure: the band-command thread failed";
            return false;
        }
        return PrintData_Tail(record);
    }
    band.channel = 0;
    CPrint_Band::SInParam input;
    input.channelCount = static_cast<int32_t>(GC_Helper::NetworkCommon().MacChannel_list().size());
    input.xAccDis_pixel = m_xAccDis_pixel;
    input.xLimitPosition_pixel = m_xLimitPosition_pixel;
    input.freqDiv = m_param.frequencyDivision;
    if (!TarnovelHelper::PrintOneBand(false, input, band))
    {
        WaitStop(Base_Poll_ms);
        return false;
    }
    return PrintData_Tail(record);
}

bool CSendPrintCmd_Base::BandCmd_Complete_Wait()
{
    KLOG_SCOPE();
    // Polled so that a stop of the sender does not wait out the whole time; the caller looks at the
    // thread's failure mark.
    const int64_t deadline = CTiberonClock::Now_ms() + BandCmd_Wait_ms;
    for (;;)
    {
        // The time left is cut to slices of 0 to 100 ms: 5000 left waits 100, 40 left waits 40.
        // Without the lower bound a negative rest would turn into a huge unsigned wait.
        const int64_t left = deadline - CTiberonClock::Now_ms();
        if (m_bandInfoSendProcedure->m_completeEvent.WaitOne(
                static_cast<uint32_t>(std::clamp<int64_t>(left, 0, Base_Poll_ms))))
            return true;
        // A thread that failed is done with the band even if its event was reset behind its back.
        if (m_bandInfoSendProcedure->IsFailed())
            return true;
        if (IsStop() || CTiberonClock::Now_ms() >= deadline)
            break;
    }
    // One last look, because the event may have been set between the last slice and the stop or
    // deadline test.
    if (m_bandInfoSendProcedure->m_completeEvent.IsSet())
        return true;
    KLOG(Error) << "failure";
    return false;
}

// Sends each channel's command from the sender's own thread, in ascending order, without the
// band-command thread. Without channel data one command goes out with the record's own frame
// count. A channel that fails ends the band before PrintData_Tail, so it is not counted as
// complete.
bool CSendPrintCmd_Base::ProcessOneBand_PrintData_old(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    SBandInfo_PrintData band = PrintData_Fill(record, m_bandIndex);
    CPrint_Band::SInParam input;
    input.channelCount = static_cast<int32_t>(GC_Helper::NetworkCommon().MacChannel_list().size());
    input.xAccDis_pixel = m_xAccDis_pixel;
    input.xLimitPosition_pixel = m_xLimitPosition_pixel;
    input.freqDiv = m_param.frequencyDivision;
    std::vector<int32_t> frameCounts;
    if (m_data2ChannelAll)
        frameCounts = m_data2ChannelAll->FrameCountOfEachFire_list();
    else
        frameCounts.push_back(band.frameCountOfFire);
    for (size_t i = 0; i < frameCounts.size(); ++i)
    {
        band.channel = static_cast<int32_t>(i);
        band.frameCountOfFire = frameCounts[i];
        if (!TarnovelHelper::PrintOneBand(false, input, band))
        {
            WaitStop(Base_Poll_ms);
            return false;
        }
    }
    return PrintData_Tail(record);
}

bool CSendPrintCmd_Base::ProcessOneBand_Move(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    const EMotorId motor = record.motorId();
    KLOG(Info) << "MoveBand:" << " motorId = " << EnumHelper::Enum2String_Eng(motor)
               << " axisPosition = " << EnumHelper::Enum2String_Eng(record.axisPosition())
               << " distance = " << record.distance() << " targetPosition = " << record.targetPosition();
    int64_t distance = 0;
    switch (record.axisPosition())
    {
    case EAxisPosition::TargetPosition:
    {
        int position = 0;
        if (!MotorPos_get(motor, position))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // An absolute target becomes a signed relative move: target 5000 from position 7000 gives
        // -2000. The subtraction runs in 64 bits because the difference of two 32-bit positions
        // may not fit in 32.
        distance = int64_t(record.targetPosition()) - position;
        break;
    }
    case EAxisPosition::Distance:
        distance = record.distance();
        break;
    default:
        KLOG(Error) << "failure";
        return false;
    }
    if (!send_step::Move_Relative(motor, distance))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::ProcessOneBand_GotoOrigin_X()
{
    KLOG_SCOPE();
    if (!Call_GotoOrigin_X(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The argument has no name and no effect: the status is left unswitched whatever the caller
// passes.
bool CSendPrintCmd_Base::Call_GotoOrigin_X(bool)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Motor2CertainPos_X::SInParam input;
    input.positionKind = 2;
    input.motorParam = profile;
    input.switchStatus = false;
    input.prepareMove = true;
    // The X_PrintReturn parameters are written to the board only after the origin move succeeded;
    // a failed move skips that write.
    if (!TarnovelHelper::Motor2CertainPos_X(false, input) ||
        !TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::X_PrintReturn))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Base::ProcessOneBand_ProcessBeforeEndMove()
{
    KLOG_SCOPE();
    return send_step::BeforeEndMove_Ready(*this);
}

// X and Y are taken from the automatic report and do not fail here, while Y2 is read from the
// board and can. Any other motor is an error, so a move to a target position is possible only for
// these three.
bool CSendPrintCmd_Base::MotorPos_get(EMotorId motor, int& position)
{
    KLOG_SCOPE();
    switch (motor)
    {
    case EMotorId::X:
        position = static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
        return true;
    case EMotorId::Y:
        position = static_cast<int>(AutoReportValue_Help::MotorPos_y());
        return true;
    case EMotorId::Y2:
        if (DCC_Helper::MotorPos_Y2_Get(position))
            return true;
        break;
    default:
        break;
    }
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Base::AutoCleanAfterOnePass(const BandInfo_Base& record)
{
    PWC_Helper::AutoClean_CompleteOnePass(record.bandData_Property_1().ScanDir_X);
    return true;
}

// B applies when the origin is on the right and the scan is not positive, or when it is not on the
// right and the scan is positive; the other two cases use A. A direction other than Positive
// counts as not positive.
int CSendPrintCmd_Base::motioncompensation_pixel_Get(EDirectionGeneral dir) const
{
    const SUVCommonParam& uv = GC_Helper::UVParam().UVCommonParam();
    const bool positive = dir == EDirectionGeneral::Positive;
    const bool useB = (m_isOriginAtRight && !positive) || (!m_isOriginAtRight && positive);
    return GC_Helper::mm_2_pixel_X(useB ? uv.motionCompensationB_mm : uv.motionCompensationA_mm);
}

// Must be called before ProcessOneBand_PrintData handles the record, while m_bandIndex still has
// this band's number. Channel 0 then uses the record's own frame count instead of the one from the
// channel list.
void CSendPrintCmd_Base::SingleChannelBand_Mark(const BandInfo_Base& record)
{
    m_singleChannelRecord = &record;
    m_singleChannelIndex = m_bandIndex;
}

// Tells beforehand whether Do_BandCmd_Process has a way to carry out the record. The motors and
// position kinds match those that MotorPos_get and ProcessOneBand_Move handle, so a new one has to
// be added in all of these places.
bool CSendPrintCmd_Base::BandInfo_IsExecutable(const BandInfo_Base& record)
{
    switch (record.type())
    {
    case EBandInfoType::PrintData:
    case EBandInfoType::GotoOrigin_X:
    case EBandInfoType::ProcessBeforeEndMove:
        return true;
    case EBandInfoType::Move:
    {
        const EMotorId motor = record.motorId();
        const EAxisPosition kind = record.axisPosition();
        return (motor == EMotorId::X || motor == EMotorId::Y || motor == EMotorId::Y2) &&
               (kind == EAxisPosition::TargetPosition || kind == EAxisPosition::Distance);
    }
    default:
        return false;
    }
}

// Does the same bookkeeping as PrintData_Tail, in the same order, but leaves m_bandIndex and the
// queued marks alone and logs nothing on failure. A false return means that the cleaning count was
// not advanced for this band.
bool CSendPrintCmd_Base::Band_Book(const BandInfo_Base& band)
{
    const CBandData::SProperty_1& property = band.bandData_Property_1();
    if (!Tessaline::PrintParam().PrintPercent_Set(property.print_progress))
        return false;
    if (!CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0))
        return false;
    PWC_Helper::AutoClean_CompleteOnePass(property.ScanDir_X);
    return true;
}
