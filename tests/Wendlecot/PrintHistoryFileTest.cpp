// The print history is written record by record and read element by element: the file must be the
// one a tree of the whole history would give, and the reader must take only what a tree read of the
// whole file takes, with the same records, and of that only a well-formed file of the history's form.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CSerialize_PrintHistory.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
// The history with the settings base's own tree forms beside its streamed ones.
class CTreeHistory : public CSerialize_PrintHistory
{
public:
    // The call names the base class, so the base's own Document_Write runs even where the history
    // class has a writer of that name, which makes this the reference text. Pieces are appended in
    // the order they arrive and text is not cleared first, so callers pass an empty string. The
    // result is whatever Document_Write returned.
    bool Tree_Text(std::string& text) const
    {
        return BoostXmlSerialize_Base::Document_Write([&text](const void* data, std::size_t n) {
            text.append(static_cast<const char*>(data), n);
            return true;
        });
    }
    // Whether the whole-tree read takes the text; the records it read.
    bool Tree_Read(const std::string& text, std::vector<SPrintHistoryRecord>& records)
    {
        // The records are copied out after the try block whatever the outcome, so they mean
        // something to a caller when the result is true. After false they are just what the object
        // held at that moment.
        std::istringstream in(text);
        std::string reason;
        bool read = false;
        // A reader that throws counts as one that refuses: read is still false when the catch
        // swallows the std::exception. Without this a malformed text would end the whole test and
        // the rows after it would not run.
        try
        {
            read = BoostXmlSerialize_Base::Document_Read(in, reason);
        }
        catch (const std::exception&)
        {
        }
        records = printHistory_list();
        return read;
    }
    // Same steps as Tree_Read, but with the unqualified name, so lookup begins in the history
    // class instead of its base. The two methods have to stay alike in everything else; then a
    // different answer comes from the reader and not from the helper.
    bool Stream_Read(const std::string& text, std::vector<SPrintHistoryRecord>& records)
    {
        std::istringstream in(text);
        std::string reason;
        bool read = false;
        try
        {
            read = Document_Read(in, reason);
        }
        catch (const std::exception&)
        {
        }
        records = printHistory_list();
        return read;
    }
};

// Sets the eight values through the record's setters. The last two arguments are both int, all
// before complete, so swapping them compiles without complaint and gives a record that still
// round-trips.
SPrintHistoryRecord HistoryRecord(const std::wstring& time, const std::wstring& path, int passes, bool cancel,
                                  float area, float length, int all, int complete)
{
    SPrintHistoryRecord record;
    record.printTime(time);
    record.jobFullPath(path);
    record.passNum(passes);
    record.jobCancel(cancel);
    record.printedArea_m2(area);
    record.printedLength_m(length);
    record.copyCount_all(all);
    record.copyCount_complete(complete);
    return record;
}

// Values that the tree's writer treats specially: empty and blank texts, markup characters, non-ASCII
// text, floats that need their full precision, negative and extreme numbers.
std::vector<SPrintHistoryRecord> HistoryRecords_Odd()
{
    // The smallest int is spelt -2147483647 - 1 because 2147483648 does not fit an int literal.
    // The value -0.0f compares equal to 0.0f, so a sign dropped by one writer alone shows up when
    // the two texts are compared, not when the floats are.
    return {
        HistoryRecord(L"2026-01-02 03:04:05", L"/jobs/a.prt", 4, false, 0.5f, 1.25f, 1, 1),
        HistoryRecord(L"", L"   ", -1, true, 0.1f, 1e-7f, 0, -2147483647 - 1),
        HistoryRecord(L" x ", L"/jobs/<a&b> \"q\" 'r'.prt", 2147483647, false, 3.4e38f, -0.0f, 9, 8),
        HistoryRecord(L"2026-12-31 23:59:59", L"/Aufträge/打印机 \U0001F5A8.prt", 8, true, 123456.789f, 7.0f, 3, 2),
    };
}

