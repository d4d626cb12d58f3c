// The converters between controls and values, as tables.
#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "UiTestKit.h"

TEST(QuillmoorConverters, EditsReadTheTypedNumberOrTheFallback)
{
    struct SCase
    {
        const wchar_t* text;
        int asInt;
        float asFloat; // with the fallback -7
        // A number the type cannot hold: the checked readers say so (and give the fallback).
        bool intRefused = false;
        bool floatRefused = false;
    };
    const SCase cases[] = {
        {L"42", 42, 42.0f},
        {L"  -13 ", -13, -13.0f},
        {L"+8", 8, 8.0f},
        {L"2.5", 0, 2.5f},
        {L"-0.25", 0, -0.25f},
        {L".5", 0, 0.5f},
        {L"1e3", 0, 1000.0f},
        {L"", 0, -7.0f},
        {L"abc", 0, -7.0f},
        {L"12abc", 0, -7.0f},
        {L"1,5", 0, -7.0f},
        {L"--3", 0, -7.0f},
        {L"nan", 0, -7.0f},
        {L"inf", 0, -7.0f, true, true},
        {L"-inf", 0, -7.0f, true, true},
        {L"1e39", 0, -7.0f, true, true}, // beyond a float
        {L"-1e308", 0, -7.0f, true, true},
        {L"99999999999", 0, 99999999999.0f, true, false},
        {L"2147483647", INT_MAX, 2147483647.0f},
        {L"2147483648", 0, 2147483648.0f, true, false},
        {L"-2147483649", 0, -2147483649.0f, true, false},
        {L"\u0661\u0662", 0, -7.0f}, // digits of another script are no number here
    };
    std::unique_ptr<EditUI_Custom> edit(EditUI_Custom::create_instance(nullptr));
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "text '" << std::string(test.text, test.text + std::wcslen(test.text)) << "'");
        ASSERT_TRUE(EditUI_Custom::str_2_EditUI(test.text, edit.get()));
        EXPECT_EQ(EditUI_Custom::EditUI_2_str(edit.get()), test.text);
        EXPECT_EQ(EditUI_Custom::EditUI_2_int32(edit.get()), test.asInt);
        EXPECT_FLOAT_EQ(EditUI_Custom::EditUI_2_float(edit.get(), -7.0f), test.asFloat);
        int asInt = 1;
        EXPECT_EQ(EditUI_Custom::EditUI_2_int32(edit.get(), 0, asInt), !test.intRefused);
        EXPECT_EQ(asInt, test.asInt);
        float asFloat = 1.0f;
        EXPECT_EQ(EditUI_Custom::EditUI_2_float(edit.get(), -7.0f, asFloat), !test.floatRefused);
        EXPECT_FLOAT_EQ(asFloat, test.asFloat);
    }
    // A null edit: nothing written, the fallback read.
    EXPECT_FALSE(EditUI_Custom::int32_2_EditUI(1, nullptr));
    EXPECT_FALSE(EditUI_Custom::float_2_EditUI(1, nullptr, 2));
    EXPECT_EQ(EditUI_Custom::EditUI_2_int32(nullptr), 0);
    EXPECT_FLOAT_EQ(EditUI_Custom::EditUI_2_float(nullptr, 3.5f), 3.5f);
    EXPECT_EQ(EditUI_Custom::EditUI_2_str(nullptr), L"");
}

// The layer's number readers that pages convert typed text with store no infinity and no wrapped
// number: _wtof gives 0 for a value that is not finite, _wtoi keeps to the int range.
TEST(QuillmoorConverters, TheLayersNumberReadersKeepToFiniteValuesAndTheIntRange)
{
    struct SFloatCase
    {
        const wchar_t* text;
        double value;
    };
    const SFloatCase floats[] = {
        {L"inf", 0.0}, {L"-infinity", 0.0}, {L"nan", 0.0}, {L"1e999", 0.0}, {L"-1e999", 0.0}, {L"2.5", 2.5}, {L"-0.75mm", -0.75}, {L"abc", 0.0},
    };
    for (const SFloatCase& test : floats)
    {
        SCOPED_TRACE(testing::Message() << "_wtof '" << std::string(test.text, test.text + std::wcslen(test.text)) << "'");
        EXPECT_EQ(_wtof(test.text), test.value);
    }
    struct SIntCase
    {
        const wchar_t* text;
        int value;
    };
    const SIntCase ints[] = {
        {L"99999999999", INT_MAX},
        {L"-99999999999", INT_MIN},
        {L"99999999999999999999999", INT_MAX},
        {L"2147483647", INT_MAX},
        {L"-2147483648", INT_MIN},
        {L"12", 12},
        {L" -7px", -7},
        {L"x1", 0},
    };
    for (const SIntCase& test : ints)
    {
        SCOPED_TRACE(testing::Message() << "_wtoi '" << std::string(test.text, test.text + std::wcslen(test.text)) << "'");
        EXPECT_EQ(_wtoi(test.text), test.value);
    }
    EXPECT_EQ(_wtof(nullptr), 0.0);
    EXPECT_EQ(_wtoi(nullptr), 0);
}

