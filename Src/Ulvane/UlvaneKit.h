#pragma once
// What both transport devices share about the driver kit.
#include "CyAPI.h"

// Interface class of the board driver: {AE18AA60-7F6A-11D4-97DD-00010229B959}.
inline const SCyGuid Ulvane_DriverGuid{0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}};
// Transfer size the devices give the bulk endpoints.
constexpr uint32_t Ulvane_MaxXferSize = 0x80000;
