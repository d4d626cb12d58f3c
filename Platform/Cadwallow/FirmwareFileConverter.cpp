#include "FirmwareFileConverter.h"

#include <cstring>
#include <fstream>
#include <vector>

#include <boost/crc.hpp>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "KestraneFile.h"

namespace
{
// Chunks in which a file is read, so that no size field or file size decides an allocation.
constexpr std::size_t FirmwareFile_ChunkBytes = 64 * 1024;

void Crc_Le_Put(uint32_t crc, uint8_t* out)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(crc >> (8 * i));
}
} // namespace

bool FirmwareFileConverter::BoardType_IsWritable(int32_t boardType)
{
    return boardType == BoardType_Main || boardType == BoardType_Head || boardType == BoardType_Motion;
}

bool FirmwareFileConverter::UpdateFile2BoardType(const std::wstring& path, EBoardType& type)
{
    KLOG_SCOPE();
    try
    {
        const std::filesystem::path file = FileHelper::fs_path(path);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
        {
            KLOG(Error) << "failure: no firmware file at " << file.string();
            return false;
        }
        const uint64_t size = std::filesystem::file_size(file, error);
        if (error || size <= Frame_Bytes || size - Frame_Bytes > Image_MaxBytes)
        {
            KLOG(Error) << "failure: firmware file length " << (error ? 0 : size) << " outside its bounds";
            return false;
        }
        std::ifstream in(file, std::ios::binary);
        uint8_t head[sizeof(Marker) + sizeof(SFirmwareFileHeader)];
        if (!in.read(reinterpret_cast<char*>(head), sizeof(head)) || std::memcmp(head, Marker, sizeof(Marker)) != 0)
        {
            KLOG(Error) << "failure: not a firmware update file";
            return false;
        }
        boost::crc_32_type crc;
        crc.process_bytes(head, sizeof(head));
        uint64_t rest = size - sizeof(head) - 4;
        std::vector<char> chunk(FirmwareFile_ChunkBytes);
        while (rest > 0)
        {
            const std::size_t take = static_cast<std::size_t>(std::min<uint64_t>(rest, chunk.size()));
            if (!in.read(chunk.data(), static_cast<std::streamsize>(take)))
            {
                KLOG(Error) << "failure: firmware file ended early";
                return false;
            }
            crc.process_bytes(chunk.data(), take);
            rest -= take;
        }
        uint8_t stored[4];
        uint8_t computed[4];
        Crc_Le_Put(crc.checksum(), computed);
        if (!in.read(reinterpret_cast<char*>(stored), sizeof(stored)) || std::memcmp(stored, computed, 4) != 0)
        {
            KLOG(Error) << "failure: firmware file CRC does not match";
            return false;
        }
        type = static_cast<EBoardType>(head[sizeof(Marker)]);
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: read the firmware file: " << error.what();
        return false;
    }
}

bool FirmwareFileConverter::RawFile2UpdateFile(const SFirmwareFileHeader& header, const std::wstring& source,
                                               const std::wstring& destination)
{
    KLOG_SCOPE();
    try
    {
        if (!BoardType_IsWritable(header.boardType))
        {
            KLOG(Error) << "failure: no update file for board type " << int(header.boardType);
            return false;
        }
        if (destination.empty())
        {
            KLOG(Error) << "failure: no destination path";
            return false;
        }
        const std::filesystem::path from = FileHelper::fs_path(source);
        std::error_code error;
        const uint64_t size = std::filesystem::is_regular_file(from, error) ? std::filesystem::file_size(from, error) : 0;
        if (error || size == 0 || size > Image_MaxBytes)
        {
            KLOG(Error) << "failure: raw image " << from.string() << " unreadable, empty or above 64 MiB";
            return false;
        }
        const std::size_t headBytes = sizeof(Marker) + sizeof(SFirmwareFileHeader);
        std::vector<uint8_t> file(headBytes + static_cast<std::size_t>(size) + 4);
        std::memcpy(file.data(), Marker, sizeof(Marker));
        std::memcpy(file.data() + sizeof(Marker), &header, sizeof(header));
        std::ifstream in(from, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(file.data() + headBytes), static_cast<std::streamsize>(size)))
        {
            KLOG(Error) << "failure: read the raw image " << from.string();
            return false;
        }
        boost::crc_32_type crc;
        crc.process_bytes(file.data(), file.size() - 4);
        Crc_Le_Put(crc.checksum(), file.data() + file.size() - 4);
        std::string reason;
        if (!kestrane::File_Replace(FileHelper::fs_path(destination), file.data(), file.size(), reason))
        {
            KLOG(Error) << "failure: write the update file: " << reason;
            return false;
        }
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: convert the raw image: " << error.what();
        return false;
    }
}
