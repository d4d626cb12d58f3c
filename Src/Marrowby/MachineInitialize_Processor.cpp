#include "MachineInitialize_Processor.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <exception>
#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMoveByDir_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EDualTubeSensorMode.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "EPrintType.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Info_PrintParam_1.h"
#include "Kelmarsh.h"
#include "Motor2Origin_tray.h"
#include "Motor2Pos_X.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"
#include "Serialize_DeviceDrive.h"
#include "TarnovelHelper.h"
#include "Tessaline.h"
#include "WriteWave_Processor.h"

namespace
{
// Head-board types the sequence treats apart.
constexpr int HeadBoard_ToshibaCE4 = 209;

bool MachInit_HeadBoard_Is(std::initializer_list<int> types)
{
    const int board = static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get());
    for (int type : types)
        if (board == type)
            return true;
    return false;
}

// The status moves from whatever it is now; a transition the status library refuses is logged only.
void MachInit_Status_To(EFallowmere to)
{
    const EFallowmere from = PS_Helper::Fallowmere_Get();
    if (!PS_Helper::Fallowmere_Status1_2_Status2(from, to))
    {
        KLOG_SCOPE();
        KLOG(Info) << "status " << static_cast<int>(from) << " -> " << static_cast<int>(to) << " refused";
    }
}

bool MachInit_IsPrintingStatus(int status)
{
    return status == static_cast<int>(EFallowmere::Printing) || status == static_cast<int>(EFallowmere::Printing_Pause);
}

bool MachInit_Zaxis_MotorDriven()
{
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    return z.zEnable && z.zAutoHeight;
}

void MachInit_PanelLanguage_Set()
{
    const ELcdMode mode = GC_Helper::LCDConfig().current_lcd_mode();
    if (static_cast<int>(mode) != 3 && static_cast<int>(mode) != 6)
        return;
    const bool english = Kelmarsh::NoneImportProperty().LanguageType_Get() == ELanguageType::English;
    DLM_Helper::DeviceSetPanelLanguage(english ? 0 : 1, 9);
}

// The drive outputs of the purge units, in list order.
std::vector<std::string> MachInit_PurgeOutputs_Get()
{
    std::vector<std::string> names;
    for (const SPurgeUnit& unit : GC_Helper::PurgeInk().PurgeUnit_list())
        names.insert(names.end(), unit.DriveNames.begin(), unit.DriveNames.end());
    return names;
}
} // namespace

MachineInitialize_Processor::MachineInitialize_Processor() = default;

MachineInitialize_Processor::~MachineInitialize_Processor()
{
    MachineInitialize_Processor::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    std::lock_guard<std::mutex> lock(m_writeWaveMutex);
    if (m_WriteWave)
    {
        m_WriteWave->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_WriteWave;
        m_WriteWave = nullptr;
    }
}

bool MachineInitialize_Processor::Initialize()
{
    KLOG_SCOPE();
    if (!CM_Helper::Callback_Add(this, &MachineInitialize_Processor::MessageBus_Proc))
    {
        KLOG(Error) << "failure: the bus callback of the machine start-up was refused";
        return false;
    }
    PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Offline, EFallowmere::Offline);
    return true;
}

bool MachineInitialize_Processor::UnInitialize()
{
    KLOG_SCOPE();
    if (!CM_Helper::Callback_Remove(this, &MachineInitialize_Processor::MessageBus_Proc))
    {
        KLOG(Error) << "failure: the bus callback of the machine start-up was not registered";
        return false;
    }
    StopAndWaitExit(CTiberonClock::Infinite);
    // A move the stop interrupted ends here too, so that nothing of the sequence is left running.
    std::unique_ptr<CustomThreadBase> child;
    {
        std::lock_guard<std::mutex> lock(m_childMutex);
        child = std::move(m_MoveChild);
    }
    if (child)
        child->StopAndWaitExit(CTiberonClock::Infinite);
    std::lock_guard<std::mutex> lock(m_writeWaveMutex);
    if (m_WriteWave)
    {
        m_WriteWave->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_WriteWave;
        m_WriteWave = nullptr;
    }
    return true;
}

