#pragma once
// The manual purge page: a check box per purge unit that has a drive output, select all, start and
// stop. Start runs the load-ink procedure for the ticked units (the printer held at Load_Ink while it
// runs), stop ends it; leaving the page stops it too. The buttons carry the run state: the page does
// not watch the procedure, so one that ended by itself is released by the next stop.
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class ButtonUI_Custom;
class CheckBoxUI_Custom;
namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib

class ManualPurgeInk_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // One offered unit: its box and its names as stored (GBK).
    struct SUnitItem
    {
        CheckBoxUI_Custom* box = nullptr;
        std::string name;
        std::string driveName;
    };

    explicit ManualPurgeInk_Control(DuiLib::CPaintManagerUI* pm);
    // Stops a purge still running (waits for the procedure to end, at most its release bound).
    ~ManualPurgeInk_Control() override;

    // Clicks of select all, start and stop.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Starts the load-ink procedure for the ticked units; false ("failure") when refused.
    bool AbsorbInk_Start();
    // Stops and releases the procedure; false ("failure") when it did not end in time.
    bool AbsorbInk_Stop();

    const std::vector<SUnitItem>& Units_Get() const { return m_units; }
    ButtonUI_Custom* SelectAll_Get() const { return m_selectAll; }
    ButtonUI_Custom* Start_Get() const { return m_start; }
    ButtonUI_Custom* Stop_Get() const { return m_stop; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    bool m_selectAllFlag = false;
    std::vector<SUnitItem> m_units;
    ButtonUI_Custom* m_selectAll = nullptr;
    ButtonUI_Custom* m_start = nullptr;
    ButtonUI_Custom* m_stop = nullptr;
};
