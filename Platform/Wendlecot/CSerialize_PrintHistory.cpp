#include "CSerialize_PrintHistory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <istream>
#include <limits>
#include <sstream>
#include <string_view>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

CSerialize_PrintHistory& GC_Helper::PrintHistory()
{
    return GC_Settings_Instance<CSerialize_PrintHistory>();
}

namespace
{
std::string PrintHistory_Utf8(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::UTF_8);
}

std::wstring PrintHistory_Wide(const std::string& utf8)
{
    return StringUtils::string_2_wstring(utf8, CCharSetName::UTF_8);
}

constexpr uint64_t PrintHistory_MaxFileSize = 1ull << 30;
constexpr size_t PrintHistory_Chunk = 1 << 20;
constexpr size_t PrintHistory_MaxNesting = 256;
constexpr size_t PrintHistory_Batch = 256 << 10;

SPrintHistoryRecord PrintHistory_Record(const pt::ptree& item)
{
    SPrintHistoryRecord record;
    record.printTime(PrintHistory_Wide(BoostXmlValue::Get<std::string>(item, "printTime")));
    record.jobFullPath(PrintHistory_Wide(BoostXmlValue::Get<std::string>(item, "jobFullPath")));
    record.passNum(BoostXmlValue::Get<int32_t>(item, "passNum"));
    record.jobCancel(BoostXmlValue::Get<bool>(item, "jobCancel"));
    record.printedArea_m2(BoostXmlValue::Get<float>(item, "printedArea_m2"));
    record.printedLength_m(BoostXmlValue::Get<float>(item, "printedLength_m"));
    record.copyCount_all(BoostXmlValue::Get<int32_t>(item, "copyCount_all"));
    record.copyCount_complete(BoostXmlValue::Get<int32_t>(item, "copyCount_complete"));
    return record;
}

// Walks an XML document in pieces, keeping only the element stack and the elements being taken: the
// children of the list element ("CustomSerializeNode/PrintHistory_list", the first of each, as a tree
// read of the file takes them) are handed over as the text of a run of them (up to about 256 KiB),
// which a small tree parse reads and checks. The walk takes only a well-formed document in the form
// the history has: an XML declaration of its own form and only at the start, one root element
// "CustomSerializeNode", tags of their form (names of letters, digits, "_", ":", "." and "-",
// attributes quoted and apart), matching closing tags, comments without "--", references only to the
// five named characters or a character's number, no document type; text neither in the root, the list
// nor a record of it, nor beside elements anywhere else; blanks only outside the root; no NUL byte;
// nesting to 256 levels. A tree read takes every such file, with the same records.
class CPrintHistoryScan
{
public:
    CPrintHistoryScan(std::istream& in, std::function<void(const std::string&)> items)
        : m_in(in), m_items(std::move(items))
    {
    }

    bool Run(std::string& reason)
    {
        Fill();
        if (m_buffer.compare(0, 3, "\xEF\xBB\xBF") == 0)
            m_pos = 3;
        m_start = m_pos;
        while (true)
        {
            size_t open = m_buffer.find('<', m_pos);
            while (open == std::string::npos)
            {
                // A reference may go on in the next piece: the text is judged up to where it cannot.
                const size_t judged = std::max(m_pos, m_buffer.size() - std::min(m_buffer.size(), Reference_Max));
                if (!Text_Check(judged, reason))
                    return false;
                m_pos = judged;
                if (!Fill())
                    return Text_Check(m_buffer.size(), reason) && End_Check(reason);
                open = m_buffer.find('<', m_pos);
            }
            if (!Text_Check(open, reason))
                return false;
            m_pos = open;
            size_t end = 0;
            while ((end = Markup_End(reason)) == 0)
            {
                if (!reason.empty())
                    return false;
                if (!Fill())
                {
                    reason = "the file ends inside markup";
                    return false;
                }
            }
            if (!Markup_Take(end, reason))
                return false;
            m_pos = end;
        }
    }

private:
    // The longest reference taken ("&#x10FFFF;" and "&#1114111;" are ten bytes; no leading zeros).
    static constexpr size_t Reference_Max = 12;

