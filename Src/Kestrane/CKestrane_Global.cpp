#include "CKestrane_Global.h"

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <cctype>
#include <cstring>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/log/attributes/current_thread_id.hpp>
#include <boost/log/attributes/named_scope.hpp>
#include <boost/log/attributes/timer.hpp>
#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/core/core.hpp>
#include <boost/log/expressions/formatters/named_scope.hpp>
#include <boost/log/expressions/formatters/stream.hpp>
#include <boost/log/expressions/message.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_file_backend.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/make_shared.hpp>

#include "BLW_Helper.h"
#include "KestraneLogger.h"
#include "KestranePath.h"
#include "Serialize_BoostLog.h"

namespace logging = boost::log;
namespace sinks = boost::log::sinks;
namespace fs = std::filesystem;

namespace
{
constexpr uint64_t DefaultRotationSize = 10ull * 1024 * 1024;
constexpr uint64_t CollectorMaxSize = 100ull * 1024 * 1024;
constexpr uint64_t CollectorMinFreeSpace = 100ull * 1024 * 1024;
constexpr uint32_t CollectorMaxFiles = 20;

// Non-null exactly while this library's sinks are installed.
CKestrane_Global* g_global = nullptr;
// boost.log frees its lazily created core at exit, in reverse order of creation like any static.
// When file logging is off at load, the core is first created after the exit-time release was
// registered and would be gone before the release runs. The release uses this reference instead,
// taken at load and never dropped, so the core outlives it whatever the order.
boost::shared_ptr<logging::core>* g_core = nullptr;
std::atomic<uint64_t> g_rotationSize{DefaultRotationSize};

// The channel a level writes to: every level but None, Info and Board is an Error.
std::string Channel_Name(ESeverityLevel level)
{
    const bool own = level == ESeverityLevel::None || level == ESeverityLevel::Info || level == ESeverityLevel::Board;
    return own ? SeverityLevel_Name(level) : "Error";
}

// Reads "BoostLog.xml" with its defaults; false when the read failed.
bool BoostLogSettings_Read(Serialize_BoostLog& settings)
{
    return settings.Deserialize();
}

// The innermost named scope as boost.log formats it: source file without folders, function name,
// line; "..." before it when outer scopes exist.
const logging::formatter& Scope_Formatter()
{
    namespace expr = logging::expressions;
    namespace kw = logging::keywords;
    static const logging::formatter formatter =
        expr::stream << expr::format_named_scope(kestrane::ScopeAttrName, kw::format = "[%F,%C,%l]", kw::depth = 1,
                                                 kw::iteration = expr::forward, kw::delimiter = "->",
                                                 kw::incomplete_marker = "...", kw::empty_marker = "");
    return formatter;
}

void Record_Format(const logging::record_view& record, logging::formatting_ostream& stream)
{
    if (auto time = logging::extract<boost::posix_time::ptime>("TimeStamp", record))
    {
        const auto& t = *time;
        if (!t.is_special())
        {
            const auto date = t.date();
            const auto day = t.time_of_day();
            // The fraction in microseconds, whatever the clock's resolution.
            const int64_t micro = day.fractional_seconds() * 1000000 / boost::posix_time::time_duration::ticks_per_second();
            char text[64];
            std::snprintf(text, sizeof(text), "%04d-%02d-%02d,%02d:%02d:%02d.%06lld ", static_cast<int>(date.year()),
                          static_cast<int>(date.month()), static_cast<int>(date.day()), static_cast<int>(day.hours()),
                          static_cast<int>(day.minutes()), static_cast<int>(day.seconds()), static_cast<long long>(micro));
            stream << text;
        }
    }
    stream << "[";
    if (auto id = logging::extract<logging::attributes::current_thread_id::value_type>("ThreadID", record))
        stream << *id;
    stream << "] <";
    if (auto level = logging::extract<ESeverityLevel>(kestrane::SeverityAttrName, record))
        stream << SeverityLevel_Name(*level);
    stream << "> ";
    Scope_Formatter()(record, stream);
    stream << "\n" << record[logging::expressions::smessage];
}

// Sets the numeric C locale and makes the user's locale, with classic number punctuation, the
// process-wide one. Minimal systems have no user locale: the classic one serves then.
void Locale_Set()
{
    std::setlocale(LC_NUMERIC, "C");
    try
    {
        std::locale user("");
        std::locale::global(std::locale(user, std::locale::classic(), std::locale::numeric));
    }
    catch (const std::exception&)
    {
        std::locale::global(std::locale::classic());
    }
}

void Library_Release()
{
    CKestrane_Global::Release();
}

// The load-time set-up, in its fixed order.
struct SLibraryLoad
{
    SLibraryLoad()
    {
        try
        {
            BLW_Helper::StartFolder_Get();
            CKestrane_Global::OldLogFiles_Move();
            g_global = nullptr;
            CKestrane_Global::Create(L"");
            g_core = new boost::shared_ptr<logging::core>(logging::core::get());
            // The logger and the scope formatter too are made now, not at the first record: made
            // later, they would end before exit-time work that other libraries register after this
            // one was loaded, and a record written by such work would reach them already gone.
            kestrane::BoostLog_Get();
            Scope_Formatter();
            std::atexit(&Library_Release);
            Locale_Set();
        }
        catch (...)
        {
            // A logger that cannot set itself up must not stop the process from loading.
        }
    }
} g_libraryLoad;
} // namespace