void MachineInitialize_Processor::Stop()
{
    // Both under the child lock, so a child made meanwhile sees the stop (ChildMove_Set).
    std::lock_guard<std::mutex> lock(m_childMutex);
    if (m_MoveChild)
        m_MoveChild->Stop();
    CustomThreadBase::Stop();
}

bool MachineInitialize_Processor::Prepare()
{
    if (!CustomThreadBase::Prepare())
        return false;
    m_selfStop = false;
    m_State = 1;
    return true;
}

void MachineInitialize_Processor::Finally()
{
    const int state = m_State.load();
    if (!m_selfStop.load() && state != 0 && state != 25)
        Stopped_Now();
    CustomThreadBase::Finally();
}

void MachineInitialize_Processor::Stop_Self()
{
    m_selfStop = true;
    CustomThreadBase::Stop();
}

// ---- the bus ----------------------------------------------------------------------------------------------

bool MachineInitialize_Processor::MessageBus_Proc(void* context, EBrannochId id, const unsigned char* data,
                                                  unsigned int length)
{
    if (!context)
        return true;
    try
    {
        return static_cast<MachineInitialize_Processor*>(context)->BrannochProc_Internal(id, data, length);
    }
    catch (const std::exception& e)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: message " << static_cast<int>(id) << ": " << e.what();
    }
    return true;
}

bool MachineInitialize_Processor::BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length)
{
    switch (id)
    {
    case EBrannochId::UsbDevice_Arrival:
        UsbArrival();
        break;
    case EBrannochId::UsbDevice_Removal:
        UsbRemoval();
        break;
    case EBrannochId::Waveform_Write_Start:
        WaveWrite_Request();
        break;
    case EBrannochId::LcdKey_Notify:
    {
        int32_t value = 0;
        if (!data || length < sizeof value)
            break;
        std::memcpy(&value, data, sizeof value);
        if (value == 31)
            AbsorbInk_Start();
        else if (value == 32)
            AbsorbInk_Stop();
        break;
    }
    default:
        break;
    }
    return true;
}

void MachineInitialize_Processor::UsbArrival()
{
    KLOG_SCOPE();
    const int state = m_State.load();
    if (state != 0 && state != 25)
    {
        KLOG(Info) << "USB arrival ignored: the start-up runs (state " << state << ")";
        return;
    }
    DLM_Helper::SetUsbLinkStatus(false);
    DCC_Helper::UnInitialize_UsbLCDConnecting();
    StopAndWaitExit(CTiberonClock::Infinite);
    PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Offline, EFallowmere::Offline);
    KLOG(Info) << "---------USB On-Line!-------------";
    m_State = 1;
    if (!Start("Machine_Initialize"))
    {
        KLOG(Error) << "failure: the thread Machine_Initialize did not start";
        m_State = 0;
    }
}

void MachineInitialize_Processor::UsbRemoval()
{
    KLOG_SCOPE();
    DLM_Helper::SetUsbLinkStatus(false);
    DLM_Helper::ExistBoardPacket_Set(false);
    const EFallowmere current = PS_Helper::Fallowmere_Get();
    const bool waiting = current == EFallowmere::Offline || current == EFallowmere::Initializing;
    // A print that an earlier loss interrupted stays the one to restore while the machine is down.
    if (!waiting || !MachInit_IsPrintingStatus(m_StatusToRestore.load()))
    {
        m_StatusToRestore = static_cast<int>(current);
        DCC_Helper::ResetUsbMotorStatus();
    }
    if (Tessaline::PrintParam().PrintType() != EPrintType::Job_Scanning)
    {
        m_StatusToRestore = static_cast<int>(EFallowmere::Offline);
        MachInit_Status_To(EFallowmere::Printing_Cancel);
    }
    DCC_Helper::UnInitialize_UsbLCDConnecting();
    MachInit_Status_To(EFallowmere::Offline);
    KLOG(Info) << "---------USB Off-Line!-------------";
}

