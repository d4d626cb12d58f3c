#pragma once
// The state machine every style's colour-group thread runs. A style class is data: its table of rows
// {state, step, successor states} and its SStyle (the origin move, the first move's factor and motor,
// whether moves may be combined, the band-step rounding). Every step body exists once here and takes
// its successors from the running row (State_Next(k)).
//
// The states entered are kept in a bounded trace, as the senders' machines keep theirs.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "BandInfo_Base.h"
#include "EMotorId.h"
#include "RipFile_Data_ColorGroup_Base.h"
#include "StateRows.h"
#include "StateTrace.h"

class RipFile_Data_ColorGroup_Machine : public RipFile_Data_ColorGroup_Base
{
public:
    using Step = bool (RipFile_Data_ColorGroup_Machine::*)();
    // No successor in this slot.
    static constexpr int None = -1;
    struct SStateRow
    {
        int state = 0;
        Step step = nullptr;
        std::array<int, 3> next{None, None, None};
        const char* name = "";
    };

    // The Y origin move before the first band (when the Y axis's origin-sensor and print-from-origin
    // flags are both set).
    enum class EOriginMove : uint8_t
    {
        None,
        // A target position: the origin with the colours' Y shift, from the far end in Y direction 2.
        Target_WithShift,
        // A distance from the step motor's position as reported when the record is made.
        Distance_FromReported,
    };
    // The pulses per pixel of the first move.
    enum class EFirstMoveFactor : uint8_t
    {
        StepMotor, // PulsePerPixel_of_CurStepMotor
        Y,         // PulsePerPixel(Y)
    };
    // How a band's Y step becomes whole pulses.
    enum class EBandStep : uint8_t
    {
        // Even pulses, the remainder carried to later steps, the stay correction added.
        Even_CarriedRemainder,
        // Each step rounded on its own.
        Plain_Rounded,
    };
    struct SStyle
    {
        EOriginMove originMove = EOriginMove::None;
        EFirstMoveFactor firstMoveFactor = EFirstMoveFactor::StepMotor;
        // The first move's motor: the step motor's, or always Y.
        bool firstMove_OnStepMotor = false;
        // The combine flag of the Y axis is honoured (origin and first move as one record).
        bool combineMoves = false;
        EBandStep bandStep = EBandStep::Plain_Rounded;
    };

    // Stops and joins the thread before the machine's members go.
    ~RipFile_Data_ColorGroup_Machine() override;

    int ProcessState_Get() const { return m_processState.load(); }
    // The states entered so far, oldest first.
    std::vector<int> StateTrace_Get() const { return m_trace.Get(); }
    // Test hook: called on the thread with each state as it is entered. A hook that blocks holds the
    // machine at that state.
    void StateHook_Set(std::function<void(int state)> hook) { m_trace.Hook_Set(std::move(hook)); }

protected:
    RipFile_Data_ColorGroup_Machine(std::span<const SStateRow> table, const SStyle& style);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // ---- steps; each sets its successor itself (slot 0 unless told) ----
    // m_bandIndex, H, the remainder, the pending moves and the stay correction.
    bool Initialize();
    // Slots {origin move due, not due}: the Y origin-sensor and print-from-origin flags both set.
    bool Origin_Judge();
    // Waits up to 100 ms until the output pool has a free record; slot 0 then, else stays.
    bool OutputRecord_Wait();
    // Takes a free record into the record slot, waiting up to 100 ms; slot 0 when taken, else stays.
    bool OutputRecord_Take();
    bool GotoOrigin_Process();
    // full_wait_pop(100) on the board bands: slots {a band is there, none}.
    bool BoardBand_Wait();
    // full_pop(100) into the current band: slots {taken, none}.
    bool BoardBand_Take();
    // Slots {stream complete and drained, not yet}; a stage of the pipeline that ended without
    // completing its output fails the step.
    bool BoardBand_Complete_Judge();
    bool FirstMoveBand_Process();
    bool Combine_Move_before_PrintStart();
    // Slots {the signal is not awaited here, present, absent}.
    bool PrintStartSignal_Judge();
    bool PrintStartSignal_Wait();
    bool PrintStartSignal_Process();
    bool ColorGroup_PrintData_Start();
    bool Process();
    bool LastBand_Process();
    bool ColorGroup_PrintData_End();
    // A state without work of its own.
    bool Pass();
    // The output pool marked complete, the thread (and the pipeline) stopped.
    bool Complete();

private:
    int Next(int k) const;
    void State_Next(int k = 0);
    const SStateRow* Row_Find(int state) const;

    // Takes a free record into the slot, waiting up to 100 ms; false with "failure".
    bool Record_Take(const char* what);
    // Queues the record in the slot (up to 100 ms for room) and empties the slot; false with
    // "failure", the record staying in the slot.
    bool Record_Queue(const char* what);
    // A move record from the slot, queued.
    bool Move_Queue(EMotorId motor, bool target, int value, const char* what);
    // A marker of the type: slot 0 once queued, stays while no record is free.
    bool Marker_Queue(EBandInfoType type);
    // The held band as a band record with its step, queued, and given back to the board-band pool.
    bool HeldBand_Emit(int yStep, float progress);
    // The step from the held band to the current one, in whole pulses, by the style's rounding.
    bool BandStep_Get(int dpx, bool stayCorrection, int& step);

    std::span<const SStateRow> m_table;
    SStyle m_style;
    StateRows<SStateRow> m_rows;
    const SStateRow* m_row = nullptr;
    StateTrace m_trace;

    double m_stepRemainder = 0.0;
    std::optional<int32_t> m_yOriginTarget;
    std::optional<int32_t> m_firstMoveDistance;
    double m_stayStep_pulsePerPixel = 0.0;
};
