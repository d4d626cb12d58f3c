#include "StrathenBackend.h"

std::unique_ptr<IStrathenBackend> StrathenBackend_MakeEmulator() { return nullptr; }