bool CKestrane_Global::IsCreated()
{
    return g_global != nullptr;
}

void CKestrane_Global::RotationSize_Set(uint64_t bytes)
{
    g_rotationSize.store(bytes ? bytes : DefaultRotationSize);
}

bool CKestrane_Global::Create(const std::wstring& prefix)
{
    Serialize_BoostLog settings;
    const bool read = BoostLogSettings_Read(settings);
    if (read && !settings.CommonData_Get().enable_log_file)
        return true;
    if (g_global)
        return true;
    g_global = new CKestrane_Global();
    if (!Sinks_Create(prefix))
    {
        Release();
        return false;
    }
    kestrane::SinksInstalled_Set(true);
    return true;
}

bool CKestrane_Global::Release()
{
    if (!g_global)
        return true;
    kestrane::SinksInstalled_Set(false);
    try
    {
        (g_core ? *g_core : logging::core::get())->remove_all_sinks();
    }
    catch (...)
    {
    }
    delete g_global;
    g_global = nullptr;
    return true;
}

bool CKestrane_Global::Sinks_Create(const std::wstring& prefix)
{
    Serialize_BoostLog settings;
    const bool autoFlush = BoostLogSettings_Read(settings) && settings.CommonData_Get().auto_flash;
    for (ESeverityLevel level : {ESeverityLevel::Info, ESeverityLevel::Error, ESeverityLevel::Board})
    {
        if (!Sink_Add(prefix, level, autoFlush))
            return false;
    }
    try
    {
        auto core = logging::core::get();
        logging::add_common_attributes();
        core->add_thread_attribute(kestrane::ScopeAttrName, logging::attributes::named_scope());
        core->add_thread_attribute("Uptime", logging::attributes::timer());
        core->add_global_attribute(kestrane::ScopeAttrName, logging::attributes::named_scope());
    }
    catch (const std::exception&)
    {
        return false;
    }
    return true;
}

std::string CKestrane_Global::LogFilePath_Make(const std::wstring& prefix, ESeverityLevel level)
{
    std::string name = kestrane::Path_Get(prefix).string();
    if (!name.empty())
        name += "_";
    name += Channel_Name(level) + "_%Y%m%d_%H%M%S_%f.log";
    return (kestrane::Path_Get(BLW_Helper::StartFolder_Get()) / "Log" / Channel_Name(level) / name).string();
}

std::string CKestrane_Global::CollectorFolder_Make(ESeverityLevel level)
{
    // Under the start folder rather than the current one, so a later change of the working folder
    // does not scatter the logs.
    return (kestrane::Path_Get(BLW_Helper::StartFolder_Get()) / "Log" / SeverityLevel_Name(level)).string();
}