    struct SOpen
    {
        std::string name;
        bool textRefused = false; // the root, the list and its records hold elements only
        bool hasText = false;
        bool hasChild = false;
    };

    static bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }
    static bool NameChar(char c)
    {
        return NameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    }

    // Reads the next piece, first dropping what is no longer needed; false at the end of the file.
    bool Fill()
    {
        const size_t keep = std::min({m_batchStart, m_itemStart, m_pos});
        m_buffer.erase(0, keep);
        m_pos -= keep;
        for (size_t* at : {&m_batchStart, &m_itemStart, &m_batchEnd})
        {
            if (*at != std::string::npos)
                *at -= keep;
        }
        if (m_start != std::string::npos)
            m_start = keep <= m_start ? m_start - keep : std::string::npos;
        const size_t old = m_buffer.size();
        m_buffer.resize(old + PrintHistory_Chunk);
        m_in.read(m_buffer.data() + old, static_cast<std::streamsize>(PrintHistory_Chunk));
        m_buffer.resize(old + static_cast<size_t>(m_in.gcount()));
        if (m_in.bad())
            throw std::runtime_error("read error");
        // A tree read of the whole file ends at a NUL byte and refuses what is cut there: so does this.
        if (std::memchr(m_buffer.data() + old, 0, m_buffer.size() - old) != nullptr)
            throw std::runtime_error("a NUL byte in the file");
        return m_buffer.size() > old;
    }

    // Text from m_pos to end: blanks only outside the root element and where the history has no
    // text; references of their form and no "]]>" elsewhere.
    bool Text_Check(size_t end, std::string& reason)
    {
        size_t i = m_pos;
        while (i < end && Blank(m_buffer[i]))
            ++i;
        if (i == end)
            return true;
        if (m_open.empty())
        {
            reason = "text outside the root element";
            return false;
        }
        if (!Text_Mark(reason))
            return false;
        for (; i < end; ++i)
        {
            if (m_buffer[i] == '&' && !Reference_Check(i, reason))
                return false;
            if (m_buffer[i] == ']' && m_buffer.compare(i, 3, "]]>") == 0)
            {
                reason = "\"]]>\" in the text of " + m_open.back().name;
                return false;
            }
        }
        return true;
    }

    // The element being read has text (or a CDATA section).
    bool Text_Mark(std::string& reason)
    {
        SOpen& open = m_open.back();
        if (open.textRefused || open.hasChild)
        {
            reason =
                "text in " + open.name + (open.textRefused ? ", which holds elements only" : " beside its elements");
            return false;
        }
        open.hasText = true;
        return true;
    }

    // The reference at m_buffer[at] ('&'): "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", or a
    // character's number ("&#65;", "&#x41;") of a character a document may hold.
    bool Reference_Check(size_t at, std::string& reason) const
    {
        const size_t semicolon = m_buffer.find(';', at);
        const size_t length = semicolon == std::string::npos ? 0 : semicolon - at + 1;
        bool taken = false;
        if (length > 0 && length <= Reference_Max)
        {
            const std::string_view body(m_buffer.data() + at + 1, length - 2);
            if (body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos")
                taken = true;
            else if (body.size() >= 2 && body[0] == '#')
            {
                const bool hex = body[1] == 'x';
                const std::string_view digits = body.substr(hex ? 2 : 1);
                uint32_t code = 0;
                const auto [end, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
                taken = !digits.empty() && digits[0] != '0' && error == std::errc() &&
                        end == digits.data() + digits.size() &&
                        (code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF));
            }
        }
        if (!taken)
            reason = "a reference of bad form: " +
                     m_buffer.substr(at, std::min<size_t>(Reference_Max, m_buffer.size() - at));
        return taken;
    }

    bool End_Check(std::string& reason) const
    {
        if (!m_open.empty())
            reason = "the file ends inside element " + m_open.back().name;
        else if (!m_rootSeen)
            reason = "no root element CustomSerializeNode";
        return reason.empty();
    }

    // One past the markup at m_pos; 0 when it does not end within the buffer yet (or, with the reason
    // set, is of bad form).
    size_t Markup_End(std::string& reason) const
    {
        if (m_buffer.compare(m_pos, 4, "<!--") == 0)
        {
            // "--" only as the start of its end.
            const size_t dashes = m_buffer.find("--", m_pos + 4);
            if (dashes == std::string::npos || dashes + 2 >= m_buffer.size())
                return 0;
            if (m_buffer[dashes + 2] != '>')
                reason = "\"--\" inside a comment";
            return m_buffer[dashes + 2] == '>' ? dashes + 3 : 0;
        }
        if (m_buffer.compare(m_pos, 9, "<![CDATA[") == 0)
        {
            const size_t at = m_buffer.find("]]>", m_pos + 9);
            return at == std::string::npos ? 0 : at + 3;
        }
        if (m_buffer.compare(m_pos, 2, "<?") == 0)
        {
            const size_t at = m_buffer.find("?>", m_pos + 2);
            return at == std::string::npos ? 0 : at + 2;
        }
        // A tag: up to its '>', quoted values passed over.
        char quote = 0;
        for (size_t i = m_pos + 1; i < m_buffer.size(); ++i)
        {
            const char c = m_buffer[i];
            if (quote != 0)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '<')
            {
                reason = "a '<' inside a tag";
                return 0;
            }
            else if (c == '>')
                return i + 1;
        }
        return 0;
    }

    bool Markup_Take(size_t end, std::string& reason)
    {
        const char second = m_buffer[m_pos + 1];
        if (m_buffer.compare(m_pos, 4, "<!--") == 0)
            return true;
        if (m_buffer.compare(m_pos, 9, "<![CDATA[") == 0)
        {
            if (m_open.empty())
            {
                reason = "a CDATA section outside the root element";
                return false;
            }
            return Text_Mark(reason);
        }
        if (second == '!')
        {
            reason = "markup the history has not: " + m_buffer.substr(m_pos, std::min<size_t>(end - m_pos, 16));
            return false;
        }
        if (second == '?')
            return Instruction_Check(end, reason);
        if (second == '/')
            return Closing_Take(end, reason);
        return Opening_Take(end, reason);
    }

    // An XML declaration (at the very start only) or another processing instruction.
    bool Instruction_Check(size_t end, std::string& reason)
    {
        size_t i = m_pos + 2;
        const std::string target = Name_Read(i);
        std::string lower = target;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (lower == "xml")
        {
            if (m_pos != m_start || target != "xml" || !Declaration_Check(i, end))
            {
                reason = m_pos != m_start ? "an XML declaration not at the start" : "an XML declaration of bad form";
                return false;
            }
            return true;
        }
        if (target.empty() || (i + 2 != end && !Blank(m_buffer[i])))
        {
            reason = "a processing instruction of bad form";
            return false;
        }
        return true;
    }

    // From after "<?xml" to end: version, then encoding and standalone, each as the declaration's
    // form has it.
    bool Declaration_Check(size_t i, size_t end) const
    {
        const auto blanks = [&] {
            const size_t from = i;
            while (i < end && Blank(m_buffer[i]))
                ++i;
            return i > from;
        };
        // name = "value" (or 'value'); the value's own form checked by valid.
        const auto pair = [&](const char* name, const auto& valid) {
            const size_t n = std::strlen(name);
            if (m_buffer.compare(i, n, name) != 0)
                return false;
            i += n;
            blanks();
            if (i >= end || m_buffer[i] != '=')
                return false;
            ++i;
            blanks();
            const char quote = i < end ? m_buffer[i] : 0;
            if (quote != '"' && quote != '\'')
                return false;
            const size_t close = m_buffer.find(quote, i + 1);
            if (close == std::string::npos || close >= end)
                return false;
            const std::string_view value(m_buffer.data() + i + 1, close - i - 1);
            i = close + 1;
            return valid(value);
        };
        const auto version = [](std::string_view v) {
            return v.size() > 2 && v.starts_with("1.") && std::all_of(v.begin() + 2, v.end(), [](char c) {
                       return std::isdigit(static_cast<unsigned char>(c));
                   });
        };
        const auto encoding = [](std::string_view v) {
            return !v.empty() && std::isalpha(static_cast<unsigned char>(v[0])) &&
                   std::all_of(v.begin(), v.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
                   });
        };
        const auto standalone = [](std::string_view v) { return v == "yes" || v == "no"; };
        if (!blanks() || !pair("version", version))
            return false;
        bool apart = blanks();
        if (apart && m_buffer.compare(i, 8, "encoding") == 0)
        {
            if (!pair("encoding", encoding))
                return false;
            apart = blanks();
        }
        if (apart && m_buffer.compare(i, 10, "standalone") == 0)
        {
            if (!pair("standalone", standalone))
                return false;
            blanks();
        }
        return i + 2 == end;
    }

    bool Closing_Take(size_t end, std::string& reason)
    {
        size_t i = m_pos + 2;
        const std::string name = Name_Read(i);
        while (i < end && Blank(m_buffer[i]))
            ++i;
        if (m_open.empty() || m_open.back().name != name || i + 1 != end)
        {
            reason = "closing tag " + m_buffer.substr(m_pos, std::min<size_t>(end - m_pos, 64)) + " does not match";
            return false;
        }
        m_open.pop_back();
        return Closed(end);
    }

    bool Opening_Take(size_t end, std::string& reason)
    {
        size_t i = m_pos + 1;
        const std::string name = Name_Read(i);
        if (name.empty())
        {
            reason = "a tag without a name";
            return false;
        }
        if (!Attributes_Check(i, end))
        {
            reason = "the tag " + m_buffer.substr(m_pos, std::min<size_t>(end - m_pos, 64)) + " is of bad form";
            return false;
        }
        if (m_open.size() >= PrintHistory_MaxNesting)
        {
            reason = "elements nested too deeply";
            return false;
        }
        if (m_open.empty())
        {
            if (m_rootSeen || name != "CustomSerializeNode")
            {
                reason = m_rootSeen ? "a second root element " + name : "the root element is " + name;
                return false;
            }
            m_rootSeen = true;
        }
        else
        {
            if (m_open.back().hasText)
            {
                reason = "element " + name + " beside the text of " + m_open.back().name;
                return false;
            }
            m_open.back().hasChild = true;
        }
        SOpen open{name};
        open.textRefused = m_open.empty() || (m_open.size() == 1 && !m_listSeen && name == "PrintHistory_list") ||
                           (m_open.size() == 2 && m_inList && name == "Record");
        if (m_open.size() == 1 && !m_listSeen && name == "PrintHistory_list")
            m_inList = m_listSeen = true;
        else if (m_open.size() == 2 && m_inList)
            m_itemStart = m_pos;
        m_open.push_back(std::move(open));
        if (m_buffer[end - 2] == '/')
        {
            m_open.pop_back();
            return Closed(end);
        }
        return true;
    }

    // From after a start tag's name to its end: attributes, each after a blank, then "/>" or ">".
    bool Attributes_Check(size_t i, size_t end) const
    {
        std::vector<std::string> names;
        while (true)
        {
            const size_t from = i;
            while (i < end && Blank(m_buffer[i]))
                ++i;
            if (m_buffer[i] == '>')
                return i + 1 == end;
            if (m_buffer[i] == '/')
                return i + 2 == end && m_buffer[i + 1] == '>';
            const bool apart = i > from;
            const std::string name = Name_Read(i);
            if (!apart || name.empty() || std::find(names.begin(), names.end(), name) != names.end())
                return false;
            names.push_back(name);
            while (i < end && Blank(m_buffer[i]))
                ++i;
            if (m_buffer[i] != '=')
                return false;
            ++i;
            while (i < end && Blank(m_buffer[i]))
                ++i;
            const char quote = m_buffer[i];
            if (quote != '"' && quote != '\'')
                return false;
            const size_t close = m_buffer.find(quote, i + 1);
            if (close == std::string::npos || close >= end)
                return false;
            for (size_t k = i + 1; k < close; ++k)
            {
                std::string ignored;
                if (m_buffer[k] == '<' || (m_buffer[k] == '&' && !Reference_Check(k, ignored)))
                    return false;
            }
            i = close + 1;
        }
    }

    // The name at i (empty when none starts there); i moves past it.
    std::string Name_Read(size_t& i) const
    {
        const size_t from = i;
        if (i < m_buffer.size() && NameStart(m_buffer[i]))
        {
            while (i < m_buffer.size() && NameChar(m_buffer[i]))
                ++i;
        }
        return m_buffer.substr(from, i - from);
    }

    // After an element closed at end: a list item joins the run, the root and list end.
    bool Closed(size_t end)
    {
        if (m_open.size() == 2 && m_itemStart != std::string::npos)
        {
            if (m_batchStart == std::string::npos)
                m_batchStart = m_itemStart;
            m_batchEnd = end;
            m_itemStart = std::string::npos;
            if (m_batchEnd - m_batchStart >= PrintHistory_Batch)
                Batch_Hand();
        }
        else if (m_open.size() == 1)
        {
            if (m_inList)
                Batch_Hand();
            m_inList = false;
        }
        return true;
    }

    void Batch_Hand()
    {
        if (m_batchStart == std::string::npos)
            return;
        m_items(m_buffer.substr(m_batchStart, m_batchEnd - m_batchStart));
        m_batchStart = m_batchEnd = std::string::npos;
    }

    std::istream& m_in;
    std::function<void(const std::string&)> m_items;
    std::string m_buffer;
    size_t m_pos = 0;
    // Where the document starts in the buffer (after a byte-order mark); npos once the first piece
    // is gone, where no declaration can stand.
    size_t m_start = 0;
    size_t m_itemStart = std::string::npos;
    size_t m_batchStart = std::string::npos;
    size_t m_batchEnd = std::string::npos;
    std::vector<SOpen> m_open;
    bool m_rootSeen = false;
    bool m_listSeen = false;
    bool m_inList = false;
};

