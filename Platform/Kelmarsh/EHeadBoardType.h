#pragma once
// The configured head-board type, as the settings store it: a plain number that names the head-board
// class, its head type and head count (the operations manager's creation table). Values are used by
// number (static_cast<EHeadBoardType>(209)); none carries a name of its own.
#include <cstdint>

enum class EHeadBoardType : int32_t
{
};
