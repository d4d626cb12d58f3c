#pragma once
// The whole configuration of the settings store as one file, for the settings import and export pages
// and the settings image kept on the main board.
//
// The file holds one entry per settings object of the store, each its object's XML text as the
// object's own file holds it, under the object's file name:
//     "PrinterSettings 1\n", then per entry "<byte count> <file name>\n" <bytes> "\n".
// An import is all or nothing: every entry is read into a fresh object first, and only when all of
// them read are the running objects replaced and saved.
#include <cstdint>
#include <string>

class ExpandBuffer;

class ConfigFileInOut
{
public:
    ConfigFileInOut() = delete;

    // A settings file larger than this is refused unread.
    static constexpr uint64_t SettingFile_MaxBytes = 64ull * 1024 * 1024;
    // Decompression stops (refused) when the output would grow beyond this.
    static constexpr uint64_t Decompress_MaxBytes = 64ull * 1024 * 1024;

    // Writes every settings object of the store into the file at path (replaced whole, flushed and
    // renamed into place); false with "failure" when an object's text cannot be formed or the file
    // cannot be written.
    static bool Setting_Current_2_File(const std::wstring& path);
    // Imports the file at path. Refused whole, the running settings untouched, with account naming the
    // reason (and the entry): a file that cannot be read or is larger than SettingFile_MaxBytes, a file
    // that is not of this form, an entry name that is not a plain file name, names no object of the
    // store or comes twice, an entry that does not read. Once all entries read, each named object is
    // replaced and saved; a save that fails ends the import with false and an account (the objects
    // before it stay imported). Paths held in the settings are imported as they stand.
    static bool Setting_File_2_Current(const std::wstring& path, std::wstring& account);
    // Inflates one zlib stream (RFC 1950) from in into out (replaced). False, out emptied, for a
    // stream that is damaged, truncated or followed by further bytes, or whose output would exceed
    // Decompress_MaxBytes.
    static bool Decompress_Buffer_2_Buffer(const ExpandBuffer& in, ExpandBuffer& out);
};
