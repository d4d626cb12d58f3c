#pragma once
// The transform of pattern and job data outside the Lo procedures: the origin band (abandoned nozzles
// cleared) is turned a quarter (clockwise for units front to back, anticlockwise back to front) and
// copied into a destination of one line per X position, in firing order:
//   left to right: m_leftOffset blank, left stripe area, the W columns from the leftmost, right stripe
//                  area, m_rightOffset blank;
//   right to left: the same read from the other end.
// The subclasses fix the line form (pixels kept together, or one 1-bit line per pixel bit).
#include "Unit_Origin2Dest_Base.h"

class Unit_Origin2Dest_Normal : public Unit_Origin2Dest_Base
{
public:
    Unit_Origin2Dest_Normal();
    ~Unit_Origin2Dest_Normal() override;

    bool OriginUnitData2DestUnitData(const CBandData& origin, CBandData& destination, EDotSizeMode dotSizeMode,
                                     bool applyMargins) override;

    // The two halves of the transform.
    bool Rotate(const CBandData& band);
    bool RotateBand_2_DestBand(CBandData& destination, bool applyMargins);

protected:
    virtual bool Rotate_Front2Back(const CBandData& band) = 0;
    virtual bool Rotate_Back2Front(const CBandData& band) = 0;
    virtual bool Init_CurBandParam(bool applyMargins);
    virtual bool AllocateBuffer(CBandData& destination);
    virtual bool CopyOneBand(CBandData& destination) = 0;
    virtual bool CopyOneBand_Left2Right(CBandData& destination);
    virtual bool CopyOneBand_Right2Left(CBandData& destination);
    virtual bool AddInkStripe(CBandData& destination);
    virtual bool AddInkStripe_Left(CBandData& destination);
    virtual bool AddInkStripe_Right(CBandData& destination);

    // Lines per X position of the destination (1, or the bits per pixel when each bit has a line).
    virtual int LinesPerPixel() const = 0;
    // The copy of both variants: the rotated band's lines, in groups of LinesPerPixel, into the
    // destination from group firstGroup onward; reverseGroups takes the groups last to first,
    // reverseInGroup the lines of a group last to first. False ("failure") when they do not fit.
    bool RotatedLines_Copy(CBandData& destination, int firstGroup, bool reverseGroups, bool reverseInGroup) const;
    // The first X position of the unit's colour slot in the left and in the right stripe.
    int64_t LeftStripe_Position(const CBandData& destination) const;
    int64_t RightStripe_Position(const CBandData& destination) const;
    // Copies the whole stripe band into the destination from X position `position` onward (lines =
    // position × LinesPerPixel); false ("failure") without a stripe band or when it would reach
    // outside the destination.
    bool StripeBand_Copy(CBandData& destination, int64_t position) const;

    int m_rotateKind = 0; // 0 not rotated, 1 clockwise, 2 anticlockwise
    CBandData m_rotatedBand;
};
