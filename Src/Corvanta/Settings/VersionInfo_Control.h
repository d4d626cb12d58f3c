#pragma once
// The version page of the Advanced page's version item: a scrollable frame around the about page,
// which it makes anew on every refresh.
#include "ICustomNotifier.h"
#include "UIContainer.h"

class About_Control;
class RowLayoutUI;

class VersionInfo_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The scroll bars' width.
    static constexpr int ScrollBar_Width = 16;

    // The frame, a first about page and the notifier registration.
    explicit VersionInfo_Control(DuiLib::CPaintManagerUI* pm);
    ~VersionInfo_Control() override;

    // The about page made again (the earlier one destroyed with its row); false ("failure") without
    // the frame's row layout.
    bool refresh_all_control();
    // A new about page; true.
    bool Initialize_Control();
    void Notify(DuiLib::TNotifyUI& msg) override;

    About_Control* About_Get() const { return m_about; }
    RowLayoutUI* Rows_Get() const { return m_rows; }

private:
    DuiLib::CPaintManagerUI* m_pm;
    About_Control* m_about = nullptr;
    RowLayoutUI* m_rows = nullptr;
};
