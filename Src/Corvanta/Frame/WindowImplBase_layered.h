#pragma once
// The base of the main window's full-area overlays (the waveform-write progress, the double-Y start
// positions): a floating control over a translucent background that centres its content container.
// It covers nothing until Show_FullWorkArea gives it the desktop work area's size and shows it; then
// it takes the mouse over all of that area. Hiding is the subclass's (SetVisible(false)).
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CHorizontalLayoutUI;
class CLabelUI;
class CVerticalLayoutUI;
} // namespace DuiLib
class GridLayoutUI;

class WindowImplBase_layered : public DuiLib::CContainerUI,
                               public DuiLib::INotifyUI,
                               public ISignal_RunAction_T<int, WindowImplBase_layered*, void*>
{
public:
    // Registers with the paint manager's notifications; floating, hidden and without a size.
    explicit WindowImplBase_layered(DuiLib::CPaintManagerUI* pm);
    ~WindowImplBase_layered() override;

    // Fixes the overlay to the work area's width and height and shows it, the content centred in
    // it; false ("failure") when the work area cannot be read.
    bool Show_FullWorkArea();
    // Nothing; subclasses act on their own controls.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Where a subclass puts its dialog, with a fixed size.
    DuiLib::CContainerUI* Container_Content_get() const { return m_container_content; }

protected:
    bool Initialize_Layout();
    // The overlays' title area: a row of the title and, right of it, the close button (a square of
    // 0.7 times the title's height; titleSpacing between them), the separator below (8 apart), each
    // grid fixed to its preferred size. Null (nothing built) without the title or the button; row
    // gets the title row.
    static GridLayoutUI* TitleSection_create(DuiLib::CLabelUI* title, DuiLib::CButtonUI* close, DuiLib::CLabelUI* separator,
                                             int titleSpacing, GridLayoutUI*& row);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CVerticalLayoutUI* m_layout_vertical = nullptr;
    DuiLib::CContainerUI* m_container_top = nullptr;
    DuiLib::CHorizontalLayoutUI* m_layout_middle = nullptr;
    DuiLib::CContainerUI* m_container_bottom = nullptr;
    DuiLib::CContainerUI* m_container_left = nullptr;
    DuiLib::CContainerUI* m_container_content = nullptr;
    DuiLib::CContainerUI* m_container_right = nullptr;
};
