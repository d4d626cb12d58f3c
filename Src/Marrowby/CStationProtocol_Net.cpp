/*
 * Answers one station command code at a time from the printer helpers and packs the answer behind
 * the echoed code. For pause, resume, cancel and clean the second word is 0 when the call
 * succeeded and 1 when it did not.
 */
#include "CStationProtocol_Net.h"

#include <cstring>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "Mirrowen.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "SSocketPacketData.h"

namespace
{
CStationProtocol_Net::SResult StationNet_Reply(uint32_t code, const void* data)
{
    CStationProtocol_Net::SResult result;
    result.outcome = CStationProtocol_Net::EOutcome::Send;
    // Both halves are copied in the host's own byte order, so on a little-endian machine code 5
    // starts with the bytes 05 00 00 00. The data pointer must lead to at least 4 readable bytes.
    std::memcpy(result.reply.data(), &code, 4);
    std::memcpy(result.reply.data() + 4, data, 4);
    return result;
}

CStationProtocol_Net::SResult StationNet_Word(uint32_t code, uint32_t word)
{
    return StationNet_Reply(code, &word);
}

CStationProtocol_Net::SResult StationNet_Silent()
{
    return {CStationProtocol_Net::EOutcome::Silent, {}};
}
} // namespace

CStationProtocol_Net::SResult CStationProtocol_Net::Request_Handle(uint32_t code)
{
    KLOG_SCOPE();
    const bool offline = PS_Helper::Fallowmere_Get() == EFallowmere::Offline;
    switch (static_cast<ECommand_External>(code))
    {
    case ECommand_External::ErrorCode:
        return StationNet_Word(code, 0);
    case ECommand_External::Fallowmere:
        return StationNet_Word(code, static_cast<uint32_t>(PS_Helper::Fallowmere_Get()));
    case ECommand_External::Print_Pause:
        return StationNet_Word(code, Mirrowen::Print_Pause() ? 0 : 1);
    case ECommand_External::Print_Resume:
        return StationNet_Word(code, Mirrowen::Print_Resume() ? 0 : 1);
    case ECommand_External::Print_Cancel:
        return StationNet_Word(code, Mirrowen::Print_Abort() ? 0 : 1);
    case ECommand_External::GetPosition_Y: {
        // Silence, because the station could not tell a number sent now from a real position.
        if (offline)
            return StationNet_Silent();
        const float mm = GC_Helper::pulse_2_mm_Y(static_cast<int>(AutoReportValue_Help::MotorPos_y()));
        // The float travels as its raw bits, not as an integer: 1.0 mm goes out as 0x3F800000.
        return StationNet_Reply(code, &mm);
    }
    case ECommand_External::Status_MotorBusy_Y:
        if (offline)
            return StationNet_Silent();
        return StationNet_Word(code, AutoReportValue_Help::IsMotorBusy_Y() ? 1 : 0);
    case ECommand_External::Clean: {
        bool started = false;
        // Cleaning starts only from a paused print; in any other status the reply is 1 and nothing
        // is called.
        if (PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause)
            started = PWC_Helper::MultipleOperation(true, EPwcCleanType::Operator_2, 0, EFallowmere::Clean, true);
        return StationNet_Word(code, started ? 0 : 1);
    }
    case ECommand_External::Main_Board_Sensor:
        if (offline)
            return StationNet_Silent();
        return StationNet_Word(code, AutoReportValue_Help::MainBoardSensor());
    default:
        KLOG(Error) << "failure: command code " << code;
        return {EOutcome::Drop, {}};
    }
}
