#include "PipelinePrinter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <typeinfo>

#include "AutoPacket_Parser.h"
#include "BLW_Helper.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DLM_Helper.h"
#include "DCC_Helper.h"
#include "DDL_Helper.h"
#include "Dravik_Global.h"
#include "EmuMotion.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "Mirrowen.h"
#include "CPrintProcedure.h"
#include "Print_Process_Base.h"
#include "RipFile_Process_Lo1.h"
#include "RipFile_Process_Lo2.h"
#include "RipFile_Process_Normal.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelineDriver.h"
#include "Serialize_MapId.h"

namespace pipeline
{
namespace
{
CEmuPrinter& Emu()
{
    return CEmuPrinter::Instance();
}


bool Settings_ForJobs(std::string& error)
{
    const std::pair<EMotorParamType, EMotorId> records[] = {
        {EMotorParamType::X_Origin, EMotorId::X},     {EMotorParamType::X_Clean, EMotorId::X},
        {EMotorParamType::Y_Move, EMotorId::Y},       {EMotorParamType::Y_Origin, EMotorId::Y},
        {EMotorParamType::Tray_Move, EMotorId::Tray}, {EMotorParamType::Tray_Origin, EMotorId::Tray},
        {EMotorParamType::Z_Move, EMotorId::Z},       {EMotorParamType::Z_Origin, EMotorId::Z},
        {EMotorParamType::Wiper_Origin, EMotorId::Wiper},
    };
    bool ok = true;
    for (const auto& [type, motor] : records)
        ok = GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, true) && ok;
    ok = GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 5000, 500, 0, 10}, true) && ok;
    ok = GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_PrintReturn, {EMotorId::X, 8000, 800, 0, 10}, true) &&
         ok;
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xAccDis_mm = 10.0f;
    x.Origin_mm = 50.0f;
    x.xLimitPos_mm = 100000.0f;
    ok = GC_Helper::AxisParam().AxisCommon_x_Set(x, true) && ok;
    if (!ok)
        error = "motor or X-axis settings refused";
    return ok;
}

std::vector<SBrannochMessage> g_none;
} // namespace

CEmulatedPrinter::~CEmulatedPrinter()
{
    Stop();
}

bool CEmulatedPrinter::Start(int channels, double clockFactor, bool countOnly, std::string& error)
{
    if (channels < 1 || channels > 8)
    {
        error = "1 to 8 data channels";
        return false;
    }
    if (!Settings_ForJobs(error))
        return false;
    CTiberonClock::SpeedFactor_Set(clockFactor);
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.CommunicationType = ECommunicationType::NetWork;
    Fendrake::CommonBasic().CommonData(data, false);
    std::vector<SMacChannel> list;
    for (int c = 0; c < channels; ++c)
        list.push_back({static_cast<EMacAddress>(c + 1), "emu" + std::to_string(c)});
    GC_Helper::NetworkCommon().MacChannel_list_Set(list, false);
    SEmuPersonality personality;
    personality.Controller = EEmuController::PacketLink;
    personality.PacketChannels = uint8_t(channels);
    personality.PacketHeadBoards = 1;
    Emu().Reset(personality);
    Emu().PrintFrames_CountOnly_Set(countOnly);
    // The USB layer too: left to choose at a first use, it would take PRINTER_EMULATOR from the
    // environment and set the printer up as for a program (no records).
    CyBackend_Select(ECyBackendKind::Emulator);
    if (!DDL_Helper::IsInitialized() && !DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator))
    {
        error = "the emulator back end cannot be selected";
        return false;
    }
    if (!DCC_Helper::Initialize())
    {
        error = "the device stack does not start";
        return false;
    }
    m_started = true;
    for (int c = 0; c < channels; ++c)
    {
        unsigned value = 0;
        bool answered = false;
        for (int attempt = 0; attempt < 50 && !answered; ++attempt)
            answered = DDL_Helper::Reg_Read(uint8_t(c), EBoardType(1), 0, RegMain_Version, value);
        if (!answered)
        {
            error = "channel " + std::to_string(c) + " never answered";
            return false;
        }
    }
    Emu().PacketRecords_Clear();
    return Jobs_Start(error);
}

