// The packet face of the emulated printer: the boards of the packet generation. Each data channel
// reaches one main board (with its motion board and PacketHeadBoards head boards); every board has
// 32-bit registers and EEPROM parameters (0x80000000 + n). Packets are decoded against
// EmuPacketWire.h; what the boards send back waits in one outbox, in the order it falls due.
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "EmuPacketFace.h"
#include "EmuPacketWire.h"
#include "EmuRecords.h"

namespace W = EmuPacketWire;

namespace
{
// Names one board and serves as the key of the register maps. The defaulted comparison goes by
// Channel, then Type, then Index, and the code builds keys as {channel, type, index}, so the order
// of the fields matters for both.
struct SBoardKey
{
    int Channel = 0;
    uint8_t Type = 0;
    uint8_t Index = 0;
    auto operator<=>(const SBoardKey&) const = default;
};

// Reception state of one announced band. Held and Contiguous together say which frames have
// arrived without keeping every number: after frames 0, 1 and 3, Contiguous is 2 and Held is {3};
// when frame 2 comes, Contiguous runs on to 4 and Held is empty again.
struct SBandState
{
    SEmuPrintBand Record;
    std::set<uint32_t> Held;  // frames received past Contiguous
    uint32_t PacketSize = 0;  // size of the band's first print packet; later ones must match
    uint32_t Contiguous = 0;  // frames held from 0 without a gap
};

// A band command accepted into a channel's queue.
struct SQueuedBand
{
    // The sweep's start and end in X counts, already swapped for the direction: XFrom is greater
    // than XTo for a sweep in the negative direction.
    int32_t XFrom = 0;
    int32_t XTo = 0;
    // 1 or -1. The step itself is kept without a sign in YStep, and a YStep of 0 makes the band
    // end with its X sweep.
    int YDirection = 1;
    int32_t YStep = 0;
    int Phase = 0;       // 0 waiting, 1 X sweeping (other channels: timed), 2 Y stepping
    int64_t DueMs = 0;   // other channels: when the band leaves
};

// State of one data channel. The entry for channel 0 also stands for the printer's moving axes;
// bands on the other channels are merely timed.
struct SChannelState
{
    // Set by a band data start and cleared by the print data clear command. While it is false,
    // print packets are protocol errors and register reads report no frames held.
    bool Announced = false;
    int32_t Band = 0;         // band of the last band data start
    uint32_t Reg16 = 0;       // may lag Band under the stale fault
    uint32_t FrameCount = 0;  // register 17
    // Print packets go into the last entry, so an announcement appends and clearing the records
    // must leave the last one in place.
    std::vector<SBandState> Bands;
    // Sequence of the last command that was answered. It is updated after that command's reply has
    // been queued, so the stale-sequence fault still finds the previous number here.
    int32_t LastSequence = 0;
    std::deque<SQueuedBand> BandQueue;
    bool FullPublished = false;  // channel 0: bit 7 of the report word set by the queue
};

// One packet waiting to leave. The outbox is sorted by DueMs and then by Order, which is unique,
// so packets due at the same moment leave in the order they were queued.
struct SOutgoing
{
    int64_t DueMs = 0;
    uint64_t Order = 0;
    int Channel = 0;
    std::vector<uint8_t> Bytes;
    std::optional<size_t> Command;  // index into the command record
};

// The whole state of the face, shared by the receiving side, the sending side and the test
// interface. Its methods take no lock: the caller must hold Mutex. Hooks are called with Mutex
// released, because it is not recursive and a hook may call back into CEmuPrinter.
struct SFace
{
    mutable std::mutex Mutex;
    std::condition_variable Cv;
    SEmuPersonality Personality;
    // Values as stored. Registers that the board drives itself, such as band index, frame counts
    // and work status, are worked out in Register_Read and do not come from here.
    std::map<SBoardKey, std::map<uint32_t, uint32_t>> Registers;
    // Boards held in reset (after a write of 0 to register 0, before the write of 1): what register 0
    // reads meanwhile.
    std::map<SBoardKey, uint32_t> InReset;
    // Keyed by board type and register only, so one hook serves that register on every channel and
    // board index; the hook is told which one is meant.
    std::map<std::pair<uint8_t, uint32_t>, CEmuPrinter::PacketReadHook> ReadHooks;
    std::map<std::pair<uint8_t, uint32_t>, CEmuPrinter::PacketWriteHook> WriteHooks;
    CEmuPrinter::PacketCommandHook CommandHook;
    CEmuPrinter::PrintPacketHook PrintHook;
    std::array<uint32_t, EmuReportWord_Count> ReportWords{};
    // Starts true so that the first report leaves without waiting for a period. Code that changes
    // a report word sets it and notifies Cv.
    bool ReportDue = true;
    int64_t NextReportMs = 0;
    uint64_t ReportsSent = 0;
    int64_t LastReportMs = -1;
    std::deque<SOutgoing> Out;
    // Besides numbering the packets it tells a waiting Packet_Next that something was queued: the
    // wait ends when the number has moved on.
    uint64_t NextOrder = 1;
    std::vector<SChannelState> Channels;
    // Searched from the front, so of two faults that both apply, the one injected first is used up
    // first.
    std::deque<SEmuPacketFault> Faults;
    std::vector<SEmuPacketRegAccess> RegAccess;
    std::vector<SEmuPacketCommand> Commands;
    std::vector<std::string> ProtocolErrors;
    uint64_t FirmwarePackets = 0;
    // Counts packets received and packets sent out of the outbox in one sequence. ReceivedAt and
    // RepliedAt are taken from it and can therefore be compared to tell what happened before what.
    uint64_t Events = 0;
    bool CountOnly = false;
    bool Wake = false;
    // Includes the band being printed, since a band stays at the front of its queue until its
    // moves are done.
    uint32_t BandQueueCapacity = 4;
    // One flag for all channels. It keeps waiting bands from starting; a band already under way
    // runs to its end.
    bool BandsPaused = false;
    // Scripted spans of clock time in which a channel's band-command queue reads full.
    struct SFullSpan
    {
        int Channel = 0;
        int64_t FromMs = 0;
        int64_t UntilMs = 0;
    };
    std::vector<SFullSpan> FullSpans;
    std::vector<SEmuBandCommand> BandCommands;
    std::vector<SEmuInputStep> InputScript;  // sorted by AtMs; applied steps removed
    std::vector<SEmuDriveOutputWrite> DriveOutputs;
    // Y-origin sensor: the Y count it sits at (none: no sensor), and the move of the job-origin run
    // (command 7) being watched for Y passing it.
    std::optional<int32_t> YOriginSensorAt;
    std::optional<size_t> JobOriginRun;

    bool Active() const { return Personality.Controller == EEmuController::PacketLink; }
    bool Channel_Exists(int channel) const { return channel >= 0 && channel < Personality.PacketChannels; }
    // The addressing rule for register packets: one main and one motion board per channel, both at
    // index 0, and head boards from 0 up to the personality's count. A packet to another address
    // gets no reply.
    bool Board_Exists(const SBoardKey& key) const
    {
        if (!Channel_Exists(key.Channel))
            return false;
        switch (key.Type)
        {
        case W::Board_Main:
        case W::Board_Motion:
            return key.Index == 0;
        case W::Board_Head:
            return key.Index < Personality.PacketHeadBoards;
        default:
            return false;
        }
    }

    // Takes one count of the first queued fault of one of the kinds that applies.
    std::optional<SEmuPacketFault> Fault_Take(std::initializer_list<EEmuPacketFaultKind> kinds, int channel,
                                              int command)
    {
        // A negative Channel or Command in the fault matches everything. The other way round it is
        // strict: a caller that passes command -1 never takes a fault that names a command. A
        // fault with Count 3 is handed out three times and then removed.
        for (auto it = Faults.begin(); it != Faults.end(); ++it)
        {
            if (std::find(kinds.begin(), kinds.end(), it->Kind) == kinds.end())
                continue;
            if (it->Channel >= 0 && it->Channel != channel)
                continue;
            if (it->Command >= 0 && it->Command != command)
                continue;
            // Copied first, because erasing the entry would leave the iterator with nothing to
            // read.
            SEmuPacketFault taken = *it;
            if (it->Count <= 1)
                Faults.erase(it);
            else
                --it->Count;
            return taken;
        }
        return std::nullopt;
    }

