#pragma once
// The emulated printer: one per process, reset between tests. It answers the USB face of the main
// board (descriptors, endpoints, vendor requests, register records, bulk data) as EmuWire.h describes,
// or, with the PacketLink personality, the boards of the packet generation as EmuPacketWire.h does,
// records every access so tests can compare wire traffic, and injects faults on request. All waits
// run on CTiberonClock.
//
// Extending it: register behaviour goes into read/write hooks (Register_HookRead/Write_Set) or into
// the register map (EmuRegisterMap.cpp); serial devices are IEmuSerialPeer objects (SerialPeer_Add).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CEmuSerialPeer.h"

enum class EEmuController : uint8_t
{
    Usb2,
    Usb3,
    PacketLink,  // boards of the packet generation (EmuPacketWire.h); no USB device is present
};

enum class EEmuRegisterMap : uint8_t
{
    Default,
    DoubleFiber,
};

struct SEmuPersonality
{
    EEmuController Controller = EEmuController::Usb3;
    EEmuRegisterMap RegisterMap = EEmuRegisterMap::Default;
    // Packet link: data channels (one main board each) and head boards behind each channel's main board.
    uint8_t PacketChannels = 1;
    uint8_t PacketHeadBoards = 1;
};

// ---- USB face ---------------------------------------------------------------------------------------
enum class EEmuUsbStatus : uint8_t
{
    Success,
    Timeout,    // no answer within the time-out
    Stall,      // the board refused the request
    NoDevice,   // unplugged, or the handle belongs to an earlier plug
    Cancelled,  // an asynchronous transfer was cancelled
};

struct SEmuSetup
{
    uint8_t RequestType = 0;
    uint8_t Request = 0;
    uint16_t Value = 0;
    uint16_t Index = 0;
    uint16_t Length = 0;
};

struct SEmuEndpoint
{
    uint8_t Address = 0;
    uint8_t Attributes = 2;  // bulk
    uint16_t MaxPacketSize = 512;
};

struct SEmuUsbIdentity
{
    uint16_t VendorId = 0;
    uint16_t ProductId = 0;
    uint16_t BcdUsb = 0;
    bool HighSpeed = false;
    bool SuperSpeed = false;
    std::array<uint8_t, 18> DeviceDescriptor{};
    std::vector<SEmuEndpoint> EndPoints;  // without the control endpoint, in descriptor order
};

// ---- Records --------------------------------------------------------------------------------------------
enum class EEmuWireKind : uint8_t
{
    Control,
    BulkOut,
    BulkIn,
};

struct SEmuWireRecord
{
    EEmuWireKind Kind = EEmuWireKind::Control;
    uint8_t Endpoint = 0;  // 0 for control
    SEmuSetup Setup;       // control only
    // OUT: the bytes sent; IN: the bytes answered.
    std::vector<uint8_t> Data;
    EEmuUsbStatus Status = EEmuUsbStatus::Success;
};

struct SEmuRegisterAccess
{
    bool Write = false;
    uint16_t Address = 0;
    uint8_t Value = 0;
};

// ---- Faults -------------------------------------------------------------------------------------------------
enum class EEmuFaultKind : uint8_t
{
    Fail,             // the transfer stalls at once
    Timeout,          // the transfer never completes: it times out, or stays pending until cancelled
    ShortReply,       // a register reply or serial answer loses its last record or byte
    GarbledReply,     // a register reply's first record gets 0x80 in byte 3; a serial answer a flipped byte
    UnplugDuringWait, // the transfer hangs and the board is unplugged after DelayMs of clock time
    PartialWrite,     // a bulk OUT transfer moves all but its last 2 bytes (whole records only are applied);
                      // with SEmuFault::Bytes set, a longer one moves that many and stops (Timeout)
    LateReply,        // USB3: a transfer of read requests on 0x02 is taken, its reply records reach 0x82 only
                      // DelayMs of clock time later (after an unplug too: the board keeps its power; a reset
                      // drops them)
};

enum class EEmuFaultTarget : uint8_t
{
    Any,
    Control,  // any control transfer
    Endpoint, // bulk transfers on SEmuFault::Endpoint
};

struct SEmuFault
{
    EEmuFaultKind Kind = EEmuFaultKind::Fail;
    EEmuFaultTarget Target = EEmuFaultTarget::Any;
    uint8_t Endpoint = 0;
    uint32_t Count = 1;     // transfers affected
    uint32_t DelayMs = 0;   // UnplugDuringWait, LateReply
    static constexpr uint32_t AllButTwo = 0xFFFFFFFF;
    uint32_t Bytes = AllButTwo;  // PartialWrite: bytes that reach the board before the transfer stops
};

