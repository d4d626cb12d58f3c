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
UiMachine::SStackHooks g_uiMachineStack;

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
    // In place of a release: a running stack's threads may hold the objects of the last read.
    Fendrake::Reload();
}

void UiMachine::StackHooks_Set(const SStackHooks& hooks)
{
    g_uiMachineStack = hooks;
}

UiMachine::UiMachine(const std::string& profile, ETier tier) : m_profile(profile)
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
    if (tier == ETier::Stack)
    {
        if (!g_uiMachineStack.start)
        {
            ADD_FAILURE() << "the stack tier needs UiMachineStack_Install()";
            return;
        }
        m_stackUp = g_uiMachineStack.start(profile);
        if (!m_stackUp)
            ADD_FAILURE() << "the stack did not come up to Ready on " << profile;
        return;
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

UiMachine::~UiMachine()
{
    if (m_stackUp && g_uiMachineStack.release)
        g_uiMachineStack.release();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
}

void UiMachine::status(EFallowmere status)
{
    PS_Helper::Fallowmere_Test_Set(status);
}
} // namespace UiTestKit
