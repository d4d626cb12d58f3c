/*
 * Packs the registered settings classes into one length-prefixed text file, unpacks such a file
 * again, and inflates zlib data. Export collects the text of the running objects in memory and
 * writes it in one go. Import reads the file, splits it into entries and parses these into fresh
 * objects before it touches a running one; the helpers hand back a reason string that ends up in
 * the log and the account. Decompression shares no state with either.
 */
#include "ConfigFileInOut.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include <zlib.h>

#include "CCustomBoostLog.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "GCSerialize_Base.h"
#include "StringUtils.h"

namespace
{
// Import compares this line byte for byte, so changing it makes files exported earlier unreadable.
constexpr const char* SettingFile_Header = "PrinterSettings 1\n";
// An entry's head line: a byte count, a space, a file name of at most 255 bytes.
constexpr size_t EntryHead_MaxBytes = 20 + 1 + 255;

struct SSettingEntry
{
    std::string name;
    std::string text;
};

// The store's classes by file name (sorted, so that a file is written in the same order each time).
std::map<std::string, wendlecot_detail::SStoreClass> StoreClasses_ByName()
{
    std::map<std::string, wendlecot_detail::SStoreClass> classes;
    for (auto& entry : wendlecot_detail::StoreClasses_Get())
    {
        // The file name comes from an object, so one is built just to ask for it. This must happen
        // before entry is moved into the map. emplace keeps the first class registered under a
        // name.
        const std::unique_ptr<GCSerialize_Base> probe = entry.fresh();
        classes.emplace(FileHelper::native_path_get(probe->FileName_Get()), std::move(entry));
    }
    return classes;
}

// A plain file name: no folder part, no "." or "..", nothing that is not printable.
bool PlainFileName_Is(const std::string& name)
{
    if (name.empty() || name.size() > 255 || name == "." || name == "..")
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of a UTF-8 name from 0x80 up are negative and would fail
        // the >= 0x20 test without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte != 0x7F && c != '/' && c != '\\';
    });
}

// The name as it goes into an account and a log line (cut, printable).
std::string Name_Shown(const std::string& name)
{
    std::string shown;
    for (char c : name.substr(0, 64))
        shown += static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F ? c : '?';
    return "\"" + shown + (name.size() > 64 ? "...\"" : "\"");
}

// Splits the file into its entries; false with the reason for anything not of the form.
bool Entries_Parse(const std::string& file, std::vector<SSettingEntry>& entries, std::string& reason)
{
    const std::string header = SettingFile_Header;
    if (file.compare(0, header.size(), header) != 0)
    {
        reason = "not a settings file";
        return false;
    }
    size_t at = header.size();
    while (at < file.size())
    {
        // Only the head line is found by its line end. The text after it is taken by its byte
        // count, so it may hold line ends itself.
        const size_t end = file.find('\n', at);
        if (end == std::string::npos || end - at > EntryHead_MaxBytes)
        {
            reason = "entry " + std::to_string(entries.size() + 1) + ": no head line";
            return false;
        }
        const std::string head = file.substr(at, end - at);
        const size_t space = head.find(' ');
        const std::string count = head.substr(0, space);
        // At most 19 digits keeps std::stoull below from throwing: the largest such number, just
        // under 10^19, still fits in 64 bits.
        if (space == std::string::npos || count.empty() || count.size() > 19 ||
            count.find_first_not_of("0123456789") != std::string::npos)
        {
            reason = "entry " + std::to_string(entries.size() + 1) + ": no byte count";
            return false;
        }
        SSettingEntry entry;
        // The split is at the first space, so the name may hold further ones: "12 My File.xml"
        // gives the count 12 and the name "My File.xml".
        entry.name = head.substr(space + 1);
        if (!PlainFileName_Is(entry.name))
        {
            reason = "entry " + Name_Shown(entry.name) + ": not a plain file name";
            return false;
        }
        // Checked in 64 bits before anything is copied: the count, the text and its closing line end.
        const uint64_t bytes = std::stoull(count);
        // The bytes after the head line. The count must be smaller than this, since the closing
        // line end needs one more byte: a text of 5 bytes needs left >= 6. That test also keeps
        // the index into file within bounds and the sum from overflowing.
        const uint64_t left = file.size() - (end + 1);
        if (bytes >= left || file[end + 1 + bytes] != '\n')
        {
            reason = "entry " + Name_Shown(entry.name) + ": cut short";
            return false;
        }
        entry.text = file.substr(end + 1, bytes);
        // Steps over the head's line end, the text and its closing line end to the next head line.
        at = end + 1 + bytes + 1;
        entries.push_back(std::move(entry));
    }
    // A file with nothing but the header is refused, so an import that succeeds has replaced at
    // least one object.
    if (entries.empty())
    {
        reason = "no settings in the file";
        return false;
    }
    return true;
}

