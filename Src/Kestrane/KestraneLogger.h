#pragma once
// Private to the logging library: the process-wide boost.log logger and the record attribute names.
#include <boost/log/sources/global_logger_storage.hpp>
#include <boost/log/sources/severity_logger.hpp>

#include "CCustomBoostLog.h"

namespace kestrane
{
using logger_type = boost::log::sources::severity_logger_mt<ESeverityLevel>;
// The process's one logger; created on the first call.
logger_type& BoostLog_Get();

// Attribute holding the formatted innermost scope of the writing thread.
constexpr const char* ScopeAttrName = "Scope";
constexpr const char* SeverityAttrName = "Severity";

// "[file,function,line]" of a scope, function name cut out of the full signature.
std::string Scope_Format(const char* function, const char* file, int line);
// The function's qualified name from a full signature text ("bool A::B(int) const" -> "A::B").
std::string FunctionName_Get(const std::string& signature);

void SinksInstalled_Set(bool installed);
} // namespace kestrane
