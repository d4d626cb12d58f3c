/*
 * Fills a drop-down list from a parameter set and sizes it to its widest item. Both reload
 * functions end in inputParam, which replaces the whole list: plain texts become pairs, pairs
 * become items, and the items go into a copy of the combo's current parameters. The constructor
 * sets only field colours and a first size; text colour and padding reach the control through
 * inputParam.
 */
#include "ComboUI_Custom.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "QuillmoorLookInternal.h"
#include "QuillmoorThreadInternal.h"

ComboUI_Custom::ComboUI_Custom(DuiLib::CPaintManagerUI* pm) : m_pm(pm), m_param(inParam_create())
{
    const QuillmoorLook::SColors& colors = QuillmoorLook::Colors();
    SetBkColor(colors.field_bk);
    SetBorderColor(colors.field_border);
    SetBorderSize(1);
    SetFixedHeight(QuillmoorLook::Control_Height);
    SetFixedWidth(QuillmoorLook::Combo_MinWidth);
}

LPCTSTR ComboUI_Custom::GetClass() const
{
    return L"ComboUI_Custom";
}

bool ComboUI_Custom::inputParam(const SInParam& param)
{
    if (!Quillmoor_OnUiThread(this, "ComboUI_Custom::inputParam"))
        return false;
    m_param = param;
    // Without this the new items would be added after the old ones.
    RemoveAll();
    SetTextPadding(param.textPadding);
    SetTextColor(param.textColor);
    int widest = 0;
    for (const SItem& item : param.items)
    {
        // The signed widening comes first so that a negative tag survives: -1 cast back from
        // UINT_PTR is -1 again.
        AddItem(item.text.c_str(), static_cast<UINT_PTR>(static_cast<intptr_t>(item.tag)), item.userData.c_str());
        widest = std::max<int>(widest, DUI_Helper::text_size(item.text, m_pm, GetFont(), DT_SINGLELINE).cx);
    }
    // A widest text of 120 with paddings of 6 and 6 and an arrow of 20 gives 152, unless the
    // minimum is larger.
    SetFixedWidth(std::max(QuillmoorLook::Combo_MinWidth,
                           widest + param.textPadding.left + param.textPadding.right + QuillmoorLook::Combo_ArrowWidth));
    return true;
}

ComboUI_Custom::SInParam ComboUI_Custom::inParam_create()
{
    SInParam param;
    param.textColor = QuillmoorLook::Colors().text;
    return param;
}

ComboUI_Custom* ComboUI_Custom::create_instance(DuiLib::CPaintManagerUI* pm)
{
    auto* combo = new ComboUI_Custom(pm);
    combo->inputParam(inParam_create());
    return combo;
}

ComboUI_Custom* ComboUI_Custom::create_instance(DuiLib::CPaintManagerUI* pm, const std::vector<std::wstring>& texts)
{
    auto* combo = new ComboUI_Custom(pm);
    reload(combo, texts);
    return combo;
}

ComboUI_Custom* ComboUI_Custom::create_instance(DuiLib::CPaintManagerUI* pm, const std::vector<std::pair<std::wstring, std::wstring>>& userDataAndTexts)
{
    auto* combo = new ComboUI_Custom(pm);
    comboBox_reload(combo, userDataAndTexts);
    return combo;
}

bool ComboUI_Custom::comboBox_reload(ComboUI_Custom* combo, const std::vector<std::pair<std::wstring, std::wstring>>& userDataAndTexts)
{
    if (!combo)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no combo to reload";
        return false;
    }
    // Starts from the combo's own parameters, so padding and text colour survive a reload and only
    // the items change.
    SInParam param = combo->inputParam();
    param.items.clear();
    for (const auto& [userData, text] : userDataAndTexts)
        param.items.push_back(SItem{userData, 0, text});
    return combo->inputParam(param);
}

bool ComboUI_Custom::reload(ComboUI_Custom* combo, const std::vector<std::wstring>& texts)
{
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    pairs.reserve(texts.size());
    // Each text doubles as its own user data.
    for (const std::wstring& text : texts)
        pairs.emplace_back(text, text);
    return comboBox_reload(combo, pairs);
}
