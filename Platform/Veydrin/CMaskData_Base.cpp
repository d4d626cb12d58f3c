#include "CMaskData_Base.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "CCustomBoostLog.h"
#include "SMaskParam.h"

CMaskData_Base::CMaskData_Base(const SValues& values) : m_values(values) {}

CMaskData_Base::CMaskData_Base(const SValues& values, SDerived) : m_values(values), m_derivedRows(true) {}

CMaskData_Base::~CMaskData_Base() = default;

std::unique_ptr<CMaskData_Base> CMaskData_Base::Create(const SMaskParam& param)
{
    KLOG_SCOPE();
    const auto refuse = [](const char* what, int64_t value) {
        KLOG(Error) << "failure: " << what << " = " << value;
        return std::unique_ptr<CMaskData_Base>();
    };
    if (param.xResPass < 1)
        return refuse("xResPass", param.xResPass);
    if (param.yResPass < 1)
        return refuse("yResPass", param.yResPass);
    if (param.passNum < 1)
        return refuse("passNum", param.passNum);
    if (param.splitRes.splitRes_X < 1)
        return refuse("splitRes_X", param.splitRes.splitRes_X);
    if (param.splitRes.splitRes_Y < 1)
        return refuse("splitRes_Y", param.splitRes.splitRes_Y);
    if (param.bitsPerPixel != 1 && param.bitsPerPixel != 2)
        return refuse("bitsPerPixel", param.bitsPerPixel);
    if (param.nozzleCount < param.passNum)
        return refuse("nozzleCount below passNum, nozzleCount", param.nozzleCount);

    const int64_t bandHeight = int64_t(param.nozzleCount / param.passNum) * param.yResPass;
    const int64_t windowHeight = int64_t(param.passNum) * bandHeight;
    const int64_t bandStep = bandHeight * param.splitRes.splitRes_Y;
    if (windowHeight > INT_MAX)
        return refuse("windowHeight", windowHeight);
    if (bandStep > INT_MAX)
        return refuse("bandStep", bandStep);
    const int64_t n = param.yResPass;
    const int64_t passOffsetBase = windowHeight - bandHeight + (param.xResPass - 1) * n + (n - 1) * n;
    if (passOffsetBase > INT_MAX)
        return refuse("passOffset_Base", passOffsetBase);
    const int64_t maskBytesPerLine = 4 * int64_t(param.passNum) * param.bitsPerPixel;
    if (maskBytesPerLine > INT_MAX)
        return refuse("maskBytesPerLine", maskBytesPerLine);
    if (maskBytesPerLine * windowHeight > kMaskRowBytes_Max)
        return refuse("mask row bytes", maskBytesPerLine * windowHeight);

    SValues values;
    values.xResPass = param.xResPass;
    values.yResPass = param.yResPass;
    values.maskBitsPerPixel = param.bitsPerPixel;
    values.splitRes_X = param.splitRes.splitRes_X;
    values.splitRes_Y = param.splitRes.splitRes_Y;
    values.passNum = param.passNum;
    values.bandHeight = int(bandHeight);
    values.windowHeight = int(windowHeight);
    values.bandStep = int(bandStep);
    values.xPassDivisor = param.xResPass;
    values.maskBytesPerLine = int(maskBytesPerLine);
    values.passOffset_Base = int(passOffsetBase);
    for (int k = 0; k < param.xResPass; ++k)
        values.passOffset_X.push_back(int(k * n));
    for (int r = 0; r < param.yResPass; ++r)
        values.passOffset_Y.push_back(int(r * n));
    return std::unique_ptr<CMaskData_Base>(new CMaskData_Base(values, SDerived{}));
}

void CMaskData_Base::Rows_Build() const
{
    const int p = m_values.passNum;
    const int bits = m_values.maskBitsPerPixel;
    const int bytesPerLine = m_values.maskBytesPerLine;
    const int pixelsPerLine = bytesPerLine * 8 / bits;
    const uint8_t pixelBits = uint8_t((1u << bits) - 1);
    m_rows.assign(size_t(m_values.windowHeight) * size_t(bytesPerLine), 0);
    // Rows of one band are alike, so each band's row is made once and copied down the band.
    for (int band = 0; band * int64_t(m_values.bandHeight) < m_values.windowHeight; ++band)
    {
        uint8_t* first = m_rows.data() + size_t(band) * size_t(m_values.bandHeight) * size_t(bytesPerLine);
        const int phase = band % p;
        for (int x = phase; x < pixelsPerLine; x += p)
        {
            const int64_t bit = int64_t(x) * bits;
            first[bit / 8] |= uint8_t(pixelBits << (8 - bits - bit % 8));
        }
        const int rows = int(std::min<int64_t>(m_values.bandHeight, m_values.windowHeight - int64_t(band) * m_values.bandHeight));
        for (int i = 1; i < rows; ++i)
            std::copy(first, first + bytesPerLine, first + size_t(i) * size_t(bytesPerLine));
    }
}

const uint8_t* CMaskData_Base::MaskData_pre_PositionIndex(int& positionIndex) const
{
    const int positions = m_derivedRows ? m_values.passNum : int(m_values.positionRows.size());
    if (positions < 1)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the mask has no positions";
        return nullptr;
    }
    positionIndex = (positionIndex < 0 || positionIndex >= positions - 1) ? 0 : positionIndex + 1;
    if (m_derivedRows)
    {
        std::call_once(m_rowsOnce, [this] { Rows_Build(); });
        return m_rows.data();
    }
    const std::vector<uint8_t>& rows = m_values.positionRows[size_t(positionIndex)];
    const int64_t needed = int64_t(std::max(m_values.windowHeight, 0)) * std::max(m_values.maskBytesPerLine, 0);
    if (int64_t(rows.size()) < needed || rows.empty())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: mask position " << positionIndex << " holds " << rows.size() << " of " << needed
                    << " bytes";
        return nullptr;
    }
    return rows.data();
}

int CMaskData_Base::StepHeadNozzle_Get(int nozzleCount, int passCount, float featherPercent)
{
    if (nozzleCount < 1 || passCount < 1)
        return 0;
    // NaN and out-of-range percentages are read as the nearest meaningful value.
    const double feather = std::isnan(featherPercent) ? 0.0 : std::clamp(double(featherPercent), 0.0, 100.0);
    const int64_t plainStep = nozzleCount / passCount;
    // The overlap of a feathered step lies on the step's far side: the head's last nozzles print it
    // again on the next pass, so the head can advance only by the part that is not shared.
    const int64_t overlap = std::llround(double(plainStep) * feather / 200.0);
    return int(std::max<int64_t>(plainStep - overlap, plainStep > 0 ? 1 : 0));
}
