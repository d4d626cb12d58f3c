#include "ExpandBuffer.h"
#include "BufferFaultIn.h"
#include "BufferKeep.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
std::string Text(const ExpandBuffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.m_buffer), static_cast<size_t>(buffer.m_validLen));
}
} // namespace

TEST(TiberonExpandBuffer, GrowsKeepingBytesAndAmortised)
{
    ExpandBuffer buffer;
    ASSERT_TRUE(buffer.buffer("abc", 3));
    ASSERT_TRUE(buffer.buffer_capacity(100));
    EXPECT_GE(buffer.buffer_capacity_get(), 100);
    EXPECT_EQ(Text(buffer), "abc");

    int regrowths = 0;
    int capacity = buffer.buffer_capacity_get();
    for (int i = 0; i < 100000; ++i)
    {
        ASSERT_TRUE(buffer.buffer_add("x", 1));
        if (buffer.buffer_capacity_get() != capacity)
        {
            ++regrowths;
            capacity = buffer.buffer_capacity_get();
        }
    }
    EXPECT_EQ(buffer.m_validLen, 100003);
    EXPECT_EQ(Text(buffer).substr(0, 4), "abcx");
    EXPECT_LT(regrowths, 40);
}

TEST(TiberonExpandBuffer, ValidLengthRules)
{
    ExpandBuffer buffer;
    ASSERT_TRUE(buffer.buffer_capacity(8));
    EXPECT_FALSE(buffer.buffer_valid_len(buffer.buffer_capacity_get() + 1, false));
    EXPECT_FALSE(buffer.buffer_valid_len(-1));
    EXPECT_FALSE(buffer.buffer_capacity(-1));
    EXPECT_EQ(buffer.m_validLen, 0);

    ASSERT_TRUE(buffer.buffer("\x7F\x7F", 2));
    ASSERT_TRUE(buffer.buffer_valid_len(1));
    ASSERT_TRUE(buffer.buffer_valid_len(40, true, true));
    EXPECT_EQ(buffer.m_buffer[0], 0x7F);
    for (int i = 1; i < 40; ++i)
        ASSERT_EQ(buffer.m_buffer[i], 0) << i;

    buffer.buffer_clear();
    EXPECT_EQ(buffer.m_validLen, 0);
    EXPECT_GE(buffer.buffer_capacity_get(), 40);
    EXPECT_FALSE(buffer.buffer_add("x", -1));
    EXPECT_FALSE(buffer.buffer(nullptr, 3));
    EXPECT_FALSE(buffer.buffer_valid_len(INT_MAX - 1, false));
}

TEST(TiberonExpandBuffer, CopyAndMoveKeepBytesAndLength)
{
    ExpandBuffer original;
    ASSERT_TRUE(original.buffer("printer", 7));
    ExpandBuffer copy(original);
    EXPECT_EQ(Text(copy), "printer");
    EXPECT_NE(copy.m_buffer, original.m_buffer);

    ExpandBuffer assigned;
    ASSERT_TRUE(assigned.buffer("something longer", 16));
    assigned = original;
    EXPECT_EQ(Text(assigned), "printer");
    ExpandBuffer& self = assigned;
    assigned = self;
    EXPECT_EQ(Text(assigned), "printer");

    ExpandBuffer moved(std::move(copy));
    EXPECT_EQ(Text(moved), "printer");
    EXPECT_EQ(copy.m_buffer, nullptr);
    EXPECT_EQ(copy.m_validLen, 0);
    assigned = std::move(moved);
    EXPECT_EQ(Text(assigned), "printer");

    ExpandBuffer empty;
    ExpandBuffer fromEmpty(empty);
    EXPECT_EQ(fromEmpty.m_validLen, 0);
}

TEST(TiberonExpandBuffer, AppendingAndSettingFromItself)
{
    ExpandBuffer buffer;
    ASSERT_TRUE(buffer.buffer("abcd", 4));
    ASSERT_TRUE(buffer.buffer_capacity(4));
    for (int i = 0; i < 6; ++i) // each append doubles the content and makes it regrow
        ASSERT_TRUE(buffer.buffer_add(buffer.m_buffer, buffer.m_validLen));
    EXPECT_EQ(buffer.m_validLen, 4 << 6);
    EXPECT_EQ(Text(buffer).substr(248), "abcdabcd");

    ASSERT_TRUE(buffer.buffer(buffer.m_buffer + 1, 3));
    EXPECT_EQ(Text(buffer), "bcd");
}

