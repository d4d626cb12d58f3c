#pragma once
// Flash access of the packet generation's boards (main, motion, head) over the board link: one page of
// 256 bytes per command, erasing in blocks of 64 KB, addresses of 24 bits. Every operation is static
// and returns true on success; a failure is logged ("failure", Error) and returns false at once.
// One flash operation runs per device index at a time: a page read accepts the first flash reply of
// its device, so every public operation holds that device's flash lock for its whole run.
#include <cstdint>
#include <string>
#include <utility>

#include "ExpandBuffer.h"
#include "PacketDefine.h"

enum class EFlashOperateType : int32_t
{
    Write = 1,  // program one page
    Clear = 2,  // erase one block
    Read = 3,   // read one page
};

class DLL_BoardFlash
{
public:
    DLL_BoardFlash() = default;
    ~DLL_BoardFlash() = default;
    DLL_BoardFlash(const DLL_BoardFlash&) = default;
    DLL_BoardFlash& operator=(const DLL_BoardFlash&) = default;

    static constexpr int PageSize = 256;
    static constexpr int BlockSize = 65536;

    // ---- page level ----
    // One page at a multiple of 256; out holds exactly 256 bytes on success.
    static bool Read_256Byte(int device, EBoardType board, uint32_t address, ExpandBuffer& out);
    // One page write (length 256) and the wait until the board stored it; no read-back.
    static bool Write_256Byte_NoneCheck(int device, EBoardType board, uint32_t address, const unsigned char* data,
                                        int length);
    // One page write and a read-back comparison (the two dumps at Info when they differ).
    static bool Write_256Byte_OneTime(int device, EBoardType board, uint32_t address, const unsigned char* data,
                                      int length);
    // Up to 10 attempts of Write_256Byte_OneTime.
    static bool Write_256Byte(int device, EBoardType board, uint32_t address, const unsigned char* data, int length);

    // ---- block level ----
    static bool Clear_64KByte_NoneCheck(int device, EBoardType board, uint32_t address);
    // One erase, the wait, and the blank check of the block's first and last page.
    static bool Clear_64KByte_OneTime(int device, EBoardType board, uint32_t address);
    // Up to 1 + retries attempts of Clear_64KByte_OneTime.
    static bool Clear_64KByte(int device, EBoardType board, uint32_t address, int retries);
    // Erases the block at a multiple of 65536 and writes its 65536 bytes; progress (may be null) is the
    // range the posted values (message 5) run through.
    static bool Write_64KByte(int device, EBoardType board, uint32_t address, const ExpandBuffer& data,
                              const std::pair<float, float>* progress);
    static bool Read_64KByte(int device, EBoardType board, uint32_t address, ExpandBuffer& out);

    // ---- free length from a block boundary, progress as message 23 (6, percent) ----
    static bool Read_Any(int device, EBoardType board, uint32_t address, ExpandBuffer& out, int length);
    // Writes without erasing; a shorter last page keeps the flash bytes behind the data.
    static bool Write_Any(int device, EBoardType board, uint32_t address, const unsigned char* data, int length);

    // ---- from flash address 0 ----
    static bool Read(int device, EBoardType board, int length, ExpandBuffer& out);
    // The flash image file: a 64-byte header (byte 0 the board type), then length - 64 flash bytes.
    static bool Read(int device, EBoardType board, int length, const std::wstring& path);

private:
    static bool GenerateCmd(EBoardType board, EFlashOperateType kind, uint32_t address, uint32_t& word);
};
