#pragma once
// What the platform helpers need of the screen: the desktop size, the installed font families and
// a modal file dialog. The UI layer installs its implementation when it starts (the test kit a
// scripted one); without one these calls fail with "failure" in the log.
#include <string>
#include <vector>

struct HWND__;

class FileDialogFilter;

// One file dialog as the caller set it up.
struct SFileDialogSetUp
{
    HWND__* owner = nullptr;  // window that stays disabled while the dialog is open, or null
    bool save = false;        // save dialog (asks before overwriting), else an open dialog
    std::wstring folder;      // existing folder to start in, or empty
    std::wstring fileName;    // proposed file name, or empty
    const FileDialogFilter* filter = nullptr;  // never null when the dialog is shown
};

class IUiServices
{
public:
    virtual ~IUiServices() = default;

    // Size of the primary screen in pixels; false when it is not known.
    virtual bool DesktopSize(int& width, int& height) = 0;
    // Family names of the fonts the UI can show, in the order the font system lists them.
    virtual bool FontNameList_get(std::vector<std::wstring>& names) = 0;
    // Runs the dialog modally on the UI thread; true with the chosen path, false when cancelled.
    virtual bool FileDialog_Show(const SFileDialogSetUp& request, std::wstring& path) = 0;

    // The implementation in use (null: none). The installer keeps it alive until it installs
    // another one or null.
    static void Install(IUiServices* services);
    static IUiServices* Installed();
};
