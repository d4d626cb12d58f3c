/*
 * Copies the build's pictures into a start folder without replacing anything there. The first
 * failure ends the seeding with its reason, while pictures copied before it stay and remain
 * counted, so a second call goes on with those still lacking.
 */
#include "PipelinePictures.h"

#include <system_error>

namespace fs = std::filesystem;

namespace pipeline
{
fs::path Pictures_Folder()
{
    return fs::path(PRINTER_QT_IMAGES);
}

bool Pictures_Seed(const fs::path& start, int& added, std::string& error)
{
    added = 0;
    const fs::path from = Pictures_Folder();
    if (from.empty())
        return true;
    std::error_code failed;
    if (!fs::is_directory(from, failed))
    {
        error =
            "the Qt front end's pictures " + from.string() + " are missing (the build's QtImages target draws them)";
        return false;
    }
    const fs::path to = start / "AssemblyData" / "Image";
    fs::create_directories(to, failed);
    if (failed || !fs::is_directory(to, failed))
    {
        error = to.string() + ": " + (failed ? failed.message() : std::string("not a folder"));
        return false;
    }
    fs::directory_iterator picture(from, failed);
    // A failed increment also ends the loop, so the error is looked at again after it to tell a
    // broken listing from a finished one.
    for (; !failed && picture != fs::directory_iterator(); picture.increment(failed))
    {
        std::error_code kind;
        if (!picture->is_regular_file(kind))
            continue;
        const fs::path target = to / picture->path().filename();
        // Whatever lies there already, a file, a link or a folder, is the start folder's own.
        std::error_code there;
        // symlink_status does not follow links, so even a link whose target is gone counts as
        // present and is left alone.
        if (fs::exists(fs::symlink_status(target, there)))
            continue;
        std::error_code copied;
        if (!fs::copy_file(picture->path(), target, fs::copy_options::skip_existing, copied) || copied)
        {
            error = target.string() + ": " + (copied ? copied.message() : std::string("not copied"));
            return false;
        }
        ++added;
    }
    if (failed)
    {
        error = from.string() + ": " + failed.message();
        return false;
    }
    return true;
}
} // namespace pipeline
