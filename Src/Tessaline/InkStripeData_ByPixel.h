#pragma once
// Ink-stripe data whose stripe band is in pixel form: one line per stripe pixel along X, one pixel of
// the job's depth per nozzle; only whole periods of the density are drawn.
#include "InkStripeData_Base.h"

class InkStripeData_ByPixel : public InkStripeData_Base
{
protected:
    bool BandData_InkStripeColor_Create(const SRipJobInfo& job) override;
};
