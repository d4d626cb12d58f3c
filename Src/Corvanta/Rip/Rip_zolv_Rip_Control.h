#pragma once
// The page that rips one image into one print file through the outside RIP service: the driver and,
// in its property table, the colour-correction group by resolution, ink and paper; the input image
// and the output print file; the printed size kept in proportion with the image, rotation and mirror;
// the colour template page at its right for the CMYK values and the spot-colour channels. Once the
// service took the job, its monitor reports progress and completion on the bus; the page moves its
// bar and enables "Rip" again on the UI thread. Output flag and path, rotation and mirror are stored
// at once; nothing is reported to the owner.
#include <memory>
#include <vector>

#include "CM_Helper.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class ProgressUI_Custom;
class RipParam_Template_Control;
struct SColorCorrectionGroup;
struct SDriverPropertyTable;
struct SSpotColorChannelControl;

class Rip_zolv_Rip_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Connection attempts of the driver list at set-up.
    static constexpr int DriverList_Attempts = 10;

    explicit Rip_zolv_Rip_Control(DuiLib::CPaintManagerUI* pm);
    ~Rip_zolv_Rip_Control() override;

    bool Initialize();
    bool UnInitialize();
    bool Initialize_Control();
    bool Initialize_Control_driverId();
    bool Initialize_Control_outFilePath();
    bool Initialize_Layout();

    bool driver_info_2_ui();
    bool driver_info_2_ui_dpi();
    bool driver_info_2_ui_ink();
    bool driver_info_2_ui_paper();
    bool m_driverId_Control_ValueChanged();
    bool driver_curColorCorrectionGroupIndex_ui_2_driver();
    // The first group whose dpi, ink and paper equal the three selections; -1 when none.
    bool curColorCorrectionGroupIndex_from_ui(int& index);
    bool curColorCorrectionGroup_get(SColorCorrectionGroup& group);

    bool read_inFile_size();
    bool m_inFilePath_Control_changed();
    bool m_width_Control_KillFocus();
    bool m_height_Control_KillFocus();
    bool m_inFilePath_Select_clicked();
    bool m_outputFilePath_Select_clicked();
    bool m_rotation_Control_valueChange();
    bool m_mirror_Control_valueChanged();
    bool Update_UI_2_ConfigFile();
    int mirror_from_ui();

    bool SpotColorChannel_from_driver(std::vector<SSpotColorChannelControl>& list);
    bool SpotColorChannel_filter_by_srcImage(std::vector<SSpotColorChannelControl>& list);
    bool SpotColorChannelControl_list_generate(std::vector<SSpotColorChannelControl>& list);
    bool rip();

    // On the posting thread (the RIP monitor's): progress (5) and completion (42) are handed to the
    // UI thread, where they run only while the page lives. Always true.
    static bool Brannoch_callback(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    bool RipParam_Template_Control_RunAction(int action, RipParam_Template_Control* sender, void* param);
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The image size last reported (millimetres) and the property table last received.
    float imageWidth() const { return m_image_width; }
    float imageHeight() const { return m_image_height; }
    const SDriverPropertyTable& propertyTable() const { return *m_driverPropertyTable; }
    RipParam_Template_Control* templatePage() const { return m_paramTemplate; }

    ComboUI_Custom* m_driverId_Control = nullptr;
    ComboUI_Custom* m_dpi_Control = nullptr;
    ComboUI_Custom* m_ink_Control = nullptr;
    ComboUI_Custom* m_paper_Control = nullptr;
    DuiLib::CLabelUI* m_colorCorrection_Control = nullptr;
    ButtonUI_Custom* m_inFilePath_Select = nullptr;
    EditUI_Custom* m_inFilePath_Control = nullptr;
    CheckBoxUI_Custom* m_outFilePath_Manual = nullptr;
    ButtonUI_Custom* m_outputFilePath_Select = nullptr;
    EditUI_Custom* m_outputFilePath_Control = nullptr;
    EditUI_Custom* m_width_Control = nullptr;
    EditUI_Custom* m_height_Control = nullptr;
    ComboUI_Custom* m_rotation_Control = nullptr;
    ComboUI_Custom* m_mirror_Control = nullptr;
    ProgressUI_Custom* m_progress_Control = nullptr;
    ButtonUI_Custom* m_rip_Control = nullptr;

private:
    std::vector<DuiLib::CControlUI*> controls_all() const;
    std::wstring combo_value(ComboUI_Custom* combo) const;
    bool combo_fill(ComboUI_Custom* combo, const std::wstring& (SColorCorrectionGroup::*field)() const);
    HWND window_get();

    float m_image_width = 0;
    float m_image_height = 0;
    std::unique_ptr<SDriverPropertyTable> m_driverPropertyTable;
    RipParam_Template_Control* m_paramTemplate = nullptr;
    bool m_callbackAdded = false;
    DuiLib::CLabelUI* m_driverId_label = nullptr;
    DuiLib::CLabelUI* m_dpi_label = nullptr;
    DuiLib::CLabelUI* m_ink_label = nullptr;
    DuiLib::CLabelUI* m_paper_label = nullptr;
    DuiLib::CLabelUI* m_colorCorrection_label = nullptr;
    DuiLib::CLabelUI* m_width_label = nullptr;
    DuiLib::CLabelUI* m_height_label = nullptr;
    DuiLib::CLabelUI* m_rotation_label = nullptr;
    DuiLib::CLabelUI* m_mirror_label = nullptr;
    DuiLib::CLabelUI* m_progress_label = nullptr;
    GridLayoutUI* m_grid_file = nullptr;
    GridLayoutUI* m_grid_driver = nullptr;
    GridLayoutUI* m_grid_size = nullptr;
    GridLayoutUI* m_grid_blocks = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
