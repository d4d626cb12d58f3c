#include "CCustomBoostLog.h"

#include <atomic>
#include <vector>

#include <boost/log/attributes/constant.hpp>
#include <boost/log/core/record.hpp>
#include <boost/log/sources/record_ostream.hpp>

#include "KestraneLogger.h"

BOOST_LOG_INLINE_GLOBAL_LOGGER_DEFAULT(my_logger, kestrane::logger_type)

custom_ostream CCustomBoostLog::m_custom_ostream;

namespace
{
struct SScope
{
    const char* function;
    const char* file;
    int line;
};

// boost.log's named scopes only take string literals of known length, so the scopes of a thread are
// kept here and the innermost one is attached to each record as a ready text.
thread_local std::vector<SScope> t_scopes;

std::atomic<bool> g_sinksInstalled{false};
} // namespace

namespace kestrane
{
logger_type& BoostLog_Get()
{
    return my_logger::get();
}

void SinksInstalled_Set(bool installed)
{
    g_sinksInstalled.store(installed);
}

std::string FunctionName_Get(const std::string& signature)
{
    std::string text = signature;
    // g++ appends the template arguments as " [with T = ...]".
    const size_t with = text.rfind(" [with ");
    if (with != std::string::npos)
        text.erase(with);
    // The parameter list: the parenthesis matching the last closing one.
    size_t end = text.size();
    const size_t close = text.rfind(')');
    if (close != std::string::npos)
    {
        int depth = 0;
        for (size_t i = close + 1; i-- > 0;)
        {
            if (text[i] == ')')
                ++depth;
            else if (text[i] == '(' && --depth == 0)
            {
                end = i;
                break;
            }
        }
    }
    // The return type ends at the last space outside template brackets and parentheses.
    size_t begin = 0;
    int angle = 0;
    int paren = 0;
    for (size_t i = end; i-- > 0;)
    {
        const char c = text[i];
        if (c == '>')
            ++angle;
        else if (c == '<')
            --angle;
        else if (c == ')')
            ++paren;
        else if (c == '(')
            --paren;
        else if (c == ' ' && angle == 0 && paren == 0)
        {
            // "operator bool", "operator new" keep their space.
            const size_t op = text.rfind("operator", i);
            if (op != std::string::npos && op + 8 == i)
                continue;
            begin = i + 1;
            break;
        }
    }
    // A pointer or reference return type leaves its marks before the name.
    while (begin < end && (text[begin] == '*' || text[begin] == '&'))
        ++begin;
    return text.substr(begin, end - begin);
}

std::string Scope_Format(const char* function, const char* file, int line)
{
    std::string fileName = file ? file : "";
    const size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string::npos)
        fileName.erase(0, slash + 1);
    return "[" + fileName + "," + FunctionName_Get(function ? function : "") + "," + std::to_string(line) + "]";
}
} // namespace kestrane

std::string SeverityLevel_Name(ESeverityLevel level)
{
    switch (level)
    {
    case ESeverityLevel::None:
        return "None";
    case ESeverityLevel::Info:
        return "Info";
    case ESeverityLevel::Error:
        return "Error";
    case ESeverityLevel::Board:
        return "Board";
    }
    return std::to_string(static_cast<int32_t>(level));
}

custom_ostream& CCustomBoostLog::custom_ostream_get()
{
    return m_custom_ostream;
}

bool CCustomBoostLog::Record_IsWritten(ESeverityLevel level)
{
    return level != ESeverityLevel::None && g_sinksInstalled.load(std::memory_order_relaxed);
}

void CCustomBoostLog::Record_Push(ESeverityLevel level, const std::string& message)
{
    try
    {
        auto& logger = kestrane::BoostLog_Get();
        boost::log::record record = logger.open_record(boost::log::keywords::severity = level);
        if (!record)
            return;
        std::string scope;
        if (!t_scopes.empty())
        {
            const SScope& inner = t_scopes.back();
            scope = (t_scopes.size() > 1 ? "..." : "") + kestrane::Scope_Format(inner.function, inner.file, inner.line);
        }
        record.attribute_values().insert(kestrane::ScopeAttrName, boost::log::attributes::make_attribute_value(scope));
        {
            boost::log::record_ostream stream(record);
            stream << message;
            stream.flush();
        }
        logger.push_record(std::move(record));
    }
    catch (...)
    {
        // Logging never throws into its caller.
    }
}

void CCustomBoostLog::Scope_Push(const char* function, const char* file, int line)
{
    t_scopes.push_back(SScope{function, file, line});
}

void CCustomBoostLog::Scope_Pop()
{
    if (!t_scopes.empty())
        t_scopes.pop_back();
}