void MachineInitialize_Processor::WaveWrite_Request()
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Info) << "waveform write ignored: the printer is not Ready";
        return;
    }
    std::lock_guard<std::mutex> lock(m_writeWaveMutex);
    if (!m_WriteWave)
        m_WriteWave = new WriteWave_Processor();
    m_WriteWave->Wait_Exit(CTiberonClock::Infinite);
    if (!m_WriteWave->Start("WriteWave"))
        KLOG(Error) << "failure: the thread WriteWave did not start";
}

// ---- absorb ink --------------------------------------------------------------------------------------------

bool MachineInitialize_Processor::AbsorbInk_Start()
{
    KLOG_SCOPE();
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    if (status != EFallowmere::Ready && status != EFallowmere::Printing_Pause)
        return false;
    const std::vector<std::string> names = MachInit_PurgeOutputs_Get();
    if (names.empty())
        return true;
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_enable_spit = false;
    if (!GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true))
    {
        KLOG(Error) << "failure: spitting could not be stored off";
        return false;
    }
    DCC_Helper::Spit_Count_Set(0);
    CTiberonClock::Sleep_ms(500);
    // Bounded: a lost link reads as a busy tray, and this runs on the poster's thread.
    const int64_t deadline = CTiberonClock::Now_ms() + AbsorbInk_TrayWait_ms;
    while (DLM_Helper::IsMotorBusy_Tray())
    {
        if (!DLM_Helper::GetUsbLinkStatus())
        {
            KLOG(Error) << "failure: the USB link is down while the tray is awaited";
            return false;
        }
        if (CTiberonClock::Now_ms() >= deadline)
        {
            KLOG(Error) << "failure: the tray stayed busy for " << AbsorbInk_TrayWait_ms << " ms";
            return false;
        }
        CTiberonClock::Sleep_ms(50);
    }
    if (!DCC_Helper::DriveOutput(names))
    {
        KLOG(Error) << "failure: the purge outputs did not switch on";
        return false;
    }
    return true;
}

bool MachineInitialize_Processor::AbsorbInk_Stop()
{
    KLOG_SCOPE();
    const std::vector<std::string> names = MachInit_PurgeOutputs_Get();
    if (names.empty())
        return true;
    if (!DCC_Helper::DriveOutput_closeCertain(names))
    {
        KLOG(Error) << "failure: the purge outputs did not switch off";
        return false;
    }
    return true;
}

// ---- the sequence ------------------------------------------------------------------------------------------

bool MachineInitialize_Processor::OneLoop()
{
    const int state = m_State.load();
    StatePassed_Add(state);
    bool ok = false;
    switch (state)
    {
    case 1: ok = OpenUsbDevice(); break;
    case 2: ok = CheckDevInitializeDone(); break;
    case 4: ok = CheckIsPowOffOrDropLine(); break;
    case 6: ok = SerialPortExchange(); break;
    case 7: ok = BeforeHoming(); break;
    case 8: ok = MotorInit_Z_Start(true, 9); break;
    case 9: ok = MoveChild_Wait(10, "the Z rise"); break;
    case 10: ok = TrayHoming_Start(); break;
    case 11: ok = MoveChild_Wait(12, "the tray homing"); break;
    case 12: ok = MachineRepositon(); break;
    case 13: ok = MotorInit_Z_Start(false, 14); break;
    case 14: ok = MoveChild_Wait(HeadStep_Next(), "the Z lowering"); break;
    case 15: ok = UpdateWaveData(); break;
    case 16: ok = WriteWave_Wait(); break;
    case 17: ok = SetMicroJetRang(); break;
    case 18: ok = HeadTemperatures(); break;
    case 19: ok = SensorPolarities(); break;
    case 20: ok = WhiteInk_InkSupply(); break;
    case 21: ok = SensorMode_Z(); break;
    case 22: ok = InitHBPowerUp(); break;
    case 23: ok = MachineInitialize_Finish(); break;
    case 24: ok = RestoreAfterLinkLoss(); break;
    default: ok = false; break;
    }
    if (!ok)
        Failure_Path();
    return true;
}

