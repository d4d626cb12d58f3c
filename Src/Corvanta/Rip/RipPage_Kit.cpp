#include "RipPage_Kit.h"

#include <algorithm>

#include "DUI_Helper.h"
#include "UIControls.h"

DuiLib::CLabelUI* RipPage_Kit::label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, int minWidth)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text.empty() ? std::wstring(L"Ag") : text, false);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    if (text.empty())
    {
        label->SetText(L"");
        label->SetFixedWidth(0);
    }
    label->SetFixedWidth(std::max(label->GetFixedWidth(), minWidth));
    return label;
}