// Forms the file as the tree's writer does, the values as its translators form them in the numeric
// locale the program keeps ("C"): floats at their round-trip precision, bools as words.
class CPrintHistoryText
{
public:
    void Element(const char* name, const std::string& data)
    {
        m_out += "      <";
        m_out += name;
        if (data.empty())
        {
            m_out += "/>\n";
            return;
        }
        m_out += '>';
        m_out += pt::xml_parser::encode_char_entities(data);
        m_out += "</";
        m_out += name;
        m_out += ">\n";
    }
    template <class T> void Value(const char* name, T value)
    {
        char text[48];
        if constexpr (std::is_same_v<T, bool>)
            Element(name, value ? "true" : "false");
        else if constexpr (std::is_same_v<T, float>)
        {
            const int n = std::snprintf(text, sizeof text, "%.*g", std::numeric_limits<float>::max_digits10,
                                        static_cast<double>(value));
            Element(name, std::string(text, size_t(std::max(n, 0))));
        }
        else
        {
            const auto [end, error] = std::to_chars(text, text + sizeof text, value);
            Element(name, std::string(text, end));
        }
    }
    std::string& Out() { return m_out; }

private:
    std::string m_out;
};
} // namespace

CSerialize_PrintHistory::CSerialize_PrintHistory(const CSerialize_PrintHistory& other)
    : GCSerialize_Base(other), m_records(other.printHistory_list())
{
}

