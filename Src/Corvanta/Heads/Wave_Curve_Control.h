#pragma once
// The drawn waveform of the editor's current channel: a framed plot of voltage over time with its
// labelled grid, the line through the dots, the names and boundaries of the selectable segments,
// the four M/N rows under the plot and the numbered dots of the selected segment. A left click
// inside the plot selects the segment under it, stores that in the channel, saves the waveform file
// and raises action 1. Geometry is made on layout (a new size, or a layout after NeedUpdate), never
// on paint; every paint reads the current channel afresh.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Serialize_Waveform_Ricoh.h"
#include "UIControl.h"

class Wave_Curve_Control : public DuiLib::CControlUI,
                           public DuiLib::INotifyUI,
                           public ICustomNotifier,
                           public ISignal_RunAction_T<int, Wave_Curve_Control*, void*>
{
public:
    // Raised after a click stored a selected segment.
    static constexpr int Action_SegmentSelected = 1;
    // The text the M/N rows are sized by, the one the segment names are.
    static constexpr const wchar_t* MN_SizeText = L"MN4-999";
    static constexpr const wchar_t* SegmentLabel_SizeText = L"S_99";
    // The axis labels stand this far off the plot.
    static constexpr int Label_Gap = 5;
    // The segment names stand this far above the plot.
    static constexpr int SegmentLabel_Gap = 3;
    // The dots' numbers are outlined this wide.
    static constexpr int DotNumber_Outline = 2;
    // The plot's time range is this much longer than the waveform.
    static constexpr double TimeRange_Margin = 1.1;

    struct SMN_Row
    {
        int32_t mn = 0;
        std::wstring text;
        DuiLib::CDuiRect labelRect;
        DuiLib::CDuiRect barRect;
    };
    struct SScale_Mark
    {
        float value = 0.0f;
        int32_t position = 0;
    };
    using Waveform = Serialize_Waveform_Ricoh;

    explicit Wave_Curve_Control(DuiLib::CPaintManagerUI* pm);
    ~Wave_Curve_Control() override;

    // The editor page's settings (not owned), set before the control is laid out.
    Waveform* m_waveform = nullptr;

    UINT GetControlFlags() const override;
    void DoEvent(DuiLib::TEventUI& event) override;
    bool DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl) override;
    // The layer sends the size event only for a new rectangle; a layout that NeedUpdate asked for
    // recomputes the geometry as well.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool OnCustomSize(void* param);
    bool OnCustomEvent(void* param);
    // Every step of the geometry, then NeedUpdate; stops at the first failing step ("failure").
    bool UpdateParam_All();
    bool UpdateParam_MN_rect();
    bool UpdateParam_curveRect();
    bool UpdateParam_MN_barRect();
    bool UpdateParam_scale_voltage();
    bool UpdateParam_time_us_range();
    bool UpdateParam_scale_time();
    bool UpdateParam_SegmentXPos_Start_vs_End();

    // A copy of the current channel; false (no log) when the indices name none.
    bool current_wave_get(Waveform::SParam_Channel& channel) const;
    // Copies over the current channel and saves the file; false when there is none (no log) or the
    // save fails ("failure", the copy stays in memory).
    bool current_wave_set(const Waveform::SParam_Channel& channel);
    // Selection by a click at a window point: the segment whose span holds it strictly.
    bool update_selected_segment_by_current_pos(POINT point);

    const std::vector<std::pair<int, int>>& segmentXPos_get() const { return m_segmentXPos; }
    const std::vector<SMN_Row>& MN_list_get() const { return m_MN_list; }
    const DuiLib::CDuiRect& curveRect_get() const { return m_curveRect; }
    const std::vector<SScale_Mark>& scale_voltage_get() const { return m_scale_voltage; }
    const std::vector<SScale_Mark>& scale_time_get() const { return m_scale_time; }

private:
    bool UpdateParam_Geometry();
    // Pixels of a time (sample count from the start) and of a voltage.
    int count_2_x(double count) const;
    int voltage_2_y(double voltage) const;
    bool draw_frame(HDC hDC);
    bool draw_scale_voltage(HDC hDC);
    bool draw_scale_time(HDC hDC);
    bool draw_wave(HDC hDC);
    bool draw_selected_segment_dotFlag(HDC hDC);
    bool draw_dotFlag(HDC hDC, int number, POINT point);
    bool draw_MN(HDC hDC);
    bool draw_MN_row(HDC hDC, const SMN_Row& row, const std::vector<std::pair<int, int>>& set,
                     const std::vector<std::pair<int, int>>& unset);
    bool draw_segment_label(HDC hDC);
    void draw_text(HDC hDC, const std::wstring& text, RECT rect, UINT style);

    DuiLib::CPaintManagerUI* m_pm;
    std::vector<std::pair<int, int>> m_segmentXPos;
    std::vector<SMN_Row> m_MN_list;
    DuiLib::CDuiRect m_curveRect;
    std::vector<SScale_Mark> m_scale_voltage;
    std::vector<SScale_Mark> m_scale_time;
};
