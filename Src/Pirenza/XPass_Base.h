#pragma once
// X-pass split stage of one unit: the parameter block its owner fills and the blanking of rows that
// abandoned nozzles print. XPass_Normal is the thread; XPass_Normal_ByPixel and XPass_Normal_ByUnit lay
// a firing position out.
#include <cstdint>
#include <vector>

#include "BandEnums.h"
#include "CBandDataQueueBuffer.h"
#include "CPrintParamGlobal.h"
#include "CustomThreadBase.h"
#include "SInkStripeParam_Pixel.h"
#include "Serialize_LocalUnit.h"

class CMaskData_Base;

class XPass_Base : public CustomThreadBase
{
public:
    struct SInParam
    {
        CBandDataQueueBuffer* input = nullptr;   // unit bands of one unit; not owned
        const CMaskData_Base* maskData = nullptr; // XResPass and PassOffset_X are read; not owned
        // Stripe lines painted into the ink-stripe areas; may be null while no stripe is painted.
        const CBandData* inkStripeBand = nullptr;
        int unitId = -1;
        int unitDir = 1; // EUnitDirection: 1 front to back, 2 back to front
        int xOffset_Right2Left = 0;
        int xOffset_Left2Right = 0;
        int xMaxOffset_Right2Left = 0;
        int xMaxOffset_Left2Right = 0;
        EScanMode_X xScanMode = EScanMode_X::Left2Right;
        EScanDirection_X xFirstScanDirection = EScanDirection_X::Left2Right;
        int bitsPerPixel = 1; // the job's depth, 1 or 2
        SInkStripeParam_Pixel inkStripeParam;
        SInkStripeIntersectUnit_pixel inkStripeIntersect;
        int yDirection = 1;
        int inkStripeInterval = 0; // lines of Y travel between two striped bands
        std::vector<int> abandonNozzles; // unit band rows printed by abandoned nozzles
        SSpitSlotParam_Pixel spitSlotParam;
        SLocalUnitInfo localUnit; // the unit's place on its head board; carried, not read here
        int negativeDirFlags = 0; // bit 0: a band for the opposite direction after each pass; bit 1: it carries the data
        std::vector<std::vector<int>> passMiniStep; // [X pass][yPassIndex]: the Y mini step in lines
        bool jumpWhite_Y = false;
        bool jumpWhite_X = false;
        bool mirror = false;
        bool unitEnable = true;
        // True: each unit band is cut into the mask's X passes here. False: an extraction stage upstream
        // has cut them already, so each band goes out as one pass and keeps its XOffset and xPassIndex.
        bool xPassSplit = true;
    };

    XPass_Base();
    ~XPass_Base() override;

    // Copies the block; true.
    virtual bool Create(const SInParam& param);
    virtual CBandDataQueueBuffer* OutputProcessor_Get() = 0;

    // A disabled unit's band is zeroed whole; otherwise each listed row inside the band is zeroed (rows
    // outside it are skipped). Always true.
    bool RemoveAbandonNozzleData(CBandData& band) const;

protected:
    SInParam m_inParam;
};
