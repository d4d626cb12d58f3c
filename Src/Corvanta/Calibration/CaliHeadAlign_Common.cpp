/*
 * Creates a label through DUI_Helper, then fixes its size to the text it was given.
 */
#include "CaliHeadAlign_Common.h"

#include "DUI_Helper.h"

namespace CaliHeadAlign_Common
{
DuiLib::CLabelUI* Label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}
} // namespace CaliHeadAlign_Common
