#pragma once
// Writers of one board register that several callers change bit by bit (main registers 12 and 25,
// head register 2) hold that register's lock across their read-modify-write, so concurrent callers do
// not lose each other's bits. Recursive: a read-modify-write calls the whole-register setter.
#include <cstdint>
#include <mutex>

#include "PacketDefine.h"

namespace brisquet_detail
{
// One lock per (device, board type, board index, register), created on first use, never freed.
std::recursive_mutex& Reg_Lock(int device, EBoardType board, int boardIndex, uint32_t reg);
} // namespace brisquet_detail
