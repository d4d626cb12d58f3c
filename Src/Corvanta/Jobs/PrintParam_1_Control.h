#pragma once
// The basic print parameters: raster and largest X resolution, the print-data port, the online RIP mode,
// what becomes of a printed job, the X start mode and the dot size. Each change is stored at once
// through the page procedures; the head board then gets the position unit the stored resolutions give.
#include <memory>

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

class PrintParam_1_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit PrintParam_1_Control(DuiLib::CPaintManagerUI* pm);
    ~PrintParam_1_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    // Store, show the stored values, then the position unit to the head board.
    bool On_UIData_Changed();

private:
    struct SDisplay;
    bool Initialize_Control();
    bool Initialize_Layout();
    bool PositionUnit_send();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_rasterDpi_Label = nullptr;
    EditUI_Custom* m_rasterDpi = nullptr;
    EditShownValue m_rasterDpi_Value;
    DuiLib::CLabelUI* m_xResolution_Label = nullptr;
    ComboUI_Custom* m_xResolution = nullptr;
    DuiLib::CLabelUI* m_onlinePort_Label = nullptr;
    EditUI_Custom* m_onlinePort = nullptr;
    EditShownValue m_onlinePort_Value;
    DuiLib::CLabelUI* m_onlineRipMode_Label = nullptr;
    ComboUI_Custom* m_onlineRipMode = nullptr;
    DuiLib::CLabelUI* m_jobTaskRemove_Label = nullptr;
    ComboUI_Custom* m_jobTaskRemove = nullptr;
    DuiLib::CLabelUI* m_xStartPositionMode_Label = nullptr;
    ComboUI_Custom* m_xStartPositionMode = nullptr;
    DuiLib::CLabelUI* m_dotSizeMode_Label = nullptr;
    ComboUI_Custom* m_dotSizeMode = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::unique_ptr<SDisplay> m_display;
};
