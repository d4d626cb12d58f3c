#pragma once
// The emulated printer's motion: one model of the axes X, Y, Y2, Z, tray and wiper behind both faces,
// moving on CTiberonClock. Reset with the printer (CEmuPrinter::Reset), which leaves it off: a test
// turns it on with Enable(true). While it is off the boards take motion commands and move nothing,
// and the report words and position registers hold what tests put there.
//
// Counts and units, the same on both links:
//   - every axis has one signed position count; Y, Y2, Z, tray and wiper count motor pulses, X counts
//     X pixels;
//   - a move count sent to the board is always motor pulses. For X the counter advances by pulses
//     divided by the emulator's mechanical ratio (Ratio_X_Set, default 1.0), never by a gear ratio of
//     the settings or of the board's EEPROM; the other axes advance by the pulses themselves;
//   - Positive moves raise the count, Negative ones lower it; the origin of an axis is its fixture's
//     Origin count (default 0).
// Kinds of move:
//   - relative: the count moves by the pulses (X: pulses / ratio) in MoveTime_ms of clock time, and
//     stops early at a travel end;
//   - run until stopped (a pulse count of 2147483647 or more): the count moves at RunRate counts per
//     clock ms until a stop, a travel end, or (Z going Negative, with a media height set) the media
//     height, where Z stops and the height is latched;
//   - homing: the axis goes to its Origin count in MoveTime_ms; with its origin sensor stuck off it
//     runs on to its lower travel end instead and stops there; with it stuck on it ends where it is;
//   - Y to the job origin: Y goes to the count fixed for the side (JobOrigin_Y_Set, default 0);
//   - a printed band (packet link): X stands at the band's first pixel and sweeps to its last one in
//     MoveTime_ms; the pixel span is X counts as they are, no ratio applies.
// A move stays busy until at least one status read or report has shown it busy, so every move is
// visible to a poll. Sensors: the origin sensor is on while the count is at or below Origin, the
// limit sensor while it is at or beyond TravelMax; a stuck-sensor fault overrides either.
//
// Where each link shows it:
//   - packet link: commands 3 (home), 4 (start; payload motor id, + 0x100 for Positive), 5 (stop) and
//     7 without payload (Y to the job origin on the side held in main-board register 79: 1 Positive,
//     else Negative); the pulse count of a start is main-board register 104 + 4 (motor - 1) + 2.
//     Positions: report words and registers 1 (X), 2 (Y), 13 (Z); registers 3 (tray), 4 (wiper),
//     14 (Y2). Busy: work-status bit 5 for X, tray and wiper, 6 Y, 10 Z, 11 Y2. Sensors: the bits the
//     fixture names in the main-board sensor word;
//   - USB main board: its timed moves (their start and stop rules, move times and faults) move the
//     model; at the end of a move the latched Y position (default map: what 0x40AC-0x40AF read,
//     with an offset of 2^31) shows Y, 0x40E8 shows Z (the media-height latch once a descent
//     stopped there) and the head board's live X counter 0x413C shows X, so the latched (0x417C)
//     and the live X agree once X is idle. An axis's origin sensor drives the input line its fixture
//     names (the tray's: line 6). The Y pulse total (0x4A04, double-fibre map 0x40EC) adds
//     the pulses of every Y move whatever its direction; its clear also puts Y at 0. A direction bit
//     set means Positive.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

enum class EEmuAxis : uint8_t
{
    X,
    Y,
    Y2,
    Z,
    Tray,
    Wiper,
};
constexpr size_t EmuAxis_Count = 6;

enum class EEmuMoveKind : uint8_t
{
    Relative,
    Run,
    Home,
    JobOrigin,
    Band,  // X over a printed band's span (packet link, band commands)
};

enum class EEmuAxisFault : uint8_t
{
    None,
    NeverIdle,      // the axis reads busy for ever
    OriginStuckOn,  // the origin sensor reads on whatever the count
    OriginStuckOff,
    LimitStuckOn,
    LimitStuckOff,
    Refused,        // motion commands for the axis are refused (packet: no reply; USB: the start is ignored)
};

