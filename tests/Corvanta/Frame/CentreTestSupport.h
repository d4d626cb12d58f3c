#pragma once
// The main window with its centre on a settings machine, the job list and the holding queue standing
// for the queue thread, RIP files in the test's own folders and the small look-ups the centre's tests
// share.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"

class File_TaskManagerUI;
class MainWnd_Center;
class PrintElement_Base;
class PrintTaskListUI;
class Print_TaskManagerUI;
class TaskManagerUI;

namespace centretest
{
// Writes a complete RIP file (a raster of the machine's default shape); cut bytes short of its end.
// Its time is set back as File_Settle does.
std::wstring RipFile_Write(const std::filesystem::path& path, int64_t cut = 0);
// Sets the file's modification time ten seconds back: a copy that ended a while ago, which the
// hot-folder search judges (it passes over files changed within two seconds).
void File_Settle(const std::filesystem::path& path);
// The folder of the test's job files below the start folder (created).
std::filesystem::path JobsFolder();
// The job's RIP file.
std::wstring File_Of(const std::shared_ptr<PrintElement_Base>& job);
// The names of the page controls in the content area, in order.
std::vector<std::wstring> Content_Names(MainWnd_Center* centre);
// A bus payload of a path: UTF-16LE without terminator.
std::vector<unsigned char> Path_Payload(const std::wstring& path);

class CentreTest : public corvantatest::FrameTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The window of the profile with the job list and the holding queue up.
    MainFrameWnd* Open(const std::string& profile = "usb3-default");
    MainWnd_Center* centre() const;
    Print_TaskManagerUI* printPage() const;
    TaskManagerUI* column() const;
    PrintTaskListUI* taskList() const;
    File_TaskManagerUI* filePage() const;
    // Posts a bus message with a path and waits until the main window handled it.
    void Post_And_Wait(EBrannochId id, const std::wstring& path);

    bool m_osmiralUp = false;
};
} // namespace centretest
