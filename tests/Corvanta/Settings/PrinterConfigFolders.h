#pragma once
// Head-board folders in the settings folder for the printer configuration page: A (printer types
// "Machine Data", PT_A2 and "machine data"; PT_A1 has no layout) and B (PT_B1); A in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CSerialize_HeadBoardName.h"
#include "Fendrake.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"

inline void PrinterConfigFolders_Seed()
{
    namespace fs = std::filesystem;
    const fs::path settings = UiTestKit::UiMachine::settingsFolder();
    fs::copy(fs::path(PRINTER_FIXTURES) / "fendrake" / "headboards", settings,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* type : {"Machine Data", "machine data"})
    {
        fs::create_directories(settings / "A" / type);
        fs::copy_file(settings / "A" / "PT_A2" / "ActualHeadLayout.xml", settings / "A" / type / "ActualHeadLayout.xml",
                      fs::copy_options::overwrite_existing);
    }
    std::ofstream(settings / "HeadBoardName.xml")
        << settingstest::SettingsXml("<HBName_Current>A</HBName_Current><HBName_Next></HBName_Next>");
    ASSERT_TRUE(Fendrake::HeadBoardName().Deserialize());
    UiTestKit::UiMachine::reloadSettings();
}
