#pragma once
// Job generator of procedure kind 12: unit data interleaved into 16-bit slots of frames, the slot
// given by the map id.
#include "UnitData2BoardData_Job.h"

class Unit2Board_Lo2_Job : public UnitData2BoardData_Job
{
public:
    explicit Unit2Board_Lo2_Job(EDotSizeMode dotSizeMode);
    ~Unit2Board_Lo2_Job() override;

    bool GenerateBandData() override;
    // The interleaved frames take the band set whole.
    bool LinesMapped() const override { return false; }
};
