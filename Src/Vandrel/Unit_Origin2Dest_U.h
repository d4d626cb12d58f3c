#pragma once
// Transform of the Lo data procedures. The origin band (abandoned nozzles cleared) is first brought to
// the printer's bit depth, widened to a 4-byte aligned line and completed in its own orientation (one
// line per nozzle) with the calibration margins and ink stripes as columns; only then is it turned
// into the board's layout by the unit rotations (byte-wise for Lo1, by bit planes for Lo2). The
// completed band must hold 2 bits per pixel.
//
// Pixels of a completed line, first to last:
//   pattern classes: m_leftOffset blank, left stripe (slot 0 first), data, right stripe, m_rightOffset blank;
//   job classes:     the same mirrored (a job line runs from the right edge of the print).
#include "Unit_Origin2Dest_Base.h"

class Unit_Origin2Dest_U : public Unit_Origin2Dest_Base
{
public:
    Unit_Origin2Dest_U();
    ~Unit_Origin2Dest_U() override;

    bool OriginUnitData2DestUnitData(const CBandData& origin, CBandData& destination, EDotSizeMode dotSizeMode,
                                     bool applyMargins) override;

    // The steps of the transform after the bit-depth conversion, for m_convertedBand.
    bool complete_origin_band(bool applyMargins);
    bool extendWidth_Band();
    bool CompleteOriginBand_AllocateBuffer(CBandData& completed);

protected:
    virtual bool Init_CurBandParam(bool applyMargins);
    virtual bool CompleteOriginBand_CopyData(const CBandData& extended, CBandData& completed) = 0;
    virtual bool AddInkStripe(CBandData& completed);
    virtual bool AddInkStripe_Left(CBandData& completed) = 0;
    virtual bool AddInkStripe_Right(CBandData& completed) = 0;
    virtual bool CompleteOriginBand_2_DstBand(const CBandData& completed, CBandData& destination) = 0;
    virtual bool RotateBand(const CBandData& completed, CBandData& destination);
    virtual bool RotateBand_Left2Right(const CBandData& completed, CBandData& destination) = 0;
    virtual bool RotateBand_Right2Left(const CBandData& completed, CBandData& destination) = 0;

    // Shared steps of the subclasses.
    // Every line of the extended band into the completed band from pixel `pixel` onward.
    static bool Lines_BitCopy(const CBandData& extended, CBandData& completed, int64_t pixel);
    // The unit's colour slot of the single-line stripe band into every line of the completed band from
    // pixel `pixel` onward; false ("failure") without a stripe band, or when the slot would reach
    // outside the completed band or past the stripe line.
    bool Stripe_BitCopy(CBandData& completed, int64_t pixel) const;
    // A quarter turn of one of the rotation families (the byte-wise or the bit-plane one).
    using BandTurn = bool (*)(const CBandData& source, CBandData& destination);
    // Turns by `backward` for a back-to-front unit, by `other` for any other; "failure" when it refuses.
    static bool Rotate_ByUnitDir(const CBandData& completed, CBandData& destination, BandTurn backward,
                                 BandTurn other);
    // Allocates the destination with `allocate` (optionally marking the completed band's depth as its
    // actual depth), then turns the completed band into it by RotateBand.
    bool Allocate_And_Rotate(const CBandData& completed, CBandData& destination, BandTurn allocate,
                             bool markActualDepth);

    CBandData m_convertedBand;
    CBandData m_extendedBand;
    CBandData m_completedBand;
    EDotSizeMode m_dotSizeMode = EDotSizeMode::None;
};
