#pragma once
// The pre-step page: the medium moves the print queue makes along Y before and after every job, a
// mode and two distances for each moment, only the distances the mode uses shown. Every change
// stores the whole record with save and shows it again from the store.
#include <string>
#include <utility>
#include <vector>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;

class PreStepParam_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit PreStepParam_Control(DuiLib::CPaintManagerUI* pm);
    ~PreStepParam_Control() override;

    // The modes 0 to 4 in order, each with its name; always true.
    static bool PreStepMode_list_get(std::vector<std::pair<int, std::wstring>>& list);

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Each moment's feed row shown for modes 1, 3 and 4, its back row for 1, 2 and 4; the page
    // takes the grid's new size.
    bool Update_Visible_by_Mode();
    bool Update_ConfigFile_2_UI();
    // The record built from the page (a distance not above 0 as 0) and stored with save.
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();

private:
    // One moment (before or after the job): its mode and its two distances.
    struct SMoment
    {
        DuiLib::CLabelUI* modeLabel = nullptr;
        ComboUI_Custom* mode = nullptr;
        DuiLib::CLabelUI* forwardLabel = nullptr;
        EditUI_Custom* forward = nullptr;
        DuiLib::CLabelUI* backLabel = nullptr;
        EditUI_Custom* back = nullptr;
        EditShownValue forwardValue;
        EditShownValue backValue;
    };

    bool Initialize_Control();
    bool Initialize_Control_beforePrint_Mode();
    bool Initialize_Control_afterPrint_Mode();
    // The mode row of a moment (the moment's name is string momentId).
    bool Initialize_Control_Mode(SMoment& moment, int momentId);
    bool Initialize_Control_Distances(SMoment& moment, int momentId);
    bool Initialize_Layout();
    static void moment_visible(SMoment& moment);
    // The distance an edit stands for, in mm, raised to 0.
    static float distance_get(const EditShownValue& value);
    bool distanceEdit_is(DuiLib::CControlUI* sender) const;
    // The edit that left the focus still holds what the page showed.
    bool distanceEdit_unchanged(DuiLib::CControlUI* sender) const;

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    SMoment m_before;
    SMoment m_after;
    GridLayoutUI* m_grid = nullptr;
};
