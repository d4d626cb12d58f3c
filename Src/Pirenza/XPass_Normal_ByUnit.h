#pragma once
// X-pass split by unit: the unit band is turned into 1-bit lines, so firing position p is the group of
// k lines p*k ... p*k + k - 1 (k = the job's bits per pixel), one line per bit plane. The copies take the
// groups of a pass in one of four sequences (by pass order, mirror and Y direction), reverse the lines
// of each group for one unit direction, and count white positions for the kernel's white skipping. The
// left ink stripe of every timeFlagEvery-th striped band carries the local time instead.
#include <ctime>
#include <functional>
#include <string>

#include "XPass_Normal.h"

class XPass_Normal_ByUnit : public XPass_Normal
{
public:
    XPass_Normal_ByUnit();
    ~XPass_Normal_ByUnit() override;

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
    bool Copy_IsWhole() const override;
    bool Copy_Whole_Fits(const CBandData& rotated) const override;
    bool Copy_Whole(CBandData& band) override;

    // Test hook: the local time of the time stamp (false: it cannot be read). Null restores the clock.
    using LocalTime_Reader = std::function<bool(std::tm&)>;
    static void LocalTime_Hook(LocalTime_Reader reader);

private:
    // Source group sequences of one pass (n groups from a, c apart, over N groups).
    enum class ESequence
    {
        S1, // a, a + c, ..., ascending
        S2, // a + (n - 1)c, ..., a, descending
        S3, // N - 1 - a - (n - 1)c, ..., N - 1 - a, ascending
        S4, // N - 1 - a, N - 1 - a - c, ..., descending
    };
    // The copy's sequences by scan direction (right to left, left to right) and Y direction (negative,
    // positive), each {pass order 1, order 1 mirrored, order 2, order 2 mirrored}.
    static const ESequence kSequences[2][2][4];
    bool Copy_X_Left2Right_Y_Positive(CBandData& band, int pass);
    bool Copy_X_Left2Right_Y_Negative(CBandData& band, int pass);
    bool Copy_X_Right2Left_Y_Positive(CBandData& band, int pass);
    bool Copy_X_Right2Left_Y_Negative(CBandData& band, int pass);
    bool Groups_Copy(CBandData& band, int pass, int firstGroup, ESequence sequence, bool reverseLines);
    // Whether the copy reverses the lines within each group, for the job's Y direction.
    bool Lines_Reversed(bool yPositive) const;
    bool AddInkStripe_Left_TimeFlag(CBandData& band);
    bool Text_2_Band(int rotation, bool mirrorHorizontally, bool mirrorVertically, const std::wstring& text,
                     int pixelSize, CBandData& result);
};
