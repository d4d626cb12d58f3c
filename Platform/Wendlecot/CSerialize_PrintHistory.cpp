#include "CSerialize_PrintHistory.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <istream>
#include <limits>
#include <sstream>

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
// which a small tree parse reads and checks. The walk itself refuses what a parse of the whole file
// would: a cut element, text outside the root, an unclosed comment, a NUL byte; and beyond that a
// mismatched closing tag and nesting beyond 256 levels.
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
        while (true)
        {
            size_t open = m_buffer.find('<', m_pos);
            while (open == std::string::npos)
            {
                if (!Text_Check(m_buffer.size(), reason))
                    return false;
                m_pos = m_buffer.size();
                if (!Fill())
                    return End_Check(reason);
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

    // Text from m_pos to end: outside every element only blanks may stand.
    bool Text_Check(size_t end, std::string& reason) const
    {
        if (!m_names.empty())
            return true;
        for (size_t i = m_pos; i < end; ++i)
        {
            if (m_buffer[i] != ' ' && m_buffer[i] != '\t' && m_buffer[i] != '\r' && m_buffer[i] != '\n')
            {
                reason = "text outside the root element";
                return false;
            }
        }
        return true;
    }

    bool End_Check(std::string& reason) const
    {
        if (!m_names.empty())
            reason = "the file ends inside element " + m_names.back();
        else if (!m_rootSeen)
            reason = "no root element CustomSerializeNode";
        return reason.empty();
    }

    // One past the markup at m_pos; 0 when it does not end within the buffer yet.
    size_t Markup_End(std::string& reason) const
    {
        const auto after = [&](const char* close, size_t from) -> size_t {
            const size_t at = m_buffer.find(close, from);
            return at == std::string::npos ? 0 : at + std::strlen(close);
        };
        if (m_buffer.compare(m_pos, 4, "<!--") == 0)
            return after("-->", m_pos + 4);
        if (m_buffer.compare(m_pos, 9, "<![CDATA[") == 0)
            return after("]]>", m_pos + 9);
        if (m_buffer.compare(m_pos, 2, "<?") == 0)
            return after("?>", m_pos + 2);
        // A tag or a declaration: up to its '>', quoted values passed over.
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
        if (second == '!' || second == '?')
            return true;
        if (second == '/')
        {
            const std::string name = Name_At(m_pos + 2, end);
            if (m_names.empty() || m_names.back() != name)
            {
                reason = "closing tag </" + name + "> does not match";
                return false;
            }
            m_names.pop_back();
            return Closed(end);
        }
        const std::string name = Name_At(m_pos + 1, end);
        if (name.empty())
        {
            reason = "a tag without a name";
            return false;
        }
        if (m_names.size() >= PrintHistory_MaxNesting)
        {
            reason = "elements nested too deeply";
            return false;
        }
        if (m_names.empty() && !m_rootSeen && name == "CustomSerializeNode")
            m_inRoot = m_rootSeen = true;
        else if (m_names.size() == 1 && m_inRoot && !m_listSeen && name == "PrintHistory_list")
            m_inList = m_listSeen = true;
        else if (m_names.size() == 2 && m_inList)
            m_itemStart = m_pos;
        m_names.push_back(name);
        if (m_buffer[end - 2] == '/')
        {
            m_names.pop_back();
            return Closed(end);
        }
        return true;
    }

    // After an element closed at end: a list item joins the run, the root and list end.
    bool Closed(size_t end)
    {
        if (m_names.size() == 2 && m_itemStart != std::string::npos)
        {
            if (m_batchStart == std::string::npos)
                m_batchStart = m_itemStart;
            m_batchEnd = end;
            m_itemStart = std::string::npos;
            if (m_batchEnd - m_batchStart >= PrintHistory_Batch)
                Batch_Hand();
        }
        else if (m_names.size() == 1)
        {
            if (m_inList)
                Batch_Hand();
            m_inList = false;
        }
        else if (m_names.empty())
            m_inRoot = false;
        return true;
    }

    void Batch_Hand()
    {
        if (m_batchStart == std::string::npos)
            return;
        m_items(m_buffer.substr(m_batchStart, m_batchEnd - m_batchStart));
        m_batchStart = m_batchEnd = std::string::npos;
    }

    std::string Name_At(size_t from, size_t end) const
    {
        size_t to = from;
        while (to < end && std::strchr(" \t\r\n/>", m_buffer[to]) == nullptr)
            ++to;
        return m_buffer.substr(from, to - from);
    }

    std::istream& m_in;
    std::function<void(const std::string&)> m_items;
    std::string m_buffer;
    size_t m_pos = 0;
    size_t m_itemStart = std::string::npos;
    size_t m_batchStart = std::string::npos;
    size_t m_batchEnd = std::string::npos;
    std::vector<std::string> m_names;
    bool m_rootSeen = false;
    bool m_inRoot = false;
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