// Large buffers take another allocation path (huge-page aligned) and can be faulted in ahead: neither may
// change a byte, whether the buffer grows in place, grows from nothing or is replaced.
TEST(TiberonExpandBuffer, LargeBuffersKeepTheirBytesThroughGrowthAndFaultIn)
{
    const int large = 5 << 20;
    ExpandBuffer buffer;
    ASSERT_TRUE(buffer.buffer_capacity(large, true)) << "grown from nothing, keeping nothing";
    ASSERT_TRUE(buffer.buffer_valid_len(large, false, true));
    for (int i = 0; i < large; i += 4093)
        buffer.m_buffer[i] = static_cast<uint8_t>(i % 251 + 1);
    buffer.buffer_fault_in();
    ASSERT_TRUE(buffer.buffer_valid_len(2 * large, true, true));
    int changed = 0;
    for (int i = 0; i < large; ++i)
        changed += buffer.m_buffer[i] != (i % 4093 == 0 ? static_cast<uint8_t>(i % 251 + 1) : 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(buffer.m_buffer[2 * large - 1], 0);

    ExpandBuffer copy(buffer);
    copy.buffer_fault_in();
    EXPECT_EQ(std::memcmp(copy.m_buffer, buffer.m_buffer, static_cast<size_t>(2 * large)), 0);
    ASSERT_TRUE(copy.buffer_capacity(4 * large, false));
    EXPECT_EQ(copy.m_validLen, 0) << "a replaced buffer keeps no length";
    ExpandBuffer none;
    none.buffer_fault_in(); // nothing held: nothing to do
    EXPECT_EQ(none.m_buffer, nullptr);
}

// A fresh large buffer starts on a 2 MB page and its memory ends on one, so that all of it can be backed
// by 2 MB pages: where the kernel backs advised memory with them, writing the part past its last whole
// page faults a few times, not once per 4 kB. Its capacity stays the size asked for.
TEST(TiberonExpandBuffer, AFreshLargeBufferHoldsWholeTwoMegabytePages)
{
    constexpr int kPage = 2 << 20;
    const struct
    {
        int bytes;
    } cases[] = {
        {6051840}, // a unit band of 1280 lines of 4728 bytes
        {2 * kPage},
        {2 * kPage + 1},
        {24197120}, // a colour band
        {kPage},    // below the size that takes the advice
        {100},
    };
    std::ifstream thp("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes((std::istreambuf_iterator<char>(thp)), std::istreambuf_iterator<char>());
    const bool advised = modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        ExpandBuffer buffer;
        ASSERT_TRUE(buffer.buffer_capacity(c.bytes, false));
        EXPECT_EQ(buffer.buffer_capacity_get(), c.bytes);
        if (c.bytes >= 2 * kPage)
        {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.m_buffer) % kPage, 0u);
        }
        // The part past the last whole page of the size asked for, where it is 1 MB or more.
        const int tail = c.bytes % kPage;
        if (!advised || c.bytes < 2 * kPage || tail < (1 << 20))
            continue;
        rusage before{};
        getrusage(RUSAGE_THREAD, &before);
        std::memset(buffer.m_buffer + (c.bytes - tail), 1, static_cast<size_t>(tail));
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        // 4 kB pages: 256 faults or more a MB (the sanitizers' shadow adds an eighth of that).
        EXPECT_LT(after.ru_minflt - before.ru_minflt, 128);
    }
}

// Its parts run at once on threads of their own, the fault-in changes no byte, whatever the range
// left for each part: more parts than 2 MB pages, a buffer smaller than a page, none held.
TEST(TiberonExpandBuffer, FaultInOnSeveralThreadsKeepsEveryByte)
{
    for (const auto& [bytes, parts] : {std::pair{(21 << 20) + 3, 4}, std::pair{(5 << 20), 8}, std::pair{100, 8},
                                       std::pair{(9 << 20) + 1, 1}})
    {
        ExpandBuffer buffer;
        ASSERT_TRUE(buffer.buffer_valid_len(bytes, true, false));
        for (int i = 0; i < bytes; ++i)
            buffer.m_buffer[i] = static_cast<uint8_t>((i * 7 + 3) % 253);
        std::vector<std::thread> threads;
        for (int part = 0; part < parts; ++part)
            threads.emplace_back([&buffer, part, parts = parts] { Buffer_FaultIn_Part(buffer, part, parts); });
        for (std::thread& thread : threads)
            thread.join();
        int changed = 0;
        for (int i = 0; i < bytes; ++i)
            changed += buffer.m_buffer[i] != static_cast<uint8_t>((i * 7 + 3) % 253);
        EXPECT_EQ(changed, 0) << bytes << " bytes in " << parts << " parts";
        EXPECT_EQ(buffer.m_validLen, bytes);
    }
    ExpandBuffer none;
    Buffer_FaultIn_Part(none, 0, 4);
    none.buffer_fault_in();
    EXPECT_EQ(none.m_buffer, nullptr);
}

