#pragma once
// The top strip of the main window: the logo, a one-line title (the custom title of the settings, or
// one generated from the machine's set-up) and the minimise, maximise, restore and close buttons. It
// does not act on the window itself: it raises an action that the main window turns into a command.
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

enum class EActionType_MainWnd_CaptionBar : int
{
    Minimize = 1,
    // Also raised once when the window is first shown.
    Maximize = 2,
    Restore = 3,
    // Close clicked while the printer is not initialising.
    Close = 4,
};

class MainWnd_CaptionBar : public DuiLib::CContainerUI,
                           public DuiLib::INotifyUI,
                           public ICustomNotifier,
                           public ISignal_RunAction_T<EActionType_MainWnd_CaptionBar, MainWnd_CaptionBar*, void*>
{
public:
    // Blanks between the generated title and the program folder.
    static constexpr int TitleGap = 34;

    explicit MainWnd_CaptionBar(DuiLib::CPaintManagerUI* pm);
    ~MainWnd_CaptionBar() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool update_Layout_button();
    // Shows the restore button while zoomed, the maximise button otherwise. True.
    bool update_button_zoomed(bool zoomed);
    bool title_info_generate(std::wstring& text);
    bool UpdateTitle();
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_Click(DuiLib::CControlUI* sender);
    // The grid spans the whole bar, so that the buttons sit at its right end.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // The logo label shows file, sized to fit the logo's maximum size keeping its proportions;
    // unsized when the image does not load.
    bool Logo_Update(const std::wstring& file);
    // The size an image of imageSize is shown at within maxSize; false when a side is not above 0.
    static bool LogoSize_Fit(SIZE imageSize, SIZE maxSize, SIZE& fitted);

    // The main window kept itself open after a close this bar asked for: the machine-ready byte the
    // bar found before the question comes back, unless someone set the byte meanwhile. Nothing when
    // the bar asked for no close.
    void Close_Kept();

    DuiLib::CLabelUI* Logo_Get() const { return m_logo; }
    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    DuiLib::CButtonUI* MinimizeButton_Get() const { return m_minimize; }
    DuiLib::CButtonUI* MaximizeButton_Get() const { return m_maximize; }
    DuiLib::CButtonUI* RestoreButton_Get() const { return m_restore; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_close; }
    GridLayoutUI* ButtonGrid_Get() const { return m_buttonGrid; }
    GridLayoutUI* MainGrid_Get() const { return m_mainGrid; }

private:
    void RunAction_Raise(EActionType_MainWnd_CaptionBar action);

    std::wstring m_logoPath;
    int m_logoMaxWidth = 0;
    DuiLib::CLabelUI* m_logo = nullptr;
    DuiLib::CLabelUI* m_title = nullptr;
    // The title's width by its text; the bar narrows it to the room the logo and buttons leave.
    int m_titleTextWidth = 0;
    SIZE m_buttonSize{0, 0};
    DuiLib::CButtonUI* m_minimize = nullptr;
    DuiLib::CButtonUI* m_maximize = nullptr;
    DuiLib::CButtonUI* m_restore = nullptr;
    DuiLib::CButtonUI* m_close = nullptr;
    GridLayoutUI* m_buttonGrid = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    int m_logoMaxHeight = 0;
    // The close this bar asked for and the machine-ready byte found before it.
    bool m_closeAsked = false;
    unsigned char m_readyBefore = 0;
};