void MachineInitialize_Processor::Failure_Path()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: the machine start-up stops in state " << m_State.load();
    m_State = 0;
    Stop_Self();
    MachInit_Status_To(Fendrake::CommonBasic().CommonData().IsDebugMode ? EFallowmere::Ready : EFallowmere::Offline);
}

bool MachineInitialize_Processor::Stopped_Now()
{
    KLOG_SCOPE();
    KLOG(Info) << "the machine start-up was stopped in state " << m_State.load();
    m_State = 0;
    return true;
}

bool MachineInitialize_Processor::Sleep_ms(uint32_t ms)
{
    return !WaitStop(ms);
}

bool MachineInitialize_Processor::Refused_Retry(const char* what)
{
    KLOG_SCOPE();
    // The wait first: a device layer that took its link down after a refusal may raise it again (relink).
    if (!Sleep_ms(Retry_Wait_ms))
        return Stopped_Now();
    if (!DLM_Helper::GetUsbLinkStatus())
    {
        KLOG(Error) << "failure: " << what << " refused and the USB link is down";
        return false;
    }
    KLOG(Info) << what << " refused; tried again";
    return true;
}

void MachineInitialize_Processor::ChildMove_Set(std::unique_ptr<CustomThreadBase> child)
{
    std::unique_ptr<CustomThreadBase> old;
    {
        std::lock_guard<std::mutex> lock(m_childMutex);
        old = std::move(m_MoveChild);
        m_MoveChild = std::move(child);
        m_childDeadline_ms = CTiberonClock::Now_ms() + Move_Bound_ms;
        // A stop that came while the child was being made reaches it here.
        if (m_MoveChild && IsStop())
            m_MoveChild->Stop();
    }
}

bool MachineInitialize_Processor::OpenUsbDevice()
{
    KLOG_SCOPE();
    MachInit_Status_To(EFallowmere::Initializing);
    DCC_Helper::UnInitialize_UsbLCDConnecting();
    DLM_Helper::MachReadyStatus_set(0);
    m_PowerUpTries = 0;
    if (!DLM_Helper::OpenUsbDevice(0))
    {
        KLOG(Error) << "---------USB Open failed!-------------";
        return false;
    }
    const unsigned char kind = DLM_Helper::USB_GetUsbInterfaceType();
    CM_Helper::post_message(EBrannochId::Usb_Interface_Kind, &kind, 1);
    KLOG(Info) << "---------USB Open suceess!-------------";
    m_State = 2;
    return true;
}

bool MachineInitialize_Processor::CheckDevInitializeDone()
{
    KLOG_SCOPE();
    if (!DLM_Helper::IsDevInitializeDone())
    {
        if (!DLM_Helper::GetUsbLinkStatus())
        {
            KLOG(Error) << "failure: the USB link is down while the board initialises";
            return false;
        }
        if (!Sleep_ms(100))
            return Stopped_Now();
        return true;
    }
    KLOG(Info) << "---------InitializeDone suceess!-------------";
    if (!Sleep_ms(500))
        return Stopped_Now();
    DLM_Helper::ControlPanelKeyCode_clear();
    if (DLM_Helper::IsMacSimulatePrinting())
    {
        const auto& texts = CC_LocalString();
        CM_Helper::post_message_Text(texts.StringConnect({402, 350}) + L"...!!");
        KLOG(Error) << "failure: the board prints in simulation";
        return false;
    }
    if (!Sleep_ms(500))
        return Stopped_Now();
    if (DLM_Helper::IsNeglectMacInitialing())
    {
        m_State = 23;
        return true;
    }
    KLOG(Info) << "---------CheckIsPowerOff!-------------";
    m_State = 4;
    return true;
}

