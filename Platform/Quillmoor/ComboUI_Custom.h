#pragma once
// A combo box of the common look, built from its parameters: items with text, user-data text and tag.
#include <string>
#include <utility>
#include <vector>

#include "UIControls.h"

class ComboUI_Custom : public DuiLib::CComboUI
{
public:
    struct SItem
    {
        std::wstring userData;
        // The item's int value.
        int tag = 0;
        std::wstring text;
    };
    struct SInParam
    {
        std::vector<SItem> items;
        RECT textPadding{4, 2, 4, 2};
        DWORD textColor = 0xFF1E2230;
    };
    // The defaults, the text in the colour of the UI style in use (DUI_Helper::look_use).
    static SInParam inParam_create();

    // Empty, or items from texts (each its own user data), or from pairs (user data, text). Nothing
    // is selected; the combo is wide enough for its longest item.
    static ComboUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm);
    static ComboUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const std::vector<std::wstring>& texts);
    static ComboUI_Custom* create_instance(DuiLib::CPaintManagerUI* pm, const std::vector<std::pair<std::wstring, std::wstring>>& userDataAndTexts);

    // Replaces the items (user data and text from each pair, or both from each text); nothing is
    // selected afterwards. False (logged) for a null combo.
    static bool comboBox_reload(ComboUI_Custom* combo, const std::vector<std::pair<std::wstring, std::wstring>>& userDataAndTexts);
    static bool reload(ComboUI_Custom* combo, const std::vector<std::wstring>& texts);

    // Defined by the main program (its pages' numbered combos), not by this library.
    static ComboUI_Custom* create_instance_int(DuiLib::CPaintManagerUI* pm, const std::vector<std::pair<int, std::wstring>>& items);
    static bool reload_int(ComboUI_Custom* combo, const std::vector<std::pair<int, std::wstring>>& items);
    static bool select_int(int value, DuiLib::CComboUI* combo);
    static int selected_int(DuiLib::CComboUI* combo);
    static bool value_2_comboBox(int value, ComboUI_Custom* combo);
    static int comboBox_2_value(ComboUI_Custom* combo, int fallback);
    static int comboBox_2_value(ComboUI_Custom* combo);

    explicit ComboUI_Custom(DuiLib::CPaintManagerUI* pm = nullptr);
    LPCTSTR GetClass() const override;

    const SInParam& inputParam() const { return m_param; }
    // Applies the parameters: the items are rebuilt (nothing selected, no notification) and the width
    // fits the longest item.
    bool inputParam(const SInParam& param);

private:
    DuiLib::CPaintManagerUI* m_pm;
    SInParam m_param;
};