bool CEmulatedPrinter::Start_Usb(int fireBytes, double clockFactor, bool countOnly, std::string& error)
{
    return Usb_Begin(fireBytes, clockFactor, countOnly, false, error);
}

bool CEmulatedPrinter::Start_UsbAsProgram(int fireBytes, double clockFactor, std::string& error)
{
    return Usb_Begin(fireBytes, clockFactor, true, true, error);
}

bool CEmulatedPrinter::Usb_Begin(int fireBytes, double clockFactor, bool countOnly, bool asProgram, std::string& error)
{
    if (!Settings_ForJobs(error))
        return false;
    // The motor records the flatbed steps read beyond the maintenance ones.
    const std::pair<EMotorParamType, EMotorId> records[] = {
        {EMotorParamType::X_PrintPass, EMotorId::X},
        {EMotorParamType::X_Limit, EMotorId::X},
        {EMotorParamType::Y2_Origin, EMotorId::Y2},
    };
    for (const auto& [type, motor] : records)
        if (!GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, true))
        {
            error = "motor settings refused";
            return false;
        }
    CTiberonClock::SpeedFactor_Set(clockFactor);
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.CommunicationType = ECommunicationType::USB3;
    Fendrake::CommonBasic().CommonData(data, false);
    if (asProgram)
    {
        // The driver kit's own choice, as a program run with PRINTER_EMULATOR=1 makes it: the emulator at
        // power-on (its default machine), counting its print data only and keeping no records.
        ::setenv("PRINTER_EMULATOR", "1", 1);
        if (CyBackend_Kind() != ECyBackendKind::Emulator)
        {
            error = "PRINTER_EMULATOR=1 did not choose the emulated printer (a backend was chosen before)";
            return false;
        }
    }
    else
    {
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset(SEmuPersonality{EEmuController::Usb3, EEmuRegisterMap::Default});
        Emu().BulkSink_CountOnly_Set(countOnly);
    }
    Emu().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    Emu().HeadJetOut_WordsPerFire_Set(uint32_t(std::max(1, fireBytes / 2)));
    m_usb = true;
    if (!DCC_Helper::Initialize())
    {
        error = "the device stack does not start";
        return false;
    }
    m_started = true;
    if (!DLM_Helper::OpenUsbDevice(0))
    {
        error = "the USB device does not open";
        return false;
    }
    DLM_Helper::SetUsbLinkStatus(true);
    DLM_Helper::ExistBoardPacket_Set(true);
    DLM_Helper::MachReadyStatus_set(1);
    Emu().Records_Clear();
    // The third flatbed class's start-print check waits for a feeding line: its link and start signals
    // are up, as a line ready with the next board.
    if (EPrinterStyle(GC_Helper::DPConfig().CommonData().PrinterStyle) == EPrinterStyle::Lo03)
        Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::LinkSignal, 0, true},
                                    {{EEmuWhen::ClockMs, 0}, EEmuUsbInput::StartPrintSignal, 0, true}});
    return Jobs_Start(error);
}

bool CEmulatedPrinter::Jobs_Start(std::string& error)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    CEmuMotion::Instance().Enable(true);
    for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Y2, EEmuAxis::Z, EEmuAxis::Tray, EEmuAxis::Wiper})
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
        fixture.MoveTime_ms = 5;
        CEmuMotion::Instance().Fixture_Set(axis, fixture);
    }
    CEmuMotion::Instance().Moves_Clear();
    if (!JDC_Helper::Initialize() || !PWC_Helper::Initialize() || !PWC_Helper::HeadProtect_Stop())
    {
        error = "the job-sending or maintenance library does not start";
        return false;
    }
    return true;
}

void CEmulatedPrinter::Stop()
{
    if (!m_started)
        return;
    m_started = false;
    PWC_Helper::HeadProtect_Stop();
    JDC_Helper::UnInitialize();
    PWC_Helper::UnInitialize();
    Dravik_Global::Layers_Reset();
    DCC_Helper::UnInitialize();
    CEmuMotion::Instance().Enable(false);
    if (m_usb)
    {
        m_usb = false;
        DLM_Helper::MachReadyStatus_set(0);
        DLM_Helper::ExistBoardPacket_Set(false);
        DLM_Helper::SetUsbLinkStatus(false);
        Emu().Reset();
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.CommunicationType = ECommunicationType::NetWork;
        Fendrake::CommonBasic().CommonData(data, false);
    }
}