// ---- Machine ----------------------------------------------------------------------------------------------
// Motors of the main board. X and the tray share one register channel (selector XN0), Z and the
// wiper another (selector ZN1); Y0 and Y1 have their own.
enum class EEmuMotor : uint8_t
{
    X,
    Tray,
    Y0,
    Y1,
    Z,
    Wiper,
};
constexpr size_t EmuMotor_Count = 6;

enum class EEmuMotorFault : uint8_t
{
    None,
    NeverRests,       // the status never reads at rest, before or after a start
    NeverLeavesRest,  // a start is ignored: the status stays at rest
    TooBrief,         // a move ends at once, before the next poll can see it
};

// ---- Packet face (EEmuController::PacketLink; EmuPacketWire.h, CEmuPacketFace.cpp) ----------------------
// One register or EEPROM-parameter access from the wire.
struct SEmuPacketRegAccess
{
    int Channel = 0;
    uint8_t BoardType = 0;
    uint8_t BoardIndex = 0;
    uint32_t Register = 0;
    uint32_t Value = 0;  // read: the value answered; write: the value sent
    bool Write = false;
};

// One command, with the order of its receipt and of its reply among all packets the face handled
// (so a test can see whether two commands overlapped: the next one arrived before the reply).
struct SEmuPacketCommand
{
    int Channel = 0;
    int32_t Sequence = 0;
    uint32_t Code = 0;
    std::vector<uint8_t> Payload;
    uint64_t ReceivedAt = 0;
    uint64_t RepliedAt = 0;  // 0: no reply went out (dropped, or still delayed)
};

// The print data of one announced band on one channel.
struct SEmuPrintBand
{
    int32_t Band = 0;
    uint32_t FrameCount = 0;  // announced by command 33
    // Frame number -> data bytes (the packet after its 12-byte head); empty in count-only mode.
    std::map<uint32_t, std::vector<uint8_t>> Frames;
    uint64_t PacketsReceived = 0;  // resends included
    uint64_t BytesReceived = 0;
};

enum class EEmuPacketFaultKind : uint8_t
{
    ReplyDropped,        // Count replies are never sent
    ReplyDelayed,        // Count replies leave DelayMs of clock time late
    ReplyWrongSequence,  // Count command replies carry the sequence number + 1000
    ReplyStaleSequence,  // Count command replies carry the sequence number of the command before
    BandIndexStale,      // Count band data starts (command 33) leave register 16 unchanged
    EepromWriteIgnored,  // Count EEPROM-parameter writes are acknowledged but not kept
    Reg0Stuck,           // after a soft-reset write of 0, register 0 reads 5 (Count resets)
    SetRefused,          // Count packet-set adds are refused (in-process link only)
    SetNeverCompletes,   // Count packet sets never complete (in-process link only)
    FramesDropped,       // Count print packets are lost
    FrameCountHigh,      // Count reads of register 18 answer one more than the frames held
    BoardSilent,         // from FromMs of clock time on: no register reply, command reply, set completion or
                         // report on the channel (-1: every channel); lasts until UntilMs (0: until a
                         // reset), Count unused
    BandCommandRefused,  // Count band commands (34) that the queue would take are refused (no reply)
    YOriginFlagWriteRefused,  // Count writes to main-board register 74 are refused (no reply, value kept)
    JobOriginRefused,         // Count commands 7 without payload (Y job-origin run) are refused (no reply)
    RegReadUnanswered,        // Count reads of register Register (any board type) are recorded but get no reply
    RegWriteUnanswered,       // Count writes of register Register are recorded but neither kept nor answered
};

enum class EEmuSetAdmission : uint8_t
{
    Taken,
    Refused,
    TakenNeverCompleted,
};

struct SEmuPacketFault
{
    EEmuPacketFaultKind Kind = EEmuPacketFaultKind::ReplyDropped;
    int Channel = -1;  // -1: any channel
    int Command = -1;  // reply faults: -1 any reply, else only replies to this command code
    uint32_t Count = 1;
    uint32_t DelayMs = 0;
    int64_t FromMs = 0;  // BoardSilent: the clock time (CTiberonClock::Now_ms) the silence starts
    int64_t UntilMs = 0; // BoardSilent: the clock time it ends, the board answering again (0: never)
    uint32_t Register = 0; // RegReadUnanswered, RegWriteUnanswered: the register
    uint32_t Skip = 0;     // RegReadUnanswered, RegWriteUnanswered: accesses of it answered before the first unanswered
};

