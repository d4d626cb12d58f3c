#include "PrintTaskTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FileHelper.h"
#include "JobInformation.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "RasterTestFile.h"
#include "UIServices.h"
#include "UIControls.h"
#include "UiMachine.h"

namespace fs = std::filesystem;

namespace printtasktest
{
std::wstring RasterFile_Write(const std::string& name, int widthPx, int heightPx)
{
    rastertest::SRasterShape shape;
    shape.width = widthPx;
    shape.height = heightPx;
    shape.bytesPerLine = (widthPx * shape.bitsPerPixel + 7) / 8;
    const fs::path path = fs::path(UiTestKit::UiMachine::settingsFolder()).parent_path() / "jobs" / name;
    fs::create_directories(path.parent_path());
    rastertest::File_Write(path, rastertest::File_Make(shape));
    return FileHelper::wide_path_get(path);
}

std::wstring File_Of(const std::shared_ptr<PrintElement_Base>& job)
{
    const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
    return element && element->JobInformation_Get() ? element->JobInformation_Get()->JobFileFullPath() : std::wstring();
}

std::shared_ptr<PrintElement_Base> Job_Add(const std::string& name)
{
    std::shared_ptr<PrintElement_Base> job;
    if (!Osmiral::PrintElementManager_get().PrintElement_Add(RasterFile_Write(name), job) || !job)
    {
        ADD_FAILURE() << "the job list refuses " << name;
        return nullptr;
    }
    return job;
}

void SOwnerSpy::connect(PrintTaskListUI* list)
{
    list->connect_RunAction([this](int action, PrintTaskListUI*, const std::shared_ptr<PrintElement_Base>& job) {
        EXPECT_EQ(action, 1);
        jobs.push_back(job);
        return true;
    });
}

CKeysHeld::CKeysHeld(bool control, bool shift)
{
    DuiLib::TestHooks::KeyState_Override([control, shift](int key) -> short {
        const bool down = (key == VK_CONTROL && control) || (key == VK_SHIFT && shift);
        return down ? static_cast<short>(0x8000) : 0;
    });
}

CKeysHeld::~CKeysHeld()
{
    DuiLib::TestHooks::KeyState_Override(nullptr);
}

std::vector<std::wstring> Rows_Names(PrintTaskListUI* list)
{
    std::vector<std::wstring> names;
    for (PrintTaskItemUI* row : list->rows_get())
        names.push_back(row->FileName_Get()->GetText().str());
    return names;
}

std::vector<int> Rows_Selected(PrintTaskListUI* list)
{
    std::vector<int> selected;
    const std::vector<PrintTaskItemUI*> rows = list->rows_get();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i]->selected())
            selected.push_back(static_cast<int>(i));
    }
    return selected;
}
} // namespace printtasktest
