// Board flash access: the ladder of page, block and free-length operations over flash command words.
#include "DLL_BoardFlash.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include <boost/log/utility/manipulators/dump.hpp>

#include "CAddRemove_MonitorFrame.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "DLL_Helper.h"
#include "FileHelper.h"
#include "MonitorP_Base.h"
#include "Packet_Flash_Reply.h"

namespace
{
constexpr uint32_t AddressHighBits = 0xFF000000u;
constexpr uint32_t LastPageOffset = 0xFF00u;
constexpr uint32_t FlashReplyTimeoutMs = 200;
constexpr int64_t UpdatingLimitMs = 5000;
constexpr uint32_t UpdatingPollMs = 10;
constexpr int WriteAttempts = 10;
constexpr int ClearRetries_Block = 10;
constexpr int ImageHeaderSize = 64;
constexpr int32_t FlashProgressKind = 6;

// One recursive lock per device index, held by every public operation for its whole run: a page read
// takes the first flash reply of its device, so two flash operations on one device would take each
// other's pages. Recursive, since the operations call each other.
std::unique_lock<std::recursive_mutex> Device_Lock(int device)
{
    static std::mutex guard;
    static std::map<int, std::recursive_mutex> locks;
    std::recursive_mutex* lock = nullptr;
    {
        std::lock_guard<std::mutex> hold(guard);
        lock = &locks[device];
    }
    return std::unique_lock<std::recursive_mutex>(*lock);
}

// The updating bit (bit 2 of main register 19). A failed read is a failure, not "not busy": a board
// that cannot be asked may still be programming.
bool Updating_Get(int device, bool& updating)
{
    unsigned value = 0;
    if (!DLL_Helper::Work_Status_Get(device, value))
    {
        KLOG(Error) << "failure: work status of device " << device;
        return false;
    }
    updating = DLL_Helper::IsUpdating_by_RegValue(value);
    return true;
}

// Waits until the board has finished the last erase or page write: polled every 10 ms for at most 5 s.
bool Board_Wait(int device)
{
    bool updating = false;
    if (!Updating_Get(device, updating))
        return false;
    if (!updating)
        CTiberonClock::Sleep_ms(1);  // the board may not have raised the bit yet
    const int64_t start = CTiberonClock::Now_ms();
    if (!Updating_Get(device, updating))
        return false;
    while (updating)
    {
        CTiberonClock::Sleep_ms(UpdatingPollMs);
        if (CTiberonClock::Now_ms() - start >= UpdatingLimitMs)
        {
            KLOG(Error) << "failure: device " << device << " still updating after " << UpdatingLimitMs << " ms";
            return false;
        }
        if (!Updating_Get(device, updating))
            return false;
    }
    return true;
}

// The board must not be busy with an earlier flash command before a new one is sent.
bool Board_Idle(int device)
{
    bool updating = false;
    if (!Updating_Get(device, updating))
        return false;
    if (updating)
    {
        KLOG(Error) << "failure: device " << device << " still updating";
        return false;
    }
    return true;
}

bool Blank(const ExpandBuffer& page)
{
    if (page.m_validLen != DLL_BoardFlash::PageSize || page.m_buffer == nullptr)
        return false;
    return std::all_of(page.m_buffer, page.m_buffer + page.m_validLen, [](uint8_t b) { return b == 0xFF; });
}

bool Flash_Progress_Post(int length, int remaining)
{
    const float done = static_cast<float>(length - remaining) / static_cast<float>(length) * 100.0f;
    const int32_t payload[2] = {FlashProgressKind, static_cast<int32_t>(done)};
    return CM_Helper::post_message(EBrannochId::Flash_Progress, payload, sizeof(payload));
}
} // namespace

bool DLL_BoardFlash::GenerateCmd(EBoardType board, EFlashOperateType kind, uint32_t address, uint32_t& word)
{
    KLOG_SCOPE();
    if ((address & AddressHighBits) != 0)
    {
        KLOG(Error) << "address24Bit = " << std::hex << address;
        return false;
    }
    word = address;
    uint32_t first = 0;  // code of the board's Write; Clear and Read follow it
    switch (board)
    {
    case BoardType_Main:
        first = 0x01;
        break;
    case BoardType_Motion:
        first = 0x04;
        break;
    case BoardType_Head:
        first = 0x07;
        break;
    default:
        KLOG(Error) << "failure: board type " << static_cast<int>(board);
        return false;
    }
    uint32_t code = 0;
    switch (kind)
    {
    case EFlashOperateType::Write:
        code = first;
        break;
    case EFlashOperateType::Clear:
        code = first + 1;
        break;
    case EFlashOperateType::Read:
        code = first + 2;
        break;
    default:
        KLOG(Error) << "failure: operation " << static_cast<int>(kind);
        return false;
    }
    word = address | (code << 24);
    return true;
}

