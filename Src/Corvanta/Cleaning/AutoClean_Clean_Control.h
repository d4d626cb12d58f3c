#pragma once
// The cleaning-list choice of the automatic cleaning pages: a label and a chooser of the configured
// lists of the automatic clean type, each item carrying the list's index. It stores nothing; the
// operator's pick reaches the owner as run action 1.
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_AutoClean_Clean.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;

class AutoClean_Clean_Control : public DuiLib::CVerticalLayoutUI,
                                public DuiLib::INotifyUI,
                                public ICustomNotifier,
                                public ISignal_RunAction
{
public:
    explicit AutoClean_Clean_Control(DuiLib::CPaintManagerUI* pm);
    ~AutoClean_Clean_Control() override;

    // "itemselect" of the chooser: action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Selects the list of this index without an event; an index no item carries leaves the chooser
    // without a selection. False for such an index.
    bool Index_Show(int index);
    // The chosen list's index; the fallback while nothing is chosen.
    int Index_Get(int fallback) const;

    DuiLib::CLabelUI* Label_Get() const { return m_label; }
    ComboUI_Custom* Combo_Get() const { return m_combo; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    Info_AutoClean_Clean::SDisplayData m_displayData;
    DuiLib::CLabelUI* m_label = nullptr;
    ComboUI_Custom* m_combo = nullptr;
};