bool SettingFile_Read(const std::wstring& path, std::string& file, std::string& reason)
{
    const std::filesystem::path fsPath = FileHelper::fs_path(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(fsPath, error))
    {
        reason = "no file";
        return false;
    }
    // The size is looked at before the file is opened, so an oversized one is not loaded into
    // memory.
    const uint64_t size = std::filesystem::file_size(fsPath, error);
    if (error)
    {
        reason = error.message();
        return false;
    }
    if (size > ConfigFileInOut::SettingFile_MaxBytes)
    {
        reason = "file too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(fsPath, std::ios::binary);
    std::ostringstream content;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // also reported as "cannot be read".
    if (!in || !(content << in.rdbuf()) || in.bad())
    {
        reason = "cannot be read";
        return false;
    }
    file = content.str();
    // Checked again on what was really read, since the file can grow after its size was taken.
    if (file.size() > ConfigFileInOut::SettingFile_MaxBytes)
    {
        reason = "file too large";
        return false;
    }
    return true;
}
} // namespace

bool ConfigFileInOut::Setting_Current_2_File(const std::wstring& path)
{
    KLOG_SCOPE();
    std::string file = SettingFile_Header;
    for (const auto& [name, storeClass] : StoreClasses_ByName())
    {
        std::string text;
        if (!storeClass.running().Serialize_Text(text))
        {
            KLOG(Error) << "failure: the settings of " << name << " cannot be formed";
            return false;
        }
        // A text of 3 bytes "<a>" for a.xml becomes "3 a.xml\n<a>\n". The count covers the text
        // alone, without the line end added after it; Entries_Parse relies on that.
        file += std::to_string(text.size()) + " " + name + "\n" + text + "\n";
    }
    // Reached only once every object has given its text, so a failure above leaves an existing
    // file at path as it was.
    if (!FileHelper::write_file_atomic(path, file.data(), file.size()))
    {
        KLOG(Error) << "failure: write the settings file " << FileHelper::native_path_get(path);
        return false;
    }
    return true;
}

bool ConfigFileInOut::Setting_File_2_Current(const std::wstring& path, std::wstring& account)
{
    KLOG_SCOPE();
    const auto refuse = [&](const std::string& reason) {
        KLOG(Error) << "failure: settings import of " << FileHelper::native_path_get(path) << " refused: " << reason;
        account = L"Settings import refused: " + StringUtils::string_2_wstring(reason);
        return false;
    };
    std::string file;
    std::string reason;
    if (!SettingFile_Read(path, file, reason))
        return refuse(reason);
    std::vector<SSettingEntry> entries;
    if (!Entries_Parse(file, entries, reason))
        return refuse(reason);

    // Every entry into a fresh object of its class; nothing running changes until all of them read.
    const auto classes = StoreClasses_ByName();
    // Holds pointers into classes, so that map must outlive this list and stay unchanged while it
    // is in use.
    std::vector<std::pair<const wendlecot_detail::SStoreClass*, std::unique_ptr<GCSerialize_Base>>> read;
    std::map<std::string, bool> seen;
    for (const SSettingEntry& entry : entries)
    {
        const auto it = classes.find(entry.name);
        if (it == classes.end())
            return refuse("entry " + Name_Shown(entry.name) + ": no such settings");
        // emplace reports false when the name is already there, which catches a repeated entry
        // before it is parsed.
        if (!seen.emplace(entry.name, true).second)
            return refuse("entry " + Name_Shown(entry.name) + ": given twice");
        std::unique_ptr<GCSerialize_Base> object = it->second.fresh();
        if (!object->Deserialize_Text(entry.text, reason))
            return refuse("entry " + Name_Shown(entry.name) + ": " + reason);
        read.emplace_back(&it->second, std::move(object));
    }
    // From here on there is no way back. When a save fails, the object concerned has already been
    // replaced in memory, and the entries after it are neither replaced nor saved.
    for (const auto& [storeClass, object] : read)
    {
        storeClass->replace(*object);
        if (!storeClass->running().Serialize())
        {
            const std::string name = FileHelper::native_path_get(object->FileName_Get());
            KLOG(Error) << "failure: settings import: " << name << " imported but not saved";
            account = L"Settings import: " + StringUtils::string_2_wstring(name) + L" cannot be saved";
            return false;
        }
    }
    KLOG(Info) << "settings imported from " << FileHelper::native_path_get(path) << ": " << read.size() << " objects";
    return true;
}

