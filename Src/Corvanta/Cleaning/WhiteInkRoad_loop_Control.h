#pragma once
// The white-ink circulation group: its record and the main board's circulation call (with the enable flag).
#include "WhiteInkGroup_Common.h"

class WhiteInkRoad_loop_Control : public WhiteInkGroup_Common
{
public:
    explicit WhiteInkRoad_loop_Control(DuiLib::CPaintManagerUI* pm);

protected:
    std::wstring Title_Get() const override;
    SWhiteInk_Drive Record_Get() const override;
    bool Record_Store(const SWhiteInk_Drive& record) override;
    // Disabled: 0, 0 and the flag off.
    bool Board_Send(const SWhiteInk_Drive& record) override;
};
