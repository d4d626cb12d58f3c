#pragma once
// The Z other page: the Z mode (whether the print-height mode is in use, announced on the bus) and
// the dual-tube height-check sensor (its mode sent to the board at once and reported through the
// page's action signal, with its check flag and its print-only switch). Operator-panel keys 34 and
// 35 choose the Z mode from any thread; the change itself happens on the UI thread.
#include <cstdint>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

enum class EBrannochId : int32_t;
namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;
class ZAxis_Other_Control;

class ZAxis_Other_Control : public DuiLib::CContainerUI,
                            public DuiLib::INotifyUI,
                            public ICustomNotifier,
                            public ISignal_RunAction_T<int, ZAxis_Other_Control*, void*>
{
public:
    // Builds the page (a Z axis without origin sensor stores Z mode 2 at once).
    explicit ZAxis_Other_Control(DuiLib::CPaintManagerUI* pm);
    ~ZAxis_Other_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_Click(DuiLib::CControlUI* sender);

    // The selected Z mode stored (3: the print-height mode) and announced; false ("failure") when
    // the store or the post is refused.
    bool m_zMode_Control_itemChanged();
    // The selected sensor mode to the board (0 while the print-only switch is set) and the store,
    // then the action signal with the mode; false ("failure") when the store refuses.
    bool m_dualTubeSensorMode_Control_itemChanged();
    bool Update_ConfigFile_2_UI();

    // Panel keys (message 39): 34 selects Z mode 3, 35 mode 2, on the UI thread.
    static bool Message_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length);

    // The panel keys of the two Z modes and the mode each selects.
    static constexpr uint32_t Key_PrintHeightMode = 34;
    static constexpr uint32_t Key_OtherMode = 35;
    static constexpr int Mode_PrintHeight = 3;
    static constexpr int Mode_Other = 2;

private:
    bool Initialize();
    bool Initialize_Control();
    bool zMode_select(int mode);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_zMode_Label = nullptr;
    ComboUI_Custom* m_zMode_Control = nullptr;
    DuiLib::CLabelUI* m_dualTubeSensorMode_Label = nullptr;
    ComboUI_Custom* m_dualTubeSensorMode_Control = nullptr;
    CheckBoxUI_Custom* m_dualTubeSensor_option_CheckBox = nullptr;
    CheckBoxUI_Custom* m_dualTubeSensor_off_CheckBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
    bool m_callbackAdded = false;
};