bool ConfigFileInOut::Decompress_Buffer_2_Buffer(const ExpandBuffer& in, ExpandBuffer& out)
{
    KLOG_SCOPE();
    out.buffer_clear();
    if (in.m_validLen < 0 || (in.m_validLen > 0 && in.m_buffer == nullptr))
    {
        KLOG(Error) << "failure: no input";
        return false;
    }
    // Zeroed fields make zlib use its default allocators, and inflateInit needs them set
    // beforehand. After it succeeds, each way out of the loop passes inflateEnd below.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
    {
        KLOG(Error) << "failure: inflateInit";
        return false;
    }
    stream.next_in = in.m_buffer;
    stream.avail_in = static_cast<uInt>(in.m_validLen);
    constexpr uint64_t Chunk = 64 * 1024;
    int status = Z_OK;
    std::string reason;
    // Each round grows out by up to 64 KiB and inflates into the new part. The loop ends on the
    // stream's end, an error, or a break with a reason.
    while (status == Z_OK)
    {
        const uint64_t have = static_cast<uint64_t>(out.m_validLen);
        // One byte beyond the cap is room enough to see that the output goes past it.
        const uint64_t room = std::min<uint64_t>(Chunk, Decompress_MaxBytes + 1 - have);
        if (room == 0 || !out.buffer_valid_len(static_cast<int>(have + room)))
        {
            reason = room == 0 ? "output beyond " + std::to_string(Decompress_MaxBytes) + " bytes" : "no memory";
            break;
        }
        stream.next_out = out.m_buffer + have;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts the length back to the bytes really produced: with have = 65536, room = 65536 and
        // avail_out = 65000, it becomes 66072.
        out.m_validLen = static_cast<int>(have + room - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            reason = "stream cut short";
        else if (status != Z_OK && status != Z_STREAM_END)
            reason = stream.msg != nullptr ? stream.msg : "damaged stream";
        // Needed even when the stream has just ended, because the extra byte of room lets it
        // finish one byte past the cap.
        if (static_cast<uint64_t>(out.m_validLen) > Decompress_MaxBytes)
        {
            reason = "output beyond " + std::to_string(Decompress_MaxBytes) + " bytes";
            break;
        }
        // A completely filled output is no proof of a short stream, as zlib may still hold bytes
        // back; then another round runs. Only input used up with output room to spare means the
        // end is missing.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
        {
            // Everything was taken and the stream has not ended.
            reason = "stream cut short";
            break;
        }
    }
    const uInt trailing = stream.avail_in;
    inflateEnd(&stream);
    // The stream ended properly but input is left over. This counts as a failure too, so out is
    // emptied below.
    if (reason.empty() && status == Z_STREAM_END && trailing != 0)
        reason = std::to_string(trailing) + " bytes after the stream";
    if (!reason.empty() || status != Z_STREAM_END)
    {
        KLOG(Error) << "failure: decompress " << in.m_validLen << " bytes: " << (reason.empty() ? "damaged stream" : reason);
        out.buffer_clear();
        return false;
    }
    return true;
}
