#include "OverlapMask.h"

#include <cmath>

#include "CCustomBoostLog.h"

bool OverlapMask::is_valid_abandon_nozzles(const SInParam& param)
{
    return param.abandonNozzles_First >= 0 && param.abandonNozzles_Second >= 0 &&
           int64_t(param.abandonNozzles_First) + param.abandonNozzles_Second <= param.overlapNozzles;
}

std::unique_ptr<OverlapMask> OverlapMask::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (param.overlapNozzles < 1 || param.overlapNozzles > kOverlapRows_Max || !is_valid_abandon_nozzles(param))
    {
        KLOG(Error) << "failure: overlapNozzles = " << param.overlapNozzles << ", abandoned "
                    << param.abandonNozzles_First << " and " << param.abandonNozzles_Second;
        return nullptr;
    }
    if (param.bitsPerPixel != 1 && param.bitsPerPixel != 2)
    {
        KLOG(Error) << "failure: bitsPerPixel = " << param.bitsPerPixel;
        return nullptr;
    }
    if (param.inkPercent < 0 || param.inkPercent > 100)
    {
        KLOG(Error) << "failure: inkPercent = " << param.inkPercent;
        return nullptr;
    }
    return std::unique_ptr<OverlapMask>(new OverlapMask(param));
}

OverlapMask::OverlapMask(const SInParam& param)
    : m_param(param),
      m_head(size_t(param.overlapNozzles) * kBytesPerLine, 0),
      m_tail(size_t(param.overlapNozzles) * kBytesPerLine, 0)
{
    const int bits = param.bitsPerPixel;
    const int pixels = kBytesPerLine * 8 / bits;
    const int share = int(std::lround(double(pixels) * param.inkPercent / 100.0));
    const int rows = param.overlapNozzles;
    for (int r = 0; r < rows; ++r)
    {
        uint8_t* head = m_head.data() + size_t(r) * kBytesPerLine;
        uint8_t* tail = m_tail.data() + size_t(r) * kBytesPerLine;
        const bool toSecond = r < param.abandonNozzles_First;
        const bool toFirst = r >= rows - param.abandonNozzles_Second;
        for (int p = 0; p < pixels; ++p)
        {
            // An odd stride visits every pixel once per row; the row offset moves the pattern so the
            // shared pixels do not line up into columns.
            const bool first = toFirst || (!toSecond && (p * 37 + r * 13) % pixels < share);
            uint8_t* target = first ? head : tail;
            for (int b = 0; b < bits; ++b)
            {
                const int bit = p * bits + b;
                target[bit / 8] |= uint8_t(0x80u >> (bit % 8));
            }
        }
    }
}

OverlapMaskStorage::OverlapMaskStorage() = default;

OverlapMaskStorage::~OverlapMaskStorage() = default;

bool OverlapMaskStorage::OverlapMask_Create(const OverlapMask::SInParam& param, const OverlapMask*& out)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    for (const auto& mask : m_masks)
        if (mask->InParam() == param)
        {
            out = mask.get();
            return true;
        }
    std::unique_ptr<OverlapMask> mask = OverlapMask::Create(param);
    if (!mask)
    {
        KLOG(Error) << "failure";
        return false;
    }
    out = mask.get();
    m_masks.push_back(std::move(mask));
    return true;
}

int OverlapMaskStorage::MaskCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_masks.size());
}