bool MachineInitialize_Processor::CheckIsPowOffOrDropLine()
{
    KLOG_SCOPE();
    unsigned char index = 0;
    if (!DLM_Helper::GetDevPowerUPIndex(index))
    {
        KLOG(Error) << "failure: the power-up index does not read";
        return false;
    }
    // Read as the print-parameter page shows them.
    Info_PrintParam_1::SCommonData values;
    if (!Info_PrintParam_1::CommonData_get(values))
    {
        KLOG(Error) << "failure: the print-parameter values do not read";
        return false;
    }
    const int raster = values.rasterDpi;
    const int printer = values.xPrinterResolutionMax;
    const int factor = GC_Helper::LCM_get(raster, printer);
    if (factor == 0)
    {
        KLOG(Error) << "failure: no common factor of the raster resolution " << raster << " and the X printer resolution "
                    << printer;
        return false;
    }
    DLM_Helper::Posi_unit_len_set(raster / factor);
    DLM_Helper::Posi_unit_num_set(printer / factor);
    if (index == 0)
    {
        m_FullStart = true;
        m_State = 6;
        return true;
    }
    m_FullStart = m_FirstStart;
    if (MachInit_IsPrintingStatus(m_StatusToRestore.load()))
    {
        m_State = 24;
        return true;
    }
    // A copy: the list belongs to the front end's thread.
    const auto elements = Osmiral::PrintElementManager_get().PrintElement_list();
    for (const auto& element : elements)
    {
        const int status = element ? static_cast<int>(element->Status_Get()) : 0;
        if (status == static_cast<int>(EPrintElementStatus::Printing) || status == 4)
        {
            m_StatusToRestore = static_cast<int>(status == 4 ? EFallowmere::Printing_Pause : EFallowmere::Printing);
            m_State = 24;
            return true;
        }
    }
    m_State = 6;
    return true;
}

bool MachineInitialize_Processor::SerialPortExchange()
{
    KLOG_SCOPE();
    if (!DLM_Helper::SetUSB3SerialPortExchang(1))
        return Refused_Retry("the serial routing");
    if (!Sleep_ms(20))
        return Stopped_Now();
    if (!DLM_Helper::SetUSB3SerialPortExchang(1))
        return Refused_Retry("the serial routing");
    KLOG(Info) << "---------Action_Before_MachineHome!-------------";
    m_State = 7;
    return true;
}

bool MachineInitialize_Processor::BeforeHoming()
{
    KLOG_SCOPE();
    if (!Fendrake::CommonBasic().CommonData().IsemergencyTriggered)
        DLM_Helper::Triggered_Emergency_close();
    else if (DLM_Helper::Triggered_Emergency_Get())
    {
        DLM_Helper::Triggered_Emergency_clear();
        if (!Sleep_ms(100))
            return Stopped_Now();
    }
    m_State = MachInit_Zaxis_MotorDriven() ? 8 : 10;
    return true;
}

bool MachineInitialize_Processor::MotorInit_Z_Start(bool up, int next)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure: the Z move profile does not read";
        return false;
    }
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    profile.pulseCount = static_cast<int32_t>(up ? z.initRiseUp_pulse : z.initGoDown_pulse);
    SParam_MoveByDir param;
    param.motorParam = profile;
    param.motorIds = {profile.motor};
    param.generalDir = up ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    param.switchStatus = true;
    param.prepareMove = false;
    auto move = std::make_unique<MoveByDir_Z>();
    move->Create_Dir(param);
    ChildMove_Set(std::move(move));
    m_State = next;
    return true;
}

