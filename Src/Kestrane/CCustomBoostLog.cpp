#include "CCustomBoostLog.h"

#include <atomic>
#include <cstring>
#include <deque>

#include <boost/log/attributes/named_scope.hpp>
#include <boost/log/utility/string_literal.hpp>
#include <boost/log/core/record.hpp>
#include <boost/log/sources/record_ostream.hpp>

#include "KestraneLogger.h"

BOOST_LOG_INLINE_GLOBAL_LOGGER_DEFAULT(my_logger, kestrane::logger_type)

custom_ostream CCustomBoostLog::m_custom_ostream;

namespace
{
// boost.log takes the texts of a named scope only as character arrays whose length the compiler knows
// (it stores pointer and length, nothing is copied). Our scopes arrive through a plain function with
// the compiler's own texts, which live as long as the program; the literal's two fields are set here.
// An explicit instantiation may name private members: SFieldOf hands out pointers to the two fields.
template <class Field, typename Field::type Member>
struct SFieldOf
{
    friend typename Field::type Field_Get(Field) { return Member; }
};
struct SLiteralStart
{
    using type = const char* boost::log::string_literal::*;
    friend type Field_Get(SLiteralStart);
};
struct SLiteralLength
{
    using type = std::size_t boost::log::string_literal::*;
    friend type Field_Get(SLiteralLength);
};
template struct SFieldOf<SLiteralStart, &boost::log::string_literal::m_pStart>;
template struct SFieldOf<SLiteralLength, &boost::log::string_literal::m_Len>;

boost::log::string_literal Literal_Of(const char* text)
{
    boost::log::string_literal literal;
    if (text)
    {
        literal.*Field_Get(SLiteralStart{}) = text;
        literal.*Field_Get(SLiteralLength{}) = std::strlen(text);
    }
    return literal;
}

// The entries of the calling thread's named scopes. boost.log links each pushed entry into its scope
// list, so an entry must stay where it is until it is popped: a deque never moves its elements when
// one is added or removed at the end.
thread_local std::deque<boost::log::attributes::named_scope_entry> t_scopes;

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
    try
    {
        t_scopes.emplace_back(Literal_Of(function), Literal_Of(file), static_cast<unsigned int>(line),
                              boost::log::attributes::named_scope_entry::function);
    }
    catch (...)
    {
        // Without memory for the entry the scope is left out; logging never throws into its caller.
        return;
    }
    boost::log::attributes::named_scope::push_scope(t_scopes.back());
}

void CCustomBoostLog::Scope_Pop()
{
    if (t_scopes.empty())
        return;
    boost::log::attributes::named_scope::pop_scope();
    t_scopes.pop_back();
}
