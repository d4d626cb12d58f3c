#include "StelvarRip_Control.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <locale>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Glendrow.h"
#include "GridLayoutUI.h"
#include "RipPage_Kit.h"
#include "SStelvarRipParam.h"
#include "StringUtils.h"
#include "UIControls.h"

namespace
{
// Room for the names the library gives.
constexpr int StelvarPage_ValueWidth = 240;

bool stelvarPage_failure(const char* what)
{
    KLOG(Error) << "failure: " << what;
    return false;
}

// Lower case by the global locale's wide-character classification.
std::wstring stelvarPage_lower(std::wstring text)
{
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(std::locale());
    for (wchar_t& c : text)
        c = ctype.tolower(c);
    return text;
}

void stelvarPage_row(GridLayoutUI* grid, DuiLib::CControlUI* label, DuiLib::CControlUI* value)
{
    grid->AddData(label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
}
} // namespace

StelvarRip_Control::StelvarRip_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

StelvarRip_Control::~StelvarRip_Control()
{
    Notifier_Remove();
}

void StelvarRip_Control::controls_clear()
{
    m_title = m_driver_file_label = m_result_name_label = m_dpi_label = m_ink_label = m_paper_label = m_mode_name_label = nullptr;
    m_driver_file_Control = m_dpi_Control = m_ink_Control = m_paper_Control = nullptr;
    m_result_name_Control = m_mode_name_Control = nullptr;
    m_grid = nullptr;
}

void StelvarRip_Control::unplaced_discard()
{
    // Made before a step failed and never laid out: nobody else owns them.
    DuiLib::CControlUI* controls[] = {m_title,       m_driver_file_label,   m_driver_file_Control, m_result_name_label,
                                      m_result_name_Control, m_dpi_label,   m_dpi_Control,         m_ink_label,
                                      m_ink_Control, m_paper_label,         m_paper_Control,       m_mode_name_label,
                                      m_mode_name_Control};
    for (DuiLib::CControlUI* control : controls)
    {
        if (control && !control->GetParent())
            delete control;
    }
    controls_clear();
}

bool StelvarRip_Control::Initialize()
{
    KLOG_SCOPE();
    controls_clear();
    if (!Initialize_Control())
    {
        unplaced_discard();
        return stelvarPage_failure("the controls");
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool StelvarRip_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({L"Rip", texts.StringResource(399)}));
    if (!Initialize_Control_driver())
        return stelvarPage_failure("the driver row");
    m_result_name_label = RipPage_Kit::label_create(m_pm, texts.StringResource(285));
    m_result_name_Control = RipPage_Kit::label_create(m_pm, L"", StelvarPage_ValueWidth);
    m_dpi_label = RipPage_Kit::label_create(m_pm, texts.StringResource(371));
    m_dpi_Control = ComboUI_Custom::create_instance(m_pm);
    m_ink_label = RipPage_Kit::label_create(m_pm, texts.StringResource(67));
    m_ink_Control = ComboUI_Custom::create_instance(m_pm);
    m_paper_label = RipPage_Kit::label_create(m_pm, texts.StringResource(260));
    m_paper_Control = ComboUI_Custom::create_instance(m_pm);
    m_mode_name_label = RipPage_Kit::label_create(m_pm, texts.StringResource(274));
    m_mode_name_Control = RipPage_Kit::label_create(m_pm, L"", StelvarPage_ValueWidth);
    // What the driver offers is shown as far as it can be found; the page stands either way.
    driver_info_2_ui();
    return true;
}

bool StelvarRip_Control::Initialize_Control_driver()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_driver_file_label = RipPage_Kit::label_create(m_pm, texts.StringConnect({L"Rip", texts.StringResource(122)}));
    std::vector<std::wstring> names;
    if (!driver_list(names))
        return stelvarPage_failure("the driver folder");
    m_driver_file_Control = ComboUI_Custom::create_instance(m_pm, names);
    DUI_Helper::str_2_comboBox_itemText(GC_Helper::BasicConfig().stelvarRipParam().driver_file_name(), m_driver_file_Control);
    return true;
}