bool MachineInitialize_Processor::MoveChild_Wait(int next, const char* what)
{
    CustomThreadBase* child = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_childMutex);
        child = m_MoveChild.get();
    }
    if (child && !child->Wait_Exit(100))
        return CTiberonClock::Now_ms() < m_childDeadline_ms || MoveChild_GiveUp(what);
    if (IsStop())
        return Stopped_Now();
    ChildMove_Set(nullptr);
    m_State = next;
    return true;
}

bool MachineInitialize_Processor::MoveChild_GiveUp(const char* what)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: " << what << " has not ended within " << Move_Bound_ms << " ms; stopped";
    {
        std::lock_guard<std::mutex> lock(m_childMutex);
        if (m_MoveChild)
            m_MoveChild->Stop();
    }
    ChildMove_Set(nullptr);
    return false;
}

bool MachineInitialize_Processor::TrayHoming_Start()
{
    KLOG_SCOPE();
    auto tray = std::make_unique<Motor2Origin_tray>();
    if (!tray->Create(true, true))
    {
        KLOG(Info) << "the tray homing did not start; skipped";
        m_State = 12;
        return true;
    }
    ChildMove_Set(std::move(tray));
    m_State = 11;
    return true;
}

int MachineInitialize_Processor::HeadStep_Next() const
{
    KLOG_SCOPE();
    if (m_FullStart)
    {
        KLOG(Info) << "---------UpdateWaveDataOfPrinthead!-------------";
        return 15;
    }
    KLOG(Info) << "---------InitHBPowerUp!-------------";
    return 22;
}

bool MachineInitialize_Processor::MachineRepositon()
{
    KLOG_SCOPE();
    KLOG(Info) << "---------MachineRepositon!-------------";
    ::Motor2CertainPos_X::SInParam input{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, input.motorParam))
    {
        KLOG(Error) << "failure: the X move profile does not read";
        return false;
    }
    input.positionKind = 2; // EAxisPosition::End
    input.switchStatus = true;
    input.prepareMove = true;
    if (!TarnovelHelper::Motor2CertainPos_X(false, input))
    {
        KLOG(Error) << "failure: the carriage did not park";
        return false;
    }
    if (IsStop())
        return Stopped_Now();
    m_State = MachInit_Zaxis_MotorDriven() ? 13 : HeadStep_Next();
    return true;
}

bool MachineInitialize_Processor::UpdateWaveData()
{
    KLOG_SCOPE();
    if (MachInit_HeadBoard_Is({HeadBoard_ToshibaCE4}))
    {
        const auto& toshiba = GC_Helper::HeadSetting_Toshiba();
        DLM_Helper::DeviceSetToshibaDryRun(toshiba.ToshibaDryRun_Get());
        const int heads = std::min(GC_Helper::PrinterProperty().HeadNums_Get(), 16);
        bool selected[16] = {};
        for (int i = 0; i < heads; ++i)
            selected[i] = toshiba.headselected_get(i);
        DLM_Helper::ToshibaHeadSeleted(selected, heads);
        const int dotMode = GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_DotSizeMode];
        DLM_Helper::SetToshibaPointMode(dotMode == 1 ? 1 : 4);
    }
    // Posted first: the front end shows the write's progress view (and, not Ready, this object ignores it).
    CM_Helper::post_message(EBrannochId::Waveform_Write_Start, nullptr, 0);
    std::lock_guard<std::mutex> lock(m_writeWaveMutex);
    if (!m_WriteWave)
        m_WriteWave = new WriteWave_Processor();
    m_WriteWave->StopAndWaitExit(CTiberonClock::Infinite);
    if (!m_WriteWave->Start("WriteWave"))
        KLOG(Error) << "failure: the thread WriteWave did not start";
    m_State = 16;
    return true;
}

bool MachineInitialize_Processor::WriteWave_Wait()
{
    WriteWave_Processor* write = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_writeWaveMutex);
        write = m_WriteWave;
    }
    // The write lives until UnInitialize, which first ends this thread. It ends by itself: its wait for
    // the micro spit is bounded.
    if (write && !write->Wait_Exit(100))
    {
        if (IsStop())
            return Stopped_Now();
        return true;
    }
    if (write && write->MicroSpit_StayedOpen())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the micro spit did not close for the waveform write";
        return false;
    }
    m_State = 17;
    return true;
}