TEST(QuillmoorConverters, EditsShowNumbersWithTheirDecimals)
{
    struct SCase
    {
        float value;
        int decimals;
        const wchar_t* shown;
    };
    const SCase cases[] = {
        {1.0f, 2, L"1.00"}, {2.345f, 2, L"2.35"}, {-2.345f, 2, L"-2.35"}, {0.125f, 2, L"0.13"}, {-0.001f, 2, L"0.00"},
        {12.5f, 0, L"13"},  {-12.5f, 0, L"-13"}, {3.14159f, 3, L"3.142"}, {7.0f, -1, L"7"},     {1.5f, 12, L"1.500000000"},
    };
    std::unique_ptr<EditUI_Custom> edit(EditUI_Custom::create_instance(nullptr));
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.value << " with " << test.decimals);
        ASSERT_TRUE(EditUI_Custom::float_2_EditUI(test.value, edit.get(), test.decimals));
        EXPECT_EQ(EditUI_Custom::EditUI_2_str(edit.get()), test.shown);
    }
    ASSERT_TRUE(EditUI_Custom::int32_2_EditUI(-2147483647 - 1, edit.get()));
    EXPECT_EQ(EditUI_Custom::EditUI_2_int32(edit.get()), -2147483647 - 1);
}

TEST(QuillmoorConverters, CheckBoxesSetSilentlyAndReadTheirState)
{
    UiTestKit::HostWindow host;
    CheckBoxUI_Custom* box = CheckBoxUI_Custom::create_instance(host.pmp(), L"Mirror");
    host.add(box);
    int notified = 0;
    box->OnNotify += DuiLib::CDelegate([&](void*) {
        ++notified;
        return true;
    });
    host.show();
    for (bool value : {true, true, false, true})
    {
        ASSERT_TRUE(DUI_Helper::bool_2_checkBox(value, box));
        EXPECT_EQ(DUI_Helper::checkBox_2_bool(box), value);
    }
    UiTestKit::pump();
    EXPECT_EQ(notified, 0);
    EXPECT_FALSE(DUI_Helper::bool_2_checkBox(true, nullptr));
    EXPECT_FALSE(DUI_Helper::checkBox_2_bool(nullptr));
    // The text is replaced through the parameters; the state and the other parameters stay.
    CheckBoxUI_Custom::SInParam param = box->inputParam();
    param.text = L"W2,[ -3 ]";
    ASSERT_TRUE(box->inputParam(param));
    EXPECT_EQ(box->GetText().str(), L"W2,[ -3 ]");
    EXPECT_TRUE(box->GetCheck());
    EXPECT_EQ(box->inputParam().textColor, CheckBoxUI_Custom::inParam_create().textColor);
}

namespace
{
// Items: (user data, tag, text).
ComboUI_Custom* converterTest_combo(std::vector<ComboUI_Custom::SItem> items)
{
    auto* combo = new ComboUI_Custom(nullptr);
    ComboUI_Custom::SInParam param = ComboUI_Custom::inParam_create();
    param.items = std::move(items);
    combo->inputParam(param);
    return combo;
}
} // namespace

