/*
 * Models where each axis stands over time, for the packet link, which the clock drives, and for
 * the USB main board, which reports its own pulse counts. Public methods take one mutex and work
 * on the shared state; most first bring packet-link moves up to the clock, so positions change
 * when someone looks and no thread is needed. A start sets a target and a rate and adds a move
 * record, and the end fills that record in. A packet-link move that runs its course ends only
 * after Busy_Seen has marked it, so a short move cannot vanish between two polls. Report_Sync
 * turns the outcome into report words.
 */
#include "EmuMotion.h"
#include "EmuRecords.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "CTiberonClock.h"

namespace
{
constexpr int64_t Motion_Never = std::numeric_limits<int64_t>::max();

// Work-status bits per axis (packet link).
constexpr uint32_t BusyBit(EEmuAxis axis)
{
    switch (axis)
    {
    case EEmuAxis::Y: return 1u << 6;
    case EEmuAxis::Z: return 1u << 10;
    case EEmuAxis::Y2: return 1u << 11;
    default: return 1u << 5;  // X, tray and wiper share X's bit
    }
}

// Indexes into the ten words given to Report_Sync, which leaves the other entries untouched.
constexpr size_t Word_MotorPos_X = 0;
constexpr size_t Word_MotorPos_Y = 1;
constexpr size_t Word_MotorPos_Z = 2;
constexpr size_t Word_MainSensor = 3;
constexpr size_t Word_WorkStatus = 5;

struct SAxis
{
    SEmuAxisFixture Fixture;
    EEmuAxisFault Fault = EEmuAxisFault::None;
    double Pos = 0.0;
    bool Moving = false;
    EEmuMoveKind Kind = EEmuMoveKind::Relative;
    // Usb_Ended and Usb_PositionAt measure from here, because their pulse counts are totals since
    // the start of the move.
    double StartPos = 0.0;
    double Target = 0.0;  // relative and homing: where it goes; run: the travel end it heads for
    double Rate = 0.0;    // counts per clock ms
    int64_t LastMs = 0;
    // Set by Busy_Seen and cleared by each start; until it is set, a packet-link move that has
    // arrived still counts as moving.
    bool Seen = false;
    bool Usb = false;     // timed by the USB main board
    // Index into Moves, meaningful while the axis moves. Whatever reorders Moves has to rewrite
    // it, as Moves_KeepRunning does.
    size_t Record = 0;
    // What the report words show (packet link).
    int32_t PublishedPos = 0;
    // The Published values are what the words last received; Report_Sync compares against them and
    // writes only differences.
    bool PublishedBusy = false;
    bool PublishedOrigin = false;
    bool PublishedLimit = false;
    // Forces the sensor bits to be written again even if neither sensor switched, for instance
    // when a new fixture changes the polarity or the bit number.
    bool SensorsDirty = false;
};
} // namespace

struct CEmuMotion::SState
{
    // Not recursive: the helpers below expect it to be held already, and calling a public
    // CEmuMotion method from inside one would deadlock.
    mutable std::mutex Mutex;
    std::array<SAxis, EmuAxis_Count> Axes;
    double RatioX = 1.0;
    std::optional<int32_t> MediaHeight;
    int32_t ZLatch = 0;
    int32_t JobOriginPositive = 0;
    int32_t JobOriginNegative = 0;
    bool LinkDropped = false;
    bool Enabled = false;
    std::vector<SEmuMoveRecord> Moves;

    SAxis& A(EEmuAxis axis) { return Axes[static_cast<size_t>(axis)]; }
    const SAxis& A(EEmuAxis axis) const { return Axes[static_cast<size_t>(axis)]; }

    static int32_t Count(double pos)
    {
        // Rounds to the nearest count before clamping, so 2.5 gives 3 and -2.5 gives -3, and a
        // position beyond 32 bits sticks at the limit instead of wrapping.
        return static_cast<int32_t>(std::clamp<int64_t>(std::llround(pos), int64_t(std::numeric_limits<int32_t>::min()),
                                                int64_t(std::numeric_limits<int32_t>::max())));
    }

