#pragma once
// The print process of the flatbed data procedures 11, 13 and 14: the kernel's Lo1 band preparation and
// white-margin removal, and the next pass reached by extra carriage travel.
#include "RipFile_Process_Normal.h"

class RipFile_Process_Lo1 : public RipFile_Process_Normal
{
public:
    RipFile_Process_Lo1();
    ~RipFile_Process_Lo1() override;

protected:
    // Each the kernel's Lo1 form; false with "failure".
    bool PrepareBand_PrintData(BandInfo_Base& band) override;
    bool PrepareBand_PrintData_JumpWhite_X(BandInfo_Base& band) override;
    bool AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next) override;
};
