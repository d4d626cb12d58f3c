#pragma once
// Unit X-pass stage of the Lo-family data procedures: the parameter block and the nozzle-row blanking
// steps. The worker thread is UXPass_Normal. Bands keep their lines along X (one nozzle row a line);
// every step works on bits within lines.
#include <cstdint>
#include <vector>

#include "BandEnums.h"
#include "CBandDataQueueBuffer.h"
#include "CFraction.h"
#include "CPrintParamGlobal.h"
#include "CustomThreadBase.h"
#include "SInkStripeParam_Pixel.h"
#include "Serialize_LocalUnit.h"

class CMaskData_Base;

class UXPass_Base : public CustomThreadBase
{
public:
    // Filled by the chain owner; the stage reads nothing else.
    struct SInParam
    {
        int originType = 0; // 2: narrow data at the start of a padded line, else at its end
        const CMaskData_Base* maskData = nullptr;
        CBandDataQueueBuffer* input = nullptr; // unit bands; not owned
        const CBandData* inkStripeBand = nullptr; // the single-line stripe band; may be null
        int unitId = 0;
        int headBaseValue = 0; // head base count per inch; used by the nozzle fraction only
        int unitDir = 0;       // EUnitDirection value carried into the bands
        int xOffset_Right2Left = 0;
        int xOffset_Left2Right = 0;
        int xMaxOffset_Right2Left = 0;
        int xMaxOffset_Left2Right = 0;
        EScanMode_X xScanMode = EScanMode_X::None;
        EScanDirection_X xFirstScanDirection = EScanDirection_X::None;
        int bitsPerPixel = 0;
        int targetBitsPerPixel = 0; // 2 widens 1-bit passes
        EDotSizeMode dotSizeMode = EDotSizeMode::None;
        SInkStripeParam_Pixel inkStripeParam;
        SInkStripeIntersectUnit_pixel inkStripeIntersect;
        int yDirection = 1;
        int inkStripeInterval = 0;
        std::vector<int> abandonNozzles; // rows of the unit band
        SSpitSlotParam_Pixel spitSlotParam;
        SLocalUnitInfo localUnit; // not read here
        int negativeDirFlags = 0; // not read here
        CFraction nozzleFraction; // share of nozzle rows to use, and unit ids to shut down
        std::vector<std::vector<int>> passMiniStep; // [X pass][yPassIndex]
        bool jumpWhite_Y = false;
        bool jumpWhite_X = false;
        bool multiUse = false;
        bool mirror = false; // not read here
        bool unitEnable = true;
        bool xPassSplit = true; // false: each unit band goes out as one band with its own offsets
    };

    UXPass_Base();
    ~UXPass_Base() override;

    // Copies the block; always true.
    virtual bool Create(const SInParam& param);
    virtual CBandDataQueueBuffer* OutputProcessor_Get() = 0;

    const SInParam& InParam() const { return m_inParam; }

    // Nothing for a band marked empty; a disabled unit zeroes the whole band, else each listed row that
    // lies inside the band. Always true.
    bool RemoveAbandonNozzleData(CBandData& band) const;
    // Blanks rows so that only the fraction's share of nozzles prints (see the .cpp); a unit on the
    // fraction's shut-down list is zeroed whole. Rows outside the band are skipped. Always true.
    bool Apply_usedNozzle_fraction(CBandData& band) const;
    bool Fraction_UnitId_shutdown(CBandData& band) const;

protected:
    SInParam m_inParam;
};