    bool SensorOn(EEmuAxis axis, bool limit) const
    {
        // A stuck fault overrides the position for its own sensor only. Otherwise origin is on at
        // or below Origin, and limit is on at or above TravelMax.
        const SAxis& a = A(axis);
        if (!limit && a.Fault == EEmuAxisFault::OriginStuckOn)
            return true;
        if (!limit && a.Fault == EEmuAxisFault::OriginStuckOff)
            return false;
        if (limit && a.Fault == EEmuAxisFault::LimitStuckOn)
            return true;
        if (limit && a.Fault == EEmuAxisFault::LimitStuckOff)
            return false;
        const int32_t count = Count(a.Pos);
        return limit ? count >= a.Fixture.TravelMax : count <= a.Fixture.Origin;
    }

    bool Busy(EEmuAxis axis) const
    {
        const SAxis& a = A(axis);
        // NeverIdle affects only what is reported as busy. Starts test Moving instead, so an axis
        // with this fault can still be moved.
        return a.Moving || a.Fault == EEmuAxisFault::NeverIdle;
    }

    // Drops the records of moves that ended; those under way stay, so their ends can be written.
    void Moves_KeepRunning()
    {
        std::vector<SEmuMoveRecord> running;
        for (auto& a : Axes)
            if (a.Moving)
            {
                // The survivors are packed in axis order and each axis gets its new index: if only
                // Y runs, with record 7, that record becomes entry 0.
                running.push_back(Moves[a.Record]);
                a.Record = running.size() - 1;
            }
        Moves = std::move(running);
    }

    void End(EEmuAxis axis, bool stopped)
    {
        // The position must be final before this call, because the record takes its end count from
        // it.
        SAxis& a = A(axis);
        a.Moving = false;
        SEmuMoveRecord& record = Moves[a.Record];
        record.To = Count(a.Pos);
        record.Ended = true;
        record.Stopped = stopped;
    }

    // Brings one packet-link move up to now.
    void Advance(EEmuAxis axis, int64_t now)
    {
        SAxis& a = A(axis);
        // USB moves keep their start position until Usb_Ended supplies the pulses actually done.
        if (!a.Moving || a.Usb)
            return;
        // A clock that steps back counts as no time passed, so the axis never runs backwards. The
        // position stays fractional, so frequent looks lose nothing to rounding.
        const double step = a.Rate * double(std::max<int64_t>(now - a.LastMs, 0));
        a.LastMs = now;
        const int direction = a.Target >= a.Pos ? 1 : -1;
        double next = a.Pos + direction * step;
        bool arrived = direction > 0 ? next >= a.Target : next <= a.Target;
        if (arrived)
            next = a.Target;
        // A Z descent that runs until stopped halts at the medium.
        if (axis == EEmuAxis::Z && a.Kind == EEmuMoveKind::Run && direction < 0 && MediaHeight &&
            a.Pos >= *MediaHeight && next <= *MediaHeight)
        {
            // The latch keeps this height until another descent meets a medium or Reset clears it.
            // A descent that starts below the medium is not halted.
            next = *MediaHeight;
            ZLatch = *MediaHeight;
            arrived = true;
        }
        a.Pos = next;
        // An arrived but unseen move rests at its end position with Moving still set. Later calls
        // arrive there again, and the first one after Busy_Seen closes the record.
        if (arrived && a.Seen)
            End(axis, false);
    }

    void Advance_All()
    {
        const int64_t now = CTiberonClock::Now_ms();
        for (size_t i = 0; i < EmuAxis_Count; ++i)
            Advance(EEmuAxis(i), now);
    }

    // Where a move of the axis would end, within its travel.
    double Travel_Clamp(EEmuAxis axis, double target) const
    {
        const SAxis& a = A(axis);
        return std::clamp(target, double(a.Fixture.TravelMin), double(a.Fixture.TravelMax));
    }

    double Counts_Of(EEmuAxis axis, int64_t pulses) const
    {
        // RatioX is pulses per count, for X only: with a ratio of 2.0, 100 pulses move X by 50
        // counts.
        return axis == EEmuAxis::X ? double(pulses) / RatioX : double(pulses);
    }

