#pragma once
// The main window's overlay of a waveform write: a title with a close button, and a progress bar that
// follows the write's percentage. 100 ends it with the success text and hides the overlay 2000 ms
// later (a new write before then keeps it up); 220 ends it with the failure text and leaves it up
// until the operator closes it.
#include "WindowImplBase_layered.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class ProgressUI_Custom;

class CWriteWaveViewUI : public WindowImplBase_layered
{
public:
    // The write's final values.
    static constexpr int Value_Success = 100;
    static constexpr int Value_Failure = 220;
    // The paint-manager timer of the hide after a success, and its delay.
    static constexpr unsigned HideTimer_Id = 1;
    static constexpr unsigned HideTimer_ms = 2000;

    explicit CWriteWaveViewUI(DuiLib::CPaintManagerUI* pm);
    ~CWriteWaveViewUI() override;

    bool InitLayout();
    // The bar to the value (kept within 0..100 by the bar); 100 and 220 add their texts. False
    // ("failure") without a bar.
    bool SetPersentValue(int value);
    // The close button hides the overlay, and so does the timer after a success.
    void Notify(DuiLib::TNotifyUI& msg) override;

    ProgressUI_Custom* Progress_Get() const { return m_progress; }
    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_close; }
    GridLayoutUI* Grid_Get() const { return m_grid; }

private:
    bool InitLayout_Title();

    ProgressUI_Custom* m_progress = nullptr;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CButtonUI* m_close = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    GridLayoutUI* m_grid = nullptr;
    GridLayoutUI* m_titleRow = nullptr;
    GridLayoutUI* m_titleArea = nullptr;
    GridLayoutUI* m_progressArea = nullptr;
    // The bar's own text colour, which the progress values use again after an ended write.
    DWORD m_progressTextColor = 0;
    bool m_hidePending = false;
};
