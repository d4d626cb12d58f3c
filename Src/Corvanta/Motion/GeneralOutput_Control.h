#pragma once
// The general output frame of the preference settings: the purge-ink block over the print-output
// signal block, optionally under a page title, each across the frame's two columns. It edits nothing
// itself; each block stores its own choices.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class PrintOutput_Control;
class PurgeInkConfig_Control;

class GeneralOutput_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    GeneralOutput_Control(DuiLib::CPaintManagerUI* pm, bool showTitle);
    ~GeneralOutput_Control() override;

    bool Initialize();
    bool Initialize_Control();
    // The blocks handle their own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    DuiLib::CPaintManagerUI* m_pm;
    bool m_showTitle;
    DuiLib::CLabelUI* m_title = nullptr;
    PurgeInkConfig_Control* m_purgeInk = nullptr;
    PrintOutput_Control* m_printOutput = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