    // Takes one count of a fault that leaves reads (or writes) of this register unanswered.
    bool RegFault_Take(int channel, uint32_t reg, bool write)
    {
        const EEmuPacketFaultKind kind =
            write ? EEmuPacketFaultKind::RegWriteUnanswered : EEmuPacketFaultKind::RegReadUnanswered;
        for (auto it = Faults.begin(); it != Faults.end(); ++it)
        {
            if (it->Kind != kind || it->Register != reg ||
                (it->Channel >= 0 && it->Channel != channel))
                continue;
            // Skip lets accesses pass before the fault bites, and a skipped one is answered
            // normally. With Skip 2 and Count 1, the first two accesses are answered, the third is
            // not, and the fourth is answered again.
            if (it->Skip > 0)
            {
                --it->Skip;
                return false;
            }
            if (it->Count <= 1)
                Faults.erase(it);
            else
                --it->Count;
            return true;
        }
        return false;
    }

    // Notes what the sender did wrong in the record and the log. It does not end the handling of
    // the packet; each caller decides whether the packet is dropped or still answered.
    void ProtocolError(int channel, const std::string& text)
    {
        std::ostringstream line;
        line << "channel " << channel << ": " << text;
        ProtocolErrors.push_back(line.str());
        KLOG(Error) << "emulated board protocol error, " << line.str();
    }

    uint32_t Register_Stored(const SBoardKey& key, uint32_t reg) const
    {
        // Looks up with find and not with [], so asking for an unknown board or register yields 0
        // without creating an entry.
        auto board = Registers.find(key);
        if (board != Registers.end())
        {
            auto it = board->second.find(reg);
            if (it != board->second.end())
                return it->second;
        }
        return 0;
    }

    // Brings the report words up to the motion model; a change makes a report due.
    void Motion_Sync()
    {
        // The order matters: script steps that are due come first, then the band queues, which may
        // start moves, and only then are the report words taken from the motion model, so that
        // they include those moves. The origin flag is judged last, on the positions just reached.
        Inputs_Apply();
        BandQueues_Advance();
        if (CEmuMotion::Instance().Report_Sync(ReportWords))
        {
            ReportDue = true;
            Cv.notify_all();
        }
        YOriginFlag_Update();
    }

    // The board sets register 74 once the job-origin run has taken Y over the sensor; the run's own
    // move record is judged, so a later Y move never counts.
    void YOriginFlag_Update()
    {
        if (!JobOriginRun)
            return;
        CEmuMotion& motion = CEmuMotion::Instance();
        const std::vector<SEmuMoveRecord> moves = motion.Moves_Get();
        // The run is remembered by its index in the motion model's records. Axis and kind are
        // checked as well as the range, since after the records were cleared another move could
        // stand at that index.
        if (*JobOriginRun >= moves.size() || moves[*JobOriginRun].Axis != EEmuAxis::Y ||
            moves[*JobOriginRun].Kind != EEmuMoveKind::JobOrigin)
        {
            JobOriginRun.reset();  // the records were cleared
            return;
        }
        const SEmuMoveRecord& run = moves[*JobOriginRun];
        // While the run is moving, the stretch covered so far ends at the present position; once
        // it has ended, it ends at the run's target, whatever Y has done since.
        const int32_t now = run.Ended ? run.To : motion.Position_Get(EEmuAxis::Y);
        // The minimum and maximum make the test work in both directions, ends included. For a run
        // from 5000 with the sensor at 3000, a position of 3500 sets nothing yet, while 1200 sets
        // the flag.
        if (YOriginSensorAt && *YOriginSensorAt >= std::min(run.From, now) && *YOriginSensorAt <= std::max(run.From, now))
        {
            Registers[{0, W::Board_Main, 0}][W::Reg_Y_Origin_Sensor_Flag] = 1;
            JobOriginRun.reset();
        }
        else if (run.Ended)
            JobOriginRun.reset();
    }

    bool BandQueue_Full(int channel) const
    {
        // Two reasons for a full queue: the real count has reached the capacity, or the clock is
        // inside a scripted span. A span includes its start and excludes its end, so 100 to 200
        // reads full at 100 and no longer at 200.
        if (Channels[channel].BandQueue.size() >= BandQueueCapacity)
            return true;
        const int64_t now = CTiberonClock::Now_ms();
        for (const SFullSpan& span : FullSpans)
            if (span.Channel == channel && now >= span.FromMs && now < span.UntilMs)
                return true;
        return false;
    }

    // True when the board of the channel answers nothing: the link is down or a silence fault began.
    bool Silent(int channel) const
    {
        // A dropped link silences every channel at once. Silence faults, in contrast, go by clock
        // time and are never used up by count; an UntilMs of 0 or less means that the silence does
        // not end.
        if (CEmuMotion::Instance().Link_IsDropped())
            return true;
        const int64_t now = CTiberonClock::Now_ms();
        for (const SEmuPacketFault& fault : Faults)
            if (fault.Kind == EEmuPacketFaultKind::BoardSilent && (fault.Channel < 0 || fault.Channel == channel) &&
                now >= fault.FromMs && (fault.UntilMs <= 0 || now < fault.UntilMs))
                return true;
        return false;
    }

    // Applies the inputs script's steps that are due; a change makes a report due.
    void Inputs_Apply()
    {
        const int64_t now = CTiberonClock::Now_ms();
        size_t done = 0;
        // The script is sorted by time, so the first step that is not due ends the search, and the
        // steps counted in done are exactly those to remove.
        while (done < InputScript.size() && InputScript[done].AtMs <= now)
        {
            const SEmuInputStep& step = InputScript[done++];
            const size_t w = static_cast<size_t>(step.Word);
            // A step with an unknown word or a bit outside 0 to 31 is ignored, but it has been
            // counted already and leaves the script with the others. The bit check also keeps the
            // shift below within 32 bits.
            if (w >= EmuReportWord_Count || step.Bit < 0 || step.Bit > 31)
                continue;
            const uint32_t mask = 1u << step.Bit;
            const uint32_t value = step.Level ? (ReportWords[w] | mask) : (ReportWords[w] & ~mask);
            // A step that sets a bit to the level it already has causes no report.
            if (value != ReportWords[w])
            {
                ReportWords[w] = value;
                ReportDue = true;
                Cv.notify_all();
            }
        }
        InputScript.erase(InputScript.begin(), InputScript.begin() + static_cast<std::ptrdiff_t>(done));
    }

    // Clock time of the next scripted change (an input step, the start or end of a full span, the end of
    // a silence).
    int64_t NextScripted_ms() const
    {
        const int64_t now = CTiberonClock::Now_ms();
        // The largest value stands for "nothing scripted", so that the caller can take the minimum
        // with its own deadlines without a special case.
        int64_t next = std::numeric_limits<int64_t>::max();
        if (!InputScript.empty())
            next = InputScript.front().AtMs;
        for (const SEmuPacketFault& fault : Faults)
            if (fault.Kind == EEmuPacketFaultKind::BoardSilent && fault.UntilMs > now)
                next = std::min(next, fault.UntilMs);
        // A span counts twice in its life: before it begins its start is the next change, and
        // while it lasts its end is.
        for (const SFullSpan& span : FullSpans)
        {
            if (span.FromMs > now)
                next = std::min(next, span.FromMs);
            else if (span.UntilMs > now)
                next = std::min(next, span.UntilMs);
        }
        return next;
    }

