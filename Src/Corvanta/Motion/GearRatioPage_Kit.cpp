#include "GearRatioPage_Kit.h"

#include "CC_LocalString.h"
#include "UILib.h"

std::wstring GearRatioPage_Kit::caption_pulsePerMm()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return texts.StringResource(174) + L"(" + texts.StringResource(356) + L"/" + texts.StringResource(268) + L")";
}

bool GearRatioPage_Kit::caption_doubleClick(const DuiLib::TEventUI& event, const DuiLib::CControlUI* caption, DuiLib::CControlUI* edit)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK || !caption || event.pSender != caption || !edit)
        return false;
    edit->SetEnabled(true);
    return true;
}