// Fresh memory faulted in part by part, whatever the split, is all in once every part has run: writing
// the whole buffer then faults (almost) no more. A part beyond the parts does nothing.
TEST(TiberonExpandBuffer, EveryPartOfAFaultInTogetherFaultsTheWholeBufferIn)
{
    for (const auto& [bytes, parts] : {std::pair{(21 << 20) + 3, 4}, std::pair{(5 << 20) + 4097, 8}, std::pair{8191, 3},
                                       std::pair{(9 << 20), 1}})
    {
        SCOPED_TRACE(bytes);
        ExpandBuffer buffer;
        ASSERT_TRUE(buffer.buffer_capacity(bytes, false));
        // In 4 kB pages, so that a page left out shows as a fault of its own.
        const uintptr_t first = (reinterpret_cast<uintptr_t>(buffer.m_buffer) + 4095) & ~uintptr_t(4095);
        const uintptr_t last = (reinterpret_cast<uintptr_t>(buffer.m_buffer) + uintptr_t(bytes)) & ~uintptr_t(4095);
        if (last > first)
            madvise(reinterpret_cast<void*>(first), last - first, MADV_NOHUGEPAGE);
        Buffer_FaultIn_Part(buffer, parts, parts);
        Buffer_FaultIn_Part(buffer, -1, parts);
        for (int part = 0; part < parts; ++part)
            Buffer_FaultIn_Part(buffer, part, parts);
        rusage before{};
        getrusage(RUSAGE_THREAD, &before);
        std::memset(buffer.m_buffer, 1, static_cast<size_t>(bytes));
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        // Missed pages would fault 256 times a MB (the sanitizers' shadow adds an eighth of that).
        EXPECT_LT(after.ru_minflt - before.ru_minflt, bytes / 4096 / 16 + 16) << parts << " parts";
    }
}

// A large buffer that goes leaves its memory in the keep while the keep has room; the next buffer of
// about its size (at most an eighth smaller) takes exactly that memory back, one of another size never
// does, a small buffer is never kept, and what the room does not hold goes back to the allocator.
TEST(TiberonExpandBuffer, TheKeepHandsAGoneBuffersMemoryToTheNextOfItsSizeWithinItsRoom)
{
    constexpr int kMiB = 1 << 20;
    BufferKeep::Release_To(0);
    BufferKeep::Room_Set(5 * kMiB);
    const uint8_t* kept[2] = {};
    {
        // They go in this order: the first two fill the room.
        std::unique_ptr<ExpandBuffer> buffers[4];
        const int sizes[4] = {2 * kMiB, 2 * kMiB, 2 * kMiB, int(BufferKeep::kFrom / 2)};
        for (int i = 0; i < 4; ++i)
        {
            buffers[i] = std::make_unique<ExpandBuffer>();
            ASSERT_TRUE(buffers[i]->buffer_capacity(sizes[i], false));
        }
        kept[0] = buffers[0]->m_buffer;
        kept[1] = buffers[1]->m_buffer;
        for (auto& buffer : buffers)
            buffer.reset();
    }
    EXPECT_EQ(BufferKeep::Bytes(), 4 * kMiB) << "two of the three fit the room, the small one is not kept";
    EXPECT_EQ(BufferKeep::Blocks(), 2);

    struct SCase
    {
        int bytes;
        bool takes;
    };
    const SCase cases[] = {
        {4 * kMiB, false},          // larger than any kept
        {3 * kMiB / 2, false},      // a kept block would waste more than an eighth of it
        {2 * kMiB - kMiB / 8, true}, // within an eighth
        {2 * kMiB, true},
    };
    std::vector<ExpandBuffer> taken(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const int64_t before = BufferKeep::Bytes();
        ASSERT_TRUE(taken[i].buffer_capacity(cases[i].bytes, false));
        const bool fromKeep = taken[i].m_buffer == kept[0] || taken[i].m_buffer == kept[1];
        EXPECT_EQ(fromKeep, cases[i].takes) << cases[i].bytes;
        EXPECT_EQ(BufferKeep::Bytes(), cases[i].takes ? before - 2 * kMiB : before) << cases[i].bytes;
        if (fromKeep)
        {
            EXPECT_EQ(taken[i].buffer_capacity_get(), 2 * kMiB) << "the buffer has the kept block's room";
            std::memset(taken[i].m_buffer, 0x5A, size_t(taken[i].buffer_capacity_get())); // all of it is its own
        }
    }
    EXPECT_EQ(BufferKeep::Bytes(), 0);

    // With no room nothing is kept; what was kept goes back on Release_To.
    BufferKeep::Room_Set(0);
    taken.clear();
    EXPECT_EQ(BufferKeep::Bytes(), 0);
    BufferKeep::Room_Set(8 * kMiB);
    {
        ExpandBuffer buffer;
        ASSERT_TRUE(buffer.buffer_capacity(3 * kMiB, false));
    }
    EXPECT_EQ(BufferKeep::Bytes(), 3 * kMiB);
    BufferKeep::Release_To(kMiB);
    EXPECT_EQ(BufferKeep::Bytes(), 0);
    EXPECT_EQ(BufferKeep::Blocks(), 0);
    BufferKeep::Room_Set(0);
}
