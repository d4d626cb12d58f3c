#pragma once
// Ink-stripe bands of a colour group: the stripe band common to all units, per-unit copies with the
// unit's abandoned nozzles cleared (by-unit form only) and a single-line band of the stripe pattern.
// InkStripeData_ByPixel keeps the stripe band in pixel form (the job's bits per pixel),
// InkStripeData_ByUnit in 1-bit form with one line per bit. Every band is made with a 2-byte line
// alignment; padding stays zero.
#include <map>
#include <memory>

#include "SInkStripeParam_Pixel.h"

class CBandData;
class CColorGroupInfo;
struct SRipJobInfo;

class InkStripeData_Base
{
public:
    InkStripeData_Base();
    virtual ~InkStripeData_Base();
    InkStripeData_Base(const InkStripeData_Base&) = delete;
    InkStripeData_Base& operator=(const InkStripeData_Base&) = delete;

    bool Init_InkStripeParam(const SRipJobInfo& job, int xDivision, const CColorGroupInfo& group);
    const CBandData* BandData_SingleLine_Get() const;
    // The unit's own band when it has one, else the common stripe band (null without one).
    const CBandData* BandData_InkStripeColor_Get(int unitId) const;
    const SInkStripeParam_Pixel& InkStripeParam_Get() const { return m_inkStripeParam; }

protected:
    virtual bool BandData_InkStripeColor_Create(const SRipJobInfo& job);
    virtual bool NozzleAbandonProcess(const CColorGroupInfo& group);
    bool BandData_SingleLine_Create(const SRipJobInfo& job);
    // The stripe density as a run of inked pixels followed by blank ones; false (logged) when the
    // settings have no scale for it, a count is negative or the period is below one pixel.
    bool DensityScale_Get(int& inked, int& blank) const;
    // Sets every pixel bit of a line, leaving its padding zero.
    static void LinePixels_Set(CBandData& band, int line);

    const int m_alignBytes = 2;
    SInkStripeParam_Pixel m_inkStripeParam;
    std::unique_ptr<CBandData> m_bandData_InkStripeColor;
    std::unique_ptr<CBandData> m_bandData_SingleLine;
    std::map<int, std::unique_ptr<CBandData>> m_bandData_Unit;
};
