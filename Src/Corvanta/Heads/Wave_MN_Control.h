#pragma once
// The "MN" page of the waveform editor: for the current channel one row per M/N index 0-3, each a
// label and a check box per selectable segment (the third to the last but one, named "S_1" on),
// showing and setting that segment's flag of the row's index. A toggle is stored, the waveform file
// saved and action 1 raised (also when the save fails: the curve still shows the new flag).
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class GridLayoutUI;
class Serialize_Waveform_Ricoh;

class Wave_MN_Control : public DuiLib::CContainerUI,
                        public DuiLib::INotifyUI,
                        public ICustomNotifier,
                        public ISignal_RunAction_T<int, Wave_MN_Control*, void*>
{
public:
    // Raised after a toggle was stored.
    static constexpr int Action_Changed = 1;
    static constexpr int MN_Count = 4;

    struct SInParam
    {
        Serialize_Waveform_Ricoh* waveform = nullptr; // the editor page's, not owned
    };
    struct SCell
    {
        int segment_index = -1;
        CheckBoxUI_Custom* checkBox = nullptr;
    };
    struct SRow
    {
        int mn = -1;
        DuiLib::CLabelUI* label = nullptr;
        std::vector<SCell> cells;
    };

    explicit Wave_MN_Control(DuiLib::CPaintManagerUI* pm);
    ~Wave_MN_Control() override;

    // Takes the settings and builds the rows ("failure" logged when that fails: the page stays empty).
    bool inParam(const SInParam& param);
    bool SubControl_Reload();
    bool SubControl_Create();
    // The waveform or the selection changed: the rows are built anew; true.
    bool wave_changed();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Stores the toggle of a row's check box; other senders are ignored (true).
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);

    const std::vector<SRow>& row_list_get() const { return m_rows; }
    GridLayoutUI* grid_get() const { return m_grid; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    Serialize_Waveform_Ricoh* m_waveform = nullptr;
    std::vector<SRow> m_rows;
    GridLayoutUI* m_grid = nullptr;
};