bool SPrintResult::Has(EBrannochId id) const
{
    return std::find(messages.begin(), messages.end(), int(id)) != messages.end();
}

bool SPrintResult::Complete() const
{
    return ended && Has(EBrannochId::Job_Complete) && Has(EBrannochId::PrintProcess_End) && protocolErrors.empty();
}

namespace
{
struct CObserverHook
{
    static bool OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
    {
        auto* self = static_cast<CObserverHook*>(context);
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->messages.push_back(int(id));
            if (id == self->abortAt)
                self->abortDue = true;
            if (id == EBrannochId::Band_Complete && self->firstBand_ns < 0)
                self->firstBand_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::steady_clock::now() - self->start)
                                         .count();
        }
        if (self->observer)
            self->observer(id, data, length);
        return true;
    }
    MessageObserver observer;
    std::mutex mutex;
    std::vector<int> messages;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int64_t firstBand_ns = -1;
    EBrannochId abortAt = EBrannochId(0);
    std::atomic<bool> abortDue{false};
};

std::string ErrorLog()
{
    std::string text;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Log" / "Error", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line.find("File Log") == std::string::npos)
                text += line + "\n";
    }
    return text;
}
} // namespace

std::string ErrorLog_Text()
{
    return ErrorLog();
}

namespace
{
// The class of the process the print procedure holds, read under its lock.
std::string PipelinePrinter_HeldClass()
{
    CPrintProcedure& procedure = CPrintProcedure::Instance();
    std::lock_guard<boost::recursive_mutex> lock(procedure.Mutex());
    Print_Process_Base* process = procedure.Process_Get();
    if (process == nullptr)
        return std::string();
    const std::type_info& type = typeid(*process);
    if (type == typeid(RipFile_Process_Normal))
        return "RipFile_Process_Normal";
    if (type == typeid(RipFile_Process_Lo1))
        return "RipFile_Process_Lo1";
    if (type == typeid(RipFile_Process_Lo2))
        return "RipFile_Process_Lo2";
    return type.name();
}
} // namespace

SPrintResult Print_Run(const MessageObserver& observer, uint32_t bound_ms, EBrannochId abortAt)
{
    SPrintResult result;
    CObserverHook hook;
    hook.observer = observer;
    hook.abortAt = abortAt;
    CM_Helper::Callback_Add(&hook, &CObserverHook::OnMessage);
    // As the queue threads print: the job in the print parameters, its process made by the print
    // interface, polled every 100 ms of the clock, then released.
    if (Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr))
    {
        result.processClass = PipelinePrinter_HeldClass();
        // The abort goes from here, not from the thread that posted the message.
        const int64_t deadline = CTiberonClock::Now_ms() + int64_t(bound_ms);
        bool aborted = false;
        while (!(result.ended = Mirrowen::Print_WaitExit(0)) && CTiberonClock::Now_ms() < deadline)
        {
            if (!aborted && hook.abortDue.load())
                aborted = Mirrowen::Print_Abort();
            CTiberonClock::Sleep_ms(100);
        }
        if (!result.ended)
        {
            Mirrowen::Print_Abort();
            Mirrowen::Print_WaitExit(bound_ms);
        }
        Mirrowen::Print_End();
    }
    CM_Helper::Callback_Remove(&hook, &CObserverHook::OnMessage);
    {
        std::lock_guard<std::mutex> lock(hook.mutex);
        result.messages = hook.messages;
        result.firstBandPrinted_ns = hook.firstBand_ns;
    }
    result.protocolErrors = Emu().ProtocolErrors_Get();
    if (!result.Complete())
        result.errorLog = ErrorLog();
    return result;
}

