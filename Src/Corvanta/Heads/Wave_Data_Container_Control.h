#pragma once
// The lower half of the waveform editor: a tab bar ("MN" and the dot data) over a content area that
// shows one page at a time, made anew from the waveform settings at each switch. The shown page's
// action 1 is passed on as the container's own action 1.
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "TabPage_Family.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
class CVerticalLayoutUI;
} // namespace DuiLib
class GridLayoutUI;
class Serialize_Waveform_Ricoh;

class Wave_Data_Container_Control : public DuiLib::CContainerUI,
                                    public DuiLib::INotifyUI,
                                    public ICustomNotifier,
                                    public ISignal_RunAction_T<int, Wave_Data_Container_Control*, void*>
{
public:
    enum class EItemType
    {
        None = 0,
        MN = 1,
        DotData = 2,
    };
    static constexpr int Action_Changed = 1;
    static constexpr int Content_Height = 200;

    Wave_Data_Container_Control(DuiLib::CPaintManagerUI* pm, Serialize_Waveform_Ricoh* waveform);
    ~Wave_Data_Container_Control() override;

    bool Initialize();
    bool Select_Item(EItemType type);
    bool update_content_control(EItemType type);
    DuiLib::CContainerUI* create_content_control(EItemType type);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The waveform or the selection changed: the shown page is built anew; true.
    bool wave_changed();

    EItemType itemType_get() const { return static_cast<EItemType>(m_curItem); }
    DuiLib::COptionUI* tab_get(EItemType type) const;
    DuiLib::CContainerUI* content_get() const { return m_pages.empty() ? nullptr : m_pages.front(); }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_top();
    bool relay_RunAction(int action);

    DuiLib::CPaintManagerUI* m_pm;
    Serialize_Waveform_Ricoh* m_waveform;
    int m_curItem = 0;
    TabPage_Family::Items m_items;
    GridLayoutUI* m_bar = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    std::vector<DuiLib::CContainerUI*> m_pages;
    GridLayoutUI* m_grid = nullptr;
};
