#pragma once
// The settings page of the in-process RIP library: the driver file of the driver folder and, among
// the print modes the library reports for it, the mode by resolution, ink set and paper. Both are
// stored at once in the RIP launch record of the basic settings; the page reports nothing to its
// owner.
#include <memory>
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ComboUI_Custom;
class GridLayoutUI;
class SStelvarRipParam;

class StelvarRip_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // One print mode as the library reported it.
    struct SMode
    {
        std::wstring name;
        int id = 0;
        std::wstring dpi;
        std::wstring paper;
        std::wstring ink;
    };

    explicit StelvarRip_Control(DuiLib::CPaintManagerUI* pm);
    ~StelvarRip_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_driver();
    bool Initialize_Layout();
    // The driver files' names of the driver folder (its own files whose extension is the driver
    // extension, letter case ignored), in path order.
    bool driver_list(std::vector<std::wstring>& names);
    bool m_driver_file_Control_textChanged();
    bool driver_info_update();
    bool driver_info_2_ui();
    bool driver_info_2_ui_dpi();
    bool driver_info_2_ui_ink();
    bool driver_info_2_ui_paper();
    bool driver_info_2_ui_mode_name();
    bool deduce_appropriate_mode();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The extension of a path's file name as the standard path library takes it (dot included;
    // empty for none).
    static std::wstring Extension_Of(const std::wstring& path);

    // The last query's result.
    const std::wstring& queryName() const { return m_queryName; }
    const std::vector<SMode>& modes() const { return m_modes; }

    ComboUI_Custom* m_driver_file_Control = nullptr;
    DuiLib::CLabelUI* m_result_name_Control = nullptr;
    ComboUI_Custom* m_dpi_Control = nullptr;
    ComboUI_Custom* m_ink_Control = nullptr;
    ComboUI_Custom* m_paper_Control = nullptr;
    DuiLib::CLabelUI* m_mode_name_Control = nullptr;

private:
    bool field_2_ui(ComboUI_Custom* combo, std::wstring SMode::*field);
    bool modeId_store(int id);
    void controls_clear();
    void unplaced_discard();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_driver_file_label = nullptr;
    DuiLib::CLabelUI* m_result_name_label = nullptr;
    DuiLib::CLabelUI* m_dpi_label = nullptr;
    DuiLib::CLabelUI* m_ink_label = nullptr;
    DuiLib::CLabelUI* m_paper_label = nullptr;
    DuiLib::CLabelUI* m_mode_name_label = nullptr;
    GridLayoutUI* m_grid = nullptr;
    std::wstring m_queryName;
    std::vector<SMode> m_modes;
};