    // Callers make sure that a packet-link start finds the axis at rest, since a running move's
    // target and record index would be overwritten here.
    void Start(EEmuAxis axis, EEmuMoveKind kind, int direction, int64_t pulses, double target, bool usb)
    {
        // Without records only the moves under way keep theirs, for their ends.
        if (!EmuRecords::Kept())
            Moves_KeepRunning();
        SAxis& a = A(axis);
        const int64_t now = CTiberonClock::Now_ms();
        a.Moving = true;
        a.Usb = usb;
        a.Kind = kind;
        a.StartPos = a.Pos;
        a.Target = target;
        a.LastMs = now;
        a.Seen = false;
        // A run covers RunRate counts per ms, so its time grows with the distance. Other moves
        // take MoveTime_ms whatever their length: 3000 counts in 30 ms give a rate of 100. Zero
        // settings are raised to 1, which keeps the division valid and a run moving.
        const double distance = std::fabs(target - a.Pos);
        if (kind == EEmuMoveKind::Run)
            a.Rate = double(std::max<uint32_t>(a.Fixture.RunRate, 1));
        else
            a.Rate = distance / double(std::max<uint32_t>(a.Fixture.MoveTime_ms, 1));
        a.Record = Moves.size();
        Moves.push_back({axis, kind, direction, pulses, Count(a.Pos), Count(a.Pos), false, false});
        if (distance == 0.0 && kind != EEmuMoveKind::Run)
            a.Rate = 0.0;  // ends at the first look
    }
};

CEmuMotion& CEmuMotion::Instance()
{
    static CEmuMotion motion;
    return motion;
}

CEmuMotion::CEmuMotion() : m_state(new SState) {}

CEmuMotion::~CEmuMotion()
{
    delete m_state;
}

void CEmuMotion::Reset()
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Axes = {};
    // Has to follow the clearing of the axes, which puts every fixture back to its defaults.
    m_state->A(EEmuAxis::Tray).Fixture.UsbInputLine = 6;
    m_state->RatioX = 1.0;
    m_state->MediaHeight.reset();
    m_state->ZLatch = 0;
    m_state->JobOriginPositive = 0;
    m_state->JobOriginNegative = 0;
    m_state->LinkDropped = false;
    m_state->Enabled = false;
    m_state->Moves.clear();
}

void CEmuMotion::Enable(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Enabled = enabled;
}

bool CEmuMotion::IsEnabled() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Enabled;
}

void CEmuMotion::Fixture_Set(EEmuAxis axis, const SEmuAxisFixture& fixture)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    // A packet-link move under way keeps the target and rate worked out at its start; new travel
    // and timing values apply from the next start.
    m_state->A(axis).Fixture = fixture;
    m_state->A(axis).SensorsDirty = true;
}

SEmuAxisFixture CEmuMotion::Fixture_Get(EEmuAxis axis) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->A(axis).Fixture;
}

void CEmuMotion::Ratio_X_Set(double ratio)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    // A ratio of zero or less falls back to 1, because Counts_Of divides by it.
    m_state->RatioX = ratio > 0.0 ? ratio : 1.0;
}

void CEmuMotion::MediaHeight_Set(std::optional<int32_t> count)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->MediaHeight = count;
}

void CEmuMotion::JobOrigin_Y_Set(bool positiveSide, int32_t count)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    (positiveSide ? m_state->JobOriginPositive : m_state->JobOriginNegative) = count;
}

void CEmuMotion::Position_Set(EEmuAxis axis, int32_t count)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    // A running packet-link move carries on from the new count to its old target, turning round if
    // the count was put beyond it. A USB move still ends relative to its start position, which
    // discards this value.
    m_state->A(axis).Pos = count;
    m_state->A(axis).SensorsDirty = true;
}

void CEmuMotion::Fault_Set(EEmuAxis axis, EEmuAxisFault fault)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->A(axis).Fault = fault;
    m_state->A(axis).SensorsDirty = true;
}

void CEmuMotion::Link_Drop(bool dropped)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->LinkDropped = dropped;
}

int32_t CEmuMotion::Position_Get(EEmuAxis axis) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    // Even a const getter moves the model forward: m_state is a pointer, so the state behind it
    // stays writable.
    m_state->Advance_All();
    return SState::Count(m_state->A(axis).Pos);
}