    // Moves every channel's front band on; channel 0's full flag follows its queue in the report word.
    void BandQueues_Advance()
    {
        CEmuMotion& motion = CEmuMotion::Instance();
        const int64_t now = CTiberonClock::Now_ms();
        for (size_t c = 0; c < Channels.size(); ++c)
        {
            std::deque<SQueuedBand>& queue = Channels[c].BandQueue;
            // Works on the front band only. Each break leaves that band where it is until a later
            // call; falling through to pop_front ends it, and the loop then looks at the next band
            // at once, so a waiting band starts in the same call that ends the one before it.
            while (!queue.empty())
            {
                SQueuedBand& band = queue.front();
                if (band.Phase == 0)
                {
                    if (BandsPaused)
                        break;
                    // Channels other than 0 have no axes of their own here. Their band simply
                    // lasts as long as the X fixture's move time: begun at 1000 with a move time
                    // of 250, it leaves the queue at the first call from 1250 on.
                    if (c != 0)
                    {
                        band.DueMs = now + motion.Fixture_Get(EEmuAxis::X).MoveTime_ms;
                        band.Phase = 1;
                        break;
                    }
                    // If X is still moving for another reason, or the motion model does not accept
                    // the sweep, the band stays in phase 0 and is tried again at the next call.
                    if (motion.IsBusy(EEmuAxis::X) || !motion.Band_Start(band.XFrom, band.XTo))
                        break;
                    band.Phase = 1;
                    break;
                }
                if (band.Phase == 1)
                {
                    if (c != 0 ? now < band.DueMs : motion.IsBusy(EEmuAxis::X))
                        break;
                    // The Y step follows the sweep and never overlaps it. With a step of 0, or if
                    // the move is not started, the band is finished here and falls through to be
                    // removed.
                    if (c == 0 && band.YStep != 0 &&
                        motion.Move_Start(EEmuAxis::Y, EEmuMoveKind::Relative, band.YDirection, band.YStep))
                    {
                        band.Phase = 2;
                        break;
                    }
                }
                else if (band.Phase == 2 && motion.IsBusy(EEmuAxis::Y))
                {
                    break;
                }
                queue.pop_front();
            }
        }
        if (Channels.empty())
            return;
        const bool full = BandQueue_Full(0);
        // Compared with the value last published and not with the word itself, so the bit is
        // touched and a report made due only when the queue's state changes.
        if (full != Channels[0].FullPublished)
        {
            Channels[0].FullPublished = full;
            uint32_t& word = ReportWords[static_cast<size_t>(EEmuReportWord::WorkStatus)];
            word = full ? (word | W::WorkStatus_BandQueueFull) : (word & ~W::WorkStatus_BandQueueFull);
            ReportDue = true;
            Cv.notify_all();
        }
    }

    // Band commands; false: the board refuses, no reply goes out.
    bool Band_Command(int channel, uint32_t code, const uint8_t* payload, uint32_t length)
    {
        CEmuMotion& motion = CEmuMotion::Instance();
        switch (code)
        {
        case W::Cmd_PrintJobStart:
            // Empties this channel's queue only, whereas the pause it lifts is the one shared by
            // all channels.
            Channels[channel].BandQueue.clear();
            BandsPaused = false;
            break;
        case W::Cmd_PrintBand: {
            // The decoding below reads the payload at fixed offsets, so a shorter one must not get
            // that far. The command is still answered: the return value true means "reply", not
            // "band accepted".
            if (length < W::Band_PayloadSize)
            {
                ProtocolError(channel, "band command with a payload of " + std::to_string(length) + " bytes");
                return true;
            }
            // Bands that have ended in the meantime must leave first, or the queue could be found
            // full when it has a free place.
            BandQueues_Advance();
            SEmuBandCommand record = BandCommand_Decode(channel, payload);
            bool refused = BandQueue_Full(channel);
            // The fault is asked for only when the queue has room, so a refusal that happens
            // anyway does not use up one of its counts.
            if (!refused && Fault_Take({EEmuPacketFaultKind::BandCommandRefused}, channel, -1))
                refused = true;
            // Refused commands are recorded too, marked as not accepted.
            record.Accepted = !refused;
            if (EmuRecords::Kept())
                BandCommands.push_back(record);
            if (refused)
                return false;
            if (!motion.IsEnabled())
                return true;  // nothing moves: the band is done at once
            const uint32_t word0 = W::U32_Get(payload + W::Band_Word0);
            // The sweep covers fire count times frequency divider. With 1000 fires, a divider of 2
            // and an X start of 500 the span is 2000: a positive sweep goes from 500 to 2500, any
            // other from 2500 to 500. The product is formed in 64 bits and the far end is limited
            // to what a 32-bit position can hold.
            const int64_t span = int64_t(static_cast<int32_t>(W::U32_Get(payload + W::Band_FireCount))) *
                                 int64_t((word0 >> 16) & 0xFF);
            const int64_t low = static_cast<int32_t>(W::U32_Get(payload + W::Band_XStart));
            const int64_t high = std::clamp<int64_t>(low + span, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max());
            SQueuedBand band;
            const bool positive = ((word0 >> 8) & 0xFF) == 1;
            band.XFrom = static_cast<int32_t>(positive ? low : high);
            band.XTo = static_cast<int32_t>(positive ? high : low);
            band.YDirection = ((word0 >> 24) & 0xFF) == 1 ? 1 : -1;
            // Drops the top bit, so the step is never negative as a signed number: 0x80000010
            // becomes 16. The direction comes from the first word alone.
            band.YStep = static_cast<int32_t>(W::U32_Get(payload + W::Band_YStep) & 0x7FFFFFFF);
            Channels[channel].BandQueue.push_back(band);
            // Starts the band at once if nothing is ahead of it, and publishes the full flag if
            // this band took the last place.
            BandQueues_Advance();
            break;
        }
        case W::Cmd_PrintCancel:
            // The axes are stopped only when a band of channel 0 is really under way. A move that
            // was started by a motor command while bands merely wait is left running.
            if (!Channels[0].BandQueue.empty() && Channels[0].BandQueue.front().Phase != 0)
            {
                motion.Move_Stop(EEmuAxis::X);
                motion.Move_Stop(EEmuAxis::Y);
            }
            // A cancel received on one channel empties the queues of all of them.
            for (SChannelState& ch : Channels)
                ch.BandQueue.clear();
            BandsPaused = false;
            // With the queues empty this starts nothing; it is needed to withdraw a published full
            // flag.
            BandQueues_Advance();
            break;
        case W::Cmd_PrintPause:
            BandsPaused = true;
            break;
        case W::Cmd_PrintResume:
            BandsPaused = false;
            BandQueues_Advance();
            break;
        default:
            break;
        }
        return true;
    }

    // Splits the payload into a record without checking its length, so the caller must have done
    // that. It changes nothing in the face; Accepted is filled in by the caller.
    SEmuBandCommand BandCommand_Decode(int channel, const uint8_t* payload) const
    {
        SEmuBandCommand record;
        record.Channel = channel;
        record.ReceivedAt = Events;
        record.ClockMs = CTiberonClock::Now_ms();
        for (size_t w = 0; w < record.Words.size(); ++w)
            record.Words[w] = W::U32_Get(payload + 4 * w);
        // Four byte fields share the first word. For 0x01020104 the frames per fire are 4, the X
        // direction is 1, the frequency divider is 2 and the Y direction is 1.
        const uint32_t word0 = record.Words[0];
        record.FramesPerFire = word0 & 0xFF;
        record.XDirection = (word0 >> 8) & 0xFF;
        record.FreqDiv = (word0 >> 16) & 0xFF;
        record.YDirection = (word0 >> 24) & 0xFF;
        record.FireCount = static_cast<int32_t>(record.Words[1]);
        record.XStart = static_cast<int32_t>(record.Words[2]);
        record.SpeedTimesFreqDiv = record.Words[3];
        // Kept as sent, including the top bit that the queued band leaves out.
        record.YStep = record.Words[4];
        record.Index = static_cast<int32_t>(record.Words[5]);
        return record;
    }