namespace
{
// Printer X back to job columns: the origin in printer pixels (its millimetres at the printer's X
// resolution, rounded to the nearest pixel, halves away from zero); job column c of a left-origin machine
// lies at origin + bidirectional value + (width - c) x printer pixels per column (the job runs from the
// origin's far side; the bidirectional value moves the left-to-right passes), of a right-origin one at
// origin + c x printer pixels per column.
class CColumns
{
public:
    CColumns(const SMachine& machine, int width)
        : m_printerResolution(GC_Helper::Resolution().XPrinterResolution_Max_Get()),
          m_perColumn(m_printerResolution / machine.xResolution),
          m_origin(std::llround(double(GC_Helper::AxisParam().AxisCommon_x().Origin_mm) * m_printerResolution / 25.4)),
          m_originLeft(GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X(1)), m_width(width)
    {
    }
    int PrinterResolution() const { return m_printerResolution; }
    bool OriginLeft() const { return m_originLeft; }
    // The job column fired at printer position `position` by fire steps of `step` printer pixels; -1
    // between columns.
    int64_t Of(int64_t position, int64_t step) const
    {
        const int64_t bidir = int64_t(SMachine::kBidirFireSteps) * step;
        const int64_t offset = m_originLeft ? m_origin + bidir + int64_t(m_width) * m_perColumn - position
                                            : position - m_origin;
        return offset % m_perColumn == 0 ? offset / m_perColumn : -1;
    }

private:
    int m_printerResolution;
    int m_perColumn;
    int64_t m_origin;
    bool m_originLeft;
    int m_width;
};
} // namespace

