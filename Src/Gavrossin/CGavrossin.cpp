/*
 * Decides whether another process holds a name by trying, without waiting, to lock a file whose
 * path is derived from that name. A lock that is won moves into a static map and stays held there
 * until the process ends. One mutex covers the lookup, the attempt and the insertion, so two
 * threads asking for the same name cannot compete with each other.
 */
#include "CGavrossin.h"

#include <QLockFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"

namespace
{
// The locks this process holds, one per name, until it ends.
std::mutex g_gavrossinLocksMutex;
std::map<std::wstring, std::unique_ptr<QLockFile>>& Gavrossin_Locks()
{
    static std::map<std::wstring, std::unique_ptr<QLockFile>> locks;
    return locks;
}

std::string Gavrossin_FileName(const std::wstring& name)
{
    const QByteArray utf8 = QString::fromStdWString(name).toUtf8();
    std::string out;
    for (const char c : utf8)
    {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_' || byte == '-')
        {
            out += static_cast<char>(byte);
        }
        else
        {
            // Room for '%', two hexadecimal digits and the terminating zero: a space becomes
            // "%20", so "a b" gives "a%20b.lock".
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        }
    }
    return out + ".lock";
}
} // namespace

std::wstring CGavrossin::LockFilePath_Get(const std::wstring& name)
{
    std::filesystem::path folder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0')
        folder = runtime;
    else
        folder = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get());
    return FileHelper::wide_path_get(folder / Gavrossin_FileName(name));
}

bool CGavrossin::exist_previous_instance(const std::wstring& name)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(g_gavrossinLocksMutex);
    auto& locks = Gavrossin_Locks();
    // Looked up before locking: a second QLockFile on the same path would meet this process's own
    // lock and report it as another instance.
    if (locks.count(name) != 0)
        return false;
    auto file = std::make_unique<QLockFile>(QString::fromStdWString(LockFilePath_Get(name)));
    // Only a dead holder makes the lock stale, never its age.
    file->setStaleLockTime(0);
    if (file->tryLock(0))
    {
        locks.emplace(name, std::move(file));
        return false;
    }
    if (file->error() == QLockFile::LockFailedError)
        return true;
    // The folder refuses the file: nothing tells of another instance, so this one may run.
    KLOG(Error) << "failure: lock file " << QString::fromStdWString(LockFilePath_Get(name)).toStdString() << ", error " << static_cast<int>(file->error());
    return false;
}