    // Motion commands (EmuMotion.h); false: the board refuses, no reply goes out.
    bool Motion_Command(uint32_t code, const uint8_t* payload, uint32_t length)
    {
        // Motors are numbered from 1 on the wire, so motor 1 is X and motor 4 is Z. The order of
        // this table is the numbering and must not be changed.
        static constexpr EEmuAxis Axes[] = {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Tray,
                                            EEmuAxis::Z, EEmuAxis::Wiper, EEmuAxis::Y2};
        CEmuMotion& motion = CEmuMotion::Instance();
        if (code == W::Cmd_TemperatureSet)
        {
            // One command code has two meanings, told apart by the payload: with a payload it sets
            // the temperature, which moves nothing and is just answered; without one it starts the
            // job-origin run.
            if (length != 0)
                return true;  // the temperature command
            if (Fault_Take({EEmuPacketFaultKind::JobOriginRefused}, 0, -1))
                return false;
            Motion_Sync();  // a run under way is judged before another begins
            const uint32_t side = Register_Stored({0, W::Board_Main, 0}, W::Reg_Y_Job_Origin_Location);
            // The number of records before the start is the index that the new run's record gets.
            // If no record was added, there is no run to watch and JobOriginRun stays as it was.
            const size_t before = motion.Moves_Get().size();
            const bool ok = motion.JobOrigin_Start(side == 1);
            if (ok && motion.Moves_Get().size() > before)
                JobOriginRun = before;
            Motion_Sync();
            return ok;
        }
        // Too short a payload and a motor number outside 1 to 6 are both answered like a success,
        // but nothing is moved.
        if (length < 4)
            return true;
        const uint32_t word = W::U32_Get(payload);
        const uint32_t motor = word & 0xFF;
        if (motor < 1 || motor > 6)
            return true;
        const EEmuAxis axis = Axes[motor - 1];
        bool ok = true;
        if (code == W::Cmd_Motor2Origin)
            ok = motion.Move_Start(axis, EEmuMoveKind::Home, -1, 0);
        else if (code == W::Cmd_MoveStart)
        {
            // The distance is not in the command: it comes from the motor's profile, a block of
            // four registers per motor, at offset 2. For motor 2 that is the profile base plus 6,
            // so the host must have written it before the move starts.
            const uint32_t count =
                Register_Stored({0, W::Board_Main, 0}, W::Reg_MotorProfile + 4 * (motor - 1) + 2);
            // Bit 8 of the word gives the direction: 0x102 moves motor 2 forwards, 0x002 moves it
            // backwards.
            ok = motion.Move_Start(axis, EEmuMoveKind::Relative, (word & 0x100) != 0 ? 1 : -1,
                                   static_cast<int32_t>(count));
        }
        else if (code == W::Cmd_MoveStop)
            ok = motion.Move_Stop(axis);
        // Brings the report words up to date before the reply is queued, so a host that gets the
        // reply and reads the status sees the effect of its command.
        Motion_Sync();
        return ok;
    }

    // What a read from the wire answers before hooks.
    uint32_t Register_Read(const SBoardKey& key, uint32_t reg)
    {
        if (key.Type == W::Board_Main)
        {
            // The values below are only as fresh as the last synchronisation, so a main board read
            // always begins with one.
            Motion_Sync();
            // A status read shows the host the word just as a sent report does, so the motion
            // model is told in both places.
            if (reg == W::Reg_WorkStatus)
                CEmuMotion::Instance().Busy_Seen();
            // Off, the motion model leaves the stored values to answer.
            CEmuMotion& motion = CEmuMotion::Instance();
            if (motion.IsEnabled() && reg == W::Reg_MotorPos_Tray)
                return static_cast<uint32_t>(motion.Position_Get(EEmuAxis::Tray));
            if (motion.IsEnabled() && reg == W::Reg_MotorPos_Wiper)
                return static_cast<uint32_t>(motion.Position_Get(EEmuAxis::Wiper));
            if (motion.IsEnabled() && reg == W::Reg_MotorPos_Y2)
                return static_cast<uint32_t>(motion.Position_Get(EEmuAxis::Y2));
        }
        if (reg == W::Reg_Version)
        {
            // While a board is held in reset its version is hidden, not lost: the stored value
            // answers again as soon as the reset ends.
            auto it = InReset.find(key);
            if (it != InReset.end())
                return it->second;
        }
        if (key.Type == W::Board_Main)
        {
            SChannelState& ch = Channels[key.Channel];
            switch (reg)
            {
            case W::Reg_BandIndex:
                return ch.Reg16;
            case W::Reg_FrameCountDst:
                return ch.FrameCount;
            case W::Reg_FrameCountCur: {
                // The count stops at the first gap: with frames 0, 1 and 3 received it is 2, which
                // tells the host where to resume. It is 0 when no band is announced or the last
                // record belongs to another band.
                uint32_t held = 0;
                if (ch.Announced && !ch.Bands.empty() && ch.Bands.back().Record.Band == ch.Band)
                    held = ch.Bands.back().Contiguous;
                if (Fault_Take({EEmuPacketFaultKind::FrameCountHigh}, key.Channel, -1))
                    ++held;
                return held;
            }
            case W::Reg_WorkStatus: {
                // Channel 0 shows the report word; the others their own queue's full flag in it.
                uint32_t word = ReportWords[static_cast<size_t>(EEmuReportWord::WorkStatus)];
                if (key.Channel != 0)
                    word = BandQueue_Full(key.Channel) ? (word | W::WorkStatus_BandQueueFull)
                                                       : (word & ~W::WorkStatus_BandQueueFull);
                return word;
            }
            case W::Reg_MotorPos_X:
                return ReportWords[static_cast<size_t>(EEmuReportWord::MotorPos_X)];
            case W::Reg_MotorPos_Y:
                return ReportWords[static_cast<size_t>(EEmuReportWord::MotorPos_Y)];
            case W::Reg_MotorPos_Z:
                return ReportWords[static_cast<size_t>(EEmuReportWord::MotorPos_Z)];
            case W::Reg_KeyStatus:
                return ReportWords[static_cast<size_t>(EEmuReportWord::KeyStatus)];
            case W::Reg_MainSensor:
                return ReportWords[static_cast<size_t>(EEmuReportWord::MainBoardSensor)];
            default:
                break;
            }
        }
        return Register_Stored(key, reg);
    }

    void Register_Write(const SBoardKey& key, uint32_t reg, uint32_t value)
    {
        if (reg == W::Reg_Version)
        {
            // Soft reset: a write of 0 holds the board in reset (register 0 reads 0), a write of 1 ends it.
            if (value == 0)
            {
                // With the fault, register 0 reads the stuck value instead of 0 until a write of 1
                // arrives, so a host waiting for 0 does not see it.
                const bool stuck = Fault_Take({EEmuPacketFaultKind::Reg0Stuck}, key.Channel, -1).has_value();
                InReset[key] = stuck ? W::SoftResetStuckValue : 0;
            }
            else if (value == 1)
            {
                InReset.erase(key);
            }
            // Other values are ignored, and neither 0 nor 1 is stored, so a write over the wire
            // cannot change the version.
            return;
        }
        // Such a write is dropped here without an error. Packet_Receive still replies, and the
        // reply carries the board's own value.
        if (key.Type == W::Board_Main &&
            (reg == W::Reg_BandIndex || reg == W::Reg_FrameCountDst || reg == W::Reg_FrameCountCur ||
             reg == W::Reg_WorkStatus || reg == W::Reg_MotorPos_X || reg == W::Reg_MotorPos_Y ||
             reg == W::Reg_MotorPos_Z || reg == W::Reg_KeyStatus || reg == W::Reg_MainSensor))
            return;  // driven by the board itself
        if (key.Type == W::Board_Main && CEmuMotion::Instance().IsEnabled() &&
            (reg == W::Reg_MotorPos_Tray || reg == W::Reg_MotorPos_Wiper || reg == W::Reg_MotorPos_Y2))
            return;  // the motion model's
        // The register is tested first, so a write to an ordinary register does not use up the
        // fault. An ignored write is answered all the same, with the old value, which is how the
        // host can notice it.
        if (reg >= W::EepromBase && Fault_Take({EEmuPacketFaultKind::EepromWriteIgnored}, key.Channel, -1))
            return;
        Registers[key][reg] = value;
    }