bool StelvarRip_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(2);
    m_grid->SetChildPadding(8);
    m_grid->SetInset(RECT{8, 8, 8, 8});
    m_grid->AddData(GridData(m_title, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 2, 1));
    stelvarPage_row(m_grid, m_driver_file_label, m_driver_file_Control);
    stelvarPage_row(m_grid, m_result_name_label, m_result_name_Control);
    stelvarPage_row(m_grid, m_dpi_label, m_dpi_Control);
    stelvarPage_row(m_grid, m_ink_label, m_ink_Control);
    stelvarPage_row(m_grid, m_paper_label, m_paper_Control);
    stelvarPage_row(m_grid, m_mode_name_label, m_mode_name_Control);
    return true;
}

std::wstring StelvarRip_Control::Extension_Of(const std::wstring& path)
{
    std::wstring name = path.substr(path.find_last_of(L"\\/") == std::wstring::npos ? 0 : path.find_last_of(L"\\/") + 1);
    const size_t colon = name.find(L':');
    if (colon != std::wstring::npos)
        name.resize(colon);
    if (name == L"." || name == L"..")
        return std::wstring();
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return std::wstring();
    return name.substr(dot);
}

bool StelvarRip_Control::driver_list(std::vector<std::wstring>& names)
{
    KLOG_SCOPE();
    names.clear();
    std::vector<std::wstring> paths;
    if (!FileHelper::all_files_get(SStelvarRipParam::driver_file_folder_path(), false, paths))
        return stelvarPage_failure("the driver folder was not listed");
    const std::wstring extension = stelvarPage_lower(SStelvarRipParam::driver_extension(true));
    for (const std::wstring& path : paths)
    {
        if (stelvarPage_lower(Extension_Of(path)) == extension)
            names.push_back(FileHelper::wide_path_get(FileHelper::fs_path(path).filename()));
    }
    return true;
}

void StelvarRip_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_ITEMSELECT || !msg.pSender)
        return;
    if (msg.pSender == m_driver_file_Control)
        m_driver_file_Control_textChanged();
    else if (msg.pSender == m_dpi_Control || msg.pSender == m_ink_Control || msg.pSender == m_paper_Control)
        deduce_appropriate_mode();
}

bool StelvarRip_Control::m_driver_file_Control_textChanged()
{
    KLOG_SCOPE();
    SStelvarRipParam record = GC_Helper::BasicConfig().stelvarRipParam();
    record.driver_file_name(DUI_Helper::comboBox_2_str_itemText(m_driver_file_Control));
    if (!GC_Helper::BasicConfig().stelvarRipParam(record, true))
        return stelvarPage_failure("the driver file was not stored");
    driver_info_2_ui();
    return true;
}

bool StelvarRip_Control::driver_info_update()
{
    KLOG_SCOPE();
    const std::wstring file = DUI_Helper::comboBox_2_str_itemText(m_driver_file_Control);
    // No driver chosen: nothing to ask the library about (the folder itself is no driver).
    if (file.empty())
        return true;
    const std::wstring path = FileHelper::wide_path_get(FileHelper::fs_path(SStelvarRipParam::driver_file_folder_path()) / FileHelper::fs_path(file));
    // Throws when the status cannot be read; driver_info_2_ui catches it.
    if (!std::filesystem::exists(FileHelper::fs_path(path)))
        return true;
    Serialize_result_queryMode answer;
    if (!Glendrow::queryMode(path, answer))
        return stelvarPage_failure("the driver's modes");
    // Taken only whole: a failed query leaves the previous result as shown.
    m_queryName = answer.name();
    m_modes.clear();
    for (const Serialize_result_queryMode::SMode& mode : answer.mode_list())
        m_modes.push_back(SMode{.name = mode.name, .id = mode.id, .dpi = mode.dpi, .paper = mode.paper, .ink = mode.ink});
    return true;
}

