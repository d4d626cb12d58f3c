// The numbered combos of the main program's pages: each entry's number is its tag, its user data
// empty. Declared by the custom controls' library, defined here.
#include "ComboUI_Custom.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"

namespace
{
// Starts from the combo's default parameters and appends the entries in the order given. Creating
// and reloading both use it, so they fill a combo alike.
ComboUI_Custom::SInParam comboInt_param(const std::vector<std::pair<int, std::wstring>>& items)
{
    ComboUI_Custom::SInParam param = ComboUI_Custom::inParam_create();
    for (const auto& [number, text] : items)
        param.items.push_back(ComboUI_Custom::SItem{.userData = std::wstring(), .tag = number, .text = text});
    return param;
}
} // namespace

ComboUI_Custom* ComboUI_Custom::create_instance_int(DuiLib::CPaintManagerUI* pm, const std::vector<std::pair<int, std::wstring>>& items)
{
    auto* combo = new ComboUI_Custom(pm);
    // The result is dropped: the caller receives the new combo even if filling it failed.
    combo->inputParam(comboInt_param(items));
    return combo;
}

bool ComboUI_Custom::reload_int(ComboUI_Custom* combo, const std::vector<std::pair<int, std::wstring>>& items)
{
    // A null combo is logged and answered with false; otherwise the result is that of inputParam.
    if (!combo)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no combo to reload";
        return false;
    }
    return combo->inputParam(comboInt_param(items));
}

bool ComboUI_Custom::select_int(int value, DuiLib::CComboUI* combo)
{
    return DUI_Helper::int32_2_comboBox(value, combo);
}

// Passes 0 as the fallback, so an entry numbered 0 cannot be told from it; comboBox_2_value with
// its own fallback avoids that.
int ComboUI_Custom::selected_int(DuiLib::CComboUI* combo)
{
    return DUI_Helper::comboBox_2_int32(combo, 0);
}

bool ComboUI_Custom::value_2_comboBox(int value, ComboUI_Custom* combo)
{
    return DUI_Helper::int32_2_comboBox(value, combo);
}

int ComboUI_Custom::comboBox_2_value(ComboUI_Custom* combo, int fallback)
{
    return DUI_Helper::comboBox_2_int32(combo, fallback);
}

int ComboUI_Custom::comboBox_2_value(ComboUI_Custom* combo)
{
    return comboBox_2_value(combo, 0);
}
