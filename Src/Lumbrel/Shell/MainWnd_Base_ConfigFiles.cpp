// The main windows' settings-file tools: the two developer tools that keep a source tree's settings
// files in step (copy a reference file over every copy of it, strip the UTF-8 byte-order mark of the
// XML files), the configuration-file version page and the settings export and import.
#include <boost/filesystem.hpp>
#include "SettingImportExport_Control.h"

#include <cctype>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <locale>
#include <string>

#include "CCustomBoostLog.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "FileVersionControl.h"
#include "MainWnd_Base_Commands.h"
#include "PageRules.h"
#include "TolvUIHelper.h"

namespace
{
namespace fs = boost::filesystem;

const char MainWnd_Base_ConfigFiles_Bom[] = {'\xEF', '\xBB', '\xBF'};
constexpr int MainWnd_Base_ConfigFiles_BomLength = 3;
constexpr const char* MainWnd_Base_ConfigFiles_Xml = ".xml";

MainWnd_Base::SConfigFileTools& MainWnd_Base_ConfigFiles_Override()
{
    static MainWnd_Base::SConfigFileTools paths;
    return paths;
}

std::string MainWnd_Base_ConfigFiles_Lower(const std::string& text)
{
    std::string lower = text;
    const std::locale locale;
    for (char& c : lower)
        c = std::tolower(c, locale);
    return lower;
}

// One line per entry of the walk, as the developer reads it on the console.
void MainWnd_Base_ConfigFiles_Trace(const fs::directory_entry& entry)
{
    std::cout << entry.path() << (fs::is_directory(entry.status()) ? "is dir" : " is a file") << std::endl;
}

void MainWnd_Base_ConfigFiles_EntryError(const std::exception& error)
{
    KLOG(Error) << error.what();
    std::cerr << error.what() << std::endl;
}

// Copies the reference over the found file through a file beside it, so that the found file stays as
// it was when the copy cannot be made whole.
void MainWnd_Base_ConfigFiles_Replace(const fs::path& reference, const fs::path& target)
{
    fs::path temporary = target;
    temporary += ".copying";
    try
    {
        fs::copy_file(reference, temporary, fs::copy_options::overwrite_existing);
        fs::rename(temporary, target);
    }
    catch (const std::exception&)
    {
        boost::system::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

// Strips the byte-order mark of one XML file; false when the file cannot be read or written back.
bool MainWnd_Base_ConfigFiles_StripBom(const fs::path& file)
{
    KLOG_SCOPE();
    ExpandBuffer content;
    if (!FileHelper::file_2_buffer(FileHelper::wide_path_get(file.native()), content))
    {
        KLOG(Error) << "failure: " << file.string() << " is not read";
        return false;
    }
    if (content.m_validLen < MainWnd_Base_ConfigFiles_BomLength)
        return true;
    if (std::memcmp(content.m_buffer, MainWnd_Base_ConfigFiles_Bom, MainWnd_Base_ConfigFiles_BomLength) != 0)
        return true;
    const size_t rest = static_cast<size_t>(content.m_validLen - MainWnd_Base_ConfigFiles_BomLength);
    if (!FileHelper::write_file_atomic(FileHelper::wide_path_get(file.native()), content.m_buffer + MainWnd_Base_ConfigFiles_BomLength, rest))
    {
        KLOG(Error) << "failure: " << file.string() << " is not written";
        return false;
    }
    return true;
}
// Hands every file below the folder to the visitor, tracing each entry; an entry that fails is
// logged and passed over. False when the visitor stops the walk.
bool MainWnd_Base_ConfigFiles_Walk(const fs::path& folder, const std::function<bool(const fs::path&)>& visit)
{
    boost::system::error_code error;
    fs::recursive_directory_iterator walk(folder, error);
    const fs::recursive_directory_iterator end;
    while (!error && walk != end)
    {
        try
        {
            const fs::directory_entry& entry = *walk;
            MainWnd_Base_ConfigFiles_Trace(entry);
            if (!fs::is_directory(entry.status()) && !visit(entry.path()))
                return false;
        }
        catch (const std::exception& entryError)
        {
            MainWnd_Base_ConfigFiles_EntryError(entryError);
        }
        walk.increment(error);
    }
    // A folder that cannot be walked on is logged; the entries before it are done.
    if (error)
        KLOG(Error) << "failure: the walk stops: " << error.message();
    return true;
}
} // namespace

void MainWnd_Base::ConfigFileTools_Override(const SConfigFileTools& paths)
{
    MainWnd_Base_ConfigFiles_Override() = paths;
}

bool MainWnd_Base::m_action_CopyConfigFile_triggered()
{
    KLOG_SCOPE();
    SConfigFileTools paths = ConfigFileTools_Get();
    if (const SConfigFileTools& test = MainWnd_Base_ConfigFiles_Override(); !test.copyFolder.empty())
        paths = test;
    const fs::path reference(paths.copyReferenceFile);
    const fs::path folder(paths.copyFolder);
    boost::system::error_code error;
    if (!fs::is_directory(folder, error))
    {
        KLOG(Error) << "failure: no folder " << paths.copyFolder;
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    const std::string referenceName = MainWnd_Base_ConfigFiles_Lower(reference.filename().string());
    MainWnd_Base_ConfigFiles_Walk(folder, [&](const fs::path& file) {
        if (MainWnd_Base_ConfigFiles_Lower(file.filename().string()) == referenceName)
            MainWnd_Base_ConfigFiles_Replace(reference, file);
        return true;
    });
    TolvUIHelper::MsgBox_Success(this);
    return true;
}

void MainWnd_Base::m_action_DeleteUTF8Flag_triggered()
{
    KLOG_SCOPE();
    SConfigFileTools paths = ConfigFileTools_Get();
    if (const SConfigFileTools& test = MainWnd_Base_ConfigFiles_Override(); !test.deleteUtf8Folder.empty())
        paths = test;
    const fs::path folder(paths.deleteUtf8Folder);
    boost::system::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    // The first file that cannot be stripped ends the tool.
    MainWnd_Base_ConfigFiles_Walk(folder, [](const fs::path& file) {
        return MainWnd_Base_ConfigFiles_Lower(file.extension().string()) != MainWnd_Base_ConfigFiles_Xml ||
               MainWnd_Base_ConfigFiles_StripBom(file);
    });
}

bool MainWnd_Base::m_action_ConfigFileVersion_triggered()
{
    PageRules::Window_Open(new FileVersionControl(this), this);
    return true;
}

void MainWnd_Base::m_action_Setting_Current_2_File_triggered()
{
    SettingImportExport_Control::Setting_Current_2_File(this);
}

void MainWnd_Base::m_action_Setting_File_2_Current_triggered()
{
    SettingImportExport_Control::Setting_File_2_Current(this);
}
