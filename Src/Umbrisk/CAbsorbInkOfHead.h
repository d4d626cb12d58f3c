#pragma once
// Cleaning step kind 4: absorbs ink from the heads (X waited for and homed first; see CAbsorbInk_Base).
#include "CAbsorbInk_Base.h"

class CAbsorbInkOfHead : public CAbsorbInk_Base
{
public:
    CAbsorbInkOfHead();
    ~CAbsorbInkOfHead() override;

    // The flag has no effect. Copies the record and starts the thread "CAbsorbInkOfHead"; false with
    // "failure" when it does not start.
    bool Create(bool switchStatus, const CPWCParam_AbsorbInkOfHead& param);

protected:
    const SPWCParam_Absorb& Absorb_Param() const override { return m_param; }

private:
    CPWCParam_AbsorbInkOfHead m_param;
};
