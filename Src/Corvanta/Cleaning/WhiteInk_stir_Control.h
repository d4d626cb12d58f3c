#pragma once
// The white-ink stirring group: its record and the main board's stirring call.
#include "WhiteInkGroup_Common.h"

class WhiteInk_stir_Control : public WhiteInkGroup_Common
{
public:
    explicit WhiteInk_stir_Control(DuiLib::CPaintManagerUI* pm);

protected:
    std::wstring Title_Get() const override;
    SWhiteInk_Drive Record_Get() const override;
    bool Record_Store(const SWhiteInk_Drive& record) override;
    // Disabled: 0 and 0.
    bool Board_Send(const SWhiteInk_Drive& record) override;
};
