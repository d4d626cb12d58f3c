#include "CentreTestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "Belcaster.h"
#include "BoostXmlSerialize_Base.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "JobInformation.h"
#include "MainWnd_Center.h"
#include "Osmiral.h"
#include "PrintElement_Job.h"
#include "Print_TaskManagerUI.h"
#include "RasterTestFile.h"
#include "TaskManagerUI.h"
#include "UiMachineQueue.h"

namespace fs = std::filesystem;

namespace centretest
{
std::wstring RipFile_Write(const fs::path& path, int64_t cut)
{
    rastertest::SRasterShape shape;
    shape.width = 720;
    shape.height = 600;
    shape.bytesPerLine = (shape.width * shape.bitsPerPixel + 7) / 8;
    fs::create_directories(path.parent_path());
    rastertest::File_Write(path, rastertest::File_Make(shape, cut));
    File_Settle(path);
    return FileHelper::wide_path_get(path);
}

void File_Settle(const fs::path& path)
{
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(10), error);
    EXPECT_FALSE(error) << error.message();
}

fs::path JobsFolder()
{
    const fs::path folder = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "jobs";
    fs::create_directories(folder);
    return folder;
}

std::wstring File_Of(const std::shared_ptr<PrintElement_Base>& job)
{
    const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
    return element && element->JobInformation_Get() ? element->JobInformation_Get()->JobFileFullPath() : std::wstring();
}

std::vector<std::wstring> Content_Names(MainWnd_Center* centre)
{
    std::vector<std::wstring> names;
    DuiLib::CContainerUI* content = centre->contentContainer();
    for (int i = 0; i < content->GetCount(); ++i)
        names.push_back(content->GetItemAt(i)->GetName().str());
    return names;
}

std::vector<unsigned char> Path_Payload(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    for (const wchar_t c : path)
    {
        bytes.push_back(static_cast<unsigned char>(c & 0xFF));
        bytes.push_back(static_cast<unsigned char>((c >> 8) & 0xFF));
    }
    return bytes;
}

void CentreTest::SetUp()
{
    CSerialize_LocalString::IdText_Set(true);
}

void CentreTest::TearDown()
{
    if (m_machine)
        m_machine->status(EFallowmere::Ready);
    corvantatest::FrameTest::TearDown();
    if (m_osmiralUp)
    {
        EXPECT_TRUE(Osmiral::UnInitialize());
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
    }
    CSerialize_LocalString::IdText_Set(false);
}

MainFrameWnd* CentreTest::Open(const std::string& profile)
{
    auto before = m_beforeCreate;
    m_beforeCreate = [this, before] {
        Belcaster::UnInitialize();
        EXPECT_TRUE(Belcaster::Initialize());
        pagetest::HoldingQueue_Install();
        EXPECT_TRUE(Osmiral::Initialize());
        m_osmiralUp = true;
        m_machine->status(EFallowmere::Ready);
        if (before)
            before();
    };
    return Frame_Open(profile);
}

MainWnd_Center* CentreTest::centre() const
{
    return m_frame ? m_frame->Center_Get() : nullptr;
}

Print_TaskManagerUI* CentreTest::printPage() const
{
    return centre() ? centre()->printPage() : nullptr;
}

TaskManagerUI* CentreTest::column() const
{
    return printPage() ? printPage()->taskManager() : nullptr;
}

PrintTaskListUI* CentreTest::taskList() const
{
    return column() ? column()->taskList() : nullptr;
}

File_TaskManagerUI* CentreTest::filePage() const
{
    return centre() ? centre()->filePage() : nullptr;
}

void CentreTest::Post_And_Wait(EBrannochId id, const std::wstring& path)
{
    const size_t before = m_frame->HandledIds_Get().size();
    const std::vector<unsigned char> payload = Path_Payload(path);
    ASSERT_TRUE(CM_Helper::post_message(id, payload.empty() ? nullptr : payload.data(), static_cast<int>(payload.size())));
    ASSERT_TRUE(UiTestKit::waitUntil([&] {
        const auto& ids = m_frame->HandledIds_Get();
        return ids.size() > before && std::find(ids.begin() + static_cast<long>(before), ids.end(), static_cast<int32_t>(id)) != ids.end();
    }, 60000));
}
} // namespace centretest
