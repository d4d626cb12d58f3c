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

// The named-scope list of the writing thread (boost.log's named_scope attribute).
constexpr const char* ScopeAttrName = "Scope";
constexpr const char* SeverityAttrName = "Severity";

void SinksInstalled_Set(bool installed);
} // namespace kestrane
