#pragma once
// X-pass split by pixel: the unit band is turned keeping its bits per pixel, so each rotated line is
// one firing position holding the unit's nozzle rows; a pass takes whole lines.
#include "XPass_Normal.h"

class XPass_Normal_ByPixel : public XPass_Normal
{
public:
    XPass_Normal_ByPixel();
    ~XPass_Normal_ByPixel() override;

    bool Rotate_Front2Back() override;
    bool Rotate_Back2Front() override;
    bool AllocateBuffer(CBandData& band) override;
    bool CopyOneOutput_Left2Right(CBandData& band, int pass) override;
    bool CopyOneOutput_Right2Left(CBandData& band, int pass) override;
    bool AddInkStripe_Left(CBandData& band) override;
    bool AddInkStripe_Right(CBandData& band) override;
    bool AddSpitSlot_Left(CBandData& band) override;
    bool AddSpitSlot_Right(CBandData& band) override;
    bool CopyFromNegativeDirBand(CBandData& band) override;
};