bool Packet_Decode(CDecoder& decoder, const SMachine& machine, std::string& error)
{
    const SDecodeShape& shape = decoder.Shape();
    const std::vector<int32_t> widths = GC_Helper::DPOption().DataWidth_Channel_list();
    const int dataWidth = GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_DataWidth];
    const int fireBytes = shape.FireBytes();
    const int lineBytes = shape.nozzlesPerUnit * shape.dataWidth / 8;
    const int lines = fireBytes / lineBytes;
    if (widths.empty() || dataWidth <= 0)
    {
        error = "no data channels in the settings";
        return false;
    }
    const CColumns columns(machine, shape.width);
    const bool originLeft = columns.OriginLeft();
    const int fire = std::min(machine.xResolution, GC_Helper::Resolution().XFireResolution_Max_Get().CurValue);
    const int xStep = columns.PrinterResolution() / fire;
    std::vector<std::vector<SEmuBandCommand>> commands(widths.size());
    for (const SEmuBandCommand& command : Emu().BandCommands_Get(-1))
        if (command.Accepted && command.Channel >= 0 && size_t(command.Channel) < widths.size())
            commands[size_t(command.Channel)].push_back(command);
    std::vector<std::vector<SEmuPrintBand>> data(widths.size());
    for (size_t c = 0; c < widths.size(); ++c)
        data[c] = Emu().PrintBands_Get(int(c));
    const size_t bands = commands[0].size();
    for (size_t c = 0; c < widths.size(); ++c)
        if (commands[c].size() != bands || data[c].size() < bands)
        {
            error = "channel " + std::to_string(c) + ": " + std::to_string(commands[c].size()) + " band commands and " +
                    std::to_string(data[c].size()) + " bands of data, channel 0 " + std::to_string(bands);
            return false;
        }
    // A clear of the records keeps the band then in progress: data before the commands' bands is older.
    for (size_t c = 0; c < widths.size(); ++c)
        data[c].erase(data[c].begin(), data[c].end() - int64_t(bands));
    // Y: each colour group's first move, then each band's step. The motion record holds an X move per
    // band, each followed by its band's Y step where the step is not 0; any other Y move starts a colour
    // group at the next band, whose rows count from where the previous group's last step left the medium.
    // A style that prints without a first move starts with the head's first row on the job's first row.
    std::vector<int64_t> firstMoves(1, 0); // per group
    std::vector<size_t> firstBands(1, 0);  // per group: its first band
    bool moved = false;
    size_t bandMoves = 0;
    bool stepDue = false; // the last band's Y step is still to come
    for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
    {
        if (move.Axis == EEmuAxis::X && move.Kind == EEmuMoveKind::Band)
        {
            if (bandMoves >= bands)
            {
                error = "more X band moves than the " + std::to_string(bands) + " band commands";
                return false;
            }
            stepDue = commands[0][bandMoves].YStep != 0;
            ++bandMoves;
            continue;
        }
        if (move.Axis != EEmuAxis::Y)
            continue;
        if (stepDue && move.Kind == EEmuMoveKind::Relative && move.Pulses == commands[0][bandMoves - 1].YStep &&
            (move.Direction == 1) == (commands[0][bandMoves - 1].YDirection == 1))
        {
            stepDue = false;
            continue;
        }
        if (bandMoves >= bands)
            continue; // the job's end
        if (firstBands.back() != bandMoves)
        {
            firstMoves.push_back(0);
            firstBands.push_back(bandMoves);
        }
        firstMoves.back() += move.Direction * move.Pulses;
        moved = true;
    }
    if (!moved)
        firstMoves[0] = int64_t(shape.Window()) * SMachine::kPulsesPerPixel;
    // The job space before the job moves the medium, not the job's rows.
    firstMoves[0] -= machine.JobSpace_Pulses();
    if (firstMoves.size() > size_t(shape.groups))
    {
        error = std::to_string(firstMoves.size()) + " colour groups moved to, the machine has " +
                std::to_string(shape.groups);
        return false;
    }
    int64_t y = firstMoves[0];
    int64_t groupOrigin = 0;
    int group = 0;
    std::vector<uint8_t> whole(static_cast<size_t>(fireBytes), 0);
    for (size_t b = 0; b < bands; ++b)
    {
        if (size_t(group) + 1 < firstBands.size() && firstBands[size_t(group) + 1] == b)
        {
            ++group;
            groupOrigin = y;
            y += firstMoves[size_t(group)];
        }
        const SEmuBandCommand& command = commands[0][b];
        const int64_t top = (y - groupOrigin) / SMachine::kPulsesPerPixel - shape.Window();
        // Each channel's fires, reassembled from its frames.
        std::vector<std::vector<uint8_t>> channelFires(widths.size());
        std::vector<int> parts(widths.size());
        int offset = 0;
        for (size_t c = 0; c < widths.size(); ++c)
        {
            parts[c] = lineBytes * widths[c] / dataWidth;
            offset += widths[c];
            const int channelFire = parts[c] * lines;
            const uint32_t perFire = commands[c][b].FramesPerFire;
            std::vector<uint8_t>& bytes = channelFires[c];
            bytes.assign(size_t(channelFire) * command.FireCount, 0);
            for (int f = 0; f < command.FireCount; ++f)
            {
                size_t at = size_t(f) * channelFire;
                const size_t end = at + channelFire;
                for (uint32_t k = 0; k < perFire && at < end; ++k)
                {
                    const auto frame = data[c][b].Frames.find(uint32_t(f) * perFire + k);
                    if (frame == data[c][b].Frames.end())
                    {
                        error = "band " + std::to_string(b) + " channel " + std::to_string(c) + ": frame " +
                                std::to_string(f * perFire + k) + " missing";
                        return false;
                    }
                    const size_t take = std::min(frame->second.size(), end - at);
                    std::copy_n(frame->second.begin(), take, bytes.begin() + int64_t(at));
                    at += take;
                }
            }
        }
        if (offset != dataWidth)
        {
            error = "channel widths do not add up to the data width";
            return false;
        }
        const bool left2Right = command.XDirection == 1;
        const bool away = left2Right == originLeft;
        for (int f = 0; f < command.FireCount; ++f)
        {
            for (int l = 0; l < lines; ++l)
            {
                size_t at = size_t(l) * lineBytes;
                for (size_t c = 0; c < widths.size(); ++c)
                {
                    const uint8_t* from = channelFires[c].data() + size_t(f) * parts[c] * lines + size_t(l) * parts[c];
                    std::copy_n(from, parts[c], whole.begin() + int64_t(at));
                    at += size_t(parts[c]);
                }
            }
            const int64_t position = away ? int64_t(command.XStart) + int64_t(f + 1) * xStep
                                          : int64_t(command.XStart) + int64_t(command.FireCount - 1 - f) * xStep;
            decoder.Fire(group, whole.data(), columns.Of(position, xStep), top);
        }
        y += (command.YDirection == 1 ? 1 : -1) * int64_t(command.YStep);
    }
    return true;
}