bool CKestrane_Global::Sink_Add(const std::wstring& prefix, ESeverityLevel level, bool autoFlush)
{
    namespace kw = logging::keywords;
    try
    {
        auto backend = boost::make_shared<sinks::text_file_backend>(
            kw::file_name = LogFilePath_Make(prefix, level), kw::rotation_size = g_rotationSize.load(),
            kw::time_based_rotation = sinks::file::rotation_at_time_point(0, 0, 0),
            kw::open_mode = std::ios_base::out | std::ios_base::app, kw::auto_newline_mode = sinks::insert_if_missing,
            kw::enable_final_rotation = true, kw::auto_flush = autoFlush);
        backend->set_file_collector(sinks::file::make_collector(
            kw::target = CollectorFolder_Make(level), kw::max_size = CollectorMaxSize,
            kw::min_free_space = CollectorMinFreeSpace, kw::max_files = CollectorMaxFiles));
        backend->scan_for_files(sinks::file::scan_matching, true);
        backend->auto_flush(autoFlush);
        backend->set_open_handler([](sinks::text_file_backend::stream_type& file) { file << "File Log : Start ...\n\n"; });
        backend->set_close_handler([](sinks::text_file_backend::stream_type& file) { file << "File Log : End ...\n"; });

        auto sink = boost::make_shared<sinks::synchronous_sink<sinks::text_file_backend>>(backend);
        sink->set_filter([level](const logging::attribute_value_set& values)
        {
            const auto severity = logging::extract<ESeverityLevel>(kestrane::SeverityAttrName, values);
            return severity && *severity >= level;
        });
        sink->set_formatter(&Record_Format);
        logging::core::get()->add_sink(sink);
        return true;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "failure: log sink %s: %s\n", Channel_Name(level).c_str(), error.what());
        return false;
    }
}

std::vector<std::wstring> CKestrane_Global::Folder_2_FilePath_NoneRecursive(const std::wstring& folder)
{
    KLOG_SCOPE();
    std::vector<std::wstring> paths;
    try
    {
        for (const auto& entry : fs::directory_iterator(kestrane::Path_Get(folder)))
        {
            std::error_code error;
            if (!entry.is_directory(error))
                paths.push_back(kestrane::WidePath_Get(entry.path()));
        }
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: list " << kestrane::Path_Get(folder).string() << ": " << error.what();
    }
    return paths;
}

ESeverityLevel CKestrane_Global::FileName_Channel(const std::string& fileName)
{
    // The patterns "Error_.*\.log", "Info_.*\.log", "Board_.*\.log", case-insensitive, anywhere in
    // the name, tried in this order.
    std::string lower = fileName;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, ESeverityLevel> patterns[] = {
        {"error_", ESeverityLevel::Error},
        {"info_", ESeverityLevel::Info},
        {"board_", ESeverityLevel::Board},
    };
    for (const auto& [stem, level] : patterns)
    {
        const size_t at = lower.find(stem);
        if (at != std::string::npos && lower.find(".log", at + std::strlen(stem)) != std::string::npos)
            return level;
    }
    return ESeverityLevel::None;
}

void CKestrane_Global::OldLogFiles_Move()
{
    OldLogFiles_Move(BLW_Helper::StartFolder_Get());
}

void CKestrane_Global::OldLogFiles_Move(const std::wstring& startFolder)
{
    KLOG_SCOPE();
    for (const auto& path : Folder_2_FilePath_NoneRecursive(startFolder))
    {
        // Only the name decides: a start folder called like a log file must not move its contents.
        const ESeverityLevel level = FileName_Channel(kestrane::Path_Get(path).filename().string());
        if (level == ESeverityLevel::None)
            continue;
        move_file(path, kestrane::WidePath_Get(kestrane::Path_Get(startFolder) / "Log" / Channel_Name(level)));
    }
}

bool CKestrane_Global::File_IsMovable(const std::wstring& path)
{
    const fs::path file = kestrane::Path_Get(path);
    std::error_code error;
    fs::rename(file, file, error);
    return !error;
}

bool CKestrane_Global::move_file(std::wstring from, std::wstring to)
{
    KLOG_SCOPE();
    const fs::path source = kestrane::Path_Get(from);
    const fs::path folder = kestrane::Path_Get(to);
    std::error_code error;
    fs::create_directories(folder, error);
    // The check has its own code: it would clear the one that says why the creation failed.
    std::error_code checkError;
    if (!fs::exists(folder, checkError))
    {
        if (!error)
            error = checkError;
        KLOG(Error) << "create dir failure: " << folder.string();
        KLOG(Error) << error.message();
    }
    if (!File_IsMovable(from))
        return false;
    const fs::path target = folder / source.filename();
    fs::rename(source, target, error);
    if (!error)
        return true;
    // Another file system: copy, and give up the original only once the copy is complete.
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error)
    {
        KLOG(Error) << "failure: copy " << source.string() << ": " << error.message();
        return false;
    }
    fs::remove(source, error);
    if (error)
        KLOG(Error) << "failure: remove " << source.string() << ": " << error.message();
    return true;
}
