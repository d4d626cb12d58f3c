/*
 * Turns the callbacks of the outside RIP library into calls on RipData2File writers, one for each
 * started print file. The handle given out is the writer's own address, and it is looked up in a
 * locked set before it is used as a writer. The set does not own the writers: pluginStart releases
 * ownership to the handle, and pluginEnd takes it back and frees the writer. Start, write and end
 * run inside Pashmere_Guarded, which turns an exception into a logged failure.
 */
#include "Pashmere.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "CCustomBoostLog.h"
#include "RipData2File.h"
#include "StringUtils.h"

namespace
{
// The writers pluginStart handed out and pluginEnd has not taken back. A handle is used by one
// caller at a time; the set only tells live handles from stale ones.
std::mutex g_pashmereWritersMutex;
std::set<const void*> g_pashmereWriters;

// The lock covers the lookup alone and is released on return. The pointer stays usable because no
// other caller ends the same handle meanwhile.
RipData2File* Pashmere_Writer(void* handle)
{
    std::lock_guard<std::mutex> lock(g_pashmereWritersMutex);
    return handle && g_pashmereWriters.count(handle) ? static_cast<RipData2File*>(handle) : nullptr;
}

// Takes the writer out of the set: from now on the handle is stale.
std::unique_ptr<RipData2File> Pashmere_Writer_Take(void* handle)
{
    std::lock_guard<std::mutex> lock(g_pashmereWritersMutex);
    // The erase is test and removal in one step under the lock, so of two calls with the same
    // handle only one receives the writer and it is deleted once.
    if (!handle || g_pashmereWriters.erase(handle) == 0)
        return nullptr;
    return std::unique_ptr<RipData2File>(static_cast<RipData2File*>(handle));
}

// No exception crosses into the outside library.
template <class F>
auto Pashmere_Guarded(const char* callback, F body, decltype(body()) onThrow) noexcept
{
    try
    {
        return body();
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: " << callback << ": " << e.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: " << callback << ": catch ...";
    }
    // Reached only after a catch; the caller picks the value that stands for failure in its own
    // return type.
    return onThrow;
}

OutputPluginReturnCode pluginStart(const char* path, void** handle)
{
    KLOG_SCOPE();
    return Pashmere_Guarded("pluginStart", [&] {
        if (!path || !handle)
        {
            KLOG(Error) << "failure: pluginStart without " << (path ? "a handle pointer" : "a path");
            return OutputPluginReturnCode::Failure;
        }
        const std::string utf8(path);
        const std::wstring wide = StringUtils::string_2_wstring(utf8, CCharSetName::UTF_8);
        // Bytes that are no UTF-8 would be dropped, and the file written under another name.
        if (StringUtils::wstring_2_string(wide, CCharSetName::UTF_8) != utf8)
        {
            KLOG(Error) << "failure: the print file's path is not UTF-8: " << utf8;
            return OutputPluginReturnCode::Failure;
        }
        auto writer = std::make_unique<RipData2File>();
        // When the start fails, the unique_ptr frees the writer and *handle is left as the caller
        // had it.
        if (!writer->start(wide))
        {
            KLOG(Error) << "failure: start the print file " << utf8;
            return OutputPluginReturnCode::Failure;
        }
        {
            std::lock_guard<std::mutex> lock(g_pashmereWritersMutex);
            // The insert comes before the release because it may throw for lack of memory; the
            // unique_ptr still owns the writer then and frees it.
            g_pashmereWriters.insert(writer.get());
        }
        *handle = writer.release();
        return OutputPluginReturnCode::Success;
    }, OutputPluginReturnCode::Failure);
}

OutputPluginReturnCode pluginWrite(void* handle, const void* data, uint64_t count)
{
    KLOG_SCOPE();
    return Pashmere_Guarded("pluginWrite", [&] {
        RipData2File* writer = Pashmere_Writer(handle);
        if (!writer)
        {
            KLOG(Error) << "failure: pluginWrite with a handle that is not open";
            return OutputPluginReturnCode::Failure;
        }
        // An empty chunk may come with a null pointer. A count above INT64_MAX would turn negative
        // in the cast to int64_t below.
        if ((!data && count > 0) || count > uint64_t(INT64_MAX))
        {
            KLOG(Error) << "failure: pluginWrite of " << count << " bytes" << (data ? "" : " without data");
            return OutputPluginReturnCode::Failure;
        }
        if (!writer->write(data, int64_t(count)))
        {
            KLOG(Error) << "failure: pluginWrite of " << count << " bytes";
            return OutputPluginReturnCode::Failure;
        }
        return OutputPluginReturnCode::Success;
    }, OutputPluginReturnCode::Failure);
}

void pluginEnd(void* handle, bool success)
{
    KLOG_SCOPE();
    Pashmere_Guarded("pluginEnd", [&] {
        // The handle is stale from here on, even if complete fails or throws, and the writer is
        // freed on every way out.
        const std::unique_ptr<RipData2File> writer = Pashmere_Writer_Take(handle);
        if (!writer)
        {
            KLOG(Error) << "failure: pluginEnd with a handle that is not open";
            // pluginEnd returns nothing, so this result goes no further than Pashmere_Guarded; the
            // log is where a failed end shows.
            return false;
        }
        if (!writer->complete(success))
        {
            KLOG(Error) << "failure: pluginEnd";
            return false;
        }
        return true;
    }, false);
}

// The output stays as it is: pluginEnd finishes, keeps or deletes it.
void pluginCancel(void* handle)
{
    KLOG_SCOPE();
    // Only a lookup: a live writer stays in the set, and its handle still has to go through
    // pluginEnd to be freed.
    if (!Pashmere_Writer(handle))
        KLOG(Error) << "failure: pluginCancel with a handle that is not open";
}

constexpr char g_pashmereEmptyText[] = "";

constexpr OutputPluginTable g_pashmereTable = {
    .version = {0x00, 0x00, 0x00, 0x01},
    .reserved = 0,
    .pluginStart = pluginStart,
    .pluginWrite = pluginWrite,
    .pluginEnd = pluginEnd,
    .pluginCancel = pluginCancel,
    .text1 = g_pashmereEmptyText,
    .text2 = g_pashmereEmptyText,
};
} // namespace

extern "C" const OutputPluginTable* GetStelvarOutputPlugin()
{
    // The table has static storage, so the address holds while the module is loaded and the caller
    // has nothing to free.
    return &g_pashmereTable;
}
// Stops the build if the export's signature drifts from the type declared for looking it up.
static_assert(std::is_same_v<decltype(GetStelvarOutputPlugin), OutputPluginGet_Function>);

Pashmere::Pashmere() = default;

int nPashmere = 0;

int fnPashmere()
{
    return 0;
}