struct SEmuAxisFixture
{
    int32_t Origin = 0;
    int32_t TravelMin = -1000000000;
    int32_t TravelMax = 1000000000;
    uint32_t MoveTime_ms = 30;  // relative moves and homing (packet link)
    uint32_t RunRate = 50;      // counts per clock ms of a run until stopped
    int OriginBit = -1;         // bit of the main-board sensor word (packet link); -1: none
    int LimitBit = -1;
    bool SensorActiveHigh = true;  // the bit reads 1 while the sensor is on
    // Input line (0-12) of the USB main board that shows the origin sensor (level high while on when
    // SensorActiveHigh); -1: none. After a reset the tray's is line 6, so the tray origin input
    // changes when the tray lifts off its origin.
    int UsbInputLine = -1;
};

struct SEmuMoveRecord
{
    EEmuAxis Axis = EEmuAxis::X;
    EEmuMoveKind Kind = EEmuMoveKind::Relative;
    int Direction = 0;     // +1 Positive, -1 Negative
    int64_t Pulses = 0;    // as commanded
    int32_t From = 0;
    int32_t To = 0;        // where it ended (the start position while it runs)
    bool Ended = false;
    bool Stopped = false;  // ended by a stop command
};

class CEmuMotion
{
public:
    static CEmuMotion& Instance();
    static constexpr int64_t RunPulses = std::numeric_limits<int32_t>::max();

    // ---- fixture ----
    void Enable(bool enabled);
    bool IsEnabled() const;
    void Fixture_Set(EEmuAxis axis, const SEmuAxisFixture& fixture);
    SEmuAxisFixture Fixture_Get(EEmuAxis axis) const;
    void Ratio_X_Set(double ratio);
    // Z height where a Negative run of Z stops (none: no stop).
    void MediaHeight_Set(std::optional<int32_t> count);
    // Count Y goes to for command 7 with side 1 (Positive) or any other side (Negative).
    void JobOrigin_Y_Set(bool positiveSide, int32_t count);
    void Position_Set(EEmuAxis axis, int32_t count);
    // Faults last until replaced (None clears).
    void Fault_Set(EEmuAxis axis, EEmuAxisFault fault);
    // Packet link down: no command, read or write is answered, no report is sent.
    void Link_Drop(bool dropped);

    // ---- state ----
    int32_t Position_Get(EEmuAxis axis) const;
    bool IsBusy(EEmuAxis axis) const;
    bool IsSensorOn(EEmuAxis axis, bool limit) const;
    // The Z height latched by the last descent stopped at the media height (0 until then).
    int32_t ZLatch_Get() const;
    bool Link_IsDropped() const;
    std::vector<SEmuMoveRecord> Moves_Get() const;
    void Moves_Clear();

    // ---- the faces (emulator sources only) ----
    void Reset();
    // False when the axis refuses it (nothing moves).
    bool Move_Start(EEmuAxis axis, EEmuMoveKind kind, int direction, int64_t pulses);
    bool Move_Stop(EEmuAxis axis);
    bool JobOrigin_Start(bool positiveSide);
    // X sweeps a printed band from one pixel to another; false when X refuses or already moves.
    bool Band_Start(int32_t fromPixel, int32_t toPixel);
    // A status read or report showed the state: moves already busy may now end.
    void Busy_Seen();
    // Writes what changed since the last call into the report words (positions, busy bits, sensor
    // bits); true when a busy or sensor bit changed (positions wait for the periodic report).
    bool Report_Sync(std::array<uint32_t, 10>& words);
    // Clock ms of the next end of a move (max when none).
    int64_t NextEvent_ms() const;
    // USB main board: a timed move started or ended (pulses done).
    bool Usb_Refuses(EEmuAxis axis) const;
    void Usb_Started(EEmuAxis axis, int direction, int64_t pulses);
    void Usb_Ended(EEmuAxis axis, int64_t pulsesDone, bool stopped);
    // Where a running USB move has brought the axis after pulsesDone of its pulses (within its travel);
    // the count itself when no USB move runs.
    int32_t Usb_PositionAt(EEmuAxis axis, int64_t pulsesDone) const;

    struct SState;

private:
    CEmuMotion();
    ~CEmuMotion();
    SState* m_state;
};
