#pragma once
// The file dialog of the settings files the pages export and import: "Data Files" (dat) and "All
// Files", started in the folder chosen last time, with a proposed name.
#include <string>

struct HWND__;

class DatFileDialog
{
public:
    DatFileDialog() = delete;

    // Shows the dialog (a save dialog when save); picked is false when the operator cancelled. False
    // ("failure") when a confirmed dialog gave an empty path.
    static bool Pick(HWND__* owner, bool save, const std::wstring& initialName, std::wstring& path, bool& picked);
    // The path with ".dat" appended unless its extension is ".dat" in any case.
    static std::wstring WithDatExtension(const std::wstring& path);
};
