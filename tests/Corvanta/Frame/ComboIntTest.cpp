// The numbered combos of the pages: entries in list order with their numbers as tags.
#include <gtest/gtest.h>

#include "ComboUI_Custom.h"
#include "UiTestKit.h"

TEST(ComboInt, EntriesKeepOrderTheFirstOfTwoEqualNumbersIsSelectedAndAMissingNumberChangesNothing)
{
    UiTestKit::HostWindow host;
    ComboUI_Custom* combo = ComboUI_Custom::create_instance_int(host.pmp(), {{7, L"seven"}, {3, L"three"}, {7, L"again"}, {-1, L"none"}});
    auto* row = new DuiLib::CHorizontalLayoutUI();
    row->SetFixedHeight(30);
    row->Add(combo);
    host.add(row);
    host.show();
    ASSERT_EQ(combo->GetCount(), 4);
    EXPECT_EQ(combo->GetItemText(2).str(), L"again");
    EXPECT_EQ(combo->GetItemUserData(0).str(), L"");
    // Nothing selected yet: 0, or the caller's default.
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(combo), 0);
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(combo, -5), -5);
    EXPECT_EQ(ComboUI_Custom::selected_int(combo), 0);

    EXPECT_TRUE(ComboUI_Custom::value_2_comboBox(7, combo));
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_TRUE(ComboUI_Custom::select_int(-1, combo));
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(combo, 99), -1);
    EXPECT_FALSE(ComboUI_Custom::value_2_comboBox(42, combo));
    EXPECT_EQ(combo->GetCurSel(), 3);
    EXPECT_FALSE(ComboUI_Custom::value_2_comboBox(7, nullptr));
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(nullptr, 8), 8);

    // Another selection reads back as its number.
    ASSERT_TRUE(combo->SelectItem(1, false, false));
    EXPECT_EQ(ComboUI_Custom::selected_int(combo), 3);
    // An empty list gives an empty combo; reloading replaces the entries.
    ComboUI_Custom* empty = ComboUI_Custom::create_instance_int(host.pmp(), {});
    host.add(empty);
    EXPECT_EQ(empty->GetCount(), 0);
    EXPECT_TRUE(ComboUI_Custom::reload_int(empty, {{1, L"one"}}));
    EXPECT_EQ(empty->GetCount(), 1);
    EXPECT_FALSE(ComboUI_Custom::reload_int(nullptr, {{1, L"one"}}));
}

