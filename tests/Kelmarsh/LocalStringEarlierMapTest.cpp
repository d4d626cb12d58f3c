// The earlier-to-later id map of the Qt pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "CC_LocalString.h"
#include "LocalStringEarlierMap.h"

TEST(LocalStringEarlierMap, LowIdsStayAndThePartsPairsHoldExactly)
{
    // Ids up to 33 are the same in both numberings and map to themselves.
    for (EStringResourceId id = 0; id <= 33; ++id)
        EXPECT_EQ(LocalStringEarlierMap::Later_Get(id), id);
    const std::pair<EStringResourceId, EStringResourceId> fixed[] = {{148, 155}, {412, 432}, {126, 133}, {129, 136},
                                                                     {167, 174}, {292, 302}, {377, 395}};
    for (const auto& [earlier, later] : fixed)
        EXPECT_EQ(LocalStringEarlierMap::Later_Get(earlier), later) << earlier;
}

TEST(LocalStringEarlierMap, EveryEntryNamesATextOfTheTableInSortedOrder)
{
    const auto pairs = LocalStringEarlierMap::Pairs_list();
    // Pairs compare by the earlier id first, then by the later one.
    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
    for (const auto& [earlier, later] : pairs)
    {
        SCOPED_TRACE(earlier);
        // The identity range needs no entries, so the list must start above it.
        EXPECT_GT(earlier, 33);
        EXPECT_GE(later, 0);
        // The language table, or the system's own texts beyond it (the pages' reserved ranges).
        EXPECT_TRUE(later <= 510 || later >= 1000) << later;
        const std::wstring text = CC_LocalString().StringResource(later);
        EXPECT_FALSE(text.empty());
        // The bracketed number is what a missing text looks like, so this catches an entry that
        // points at nothing.
        EXPECT_NE(text, L"[" + std::to_wstring(later) + L"]");
    }
    // The ids of the Qt front end's first part, each by its role.
    const std::pair<EStringResourceId, const wchar_t*> roles[] = {
        {148, L"Operation failed"}, {412, L"Succeeded"}, {280, L"None"}, {193, L"Idle"}, {465, L"Waiting"}, {339, L"Printing"},
        {292, L"Origin"}, {129, L"limit"}, {85, L"Custom"}, {216, L"Intersection"}, {359, L"Please restart"},
        {337, L"Printer"}, {16, L"All"}};
    for (const auto& [earlier, text] : roles)
        EXPECT_EQ(LocalStringEarlierMap::StringResource(earlier), text) << earlier;
    // The ids are mapped one by one and their texts joined with a space.
    EXPECT_EQ(LocalStringEarlierMap::StringConnect({301, 138}), L"Parameter Error");
    EXPECT_EQ(LocalStringEarlierMap::StringConnect({315, 359, 337}), L"Tips Please restart Printer");
}

TEST(LocalStringEarlierMap, AnIdWithoutEntryGivesMinusOne)
{
    // 36 lies above the identity range but has no entry, and -3 lies below it; both give -1.
    EXPECT_EQ(LocalStringEarlierMap::Later_Get(36), -1);
    EXPECT_EQ(LocalStringEarlierMap::Later_Get(-3), -1);
    // The lookup goes on with the mapped id -1, so the text shows "[-1]" and not the 999 asked
    // for.
    EXPECT_EQ(LocalStringEarlierMap::StringResource(999), L"[-1]");
    // With this switch on, texts show their ids, which reveals the mapping: 148 becomes S155, 412
    // becomes S432 and 19 stays S19. The setting is static, so it is turned off again below, or
    // later tests would get ids instead of texts.
    CSerialize_LocalString::IdText_Set(true);
    EXPECT_EQ(LocalStringEarlierMap::StringConnect({148, 412, 19}), L"S155 S432 S19");
    CSerialize_LocalString::IdText_Set(false);
}