// Sets the list without saving and returns the streamed text. The checks are EXPECT because
// gtest's ASSERT macros need a function that returns void; after a failure the function still
// returns whatever text it has.
std::string Stream_Text(const std::vector<SPrintHistoryRecord>& records)
{
    CTreeHistory history;
    EXPECT_TRUE(history.printHistory_list_Set(records, false));
    std::string text;
    EXPECT_TRUE(history.Serialize_Text(text));
    return text;
}
} // namespace

TEST(PrintHistoryFile, WrittenAsTheTreeOfTheWholeHistoryWouldBe)
{
    // The empty list comes first because it takes the path where no record is written at all. The
    // second list then covers the values that need escaping or full precision.
    for (const auto& records : {std::vector<SPrintHistoryRecord>{}, HistoryRecords_Odd()})
    {
        CTreeHistory history;
        ASSERT_TRUE(history.printHistory_list_Set(records, false));
        std::string tree;
        ASSERT_TRUE(history.Tree_Text(tree));
        const std::string streamed = Stream_Text(records);
        EXPECT_EQ(tree, streamed);

        // A fresh object does the reading, so the records compared below can come from the text
        // alone and not from the list set on the writing object.
        CTreeHistory back;
        std::vector<SPrintHistoryRecord> read;
        ASSERT_TRUE(back.Stream_Read(streamed, read));
        EXPECT_EQ(records, read);
    }
}