bool StelvarRip_Control::driver_info_2_ui()
{
    KLOG_SCOPE();
    try
    {
        if (!driver_info_update())
            return stelvarPage_failure("the query");
        m_result_name_Control->SetText(m_queryName.c_str());
        if (!driver_info_2_ui_dpi() || !driver_info_2_ui_ink() || !driver_info_2_ui_paper())
            return stelvarPage_failure("the mode lists");
        if (!driver_info_2_ui_mode_name())
            return stelvarPage_failure("the mode name");
        return true;
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << (e.what()[0] ? e.what() : "failure");
    }
    catch (...)
    {
        KLOG(Error) << "failure";
    }
    return true;
}

bool StelvarRip_Control::field_2_ui(ComboUI_Custom* combo, std::wstring SMode::*field)
{
    KLOG_SCOPE();
    std::vector<std::wstring> items{std::wstring()};
    for (const SMode& mode : m_modes)
    {
        if (std::find(items.begin() + 1, items.end(), mode.*field) == items.end())
            items.push_back(mode.*field);
    }
    if (!ComboUI_Custom::reload(combo, items))
        return stelvarPage_failure("the combo");
    const int stored = GC_Helper::BasicConfig().stelvarRipParam().modeId();
    auto found = std::find_if(m_modes.begin(), m_modes.end(), [stored](const SMode& mode) { return mode.id == stored; });
    if (found != m_modes.end())
        DUI_Helper::str_2_comboBox_itemText((*found).*field, combo);
    return true;
}

bool StelvarRip_Control::driver_info_2_ui_dpi()
{
    return field_2_ui(m_dpi_Control, &SMode::dpi);
}

bool StelvarRip_Control::driver_info_2_ui_ink()
{
    return field_2_ui(m_ink_Control, &SMode::ink);
}

bool StelvarRip_Control::driver_info_2_ui_paper()
{
    return field_2_ui(m_paper_Control, &SMode::paper);
}

bool StelvarRip_Control::modeId_store(int id)
{
    SStelvarRipParam record = GC_Helper::BasicConfig().stelvarRipParam();
    record.modeId(id);
    return GC_Helper::BasicConfig().stelvarRipParam(record, true);
}

bool StelvarRip_Control::driver_info_2_ui_mode_name()
{
    KLOG_SCOPE();
    if (m_modes.empty())
    {
        m_mode_name_Control->SetText(L"");
        return true;
    }
    const int stored = GC_Helper::BasicConfig().stelvarRipParam().modeId();
    auto found = std::find_if(m_modes.begin(), m_modes.end(), [stored](const SMode& mode) { return mode.id == stored; });
    if (found == m_modes.end())
    {
        found = m_modes.begin();
        if (!modeId_store(found->id))
            return stelvarPage_failure("the first mode was not stored");
    }
    m_mode_name_Control->SetText(found->name.c_str());
    return true;
}

bool StelvarRip_Control::deduce_appropriate_mode()
{
    KLOG_SCOPE();
    const std::wstring dpi = DUI_Helper::comboBox_2_str_itemText(m_dpi_Control);
    const std::wstring ink = DUI_Helper::comboBox_2_str_itemText(m_ink_Control);
    const std::wstring paper = DUI_Helper::comboBox_2_str_itemText(m_paper_Control);
    auto fits = [](const std::wstring& selected, const std::wstring& value) { return selected.empty() || selected == value; };
    auto found = std::find_if(m_modes.begin(), m_modes.end(),
                              [&](const SMode& mode) { return fits(dpi, mode.dpi) && fits(ink, mode.ink) && fits(paper, mode.paper); });
    if (found == m_modes.end())
    {
        m_mode_name_Control->SetText(L"");
        return true;
    }
    m_mode_name_Control->SetText(found->name.c_str());
    if (GC_Helper::BasicConfig().stelvarRipParam().modeId() != found->id && !modeId_store(found->id))
        return stelvarPage_failure("the mode was not stored");
    return true;
}