// One band command (34) as a board received it, decoded into its six payload words.
struct SEmuBandCommand
{
    int Channel = 0;
    uint64_t ReceivedAt = 0;  // order among all packets the face handled, as SEmuPacketCommand::ReceivedAt
    int64_t ClockMs = 0;      // clock time of the arrival
    bool Accepted = false;    // false: refused (queue full, a full span or a fault), no reply went out
    std::array<uint32_t, 6> Words{};
    // Word 0, byte by byte.
    uint32_t FramesPerFire = 0;
    uint32_t XDirection = 0;
    uint32_t FreqDiv = 0;
    uint32_t YDirection = 0;
    // Words 1-5.
    int32_t FireCount = 0;
    int32_t XStart = 0;
    uint32_t SpeedTimesFreqDiv = 0;
    uint32_t YStep = 0;
    int32_t Index = 0;
};

// One write of the drive outputs (main-board register 12) or the ink-pump outputs (register 25).
struct SEmuDriveOutputWrite
{
    int Channel = 0;
    uint32_t Register = 0;
    uint32_t Value = 0;
    int64_t ClockMs = 0;
};

// A packet a board sends on its own beside a command reply (a flash page ...); never touched by the
// reply faults.
struct SEmuSidePacket
{
    std::vector<uint8_t> Bytes;
    bool BeforeReply = false;  // queued ahead of the command reply, else behind it
    uint32_t DelayMs = 0;      // clock time after the command arrived
};

// Words of the automatic report (bytes 4-43, in order).
enum class EEmuReportWord : uint8_t
{
    MotorPos_X,
    MotorPos_Y,
    MotorPos_Z,
    MainBoardSensor,
    HeadBoardSensor,
    WorkStatus,  // also main-board register 19
    Warning,
    InitControl,
    KeyStatus,
    Reserved,
};
constexpr size_t EmuReportWord_Count = 10;

// One step of the inputs script: at AtMs of clock time, bit Bit of a report word (the sensor words carry
// the medium, ink, emergency and print-start inputs, as the sensor settings name them) takes Level.
struct SEmuInputStep
{
    int64_t AtMs = 0;
    EEmuReportWord Word = EEmuReportWord::MainBoardSensor;
    int Bit = 0;
    bool Level = false;
};

// ---- Flatbed machine on the USB face (EmuFlatbed.cpp; default register map, head board of fibre 0) ----------
// When something happens: from a clock time (CTiberonClock::Now_ms) on, or while the X or Z count (the
// motion model's, followed through a timed move as it runs) is at least or at most a value. Conditions
// are looked at on every wire access (and by the test face's getters), so a move is seen between polls.
enum class EEmuWhen : uint8_t
{
    ClockMs,
    XAtLeast,
    XAtMost,
    ZAtLeast,
    ZAtMost,
};

struct SEmuTrigger
{
    EEmuWhen When = EEmuWhen::ClockMs;
    int64_t At = 0;  // clock ms, or the X or Z count
};

// One pass the head board was armed for: the geometry DeviceSetPrintData left in 0x410B (bit 4
// direction, bits 1-3 pixels per fire column - 1), 0x4130 (firing start) and 0x4134 (fire count) when a
// rising fire start (0x410B bit 0) armed it, and how it ended.
struct SEmuPassRecord
{
    int64_t ArmedMs = 0;
    bool Positive = true;
    uint32_t Step = 1;          // X pixels per fire column
    uint32_t FireStart = 0;
    uint32_t FireCount = 0;
    int64_t FireEnd = 0;        // FireStart + FireCount x Step (positive), FireStart - FireCount x Step
    int32_t ArmedX = 0;         // the X count at the arming
    bool Done = false;          // the pass-done flag came
    int64_t DoneMs = -1;
    int32_t DoneX = 0;          // the X count when it came
    uint32_t FiredColumns = 0;  // what 0x4138 shows from then on
    uint32_t JetOutTotal = 0;   // what 0x4144 shows from then on
};

enum class EEmuPassFaultKind : uint8_t
{
    NeverDone,   // Count armed passes never report done, wherever the carriage goes
    FiredShort,  // Count passes show Amount fewer fired columns (0x4138) than fire count - 1
    JetOutOff,   // Count passes grow the jet-out total by Amount words more (negative: fewer) than they fired
    MoveShort,   // the first X move after each of Count armings ends Amount pulses short (a normal end)
};

struct SEmuPassFault
{
    EEmuPassFaultKind Kind = EEmuPassFaultKind::NeverDone;
    uint32_t Count = 1;
    int32_t Amount = 1;
};

// The UV outputs of the main board as the wire wrote them, with the clock time and the X count then.
enum class EEmuUvKind : uint8_t
{
    Breakers,  // a write of 0x40E0: bit 4 left lamp breaker, bit 5 right lamp breaker
    UvIo,      // a write of 0x400A: bit 5 UV IO status
    Range,     // the effective range 0x4060-0x406F, recorded when its last byte (0x406F) is written
};

