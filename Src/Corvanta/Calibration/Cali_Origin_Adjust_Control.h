#pragma once
// Item 15 of the calibration main page: jogs the carriage along X by a typed number of pulses and
// sums the pulses the board counted into a pending origin revision, which Apply writes into the
// board's flash. The revision is process-wide: it outlives the page, so leaving the page and coming
// back keeps it. Each move runs on a worker the UI thread joins at once.
#include <cstdint>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;

class Cali_Origin_Adjust_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The longest wait, in clock time, for the X motor to report idle after a move started.
    static constexpr int64_t IdleWait_ms = 60000;

    // The owner runs Initialize_Control, sets the inset, Initialize_Layout, adds mainGrid() and
    // registers the page.
    explicit Cali_Origin_Adjust_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_Origin_Adjust_Control() override;

    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool m_button_MoveRight2Left_clicked();
    bool m_button_MoveLeft2Right_clicked();
    bool m_button_Apply_clicked();

    // The worker's move: tray homed, X moved by |distance| pulses, the counted pulses added to the
    // pending revision. False when nothing moved or the motor did not come to rest in time.
    static bool Move_X_Pulses(bool right2Left, int32_t distance);

    // The pending revision (UI thread only).
    static int32_t PendingRevision_get();
    // Test hooks: the revision a test starts from, the workers started so far, and a start of the
    // worker that fails as a thread library out of resources would.
    static void PendingRevision_Test_Set(int32_t value);
    static int WorkersStarted_Test();
    static void WorkerStartFails_Test_Set(bool fails);

    DuiLib::CLabelUI* distanceLabel() const { return m_label_distance; }
    DuiLib::CEditUI* distanceEdit() const { return m_edit_distance; }
    ButtonUI_Custom* right2LeftButton() const { return m_button_MoveRight2Left; }
    ButtonUI_Custom* left2RightButton() const { return m_button_MoveLeft2Right; }
    ButtonUI_Custom* applyButton() const { return m_button_Apply; }
    GridLayoutUI* buttonGrid() const { return m_grid_button; }
    GridLayoutUI* mainGrid() const { return m_grid_main; }

private:
    bool Move_clicked(bool right2Left, ButtonUI_Custom* button);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_label_distance = nullptr;
    DuiLib::CEditUI* m_edit_distance = nullptr;
    ButtonUI_Custom* m_button_MoveRight2Left = nullptr;
    ButtonUI_Custom* m_button_MoveLeft2Right = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    GridLayoutUI* m_grid_button = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
};
