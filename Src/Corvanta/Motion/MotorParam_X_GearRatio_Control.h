#pragma once
// The carriage axis's gear ratio: the motion layer measures it by an X move of its own (speed and
// distance from the page), the page shows the ratio the board uses, refreshes it when the printer
// becomes ready and is enabled only while the printer is Ready; a double click on the ratio caption
// unlocks the ratio for direct entry (to the board first, then stored).
#include <cstdint>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_GearRatio.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;
enum class EBrannochId : int32_t;

class MotorParam_X_GearRatio_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page (Initialize).
    explicit MotorParam_X_GearRatio_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_X_GearRatio_Control() override;

    bool Initialize();
    bool UnInitialize();
    // The bus callback, on the posting thread: a printer status change reaches the page on the UI thread.
    static bool BrannochProc(void* owner, EBrannochId id, const unsigned char* data, unsigned int length);
    // "killfocus" of the ratio edit stores it; "click" on the set or the home button.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // A typed ratio to the board, then to the store; an edit left as shown sends and stores nothing.
    bool Update_UI_2_ConfigFile();
    // A double click on the ratio caption enables the ratio edit; nothing else is handled.
    void DoEvent(DuiLib::TEventUI& event) override;

    // The automatic calibration after the confirmation; false when declined or not started.
    bool m_button_Set_clicked();
    // Home: the X origin on the network link, the spit position on the USB links.
    bool m_button_Home_clicked();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    // On the UI thread: enabled in Ready, with the stored ratio shown again.
    void Status_Apply(bool ready);
    bool ratio_show();

    DuiLib::CPaintManagerUI* m_pm;
    Info_GearRatio::SDisplayData m_texts;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    DuiLib::CLabelUI* m_gearRatio_Label = nullptr;
    EditUI_Custom* m_gearRatio_Control = nullptr;
    DuiLib::CLabelUI* m_speed_Label = nullptr;
    EditUI_Custom* m_speed_Control = nullptr;
    DuiLib::CLabelUI* m_moveDistance_Label = nullptr;
    EditUI_Custom* m_moveDistance_Control = nullptr;
    ButtonUI_Custom* m_button_Set = nullptr;
    ButtonUI_Custom* m_button_Home = nullptr;
    GridLayoutUI* m_outerGrid = nullptr;
    EditShownValue m_gearRatio_Value;
    EditShownValue m_moveDistance_Value;
};
