#pragma once
// The carriage's X raster choices of the machine-initialisation pages: the X origin sensor position,
// the X raster position (1 or 3 each) and the X raster direction, each stored with save when picked.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;

class Init_Other_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Init_Other_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_Other_Control() override;

    bool Initialize();
    bool Initialize_Control();
    // "itemselect" of a row's combo stores its field; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The selected item's value; 3 when the combo is missing or nothing is selected.
    static int comboBox_2_tag(ComboUI_Custom* combo);

    bool xOriginSensorPos_UI2File();
    bool xRasterPos_UI2File();
    // The selected direction, 1 with nothing selected.
    bool xRasterDir_UI2File();

private:
    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_xOriginSensorPos_Label = nullptr;
    ComboUI_Custom* m_xOriginSensorPos_Control = nullptr;
    DuiLib::CLabelUI* m_xRasterPos_Label = nullptr;
    ComboUI_Custom* m_xRasterPos_Control = nullptr;
    DuiLib::CLabelUI* m_xRasterDir_Label = nullptr;
    ComboUI_Custom* m_xRasterDir_Control = nullptr;
};
