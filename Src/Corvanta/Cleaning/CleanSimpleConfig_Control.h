#pragma once
// The simple cleaning settings page: the wipe distances and brush positions of the distinct wipe
// steps of the active clean lists, the X and wiper speeds and, when the tray is fitted, the tray
// page; every row has a verify button that moves the axis on the machine. The page stores every
// row when an edit it lists loses the focus with a changed text; an edit left as shown stands for
// the exact stored value. The X verify runs on a process-kept page worker (it may outlive the page,
// never the stack); the wiper verify runs here, on the UI thread, within the motion bounds.
#include <cstdint>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "PWCParam_Steps.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class CleanSimpleConfig_tray_Control;
class GridLayoutUI;
class GroupBoxUI_Custom;
struct SMotorParam;
enum class EMotorParamType : int32_t;

class CleanSimpleConfig_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    struct SItemParam_X
    {
        CPWCParam_WipeInk record;
        DuiLib::CLabelUI* headPrepare_label = nullptr;
        DuiLib::CEditUI* headPrepare_edit = nullptr;
        DuiLib::CLabelUI* headWipe_label = nullptr;
        DuiLib::CEditUI* headWipe_edit = nullptr;
        DuiLib::CButtonUI* verify = nullptr;
        EditShownValue headPrepare;
        EditShownValue headWipe;
    };
    struct SItemParam_Wiper
    {
        CPWCParam_WipeInk record;
        DuiLib::CLabelUI* brushPosition_label = nullptr;
        DuiLib::CEditUI* brushPosition_edit = nullptr;
        DuiLib::CButtonUI* verify = nullptr;
        EditShownValue brushPosition;
    };

    explicit CleanSimpleConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~CleanSimpleConfig_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // A listed edit whose text changed: Update_UI_2_ConfigFile. True for any other sender.
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Update_UI_2_ConfigFile();
    bool Update_UI_2_ConfigFile_x_speed();
    bool Update_UI_2_ConfigFile_wiper_speed();

    // The row's X verify started on a page worker with a copy of its record and its two distances.
    bool Thread_verify_action_x(const SItemParam_X& row);
    // Home X, the prepare move, 2 s, the wipe move, home X (on the worker).
    static bool verify_action_x(const CPWCParam_WipeInk& record, float headPrepare_mm, float headWipe_mm);
    // The X jog's pulses for a distance: the pixel count on the packet link, on a USB link the
    // pixel count times the X gear ratio, truncated.
    static int PulseCount_X(float distance_mm);
    // Home the wiper, the brush position, 2 s, home the wiper (on the UI thread), in the Clean status.
    bool verify_action_wiper(const SItemParam_Wiper& row);

    const std::vector<SItemParam_X>& Rows_X() const { return m_rows_x; }
    const std::vector<SItemParam_Wiper>& Rows_Wiper() const { return m_rows_wiper; }
    DuiLib::CEditUI* Speed_X_Edit() const { return m_speed_x_edit; }
    DuiLib::CEditUI* Speed_Wiper_Edit() const { return m_speed_wiper_edit; }
    GroupBoxUI_Custom* Group_X() const { return m_group_x; }
    GroupBoxUI_Custom* Group_Wiper() const { return m_group_wiper; }
    CleanSimpleConfig_tray_Control* Tray_Get() const { return m_tray; }

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_x();
    bool Initialize_Control_wiper();
    bool Initialize_Layout();
    // The distinct wipe steps (by title) of the active lists, in order.
    static std::vector<CPWCParam_WipeInk> WipeSteps_Distinct();
    static bool Home_X(const SMotorParam& profile);
    static bool Move_X(float distance_mm, bool prepare);

    DuiLib::CPaintManagerUI* m_pm;
    std::vector<SItemParam_X> m_rows_x;
    DuiLib::CLabelUI* m_speed_x_label = nullptr;
    DuiLib::CEditUI* m_speed_x_edit = nullptr;
    EditShownValue m_speed_x;
    GridLayoutUI* m_grid_x = nullptr;
    GroupBoxUI_Custom* m_group_x = nullptr;
    std::vector<SItemParam_Wiper> m_rows_wiper;
    DuiLib::CLabelUI* m_speed_wiper_label = nullptr;
    DuiLib::CEditUI* m_speed_wiper_edit = nullptr;
    EditShownValue m_speed_wiper;
    GridLayoutUI* m_grid_wiper = nullptr;
    GroupBoxUI_Custom* m_group_wiper = nullptr;
    CleanSimpleConfig_tray_Control* m_tray = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::vector<EditShownValue*> m_killFocus;
};