// A table of files, each read by the whole-tree reader and by the streamed one: both take it with the
// same records, or both refuse it (the streamed one refuses two faults more).
TEST(PrintHistoryFile, ReadAsAWholeTreeReadWould)
{
    // Some cases cut this text by position, so a change near its start moves the cuts. Position 20
    // is just after the t of printTime (8 + 11 + 1), 45 is just after the opening jobFullPath tag
    // (20 + 12 + 13), and 100 falls inside the word true of jobCancel.
    const std::string record = "<Record><printTime>t</printTime><jobFullPath>/p&amp;q</jobFullPath><passNum>4</passNum>"
                               "<jobCancel>true</jobCancel><printedArea_m2>0.5</printedArea_m2>"
                               "<printedLength_m>2</printedLength_m><copyCount_all>1</copyCount_all>"
                               "<copyCount_complete>1</copyCount_complete></Record>";
    const std::string head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";
    // The flag read is the answer expected from the streamed reader, and from the tree reader too
    // except in the two cases that the loop names. The loop picks those two by their what text, so
    // renaming them here means changing the comparison there.
    const struct
    {
        const char* what;
        std::string text;
        bool read;
    } cases[] = {
        {"two records", head + "<CustomSerializeNode><PrintHistory_list>" + record + record +
                            "</PrintHistory_list></CustomSerializeNode>",
         true},
        {"no list", head + "<CustomSerializeNode/>", true},
        {"declaration in single quotes with standalone, blanks in tags",
         "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<CustomSerializeNode >\n<PrintHistory_list\n>" +
             record + "</PrintHistory_list ></CustomSerializeNode >",
         true},
        {"a byte-order mark and no declaration, instructions",
         "\xEF\xBB\xBF<?keep this?><CustomSerializeNode><PrintHistory_list>" + record +
             "</PrintHistory_list></CustomSerializeNode><?after?>",
         true},
        {"references of every kind", head + "<CustomSerializeNode><PrintHistory_list>" + record.substr(0, 45) +
                                         "&#32;&#x41;&#20013;&#x1F5A8;&lt;&gt;&quot;&apos;" + record.substr(45) +
                                         "</PrintHistory_list></CustomSerializeNode>",
         true},
        {"comments, CDATA, attributes, other elements",
         head + "<!-- a > b --><CustomSerializeNode x=\"a>b\"><Other><Record/></Other><PrintHistory_list n='1'>"
                "<!-- <Record> -->" +
             "<Note>skipped</Note>" + record.substr(0, 20) + "<![CDATA[ <x> ]]>" + record.substr(20) +
             "</PrintHistory_list><PrintHistory_list>" + record + "</PrintHistory_list></CustomSerializeNode>\n",
         true},
        {"record missing a value", head + "<CustomSerializeNode><PrintHistory_list><Record><printTime>t</printTime>"
                                          "</Record></PrintHistory_list></CustomSerializeNode>",
         false},
        {"empty record", head + "<CustomSerializeNode><PrintHistory_list><Record/></PrintHistory_list></CustomSerializeNode>",
         false},
        {"value that does not convert",
         head + "<CustomSerializeNode><PrintHistory_list>" + record.substr(0, 60) + "<passNum>four</passNum>" +
             record.substr(record.find("<jobCancel>")) + "</PrintHistory_list></CustomSerializeNode>",
         false},
        {"cut", head + "<CustomSerializeNode><PrintHistory_list>" + record.substr(0, 100), false},
        {"cut after the list", head + "<CustomSerializeNode><PrintHistory_list>" + record + "</PrintHistory_list>", false},
        {"mismatched tags", head + "<CustomSerializeNode><PrintHistory_list>" + record + "</Other></CustomSerializeNode>",
         false},
        {"text outside the root", head + "<CustomSerializeNode/>garbage", false},
        {"NUL in the declaration", std::string("<?xml version=\"1.0\" en\0coding=\"GB2312\"?>\n") +
                                       "<CustomSerializeNode><PrintHistory_list>" + record +
                                       "</PrintHistory_list></CustomSerializeNode>",
         false},
        {"another root", head + "<Other/>", false},
        {"empty", "", false},
        {"nested too deeply", head + "<CustomSerializeNode>" + [] {
             // The 300 elements are closed as often as they are opened, so the text is well formed
             // and depth is the one thing left to refuse it for.
             std::string deep;
             for (int i = 0; i < 300; ++i)
                 deep += "<a>";
             for (int i = 0; i < 300; ++i)
                 deep += "</a>";
             return deep;
         }() + "</CustomSerializeNode>",
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Two objects, one for each reader, so that records left by the first read cannot pass for
        // the result of the second.
        CTreeHistory tree;
        CTreeHistory streamed;
        std::vector<SPrintHistoryRecord> treeRecords;
        std::vector<SPrintHistoryRecord> streamRecords;
        const bool treeRead = tree.Tree_Read(c.text, treeRecords);
        EXPECT_EQ(c.read, streamed.Stream_Read(c.text, streamRecords));
        // The tree read itself neither counts levels nor matches closing names; the streamed one does.
        if (c.what != std::string("nested too deeply") && c.what != std::string("mismatched tags"))
        {
            EXPECT_EQ(treeRead, c.read);
        }
        // Records are compared for accepted texts only. After a refusal the two readers may have
        // got differently far, and what they hold then is no result.
        if (c.read)
        {
            EXPECT_EQ(treeRecords, streamRecords);
        }
    }
}

// A history larger than the reader's pieces, through the file: records cut at every place a piece
// can end are read back whole; an unreadable one is refused and the file kept aside.
TEST(PrintHistoryFile, AHistoryOfManyPiecesReadsBackWhole)
{
    SettingsFolder_Reset();
    std::vector<SPrintHistoryRecord> records;
    // The run of x is i % 97 long, so record lengths keep changing and piece ends fall at
    // different places within a record. Dividing by 7 gives floats that need their full precision,
    // and passNum is the index itself, which lets one record be found by its text further down.
    for (int i = 0; i < 9000; ++i)
        records.push_back(HistoryRecord(L"2026-01-02 03:04:05", L"/jobs/" + std::wstring(size_t(i % 97), L'x') +
                                            std::to_wstring(i) + L".prt",
                                        i, i % 2 == 0, float(i) / 7.0f, 1.5f, i, i / 2));
    // A value of references longer than three pieces: the pieces end inside them.
    records.push_back(
        HistoryRecord(L"2026-01-02 03:04:05", std::wstring(700000, L'&') + L"]]>", 1, false, 1.0f, 1.0f, 1, 1));
    // An ordinary short record after the very long one shows that reading goes on correctly once
    // the long value ends. It equals the first record, so a duplicate has to be kept as well.
    records.push_back(records.front());
    CSerialize_PrintHistory history;
    ASSERT_TRUE(history.printHistory_list_Set(records, true));
    const fs::path file = SettingsFolder() / "PrintHistory.xml";
    // Guards what the test rests on: the file must be larger than 6 * 1048576 bytes. The 700000
    // ampersands alone make 3.5 million bytes when each is written as the five characters of its
    // reference.
    ASSERT_GT(fs::file_size(file), 6u << 20);
    CSerialize_PrintHistory back;
    ASSERT_TRUE(back.Deserialize());
    EXPECT_EQ(records, back.printHistory_list());

    std::string text = File_Read(file);
    // The index was used as passNum, so this text belongs to record 8888 and occurs once. The
    // replacement has the same 23 characters (9 + 4 + 10), so nothing after it moves and the x
    // among the digits is the whole difference.
    const size_t at = text.find("<passNum>8888</passNum>");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 23, "<passNum>8x88</passNum>");
    File_Write(file, text);
    CSerialize_PrintHistory refused;
    EXPECT_FALSE(refused.Deserialize());
    // The += works on a temporary copy of the path and adds no separator, giving
    // PrintHistory.xml.unreadable beside the settings file. With /= it would name an entry below
    // the file instead.
    EXPECT_EQ(text, File_Read(fs::path(file) += ".unreadable"));
}

