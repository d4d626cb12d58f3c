#pragma once
// The editor of a move X step: move style (distance or target), distance and target in the operator's
// length unit.
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "PwcMove_Common.h"
#include "UIContainer.h"

class PwcMoveX_Control : public DuiLib::CVerticalLayoutUI,
                        public DuiLib::INotifyUI,
                        public ICustomNotifier,
                        public IPwcBase_Control
{
public:
    explicit PwcMoveX_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcMoveX_Control() override;

    // A move style picked: the rows' enabled state follows it.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    const PwcMove_Common::SRows& Rows_Get() const { return m_rows; }

private:
    // Run by the constructor: the controls, the grid, the page's size and its notifier registration.
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    PwcMove_Common::SRows m_rows;
};