struct SEmuUvRecord
{
    EEmuUvKind Kind = EEmuUvKind::Range;
    int64_t ClockMs = 0;
    int32_t X = 0;
    bool Left = false;   // Breakers: bit 4; UvIo: the bit
    bool Right = false;  // Breakers: bit 5
    std::array<uint32_t, 4> Range{};  // left min, left max, right min, right max
};

// Inputs a script drives: an input line (0-12, as Input_Set; the one-key-print button is one), the
// media-height check sensor (0x40B3 bit 4), or the link and start-print signals (0x400E bits 6 and 7).
enum class EEmuUsbInput : uint8_t
{
    Line,
    HeightSensor,
    LinkSignal,
    StartPrintSignal,
};

// Steps apply in order, each once: a step waits until the steps before it have applied and its
// trigger holds.
struct SEmuUsbInputStep
{
    SEmuTrigger When;
    EEmuUsbInput Input = EEmuUsbInput::Line;
    int Line = 0;
    bool Level = false;
};

// One timed move of a main-board motor (whatever the motion model does), in start order.
struct SEmuMotorMove
{
    EEmuMotor Motor = EEmuMotor::X;
    int64_t StartMs = 0;
    int Direction = 0;     // +1: direction bit set (Positive), -1 otherwise
    uint32_t Length = 0;   // pulses asked for
    uint32_t Run = 0;      // pulses run (at the end)
    bool Ended = false;
    bool Stopped = false;  // ended by a stop signal or a carriage hit
};

// The Y hardware control of the main board (default map). 0x400B bit 4 switches it on; switching it on
// while a Y0 move is loaded and held by its stop signal (0x40A4 bit 2 raised, as a start without waiting
// leaves it) starts that move. That move, or a Y0 move running when the switch comes on or started while it
// is on, is the hardware-controlled move: 0x40B3 bit 5 reads 1 from its start until it ends (normally or
// stopped), whatever the switch does meanwhile. A read of the flag while it is up counts as a look at the
// move, as a read of Y0's status does. 0x40C0 bit 7 is the clear bit of the Y0 position counter (a rising
// edge clears it).
enum class EEmuYControlKind : uint8_t
{
    Switch,   // a write of 0x400B that changed bit 4; On: the new level
    Flag,     // the hardware-control flag rose (On) or fell (the move ended)
    Y0Clear,  // a write of 0x40C0 that changed bit 7; On: the new level
};

struct SEmuYControlRecord
{
    EEmuYControlKind Kind = EEmuYControlKind::Switch;
    bool On = false;
    int64_t ClockMs = 0;
};

// A drive output of the main board (default map) that a write of 0x401E or 0x401F switched, numbered as
// the board numbers them: 1-8 are 0x401E bits 7 down to 0, 9-11 are 0x401F bits 2 down to 0, 12-14 are
// 0x401F bits 5-7. Writes that leave an output as it was are not recorded.
struct SEmuUsbOutputChange
{
    int Output = 0;
    bool On = false;
    int64_t ClockMs = 0;
};
constexpr int EmuUsbOutput_Count = 14;

// A register the board refuses on the wire: the next Count reads (or writes) of the address fail
// (USB2: the request stalls; USB3: the record transfer carrying it stalls, the records before it in that
// transfer applied). The USB3 device layer tries one read up to 12 times before it gives up and takes
// its link flag down.
struct SEmuRegisterFault
{
    uint16_t Address = 0;
    bool Write = false;
    uint32_t Count = 1;
    static constexpr uint32_t Forever = 0xFFFFFFFF;
    uint32_t Skip = 0;  // accesses of the address answered before the first that fails
};

class CEmuPrinter
{
public:
    using ReadHook = std::function<uint8_t(uint16_t address, uint8_t stored)>;
    using WriteHook = std::function<void(uint16_t address, uint8_t value)>;

    static CEmuPrinter& Instance();
    CEmuPrinter(const CEmuPrinter&) = delete;
    CEmuPrinter& operator=(const CEmuPrinter&) = delete;

    // Back to power-on with this personality: registers from its map, records and faults cleared,
    // peers and hooks removed, board plugged in. Handles of earlier plugs become invalid.
    void Reset(const SEmuPersonality& personality = {});
    SEmuPersonality Personality_Get() const;

    // ---- presence ----
    void Device_Unplug();
    void Device_Plug();
    bool Device_IsPresent() const;
    // Told after every plug, unplug and reset, possibly with the emulator's lock held: the listener
    // only notes the change and never calls back. Kept across resets; an empty one removes it.
    using PresenceListener = std::function<void()>;
    void Presence_Listen(PresenceListener listener);