bool CEmuMotion::IsBusy(EEmuAxis axis) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Advance_All();
    return m_state->Busy(axis);
}

bool CEmuMotion::IsSensorOn(EEmuAxis axis, bool limit) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Advance_All();
    return m_state->SensorOn(axis, limit);
}

int32_t CEmuMotion::ZLatch_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Advance_All();
    return m_state->ZLatch;
}

bool CEmuMotion::Link_IsDropped() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->LinkDropped;
}

std::vector<SEmuMoveRecord> CEmuMotion::Moves_Get() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    m_state->Advance_All();
    std::vector<SEmuMoveRecord> moves = m_state->Moves;
    for (size_t i = 0; i < EmuAxis_Count; ++i)
    {
        const SAxis& a = m_state->Axes[i];
        // In the copy, a running move shows the present count as its end, with Ended still false.
        // For a USB move that is the start count, as its position changes only at the end.
        if (a.Moving && a.Record < moves.size())
            moves[a.Record].To = SState::Count(a.Pos);
    }
    return moves;
}

void CEmuMotion::Moves_Clear()
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    // Advancing first closes moves that are due, so they are dropped with the finished ones.
    m_state->Advance_All();
    m_state->Moves_KeepRunning();
}

bool CEmuMotion::Move_Start(EEmuAxis axis, EEmuMoveKind kind, int direction, int64_t pulses)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    // Must precede the Moving test, so that a finished and seen move does not block this start.
    // One that finished unseen still does.
    s.Advance_All();
    SAxis& a = s.A(axis);
    // With the model off, commands are accepted without effect; false is kept for a refusal.
    if (!s.Enabled)
        return true;
    if (a.Fault == EEmuAxisFault::Refused)
        return false;
    if (a.Moving)
        return true;  // the board ignores a start while the axis moves
    double target = a.Pos;
    switch (kind)
    {
    case EEmuMoveKind::Home:
        // Stuck on, the sensor already reports origin, so homing ends where the axis stands. Stuck
        // off, it never reports it, so the axis goes on to TravelMin.
        if (a.Fault == EEmuAxisFault::OriginStuckOn)
            target = a.Pos;
        else if (a.Fault == EEmuAxisFault::OriginStuckOff)
            target = a.Fixture.TravelMin;
        else
            target = a.Fixture.Origin;
        direction = target >= a.Pos ? 1 : -1;
        break;
    case EEmuMoveKind::Run:
        target = direction > 0 ? a.Fixture.TravelMax : a.Fixture.TravelMin;
        break;
    default:
        // A pulse count from RunPulses upwards means run until stopped, so it becomes a Run with
        // its own rate and, for Z going down, the halt at the medium.
        if (pulses >= RunPulses)
        {
            kind = EEmuMoveKind::Run;
            target = direction > 0 ? a.Fixture.TravelMax : a.Fixture.TravelMin;
        }
        else
        {
            // The sign comes from direction alone. With TravelMax 1000, 300 pulses up from 900 end
            // at 1000, while the record keeps the 300 asked for.
            target = s.Travel_Clamp(axis, a.Pos + direction * s.Counts_Of(axis, std::llabs(pulses)));
        }
        break;
    }
    s.Start(axis, kind, direction, pulses, target, false);
    return true;
}

bool CEmuMotion::Move_Stop(EEmuAxis axis)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    s.Advance_All();
    SAxis& a = s.A(axis);
    if (!s.Enabled)
        return true;
    if (a.Fault == EEmuAxisFault::Refused)
        return false;
    // A stop ends the move at once, seen or not, at the count it has reached. USB moves are left
    // to Usb_Ended.
    if (a.Moving && !a.Usb)
        s.End(axis, true);
    return true;
}

bool CEmuMotion::JobOrigin_Start(bool positiveSide)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    s.Advance_All();
    SAxis& a = s.A(EEmuAxis::Y);
    if (!s.Enabled)
        return true;
    if (a.Fault == EEmuAxisFault::Refused)
        return false;
    if (a.Moving)
        return true;
    // The job origin is not clamped to the travel, unlike relative and band targets.
    const double target = positiveSide ? s.JobOriginPositive : s.JobOriginNegative;
    s.Start(EEmuAxis::Y, EEmuMoveKind::JobOrigin, target >= a.Pos ? 1 : -1, 0, target, false);
    return true;
}

