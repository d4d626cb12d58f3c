#include "UiMachine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BLW_Helper.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"

namespace UiTestKit
{
namespace
{
std::filesystem::path uiMachine_startFolder()
{
    return std::filesystem::path(BLW_Helper::StartFolder_Get());
}
} // namespace

std::string UiMachine::settingsFolder()
{
    return (uiMachine_startFolder() / "AssemblyData" / "Variable").string();
}

void UiMachine::reloadSettings()
{
    GC_Helper::Store_Reload();
    Fendrake::UnInitialize();
}

UiMachine::UiMachine(const std::string& profile, ETier) : m_profile(profile)
{
    const std::filesystem::path source = std::filesystem::path(PRINTER_FIXTURES) / "machines" / profile;
    std::error_code error;
    if (!std::filesystem::is_directory(source, error))
    {
        ADD_FAILURE() << "no machine profile " << source.string();
        return;
    }
    std::filesystem::create_directories(settingsFolder(), error);
    std::filesystem::copy(source, uiMachine_startFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        ADD_FAILURE() << "the machine profile " << profile << " was not copied: " << error.message();
    reloadSettings();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

UiMachine::~UiMachine()
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
}

void UiMachine::status(EFallowmere status)
{
    PS_Helper::Fallowmere_Test_Set(status);
}
} // namespace UiTestKit