namespace
{
// The sink's transfers split at each data tail (three zero-length packets in a row); empty pieces
// (a tail sent with no band before it) are skipped.
std::vector<std::vector<uint8_t>> Usb_Bands()
{
    std::vector<std::vector<uint8_t>> bands;
    std::vector<uint8_t> piece;
    int empties = 0;
    for (const std::vector<uint8_t>& transfer : Emu().BulkSink_Transfers())
    {
        if (!transfer.empty())
        {
            empties = 0;
            piece.insert(piece.end(), transfer.begin(), transfer.end());
            continue;
        }
        if (++empties < 3)
            continue;
        empties = 0;
        if (!piece.empty())
            bands.push_back(std::move(piece));
        piece.clear();
    }
    return bands;
}
// Where a unit slot's nozzle lies in a line of a flatbed band (B bytes per unit line, W slots): kind 11
// puts the slots one after the other; kind 13 spreads a slot over every fourth byte pair, the first half
// of the slots in the first pair of each four bytes and the second half in the second; kind 14 spreads a
// slot over every fourth byte, slot m at quarter m / (W / 4) of each four bytes.
int64_t Lo_Byte(int kind, int64_t slot, int64_t nozzle, int64_t B, int64_t W)
{
    switch (kind)
    {
    case 13:
    {
        const int64_t h = W / 2;
        return 2 * B * (slot % h) + (slot / h != 0 ? 2 : 0) + 4 * (nozzle / 2) + nozzle % 2;
    }
    case 14:
    {
        const int64_t q = W / 4;
        return 4 * B * (slot % q) + slot / q + 4 * nozzle;
    }
    default:
        return slot * B + nozzle;
    }
}

// Fire f of a flatbed band back in the fire layout the decoder takes. The board holds the band turned:
// each line carries 8 fires, one bit each of every unit slot's nozzles, the byte's pixels in the job's
// order: a left-to-right pass (positive) fires the line's pixels from the lowest bit up, a
// right-to-left pass from the highest down.
void Lo_Fire(const SDecodeShape& shape, int kind, const uint8_t* band, uint32_t f, bool positive,
             std::vector<uint8_t>& fire)
{
    const int slots = shape.dataWidth;
    const int nozzles = shape.nozzlesPerUnit;
    const size_t lineBytes = size_t(slots) * size_t(nozzles);
    const uint8_t* line = band + size_t(f / 8) * lineBytes;
    const int shift = positive ? int(f % 8) : 7 - int(f % 8);
    std::fill(fire.begin(), fire.end(), 0);
    for (int s = 0; s < slots; ++s)
        for (int n = 0; n < nozzles; ++n)
            if ((line[Lo_Byte(kind, s, n, nozzles, slots)] >> shift) & 1)
            {
                const int64_t position = int64_t(n) * shape.dataWidth + s;
                fire[size_t(position / 8)] |= uint8_t(0x80 >> (position % 8));
            }
}

// Kind 12's board band: frames of F 16-bit slots (F the data width), the unit of map id s owning bytes
// 2s and 2s + 1 of every frame, its bytes two a frame in their own order; so its turned lines, one a
// fire of H / 4 bytes (H nozzles), follow each other across the frames. A turned line holds the high
// bits of the unit's nozzle rows, then their low bits; the rows run backwards when the unit's direction
// is 2 and the colour group's Y direction 1, or when neither is.
std::vector<bool> Lo2_RowsReversed(int slots)
{
    std::vector<bool> reversed(size_t(slots), false);
    const std::vector<CColorGroupInfo>& groups = GC_Helper::ColorGroup().ItemInfo_list();
    const bool yForward = groups.empty() || int(groups.front().Attribute.YPrintDir) == 1;
    for (const SCartUnit& unit : GC_Helper::CartUnit().ItemInfo_list())
    {
        const int slot = GC_Helper::MapId().UnitId_2_MapId(unit.unitId);
        if (slot >= 0 && slot < slots)
            reversed[size_t(slot)] = (int(unit.unitDir) == 2) == yForward;
    }
    return reversed;
}

// Fire f of a kind 12 band back in the decoder's layout: two lines per fire, high bits first.
void Lo2_Fire(const SDecodeShape& shape, const uint8_t* band, uint32_t f, const std::vector<bool>& reversed,
              std::vector<uint8_t>& fire)
{
    const int slots = shape.dataWidth;
    const int nozzles = shape.nozzlesPerUnit;
    const int64_t turnedBytes = nozzles / 4;
    const size_t planeBytes = size_t(nozzles) * size_t(slots) / 8;
    std::fill(fire.begin(), fire.end(), 0);
    for (int s = 0; s < slots; ++s)
        for (int t = 0; t < 2 * nozzles; ++t)
        {
            const int64_t k = int64_t(f) * turnedBytes + t / 8; // byte of the unit's data
            if (!((band[size_t((k / 2 * slots + s) * 2 + k % 2)] >> (7 - t % 8)) & 1))
                continue;
            const int row = t % nozzles;
            const int64_t position = int64_t(reversed[size_t(s)] ? nozzles - 1 - row : row) * slots + s;
            fire[size_t(t / nozzles) * planeBytes + size_t(position / 8)] |= uint8_t(0x80 >> (position % 8));
        }
}
} // namespace

