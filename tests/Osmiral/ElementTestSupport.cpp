/*
 * Resets the settings state around each test and builds job records from raster files that
 * Job_Write puts on disk first.
 */
#include "ElementTestSupport.h"

#include <filesystem>

#include "Belcaster.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PS_Helper.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"

namespace elementtest
{
void CJobListTest::SetUp()
{
    // The folder is emptied before the store reloads, and both come before Initialize, so nothing
    // from an earlier test is loaded.
    Belcaster::UnInitialize();
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Belcaster::Initialize());
}

void CJobListTest::TearDown()
{
    Belcaster::UnInitialize();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    GC_Helper::Store_Reload();
}

std::wstring Job_Write(const std::string& name)
{
    rastertest::SRasterShape shape;
    // 18 bytes are 144 bits, two for each of the 72 of width.
    shape.width = 72;
    shape.bytesPerLine = 18;
    shape.height = 6;
    const std::filesystem::path path = settingstest::StartFolder() / name;
    // For "jobs/a.prt" this makes "jobs"; folders that already exist are no error.
    std::filesystem::create_directories(path.parent_path());
    rastertest::File_Write(path, rastertest::File_Make(shape));
    return FileHelper::wide_path_get(path);
}

std::shared_ptr<JobInformation> Record_Make(const std::string& name)
{
    auto record = std::make_shared<JobInformation>();
    // The file is written before Initialize runs and stays on disk when the record refuses it.
    if (!record->Initialize(Job_Write(name)))
        return nullptr;
    return record;
}

std::string JobFile_Read()
{
    return settingstest::File_Read(settingstest::SettingsFolder() / "JobInformation.xml");
}
} // namespace elementtest