    // Queues a reply unless a fault drops it; delayed and renumbered replies per the faults.
    void Reply_Queue(int channel, std::vector<uint8_t> bytes, int command, std::optional<size_t> commandRecord)
    {
        const int64_t now = CTiberonClock::Now_ms();
        int64_t due = now;
        using K = EEmuPacketFaultKind;
        // Only command replies carry a sequence number, so only they are offered the two sequence
        // faults, which overwrite bytes at that position. Register and firmware replies pass a
        // negative command and can just be dropped or delayed.
        const std::optional<SEmuPacketFault> fault =
            command >= 0 ? Fault_Take({K::ReplyDropped, K::ReplyDelayed, K::ReplyWrongSequence, K::ReplyStaleSequence},
                                      channel, command)
                         : Fault_Take({K::ReplyDropped, K::ReplyDelayed}, channel, command);
        if (fault)
        {
            switch (fault->Kind)
            {
            case K::ReplyDropped:
                return;
            case K::ReplyDelayed:
                // Only this reply is held back. Packets queued later with an earlier due time
                // overtake it.
                due = now + fault->DelayMs;
                break;
            case K::ReplyWrongSequence:
                W::U32_Put(bytes.data() + W::Cmd_Sequence, W::U32_Get(bytes.data() + W::Cmd_Sequence) + 1000);
                break;
            case K::ReplyStaleSequence:
                W::U32_Put(bytes.data() + W::Cmd_Sequence, static_cast<uint32_t>(Channels[channel].LastSequence));
                break;
            default:
                break;
            }
        }
        SOutgoing out{due, NextOrder++, channel, std::move(bytes), commandRecord};
        // Inserts behind entries with the same due time. If packet 7 is due at 1000 and packet 8
        // at 900, 8 goes in front; if both are due at 1000, 7 stays in front.
        auto at = std::upper_bound(Out.begin(), Out.end(), out, [](const SOutgoing& a, const SOutgoing& b) {
            return std::tie(a.DueMs, a.Order) < std::tie(b.DueMs, b.Order);
        });
        Out.insert(at, std::move(out));
        Cv.notify_all();
    }

    // Queues a packet that a command hook wants sent, by the same ordering as a reply. Reply
    // faults are not consulted, so a dropped or delayed reply does not take its side packets with
    // it.
    void Side_Queue(int channel, SEmuSidePacket packet)
    {
        SOutgoing out{CTiberonClock::Now_ms() + packet.DelayMs, NextOrder++, channel, std::move(packet.Bytes),
                      std::nullopt};
        auto at = std::upper_bound(Out.begin(), Out.end(), out, [](const SOutgoing& a, const SOutgoing& b) {
            return std::tie(a.DueMs, a.Order) < std::tie(b.DueMs, b.Order);
        });
        Out.insert(at, std::move(out));
        Cv.notify_all();
    }

    // Write replies and read replies have the same layout and size and differ in the flag alone.
    std::vector<uint8_t> RegReply_Make(uint16_t flag, const SBoardKey& key, uint32_t reg, uint32_t value) const
    {
        std::vector<uint8_t> reply(W::RegWrite_Size, 0);
        W::Head_Put(reply.data(), W::RegWrite_Size, flag);
        reply[W::Reg_BoardType] = key.Type;
        reply[W::Reg_BoardIndex] = key.Index;
        W::U32_Put(reply.data() + W::Reg_Register, reg);
        W::U32_Put(reply.data() + W::Reg_Value, value);
        return reply;
    }

    // False when the board refuses the command (no reply).
    bool Command_Apply(int channel, uint32_t code, const uint8_t* payload, uint32_t length)
    {
        SChannelState& ch = Channels[channel];
        // Motor commands have an effect on channel 0 only. On another channel they reach the
        // default case below and are answered without moving anything.
        if (channel == 0 && (code == W::Cmd_Motor2Origin || code == W::Cmd_MoveStart || code == W::Cmd_MoveStop ||
                             code == W::Cmd_TemperatureSet))
            return Motion_Command(code, payload, length);
        switch (code)
        {
        case W::Cmd_PrintJobStart:
        case W::Cmd_PrintBand:
        case W::Cmd_PrintCancel:
        case W::Cmd_PrintPause:
        case W::Cmd_PrintResume:
        case W::Cmd_PrintComplete:
            return Band_Command(channel, code, payload, length);
        case W::Cmd_PrintDataClear:
            // Ends the announcement but keeps the band records. Until the next band data start,
            // print packets count as unannounced.
            ch.Announced = false;
            ch.FrameCount = 0;
            break;
        case W::Cmd_BandDataStart: {
            if (length < 8)
            {
                ProtocolError(channel, "band data start with a payload of " + std::to_string(length) + " bytes");
                return true;
            }
            const int32_t band = static_cast<int32_t>(W::U32_Get(payload));
            const uint32_t count = W::U32_Get(payload + 4);
            // With the fault, register 16 goes on showing the previous band, while the new one is
            // announced and its data accepted as usual.
            if (!Fault_Take({EEmuPacketFaultKind::BandIndexStale}, channel, -1))
                ch.Reg16 = static_cast<uint32_t>(band);
            ch.Announced = true;
            ch.Band = band;
            // A repeat after data has come is different: the old record stays and a new one with
            // the same band number begins, counting from zero.
            ch.FrameCount = count;
            // A repeated announcement before any data replaces the empty record.
            if (!ch.Bands.empty() && ch.Bands.back().Record.Band == band && ch.Bands.back().Record.PacketsReceived == 0)
                ch.Bands.pop_back();
            SBandState state;
            state.Record.Band = band;
            state.Record.FrameCount = count;
            // The last band is the one whose data comes; without records it is the only one.
            if (!EmuRecords::Kept())
                ch.Bands.clear();
            ch.Bands.push_back(std::move(state));
            break;
        }
        default:
            break;
        }
        return true;
    }

    // True when the packet was taken (counted in its band).
    bool Print_Receive(int channel, const uint8_t* data, uint32_t length)
    {
        // The packet is checked first and the drop fault asked last, so a packet that is rejected
        // anyway does not use up a count.
        SChannelState& ch = Channels[channel];
        if (length < W::Print_HeadSize)
        {
            ProtocolError(channel, "print packet of " + std::to_string(length) + " bytes");
            return false;
        }
        const uint32_t frame = W::U32_Get(data + W::Print_Frame);
        const int32_t band = static_cast<int32_t>(W::U32_Get(data + W::Print_Band));
        if (!ch.Announced || ch.Bands.empty() || band != ch.Band)
        {
            ProtocolError(channel, "print packet of band " + std::to_string(band) + ", which was not announced");
            return false;
        }
        SBandState& state = ch.Bands.back();
        // Frames are numbered from 0, so with a count of 10 the last valid frame is 9.
        if (frame >= state.Record.FrameCount)
        {
            ProtocolError(channel, "print frame " + std::to_string(frame) + " past the count " +
                                       std::to_string(state.Record.FrameCount) + " of band " + std::to_string(band));
            return false;
        }
        // The first packet that reaches this point sets the size for the band, even if the fault
        // below then drops it.
        if (state.PacketSize == 0)
            state.PacketSize = length;
        if (length != state.PacketSize)
        {
            ProtocolError(channel, "print packet of " + std::to_string(length) + " bytes in band " +
                                       std::to_string(band) + " of " + std::to_string(state.PacketSize) + "-byte packets");
            return false;
        }
        // Dropped without an error, as if lost on the way. The frame leaves a gap, and the current
        // frame count stays below it until the frame is sent again.
        if (Fault_Take({EEmuPacketFaultKind::FramesDropped}, channel, -1))
            return false;
        // These count packets, not distinct frames: a frame sent twice is counted twice here but
        // moves Contiguous only once.
        ++state.Record.PacketsReceived;
        state.Record.BytesReceived += length;
        // Only frames past the first gap are held: those before it are counted in Contiguous already, and
        // holding them all would grow with every band of a long job, count-only too.
        if (frame >= state.Contiguous)
            state.Held.insert(frame);
        // Stores the data without the packet head. A frame that is sent again replaces its earlier
        // contents.
        if (!CountOnly && EmuRecords::Kept())
            state.Record.Frames[frame].assign(data + W::Print_HeadSize, data + length);
        // Closes the gap as far as possible. With Contiguous 2 and Held {3, 4}, frame 2 makes Held
        // {2, 3, 4}, and the loop removes all three and ends at 5.
        while (!state.Held.empty() && *state.Held.begin() == state.Contiguous)
        {
            state.Held.erase(state.Held.begin());
            ++state.Contiguous;
        }
        return true;
    }