    // ---- main-board registers (0x4000-0x5FFF; other addresses read 0 and ignore writes) ----
    // Direct access, no hooks, not recorded.
    uint8_t Register_Get(uint16_t address) const;
    void Register_Set(uint16_t address, uint8_t value);
    // Hooks run on every access from the wire (not under the emulator's lock, so they may call back).
    void Register_HookRead_Set(uint16_t address, ReadHook hook);
    void Register_HookWrite_Set(uint16_t address, WriteHook hook);

    // ---- machine (EmuMachine.cpp) ----
    // Clock time a move of the motor lasts (default 30 ms), and a fault of the motor.
    void Motor_MoveTime_Set(EEmuMotor motor, uint32_t ms);
    void Motor_Fault_Set(EEmuMotor motor, EEmuMotorFault fault);
    bool Motor_IsMoving(EEmuMotor motor) const;
    uint32_t Motor_StartCount(EEmuMotor motor) const;
    uint32_t Motor_StopCount(EEmuMotor motor) const;  // moves ended by a raised stop signal
    // Clock time the board is busy with one flash command (default 2 ms); CTiberonClock::Infinite
    // keeps it busy for ever.
    void Flash_BusyTime_Set(uint32_t ms);
    std::vector<uint8_t> Flash_Get(uint32_t address, uint32_t length) const;
    void Flash_Set(uint32_t address, const std::vector<uint8_t>& bytes);
    uint32_t Flash_CommandCount() const;
    // Fault: a read command touching the 4 KiB page of pageAddress keeps the board busy for busyMs of
    // clock time and leaves the read window as it was, so a device layer that waits less fails that
    // read (and the next command finds the board free again). UINT32_MAX: none; a reset clears it.
    void Flash_ReadFault_Set(uint32_t pageAddress, uint32_t busyMs);
    // Latches an operator-panel key (code 0-15) until the workstation acknowledges it.
    void PanelKey_Press(uint8_t code);
    // Level of input line 0-12; the state register shows it through the line's polarity bit.
    void Input_Set(int line, bool level);
    void InkBag_Set(uint16_t status);
    uint32_t InkBagAlarm_ClearCount() const;
    // Simulated-printing and skip-initialisation markers.
    void Markers_Set(bool simulatePrinting, bool skipInitialisation);
    // ---- what the machine start-up sets (main board default map, head board of fibre 0) ----
    // The main board's initialisation-done flag: false holds 0x4008 bit 4 at 0 on reads, true (as at
    // power-on and after a reset) sets the stored bit again.
    void MainBoard_InitDone_Set(bool done);
    // The serial-routing bit (0x4008 bit 0) as stored, and the writes from the wire that set it and change
    // no other bit, since the last reset or flatbed records clear.
    bool SerialRouting_Get() const;
    uint32_t SerialRouting_WriteCount() const;
    // The micro-spit range as stored: start 0x412C-0x412D, end 0x412E-0x412F (low byte first).
    std::pair<uint16_t, uint16_t> HeadMicroRange_Get() const;
    // The head power-switch byte (0x4110) after each write from the wire since the last records clear:
    // bit 4 step 1, bit 2 step 2, bit 0 clear step 3.
    std::vector<uint8_t> HeadPowerWrites_Get() const;
    // The automatic ink supply (0x4009 bit 1) as stored.
    bool AutoInkSupply_Get() const;
    // The byte a register answers on reads where reads and writes mean different things
    // (0x4078-0x407B, 0x40A8-0x40AF on the default map); writes keep their own value. Until then,
    // and until the first write from the wire, such a register reads as stored.
    void Register_ReadSide_Set(uint16_t address, uint8_t value);

    // ---- head boards behind fibres 0-3 (EmuHeadBoard.cpp; map in EmuWire.h) ----
    static constexpr uint32_t HeadPass_Never = 0xFFFFFFFF;
    // Reads of 0x410E (of the fibre's block) that still show pass done after a rising fire start;
    // 0 (the power-on value) clears it at once, HeadPass_Never never.
    void HeadPass_AckReads_Set(int fibre, uint32_t reads);
    // The 16 KiB of a waveform memory bank (0-7) of a fibre's head board; zeros where never written.
    std::vector<uint8_t> WaveMemory_Get(int fibre, int bank) const;

