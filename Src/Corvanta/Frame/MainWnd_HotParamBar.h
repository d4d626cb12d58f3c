#pragma once
// The main window's hot-parameter bar: one row under the toolbar with what the operator changes most
// between prints (the X, Y and Z print origins, print speed, X scan mode, loop mode, the active
// configuration set), each stored as soon as it is committed; while a job is processed, its step and
// bidirectional corrections. A right button down opens the menu that shows or hides the correction
// controls. The main window hands it the inline bus messages and writes the X and Y origin boxes
// when an origin was set elsewhere.
#include <cstdint>
#include <string>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_HotParamBar.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CCheckBoxUI;
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;
class SpinBoxUI_Custom;

class MainWnd_HotParamBar : public DuiLib::CHorizontalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The action of the bar's menu that switches the correction controls.
    static constexpr int MenuAction_Corrections = 6; // Menu_HotParamBar::Action_Corrections

    explicit MainWnd_HotParamBar(DuiLib::CPaintManagerUI* pm);
    ~MainWnd_HotParamBar() override;

    bool Initialize_Control();
    bool Initialize_Control_origin_y();
    bool Initialize_Control_logo();
    bool Initialize_Layout();
    bool Reload_ConfigType_2_Control();
    bool Update_Origin_Y_Enable();
    // The speed mode the head boards' waveforms allow is stored first on some head-board kinds; then
    // the stored mode is selected.
    bool PrintSpeed_Select();

    bool m_origin_x_Control_Positive_valueChanged();
    bool m_origin_x_Control_Negative_valueChanged();
    bool m_origin_y_Control_Positive_valueChanged();
    bool m_origin_y_Control_Negative_valueChanged();
    bool m_origin_y_CheckBox_stateChanged();
    bool m_origin_z_Control_valueChanged();
    bool m_printSpeed_Control_currentTextChanged();
    bool m_scanMode_Control_currentTextChanged();
    bool m_loopMode_Control_currentTextChanged();
    bool m_configType_Control_currentTextChanged();
    bool m_stepCorrection_Control_valueChanged();
    bool m_bidirCorrection_Control_valueChanged();

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_ItemSelect(DuiLib::CControlUI* sender);
    void DoEvent(DuiLib::TEventUI& event) override;
    // Lays the bar out with its main grid over the whole bar.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Opens the menu at the cursor.
    bool Menu_HotParamBar_Popup();
    bool Menu_HotParamBar_RunAction(int action);
    // An inline bus message: the id in the word shifted right by 8, the payload in the second argument.
    bool On_Brannoch_post(uint64_t wParam, int64_t lParam);

    // An origin stored elsewhere, shown in the display unit (the box then stands for that exact
    // value); false without the box.
    bool Origin_x_Positive_Show(float mm);
    bool Origin_y_Positive_Show(float mm);

    // The logo's size for an image of imageSize beside a combo of height comboHeight (10 H wide and
    // H high at most, the proportions kept); false when a side is not above 0.
    static bool LogoSize_Fit(SIZE imageSize, int comboHeight, SIZE& fitted);

    DuiLib::CLabelUI* m_origin_x_Label = nullptr;
    DuiLib::CEditUI* m_origin_x_Control_Positive = nullptr;
    DuiLib::CEditUI* m_origin_x_Control_Negative = nullptr;
    GridLayoutUI* m_origin_x_Grid = nullptr;
    DuiLib::CCheckBoxUI* m_origin_y_CheckBox = nullptr;
    DuiLib::CEditUI* m_origin_y_Control_Positive = nullptr;
    DuiLib::CEditUI* m_origin_y_Control_Negative = nullptr;
    DuiLib::CButtonUI* m_origin_y_StartPos_Button = nullptr;
    GridLayoutUI* m_origin_y_Grid = nullptr;
    DuiLib::CLabelUI* m_origin_z_Label = nullptr;
    DuiLib::CEditUI* m_origin_z_Control = nullptr;
    GridLayoutUI* m_origin_z_Grid = nullptr;
    DuiLib::CLabelUI* m_printSpeed_Label = nullptr;
    ComboUI_Custom* m_printSpeed_Control = nullptr;
    DuiLib::CLabelUI* m_scanMode_Label = nullptr;
    ComboUI_Custom* m_scanMode_Control = nullptr;
    DuiLib::CLabelUI* m_loopMode_Label = nullptr;
    ComboUI_Custom* m_loopMode_Control = nullptr;
    DuiLib::CLabelUI* m_configType_Label = nullptr;
    ComboUI_Custom* m_configType_Control = nullptr;
    GridLayoutUI* m_configType_Grid = nullptr;
    DuiLib::CLabelUI* m_stepCorrection_Label = nullptr;
    SpinBoxUI_Custom* m_stepCorrection_Control = nullptr;
    DuiLib::CLabelUI* m_bidirCorrection_Label = nullptr;
    SpinBoxUI_Custom* m_bidirCorrection_Control = nullptr;
    DuiLib::CButtonUI* m_test_Button = nullptr;
    std::wstring m_logoPath = L"Logo/Logo_Custom.png";
    DuiLib::CLabelUI* m_logo_Label = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    Info_HotParamBar::SDisplayData m_displayData;

private:
    // The X field of one side: refused below the lowest origin, else stored.
    bool origin_x_commit(bool positive);
    bool origin_y_commit(bool positive);
    // The correction controls by the flag: shown or hidden, switched on only while printing.
    void corrections_show(bool shown, bool on);
    void spins_switch(bool on);
    bool lcdKey(int32_t key);

    // The origin fields stand for the exact stored values while their text is the one shown.
    EditShownValue m_origin_x_Positive_Shown;
    EditShownValue m_origin_x_Negative_Shown;
    EditShownValue m_origin_y_Positive_Shown;
    EditShownValue m_origin_y_Negative_Shown;
    EditShownValue m_origin_z_Shown;
};
