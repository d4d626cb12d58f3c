#pragma once
// The general frame-slot map: one frame of W bits per source pixel, unit slot i holding the b bits of
// the pixel's value at bits i x b to i x b + b - 1 of every frame. Lines are mapped by the base's table
// rule.
#include "CPrintUnitDataMap_Base.h"

class CPrintUnitDataMap_5 : public CPrintUnitDataMap_Base
{
    friend class CPrintUnitMap_Factory;

public:
    using CPrintUnitDataMap_Base::Init;
    // b source bits (1 or 2) and the data width W; false with "failure" for a W whose frames of
    // 8 / b pixels are not whole bytes.
    virtual bool Init(int bitCount, int dataFrameWidth);

protected:
    CPrintUnitDataMap_5() = default;
    // widthMultiple: a multiple W must be for the style (the segmented styles place whole bytes).
    explicit CPrintUnitDataMap_5(int widthMultiple) : m_widthMultiple(widthMultiple) {}
    ~CPrintUnitDataMap_5() override = default;

    bool Init_MapDataBuffer();

private:
    int m_widthMultiple = 1;
};