    // ---- other board memories and blocks ----
    void StateBlock_Set(const std::array<uint8_t, 16>& block);
    void McuInfo_Set(uint16_t address, uint8_t value);
    void Firmware_Set(const std::vector<uint8_t>& block);
    void Speed_Set(uint8_t speed);
    uint8_t Eeprom_Get(uint16_t address) const;
    void Eeprom_Set(uint16_t address, uint8_t value);
    void CtLogic_Set(const std::vector<uint8_t>& block);
    void ShbLogic_Set(const std::vector<uint8_t>& block);
    // Counters of board requests: restart (USB3 0xB3), reset, heartbeat, FIFO reset (USB2 0xB3).
    uint32_t Restart_Count() const;
    uint32_t Reset_Count() const;
    uint32_t Heartbeat_Count() const;
    uint32_t FifoReset_Count() const;

    // ---- serial peers ----
    void SerialPeer_Add(std::shared_ptr<IEmuSerialPeer> peer);

    // ---- bulk data ----
    // Count-only: the data sink keeps byte and transfer counts but no data and no wire records.
    void BulkSink_CountOnly_Set(bool countOnly);
    std::vector<std::vector<uint8_t>> BulkSink_Transfers() const;  // data transfers, ZLPs included
    uint64_t BulkSink_Bytes() const;
    uint64_t BulkSink_TransferCount() const;
    uint32_t BulkSink_ZeroLengthCount() const;
    // Bytes the data IN endpoint answers, consumed in order.
    void BulkSource_Append(const std::vector<uint8_t>& bytes);

    // ---- print-data ring (EmuPrintRing.h): addresses in 16-bit words, never any memory ----
    static constexpr uint64_t PrintRing_ReadAtOnce = UINT64_MAX;
    // Banks of 0x4000000 words (default 1, at least 1); the ring starts empty at 0.
    void PrintRing_Banks_Set(uint32_t banks);
    // Both addresses (modulo the ring); the words between them count as not yet read.
    void PrintRing_Preset(uint32_t write, uint32_t read);
    // Words per second of clock time the read address follows (default 0: printing reads nothing).
    void PrintRing_ReadRate_Set(uint64_t wordsPerSecond);
    // Fault: the next words of data leave the write address that many words behind, until a clear.
    void PrintRing_WriteLag_Set(uint32_t words);
    uint32_t PrintRing_Write_Get() const;  // as the board shows them
    uint32_t PrintRing_Read_Get() const;
    uint32_t PrintRing_ClearCount() const;  // print-data clears (rising 0x4008 bit 6)

    // ---- records ----
    // Records of the wire and of the machine (transfers, register accesses, the data sink's transfers,
    // motor and axis moves, head passes, UV, Y-control and output changes, packet register accesses,
    // commands, band commands, drive-output writes, band frames, frames a serial peer received) are kept
    // while this is on; counters and the state a check needs go on either way. Reset turns it on, for
    // the test that reset the printer; a program run on the emulated printer turns it off, since a day's
    // run would otherwise grow by every transfer. Off, a move or pass under way keeps its own record only.
    void Records_Keep_Set(bool keep);
    bool Records_Kept() const;
    std::vector<SEmuWireRecord> Wire_Get() const;
    std::vector<SEmuRegisterAccess> RegisterAccess_Get() const;
    void Records_Clear();
    // Clears the wire and register-access records only (the data sink's counts go on), so a long run
    // does not grow by them.
    void WireRecords_Clear();

    // ---- faults ----
    void Fault_Inject(const SEmuFault& fault);