    // Puts the face into the state of a freshly started printer of this personality. Hooks, faults
    // and scripts are dropped as well, so a test must set them after the reset.
    void Reset(const SEmuPersonality& personality)
    {
        Personality = personality;
        Registers.clear();
        InReset.clear();
        ReadHooks.clear();
        WriteHooks.clear();
        CommandHook = nullptr;
        PrintHook = nullptr;
        ReportWords.fill(0);
        ReportWords[static_cast<size_t>(EEmuReportWord::KeyStatus)] = 0x000FFFFFu;
        ReportWords[static_cast<size_t>(EEmuReportWord::WorkStatus)] = 0x3;  // head board present, initialised
        ReportDue = true;
        NextReportMs = 0;
        ReportsSent = 0;
        LastReportMs = -1;
        Out.clear();
        // At least one entry exists even for a personality without packet channels, because parts
        // of the code use the entry of channel 0 directly.
        Channels.assign(std::max<int>(personality.PacketChannels, 1), SChannelState{});
        Faults.clear();
        RegAccess.clear();
        Commands.clear();
        ProtocolErrors.clear();
        FirmwarePackets = 0;
        Events = 0;
        CountOnly = false;
        BandQueueCapacity = 4;
        BandsPaused = false;
        FullSpans.clear();
        BandCommands.clear();
        InputScript.clear();
        DriveOutputs.clear();
        YOriginSensorAt.reset();
        JobOriginRun.reset();
        for (int c = 0; c < personality.PacketChannels; ++c)
        {
            Registers[{c, W::Board_Main, 0}][W::Reg_Version] = W::MainVersion;
            // A board without its machine configuration has no X limit yet.
            Registers[{c, W::Board_Main, 0}][W::Reg_LimitPos_X] = W::LimitPos_X_Unset;
            Registers[{c, W::Board_Main, 0}][W::EepromBase + W::Eeprom_EmulationMarker] = W::EmulationMarker;
            Registers[{c, W::Board_Main, 0}][W::EepromBase + W::Eeprom_HardwareVersion] = W::MainHardwareVersion;
            Registers[{c, W::Board_Motion, 0}][W::Reg_Version] = W::MainVersion;
            for (int h = 0; h < personality.PacketHeadBoards; ++h)
            {
                Registers[{c, W::Board_Head, static_cast<uint8_t>(h)}][W::Reg_Version] = W::HeadVersion;
                Registers[{c, W::Board_Head, static_cast<uint8_t>(h)}][W::Reg_HeadBoardType] = W::HeadBoardType;
                Registers[{c, W::Board_Head, static_cast<uint8_t>(h)}][W::Reg_HeadHardwareVersion] =
                    W::HeadHardwareVersion;
            }
        }
        Cv.notify_all();
    }
};

// One face for the whole process, whichever CEmuPrinter object is used. It is built at the first
// call, which C++ makes safe between threads.
SFace& Face()
{
    static SFace face;
    return face;
}
} // namespace

void EmuPacketFace_Reset(const SEmuPersonality& personality)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    f.Reset(personality);
}

// Takes one packet from the host, applies it and queues what the board answers; nothing is
// returned to the caller directly. A refusal shows up only as a reply that never comes, and
// replies are fetched with Packet_Next.
void CEmuPrinter::Packet_Receive(int channel, const uint8_t* data, uint32_t length)
{
    SFace& f = Face();
    std::unique_lock<std::mutex> lock(f.Mutex);
    // A packet to a silent or unknown channel vanishes without a trace: it is neither counted as
    // an event nor recorded as an error.
    if (!f.Active() || !f.Channel_Exists(channel) || data == nullptr || f.Silent(channel))
        return;
    ++f.Events;
    if (length < W::HeadSize)
    {
        f.ProtocolError(channel, "packet of " + std::to_string(length) + " bytes");
        return;
    }
    // The length field does not count its own two bytes: a packet of 20 bytes must say 18.
    if (static_cast<uint32_t>(W::Length_Get(data)) + 2 != length)
    {
        f.ProtocolError(channel, "packet of " + std::to_string(length) + " bytes with length field " +
                                     std::to_string(W::Length_Get(data)));
        return;
    }
    const uint16_t flag = W::Flag_Get(data);
    switch (flag)
    {
    case W::Flag_Print:
        if (f.Print_Receive(channel, data, length) && f.PrintHook)
        {
            // The hook and the values for it are copied while the lock is held, since the hook may
            // be replaced once the lock is released.
            auto call = f.PrintHook;
            const int32_t band = static_cast<int32_t>(W::U32_Get(data + W::Print_Band));
            const uint32_t frame = W::U32_Get(data + W::Print_Frame);
            lock.unlock();
            call(channel, band, frame);
        }
        return;
    case W::Flag_RegRead:
    case W::Flag_RegWrite: {
        const bool write = flag == W::Flag_RegWrite;
        if (length != (write ? W::RegWrite_Size : W::RegRead_Size))
        {
            f.ProtocolError(channel, "register packet of " + std::to_string(length) + " bytes");
            return;
        }
        const SBoardKey key{channel, data[W::Reg_BoardType], data[W::Reg_BoardIndex]};
        const uint32_t reg = W::U32_Get(data + W::Reg_Register);
        if (!f.Board_Exists(key))
            return;  // nobody there to answer
        uint32_t value = 0;
        if (write)
        {
            value = W::U32_Get(data + W::Reg_Value);
            // Recorded before the faults are asked, so the record also shows writes that the board
            // then refuses.
            if (EmuRecords::Kept())
                f.RegAccess.push_back({channel, key.Type, key.Index, reg, value, true});
            if (key.Type == W::Board_Main && reg == W::Reg_Y_Origin_Sensor_Flag &&
                f.Fault_Take({EEmuPacketFaultKind::YOriginFlagWriteRefused}, channel, -1))
                return;  // refused: the flag keeps its value, no reply
            if (f.RegFault_Take(channel, reg, true))
                return;  // refused: the register keeps its value, no reply
            f.Register_Write(key, reg, value);
            // Reached only by writes that were not refused, unlike the general access record
            // above.
            if (key.Type == W::Board_Main && (reg == W::Reg_DriveOutput || reg == W::Reg_InkPump) && EmuRecords::Kept())
                f.DriveOutputs.push_back({channel, reg, value, CTiberonClock::Now_ms()});
            auto hook = f.WriteHooks.find({key.Type, reg});
            if (hook != f.WriteHooks.end())
            {
                auto call = hook->second;
                lock.unlock();
                call(channel, key.Index, value);
                lock.lock();
            }
            // Read again after the hook has run, so the reply shows what the register holds now,
            // including a value that the hook itself has set.
            const uint32_t answered = f.Register_Read(key, reg);
            f.Reply_Queue(channel, f.RegReply_Make(W::Flag_RegWrite, key, reg, answered), -1, std::nullopt);
            return;
        }
        value = f.Register_Read(key, reg);
        auto hook = f.ReadHooks.find({key.Type, reg});
        if (hook != f.ReadHooks.end())
        {
            auto call = hook->second;
            lock.unlock();
            // The hook gets the value the board would have answered, and what it returns goes out
            // instead. The stored register is not changed by that.
            value = call(channel, key.Index, value);
            lock.lock();
        }
        if (EmuRecords::Kept())
            f.RegAccess.push_back({channel, key.Type, key.Index, reg, value, false});
        if (f.RegFault_Take(channel, reg, false))
            return;  // read, but never answered
        f.Reply_Queue(channel, f.RegReply_Make(W::Flag_RegReadReply, key, reg, value), -1, std::nullopt);
        return;
    }
    case W::Flag_Command: {
        if (length < W::Cmd_Payload)
        {
            f.ProtocolError(channel, "command packet of " + std::to_string(length) + " bytes");
            return;
        }
        const int32_t sequence = static_cast<int32_t>(W::U32_Get(data + W::Cmd_Sequence));
        const uint32_t code = W::U32_Get(data + W::Cmd_Code);
        // Without records the reply has no entry to stamp, and no copy of the payload is made.
        const bool recorded = EmuRecords::Kept();
        if (recorded)
        {
            SEmuPacketCommand record;
            record.Channel = channel;
            record.Sequence = sequence;
            record.Code = code;
            record.Payload.assign(data + W::Cmd_Payload, data + length);
            record.ReceivedAt = f.Events;
            f.Commands.push_back(std::move(record));
        }
        // The command is applied before its hook runs, so the hook sees the effect, and a refused
        // command never reaches the hook.
        if (!f.Command_Apply(channel, code, data + W::Cmd_Payload, length - W::Cmd_Payload))
            return;  // refused: no reply
        std::vector<SEmuSidePacket> side;
        if (f.CommandHook)
        {
            auto call = f.CommandHook;
            const std::vector<uint8_t> payload(data + W::Cmd_Payload, data + length);
            lock.unlock();
            side = call(channel, code, payload);
            lock.lock();
        }
        // Queued ahead of the reply, these get lower order numbers and leave first when they fall
        // due together. A side packet with a delay of its own can still leave after the reply.
        for (SEmuSidePacket& packet : side)
            if (packet.BeforeReply)
                f.Side_Queue(channel, std::move(packet));
        std::vector<uint8_t> reply(W::CmdReply_Size, 0);
        W::Head_Put(reply.data(), W::CmdReply_Size, W::Flag_CommandReply);
        W::U32_Put(reply.data() + W::Cmd_Sequence, static_cast<uint32_t>(sequence));
        W::U32_Put(reply.data() + W::Cmd_Code, code);
        // The top bit is masked off because Reply_Queue takes a negative number to mean that the
        // reply belongs to no command. Faults that name a command must use the masked code.
        f.Reply_Queue(channel, std::move(reply), static_cast<int>(code & 0x7FFFFFFF),
                      recorded ? std::optional<size_t>(f.Commands.size() - 1) : std::nullopt);
        f.Channels[channel].LastSequence = sequence;
        for (SEmuSidePacket& packet : side)
            if (!packet.BeforeReply)
                f.Side_Queue(channel, std::move(packet));
        return;
    }
    case W::Flag_Firmware: {
        if (length < 8)
        {
            f.ProtocolError(channel, "firmware packet of " + std::to_string(length) + " bytes");
            return;
        }
        ++f.FirmwarePackets;
        std::vector<uint8_t> confirm(W::FirmwareConfirm_Size, 0);
        W::Head_Put(confirm.data(), W::FirmwareConfirm_Size, W::Flag_Firmware);
        // Returns three bytes of the received packet to the sender, which tell it which firmware
        // packet is being confirmed.
        std::copy(data + W::Firmware_Info, data + W::Firmware_Info + 3, confirm.begin() + 4);
        f.Reply_Queue(channel, std::move(confirm), -1, std::nullopt);
        return;
    }
    default:
        f.ProtocolError(channel, "packet of unknown flag " + std::to_string(flag));
        return;
    }
}

