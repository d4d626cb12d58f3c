#include "XPass_Base.h"

#include <cstring>

XPass_Base::XPass_Base() = default;

XPass_Base::~XPass_Base() = default;

bool XPass_Base::Create(const SInParam& param)
{
    m_inParam = param;
    return true;
}

bool XPass_Base::RemoveAbandonNozzleData(CBandData& band) const
{
    if (!band.Geometry_Check() || band.m_buffer == nullptr)
        return true;
    const int64_t bytesPerLine = band.BytesPerLine();
    if (!m_inParam.unitEnable)
    {
        std::memset(band.m_buffer, 0, static_cast<size_t>(bytesPerLine * band.Height()));
        return true;
    }
    for (const int row : m_inParam.abandonNozzles)
        if (row >= 0 && row < band.Height())
            std::memset(band.m_buffer + row * bytesPerLine, 0, static_cast<size_t>(bytesPerLine));
    return true;
}
