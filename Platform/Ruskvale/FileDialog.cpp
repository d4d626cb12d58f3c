#include "FileDialog.h"

#include <exception>
#include <system_error>

#include "CCustomBoostLog.h"
#include "IUiServices.h"
#include "RuskvalePath_p.h"

bool FileDialogFilter::filter_add(const std::wstring& name, const std::vector<std::wstring>& patterns)
{
    KLOG_SCOPE();
    bool patternsUsable = !patterns.empty();
    for (const std::wstring& pattern : patterns)
        patternsUsable = patternsUsable && !pattern.empty();
    if (name.empty() || !patternsUsable)
    {
        KLOG(Error) << "failure: a file filter needs a name and non-empty patterns (" << patterns.size() << " given)";
        return false;
    }
    m_filters.push_back({name, patterns});
    return true;
}

bool FileDialogFilter::filter_add_all_type()
{
    return filter_add(L"All Files", {L"*"});
}

std::wstring FileDialogFilter::pattern_glob(const std::wstring& pattern)
{
    if (pattern.find_first_of(L"*?") != std::wstring::npos)
        return pattern;
    return L"*." + (pattern.starts_with(L'.') ? pattern.substr(1) : pattern);
}

std::wstring FileDialogFilter::filter_text() const
{
    std::wstring text;
    for (const SFilter& filter : m_filters)
    {
        if (!text.empty())
            text += L";;";
        text += filter.name + L" (";
        for (size_t i = 0; i < filter.patterns.size(); ++i)
            text += (i ? L" " : L"") + pattern_glob(filter.patterns[i]);
        text += L")";
    }
    return text;
}

std::wstring FileDialog::start_folder() const
{
    if (m_folder.empty())
        return {};
    std::error_code error;
    std::filesystem::path folder = ruskvale_detail::Path_from_Wide(m_folder);
    // A remembered file, or a folder removed since, starts in the nearest folder that exists.
    while (!folder.empty() && !std::filesystem::is_directory(folder, error))
    {
        const std::filesystem::path parent = folder.parent_path();
        if (parent == folder)
            return {};
        folder = parent;
    }
    return ruskvale_detail::Path_2_Wide(folder);
}

bool FileDialog::Show(std::wstring& path)
{
    KLOG_SCOPE();
    IUiServices* services = IUiServices::Installed();
    if (!services)
    {
        KLOG(Error) << "failure: no UI services installed to show a file dialog";
        return false;
    }
    SFileDialogSetUp request;
    request.owner = m_owner;
    request.save = m_mode == EDialogMode::Save;
    request.folder = start_folder();
    request.fileName = m_fileName;
    request.filter = &m_filter;
    try
    {
        std::wstring chosen;
        if (!services->FileDialog_Show(request, chosen))
            return false;
        path = chosen;
        return true;
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: file dialog: " << e.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: file dialog";
    }
    return false;
}
