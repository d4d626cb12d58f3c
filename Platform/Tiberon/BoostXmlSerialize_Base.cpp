#include "BoostXmlSerialize_Base.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "KestranePath.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace
{
const char* const RootName = "CustomSerializeNode";
// Settings files are small; anything larger is not one of ours.
constexpr uint64_t MaxFileSize = 256ull * 1024 * 1024;
// The XML reader recurses once per nesting level; deeper input is refused before it is parsed.
constexpr int MaxNesting = 256;

// Nesting depth of the elements, skipping comments, CDATA, declarations and processing instructions.
int XmlNesting_Get(const std::string& text)
{
    int depth = 0;
    int deepest = 0;
    size_t i = 0;
    const size_t n = text.size();
    auto skipTo = [&](const char* end, size_t from) {
        const size_t at = text.find(end, from);
        return at == std::string::npos ? n : at + std::strlen(end);
    };
    while (i < n)
    {
        if (text[i] != '<')
        {
            ++i;
            continue;
        }
        if (text.compare(i, 4, "<!--") == 0)
            i = skipTo("-->", i + 4);
        else if (text.compare(i, 9, "<![CDATA[") == 0)
            i = skipTo("]]>", i + 9);
        else if (text.compare(i, 2, "<?") == 0)
            i = skipTo("?>", i + 2);
        else if (text.compare(i, 2, "<!") == 0)
            i = skipTo(">", i + 2);
        else if (text.compare(i, 2, "</") == 0)
        {
            --depth;
            i = skipTo(">", i + 2);
        }
        else
        {
            const size_t close = text.find('>', i + 1);
            if (close == std::string::npos)
                break;
            if (text[close - 1] != '/')
                deepest = std::max(deepest, ++depth);
            i = close + 1;
        }
    }
    return deepest;
}

// Reads the whole file; false with the reason when it cannot be read or is not one of ours.
bool File_Read(const fs::path& path, std::string& text, std::string& reason)
{
    std::error_code error;
    const uint64_t size = fs::file_size(path, error);
    if (error)
    {
        reason = error.message();
        return false;
    }
    if (size > MaxFileSize)
    {
        reason = "file too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        reason = "can not open";
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
    {
        reason = "read error";
        return false;
    }
    text = content.str();
    if (XmlNesting_Get(text) > MaxNesting)
    {
        reason = "elements nested too deeply";
        return false;
    }
    return true;
}

// Keeps a copy of a file that could not be read beside it, so that no later save loses it.
void Unreadable_Keep(const fs::path& path)
{
    KLOG_SCOPE();
    fs::path copy = path;
    copy += ".unreadable";
    std::error_code error;
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error);
    if (error)
        KLOG(Error) << "failure: keep unreadable settings file " << copy.string() << ": " << error.message();
}

// Writes the bytes to a temporary file in the target's folder, flushes it to disk and renames it
// into place, so a crash never leaves a half-written settings file.
bool File_Replace(const fs::path& path, const std::string& bytes, std::string& reason)
{
    static std::atomic<uint64_t> counter{0};
    fs::path temp = path;
    temp += "." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1)) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        reason = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (!ok)
        reason = std::strerror(errno);
    if (::close(fd) != 0 && ok)
    {
        ok = false;
        reason = std::strerror(errno);
    }
    std::error_code error;
    if (ok)
    {
        fs::rename(temp, path, error);
        if (error)
        {
            ok = false;
            reason = error.message();
        }
    }
    if (!ok)
        fs::remove(temp, error);
    return ok;
}
} // namespace

const char* BoostXmlHelper::Tag_Attr_Dot()
{
    static const std::string text = std::string(pt::xml_parser::xmlattr<std::string>()) + ".";
    return text.c_str();
}

std::wstring BoostXmlHelper::StartFolder_Get()
{
    return BLW_Helper::StartFolder_Get();
}

bool BoostXmlSerialize_Base::Serialize() const
{
    return Serialize(XmlFilePath_Get());
}

std::wstring BoostXmlSerialize_Base::XmlFilePath_Get() const
{
    return kestrane::WidePath_Get(kestrane::Path_Get(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable" /
                                  kestrane::Path_Get(XmlFileName()));
}

bool BoostXmlSerialize_Base::Deserialize()
{
    KLOG_SCOPE();
    const std::wstring path = XmlFilePath_Get();
    if (!Read_Before())
    {
        KLOG(Error) << "failure: Read_Before " << kestrane::Path_Get(path).string();
        return false;
    }
    if (!Deserialize(path))
        return false;
    if (!Read_After())
    {
        KLOG(Error) << "failure: Read_After " << kestrane::Path_Get(path).string();
        return false;
    }
    return true;
}

bool BoostXmlSerialize_Base::Deserialize(const std::wstring& path)
{
    KLOG_SCOPE();
    const fs::path file = kestrane::Path_Get(path);
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error || !fs::exists(status))
        return AllowAbsentFile();

    std::string reason;
    try
    {
        std::string text;
        if (File_Read(file, text, reason))
        {
            pt::ptree document;
            std::istringstream in(text);
            pt::read_xml(in, document);
            const auto root = document.get_child_optional(RootName);
            if (root)
            {
                if (Root_Read(*root))
                    return true;
                // The class rejected what it read; the file itself was readable.
                KLOG(Error) << "failure: Root_Read " << file.string();
                return false;
            }
            reason = std::string("no root element ") + RootName;
        }
    }
    catch (const std::exception& exception)
    {
        reason = exception.what();
    }
    KLOG(Error) << "failure: read settings file " << file.string() << ": " << reason;
    Unreadable_Keep(file);
    return false;
}

bool BoostXmlSerialize_Base::Serialize(const std::wstring& path) const
{
    KLOG_SCOPE();
    const fs::path file = kestrane::Path_Get(path);
    try
    {
        pt::ptree tree;
        if (!Root_Write(tree))
        {
            KLOG(Error) << "failure: Root_Write " << file.string();
            return false;
        }
        pt::ptree document;
        document.add_child(RootName, tree);
        std::ostringstream out;
        pt::write_xml(out, document, pt::xml_writer_make_settings<std::string>(' ', 2, "GB2312"));
        std::string reason;
        if (!out || !File_Replace(file, out.str(), reason))
        {
            KLOG(Error) << "failure: write settings file " << file.string() << ": " << reason;
            return false;
        }
        return true;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: write settings file " << file.string() << ": " << exception.what();
        return false;
    }
}
