#pragma once
// The UV distance read-out: a small panel of the UV lamp distance window that once a second shows
// the four lamp offsets as the main board holds them (in the operator's length unit). It switches
// both lamps off when it goes.
#include <string>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

class UVDistanceReg_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The paint-manager timer of the read-out and its period.
    static constexpr unsigned TimerId = 1;
    static constexpr unsigned TimerPeriod_ms = 1000;
    // The four offsets in the order both windows show them: left lamp left, left lamp right, right
    // lamp left, right lamp right.
    static constexpr int OffsetCount = 4;
    // The caption of one offset (0 to 3) with the current unit.
    static std::wstring OffsetCaption(int offset);
    // An edit of the window and the panel, on a grey ground of its own: the dialog's white ground
    // would hide a plain edit (an empty one most of all).
    static constexpr unsigned long EditGround = 0xFFE8EBF0;
    static EditUI_Custom* Edit_create(DuiLib::CPaintManagerUI* pm);

    explicit UVDistanceReg_Control(DuiLib::CPaintManagerUI* pm);
    ~UVDistanceReg_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // One tick: the four offsets read in order, each shown at once; false ("failure") at the first
    // that is refused (the rest keep their text), or for another timer. Nothing is read on a main
    // board without UV lamps.
    bool Notify_Timer(DuiLib::TNotifyUI& msg);

    EditUI_Custom* OffsetEdit_Get(int offset) const { return offset >= 0 && offset < OffsetCount ? m_edits[offset] : nullptr; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_main();
    bool Initialize_Layout_groupBox();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_captions[OffsetCount] = {};
    EditUI_Custom* m_edits[OffsetCount] = {};
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
    GridLayoutUI* m_groupGrid = nullptr;
};
