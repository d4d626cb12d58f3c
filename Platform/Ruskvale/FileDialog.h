#pragma once
// The modal file dialog of the pages: filters, start folder, proposed name, open or save. The
// dialog itself is the installed UI services' (IUiServices.h); without them Show fails.
#include <string>
#include <vector>

struct HWND__;

class FileDialogFilter
{
public:
    struct SFilter
    {
        std::wstring name;
        std::vector<std::wstring> patterns;  // as given: "dat", ".dat", "*.dat" or "*"
    };

    // Adds a filter after the ones added before; false ("failure") for an empty name, no pattern
    // or an empty pattern.
    bool filter_add(const std::wstring& name, const std::vector<std::wstring>& patterns);
    // Adds "All Files" with the pattern "*".
    bool filter_add_all_type();

    const std::vector<SFilter>& filter_list() const { return m_filters; }
    // The file-name glob of a pattern: "dat" and ".dat" give "*.dat"; a pattern holding '*' or '?'
    // stays as it is.
    static std::wstring pattern_glob(const std::wstring& pattern);
    // Every filter as "name (glob glob)", joined by ";;"; empty without filters.
    std::wstring filter_text() const;

private:
    std::vector<SFilter> m_filters;
};

class FileDialog
{
public:
    enum class EDialogMode : int
    {
        Open = 1,
        Save = 2,
    };

    // Window that owns the dialog (disabled while it is open).
    void hwndOwner(HWND__* owner) { m_owner = owner; }
    FileDialogFilter& file_filter() { return m_filter; }
    // Folder to start in; a file path starts in its folder, a path that does not exist in its
    // nearest existing parent.
    void init_full_dir(const std::wstring& folder) { m_folder = folder; }
    void init_file_name(const std::wstring& name) { m_fileName = name; }
    // Open unless set.
    void mode(EDialogMode mode) { m_mode = mode; }

    // Shows the dialog modally: true with the chosen path, false when the operator cancelled it or
    // it could not be shown ("failure").
    bool Show(std::wstring& path);

    // The start folder Show passes on: the folder given, or its nearest existing parent folder.
    std::wstring start_folder() const;

private:
    HWND__* m_owner = nullptr;
    FileDialogFilter m_filter;
    std::wstring m_folder;
    std::wstring m_fileName;
    EDialogMode m_mode = EDialogMode::Open;
};
