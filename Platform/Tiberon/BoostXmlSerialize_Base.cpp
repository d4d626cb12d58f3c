#include "BoostXmlSerialize_Base.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <mutex>
#include <set>
#include <type_traits>
#include <unistd.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "KestraneFile.h"
#include "KestranePath.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace
{
const char* const RootName = "CustomSerializeNode";

const pt::xml_writer_settings<std::string>& Document_Settings()
{
    static const auto settings = pt::xml_writer_make_settings<std::string>(' ', 2, "GB2312");
    return settings;
}

// The declaration as the property tree's writer puts it before the root.
std::string Document_Declaration()
{
    return "<?xml version=\"1.0\" encoding=\"" + Document_Settings().encoding + "\"?>\n";
}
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

// The files whose unreadable original could not be kept aside: no save replaces them until it is.
std::mutex g_heldLock;
std::set<std::string> g_held;

void Held_Set(const fs::path& path, bool held)
{
    const std::lock_guard<std::mutex> lock(g_heldLock);
    if (held)
        g_held.insert(path.lexically_normal().string());
    else
        g_held.erase(path.lexically_normal().string());
}

bool Held_Get(const fs::path& path)
{
    const std::lock_guard<std::mutex> lock(g_heldLock);
    return g_held.count(path.lexically_normal().string()) != 0;
}

// Keeps a file that could not be read beside it, so that no later save loses it: a copy, which leaves
// the original in place for the next start; a file that may not be read cannot be copied and is renamed,
// which needs only the right to write the folder. Where neither works the file is held: its saves are
// refused until a later attempt keeps it. False then.
bool Unreadable_Keep(const fs::path& path)
{
    KLOG_SCOPE();
    fs::path kept = path;
    kept += ".unreadable";
    std::error_code copyError;
    if (fs::copy_file(path, kept, fs::copy_options::overwrite_existing, copyError))
    {
        Held_Set(path, false);
        return true;
    }
    // Only a file is moved: a folder or a link in its place is not the settings file's to move.
    std::error_code typeError;
    const bool plainFile = fs::symlink_status(path, typeError).type() == fs::file_type::regular;
    if (plainFile && ::rename(path.c_str(), kept.c_str()) == 0)
    {
        KLOG(Info) << "unreadable settings file moved to " << kept.string() << " (no copy: " << copyError.message()
                   << ")";
        Held_Set(path, false);
        return true;
    }
    const std::string renameError = plainFile ? std::strerror(errno) : "not a plain file";
    KLOG(Error) << "failure: keep unreadable settings file " << path.string() << " as " << kept.string()
                << ": copy: " << copyError.message() << "; rename: " << renameError
                << "; no save replaces it until it is kept";
    Held_Set(path, true);
    return false;
}

// The file being read on this thread, while its class reads the tree; a fallback reported by the class
// marks it to be kept aside.
struct SReadContext
{
    fs::path file;
    bool fallbackUsed = false;
};
thread_local SReadContext* t_reading = nullptr;

class CReadScope
{
public:
    explicit CReadScope(SReadContext& context) : m_outer(t_reading) { t_reading = &context; }
    ~CReadScope() { t_reading = m_outer; }
    CReadScope(const CReadScope&) = delete;
    CReadScope& operator=(const CReadScope&) = delete;

private:
    SReadContext* m_outer;
};

// The pid in "<file name>.<pid>.<n>.tmp", the temporary a save of this file writes; 0 for any other name.
pid_t TemporaryOwner_Get(const std::string& name, const std::string& fileName)
{
    const std::string prefix = fileName + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const size_t dot = middle.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == middle.size() || dot > 9)
        return 0;
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(middle.substr(0, dot)) || !digits(middle.substr(dot + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

// When this copy of the base was loaded. A temporary named with this process's id but written before
// that was left by an earlier process that had the same id (a restarted container's process often does).
const fs::file_time_type g_loadTime = fs::file_time_type::clock::now();

// Removes the temporaries of this file whose saving process no longer runs (a save killed before its
// rename). Temporaries of a running process, this one included, may still be renamed and stay.
void Temporaries_Remove(const fs::path& file)
{
    KLOG_SCOPE();
    const std::string fileName = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        const pid_t owner = TemporaryOwner_Get(name, fileName);
        std::error_code entryError;
        if (owner <= 0 || !it->is_regular_file(entryError) || it->is_symlink(entryError))
            continue;
        if (owner == ::getpid())
        {
            // The margin covers coarse file time stamps; a save under way is always newer.
            const fs::file_time_type written = it->last_write_time(entryError);
            if (entryError || written >= g_loadTime - std::chrono::seconds(2) ||
                kestrane::File_Replace_IsWriting(name))
                continue;
        }
        else if (::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        if (fs::remove(it->path(), entryError))
            KLOG(Info) << "removed the temporary of an interrupted save: " << it->path().string();
        else if (entryError)
            KLOG(Error) << "failure: remove the temporary " << it->path().string() << ": " << entryError.message();
    }
}

template <class T> const char* TypeName_Get()
{
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "int32";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "uint32";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "int64";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else
        return "text";
}

// The text as it goes into a log line: cut, so that a huge value does not flood the log.
std::string Text_Shown(const std::string& text)
{
    constexpr size_t Shown = 64;
    return "\"" + (text.size() > Shown ? text.substr(0, Shown) + "..." : text) + "\"";
}

template <class T> boost::optional<T> Value_Convert(const pt::ptree& node)
{
    // The stream translator reads "-1" into an unsigned type as its wrapped value.
    if constexpr (std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
    {
        if (node.data().find('-') != std::string::npos)
            return boost::none;
    }
    return node.get_value_optional<T>();
}
} // namespace

BoostXmlReadError::BoostXmlReadError(const std::string& element, const std::string& reason)
    : std::runtime_error("element " + element + ": " + reason), m_element(element)
{
}

template <class T> T BoostXmlValue::Get(const pt::ptree& node, const std::string& path)
{
    const auto child = node.get_child_optional(path);
    if (!child)
        throw BoostXmlReadError(path, "missing");
    return Of<T>(*child, path);
}

template <class T> bool BoostXmlValue::Get_Optional(const pt::ptree& node, const std::string& path, T& value)
{
    const auto child = node.get_child_optional(path);
    if (!child)
        return false;
    value = Of<T>(*child, path);
    return true;
}

template <class T> T BoostXmlValue::Of(const pt::ptree& node, const std::string& element)
{
    const auto value = Value_Convert<T>(node);
    if (!value)
        throw BoostXmlReadError(element, Text_Shown(node.data()) + " does not convert to " + TypeName_Get<T>());
    return *value;
}

template <class T> T BoostXmlValue::Get_Fallback(const pt::ptree& node, const std::string& path, const T& fallback)
{
    const auto child = node.get_child_optional(path);
    if (!child)
        return fallback;
    const auto value = Value_Convert<T>(*child);
    if (value)
        return *value;
    Unreadable_Report(path, child->data());
    return fallback;
}

void BoostXmlValue::Unreadable_Report(const std::string& element, const std::string& text)
{
    KLOG_SCOPE();
    if (!t_reading)
    {
        KLOG(Error) << "failure: element " << element << ": unreadable value " << Text_Shown(text)
                    << ", the fallback applies";
        return;
    }
    t_reading->fallbackUsed = true;
    KLOG(Error) << "failure: read settings file " << t_reading->file.string() << ": element " << element
                << ": unreadable value " << Text_Shown(text) << ", the fallback applies";
}

#define TIBERON_XMLVALUE_INSTANTIATE(T)                                                                                \
    template T BoostXmlValue::Get<T>(const pt::ptree&, const std::string&);                                            \
    template bool BoostXmlValue::Get_Optional<T>(const pt::ptree&, const std::string&, T&);                            \
    template T BoostXmlValue::Of<T>(const pt::ptree&, const std::string&);                                             \
    template T BoostXmlValue::Get_Fallback<T>(const pt::ptree&, const std::string&, const T&);
TIBERON_XMLVALUE_INSTANTIATE(bool)
TIBERON_XMLVALUE_INSTANTIATE(int32_t)
TIBERON_XMLVALUE_INSTANTIATE(uint32_t)
TIBERON_XMLVALUE_INSTANTIATE(int64_t)
TIBERON_XMLVALUE_INSTANTIATE(float)
TIBERON_XMLVALUE_INSTANTIATE(double)
TIBERON_XMLVALUE_INSTANTIATE(std::string)
#undef TIBERON_XMLVALUE_INSTANTIATE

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
        // The class's check of what it read failed: the file is kept like any unreadable one.
        const fs::path file = kestrane::Path_Get(path);
        KLOG(Error) << "failure: read settings file " << file.string() << ": Read_After";
        std::error_code error;
        if (fs::exists(file, error))
            Unreadable_Keep(file);
        return false;
    }
    return true;
}

bool BoostXmlSerialize_Base::Deserialize(const std::wstring& path)
{
    KLOG_SCOPE();
    const fs::path file = kestrane::Path_Get(path);
    Temporaries_Remove(file);
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error || !fs::exists(status))
        return AllowAbsentFile();

    // Every way the read fails ends below: one "failure" line, the file kept aside, false.
    std::string reason;
    try
    {
        const uint64_t size = fs::file_size(file, error);
        std::ifstream in;
        if (error)
            reason = error.message();
        else if (size > Document_SizeLimit())
            reason = "file too large (" + std::to_string(size) + " bytes)";
        else if (in.open(file, std::ios::binary); !in)
            reason = std::string("can not open: ") + std::strerror(errno);
        else
        {
            SReadContext context{file};
            CReadScope scope(context);
            if (Document_Read(in, reason))
            {
                // Values read as their fallback: the read stands, the original is kept.
                if (context.fallbackUsed)
                    Unreadable_Keep(file);
                return true;
            }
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

bool BoostXmlSerialize_Base::Document_Read(std::istream& in, std::string& reason)
{
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
    {
        reason = "read error";
        return false;
    }
    const std::string text = content.str();
    if (XmlNesting_Get(text) > MaxNesting)
    {
        reason = "elements nested too deeply";
        return false;
    }
    pt::ptree document;
    std::istringstream parsed(text);
    pt::read_xml(parsed, document);
    const auto root = document.get_child_optional(RootName);
    if (!root)
    {
        reason = std::string("no root element ") + RootName;
        return false;
    }
    if (!Root_Read(*root))
    {
        reason = "Root_Read rejected what it read";
        return false;
    }
    return true;
}

bool BoostXmlSerialize_Base::Document_Write(const std::function<bool(const void*, std::size_t)>& sink) const
{
    KLOG_SCOPE();
    pt::ptree tree;
    if (!Root_Write(tree))
    {
        KLOG(Error) << "failure: Root_Write";
        return false;
    }
    // The root written as the whole document's only element: the same text without a copy of the tree.
    std::ostringstream out;
    out << Document_Declaration();
    if (!Document_Element(out, RootName, tree, 0))
    {
        KLOG(Error) << "failure: the text cannot be formed";
        return false;
    }
    const std::string text = out.str();
    return sink(text.data(), text.size());
}

std::string BoostXmlSerialize_Base::Document_Head()
{
    return Document_Declaration() + "<" + RootName + ">\n";
}

bool BoostXmlSerialize_Base::Document_Element(std::ostream& out, const std::string& key, const pt::ptree& element, int depth)
{
    pt::xml_parser::write_xml_element(out, key, element, depth, Document_Settings());
    return static_cast<bool>(out);
}

std::string BoostXmlSerialize_Base::Document_Tail()
{
    return std::string("</") + RootName + ">\n";
}

uint64_t BoostXmlSerialize_Base::Document_SizeLimit() const
{
    return MaxFileSize;
}

bool BoostXmlSerialize_Base::Serialize_Text(std::string& text) const
{
    KLOG_SCOPE();
    try
    {
        std::string formed;
        const bool ok = Document_Write([&formed](const void* data, size_t n) {
            formed.append(static_cast<const char*>(data), n);
            return true;
        });
        if (!ok)
            return false;
        text = std::move(formed);
        return true;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: " << exception.what();
        return false;
    }
}

bool BoostXmlSerialize_Base::Deserialize_Text(const std::string& text, std::string& reason)
{
    KLOG_SCOPE();
    try
    {
        if (text.size() > Document_SizeLimit())
        {
            reason = "text too large (" + std::to_string(text.size()) + " bytes)";
            return false;
        }
        if (!Read_Before())
        {
            reason = "Read_Before";
            return false;
        }
        SReadContext context{fs::path("<text>")};
        CReadScope scope(context);
        std::istringstream in(text);
        if (!Document_Read(in, reason))
            return false;
        if (context.fallbackUsed)
        {
            reason = "a value is unreadable";
            return false;
        }
        if (!Read_After())
        {
            reason = "Read_After";
            return false;
        }
        return true;
    }
    catch (const std::exception& exception)
    {
        reason = exception.what();
        return false;
    }
}

bool BoostXmlSerialize_Base::Serialize(const std::wstring& path) const
{
    KLOG_SCOPE();
    const fs::path file = kestrane::Path_Get(path);
    // An unreadable original that could not be kept aside yet: keeping it comes before any save.
    std::error_code error;
    if (Held_Get(file) && fs::symlink_status(file, error).type() != fs::file_type::not_found &&
        !Unreadable_Keep(file))
    {
        KLOG(Error) << "failure: write settings file " << file.string()
                    << ": its unreadable original is not kept aside yet and is not replaced";
        return false;
    }
    Held_Set(file, false);
    std::string reason;
    const auto produce = [this](const kestrane::FileSink& sink) {
        try
        {
            return Document_Write(sink);
        }
        catch (const std::exception& exception)
        {
            KLOG(Error) << "failure: " << exception.what();
            return false;
        }
    };
    if (!kestrane::File_Replace(file, produce, reason))
    {
        KLOG(Error) << "failure: write settings file " << file.string() << ": " << reason;
        return false;
    }
    return true;
}
