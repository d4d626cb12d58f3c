// Arbitrary bytes as a firmware update file: the reader never crashes, reads nothing past the file, and
// takes a file only when its marker, length and CRC hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <boost/crc.hpp>

#include "FirmwareFileConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = "fuzz_update_file.dat";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    EBoardType type = BoardType_Extend_2;
    const bool taken = FirmwareFileConverter::UpdateFile2BoardType(std::wstring(path.begin(), path.end()), type);
    if (!taken)
    {
        if (type != BoardType_Extend_2)
        {
            std::fprintf(stderr, "broken: a refused file changed the type\n");
            std::abort();
        }
        return 0;
    }
    // What was taken must be a whole file of the form.
    bool whole = size > FirmwareFileConverter::Frame_Bytes &&
                 std::memcmp(data, FirmwareFileConverter::Marker, sizeof(FirmwareFileConverter::Marker)) == 0 &&
                 type == static_cast<EBoardType>(data[4]);
    if (whole)
    {
        boost::crc_32_type crc;
        crc.process_bytes(data, size - 4);
        const uint32_t stored = uint32_t(data[size - 4]) | uint32_t(data[size - 3]) << 8 |
                                uint32_t(data[size - 2]) << 16 | uint32_t(data[size - 1]) << 24;
        whole = crc.checksum() == stored;
    }
    if (!whole)
    {
        std::fprintf(stderr, "broken: a file that is not whole was taken\n");
        std::abort();
    }
    return 0;
}
