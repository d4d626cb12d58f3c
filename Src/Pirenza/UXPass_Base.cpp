#include "UXPass_Base.h"

#include <algorithm>
#include <cstring>

#include "CCustomBoostLog.h"

namespace
{
// Zeroes rows [first, first + count) that lie inside the band; the rows come from settings.
void Rows_Zero(CBandData& band, int64_t first, int64_t count)
{
    const int64_t begin = std::max<int64_t>(first, 0);
    const int64_t end = std::min<int64_t>(first + count, band.Height());
    if (begin >= end)
        return;
    const int64_t bytesPerLine = band.BytesPerLine();
    std::memset(band.m_buffer + begin * bytesPerLine, 0, static_cast<size_t>((end - begin) * bytesPerLine));
}

void Band_Zero(CBandData& band)
{
    if (band.m_validLen > 0)
        std::memset(band.m_buffer, 0, static_cast<size_t>(band.m_validLen));
}

// a mod b in 0 ... b - 1 for b > 0.
int64_t Mod(int64_t a, int64_t b)
{
    const int64_t r = a % b;
    return r < 0 ? r + b : r;
}
} // namespace

UXPass_Base::UXPass_Base() = default;

UXPass_Base::~UXPass_Base() = default;

bool UXPass_Base::Create(const SInParam& param)
{
    m_inParam = param;
    return true;
}

bool UXPass_Base::RemoveAbandonNozzleData(CBandData& band) const
{
    if (band.empty() || !band.Geometry_Check())
        return true;
    if (!m_inParam.unitEnable)
    {
        Band_Zero(band);
        return true;
    }
    for (int row : m_inParam.abandonNozzles)
        Rows_Zero(band, row, 1);
    return true;
}

bool UXPass_Base::Fraction_UnitId_shutdown(CBandData& band) const
{
    for (int32_t unitId : m_inParam.nozzleFraction.UnitId_shutdown_list())
        if (unitId == m_inParam.unitId)
            Band_Zero(band);
    return true;
}

// With D the denominator, N the numerator, B = D - N rows blanked per D rows and r = Index mod D:
// a head base value up to 1 blanks rows e ... e + B - 1 for e = r, r + D, ... while e + B < height;
// a larger one shifts the pattern by the unit's place: q = unitId mod (headBaseValue * D),
// t = q + r (less 1 for odd q), h = t mod D; rows 0 ... h - 1 are blanked, then rows s ... s + B - 1
// for s = h + 1, h + 1 + D, ... while s + B < height.
bool UXPass_Base::Apply_usedNozzle_fraction(CBandData& band) const
{
    if (band.empty() || !band.Geometry_Check())
        return true;
    if (!m_inParam.nozzleFraction.UnitId_shutdown_list().empty())
        return Fraction_UnitId_shutdown(band);
    const int64_t D = m_inParam.nozzleFraction.Denominator();
    const int64_t N = m_inParam.nozzleFraction.Numerator();
    // Create refuses D < 1; a stage made otherwise blanks nothing rather than divide by it.
    if (D < 1 || N >= D)
        return true;
    const int64_t B = D - N;
    const int64_t H = band.Height();
    const int64_t r = Mod(band.Index(), D);
    if (m_inParam.headBaseValue <= 1)
    {
        for (int64_t e = r; e + B < H; e += D)
            Rows_Zero(band, e, B);
        return true;
    }
    const int64_t q = Mod(m_inParam.unitId, int64_t(m_inParam.headBaseValue) * D);
    const int64_t t = q + r - (q % 2 == 1 ? 1 : 0);
    const int64_t h = Mod(t, D);
    Rows_Zero(band, 0, h);
    for (int64_t s = h + 1; s + B < H; s += D)
        Rows_Zero(band, s, B);
    return true;
}
