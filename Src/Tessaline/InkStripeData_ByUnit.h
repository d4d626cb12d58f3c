#pragma once
// Ink-stripe data whose stripe band is 1-bit, one line per bit of a stripe pixel, one bit per nozzle;
// an inked block is drawn whenever it fits. A unit with abandoned nozzles gets its own band with
// those nozzles cleared, turned for the unit's direction: clockwise for direction 1 (half a turn from
// the common band), anticlockwise otherwise (the common band's orientation).
#include "InkStripeData_Base.h"

class InkStripeData_ByUnit : public InkStripeData_Base
{
protected:
    bool BandData_InkStripeColor_Create(const SRipJobInfo& job) override;
    bool NozzleAbandonProcess(const CColorGroupInfo& group) override;
};
