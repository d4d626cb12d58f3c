#pragma once
// One white-ink group (stirring or circulation): the enable box, the run time and interval edits and
// the apply button, which stores the group's record and sends it to the main board. The two groups
// differ only in their record, their board call and their title; each derives from this and names
// them. Apply keeps the record's drive output name as stored: the maintenance threads switch that
// output, so an apply must never clear it.
#include "ICustomNotifier.h"
#include "Serialize_DeviceDrive.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CEditUI;
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

class WhiteInkGroup_Common : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit WhiteInkGroup_Common(DuiLib::CPaintManagerUI* pm);
    ~WhiteInkGroup_Common() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The apply button or the check box; true for any other sender.
    bool Notify_Click(DuiLib::CControlUI* sender);

    CheckBoxUI_Custom* Enable_Get() const { return m_enable; }
    DuiLib::CEditUI* RunTime_Get() const { return m_runTime_edit; }
    DuiLib::CEditUI* Interval_Get() const { return m_interval_edit; }
    DuiLib::CButtonUI* Apply_Get() const { return m_apply; }

protected:
    // Builds the group from the stored record; the derived class calls it from its constructor.
    bool Initialize();
    virtual std::wstring Title_Get() const = 0;
    virtual SWhiteInk_Drive Record_Get() const = 0;
    virtual bool Record_Store(const SWhiteInk_Drive& record) = 0;
    virtual bool Board_Send(const SWhiteInk_Drive& record) = 0;

private:
    bool Apply();

    DuiLib::CPaintManagerUI* m_pm;
    CheckBoxUI_Custom* m_enable = nullptr;
    DuiLib::CLabelUI* m_runTime_label = nullptr;
    DuiLib::CEditUI* m_runTime_edit = nullptr;
    DuiLib::CLabelUI* m_interval_label = nullptr;
    DuiLib::CEditUI* m_interval_edit = nullptr;
    DuiLib::CButtonUI* m_apply = nullptr;
    GroupBoxUI_Custom* m_group = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