bool DLL_BoardFlash::Read_256Byte(int device, EBoardType board, uint32_t address, ExpandBuffer& out)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    uint32_t word = 0;
    if (address % PageSize != 0 || !GenerateCmd(board, EFlashOperateType::Read, address, word))
    {
        KLOG(Error) << "failure";
        return false;
    }
    MonitorP_Flash_Reply waiter;
    if (!waiter.Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Registered before the command goes out, so a flash reply ahead of the command reply is kept.
    CAddRemove_MonitorFrame frame;
    if (!frame.Create(DDL_Helper::MatchFrame_Get(device), &waiter))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!DLL_Helper::Cmd_Exec(device, static_cast<EPc2Board_Cmd>(word)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!waiter.ManualResetEvent().WaitOne(FlashReplyTimeoutMs))
    {
        KLOG(Error) << "failure: no flash reply within " << FlashReplyTimeoutMs << " ms";
        return false;
    }
    if (!waiter.Packet_Get().FlashData_Get(out) || out.m_validLen != PageSize)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool DLL_BoardFlash::Write_256Byte_NoneCheck(int device, EBoardType board, uint32_t address,
                                             const unsigned char* data, int length)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    uint32_t word = 0;
    if (address % PageSize != 0 || !GenerateCmd(board, EFlashOperateType::Write, address, word) ||
        length != PageSize || data == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    const std::vector<unsigned char> page(data, data + PageSize);
    if (!Board_Idle(device) || !DLL_Helper::Cmd_Exec(device, static_cast<EPc2Board_Cmd>(word), page.data(), PageSize) ||
        !Board_Wait(device))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool DLL_BoardFlash::Write_256Byte_OneTime(int device, EBoardType board, uint32_t address,
                                           const unsigned char* data, int length)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    if (!Write_256Byte_NoneCheck(device, board, address, data, length))
    {
        KLOG(Error) << "failure";
        return false;
    }
    ExpandBuffer back;
    if (!Read_256Byte(device, board, address, back) || back.m_validLen != length)
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (std::memcmp(data, back.m_buffer, static_cast<size_t>(length)) != 0)
    {
        KLOG(Info) << "Write : " << boost::log::dump(data, static_cast<size_t>(length));
        KLOG(Info) << "Read : " << boost::log::dump(back.m_buffer, static_cast<size_t>(back.m_validLen));
        return false;
    }
    return true;
}

bool DLL_BoardFlash::Write_256Byte(int device, EBoardType board, uint32_t address, const unsigned char* data,
                                   int length)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    for (int attempt = 0; attempt < WriteAttempts; ++attempt)
        if (Write_256Byte_OneTime(device, board, address, data, length))
            return true;
    KLOG(Error) << "failure";
    return false;
}

