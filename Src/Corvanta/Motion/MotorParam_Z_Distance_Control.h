#pragma once
// The Z distance page: the Z origin offset and the Z limit position, stored only (no board); the
// limit can also be taken from the Z position the status reports give.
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

class MotorParam_Z_Distance_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorParam_Z_Distance_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Z_Distance_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The limit (mm, no clamp) to the store with save.
    bool limitPos_2_ConfigFile(float mm);
    bool m_limitPos_cur_Control_valueChanged();
    bool m_originOffset_cur_Control_valueChanged();
    bool m_button_CurrentPos2MaxPos_clicked();

private:
    bool Initialize_Control();
    bool Initialize_Control_limitPos();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_originOffset_Label = nullptr;
    EditUI_Custom* m_originOffset_cur_Control = nullptr;
    DuiLib::CLabelUI* m_limitPos_Label = nullptr;
    EditUI_Custom* m_limitPos_cur_Control = nullptr;
    ButtonUI_Custom* m_button_CurrentPos2MaxPos = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
    EditShownValue m_originOffset_Value;
    EditShownValue m_limitPos_Value;
};