// Hands out the next packet for the host, waiting up to ms of clock time. Calling it also drives
// the emulation, as motion, scripts and band queues are advanced on the way. False means that the
// time is up or that Packet_Wake was called; the two cases look alike to the caller.
bool CEmuPrinter::Packet_Next(int& channel, std::vector<uint8_t>& packet, uint32_t ms)
{
    SFace& f = Face();
    std::unique_lock<std::mutex> lock(f.Mutex);
    const int64_t deadline = CTiberonClock::Now_ms() + ms;
    for (;;)
    {
        // Checked before anything else, so a wake ends the call even when packets are due; they
        // stay queued for the next call.
        if (f.Wake)
        {
            f.Wake = false;
            return false;
        }
        const int64_t now = CTiberonClock::Now_ms();
        const bool dropped = CEmuMotion::Instance().Link_IsDropped();
        // With the link dropped nothing leaves, yet the call still waits for its deadline instead
        // of returning early.
        if (f.Active() && !dropped)
        {
            f.Motion_Sync();
            // What a board gone silent would have sent never leaves.
            while (!f.Out.empty() && f.Out.front().DueMs <= now && f.Silent(f.Out.front().Channel))
                f.Out.pop_front();
            if (!f.Out.empty() && f.Out.front().DueMs <= now)
            {
                SOutgoing out = std::move(f.Out.front());
                f.Out.pop_front();
                ++f.Events;
                // The reply is stamped when it leaves and not when it was queued, so a delayed one
                // shows its real place among the events.
                if (out.Command && *out.Command < f.Commands.size())
                    f.Commands[*out.Command].RepliedAt = f.Events;
                channel = out.Channel;
                packet = std::move(out.Bytes);
                return true;
            }
            // Waiting packets go before the report. A changed word makes the report leave at once;
            // otherwise it waits for the period. Reports belong to channel 0, so the silence of
            // that channel stops them.
            if (!f.Silent(0) && (f.ReportDue || now >= f.NextReportMs))
            {
                f.ReportDue = false;
                // Every period of clock time, but never more often than every 2 ms of real time, so a
                // test on a sped-up clock is not flooded with reports.
                const int64_t floorMs = static_cast<int64_t>(2.0 * CTiberonClock::SpeedFactor_Get());
                f.NextReportMs = now + std::max<int64_t>(W::Report_PeriodMs, floorMs);
                ++f.ReportsSent;
                f.LastReportMs = now;
                packet.assign(W::Report_Size, 0);
                W::Head_Put(packet.data(), W::Report_Size, W::Flag_Report);
                for (size_t w = 0; w < EmuReportWord_Count; ++w)
                    W::U32_Put(packet.data() + W::Report_Words + 4 * w, f.ReportWords[w]);
                CEmuMotion::Instance().Busy_Seen();
                channel = 0;
                return true;
            }
        }
        // Tested after the sending part, so a call with ms 0 still returns a packet that is
        // already due.
        if (now >= deadline)
            return false;
        int64_t until = deadline;
        if (f.Active())
        {
            // While channel 0 is silent its report time may already have passed and cannot be
            // served. Waiting for it would make the loop turn every millisecond.
            if (!f.Silent(0))
                until = std::min(until, f.NextReportMs);
            until = std::min(until, f.NextScripted_ms());
            until = std::min(until, CEmuMotion::Instance().NextEvent_ms());
            if (!f.Out.empty())
                until = std::min(until, f.Out.front().DueMs);
        }
        // At least 1 ms, since a time already past would give no wait at all, and at most 1000 ms,
        // after which the loop looks at everything again.
        const uint32_t wait = static_cast<uint32_t>(std::clamp<int64_t>(until - now, 1, 1000));
        // The two values are noted before the wait so that it ends early only for news: a packet
        // queued or a report become due. Other notifications let it sleep on.
        const uint64_t orderBefore = f.NextOrder;
        const bool dueBefore = f.ReportDue;
        CTiberonClock::Wait_ms(f.Cv, lock, wait,
                               [&] { return f.Wake || f.NextOrder != orderBefore || f.ReportDue != dueBefore; });
    }
}

void CEmuPrinter::Packet_Wake()
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // The request is kept until it is used: if no call is waiting, the next Packet_Next returns
    // false immediately, once.
    f.Wake = true;
    f.Cv.notify_all();
}

EEmuSetAdmission CEmuPrinter::PacketSet_Admit(int channel)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // Silence is judged first, so it does not use up the counts of the faults below. A silent
    // board looks like one that took the set and never finished it.
    if (f.Silent(channel))
        return EEmuSetAdmission::TakenNeverCompleted;
    if (f.Fault_Take({EEmuPacketFaultKind::SetRefused}, channel, -1))
        return EEmuSetAdmission::Refused;
    if (f.Fault_Take({EEmuPacketFaultKind::SetNeverCompletes}, channel, -1))
        return EEmuSetAdmission::TakenNeverCompleted;
    return EEmuSetAdmission::Taken;
}

uint32_t CEmuPrinter::PacketReg_Get(int channel, uint8_t boardType, uint8_t boardIndex, uint32_t reg) const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // Gives the stored value without hooks and without the values the board works out, so for a
    // register such as the band index it can differ from what a read over the wire answers.
    return f.Register_Stored({channel, boardType, boardIndex}, reg);
}

