#pragma once
// The head overlap print page and verify page side by side (item 2 of the head vertical alignment
// tab). The two pages are independent: each reacts to its own widgets only.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class Cali_HeadOverlap_Print_Control;
class Cali_HeadOverlap_Verify_Control;

class Cali_HeadOverlap_direct_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds both pages and registers itself.
    explicit Cali_HeadOverlap_direct_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_HeadOverlap_direct_Control() override;

    // The pages handle their own notifications.
    void Notify(DuiLib::TNotifyUI&) override {}

    Cali_HeadOverlap_Print_Control* printPage() const { return m_print; }
    Cali_HeadOverlap_Verify_Control* verifyPage() const { return m_verify; }

private:
    bool Initialize();

    Cali_HeadOverlap_Print_Control* m_print = nullptr;
    Cali_HeadOverlap_Verify_Control* m_verify = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
};
