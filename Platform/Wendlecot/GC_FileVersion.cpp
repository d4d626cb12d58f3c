// The version numbers of configuration files, one record per folder:
//   <FileVersion><File><Name>a.xml</Name><Version>3</Version><Version>5</Version></File>...</FileVersion>
// Names are the files' own names (UTF-8), compared exactly.
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "GC_Helper.h"

namespace
{
namespace GC_FileVersion_pt = boost::property_tree;

// The folder is taken as UTF-8 bytes, whatever the system's code page, so names outside ASCII
// reach the right directory.
std::filesystem::path GC_FileVersion_RecordPath(const std::string& folder)
{
    return std::filesystem::u8path(folder) / "FileVersion.xml";
}

// Both public methods test the name here before they touch the record; an empty name, one with
// either slash, "." and ".." are refused.
bool GC_FileVersion_NameOk(const std::string& fileName)
{
    return !fileName.empty() && fileName.find_first_of("/\\") == std::string::npos && fileName != "." &&
           fileName != "..";
}

// The folder's record; a folder without one has an empty record. False for a record that does not read.
bool GC_FileVersion_Read(const std::filesystem::path& file, GC_FileVersion_pt::ptree& root)
{
    std::error_code error;
    // A missing file leaves the error code clear, so this returns true with the tree empty; a
    // status that cannot be determined sets it and returns false.
    if (!std::filesystem::exists(file, error))
        return !error;
    try
    {
        GC_FileVersion_pt::read_xml(file.string(), root);
        return true;
    }
    catch (const std::exception& reason)
    {
        KLOG(Error) << "failure: " << reason.what();
        return false;
    }
}
} // namespace

bool GC_Helper::FileVersion_Get_Max(const std::string& folder, const std::string& fileName, int& version)
{
    KLOG_SCOPE();
    GC_FileVersion_pt::ptree root;
    if (!GC_FileVersion_NameOk(fileName) || !GC_FileVersion_Read(GC_FileVersion_RecordPath(folder), root))
    {
        KLOG(Error) << "failure: no version record of \"" << fileName << "\" in \"" << folder << "\"";
        return false;
    }
    bool found = false;
    int highest = 0;
    try
    {
        // The conditional yields a temporary tree (a copy, or an empty one without the root
        // element), which the loop keeps alive while it runs.
        const auto files = root.get_child_optional("FileVersion");
        for (const auto& [tag, file] : files ? *files : GC_FileVersion_pt::ptree())
        {
            // The search goes on after a match, so the versions of several entries with the same
            // name count together.
            if (tag != "File" || file.get<std::string>("Name", "") != fileName)
                continue;
            for (const auto& [key, value] : file)
            {
                if (key != "Version")
                    continue;
                const std::string& text = value.data();
                int number = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
                // The whole text must be consumed: "3a" parses as 3 but stops early, and an empty
                // or overflowing text sets the error. One such value fails the query even if
                // others are valid.
                if (error != std::errc() || end != text.data() + text.size())
                    throw std::invalid_argument("version \"" + text + "\" is no number");
                // The first number is taken as it is, not compared with the initial 0, so a lone
                // -2 gives -2.
                highest = found ? std::max(highest, number) : number;
                found = true;
            }
        }
    }
    catch (const std::exception& reason)
    {
        KLOG(Error) << "failure: " << reason.what();
        return false;
    }
    if (!found)
    {
        KLOG(Error) << "failure: no version held for \"" << fileName << "\"";
        return false;
    }
    // The caller's variable is assigned only here; each failure above leaves it as it was.
    version = highest;
    return true;
}

bool GC_Helper::FileVersion_Set(const std::string& folder, const std::string& fileName, int version)
{
    KLOG_SCOPE();
    std::error_code error;
    const std::filesystem::path record = GC_FileVersion_RecordPath(folder);
    GC_FileVersion_pt::ptree root;
    // An unreadable record ends the call here, so it is not overwritten by a tree that lacks its
    // entries.
    if (!GC_FileVersion_NameOk(fileName) || version < 0 ||
        !std::filesystem::is_directory(std::filesystem::u8path(folder), error) || !GC_FileVersion_Read(record, root))
    {
        KLOG(Error) << "failure: version " << version << " of \"" << fileName << "\" in \"" << folder << "\"";
        return false;
    }
    auto existing = root.get_child_optional("FileVersion");
    GC_FileVersion_pt::ptree& files = existing ? *existing : root.put_child("FileVersion", {});
    GC_FileVersion_pt::ptree* entry = nullptr;
    for (auto& [tag, file] : files)
    {
        // Without a break, the last of several entries with this name receives the version.
        if (tag == "File" && file.get<std::string>("Name", "") == fileName)
            entry = &file;
    }
    if (entry == nullptr)
    {
        entry = &files.add_child("File", {});
        entry->put("Name", fileName);
    }
    // add appends where put would replace the first Version: 3 and 5 followed by 4 are kept as 3,
    // 5, 4, and the highest stays 5.
    entry->add("Version", std::to_string(version));
    std::ostringstream text;
    GC_FileVersion_pt::write_xml(text, root, GC_FileVersion_pt::xml_writer_make_settings<std::string>(' ', 2));
    const std::string bytes = text.str();
    if (!FileHelper::write_file_atomic(FileHelper::wide_path_get(record), bytes.data(), bytes.size()))
    {
        KLOG(Error) << "failure: the version record was not written";
        return false;
    }
    return true;
}
