#pragma once
// The print task list's tests: raster files in the test's own folder, the list in a host window with
// a spy standing for the print panel on its action 1, and row and key helpers.
#include <memory>
#include <string>
#include <vector>

class PrintElement_Base;
class PrintTaskItemUI;
class PrintTaskListUI;

namespace UiTestKit
{
class HostWindow;
}

namespace printtasktest
{
// Writes a raster file of the machine's default shape (720 x 600 dpi, 4 colours, 2 bits) under the
// jobs folder and gives its path.
std::wstring RasterFile_Write(const std::string& name, int widthPx = 720, int heightPx = 600);
// The job's RIP file.
std::wstring File_Of(const std::shared_ptr<PrintElement_Base>& job);
// Adds a job for a new raster file of that name to the process's job list; null (a test failure) when
// refused.
std::shared_ptr<PrintElement_Base> Job_Add(const std::string& name);

// Stands for the print panel: every job that came with action 1.
struct SOwnerSpy
{
    std::vector<std::shared_ptr<PrintElement_Base>> jobs;
    void connect(PrintTaskListUI* list);
};

// Ctrl and Shift as GetKeyState reports them while set; both up again on destruction.
class CKeysHeld
{
public:
    CKeysHeld(bool control, bool shift);
    ~CKeysHeld();
    CKeysHeld(const CKeysHeld&) = delete;
    CKeysHeld& operator=(const CKeysHeld&) = delete;
};

// The rows top to bottom: their file names, and the indices of the selected ones.
std::vector<std::wstring> Rows_Names(PrintTaskListUI* list);
std::vector<int> Rows_Selected(PrintTaskListUI* list);
} // namespace printtasktest
