/*
 * Puts a test on a chosen machine profile. The constructor copies the profile's folder into the
 * start folder, has the settings stores read it, runs the optional set-up step, then starts the
 * stack through the installed hooks or sets the printer status to Ready. The destructor releases a
 * stack that came up and sets the status to Offline. The hooks sit in one variable shared by all
 * machines, so they must be installed before a stack-tier machine is made.
 */
#include "UiMachine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BLW_Helper.h"
#include "CSerialize_PrinterProperty.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"

namespace UiTestKit
{
namespace
{
UiMachine::SStackHooks g_uiMachineStack;

std::filesystem::path uiMachine_startFolder()
{
    return FileHelper::fs_path(BLW_Helper::StartFolder_Get());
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

bool UiMachine::Boards_Set(const SBoards& boards)
{
    // A copy of the whole section is edited and stored back, so a field left unset keeps what the
    // store held.
    SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
    if (boards.mainBoard)
        board.MainBoardType = static_cast<EMainBoardType>(*boards.mainBoard);
    if (boards.headBoard)
        board.HeadBoardType = static_cast<EHeadBoardType>(*boards.headBoard);
    if (boards.heads)
        board.HeadNums = *boards.heads;
    if (boards.dividedWave)
        board.DividWaveMode = *boards.dividedWave;
    if (!GC_Helper::PrinterProperty().Board_Set(board, true))
    {
        ADD_FAILURE() << "the board section was not stored";
        return false;
    }
    return true;
}

UiMachine::UiMachine(const std::string& profile, ETier tier) : UiMachine(profile, tier, {})
{
}

UiMachine::UiMachine(const std::string& profile, ETier tier, const std::function<void()>& setUp) : m_profile(profile)
{
    const std::filesystem::path source = std::filesystem::path(PRINTER_FIXTURES) / "machines" / profile;
    std::error_code error;
    if (!std::filesystem::is_directory(source, error))
    {
        ADD_FAILURE() << "no machine profile " << source.string();
        return;
    }
    std::filesystem::create_directories(settingsFolder(), error);
    // Files of the same name are overwritten; files the profile does not have stay in the start
    // folder.
    std::filesystem::copy(source, uiMachine_startFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        ADD_FAILURE() << "the machine profile " << profile << " was not copied: " << error.message();
    reloadSettings();
    if (setUp)
        setUp();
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
        // Returns before the Ready override below, which would hide the status the stack itself
        // reached.
        return;
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
}

UiMachine::~UiMachine()
{
    // A failed start leaves m_stackUp false, so no release is called for it here.
    if (m_stackUp && g_uiMachineStack.release)
        g_uiMachineStack.release();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
}

void UiMachine::status(EFallowmere status)
{
    PS_Helper::Fallowmere_Test_Set(status);
}
} // namespace UiTestKit
