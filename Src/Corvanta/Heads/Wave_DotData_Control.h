#pragma once
// The dot page of the waveform editor: one row per dot of the current segment but its last, each a
// duration (sample periods, or microseconds) and a level (DA value, or volts). An accepted edit is
// written into the waveform settings, the last dot brought into line, the file saved and action 1
// raised; an edit left as it was shown stores nothing.
#include <vector>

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
class Serialize_Waveform_Ricoh;
class SpinBoxUI_Custom;

class Wave_DotData_Control : public DuiLib::CContainerUI,
                             public DuiLib::INotifyUI,
                             public ICustomNotifier,
                             public ISignal_RunAction_T<int, Wave_DotData_Control*, void*>
{
public:
    // Raised after a dot's change was stored.
    static constexpr int Action_Changed = 1;
    static constexpr int Count_Max = 10000;
    // The DA spin box goes one past the converter's full scale.
    static constexpr int DA_Max = 65536;

    struct SInParam
    {
        Serialize_Waveform_Ricoh* waveform = nullptr; // the editor page's, not owned
    };
    struct SDotParam
    {
        int dot_index = -1;
        DuiLib::CLabelUI* index_Control = nullptr;
        SpinBoxUI_Custom* sample_period_count_Control = nullptr;
        EditUI_Custom* time_Control = nullptr;
        EditUI_Custom* voltage_Control = nullptr;
        SpinBoxUI_Custom* DA_Control = nullptr;
        // The two edits' shown values (an edit left unchanged stores nothing).
        EditShownValue timeValue;
        EditShownValue voltageValue;
    };

    explicit Wave_DotData_Control(DuiLib::CPaintManagerUI* pm);
    ~Wave_DotData_Control() override;

    // Takes the settings and builds the rows ("failure" logged when that fails: the page stays empty).
    bool inParam(const SInParam& param);
    bool SubControl_Reload();
    bool SubControl_Create();
    // The selection or the waveform changed: the rows are built anew; true.
    bool wave_changed();
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool DA_Control_RunAction(int action, SpinBoxUI_Custom* spinBox, void* data);
    bool sample_period_count_Control_RunAction(int action, SpinBoxUI_Custom* spinBox, void* data);
    // The row of a spin box (copied out); false ("failure") when no row has it.
    bool dotParam_by_DA_Control(SpinBoxUI_Custom* spinBox, SDotParam& dot);
    bool dotParam_by_sample_period_count_Control(SpinBoxUI_Custom* spinBox, SDotParam& dot);

    const std::vector<SDotParam>& row_list_get() const { return m_rows; }
    GridLayoutUI* grid_get() const { return m_grid; }

private:
    enum class EField
    {
        Factor,
        Count
    };
    // The shared tail of the four edit paths: the dot's field written, the last dot arranged, the
    // file saved, action 1.
    bool dot_store(int dotIndex, EField field, float factor, int count);
    SDotParam* row_of(DuiLib::CControlUI* control);
    bool standardVoltage_get(float& voltage) const;

    DuiLib::CPaintManagerUI* m_pm;
    Serialize_Waveform_Ricoh* m_waveform = nullptr;
    std::vector<DuiLib::CLabelUI*> m_headers;
    std::vector<SDotParam> m_rows;
    GridLayoutUI* m_grid = nullptr;
};
