#pragma once
// What travels between the workstation and the emulated main board on USB, in one place.
// Everything the emulator answers is decoded against these constants; a reader who wants to know
// what a request means starts here, then reads CEmuUsbController.cpp.
#include <cstdint>

namespace EmuWire
{
// ---- Identities -----------------------------------------------------------------------------------
// USB2 controller board: vendor/product ids its device class checks, bcdUSB 2.00, high speed.
constexpr uint16_t Usb2_VendorId = 0x7856;
constexpr uint16_t Usb2_ProductId = 0x0100;
constexpr uint16_t Usb2_BcdUsb = 0x0200;
// USB3 controller board: bcdUSB 3.00 (descriptor byte 3 is the major version), super speed.
constexpr uint16_t Usb3_VendorId = 0x04B4;
constexpr uint16_t Usb3_ProductId = 0x00F1;
constexpr uint16_t Usb3_BcdUsb = 0x0300;

// ---- Endpoints (bulk; bit 7 set: device to host) ---------------------------------------------------
// USB2: endpoint list [control, 0x02 OUT, 0x86 IN]; both carry print data.
constexpr uint8_t Ep_Usb2_DataOut = 0x02;
constexpr uint8_t Ep_Usb2_DataIn = 0x86;
// USB3: endpoint list [control, 0x01 OUT, 0x81 IN, 0x02 OUT, 0x82 IN]: print data on 0x01/0x81,
// register records on 0x02/0x82.
constexpr uint8_t Ep_Usb3_DataOut = 0x01;
constexpr uint8_t Ep_Usb3_DataIn = 0x81;
constexpr uint8_t Ep_Usb3_RegOut = 0x02;
constexpr uint8_t Ep_Usb3_RegIn = 0x82;

// ---- Setup packet --------------------------------------------------------------------------------
constexpr uint8_t RequestType_DirIn = 0x80;     // bit 7: device to host
constexpr uint8_t RequestType_TypeMask = 0x60;  // bits 5-6: 0 standard, 2 (0x40) vendor
constexpr uint8_t RequestType_Vendor = 0x40;
constexpr uint8_t RequestType_Standard = 0x00;
constexpr uint8_t StdRequest_GetDescriptor = 0x06;  // wValue 0x0100: device descriptor, 18 bytes
constexpr uint16_t Descriptor_Device = 0x0100;

// ---- Vendor requests of the USB2 controller (one register byte per request) --------------------------
constexpr uint16_t Usb2_RegIndexOffset = 0x1000;  // wIndex = register address + 0x1000
constexpr uint8_t Usb2_RegWrite = 0xE9;           // OUT, wValue = byte, 4-byte data stage ignored
constexpr uint8_t Usb2_RegRead = 0xE8;            // IN, 4 bytes, byte 0 = value
constexpr uint8_t Usb2_McuInfo = 0xEB;            // IN, wIndex = address (no offset), 10 bytes, byte 1 = value
constexpr uint8_t Usb2_State = 0xE7;              // IN, 16-byte state block
constexpr uint8_t Usb2_FifoReset = 0xB3;          // OUT, 4 bytes ignored
constexpr uint8_t Usb2_Speed = 0xB2;              // IN, 16 bytes, byte 0 = speed
constexpr uint8_t Usb2_EepromRead = 0xEF;         // IN, wIndex = EEPROM address, 2 bytes low first
constexpr uint8_t Usb2_EepromWrite = 0xEE;        // OUT, wValue = byte | check << 8, no data stage
constexpr uint32_t EepromSize = 0x4000;           // bytes, erased to 0xFF

// ---- Vendor requests of the USB3 controller ----------------------------------------------------------
constexpr uint8_t Usb3_Restart = 0xB3;    // OUT, 16 zero bytes
constexpr uint8_t Usb3_FastCmd = 0xE7;    // OUT, wIndex 0x0008, 8 bytes, last = sum of the seven before
constexpr uint16_t Usb3_FastCmdIndex = 0x0008;
// 0xE0 IN is the firmware block (wValue 0, wIndex 0), the reset (wIndex 0x1000, 8 bytes) and the
// heartbeat (wValue 0x5555, 8 bytes).
constexpr uint16_t Usb3_ResetIndex = 0x1000;
constexpr uint16_t Usb3_HeartbeatValue = 0x5555;

// ---- Requests of both controllers ----------------------------------------------------------------------
constexpr uint8_t Firmware = 0xE0;  // IN, wValue 0, wIndex 0: the firmware version block
constexpr uint32_t FirmwareBlockSize = 16;
// Serial pass-through. Send: OUT, wValue 0, wIndex = frame length, data = the frame.
// Read: IN, wValue = wait (ms the board waits for the peer), wIndex = count << 8, count + 1 bytes:
// a length byte (bytes received from the peer), then the frame.
constexpr uint8_t SerialSend = 0xEC;
constexpr uint8_t SerialRead = 0xED;
// USB2 logic frames go to the board itself: 0xEC with wValue 0xFFFF, wIndex 0x0010, 16 bytes.
// The next 0xED read answers the logic block: CT (wValue 0x000F, wIndex 0x0010) or, after an SHB
// frame (byte 2 = 0x00), SHB (wValue 0x000F, wIndex 0x1000).
constexpr uint16_t LogicFrameValue = 0xFFFF;
constexpr uint16_t LogicFrameIndex = 0x0010;
constexpr uint16_t LogicReadValue = 0x000F;
constexpr uint16_t CtLogicReadIndex = 0x0010;
constexpr uint16_t ShbLogicReadIndex = 0x1000;

// ---- USB3 register records (4 bytes each, up to 256 per transfer) --------------------------------------
//        byte 0                 byte 1        byte 2         byte 3
// write  value                  address low   address high   0x80
// read   count - 1 (0-255)      first low     first high     0x81   (request on 0x02)
// reply  value                  address low   address high   0x81   (count records on 0x82)
constexpr uint8_t Record_Write = 0x80;
constexpr uint8_t Record_Read = 0x81;
constexpr uint32_t RecordSize = 4;
constexpr uint32_t RecordsPerTransfer = 256;

// ---- Main-board register space ---------------------------------------------------------------------------
constexpr uint16_t Register_First = 0x4000;
constexpr uint16_t Register_Last = 0x5FFF;
constexpr uint32_t Register_Count = Register_Last - Register_First + 1;

// ---- Head-board register blocks (EmuHeadBoard.cpp) --------------------------------------------------------
// The head board behind fibre f (0-3) answers in the block 0x4100 + 0x100 * f; offsets within a block:
//   0x08  control 0: bit 3 rising latches the jet-car position (0x3C into 0x7C)
//   0x0B  control 3: bit 0 fire start; a rising edge sets the pass-done flag
//   0x0C  fibre link status (block 0: linked at power-on)
//   0x0E  bit 0 pass done: reads 1 for the fibre's acknowledgement count of reads after a fire start
//   0x3C  current jet-car position (dword)      0x7C  latched jet-car position (dword)
//   0xC0  waveform memory address (word)        0xC2  waveform memory data at that address
//   0xC3  bank select: the lowest set bit is the bank (8 banks of 16 KiB, bank 0 when none is set)
// and, on fibre 0, the pass of the flatbed machine (EmuFlatbed.cpp): 0x0B bit 4 direction, bits 1-3
// pixels per fire column - 1, bit 7 spit start; 0x08 bit 2 spit close, bit 7 data clear; 0x0F bit 0
// micro spit closed; 0x30 firing start, 0x34 fire count, 0x38 fired columns, 0x44 jet-out total (dwords).
// Everything else is plain storage.
constexpr uint32_t HeadBlock_First = 0x4100;
constexpr uint32_t HeadBlock_Size = 0x100;
constexpr uint16_t Head_Control0 = 0x08;
constexpr uint16_t Head_Control3 = 0x0B;
constexpr uint16_t Head_PassDone = 0x0E;
constexpr uint16_t Head_Status = 0x0F;
constexpr uint16_t Head_FireStart = 0x30;
constexpr uint16_t Head_FireCount = 0x34;
constexpr uint16_t Head_FiredColumns = 0x38;
constexpr uint16_t Head_JetOut = 0x44;
constexpr uint16_t Head_PositionCurrent = 0x3C;
constexpr uint16_t Head_PositionLatched = 0x7C;
constexpr uint16_t Head_WaveAddress = 0xC0;
constexpr uint16_t Head_WaveData = 0xC2;
constexpr uint16_t Head_WaveBank = 0xC3;
} // namespace EmuWire
