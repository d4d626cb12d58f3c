#pragma once
// The rows of the waveform selection pages of the USB generation, which the general page and the
// twin of its head family share: per row (a head, or all heads together) its label, the waveform
// combo (each item tagged with its waveform number), and the base voltage the last write stored;
// the write button. A choice is stored and saved at once and sends nothing to the board; the button
// asks for the write (bus message 53) in Ready only. Bus messages reach the rows on the UI thread:
// a status change enables the button in Ready only, the end of a write (54 with 100 or more) shows
// the base voltages it stored.
#include <string>
#include <vector>

#include "EBrannochId.h"

namespace DuiLib
{
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class ICustomNotifier;

class HeadSetting_U_WaveRows
{
public:
    struct SRow
    {
        DuiLib::CLabelUI* head = nullptr;      // none where the layout has no head label
        ComboUI_Custom* combo = nullptr;
        DuiLib::CLabelUI* baseLabel = nullptr; // none where the layout captions the row itself
        EditUI_Custom* baseEdit = nullptr;
    };

    // The rows, each combo on the stored waveform (none selected when it is not offered), and the
    // write button. headLabels / baseLabels: whether each row gets its own labels.
    bool Create(DuiLib::CPaintManagerUI* pm, int rows, const std::vector<int>& numbers, bool headLabels, bool baseLabels);
    // The row captions: strings 495 and 391 (the waveforms), 33 and 490 (the base voltages).
    static DuiLib::CLabelUI* Caption_Waveform_create(DuiLib::CPaintManagerUI* pm);
    static DuiLib::CLabelUI* Caption_BaseVoltage_create(DuiLib::CPaintManagerUI* pm);
    // Rows [first, end) into the grid as three grid rows (a blank cell and the head labels, the
    // waveform caption and the combos, the base-voltage caption and the edits), each padded with
    // blank cells to width rows.
    void Block_Add(GridLayoutUI* grid, int first, int end, int width, DuiLib::CLabelUI* waveCaption, DuiLib::CLabelUI* baseCaption);

    // "itemselect" of a combo stores its waveform, "click" of the write button asks for the write;
    // true when the message was one of the rows'.
    bool Notify(DuiLib::TNotifyUI& msg);
    // The row's chosen waveform (1 without a selection) into the head settings, which are saved.
    bool Waveform_Store(size_t row);
    // In Ready, the write is asked for; otherwise nothing.
    bool m_button_Write_clicked();
    // Every row's base voltage as the head settings hold it.
    void BaseVoltages_Show();
    void Status_Apply(bool ready);
    // The pages' bus callbacks, on the posting thread: hands a status change or a write's end to the
    // UI thread, where it runs while the page lives. Always true.
    static bool CommonMsg_Handle(ICustomNotifier* page, HeadSetting_U_WaveRows* rows, EBrannochId id, const unsigned char* data,
                                 unsigned int length);

    const std::vector<SRow>& Rows_Get() const { return m_rows; }
    ButtonUI_Custom* Write_Get() const { return m_button_Write; }

private:
    DuiLib::CPaintManagerUI* m_pm = nullptr;
    std::vector<SRow> m_rows;
    ButtonUI_Custom* m_button_Write = nullptr;
};
