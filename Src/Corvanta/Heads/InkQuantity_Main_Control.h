#pragma once
// The modal ink estimate dialog of a job: a title bar with a close button over the tabs of the
// estimate page and, where the access level allows, the dot-size settings. It frees itself once its
// window is gone; closing it does not wait for a run of the estimator, which goes on.
#include <string>

#include "WindowImplBase_Custom.h"

class CommonDlgTitle_Control;
class GridLayoutUI;
class InkQuantity_Tab_Control;

class InkQuantity_Main_Control : public WindowImplBase_Custom
{
public:
    // The window name its opener creates it under.
    static constexpr const wchar_t* WindowName = L"JobProperty_Control";

    struct SInParam
    {
        std::wstring ripFilePath;
        int copies = 1;
    };

    explicit InkQuantity_Main_Control(const SInParam& param);
    ~InkQuantity_Main_Control() override;

    // The opener's sequence: a new dialog, its window over the owner, centred, run modally. The
    // dialog is gone when this returns; the result is the close code (1 from the title bar).
    static UINT Show(HWND owner, const SInParam& param);

    // Builds the dialog (a failure is logged and the window still shows what was built), rounds its
    // corners and fits the window to the layout.
    void InitWindow() override;
    bool Initialize();
    // The dialog itself reacts to nothing.
    void Notify(DuiLib::TNotifyUI& msg) override;

    CommonDlgTitle_Control* TitleBar_Get() const { return m_titleBar; }
    InkQuantity_Tab_Control* Tab_Get() const { return m_tab; }
    GridLayoutUI* Layout_Get() const { return m_layout; }
    // What the opener asked the estimate for.
    const std::wstring& RipFilePath_Get() const { return m_ripFilePath; }
    int Copies_Get() const { return m_copies; }

private:
    // The title bar's close button closes the window with 1.
    bool CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control* sender, void* param);

    std::wstring m_ripFilePath;
    int m_copies;
    SIZE m_cornerSize{0, 0};
    CommonDlgTitle_Control* m_titleBar = nullptr;
    InkQuantity_Tab_Control* m_tab = nullptr;
    GridLayoutUI* m_layout = nullptr;
};