CSerialize_PrintHistory& CSerialize_PrintHistory::operator=(const CSerialize_PrintHistory& other)
{
    if (this == &other)
        return *this;
    std::vector<SPrintHistoryRecord> records = other.printHistory_list();
    const std::lock_guard lock(m_lock);
    GCSerialize_Base::operator=(other);
    m_records = std::move(records);
    return *this;
}

std::vector<SPrintHistoryRecord> CSerialize_PrintHistory::printHistory_list() const
{
    const std::lock_guard lock(m_lock);
    return m_records;
}

bool CSerialize_PrintHistory::printHistoryRecord_add(const SPrintHistoryRecord& record, bool save)
{
    KLOG_SCOPE();
    SPrintHistoryRecord added = record;
    if (added.printTime().empty())
        added.printTime(SPrintHistoryRecord::LocalTime_Now());
    const std::lock_guard lock(m_lock);
    m_records.push_back(std::move(added));
    if (save && !Serialize())
    {
        KLOG(Error) << "failure: save PrintHistory.xml";
        return false;
    }
    return true;
}

bool CSerialize_PrintHistory::PrintHistoryRecord_ClearAll()
{
    KLOG_SCOPE();
    const std::lock_guard lock(m_lock);
    std::vector<SPrintHistoryRecord> kept;
    kept.swap(m_records);
    if (!Serialize())
    {
        // The file still holds the history: so must memory, or the next saved record would drop it.
        m_records.swap(kept);
        KLOG(Error) << "failure: save PrintHistory.xml";
        return false;
    }
    return true;
}