// What a tree read of the whole file would take is not enough: the reader takes a well-formed file of
// the history's form only. Each of these (a file a fuzzer made, and damage of each kind to a valid
// history) is refused and kept aside, as an unreadable settings file is, and nothing of it is read.
TEST(PrintHistoryFile, AFileThatIsNoWellFormedHistoryIsRefusedAndKeptAside)
{
    const std::string record = "<Record><printTime>t</printTime><jobFullPath>/p&amp;q</jobFullPath><passNum>4</passNum>"
                               "<jobCancel>true</jobCancel><printedArea_m2>0.5</printedArea_m2>"
                               "<printedLength_m>2</printedLength_m><copyCount_all>1</copyCount_all>"
                               "<copyCount_complete>1</copyCount_complete></Record>";
    const std::string head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";
    const std::string open = "<CustomSerializeNode>\n  <PrintHistory_list>\n    ";
    const std::string close = "\n  </PrintHistory_list>\n</CustomSerializeNode>\n";
    // A valid history with two records, which each damaged case is built on. Having two gives a
    // place between records where stray text can be put.
    const std::string body = open + record + "\n    " + record + close;
    // Changes the first occurrence only, in a copy, so body stays intact for the next case. The
    // text searched for must occur in body: with npos as position, std::string::replace throws and
    // the table is not built.
    const auto replaced = [&body](const std::string& from, const std::string& to) {
        std::string text = body;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"the fuzzer's file", "<?xml version=\"1.0\" encodingenco\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xD0"
                              "dingGB2312\"?>\n"
                              "<CustomSerializeNode>\n"
                              "  list>\n"
                              "    <Record>\n"
                              "    tTime>\n"
                              "      <jobFullPath>/jobs/a&amp;b.prt</jobFullPath  Count_complete>\n"
                              "    </Record>\n"
                              "  \xBC\xD0\xAF\x8D\x9D\xFF\xFF\xFF"
                              "istory_list>\n"
                              "</CustomSerializeNode>\n"},
        {"declaration: words run together", "<?xml version=\"1.0\" encodingenco\xFF\xD0"
                                            "dingGB2312\"?>\n" + body},
        {"declaration: a value unquoted", "<?xml version=1.0 encoding=\"GB2312\"?>\n" + body},
        {"declaration: no version", "<?xml encoding=\"GB2312\"?>\n" + body},
        {"declaration: not at the start", "\n" + head + body},
        {"declaration: inside the root",
         head + replaced("<PrintHistory_list>", "<?xml version=\"1.0\"?><PrintHistory_list>")},
        {"a start tag without its '<'", head + replaced("  <PrintHistory_list>", "  list>\n  <PrintHistory_list>")},
        {"a value's start tag without its '<'", head + replaced("<printTime>", "tTime>\n<printTime>")},
        {"a start tag with a stray word", head + replaced("<CustomSerializeNode>", "<CustomSerializeNode junk>")},
        {"a closing tag with text", head + replaced("</PrintHistory_list>", "</PrintHistory_list  Count_complete>")},
        {"text between records", head + replaced("</Record>\n    <Record>", "</Record>\n    stray\n    <Record>")},
        {"text in the root", head + replaced("</PrintHistory_list>", "</PrintHistory_list>garbage")},
        {"a bare '&'", head + replaced("/p&amp;q", "/p&q")},
        {"a reference to no character", head + replaced("/p&amp;q", "/p&nbsp;q")},
        {"a document type", head + "<!DOCTYPE CustomSerializeNode>\n" + body},
        {"\"--\" in a comment", head + "<!-- a -- b -->\n" + body},
        {"a CDATA section outside the root", head + body + "<![CDATA[x]]>"},
        {"a second root element", head + body + "<CustomSerializeNode/>"},
    };
    const fs::path file = SettingsFolder() / "PrintHistory.xml";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The folder is reset for each case and before the file is written, so the kept-aside copy
        // looked for at the end has to come from this case and not from the one before.
        SettingsFolder_Reset();
        File_Write(file, c.text);
        // Taken right before the read, so the log line checked below belongs to this read.
        const CErrorLogMark mark;
        CSerialize_PrintHistory history;
        EXPECT_FALSE(history.Deserialize());
        EXPECT_TRUE(history.printHistory_list().empty());
        EXPECT_TRUE(mark.Has("failure: read settings file")) << mark.Text();
        EXPECT_EQ(File_Read(fs::path(file) += ".unreadable"), c.text);
    }
}