TEST(QuillmoorConverters, CombosAreSetAndReadByTagTextOrUserData)
{
    std::unique_ptr<ComboUI_Custom> combo(converterTest_combo({
        {L"key.a", 5, L"Five"},
        {L"key.b", -1, L"None"},
        {L"key.c", 5, L"Five again"},
        {L"", 300, L"300"},
    }));
    int notified = 0;
    combo->OnNotify += DuiLib::CDelegate([&](void*) {
        ++notified;
        return true;
    });
    ASSERT_EQ(combo->GetCount(), 4);
    // Nothing selected: fallbacks.
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(combo.get(), 9), 9);
    EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(combo.get()), L"");
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(combo.get()), L"");

    struct SCase
    {
        const char* how;
        bool matches;
        int selected;
    };
    const auto check = [&](const SCase& test, bool result) {
        SCOPED_TRACE(test.how);
        EXPECT_EQ(result, test.matches);
        EXPECT_EQ(combo->GetCurSel(), test.selected);
    };
    check({"tag 5: the first of two", true, 0}, DUI_Helper::int32_2_comboBox(5, combo.get()));
    check({"tag -1", true, 1}, DUI_Helper::int32_2_comboBox(-1, combo.get()));
    check({"tag 7: none, selection stays", false, 1}, DUI_Helper::int32_2_comboBox(7, combo.get()));
    check({"text 'Five again'", true, 2}, DUI_Helper::str_2_comboBox_itemText(L"Five again", combo.get()));
    check({"text 'five' (case matters)", false, 2}, DUI_Helper::str_2_comboBox_itemText(L"five", combo.get()));
    check({"user data 'key.a'", true, 0}, DUI_Helper::str_2_comboBox_userData(L"key.a", combo.get()));
    check({"user data '' (the numbers' item)", true, 3}, DUI_Helper::str_2_comboBox_userData(L"", combo.get()));
    check({"user data 'key.x': none", false, 3}, DUI_Helper::str_2_comboBox_userData(L"key.x", combo.get()));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(combo.get(), 9), 300);
    EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(combo.get()), L"300");
    DUI_Helper::int32_2_comboBox(-1, combo.get());
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(combo.get(), 9), -1);
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(combo.get()), L"key.b");
    UiTestKit::pump();
    EXPECT_EQ(notified, 0);

    EXPECT_FALSE(DUI_Helper::int32_2_comboBox(5, nullptr));
    EXPECT_FALSE(DUI_Helper::str_2_comboBox_itemText(L"Five", nullptr));
    EXPECT_FALSE(DUI_Helper::str_2_comboBox_userData(L"key.a", nullptr));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(nullptr, 4), 4);
    std::unique_ptr<ComboUI_Custom> empty(converterTest_combo({}));
    EXPECT_FALSE(DUI_Helper::int32_2_comboBox(0, empty.get()));
    EXPECT_EQ(empty->GetCurSel(), -1);
}

TEST(QuillmoorConverters, CombosFromTextsOrPairsAndTheirReloads)
{
    std::unique_ptr<ComboUI_Custom> fromTexts(ComboUI_Custom::create_instance(nullptr, std::vector<std::wstring>{L"", L"Out 1", L"Out 2"}));
    ASSERT_EQ(fromTexts->GetCount(), 3);
    EXPECT_EQ(fromTexts->GetCurSel(), -1);
    EXPECT_EQ(fromTexts->GetItemUserData(2).str(), L"Out 2");
    EXPECT_TRUE(DUI_Helper::str_2_comboBox_userData(L"Out 1", fromTexts.get()));
    EXPECT_EQ(fromTexts->inputParam().items.size(), 3u);

    std::unique_ptr<ComboUI_Custom> fromPairs(ComboUI_Custom::create_instance(
        nullptr, std::vector<std::pair<std::wstring, std::wstring>>{{L"way.1", L"Fast"}, {L"way.2", L"Fine"}}));
    EXPECT_EQ(fromPairs->GetItemText(1).str(), L"Fine");
    EXPECT_EQ(fromPairs->GetItemUserData(1).str(), L"way.2");
    ASSERT_TRUE(DUI_Helper::str_2_comboBox_userData(L"way.2", fromPairs.get()));

    // A reload replaces the items and leaves nothing selected.
    ASSERT_TRUE(ComboUI_Custom::comboBox_reload(fromPairs.get(), {{L"drv.7", L"Driver 7"}}));
    EXPECT_EQ(fromPairs->GetCount(), 1);
    EXPECT_EQ(fromPairs->GetCurSel(), -1);
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(fromPairs.get()), L"");
    ASSERT_TRUE(ComboUI_Custom::reload(fromPairs.get(), {L"600", L"1200"}));
    EXPECT_EQ(fromPairs->GetItemUserData(1).str(), L"1200");
    ASSERT_TRUE(ComboUI_Custom::reload(fromPairs.get(), {}));
    EXPECT_EQ(fromPairs->GetCount(), 0);
    EXPECT_FALSE(ComboUI_Custom::reload(nullptr, {L"x"}));
    EXPECT_FALSE(ComboUI_Custom::comboBox_reload(nullptr, {}));

    // Wide enough for the longest item, never narrower than the smallest combo.
    std::unique_ptr<ComboUI_Custom> longer(ComboUI_Custom::create_instance(nullptr, std::vector<std::wstring>{L"A very long item text of a combo"}));
    std::unique_ptr<ComboUI_Custom> shorter(ComboUI_Custom::create_instance(nullptr, std::vector<std::wstring>{L"A"}));
    EXPECT_GT(longer->GetFixedWidth(), shorter->GetFixedWidth());
    EXPECT_GT(shorter->GetFixedWidth(), 0);
}
