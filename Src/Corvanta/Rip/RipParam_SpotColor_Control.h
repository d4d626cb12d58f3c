#pragma once
// The spot-colour channel sub-page of the colour template page: how the channel is produced, whether
// its area shrinks or grows, and by how much at each edge. The owner loads a channel with DataParam
// and reads it back with UI_2_DataParam on the page's action 1 (a value changed).
#include <memory>
#include <string>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
struct SSpotColorChannelControl;

class RipParam_SpotColor_Control : public DuiLib::CContainerUI,
                                   public DuiLib::INotifyUI,
                                   public ICustomNotifier,
                                   public ISignal_RunAction_T<int, RipParam_SpotColor_Control*, void*>
{
public:
    explicit RipParam_SpotColor_Control(DuiLib::CPaintManagerUI* pm);
    ~RipParam_SpotColor_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    // Shows the channel (no event raised); the channel is kept, so that what the page does not show
    // comes back unchanged.
    bool DataParam(const SSpotColorChannelControl& channel);
    // The channel as shown: the loaded one (defaults when none was loaded) with the shown fields read
    // from the controls.
    bool UI_2_DataParam(SSpotColorChannelControl& channel);
    // A changed edit left, or a combo pick: action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;

    ComboUI_Custom* m_produceType = nullptr;
    ComboUI_Custom* m_de_increase = nullptr;
    EditUI_Custom* m_left = nullptr;
    EditUI_Custom* m_top = nullptr;
    EditUI_Custom* m_right = nullptr;
    EditUI_Custom* m_bottom = nullptr;

private:
    // The edit's value: the shown one while its text is unchanged, else its text read as a number.
    static int edge_get(const EditShownValue& edge);
    EditShownValue* edge_of(DuiLib::CControlUI* control);

    DuiLib::CPaintManagerUI* m_pm;
    std::unique_ptr<SSpotColorChannelControl> m_channel;
    DuiLib::CLabelUI* m_produceType_label = nullptr;
    DuiLib::CLabelUI* m_de_increase_label = nullptr;
    EditShownValue m_leftValue;
    EditShownValue m_topValue;
    EditShownValue m_rightValue;
    EditShownValue m_bottomValue;
    GridLayoutUI* m_grid = nullptr;
};
