#pragma once
// Helpers the front end takes from the operating system: its own program name, the desktop
// folder and size, the disk roots, hidden files, sub-folders and the installed fonts. Desktop
// size and fonts need the screen and come from the installed UI services (IUiServices.h).
#include <string>
#include <vector>

class StaticHelper_Win
{
public:
    // The running program's file: its bare name for fullPath false, its absolute path for true.
    static bool CurrentProcessName_get(std::wstring& name, bool fullPath);

    // "Desktop" below the user's home folder; false when no home folder is known.
    static bool DeskTopPath_get(std::wstring& path);
    // Size of the primary screen in pixels (0 and 0 with false when it is not known).
    static bool DesktopSize(int& width, int& height);
    // "/" and then every mounted disk below /media, /mnt and /run/media, in mount order.
    static bool DiskRootDirList_get(std::vector<std::wstring>& roots);
    // True when the last component of the path starts with "." ("." and ".." excepted).
    static bool FileOrFolder_Is_Hidden(const std::wstring& path);
    // True when the folder holds a folder (a link to one counts); hidden ones only with
    // includeHidden. False for a folder that cannot be read.
    static bool has_sub_folder(const std::wstring& path, bool includeHidden);
    // Family names of the installed fonts.
    static bool FontNameList_get(std::vector<std::wstring>& names);
    // Opens the folder in the desktop's file manager: starts "xdg-open" with the path as one argument
    // (no shell; a path starting with "-" is passed as "./" + path, so it is never read as an option),
    // does not wait for it, and reaps it once it ends. False with "failure" when it cannot be started
    // (no "xdg-open" on the path).
    static bool Folder_Open(const std::wstring& path);

    // The single-instance lock of a program: "<lockName>.lock" in $XDG_RUNTIME_DIR, else in the start
    // folder. Taking it (flock, not blocking) writes this process's pid into it; fd stays open for the
    // process's life. False when another process holds it or the file cannot be opened.
    static std::wstring InstanceLock_Path(const std::wstring& lockName);
    static bool InstanceLock_Take(const std::wstring& lockName, int& fd);
    // Ends the running copy of the program named (its bare file name): only the process whose pid the
    // lock "<stem of name>.lock" names while that lock is held, and only when that process runs this
    // very program file and is not the caller. It is asked with SIGTERM; with wait, this returns once
    // it has gone, at most 10 s later. True when nothing was to be ended or it ended.
    static bool KillProcessEx(const std::wstring& name, bool wait);

    // Test hook: the mount table DiskRootDirList_get reads (empty: the process's own).
    static void MountTable_set(const std::string& path);
    // Test hooks: with set, DiskRootDirList_get answers roots as they are (no "/" put first) and
    // DeskTopPath_get answers path, an empty path meaning no desktop ("failure"); set false returns
    // both to the system's answer.
    static void DiskRootDirList_Test_Set(const std::vector<std::wstring>& roots, bool set = true);
    static void DeskTopPath_Test_Set(const std::wstring& path, bool set = true);
    // Test hook: while on, Folder_Open starts nothing and keeps the argument vector it would have
    // started (true); off forgets the calls.
    static void Folder_Open_Test_Record(bool on);
    static std::vector<std::vector<std::string>> Folder_Open_Test_Calls();
};