    // ---- packet face (personality PacketLink; silent otherwise) ----
    // One packet from the workstation on a channel; replies are queued for Packet_Next.
    void Packet_Receive(int channel, const uint8_t* data, uint32_t length);
    // Waits up to ms of clock time for the next packet the boards send (replies when due, automatic
    // reports every 50 ms and on a change of a report word, on channel 0); false when none came.
    bool Packet_Next(int& channel, std::vector<uint8_t>& packet, uint32_t ms);
    // Wakes a Packet_Next waiting now (used when its caller stops).
    void Packet_Wake();
    // Set faults of the in-process link, decided when a set is added: refused, or taken but never
    // completed (its frames still arrive).
    EEmuSetAdmission PacketSet_Admit(int channel);
    // 32-bit registers and EEPROM parameters (0x80000000 + n) of (channel, board type, board index).
    // Direct access to the stored values, no hooks, not recorded. On the wire, main-board registers 1, 2,
    // 6, 7, 13 and 19 read the report's words and 16-18 the print counters (EmuPacketWire.h).
    uint32_t PacketReg_Get(int channel, uint8_t boardType, uint8_t boardIndex, uint32_t reg) const;
    void PacketReg_Set(int channel, uint8_t boardType, uint8_t boardIndex, uint32_t reg, uint32_t value);
    using PacketReadHook = std::function<uint32_t(int channel, uint8_t boardIndex, uint32_t stored)>;
    using PacketWriteHook = std::function<void(int channel, uint8_t boardIndex, uint32_t value)>;
    // Hooks of one register of a board type, on every board and channel; run without the face's lock.
    void PacketReg_HookRead_Set(uint8_t boardType, uint32_t reg, PacketReadHook hook);
    void PacketReg_HookWrite_Set(uint8_t boardType, uint32_t reg, PacketWriteHook hook);
    // One hook for every command (code, payload), run without the face's lock before the reply is
    // queued; the packets it returns go out beside the reply. Dropped by a reset.
    using PacketCommandHook =
        std::function<std::vector<SEmuSidePacket>(int channel, uint32_t code, const std::vector<uint8_t>& payload)>;
    void PacketCommand_Hook_Set(PacketCommandHook hook);
    // One hook for every print packet a band took (counted in PacketsReceived), run on the sending
    // thread without the face's lock once the packet is counted. Dropped by a reset.
    using PrintPacketHook = std::function<void(int channel, int32_t band, uint32_t frame)>;
    void PrintPacket_Hook_Set(PrintPacketHook hook);
    // Automatic report words; a change sends a report at once.
    void Report_Word_Set(EEmuReportWord word, uint32_t value);
    uint32_t Report_Word_Get(EEmuReportWord word) const;
    uint64_t Report_Count() const;  // reports sent
    int64_t Report_LastMs() const;  // clock time (CTiberonClock::Now_ms) the last report left at; -1: none yet
    // Records.
    std::vector<SEmuPacketRegAccess> PacketRegAccess_Get() const;
    std::vector<SEmuPacketCommand> PacketCommands_Get() const;
    void PrintFrames_CountOnly_Set(bool countOnly);
    std::vector<SEmuPrintBand> PrintBands_Get(int channel) const;
    std::vector<std::string> ProtocolErrors_Get() const;
    uint64_t FirmwarePackets_Count() const;
    // Band-command queues (commands 32 and 34-38, EmuPacketWire.h). The front band of channel 0 sweeps X
    // over its span (EmuMotion.h), then steps Y, then leaves the queue; on other channels it leaves after
    // X's MoveTime_ms. With the motion model off a band leaves at once. Pause lets the band in progress
    // end and starts no other until resume; cancel flushes every queue and stops the band's axes; job
    // start empties its channel's queue and ends a pause.
    void BandQueue_Capacity_Set(uint32_t capacity);
    size_t BandQueue_Size(int channel) const;
    bool BandQueue_IsPaused() const;
    // The channel's band-command queue reads full (work-status bit 7) and refuses band commands from
    // from_ms until until_ms of clock time, whatever it holds. Spans add up until a reset.
    void BandQueue_FullSpan_Set(int channel, int64_t from_ms, int64_t until_ms);
    // Band commands received on a channel in arrival order, refused ones included; -1: every channel.
    std::vector<SEmuBandCommand> BandCommands_Get(int channel = -1) const;
    // The emergency-stop status main-board register 8 of channel 0 answers (0: none).
    void EmergencyStop_Set(uint32_t status);
    // Replaces the inputs script; steps already due apply at once, the others as clock time passes.
    void Inputs_Script_Set(std::vector<SEmuInputStep> steps);
    // Drive-output and ink-pump writes from the wire, in order, with their clock time.
    std::vector<SEmuDriveOutputWrite> DriveOutputWrites_Get() const;
    // Clears the records above too (band commands, drive-output writes).
    void PacketRecords_Clear();
    void Fault_Inject(const SEmuPacketFault& fault);
    // Ends every packet fault injected so far (a fault's span may be left open and ended on an event).
    void PacketFaults_Clear();
    // Y count of the Y-origin sensor that command 7's run can pass (register 74); none after a reset.
    void YOriginSensor_Set(std::optional<int32_t> count);

