#pragma once
// What the public headers of the RIP service's JSON records need of the JSON library and of the
// common form: the library's forward declarations, and the name of a record's form (defined in
// StelvarJsonForm.h, which only the library's sources include).
#include <nlohmann/json_fwd.hpp>

namespace stelvar_json
{
template <class R>
struct SForm;
} // namespace stelvar_json
