#include "ExpandBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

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