bool CEmuMotion::Band_Start(int32_t fromPixel, int32_t toPixel)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    s.Advance_All();
    SAxis& a = s.A(EEmuAxis::X);
    if (!s.Enabled)
        return true;
    // A moving axis is a failure here, whereas Move_Start accepts and ignores the command.
    if (a.Fault == EEmuAxisFault::Refused || a.Moving)
        return false;
    // X is placed at the band's start without a move, so the record begins at fromPixel.
    a.Pos = fromPixel;
    a.SensorsDirty = true;
    const double target = s.Travel_Clamp(EEmuAxis::X, toPixel);
    s.Start(EEmuAxis::X, EEmuMoveKind::Band, toPixel >= fromPixel ? 1 : -1,
            std::llabs(int64_t(toPixel) - int64_t(fromPixel)), target, false);
    return true;
}

void CEmuMotion::Busy_Seen()
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    // Advancing first means a move that comes due in this very call is marked while still busy,
    // and ends at the next look.
    m_state->Advance_All();
    for (auto& a : m_state->Axes)
        if (a.Moving)
            a.Seen = true;
}

bool CEmuMotion::Report_Sync(std::array<uint32_t, 10>& words)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    if (!s.Enabled)
        return false;
    s.Advance_All();
    bool changed = false;
    const auto word_Set = [&](size_t word, uint32_t value) {
        if (words[word] != value)
        {
            words[word] = value;
            // Positions ride on the periodic reports; busy and sensor changes go out at once.
            changed = changed || (word != Word_MotorPos_X && word != Word_MotorPos_Y && word != Word_MotorPos_Z);
        }
    };
    const auto bit_Set = [&](size_t word, uint32_t mask, bool on) {
        word_Set(word, on ? (words[word] | mask) : (words[word] & ~mask));
    };
    for (size_t i = 0; i < EmuAxis_Count; ++i)
    {
        const EEmuAxis axis = EEmuAxis(i);
        SAxis& a = s.Axes[i];
        const int32_t pos = SState::Count(a.Pos);
        // Tray, wiper and Y2 have no position word, so for them only the published value is
        // updated.
        if (pos != a.PublishedPos)
        {
            a.PublishedPos = pos;
            if (axis == EEmuAxis::X)
                word_Set(Word_MotorPos_X, static_cast<uint32_t>(pos));
            else if (axis == EEmuAxis::Y)
                word_Set(Word_MotorPos_Y, static_cast<uint32_t>(pos));
            else if (axis == EEmuAxis::Z)
                word_Set(Word_MotorPos_Z, static_cast<uint32_t>(pos));
        }
        const bool origin = s.SensorOn(axis, false);
        const bool limit = s.SensorOn(axis, true);
        if (a.SensorsDirty || origin != a.PublishedOrigin || limit != a.PublishedLimit)
        {
            a.PublishedOrigin = origin;
            a.PublishedLimit = limit;
            a.SensorsDirty = false;
            // The bit is set when the sensor state equals the polarity: an active-low sensor that
            // is off gives 1. A bit number outside 0 to 31 means the sensor is not reported.
            if (a.Fixture.OriginBit >= 0 && a.Fixture.OriginBit < 32)
                bit_Set(Word_MainSensor, 1u << a.Fixture.OriginBit, origin == a.Fixture.SensorActiveHigh);
            if (a.Fixture.LimitBit >= 0 && a.Fixture.LimitBit < 32)
                bit_Set(Word_MainSensor, 1u << a.Fixture.LimitBit, limit == a.Fixture.SensorActiveHigh);
        }
    }
    // Busy bits: X's bit is shared, so it follows all three of its axes.
    std::array<bool, EmuAxis_Count> busy{};
    // Gathered for all axes before any bit is written, since a shared bit needs the state of its
    // other axes: when X stops while the tray still runs, bit 5 stays set.
    for (size_t i = 0; i < EmuAxis_Count; ++i)
        busy[i] = s.Busy(EEmuAxis(i));
    for (size_t i = 0; i < EmuAxis_Count; ++i)
    {
        SAxis& a = s.Axes[i];
        if (busy[i] == a.PublishedBusy)
            continue;
        a.PublishedBusy = busy[i];
        const uint32_t mask = BusyBit(EEmuAxis(i));
        bool on = false;
        for (size_t j = 0; j < EmuAxis_Count; ++j)
            if (BusyBit(EEmuAxis(j)) == mask)
                on = on || busy[j];
        bit_Set(Word_WorkStatus, mask, on);
    }
    return changed;
}