bool MachineInitialize_Processor::SetMicroJetRang()
{
    KLOG_SCOPE();
    const PWCParam_Ready_Spit spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
    const int position = GC_Helper::mm_2_pixel_X(spit.spitPosition_mm());
    const int start = (spit.pwcParam_SpitParam().spitRang_Min() + position) >> 2;
    const int end = (spit.pwcParam_SpitParam().spitRang_Max() + position) >> 2;
    if (!DLM_Helper::DeviceSetMicroRange(static_cast<unsigned short>(start), static_cast<unsigned short>(end)))
    {
        KLOG(Error) << "failure: the board refused the micro-spit range " << start << " - " << end;
        return false;
    }
    m_State = 18;
    return true;
}

bool MachineInitialize_Processor::HeadTemperatures()
{
    KLOG_SCOPE();
    if (MachInit_HeadBoard_Is({193, 194, 198, 202, 130, 132}))
    {
        const int heads = GC_Helper::PrinterProperty().HeadNums_Get();
        Temperature_Target_Write2Dev(heads);
        Temperature_Offset_Write2Dev(heads);
    }
    m_State = 19;
    return true;
}

bool MachineInitialize_Processor::SensorPolarities()
{
    KLOG_SCOPE();
    const CSerialize_SensorConfig& config = GC_Helper::SensorConfig();
    const SCertainSensorParam sensors[] = {
        config.SensorParam_ExistMedia(), config.SensorParam_ExistInk(),    config.SensorParam_OneKeyPrint(),
        config.SensorParam_MeasureHigh(), config.SensorParam_Pause(),      config.SensorParam_OnLine(),
        config.SensorParam_SafetyGate(),  config.SensorParam_LatchedPrinting(), config.SensorParam_Emergency_Get(),
    };
    for (const SCertainSensorParam& sensor : sensors)
        DLM_Helper::InPutIO_polar_set(sensor.Key.bitNumber, sensor.TriggerType);
    m_State = 20;
    return true;
}

bool MachineInitialize_Processor::WhiteInk_InkSupply()
{
    KLOG_SCOPE();
    const Serialize_DeviceDrive& drive = GC_Helper::DeviceDrive();
    const SWhiteInk_stir stir = drive.WhiteInk_stir();
    if (stir.Enable)
        DCC_Helper::DeviceWhiteInkstir(stir.Interval_s, stir.RunTime_s);
    else
        DCC_Helper::DeviceWhiteInkstir(0, 0);
    const SWhiteInk_loop loop = drive.WhiteInk_loop();
    DCC_Helper::DeviceWhiteInkloop(loop.Interval_s, loop.RunTime_s, loop.Enable);
    DLM_Helper::DeviceSetAutoOfferInk(drive.DD_CommonData().autoOfferInk);
    m_State = 21;
    return true;
}

bool MachineInitialize_Processor::SensorMode_Z()
{
    KLOG_SCOPE();
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    // The print-only flag switches the sensor off outside prints.
    const int mode = z.zEnable && !z.dualTube_PrintOnly ? z.dualTubeSensorMode : 0;
    DCC_Helper::DualTubeSensorMode_Z(static_cast<EDualTubeSensorMode>(mode));
    m_State = 22;
    return true;
}

