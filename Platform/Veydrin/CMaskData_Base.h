#pragma once
// Pass-mask data of the halftoning library.
//
// Rules of a mask made from a request (SMaskParam):
//   M = xResPass (X-resolution passes, also the divisor XPassDivisor of the printed X resolution for
//   ink stripes and the spit slot), N = yResPass (Y-resolution sub-passes), P = passNum (Y passes),
//   MaskBitsPerPixel = bitsPerPixel, SplitRes_X and SplitRes_Y = the request's splits;
//   BandHeight = (nozzleCount / P) * N lines (integer division), WindowHeight = P * BandHeight,
//   BandStep = BandHeight * SplitRes_Y.
// A request is refused (logged, no mask) when M, N, P or a split is below 1, the bits per pixel are
// neither 1 nor 2, nozzleCount is below P, or a derived height does not fit an int.
// A mask built from explicit values is not checked: tests and tools use it to hand callers values a
// request could never give.
// Pass offsets and mask rows are not provided yet.
#include <memory>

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
    };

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

    // Nozzles the head advances per step when a band is printed in passCount passes with feathering
    // of featherPercent percent of the step (0 … 100): the feathered overlap is shared between two
    // neighbouring steps, so it is taken off the nozzles that print once. 0 for nozzleCount < 1 or
    // passCount < 1.
    static int StepHeadNozzle_Get(int nozzleCount, int passCount, float featherPercent);

private:
    SValues m_values;
};
