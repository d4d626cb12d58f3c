#pragma once
// The page the settings navigation shows for the ready parameters: the ready parameters page and,
// for operators permitted access function 38, the ready check page beside it. Which pages it holds
// is decided when it is built.
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class ReadyParamVerify_Control;
class ReadyParam_Control;

class ReadyParamRelative_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr int Function_ReadyCheck = 38;

    explicit ReadyParamRelative_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParamRelative_Control() override;

    // Handles nothing: its pages work on their own.
    void Notify(DuiLib::TNotifyUI& msg) override;

    ReadyParam_Control* ReadyParam_Get() const { return m_readyParam; }
    // Null when the operator was not permitted the check page.
    ReadyParamVerify_Control* ReadyParamVerify_Get() const { return m_readyParamVerify; }

private:
    bool Initialize();
    bool Initialize_Control();

    DuiLib::CPaintManagerUI* m_pm;
    // The pages belong to the control tree once laid out.
    std::vector<DuiLib::CControlUI*> m_pages;
    ReadyParam_Control* m_readyParam = nullptr;
    ReadyParamVerify_Control* m_readyParamVerify = nullptr;
};