bool Usb_Decode(CDecoder& decoder, const SMachine& machine, std::string& error)
{
    const SDecodeShape& shape = decoder.Shape();
    const int fireBytes = shape.FireBytes();
    const CColumns columns(machine, shape.width);
    const std::vector<std::vector<uint8_t>> bands = Usb_Bands();
    const std::vector<SEmuPassRecord> passes = Emu().HeadPasses_Get();
    std::vector<SEmuMotorMove> moves;
    for (const SEmuMotorMove& move : Emu().MotorMoves_Get())
        if (move.Motor == EEmuMotor::Y0)
            moves.push_back(move);
    const bool turned = machine.kind == 12;
    if (turned && (shape.byPixel || shape.boardBits != 2 || shape.nozzlesPerUnit % 8 != 0))
    {
        error = "kind 12 decodes 2-bit bands by unit, of units of a multiple of 8 nozzles";
        return false;
    }
    if (!turned && (shape.byPixel || shape.boardBits != 1))
    {
        error = "the flatbed decoding takes 1-bit bands by unit";
        return false;
    }
    const std::vector<bool> reversed = turned ? Lo2_RowsReversed(shape.dataWidth) : std::vector<bool>();
    if (bands.size() != passes.size())
    {
        error = std::to_string(bands.size()) + " bands of data and " + std::to_string(passes.size()) + " passes";
        return false;
    }
    size_t nextMove = 0;
    int64_t y = 0;
    for (size_t b = 0; b < bands.size(); ++b)
    {
        const SEmuPassRecord& pass = passes[b];
        // A move started before the pass was armed has ended before it (the sender arms after the move).
        while (nextMove < moves.size() && moves[nextMove].StartMs < pass.ArmedMs)
        {
            y += int64_t(moves[nextMove].Direction) * moves[nextMove].Run;
            ++nextMove;
        }
        // Each line of a kind 11, 13 or 14 band holds 8 fires of one bit; kind 12 takes a fire's bytes.
        const uint64_t lineBytes = uint64_t(shape.dataWidth) * uint64_t(shape.nozzlesPerUnit);
        const uint64_t needed = turned ? uint64_t(pass.FireCount) * uint64_t(fireBytes)
                                       : (uint64_t(pass.FireCount) + 7) / 8 * lineBytes;
        if (bands[b].size() < needed)
        {
            error = "band " + std::to_string(b) + ": " + std::to_string(bands[b].size()) + " bytes for " +
                    std::to_string(pass.FireCount) + " fires of " + std::to_string(fireBytes);
            return false;
        }
        const int64_t top = y / SMachine::kPulsesPerPixel - shape.Window();
        std::vector<uint8_t> fire(size_t(fireBytes), 0);
        for (uint32_t f = 0; f < pass.FireCount; ++f)
        {
            const int64_t step = int64_t(pass.Step);
            // The board fires one step past the firing start, then every step in the pass's direction, the
            // last fire at the pass end (either direction alike).
            const int64_t position = pass.Positive ? int64_t(pass.FireStart) + int64_t(f + 1) * step
                                                   : int64_t(pass.FireStart) - int64_t(f + 1) * step;
            const int64_t x = columns.Of(position, step);
            if (turned)
                Lo2_Fire(shape, bands[b].data(), f, reversed, fire);
            else
                Lo_Fire(shape, machine.kind, bands[b].data(), f, pass.Positive, fire);
            decoder.Fire(0, fire.data(), x, top);
        }
    }
    return true;
}
} // namespace pipeline
