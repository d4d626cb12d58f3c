#pragma once
// The waveform and ink page of the Toshiba head board: the ink type (a row of the ink table
// "DataCfg.ini") with its two curves, a white flag and a wave value per head channel, a dot type and a
// selection per head, the base voltage for 5 V and dry run. Every value but the curves is stored in
// the Toshiba head settings as soon as it changes (an edit only when its text changed); the write
// button copies the stored channel values into the ink row, sends the dot types to the head board and,
// in Ready, asks for the waveform write; the send button sends the 5 V base voltage to the heads. Bus
// reactions are handed to the UI thread without waiting.
#include <cstdint>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class CInkCfgMagr;
class ComboUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
class HeadSetting_U_Toshiba_InkCurveFormula;
enum class EBrannochId : int32_t;

class HeadSetting_U_Toshiba_WaveControl : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Heads whose dot types fit the board's block.
    static constexpr int DotTypeHeads_Max = 8;
    // Channels the ink row takes from the settings.
    static constexpr int InkRowChannels = 16;
    // The kind of the head information that carries the 5 V base voltage.
    static constexpr unsigned char BaseVolt5v_Kind = 10;

    struct SChannelRow
    {
        DuiLib::CLabelUI* label = nullptr;
        CheckBoxUI_Custom* white = nullptr;
        EditShownValue wave;
    };

    // channels: two per head.
    HeadSetting_U_Toshiba_WaveControl(DuiLib::CPaintManagerUI* pm, int channels);
    ~HeadSetting_U_Toshiba_WaveControl() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The stored ink row's curves, white flags and wave values, the 5 V value and dry run shown.
    bool InkInfo_Reload();
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    // Status changes (1) and the waveform write's progress (54) reach the page on the UI thread. Always true.
    static bool CommonMsg_Callback(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    // The write and the 5 V send (what the buttons run).
    void Write_Run();
    void BaseVolt5v_Send();

    // The controls, read by tests.
    std::vector<SChannelRow> m_channelRows;
    DuiLib::CLabelUI* m_5v_label = nullptr;
    EditShownValue m_5v;
    ButtonUI_Custom* m_5v_send = nullptr;
    CheckBoxUI_Custom* m_dryRun = nullptr;
    ButtonUI_Custom* m_write = nullptr;
    DuiLib::CLabelUI* m_ink_label = nullptr;
    ComboUI_Custom* m_ink_combo = nullptr;
    std::vector<ComboUI_Custom*> m_dotType_combos;
    std::vector<CheckBoxUI_Custom*> m_head_checks;
    HeadSetting_U_Toshiba_InkCurveFormula* m_curve_colour = nullptr;
    HeadSetting_U_Toshiba_InkCurveFormula* m_curve_white = nullptr;
    GroupBoxUI_Custom* m_channel_group = nullptr;
    GroupBoxUI_Custom* m_ink_group = nullptr;
    GroupBoxUI_Custom* m_head_group = nullptr;
    GridLayoutUI* m_channel_grid = nullptr;

private:
    bool Initialize_Control();
    bool Initialize_Control_channels();
    bool Initialize_Control_ink();
    bool Initialize_Control_heads();
    bool Initialize_Layout();
    void WaveValues_Show();
    void Settings_Save();

    DuiLib::CPaintManagerUI* m_pm;
    int m_channels;
    int m_heads;
    GridLayoutUI* m_grid = nullptr;
};
