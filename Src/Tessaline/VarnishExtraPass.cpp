/*
 * Keeps a sliding window of the latest printed bands and, at a white jump or the job end, replaces
 * it with a plan of extra passes without varnish data. The same list holds first the recorded
 * bands and then the plan, which a consumer takes from the front with uvParam_pop. create must
 * come first, since the planning divides by its values. Public methods other than create's input
 * check work under the mutex; the private helpers do not lock, so their callers must already hold
 * it.
 */
#include "VarnishExtraPass.h"

#include <algorithm>
#include <climits>

#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "GC_Helper.h"

namespace
{
int Clamp_Int(int64_t value)
{
    // Plans are computed in 64 bits; a result outside int is held at the nearest limit instead of
    // wrapping.
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
} // namespace

VarnishExtraPass::VarnishExtraPass() = default;

VarnishExtraPass::~VarnishExtraPass() = default;

bool VarnishExtraPass::create(const SInParam& param)
{
    KLOG_SCOPE();
    // Both plans divide by these.
    if (param.frequencyDivision <= 0 || param.step_pulse <= 0)
    {
        KLOG(Error) << "failure: frequencyDivision " << param.frequencyDivision << ", step_pulse "
                    << param.step_pulse;
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_inParam = param;
    m_yStep_total = 0;
    m_bandInfo_list.clear();
    return true;
}

bool VarnishExtraPass::bandInfo_add(const BandInfo_Base& band)
{
    std::lock_guard lock(m_mutex);
    const auto& property = band.bandData_Property_1();
    m_bandInfo_list.push_back({property.ScanDir_X, band.XStartPrintPos_Get(), band.FireCount_Get(),
                               band.x_increaseDistance(), property.yStep, band.speed_x(),
                               property.exist_varnish_data()});
    m_yStep_total += property.yStep;
    // The oldest band is dropped only if the rest still exceed the extra height. With height 100
    // and steps of 40, three bands total 120 and stay, because 80 would be too little; a fourth
    // makes 160, so the first goes and 120 remains.
    if (m_yStep_total > m_inParam.extraHeight_pulse && m_bandInfo_list.size() > 1)
    {
        const int64_t without = m_yStep_total - m_bandInfo_list.front().yStep;
        if (without > m_inParam.extraHeight_pulse)
        {
            m_yStep_total = without;
            m_bandInfo_list.pop_front();
        }
    }
    return true;
}

bool VarnishExtraPass::plan_check() const
{
    if (m_inParam.step_pulse > 0 && m_inParam.frequencyDivision > 0)
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: no valid input (create not done)";
    return false;
}

bool VarnishExtraPass::cal_band_position()
{
    KLOG_SCOPE();
    // The minimum and maximum searches below dereference their result, which needs at least one
    // entry.
    if (m_bandInfo_list.empty())
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int originType = int(GC_Helper::MotorParam().MotorOriginType().X);
    for (SUVParam& entry : m_bandInfo_list)
    {
        // Travel away from the origin lengthens the fire run; towards it the start moves back instead.
        if ((entry.dir_x == EScanDirection_X::Left2Right && originType == 1) ||
            (entry.dir_x == EScanDirection_X::Right2Left && originType == 2))
            entry.fireCount += entry.x_increaseDistance / m_inParam.frequencyDivision;
        else
            entry.xStartPrintPos -= entry.x_increaseDistance;
        // The distance is now part of the start or the fire count, so it is zeroed to keep it from
        // being applied again. For example, 400 with division 4 adds 100 fires, or moves the start
        // back by 400.
        entry.x_increaseDistance = 0;
    }
    const auto byStart = [](const SUVParam& a, const SUVParam& b) { return a.xStartPrintPos < b.xStartPrintPos; };
    const auto byFire = [](const SUVParam& a, const SUVParam& b) { return a.fireCount < b.fireCount; };
    // The two extremes are taken independently and may come from different bands.
    m_xStartPrintPos_min = std::min_element(m_bandInfo_list.begin(), m_bandInfo_list.end(), byStart)->xStartPrintPos;
    m_fireCount_max = std::max_element(m_bandInfo_list.begin(), m_bandInfo_list.end(), byFire)->fireCount;
    return true;
}

void VarnishExtraPass::cal_uv_already_step_pulse()
{
    m_uv_already_step_pulse = 0;
    for (auto it = m_bandInfo_list.rbegin(); it != m_bandInfo_list.rend() && !it->exist_varnish_data; ++it)
        m_uv_already_step_pulse = it->yStep;
}

EScanDirection_X VarnishExtraPass::currentPass_dir_x_get(EScanDirection_X previous) const
{
    switch (m_inParam.xScanMode)
    {
    case EScanMode_X::Left2Right:
        return EScanDirection_X::Left2Right;
    case EScanMode_X::Right2Left:
        return EScanDirection_X::Right2Left;
    case EScanMode_X::Bidirection:
        // Alternates from the previous pass; a previous value other than Left2Right starts with
        // Left2Right.
        return previous == EScanDirection_X::Left2Right ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right;
    default:
        return EScanDirection_X::None;
    }
}

void VarnishExtraPass::passes_append(int count, EScanDirection_X& direction, EPrintSpeedMode speed, int lastStep)
{
    m_bandInfo_list.clear();
    // The plan replaces every record, so the running total starts again with the next recorded band.
    m_yStep_total = 0;
    // Appends count + 1 records, so even a count of 0 gives one pass. The first count records
    // advance by step_pulse and the final one by lastStep.
    for (int i = 0; i <= count; ++i)
    {
        direction = currentPass_dir_x_get(direction);
        m_bandInfo_list.push_back({direction, m_xStartPrintPos_min, m_fireCount_max, 0,
                                   i < count ? m_inParam.step_pulse : lastStep, speed, false});
    }
}

bool VarnishExtraPass::bandInfo_complete_JumpWhite(int remaining_pulse)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    m_actual_step_pulse_of_extra = 0;
    if (m_bandInfo_list.empty())
    {
        KLOG(Error) << "failure: no band recorded";
        return false;
    }
    if (!plan_check())
        return false;
    // Direction and speed are read now because passes_append empties the list before it fills it.
    EScanDirection_X direction = m_bandInfo_list.back().dir_x;
    const EPrintSpeedMode speed = m_bandInfo_list.back().speed_x;
    if (!cal_band_position())
        return false;
    cal_uv_already_step_pulse();
    const int64_t extra = std::min<int64_t>(remaining_pulse, int64_t(m_inParam.extraHeight_pulse) - m_uv_already_step_pulse);
    m_actual_step_pulse_of_extra = Clamp_Int(extra);
    const int64_t count = std::max<int64_t>(extra / m_inParam.step_pulse, 0);
    // The last step takes up the rest, so the plan advances by exactly remaining_pulse unless
    // clamped. With 1000 remaining, extra 500 and step 200, count is 2 and the steps are 200, 200
    // and 600.
    passes_append(int(count), direction, speed, Clamp_Int(remaining_pulse - count * m_inParam.step_pulse));
    return true;
}

bool VarnishExtraPass::bandInfo_complete_JobEnd()
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    m_actual_step_pulse_of_extra = 0;
    // With no band recorded there is nothing to follow up, so this is success, unlike in the white
    // jump.
    if (m_bandInfo_list.empty())
        return true;
    if (!plan_check())
        return false;
    EScanDirection_X direction = m_bandInfo_list.back().dir_x;
    const EPrintSpeedMode speed = m_bandInfo_list.back().speed_x;
    if (!cal_band_position())
        return false;
    cal_uv_already_step_pulse();
    const int64_t extra = int64_t(m_inParam.extraHeight_pulse) - m_uv_already_step_pulse;
    m_actual_step_pulse_of_extra = Clamp_Int(extra);
    const int64_t count = std::max<int64_t>(extra / m_inParam.step_pulse, 0);
    // The closing pass has no Y step after it: extra 500 with step 200 gives steps of 200, 200 and
    // 0.
    passes_append(int(count), direction, speed, 0);
    return true;
}

bool VarnishExtraPass::uvParam_exist()
{
    std::lock_guard lock(m_mutex);
    // The answer can be outdated once the lock is released, so a consumer should rely on the
    // return value of uvParam_pop.
    return !m_bandInfo_list.empty();
}

bool VarnishExtraPass::uvParam_pop(SUVParam& out)
{
    std::lock_guard lock(m_mutex);
    if (m_bandInfo_list.empty())
        return false;
    out = m_bandInfo_list.front();
    m_bandInfo_list.pop_front();
    return true;
}
