// The custom-text producer: the text it renders, its file against the renderer's own output and the
// digit-text producer's header, its zero line buffer, and failures that end at the failing state.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "CAutoRipParserPlug.h"
#include "CBandData.h"
#include "CRipFileProducer.h"
#include "CRipFileProducer_CustomText.h"
#include "CRipParserPlug_Base.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "RipFileProducerTestSupport.h"
#include "SBufferData.h"

// Compares the text from Text_Get with a five-line block spelled out here, then renders that text
// in the test and expects the same lines in the produced file. A file from the digit-text producer
// serves as the reference for the header words the two have in common. Another test takes one
// SBufferData through a chain of allocations in which each case starts from what the previous one
// left. The rest covers paths that cannot be written and the file that Usage leaves in the start
// folder.
struct CRipFileProducer_CustomText_TestAccess
{
    static std::wstring Text() { return CRipFileProducer_CustomText::Text_Get(); }
};

// Inside the helpers' namespace: a unity batch shares one scope with the neighbouring test files.
namespace producertest
{
namespace
{
// 95 characters: lines of 27, 21, 15, 3 and 24, each with its line break. The last line ends in
// one too, so copies can be joined without running lines together.
const std::wstring g_customTextBlock = L"123123123123123123123123123\n"
                                       L"456456456456456456456\n"
                                       L"789789789789789\n"
                                       L"abc\n"
                                       L"DEFDEFDEFDEFDEFDEFDEFDEF\n";
} // namespace

TEST(CRipFileProducer_CustomTextTest, RendersTheBlockOfFiveLinesFourTimes)
{
    const std::wstring text = CRipFileProducer_CustomText_TestAccess::Text();
    // Four blocks of 95 characters.
    EXPECT_EQ(text.size(), 380u);
    EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 20);
    EXPECT_EQ(text, g_customTextBlock + g_customTextBlock + g_customTextBlock + g_customTextBlock);
}

TEST(CRipFileProducer_CustomTextTest, WritesTheTextBlockAndTheDigitProducersHeader)
{
    const std::wstring path = Path_In_Start("custom.prt");
    ASSERT_TRUE(Produce<CRipFileProducer_CustomText>(path));
    const std::vector<uint8_t> file = File_Read(path);
    std::vector<uint8_t> text;
    ASSERT_TRUE(KrweSections_Check(file, text));

    // What reached the renderer: the block four times, at 184 pixels, with the Part's flags.
    CBandData rendering;
    ASSERT_TRUE(Text_Render(g_customTextBlock + g_customTextBlock + g_customTextBlock + g_customTextBlock, 184,
                            rendering));
    // One rendering is used whole, so its width and bytes per line reach the header unchanged;
    // only the height is multiplied, by the five sections.
    EXPECT_EQ(Word_At(file, 8), rendering.Width());
    EXPECT_EQ(Word_At(file, 12), 5 * rendering.Height());
    EXPECT_EQ(Word_At(file, 36), rendering.BytesPerLine());
    EXPECT_TRUE(text == Band_Lines(rendering));

    // Against the digit-text producer's header: only the size words and the X resolution differ.
    const std::wstring digitsPath = Path_In_Start("digits.prn");
    {
        // Create only starts the work: the success flag is read after the wait, and the block ends
        // the producer's life before its file is read.
        CRipFileProducer digits;
        ASSERT_TRUE(digits.Create(digitsPath));
        ASSERT_TRUE(digits.Wait_Exit(CTiberonClock::Infinite));
        ASSERT_TRUE(digits.CustomSuccess_Get());
    }
    const std::vector<uint8_t> digitsHeader = File_Read_At(digitsPath, 0, 84);
    // Stops the test on a short read, since the loop indexes all 84 bytes.
    ASSERT_EQ(digitsHeader.size(), 84u);
    for (size_t offset = 0; offset < 84; ++offset)
    {
        // Bytes 8 to 15 hold width and height, 36 to 39 the bytes per line; these follow the
        // rendered text and were checked above against the rendering.
        const bool sizeWord = (offset >= 8 && offset < 16) || (offset >= 36 && offset < 40);
        const bool xResolution = offset >= 24 && offset < 28;
        if (!sizeWord && !xResolution)
        {
            EXPECT_EQ(file[offset], digitsHeader[offset]) << "offset " << offset;
        }
    }
    // The word left out of the comparison is pinned on both sides, so a change in either producer
    // shows.
    EXPECT_EQ(Word_At(file, 24), 360);
    EXPECT_EQ(Word_At(digitsHeader, 24), 720);

    CAutoRipParserPlug plug;
    ASSERT_TRUE(plug.Open(path));
    EXPECT_EQ(plug.JobInfo().Height, 5 * rendering.Height());
    EXPECT_EQ(plug.JobInfo().XResolution, 360);
    EXPECT_TRUE(plug.ParserPlug().IsContentComplete());
}

