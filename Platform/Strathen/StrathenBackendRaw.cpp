#include "StrathenBackend.h"

std::unique_ptr<IStrathenBackend> StrathenBackend_MakeRaw() { return nullptr; }