bool DLL_BoardFlash::Clear_64KByte_NoneCheck(int device, EBoardType board, uint32_t address)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    uint32_t word = 0;
    if (!GenerateCmd(board, EFlashOperateType::Clear, address, word) || !Board_Idle(device) ||
        !DLL_Helper::Cmd_Exec(device, static_cast<EPc2Board_Cmd>(word)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool DLL_BoardFlash::Clear_64KByte_OneTime(int device, EBoardType board, uint32_t address)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    if (!Clear_64KByte_NoneCheck(device, board, address) || !Board_Wait(device))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Only the block's first and last page are read back.
    for (const uint32_t at : {address, address + LastPageOffset})
    {
        ExpandBuffer page;
        if (!Read_256Byte(device, board, at, page) || !Blank(page))
        {
            KLOG(Error) << "failure: page 0x" << std::hex << at << " not blank";
            return false;
        }
    }
    return true;
}

bool DLL_BoardFlash::Clear_64KByte(int device, EBoardType board, uint32_t address, int retries)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    bool done = Clear_64KByte_OneTime(device, board, address);
    while (!done && retries > 0)
    {
        --retries;
        done = Clear_64KByte_OneTime(device, board, address);
    }
    if (!done)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool DLL_BoardFlash::Write_64KByte(int device, EBoardType board, uint32_t address, const ExpandBuffer& data,
                                   const std::pair<float, float>* progress)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    if (data.m_validLen != BlockSize || data.m_buffer == nullptr || address % BlockSize != 0 ||
        !Clear_64KByte(device, board, address, ClearRetries_Block))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (int offset = 0; offset < BlockSize; offset += PageSize)
    {
        if (!Write_256Byte(device, board, address + static_cast<uint32_t>(offset), data.m_buffer + offset, PageSize))
        {
            KLOG(Error) << "failure";
            return false;
        }
        if (progress == nullptr)
            continue;
        const float written = static_cast<float>(offset + PageSize);
        const float value = progress->first + (progress->second - progress->first) * (written * (1.0f / 65536.0f));
        if (!CM_Helper::post_message(EBrannochId::Progress_Value, &value, sizeof(value)))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

bool DLL_BoardFlash::Read_64KByte(int device, EBoardType board, uint32_t address, ExpandBuffer& out)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    if (address % BlockSize != 0 || !out.buffer_valid_len(BlockSize, true, false) || out.m_validLen != BlockSize)
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (int offset = 0; offset < BlockSize; offset += PageSize)
    {
        ExpandBuffer page;
        if (!Read_256Byte(device, board, address + static_cast<uint32_t>(offset), page) || page.m_validLen != PageSize)
        {
            KLOG(Error) << "failure";
            return false;
        }
        std::memcpy(out.m_buffer + offset, page.m_buffer, PageSize);
    }
    return true;
}

bool DLL_BoardFlash::Read_Any(int device, EBoardType board, uint32_t address, ExpandBuffer& out, int length)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    if ((length > 0 && !out.buffer_valid_len(length, true, false)) || address % BlockSize != 0)
    {
        KLOG(Error) << "failure";
        return false;
    }
    int remaining = length;
    int done = 0;
    uint32_t at = address;
    while (remaining > 0)
    {
        ExpandBuffer page;
        if (!Read_256Byte(device, board, at, page))
        {
            KLOG(Error) << "failure";
            return false;
        }
        if (page.m_validLen != PageSize)
        {
            KLOG(Info) << "Not equal to 256. Please retry write Flash. readBufferLen = " << page.m_validLen;
            return false;
        }
        const int chunk = std::min(remaining, PageSize);
        std::memcpy(out.m_buffer + done, page.m_buffer, static_cast<size_t>(chunk));
        done += chunk;
        remaining -= chunk;
        at += PageSize;
        if (!Flash_Progress_Post(length, remaining))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}

bool DLL_BoardFlash::Write_Any(int device, EBoardType board, uint32_t address, const unsigned char* data, int length)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    if (address % BlockSize != 0 || (length > 0 && data == nullptr))
    {
        KLOG(Error) << "failure";
        return false;
    }
    int remaining = length;
    uint32_t at = address;
    while (remaining >= 1)
    {
        const int chunk = std::min(remaining, PageSize);
        if (chunk == PageSize)
        {
            if (!Write_256Byte(device, board, at, data, PageSize))
            {
                KLOG(Error) << "failure";
                return false;
            }
        }
        else
        {
            // The flash bytes behind the data keep their content.
            ExpandBuffer page;
            if (!Read_256Byte(device, board, at, page) || page.m_validLen != PageSize)
            {
                KLOG(Error) << "failure";
                return false;
            }
            std::memcpy(page.m_buffer, data, static_cast<size_t>(chunk));
            if (!Write_256Byte(device, board, at, page.m_buffer, PageSize))
            {
                KLOG(Error) << "failure";
                return false;
            }
        }
        remaining -= chunk;
        if (!Flash_Progress_Post(length, remaining))
        {
            KLOG(Error) << "failure";
            return false;
        }
        at += PageSize;
        data += chunk;
    }
    return true;
}

bool DLL_BoardFlash::Read(int device, EBoardType board, int length, ExpandBuffer& out)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    if (length <= 0 || !out.buffer_valid_len(length, true, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    int done = 0;
    for (uint32_t at = 0; done < length; at += PageSize)
    {
        ExpandBuffer page;
        if (!Read_256Byte(device, board, at, page) || page.m_validLen != PageSize)
        {
            KLOG(Error) << "failure";
            return false;
        }
        const int chunk = std::min(length - done, PageSize);
        std::memcpy(out.m_buffer + done, page.m_buffer, static_cast<size_t>(chunk));
        done += chunk;
    }
    return true;
}

bool DLL_BoardFlash::Read(int device, EBoardType board, int length, const std::wstring& path)
{
    KLOG_SCOPE();
    const auto hold = Device_Lock(device);
    ExpandBuffer flash;
    if (length <= ImageHeaderSize || !Read(device, board, length - ImageHeaderSize, flash))
    {
        KLOG(Error) << "failure";
        return false;
    }
    std::vector<unsigned char> image(ImageHeaderSize, 0);
    image[0] = static_cast<unsigned char>(board);
    image.insert(image.end(), flash.m_buffer, flash.m_buffer + flash.m_validLen);
    if (!FileHelper::write_file_atomic(path, image.data(), image.size()))
    {
        KLOG(Error) << "failure: write " << FileHelper::fs_path(path).string();
        return false;
    }
    return true;
}
