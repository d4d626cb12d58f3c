#pragma once
// The waveform selection page of the head boards of one head family (types 193, 194, 198, 202 and
// 458): as the general page, with waveforms 1 to 8 on every board and always a column per row.
#include "HeadSetting_U_WaveRows.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;

class HeadSetting_U_G5i_WaveControl : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    HeadSetting_U_G5i_WaveControl(DuiLib::CPaintManagerUI* pm, int rows);
    ~HeadSetting_U_G5i_WaveControl() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The bus callback (context: the page), on the posting thread; always true.
    static bool CommonMsg_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length);

    const HeadSetting_U_WaveRows& WaveRows_Get() const { return m_rows; }
    GridLayoutUI* Grid_Get() const { return m_grid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    int m_rowCount;
    HeadSetting_U_WaveRows m_rows;
    DuiLib::CLabelUI* m_label_waveCaption = nullptr;
    DuiLib::CLabelUI* m_label_baseCaption = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
