#pragma once
// The emulated printer of the harness and a print on it:
// - CEmulatedPrinter: the packet face (communication type 0) for the Ve styles, started as the Ve
//   senders' tests start it: the device stack on the emulator, printer status Ready, motion model on
//   with short moves, the job-sending and maintenance libraries initialised (head protection off), the
//   motor and X-axis settings a job passes its checks with, and the clock sped up.
// - Print_Run: the job in the job parameters printed through the print interface (Print_Begin of a
//   scanning job, whose print procedure makes the process of the data procedure kind), to its end, with the bus messages it posted; an optional observer
//   sees every message as it comes.
// - Packet_Decode: what the packet face recorded (band commands, frames by channel and fire, Y moves),
//   placed into the decoder from the machine's settings alone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EBrannochId.h"
#include "PipelineDecoder.h"

namespace pipeline
{
class CEmulatedPrinter
{
public:
    ~CEmulatedPrinter();
    // The machine's settings are written already. countOnly: the face keeps counts, not the data.
    bool Start(int channels, double clockFactor, bool countOnly, std::string& error);
    // The USB face (a USB3 personality, communication type 2) for the Lo styles, started as the flatbed
    // senders' tests start it: device opened, link, board-packet and machine-ready flags raised, the
    // print-data ring drained at once, the head board's jet-out total growing as a board that fired
    // every byte of a fire of `fireBytes`. countOnly: the data sink keeps counts, not the data.
    bool Start_Usb(int fireBytes, double clockFactor, bool countOnly, std::string& error);
    // The same on the emulator as a program run on it finds it: chosen by PRINTER_EMULATOR=1 (no backend
    // chosen before in the process), not reset, so set up by the driver kit as for the program.
    bool Start_UsbAsProgram(int fireBytes, double clockFactor, std::string& error);
    void Stop();

private:
    bool Usb_Begin(int fireBytes, double clockFactor, bool countOnly, bool asProgram, std::string& error);
    bool Jobs_Start(std::string& error);
    bool m_started = false;
    bool m_usb = false;
};

struct SPrintResult
{
    bool ended = false;              // the print process ended within the bound
    std::vector<int> messages;       // bus message numbers, in order
    std::vector<std::string> protocolErrors;
    std::string errorLog;            // the Error channel's lines when the print failed
    int64_t firstBandPrinted_ns = -1; // from the print's start to its first printed band (message 11)
    // The class of the process the print interface made: "RipFile_Process_Normal", "_Lo1", "_Lo2",
    // another class's mangled name, or empty when none was held after Print_Begin.
    std::string processClass;

    bool Has(EBrannochId id) const;
    // Message 10 (job complete) and 14 (print process end) came, nothing else went wrong.
    bool Complete() const;
};

using MessageObserver = std::function<void(EBrannochId id, const unsigned char* data, unsigned length)>;

// Prints the job through the print interface, polled every 100 ms of the clock; the emulated printer is started. abortAt: the print is aborted once that
// message has been posted (0: never).
SPrintResult Print_Run(const MessageObserver& observer = nullptr, uint32_t bound_ms = 600000,
                       EBrannochId abortAt = EBrannochId(0));

// The Error channel's lines so far (the log files' own header lines left out).
std::string ErrorLog_Text();

// The packet face's record of the job placed into the decoder; false with the reason when the record
// does not fit the machine.
bool Packet_Decode(CDecoder& decoder, const SMachine& machine, std::string& error);

// The USB face's record of the job placed into the decoder: each band's data from the sink's transfers
// split at each data tail of three zero-length packets (empty pieces skipped), its fire count, X start
// and scan direction from the pass the head board was armed for, its Y from the Y moves before it. Kinds
// 11, 13 and 14 give bands of 1-bit fires, eight to a line; kind 12 gives frames of 16-bit slots holding
// each unit's turned 2-bit lines.
bool Usb_Decode(CDecoder& decoder, const SMachine& machine, std::string& error);
} // namespace pipeline