int64_t CEmuMotion::NextEvent_ms() const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    int64_t next = Motion_Never;
    if (!m_state->Enabled)
        return next;
    for (const auto& a : m_state->Axes)
    {
        if (!a.Moving || a.Usb)
            continue;
        // A move without distance is due already, and nothing can come earlier, so the search
        // stops here.
        if (a.Rate <= 0.0)
            return a.LastMs;
        const double left = std::fabs(a.Target - a.Pos) / a.Rate;
        // Rounded up so that the axis has arrived by then: 10 counts at 3 per ms take 4 ms. An
        // arrived, unseen move has nothing left and yields its last update time.
        next = std::min<int64_t>(next, a.LastMs + static_cast<int64_t>(std::ceil(left)));
    }
    return next;
}

bool CEmuMotion::Usb_Refuses(EEmuAxis axis) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    return m_state->Enabled && m_state->A(axis).Fault == EEmuAxisFault::Refused;
}

void CEmuMotion::Usb_Started(EEmuAxis axis, int direction, int64_t pulses)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    if (!s.Enabled)
        return;
    SAxis& a = s.A(axis);
    const EEmuMoveKind kind = pulses >= RunPulses ? EEmuMoveKind::Run : EEmuMoveKind::Relative;
    // The relative target is not clamped, so the direction can still be read from it: 50 pulses
    // down from a TravelMin of 0 give -50, where a clamped target would equal the start and read
    // as up.
    const double target = kind == EEmuMoveKind::Run ? (direction > 0 ? a.Fixture.TravelMax : a.Fixture.TravelMin)
                                                    : a.Pos + direction * s.Counts_Of(axis, pulses);
    s.Start(axis, kind, direction, pulses, target, true);
}

void CEmuMotion::Usb_Ended(EEmuAxis axis, int64_t pulsesDone, bool stopped)
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    SState& s = *m_state;
    SAxis& a = s.A(axis);
    if (!s.Enabled || !a.Moving || !a.Usb)
        return;
    const int direction = a.Target >= a.StartPos ? 1 : -1;
    // Worked out from the start position and the pulses done, then clamped, so a move cut short
    // ends at its true share of the way.
    double next = s.Travel_Clamp(axis, a.StartPos + direction * s.Counts_Of(axis, pulsesDone));
    if (axis == EEmuAxis::Z && a.Kind == EEmuMoveKind::Run && direction < 0 && s.MediaHeight &&
        a.StartPos >= *s.MediaHeight && next <= *s.MediaHeight)
    {
        // The medium halts a USB descent as in Advance, but it is checked once, over the whole
        // stretch from start to end.
        next = *s.MediaHeight;
        s.ZLatch = *s.MediaHeight;
    }
    a.Pos = next;
    s.End(axis, stopped);
}

int32_t CEmuMotion::Usb_PositionAt(EEmuAxis axis, int64_t pulsesDone) const
{
    std::lock_guard<std::mutex> lock(m_state->Mutex);
    const SState& s = *m_state;
    const SAxis& a = s.A(axis);
    // Without a running USB move this is the count as last advanced; the clock is not consulted
    // here.
    if (!s.Enabled || !a.Moving || !a.Usb)
        return SState::Count(a.Pos);
    const int direction = a.Target >= a.StartPos ? 1 : -1;
    // Only computes: position and record stay as they are until Usb_Ended.
    return SState::Count(s.Travel_Clamp(axis, a.StartPos + direction * s.Counts_Of(axis, pulsesDone)));
}
