#pragma once
// The tray motor's container of the motor tab: the title and the tray move parameters, built
// completely by the constructor.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class MotorParam_Tray_Move_Control;

class MotorParam_Tray_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the container and registers its notifier; a failed step leaves it empty.
    explicit MotorParam_Tray_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Tray_Control() override;

    // The title and the move page; false ("failure") without a title.
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    MotorParam_Tray_Move_Control* m_move = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