TEST(PrintHistoryFile, AClearThatCannotBeSavedKeepsTheHistory)
{
    SettingsFolder_Reset();
    const std::vector<SPrintHistoryRecord> records = {
        HistoryRecord(L"2026-01-02 03:04:05", L"/jobs/a.prt", 4, false, 1.0f, 2.0f, 1, 1),
        HistoryRecord(L"2026-01-03 03:04:05", L"/jobs/b.prt", 8, true, 0.5f, 1.0f, 2, 1)};
    CSerialize_PrintHistory history;
    ASSERT_TRUE(history.printHistory_list_Set(records, true));
    // The history is saved first, then saves of this file are made to fail, so the clear meets a
    // store that already has a file. The second call has to come before the add below, whose save
    // must succeed.
    wendlecot_test::Serialize_Refuse(L"PrintHistory.xml");
    EXPECT_FALSE(history.PrintHistoryRecord_ClearAll());
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(history.printHistory_list(), records);
    // The next saved record goes after them, so the file loses nothing.
    const SPrintHistoryRecord next = HistoryRecord(L"2026-01-04 03:04:05", L"/jobs/c.prt", 2, false, 1.0f, 1.0f, 1, 1);
    ASSERT_TRUE(history.printHistoryRecord_add(next, true));
    CSerialize_PrintHistory back;
    ASSERT_TRUE(back.Deserialize());
    // Two kept records and the new one make three. Index 2 then shows that the new record was put
    // at the end and not in place of the others.
    ASSERT_EQ(back.printHistory_list().size(), 3u);
    EXPECT_EQ(back.printHistory_list()[2], next);
}