TEST(CRipFileProducer_CustomTextTest, AllocateBufferZeroFillsOrFails)
{
    SBufferData<unsigned char> buffer;
    ASSERT_TRUE(buffer.AllocateBuffer(16, true));
    ASSERT_NE(buffer.m_data, nullptr);
    EXPECT_EQ(buffer.m_size, 16);

    // The order of the rows matters, as all work on one buffer: 16 elements, 16 again, 40, none,
    // 8, and then the failing call.
    const struct
    {
        const char* name;
        int size;
        bool result;
        // False means the address is not checked, not that it must differ: an allocator may hand
        // out the same address again.
        bool sameBlock;
        bool failureLogged;
    } cases[] = {{"the same size only zero-fills", 16, true, true, false},
                 {"a new size reallocates", 40, true, false, false},
                 {"0 leaves none", 0, true, false, false},
                 {"a size again after none", 8, true, false, false},
                 {"a negative size fails", -1, false, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Fills the old block with a non-zero value, so zeros found after the call are the call's
        // work. With no elements held, nothing is written.
        std::fill_n(buffer.m_data, buffer.m_size, 0x5A);
        // Kept only to compare addresses; after a reallocation it must not be read through.
        const unsigned char* before = buffer.m_data;
        const std::string mark = Log_Mark();
        EXPECT_EQ(buffer.AllocateBuffer(c.size, false), c.result);
        EXPECT_EQ(Log_After(mark).find("failure") != std::string::npos, c.failureLogged);
        // A failed call holds nothing either: after -1 the 8 elements from the row before are
        // gone, the size is 0 and the pointer null.
        const int held = c.result ? c.size : 0;
        EXPECT_EQ(buffer.m_size, held);
        EXPECT_EQ(buffer.m_data == nullptr, held == 0);
        if (c.sameBlock)
        {
            EXPECT_EQ(buffer.m_data, before);
        }
        EXPECT_TRUE(std::all_of(buffer.m_data, buffer.m_data + buffer.m_size, [](unsigned char b) { return b == 0; }));
    }

    // Wider elements are counted, not bytes.
    SBufferData<int> words;
    // Five ints, not five bytes: the scan below reads all five elements.
    ASSERT_TRUE(words.AllocateBuffer(5));
    EXPECT_TRUE(std::all_of(words.m_data, words.m_data + 5, [](int w) { return w == 0; }));
}

TEST(CRipFileProducer_CustomTextTest, FailuresEndAtTheFailingStateWithoutSuccess)
{
    // A folder where the file should be: no open, for root as for anyone.
    std::filesystem::create_directory(FileHelper::fs_path(Path_In_Start("blocked.prt")));
    const std::vector<SProducerFailure> cases = {
        {"a folder at the path", Path_In_Start("blocked.prt"), "blocked.prt is not open: Is a directory", 3, 3},
        // Where the buffer makes the first write fail is the stream's.
        {"a full disk", L"/dev/full", "/dev/full: No space left on device", 4, 9},
    };
    Failures_Expect(cases, &Produce<CRipFileProducer_CustomText>);
    // The failed open must leave the folder in place, neither removed nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_directory(FileHelper::fs_path(Path_In_Start("blocked.prt"))));
}

TEST(CRipFileProducer_CustomTextTest, UsageWritesTestPrtInTheStartFolder)
{
    // The file goes straight into the start folder, so no subfolder has to be created first.
    EXPECT_TRUE(CRipFileProducer_CustomText::Usage());
    std::vector<uint8_t> text;
    EXPECT_TRUE(KrweSections_Check(File_Read(Path_In_Start("test.prt")), text));
}
} // namespace producertest