void CEmuPrinter::PacketReg_Set(int channel, uint8_t boardType, uint8_t boardIndex, uint32_t reg, uint32_t value)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // Goes past the rules of Register_Write: a test can store the version or EEPROM values
    // directly, no fault is used up and no write hook is called.
    f.Registers[{channel, boardType, boardIndex}][reg] = value;
    // The tray, wiper and Y2 positions a test sets are where those axes stand.
    if (boardType == W::Board_Main && channel == 0)
    {
        if (reg == W::Reg_MotorPos_Tray)
            CEmuMotion::Instance().Position_Set(EEmuAxis::Tray, static_cast<int32_t>(value));
        else if (reg == W::Reg_MotorPos_Wiper)
            CEmuMotion::Instance().Position_Set(EEmuAxis::Wiper, static_cast<int32_t>(value));
        else if (reg == W::Reg_MotorPos_Y2)
            CEmuMotion::Instance().Position_Set(EEmuAxis::Y2, static_cast<int32_t>(value));
    }
}

void CEmuPrinter::PacketReg_HookRead_Set(uint8_t boardType, uint32_t reg, PacketReadHook hook)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // An empty hook removes the entry, so the maps never hold one that could not be called.
    if (hook)
        f.ReadHooks[{boardType, reg}] = std::move(hook);
    else
        f.ReadHooks.erase({boardType, reg});
}

void CEmuPrinter::PacketReg_HookWrite_Set(uint8_t boardType, uint32_t reg, PacketWriteHook hook)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    if (hook)
        f.WriteHooks[{boardType, reg}] = std::move(hook);
    else
        f.WriteHooks.erase({boardType, reg});
}

void CEmuPrinter::PacketCommand_Hook_Set(PacketCommandHook hook)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // An empty hook switches the calls off, since Packet_Receive tests it before use.
    f.CommandHook = std::move(hook);
}

void CEmuPrinter::PrintPacket_Hook_Set(PrintPacketHook hook)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    f.PrintHook = std::move(hook);
}

void CEmuPrinter::Report_Word_Set(EEmuReportWord word, uint32_t value)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    const size_t w = static_cast<size_t>(word);
    // An unknown word or an unchanged value is ignored, and no report is made due.
    if (w >= EmuReportWord_Count || f.ReportWords[w] == value)
        return;
    f.ReportWords[w] = value;
    // Positions set by a test are where the axes stand.
    if (word == EEmuReportWord::MotorPos_X)
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, static_cast<int32_t>(value));
    else if (word == EEmuReportWord::MotorPos_Y)
        CEmuMotion::Instance().Position_Set(EEmuAxis::Y, static_cast<int32_t>(value));
    else if (word == EEmuReportWord::MotorPos_Z)
        CEmuMotion::Instance().Position_Set(EEmuAxis::Z, static_cast<int32_t>(value));
    f.ReportDue = true;
    f.Cv.notify_all();
}

uint32_t CEmuPrinter::Report_Word_Get(EEmuReportWord word) const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    const size_t w = static_cast<size_t>(word);
    return w < EmuReportWord_Count ? f.ReportWords[w] : 0;
}

uint64_t CEmuPrinter::Report_Count() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.ReportsSent;
}

int64_t CEmuPrinter::Report_LastMs() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.LastReportMs;
}

std::vector<SEmuPacketRegAccess> CEmuPrinter::PacketRegAccess_Get() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.RegAccess;
}

std::vector<SEmuPacketCommand> CEmuPrinter::PacketCommands_Get() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.Commands;
}

void CEmuPrinter::PrintFrames_CountOnly_Set(bool countOnly)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // Print data is then checked and counted as before, but its contents are not kept. Frames
    // already stored stay.
    f.CountOnly = countOnly;
}

std::vector<SEmuPrintBand> CEmuPrinter::PrintBands_Get(int channel) const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    std::vector<SEmuPrintBand> bands;
    // Returns copies, including the band still being received. An unknown channel gives an empty
    // list.
    if (channel >= 0 && channel < static_cast<int>(f.Channels.size()))
        for (const SBandState& state : f.Channels[channel].Bands)
            bands.push_back(state.Record);
    return bands;
}

std::vector<std::string> CEmuPrinter::ProtocolErrors_Get() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.ProtocolErrors;
}

void CEmuPrinter::BandQueue_Capacity_Set(uint32_t capacity)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // A capacity of 0 would make the queue full for good and refuse every band, so 1 is the least.
    f.BandQueueCapacity = std::max<uint32_t>(capacity, 1);
    // A new capacity can change whether the queue counts as full, so the flag is brought up to
    // date at once.
    f.Motion_Sync();
}

size_t CEmuPrinter::BandQueue_Size(int channel) const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    if (channel < 0 || channel >= static_cast<int>(f.Channels.size()))
        return 0;
    // Removes bands that have ended by now before counting. Although the method is const, it can
    // therefore start the next band.
    f.BandQueues_Advance();
    return f.Channels[channel].BandQueue.size();
}

bool CEmuPrinter::BandQueue_IsPaused() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.BandsPaused;
}

uint64_t CEmuPrinter::FirmwarePackets_Count() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.FirmwarePackets;
}

void CEmuPrinter::PacketRecords_Clear()
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    f.RegAccess.clear();
    f.Commands.clear();
    f.ProtocolErrors.clear();
    f.FirmwarePackets = 0;
    f.BandCommands.clear();
    f.DriveOutputs.clear();
    for (SChannelState& ch : f.Channels)
    {
        // The band in progress keeps its state; only finished records go.
        if (ch.Bands.size() > 1)
            ch.Bands.erase(ch.Bands.begin(), ch.Bands.end() - 1);
    }
}

void CEmuPrinter::Fault_Inject(const SEmuPacketFault& fault)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // A fault without a positive count is ignored. This holds for silence faults as well, although
    // their count is not used afterwards.
    if (fault.Count > 0)
        f.Faults.push_back(fault);
}

void CEmuPrinter::PacketFaults_Clear()
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    f.Faults.clear();
}

void CEmuPrinter::BandQueue_FullSpan_Set(int channel, int64_t from_ms, int64_t until_ms)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // A span that would end at or before its start is ignored. Further spans add to the earlier
    // ones until the next reset.
    if (!f.Channel_Exists(channel) || until_ms <= from_ms)
        return;
    f.FullSpans.push_back({channel, from_ms, until_ms});
    f.Motion_Sync();
    f.Cv.notify_all();
}

std::vector<SEmuBandCommand> CEmuPrinter::BandCommands_Get(int channel) const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    std::vector<SEmuBandCommand> commands;
    // A negative channel selects the commands of all channels, in the order received, refused ones
    // included.
    for (const SEmuBandCommand& command : f.BandCommands)
        if (channel < 0 || command.Channel == channel)
            commands.push_back(command);
    return commands;
}

void CEmuPrinter::EmergencyStop_Set(uint32_t status)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // Sets the register that the host reads and nothing more: no axis is stopped and no report is
    // made due by it.
    f.Registers[{0, W::Board_Main, 0}][W::Reg_EmergencyStop] = status;
}

void CEmuPrinter::Inputs_Script_Set(std::vector<SEmuInputStep> steps)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // Stable, so steps with the same time keep the order in which they were given, and of two
    // steps for the same bit the later one decides. The new script replaces what was left of the
    // old one.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const SEmuInputStep& a, const SEmuInputStep& b) { return a.AtMs < b.AtMs; });
    f.InputScript = std::move(steps);
    // Steps whose time has already come take effect now instead of at the next synchronisation.
    f.Inputs_Apply();
    f.Cv.notify_all();
}

std::vector<SEmuDriveOutputWrite> CEmuPrinter::DriveOutputWrites_Get() const
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    return f.DriveOutputs;
}

void CEmuPrinter::YOriginSensor_Set(std::optional<int32_t> count)
{
    SFace& f = Face();
    std::lock_guard<std::mutex> lock(f.Mutex);
    // Without a value there is no sensor, and a job-origin run never sets the flag. A sensor set
    // during a run is judged against the whole stretch from the run's start at the next
    // synchronisation.
    f.YOriginSensorAt = count;
}
