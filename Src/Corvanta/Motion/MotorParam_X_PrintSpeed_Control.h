#pragma once
// The X print-speed page: the firing speed of the three print-speed modes in kHz with the carriage
// speed each gives, the X acceleration distance (stored, then sent to the board) and, on head-board
// type 209, the wave time of each mode.
#include <array>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_X_PrintSpeed_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page at once (Initialize).
    explicit MotorParam_X_PrintSpeed_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_X_PrintSpeed_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    bool Update_UI_2_ConfigFile();
    bool ConfigFile_2_UI();

    static constexpr int ModeCount = 3;

private:
    bool Initialize_Control();
    void Initialize_Layout();
    // The changed edit's value, or the exact one an unchanged edit stands for.
    bool AccDistance_2_ConfigFile(bool& sendToBoard, float& mm);

    struct SMode
    {
        DuiLib::CLabelUI* name = nullptr;
        EditUI_Custom* speed = nullptr;
        DuiLib::CLabelUI* carriageSpeed = nullptr;
        EditUI_Custom* waveTime = nullptr; // head-board type 209 only
        EditShownValue speedValue;
        EditShownValue waveTimeValue;
    };

    DuiLib::CPaintManagerUI* m_pm;
    std::array<SMode, ModeCount> m_modes;
    DuiLib::CLabelUI* m_accDistance_Label = nullptr;
    EditUI_Custom* m_accDistance_Control = nullptr;
    EditShownValue m_accDistance_Value;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_innerGrid = nullptr;
    GridLayoutUI* m_outerGrid = nullptr;
    bool m_waveTimes = false;
};