bool CSerialize_PrintHistory::printHistory_list_Set(const std::vector<SPrintHistoryRecord>& records, bool save)
{
    const std::lock_guard lock(m_lock);
    return Record_Set(m_records, records, save);
}

bool CSerialize_PrintHistory::Root_Write(pt::ptree& root) const
{
    const std::lock_guard lock(m_lock);
    pt::ptree list;
    for (const SPrintHistoryRecord& record : m_records)
    {
        pt::ptree item;
        item.put("printTime", PrintHistory_Utf8(record.printTime()));
        item.put("jobFullPath", PrintHistory_Utf8(record.jobFullPath()));
        item.put("passNum", record.passNum());
        item.put("jobCancel", record.jobCancel());
        item.put("printedArea_m2", record.printedArea_m2());
        item.put("printedLength_m", record.printedLength_m());
        item.put("copyCount_all", record.copyCount_all());
        item.put("copyCount_complete", record.copyCount_complete());
        list.add_child("Record", item);
    }
    root.add_child("PrintHistory_list", list);
    return true;
}

bool CSerialize_PrintHistory::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("PrintHistory_list");
    if (!list)
        return true;
    std::vector<SPrintHistoryRecord> records;
    for (const auto& [name, item] : *list)
    {
        if (name == "Record")
            records.push_back(PrintHistory_Record(item));
    }
    const std::lock_guard lock(m_lock);
    m_records = std::move(records);
    return true;
}

