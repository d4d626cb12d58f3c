#pragma once
// Pass-mask data of the halftoning library.
//
// Rules of a mask made from a request (SMaskParam):
//   M = xResPass (X-resolution passes, also the divisor XPassDivisor of the printed X resolution for
//   ink stripes and the spit slot), N = yResPass (Y-resolution sub-passes), P = passNum (Y passes),
//   MaskBitsPerPixel = bitsPerPixel, SplitRes_X and SplitRes_Y = the request's splits;
//   BandHeight = (nozzleCount / P) * N lines (integer division), WindowHeight = P * BandHeight,
//   BandStep = BandHeight * SplitRes_Y, StepDivisor_1 = StepDivisor_2 = 1, LastBandOffset = 0.
// A request is refused (logged, no mask) when M, N, P or a split is below 1, the bits per pixel are
// neither 1 nor 2, nozzleCount is below P, or a derived height does not fit an int.
// Pass offsets and mask rows of a mask made from a request, with P = WindowHeight / BandHeight:
//   PassOffset_X[k] = k * N (k = 0 ... M - 1), PassOffset_Y[r] = r * N (r = 0 ... N - 1),
//   PassOffset_Base = WindowHeight - BandHeight + (M - 1) * N + (N - 1) * N,
//   so every offset is a multiple of N between 0 and PassOffset_Base;
//   MaskBytesPerLine = 4 * P * MaskBitsPerPixel (a row holds 32 * P pixels, a whole number of periods);
//   there are P mask positions, all with the same WindowHeight rows: row i sets pixel x (all its bits,
//   the first pixel in the most significant bits of byte 0) when x mod P = (i / BandHeight) mod P.
//   The P window rows that meet one image line so share its pixels without overlap.
// A request is also refused when MaskBytesPerLine does not fit an int or one position's rows would take
// more than kMaskRowBytes_Max bytes. The rows are built at the first MaskData_pre_PositionIndex call.
// MaskData_pre_PositionIndex(index) moves index to the next position (index + 1, back to 0 past the last
// position or from any index outside 0 ... positions - 1) and gives that position's rows, WindowHeight
// rows of MaskBytesPerLine bytes one after the other; null (logged) when the mask has no positions or the
// position's rows are shorter than that.
// A mask built from explicit values is not checked: tests and tools use it to hand callers values a
// request could never give, offsets and rows included (positionRows: one byte block per position).
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct SMaskParam;

class CMaskData_Base
{
public:
    // Every value a mask reports, for masks built from explicit values.
    struct SValues
    {
        int xResPass = 1;
        int yResPass = 1;
        int maskBitsPerPixel = 1;
        int splitRes_X = 1;
        int splitRes_Y = 1;
        int passNum = 1;
        int bandHeight = 1;
        int windowHeight = 1;
        int bandStep = 1;
        int xPassDivisor = 1;
        int maskBytesPerLine = 0;
        int passOffset_Base = 0;
        std::vector<int> passOffset_X;
        std::vector<int> passOffset_Y;
        std::vector<std::vector<uint8_t>> positionRows;
        // The data processor's job-space step takes BandHeight / StepDivisor_1 / StepDivisor_2 lines, its
        // last band step LastBandOffset lines off the virtual job height.
        int stepDivisor_1 = 1;
        int stepDivisor_2 = 1;
        int lastBandOffset = 0;
    };

    static constexpr int64_t kMaskRowBytes_Max = int64_t(1) << 30;

    explicit CMaskData_Base(const SValues& values);
    virtual ~CMaskData_Base();
    CMaskData_Base(const CMaskData_Base&) = delete;
    CMaskData_Base& operator=(const CMaskData_Base&) = delete;

    // The mask for a request, or null (the reason logged) when the rules above refuse it.
    static std::unique_ptr<CMaskData_Base> Create(const SMaskParam& param);

    int XResPass() const { return m_values.xResPass; }
    int YResPass() const { return m_values.yResPass; }
    int MaskBitsPerPixel() const { return m_values.maskBitsPerPixel; }
    int SplitRes_X() const { return m_values.splitRes_X; }
    int SplitRes_Y() const { return m_values.splitRes_Y; }
    int PassNum() const { return m_values.passNum; }
    int BandHeight() const { return m_values.bandHeight; }
    int WindowHeight() const { return m_values.windowHeight; }
    int BandStep() const { return m_values.bandStep; }
    int XPassDivisor() const { return m_values.xPassDivisor; }
    int MaskBytesPerLine() const { return m_values.maskBytesPerLine; }
    int PassOffset_Base() const { return m_values.passOffset_Base; }
    int StepDivisor_1() const { return m_values.stepDivisor_1; }
    int StepDivisor_2() const { return m_values.stepDivisor_2; }
    int LastBandOffset() const { return m_values.lastBandOffset; }
    const std::vector<int>& PassOffset_X() const { return m_values.passOffset_X; }
    const std::vector<int>& PassOffset_Y() const { return m_values.passOffset_Y; }

    const uint8_t* MaskData_pre_PositionIndex(int& positionIndex) const;

    // Nozzles the head advances per step when a band is printed in passCount passes with feathering
    // of featherPercent percent of the step (0 … 100): the feathered overlap is shared between two
    // neighbouring steps, so it is taken off the nozzles that print once. 0 for nozzleCount < 1 or
    // passCount < 1.
    static int StepHeadNozzle_Get(int nozzleCount, int passCount, float featherPercent);

private:
    struct SDerived
    {
    };
    CMaskData_Base(const SValues& values, SDerived);
    void Rows_Build() const;

    SValues m_values;
    bool m_derivedRows = false; // rows follow the request's rule, built on first use
    mutable std::once_flag m_rowsOnce;
    mutable std::vector<uint8_t> m_rows; // the rows every derived position shares
};
