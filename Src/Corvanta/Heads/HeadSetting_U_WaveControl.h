#pragma once
// The waveform selection page of the USB generation: a waveform per head (or one for all heads), the
// base voltage each head's last write stored, and the write button. Head boards of types 144 and 145
// offer waveforms 1 to 4, the others 1 to 8. One row: a two-column form; up to eight: a column per
// head; more: two blocks of columns.
#include <vector>

#include "HeadSetting_U_WaveRows.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;

class HeadSetting_U_WaveControl : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    HeadSetting_U_WaveControl(DuiLib::CPaintManagerUI* pm, int rows);
    ~HeadSetting_U_WaveControl() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The bus callback (context: the page), on the posting thread; always true.
    static bool CommonMsg_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length);
    // The waveform numbers the current head board offers.
    static std::vector<int> Waveform_Numbers();

    const HeadSetting_U_WaveRows& WaveRows_Get() const { return m_rows; }
    GridLayoutUI* Grid_Get() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    int m_rowCount;
    HeadSetting_U_WaveRows m_rows;
    GridLayoutUI* m_grid = nullptr;
};
