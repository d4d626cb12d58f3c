#pragma once
// Plans the passes without print data that a colour group with an extra tail height (varnish) adds at a
// large white jump in Y and at the end of its data. The kernel records every print-data band it sends
// (bandInfo_add); at a jump or at the job end it asks for a plan and pops the planned passes one by one.
//
// Rules:
// - Y amounts are step-motor pulses; X positions and distances are those of the band records.
// - The list keeps the newest bands whose Y steps cover the extra height: when the running total of the
//   recorded steps exceeds it and still would without the oldest entry, that entry is dropped (at most
//   one per add, so after one large step older entries leave one per later add). The total always
//   equals the sum of the recorded steps; a plan replaces the records by its passes and so restarts it.
// - A plan first moves each record's X increase into its X range: it widens the fire count (by the
//   increase / frequencyDivision) when the pass runs away from the X origin (Left2Right with origin type
//   1, Right2Left with origin type 2), else it moves the X start back by the increase. Every planned
//   pass spans the smallest X start and the largest fire count of the records, at the newest record's
//   speed, without varnish.
// - Already covered: the Y step of the oldest record of the newest run of records without varnish (0 when
//   the newest record carries varnish).
// - A white jump of r pulses: e = min(r, extraHeight - covered); floor(e / step) passes of one step, then
//   a last pass of r minus those steps. A job end: e = extraHeight - covered; floor(e / step) passes of
//   one step (none when e < step), then a last pass of 0. actual_step_pulse_of_extra gives e.
// - Directions follow the scan mode: 1 and 2 always their own, 3 alternating from the newest record's.
// - create refuses a frequency division or a step of 0 or less ("failure", false, nothing changed); a
//   plan before a successful create fails the same way. A white jump with nothing recorded fails; a job
//   end with nothing recorded plans nothing and succeeds. uvParam_pop on an empty list is false and
//   leaves the caller's record as it was.
// - Every operation that touches the list holds the recursive mutex for its whole run.
#include <cstdint>
#include <list>
#include <mutex>

#include "BandEnums.h"
#include "EPrintSpeedMode.h"

class BandInfo_Base;

class VarnishExtraPass
{
public:
    struct SInParam
    {
        int32_t extraHeight_pulse = 0; // extra Y height to cover
        int32_t step_pulse = 0;        // one ordinary pass step
        int32_t frequencyDivision = 0; // printer X resolution / fire resolution
        EScanMode_X xScanMode = EScanMode_X::None;
    };
    static_assert(sizeof(SInParam) == 4 * 4, "four 32-bit words");

    struct SUVParam
    {
        EScanDirection_X dir_x = EScanDirection_X::None;
        int32_t xStartPrintPos = 0;
        int32_t fireCount = 0;
        int32_t x_increaseDistance = 0;
        int32_t yStep = 0;
        EPrintSpeedMode speed_x = EPrintSpeedMode::None;
        bool exist_varnish_data = false;
        bool operator==(const SUVParam&) const = default;
    };

    VarnishExtraPass();
    ~VarnishExtraPass();
    VarnishExtraPass(const VarnishExtraPass&) = delete;
    VarnishExtraPass& operator=(const VarnishExtraPass&) = delete;

    bool create(const SInParam& param);
    const SInParam& inParam() const { return m_inParam; }

    bool bandInfo_add(const BandInfo_Base& band); // always true
    bool bandInfo_complete_JumpWhite(int remaining_pulse);
    bool bandInfo_complete_JobEnd();
    bool uvParam_exist();
    bool uvParam_pop(SUVParam& out);
    int actual_step_pulse_of_extra() const { return m_actual_step_pulse_of_extra; }

private:
    bool cal_band_position();
    void cal_uv_already_step_pulse();
    EScanDirection_X currentPass_dir_x_get(EScanDirection_X previous) const;
    bool plan_check() const;
    void passes_append(int count, EScanDirection_X& direction, EPrintSpeedMode speed, int lastStep);

    SInParam m_inParam;
    std::recursive_mutex m_mutex;
    std::list<SUVParam> m_bandInfo_list;
    int64_t m_yStep_total = 0;
    int m_xStartPrintPos_min = 0;
    int m_fireCount_max = 0;
    int m_uv_already_step_pulse = 0;
    int m_actual_step_pulse_of_extra = 0;
};
