#pragma once
// The Y distance page: the Y origin offset, the Y origin negative calibration and, with an origin
// sensor, the Y maximum position (clamped to what a 32-bit pulse count reaches), which can also be
// taken from the reported Y position; stored only, nothing goes to a board.
#include "CSerialize_AxisParam.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_Y_Distance_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The largest pulse count a Y position may reach.
    static constexpr double MaxPulses = 2147479551.0;

    explicit MotorParam_Y_Distance_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Y_Distance_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Clamps mm (in place) to the largest reachable length and stores it with save.
    bool limitPos_2_ConfigFile(float& mm);
    bool m_yOriginOffset_cur_Control_valueChanged();
    bool m_yOriginNegativeCali_cur_Control_valueChanged();
    bool m_limitPos_cur_Control_valueChanged();
    bool m_button_CurrentPos2MaxPos_clicked();

private:
    bool Initialize_Control();
    bool Initialize_Control_limitPos();
    bool Initialize_Layout();
    // A changed edit to one length of the Y record with save.
    bool length_store(EditShownValue& value, float SAxisCommon_Y::*field);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_yOriginOffset_Label = nullptr;
    EditUI_Custom* m_yOriginOffset_cur_Control = nullptr;
    DuiLib::CLabelUI* m_yOriginNegativeCali_Label = nullptr;
    EditUI_Custom* m_yOriginNegativeCali_cur_Control = nullptr;
    DuiLib::CLabelUI* m_limitPos_Label = nullptr;
    EditUI_Custom* m_limitPos_cur_Control = nullptr;
    ButtonUI_Custom* m_button_CurrentPos2MaxPos = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
    EditShownValue m_yOriginOffset_Value;
    EditShownValue m_yOriginNegativeCali_Value;
    EditShownValue m_limitPos_Value;
};