bool MachineInitialize_Processor::InitHBPowerUp()
{
    KLOG_SCOPE();
    if (!MachInit_HeadBoard_Is({193, 194, 198}))
    {
        m_State = 23;
        return true;
    }
    if (++m_PowerUpTries > PowerUp_Tries_Max)
    {
        const auto& texts = CC_LocalString();
        CM_Helper::post_message_Text(texts.StringConnect({207, 187, 155}) + L"!!");
        KLOG(Error) << "failure: the heads did not power up in " << PowerUp_Tries_Max << " attempts";
        return false;
    }
    if (!Sleep_ms(2000))
        return Stopped_Now();
    bool powered = DLM_Helper::DeviceInitOrFreePower(1, 1);
    if (powered)
    {
        if (!Sleep_ms(500))
            return Stopped_Now();
        powered = DLM_Helper::DeviceInitOrFreePower(2, 1);
    }
    if (powered)
    {
        if (!Sleep_ms(500))
            return Stopped_Now();
        powered = DLM_Helper::DeviceInitOrFreePower(3, 1);
    }
    if (!powered)
    {
        KLOG(Info) << "head power-up attempt " << m_PowerUpTries << " failed";
        return true;
    }
    m_PowerUpTries = 0;
    m_State = 23;
    return true;
}

bool MachineInitialize_Processor::MachineInitialize_Finish()
{
    KLOG_SCOPE();
    if (!DLM_Helper::SetDevPowerUPIndex())
        return Refused_Retry("the power-up index write");
    DLM_Helper::UVIOStatusSwitch(false);
    DLM_Helper::DeviceBreaker4SW_Uv0(false);
    DLM_Helper::DeviceBreaker5SW_Uv1(false);
    DLM_Helper::ExistBoardPacket_Set(true);
    DCC_Helper::Initialize_UsbLCDConnecting();
    MachInit_PanelLanguage_Set();
    const int restore = m_StatusToRestore.load();
    if (m_FullStart && MachInit_IsPrintingStatus(restore))
    {
        // A print a power loss interrupted: its status comes back, the tray is homed and the queue emptied.
        MachInit_Status_To(static_cast<EFallowmere>(restore));
        auto tray = std::make_unique<Motor2Origin_tray>();
        CustomThreadBase* homing = tray.get();
        const bool started = tray->Create(true, false);
        ChildMove_Set(std::move(tray));
        while (started && !homing->Wait_Exit(100))
        {
            if (IsStop())
                return Stopped_Now();
            if (CTiberonClock::Now_ms() >= m_childDeadline_ms)
                return MoveChild_GiveUp("the tray homing");
        }
        ChildMove_Set(nullptr);
        Osmiral::PrintQueueManager_get().CancelAllJob();
        if (!Sleep_ms(100))
            return Stopped_Now();
        CM_Helper::post_message(EBrannochId::PowerLoss_PrintResume, nullptr, 0);
    }
    else
        MachInit_Status_To(EFallowmere::Ready);
    DLM_Helper::MachReadyStatus_set(1);
    m_FirstStart = false;
    m_State = 25;
    Stop_Self();
    return true;
}

bool MachineInitialize_Processor::RestoreAfterLinkLoss()
{
    KLOG_SCOPE();
    MachInit_Status_To(static_cast<EFallowmere>(m_StatusToRestore.load()));
    DLM_Helper::ExistBoardPacket_Set(true);
    DCC_Helper::Initialize_UsbLCDConnecting();
    MachInit_PanelLanguage_Set();
    DLM_Helper::MachReadyStatus_set(1);
    m_State = 25;
    Stop_Self();
    return true;
}

// ---- test hooks --------------------------------------------------------------------------------------------

void MachineInitialize_Processor::StatePassed_Add(int state)
{
    std::lock_guard<std::mutex> lock(m_passedMutex);
    // A state that stays for several passes (a wait, a retry) is recorded once.
    if (m_passed.empty() || m_passed.back() != state)
        m_passed.push_back(state);
}

std::vector<int> MachineInitialize_Processor::StatesPassed_Get() const
{
    std::lock_guard<std::mutex> lock(m_passedMutex);
    return m_passed;
}

void MachineInitialize_Processor::StatesPassed_Clear()
{
    std::lock_guard<std::mutex> lock(m_passedMutex);
    m_passed.clear();
}
