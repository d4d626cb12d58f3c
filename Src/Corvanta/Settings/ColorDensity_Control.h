#pragma once
// The colour-density editor: one row per colour with its first percentage, optionally its second
// percentage, and its level. The page keeps no store of its own: its owner hands it the list, and
// after a changed edit the page corrects the values into their ranges and raises action 1; the owner
// then reads the corrected list and stores it where it belongs.
#include <vector>

#include "ColorDensity_Array.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;

class ColorDensity_Control : public DuiLib::CContainerUI,
                             public DuiLib::INotifyUI,
                             public ICustomNotifier,
                             public ISignal_RunAction
{
public:
    struct SInParam
    {
        std::vector<SColorDensity> colorDensity_list; // in display order
        bool densityExtra_Show = false;               // the second percentage gets a column
    };

    // One row of the page.
    struct SRow
    {
        EColorCode colorCode{};
        DuiLib::CLabelUI* name = nullptr;
        EditUI_Custom* density = nullptr;
        EditUI_Custom* densityExtra = nullptr; // none unless the flag is set
        EditUI_Custom* level = nullptr;
        EditShownValue densityValue;
        EditShownValue densityExtraValue;
        EditShownValue levelValue;
    };

    ColorDensity_Control(DuiLib::CPaintManagerUI* pm, const SInParam& param);
    ~ColorDensity_Control() override;

    bool Initialize();
    // The grid's margins to left 10, 0 elsewhere; the page fixed to the grid's new size.
    bool Update_FixedSize();
    // The corrected record of every row in row order; false ("failure") at the first row without a
    // record of its own, the rows before it in the list.
    bool colorDensity_list_get(std::vector<SColorDensity>& list) const;
    bool colorDensity_original_get(EColorCode code, SColorDensity& out) const;
    // Reads the corrected list, keeps it and shows it.
    bool correct_ui_value();
    void Notify(DuiLib::TNotifyUI& msg) override;

    const std::vector<SRow>& Rows_Get() const { return m_rows; }
    GridLayoutUI* Grid_Get() const { return m_grid; }
    const SInParam& InParam_Get() const { return m_inParam; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    DuiLib::CLabelUI* label_make(const std::wstring& text);
    EditUI_Custom* edit_make(EditShownValue& value, int32_t shown);

    DuiLib::CPaintManagerUI* m_pm;
    SInParam m_inParam;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_headings[4] = {};
    std::vector<SRow> m_rows;
    GridLayoutUI* m_grid = nullptr;
};