bool CSerialize_PrintHistory::Document_Read(std::istream& in, std::string& reason)
{
    std::vector<SPrintHistoryRecord> records;
    CPrintHistoryScan scan(in, [&records](const std::string& run) {
        std::istringstream runIn("<Run>" + run + "</Run>");
        pt::ptree items;
        pt::read_xml(runIn, items);
        for (const auto& [name, item] : items.get_child("Run"))
        {
            if (name == "Record")
                records.push_back(PrintHistory_Record(item));
        }
    });
    if (!scan.Run(reason))
        return false;
    const std::lock_guard lock(m_lock);
    m_records = std::move(records);
    return true;
}

bool CSerialize_PrintHistory::Document_Write(const std::function<bool(const void*, std::size_t)>& sink) const
{
    const std::lock_guard lock(m_lock);
    CPrintHistoryText text;
    std::string& out = text.Out();
    out.reserve(PrintHistory_Chunk + 4096);
    out += "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode>\n";
    if (m_records.empty())
        out += "  <PrintHistory_list/>\n";
    else
        out += "  <PrintHistory_list>\n";
    for (const SPrintHistoryRecord& record : m_records)
    {
        out += "    <Record>\n";
        text.Element("printTime", PrintHistory_Utf8(record.printTime()));
        text.Element("jobFullPath", PrintHistory_Utf8(record.jobFullPath()));
        text.Value("passNum", record.passNum());
        text.Value("jobCancel", record.jobCancel());
        text.Value("printedArea_m2", record.printedArea_m2());
        text.Value("printedLength_m", record.printedLength_m());
        text.Value("copyCount_all", record.copyCount_all());
        text.Value("copyCount_complete", record.copyCount_complete());
        out += "    </Record>\n";
        if (out.size() >= PrintHistory_Chunk)
        {
            if (!sink(out.data(), out.size()))
                return false;
            out.clear();
        }
    }
    if (!m_records.empty())
        out += "  </PrintHistory_list>\n";
    out += "</CustomSerializeNode>\n";
    return sink(out.data(), out.size());
}

uint64_t CSerialize_PrintHistory::Document_SizeLimit() const
{
    return PrintHistory_MaxFileSize;
}
