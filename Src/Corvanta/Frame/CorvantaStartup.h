#pragma once
// The start-up rules of the program that do not need its process: the window title from the
// program's file, the skin folder of the UI style and the process locale.
#include <functional>
#include <string>

class CorvantaStartup
{
public:
    // The stem of a program path: after the last "\" or "/", cut before a ":" (an alternate stream)
    // and before the last "."; "." and ".." keep their dots. "Corvan" for an empty stem.
    static std::wstring Title_FromPath(const std::wstring& path);
    // "SkinRes/UIStyle_2" for style 2, "SkinRes/UIStyle_1" for any other.
    static std::wstring SkinFolder(int uiStyle);
    // The classic locale with the character-type category of the user's locale ("C.UTF-8" when the
    // user's cannot be made), made the global one. False when only the classic locale could be had.
    static bool Locale_Apply();
    // The release of the library stack once the main window is gone: the pages' workers and a
    // settings transfer still on the board are waited for first (each ends within the device
    // layers' time-outs), so that none meets a stack being torn down. The release's result.
    static bool Release_AfterMainWindow(const std::function<bool()>& release);
};
