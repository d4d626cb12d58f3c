#pragma once
// How the libusb backend maps what libusb reports to the kit, kept apart from the libusb calls so that
// it is checked without hardware. Arguments are libusb's numeric codes.
#include <cstdint>

#include "CyBackend.h"

// True for the boards the transport devices accept (the vendor/product ids they check).
bool CyLibusb_IsBoard(uint16_t vendorId, uint16_t productId);
// Status of a libusb call's negative return code (LIBUSB_ERROR_*); 0 or more is success.
ECyStatus CyLibusb_ErrorStatus(int error);
// Status of a completed asynchronous transfer (LIBUSB_TRANSFER_*).
ECyStatus CyLibusb_TransferStatus(int transferStatus);
// Real milliseconds for libusb of a clock time-out: never 0, which libusb reads as no limit.
unsigned int CyLibusb_Timeout(uint32_t clockMs);
// High-speed and super-speed flags of a negotiated speed (LIBUSB_SPEED_*).
void CyLibusb_SpeedFlags(int speed, bool& highSpeed, bool& superSpeed);
