#pragma once
// The motor verify service page: the manual motor move page and the simulated-print page side by
// side in one row that wraps at the page's width and scrolls both ways. Built by its constructor.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class MotorVerify_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorVerify_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorVerify_Control() override;

    bool Initialize();
    bool Initialize_Control();
    // The child pages run on their own.
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    // In row order; they belong to the row layout.
    std::vector<DuiLib::CControlUI*> m_pages;
};
