#pragma once
// Pattern generator of procedure kind 12: unit data interleaved into 16-bit slots of frames, the
// slot given by the map id.
#include "UnitData2BoardData_Pattern.h"

class Unit2Board_Lo2_Pattern : public UnitData2BoardData_Pattern
{
public:
    explicit Unit2Board_Lo2_Pattern(EDotSizeMode dotSizeMode);
    ~Unit2Board_Lo2_Pattern() override;

    bool GenerateBandData() override;
    // The interleaved frames take the band set whole.
    bool LinesMapped() const override { return false; }
};
