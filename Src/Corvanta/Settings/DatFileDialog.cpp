/*
 * Asks the operator for a settings file path and completes a path with the dat extension. The two
 * functions are independent: Pick returns the path as chosen and does not append anything.
 */
#include "DatFileDialog.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "FileDialog.h"
#include "FileHelper.h"
#include "GC_Helper.h"

bool DatFileDialog::Pick(HWND__* owner, bool save, const std::wstring& initialName, std::wstring& path, bool& picked)
{
    KLOG_SCOPE();
    FileDialog dialog;
    dialog.hwndOwner(owner);
    dialog.file_filter().filter_add(L"Data Files", {L"dat"});
    dialog.file_filter().filter_add(L"All Files", {L"*"});
    dialog.init_full_dir(GC_Helper::GeneralConfig().PreviousFilePath());
    dialog.init_file_name(initialName);
    if (save)
        dialog.mode(FileDialog::EDialogMode::Save);
    // Cleared first, so an old value in the caller's string cannot pass for a choice.
    path.clear();
    picked = dialog.Show(path);
    if (picked && path.empty())
    {
        KLOG(Error) << "failure: the dialog gave an empty path";
        return false;
    }
    return true;
}

// Appends and never replaces: "a.DAT" stays, "a" becomes "a.dat" and "a.txt" becomes "a.txt.dat".
std::wstring DatFileDialog::WithDatExtension(const std::wstring& path)
{
    std::wstring extension = FileHelper::wide_path_get(FileHelper::fs_path(path).extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return extension == L".dat" ? path : path + L".dat";
}
