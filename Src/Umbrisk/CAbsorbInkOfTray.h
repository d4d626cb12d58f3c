#pragma once
// Cleaning step kind 5: absorbs ink from the tray (X is never moved; see CAbsorbInk_Base).
#include "CAbsorbInk_Base.h"

class CAbsorbInkOfTray : public CAbsorbInk_Base
{
public:
    CAbsorbInkOfTray();
    ~CAbsorbInkOfTray() override;

    // The flag has no effect. Copies the record and starts the thread "CAbsorbInkOfTray"; false with
    // "failure" when it does not start.
    bool Create(bool switchStatus, const CPWCParam_AbsorbInkOfTray& param);

protected:
    const SPWCParam_Absorb& Absorb_Param() const override { return m_param; }

private:
    CPWCParam_AbsorbInkOfTray m_param;
};