    // ---- flatbed machine on the USB face (EmuFlatbed.cpp) ----
    // Head board (fibre 0). A rising fire start arms the pass; once its acknowledgement (above) has
    // cleared 0x410E bit 0, the flag is set again when the X count has crossed the pass's firing end in
    // its direction after being short of it; then 0x4138 reads fire count - 1 and the jet-out total
    // 0x4144 grows by fire count x words per fire (mod 2^32). Pass done as DeviceGetPassDone reads it also
    // needs 0x410F bit 0, which reads 1 while the micro spit is closed. X is the motion model's count
    // (with the model off: the live counter 0x413C as tests set it).
    void HeadJetOut_WordsPerFire_Set(uint32_t words);  // default 0
    // Presets the jet-out total; a data clear (rising 0x4108 bit 7) sets it to 0.
    void HeadJetOut_Preset(uint32_t total);
    uint32_t HeadJetOut_Get() const;
    void HeadPass_Fault_Inject(const SEmuPassFault& fault);
    std::vector<SEmuPassRecord> HeadPasses_Get() const;
    // The micro spit: a spit start (rising 0x410B bit 7) opens it (0x410F bit 0 clear), a close pulse
    // (rising 0x4108 bit 2) closes it (bit 0 set). OpenFor opens it now and lets it stay open through
    // the next n close pulses.
    void HeadMicroSpit_OpenFor(uint32_t closes);
    uint32_t HeadMicroSpit_CloseCount() const;
    // Toshiba CE4 print-head information: present reads 0x411A-0x411B as 0xFFFF and 0x4174 bits 1-2 set;
    // absent reads both as 0. Until set, the registers read as stored.
    void HeadToshiba_PrintHeadInfo_Set(bool present);

    // Main board. The carriage hit warning (0x400F bit 5) is raised when the trigger holds (triggers
    // queue, one raise each); a raise stops an X move that is running, as a hit does. A rising 0x40C0
    // bit 0 (Triggered_Emergency_clear) clears it.
    void HitWarning_Arm(const SEmuTrigger& when);
    uint32_t HitWarning_RaiseCount() const;
    uint32_t HitWarning_ClearCount() const;
    // The origin side the board reports (0x4009 bit 7 on reads): true, the X origin is on the right.
    void MachineOrigin_AtRight_Set(bool atRight);
    std::vector<SEmuUvRecord> UvRecords_Get() const;
    // Replaces the inputs script; steps already due apply at the next access.
    void UsbInputs_Script_Set(std::vector<SEmuUsbInputStep> steps);
    std::vector<SEmuMotorMove> MotorMoves_Get() const;
    // The Y hardware control (SEmuYControlRecord above): the records in order, and the flag now.
    std::vector<SEmuYControlRecord> YControl_Get() const;
    bool YHardwareFlag_Get() const;
    // Drive outputs 1-14 (SEmuUsbOutputChange above): the changes in order, and an output's level now
    // (false outside 1-14).
    std::vector<SEmuUsbOutputChange> UsbOutputChanges_Get() const;
    bool UsbOutput_Get(int output) const;
    // The head board of fibre 0 has a second register page, 0x4200-0x42FF: its bytes are set here and read
    // as stored (no board answers behind fibre 1 from then on, until a reset).
    void HeadPage2_Set(const std::array<uint8_t, 256>& bytes);
    // Clears the pass, UV, motor-move, Y-control and output records and the counts above (not the faults
    // or the script).
    void Flatbed_Records_Clear();

    // Faults of the link. The board is unplugged at that clock time (as Device_Unplug).
    void Device_Unplug_At(int64_t clockMs);
    // From fromMs until untilMs of clock time every transfer fails at once (Timeout), the handle staying
    // valid; at untilMs `back` runs once on a thread of the emulator (a fixture raises the device layer's
    // link flag there, as a relink does). A reset drops a span not yet ended without running `back`.
    void Link_Down_Span(int64_t fromMs, int64_t untilMs, std::function<void()> back = {});
    void RegisterFault_Inject(const SEmuRegisterFault& fault);
    void RegisterFaults_Clear();

    // ---- the USB face, called by the driver kit's emulated backend ----
    uint8_t Usb_DeviceCount() const;
    // Opens the present board: its identity and a handle valid until the next unplug or reset.
    bool Usb_Open(uint8_t index, SEmuUsbIdentity& identity, uint64_t& handle);
    EEmuUsbStatus Usb_Control(uint64_t handle, const SEmuSetup& setup, uint8_t* data, uint32_t& moved,
                              uint32_t timeoutMs);
    EEmuUsbStatus Usb_Bulk(uint64_t handle, uint8_t endpoint, uint8_t* data, uint32_t length, uint32_t& moved,
                           uint32_t timeoutMs);
    // Asynchronous bulk transfer: the board completes it at once unless a fault holds it.
    uint64_t Usb_Submit(uint64_t handle, uint8_t endpoint, uint8_t* data, uint32_t length);
    // True when the transfer has completed within ms of clock time.
    bool Usb_Wait(uint64_t transfer, uint32_t ms);
    void Usb_Cancel(uint64_t transfer);
    // Result of a completed transfer; the record is dropped.
    EEmuUsbStatus Usb_Release(uint64_t transfer, uint32_t& moved);

    struct SState;

private:
    CEmuPrinter();
    ~CEmuPrinter();
    std::unique_ptr<SState> m_state;
};
