#pragma once
// Job generator of the Lo3 layout: unit data interleaved into 16-bit slots of frames, the slot given
// by the unit id, every band copied.
#include "UnitData2BoardData_Job.h"

class Unit2Board_Lo3_Job : public UnitData2BoardData_Job
{
public:
    explicit Unit2Board_Lo3_Job(EDotSizeMode dotSizeMode);
    ~Unit2Board_Lo3_Job() override;

    bool GenerateBandData() override;
    // The interleaved frames take the band set whole.
    bool LinesMapped() const override { return false; }
};
