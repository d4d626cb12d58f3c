#pragma once
// The title bar of the program's small dialogs: a centred title, a close button at its right and a
// one-pixel line beneath, the look of the message boxes' title row. It closes nothing itself: a click
// on the close button is reported to the owner (action 1), which closes its window.
#include <string>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;

class CommonDlgTitle_Control : public DuiLib::CContainerUI,
                               public DuiLib::INotifyUI,
                               public ICustomNotifier,
                               public ISignal_RunAction_T<int, CommonDlgTitle_Control*, void*>
{
public:
    // Run action: the close button was clicked (sender the title bar, parameter null).
    static constexpr int Action_Close = 1;

    // Builds the bar at once; the owner adds it to its layout and connects its slot.
    CommonDlgTitle_Control(DuiLib::CPaintManagerUI* pm, const std::wstring& title);
    ~CommonDlgTitle_Control() override;

    bool Initialize();
    bool Initialize_Layout();
    // A click on the close button raises action 1; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The row spans the whole bar, however wide its owner makes it.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    DuiLib::CLabelUI* TitleLabel_Get() const { return m_titleLabel; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    DuiLib::CLabelUI* Separator_Get() const { return m_separator; }

private:
    std::wstring m_title;
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CButtonUI* m_closeButton = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    GridLayoutUI* m_titleRow = nullptr;
};
