#pragma once
// The one body of the three automatic cleaning sub-pages (before print, when printing, when
// ready): a title, the switch, and in a group the interval with the choice between a spit with its
// own spit step and a configured cleaning list. Every operator's change stores the page's record at
// once; what differs between the pages is the record they read and store, how the interval is
// shown, and whether the page shows the stored record again after storing.
//
// An edit left with the text the page showed stands for the stored value and stores nothing; a
// store made for another control writes that exact value (a when-ready interval of 5401 s shown as
// "1.500" h stays 5401 s). While the chooser shows no list, the index stored before is stored again,
// so "none chosen" (-1), or a list no longer offered, never turns into list 0.
#include <string>
#include <vector>

#include "CSerialize_PWCAutoClean.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class AutoClean_Clean_Control;
class AutoClean_Spit_Control;
class CheckBoxUI_Custom;
class EditUI_Custom;
class OptionUI_Custom_fore;

class AutoClean_SubPage_Common : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The values the three records share, the interval as stored (jobs, passes or seconds).
    struct SRecord
    {
        bool enable = false;
        int interval = 0;
        EAutoCleanType autoCleanType = EAutoCleanType::Spit;
        PWCParam_Spit spit;
        int clean_SubItemIndex = -1;
    };
    // The page's texts in the order of its widgets.
    struct STexts
    {
        std::wstring title;
        std::wstring enable;
        std::wstring interval;
        std::wstring spit;
        std::wstring clean;
    };
    // The interval as a whole number of the stored unit, or stored seconds shown as hours.
    enum class EIntervalForm
    {
        Count,
        Hours,
    };

    ~AutoClean_SubPage_Common() override;

    // Builds the widgets and shows the stored record, lays them out, then registers the page tree.
    // A failing step logs "failure" and returns false.
    bool Initialize();

    // The interval edit left changed, a radio becoming selected, the switch: stored at once.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The spit frame and the list choice.
    bool Notifier_Control_list(std::vector<ICustomNotifier*>& list) override;

    // Shows the stored record without raising a change: switch, group enabled with it, interval,
    // choice (the control of the other choice disabled), spit step, chosen list.
    bool Update_ConfigFile_2_UI();
    // Stores the widgets' values; false ("failure") when the spit step cannot be read, the store
    // refuses or what follows the store fails. The widgets keep what the operator entered.
    bool Update_UI_2_ConfigFile();
    // Stores, then shows the stored record; a failed store is logged and nothing is shown again.
    bool On_UIData_Changed();
    // Action 1 of the spit frame or the list choice: stored as any other change. Always true.
    bool SubControl_RunAction(ISignal_RunAction::EActionType action);

    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    CheckBoxUI_Custom* EnableCheck_Get() const { return m_enableCheck; }
    DuiLib::CLabelUI* IntervalLabel_Get() const { return m_intervalLabel; }
    EditUI_Custom* IntervalEdit_Get() const { return m_intervalEdit; }
    OptionUI_Custom_fore* SpitOption_Get() const { return m_spitOption; }
    AutoClean_Spit_Control* Spit_Get() const { return m_spit; }
    OptionUI_Custom_fore* CleanOption_Get() const { return m_cleanOption; }
    AutoClean_Clean_Control* Clean_Get() const { return m_clean; }
    DuiLib::CVerticalLayoutUI* Group_Get() const { return m_group; }

protected:
    // reshow: the page shows the stored record again after each of its stores.
    AutoClean_SubPage_Common(DuiLib::CPaintManagerUI* pm, EIntervalForm form, bool reshow);

    virtual bool Texts_get(STexts& texts) = 0;
    virtual bool Record_get(SRecord& record) = 0;
    // Stores the record with the settings file written.
    virtual bool Record_set(const SRecord& record) = 0;
    // What a page does after a successful store; true by default.
    virtual bool Record_stored() { return true; }

    // The widgets' values; false ("failure") when the spit step cannot be read.
    bool Widgets_get(SRecord& record);

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    // The control of the chosen kind enabled, the other one disabled.
    void Choice_Enable();
    bool Interval_Show(int stored);
    int Interval_Get() const;
    // The store an operator's change makes: with or without the re-show, as the page has it.
    bool Change_Store();

    DuiLib::CPaintManagerUI* m_pm;
    const EIntervalForm m_form;
    const bool m_reshow;
    STexts m_texts;
    DuiLib::CLabelUI* m_title = nullptr;
    CheckBoxUI_Custom* m_enableCheck = nullptr;
    DuiLib::CLabelUI* m_intervalLabel = nullptr;
    EditUI_Custom* m_intervalEdit = nullptr;
    OptionUI_Custom_fore* m_spitOption = nullptr;
    AutoClean_Spit_Control* m_spit = nullptr;
    OptionUI_Custom_fore* m_cleanOption = nullptr;
    AutoClean_Clean_Control* m_clean = nullptr;
    DuiLib::CVerticalLayoutUI* m_group = nullptr;
    // The interval as stored and the text that stands for it.
    EditShownValue m_interval;
    int m_intervalStored = 0;
    // The stored spit step (the base of what the editor reads: fields it does not show keep their
    // values) and the stored list index.
    PWCParam_Spit m_spitStored;
    int m_indexStored = -1;
};
