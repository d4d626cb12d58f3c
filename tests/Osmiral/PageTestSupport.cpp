#include "PageTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

namespace pagetest
{
CBusRecorder::CBusRecorder()
{
    CM_Helper::Callback_Add(this, &CBusRecorder::Received);
}

CBusRecorder::~CBusRecorder()
{
    CM_Helper::Callback_Remove(this, &CBusRecorder::Received);
}

bool CBusRecorder::Received(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    auto* self = static_cast<CBusRecorder*>(context);
    const std::lock_guard lock(self->m_mutex);
    if (id == EBrannochId::Progress_Value && length == sizeof(float))
    {
        float value = 0;
        std::memcpy(&value, data, sizeof(value));
        self->m_progress.push_back(value);
    }
    else if (id == EBrannochId::Text_Message)
        self->m_texts.emplace_back(data, data + length);
    return true;
}

std::vector<float> CBusRecorder::Progress() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

std::vector<std::vector<uint8_t>> CBusRecorder::TextPayloads() const
{
    const std::lock_guard lock(m_mutex);
    return m_texts;
}

std::vector<std::wstring> CBusRecorder::Texts() const
{
    std::vector<std::wstring> texts;
    for (const auto& payload : TextPayloads())
    {
        std::wstring text;
        for (size_t i = 0; i + 1 < payload.size(); i += 2)
            text += static_cast<wchar_t>(payload[i] | (payload[i + 1] << 8));
        texts.push_back(text);
    }
    return texts;
}

IdTexts::IdTexts()
{
    CSerialize_LocalString::IdText_Set(true);
}

IdTexts::~IdTexts()
{
    CSerialize_LocalString::IdText_Set(false);
}
void CStorePage::SetUp()
{
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
}

void CStorePage::TearDown()
{
    wendlecot_test::RecordSet_Refuse("");
    wendlecot_test::Serialize_Refuse(L"");
    GC_Helper::Store_Reload();
}

void CTextGolden::Line(const std::string& name, const std::wstring& text)
{
    m_text << name << " = " << StringUtils::wstring_2_string(text) << "\n";
}

void CTextGolden::Lines(const std::string& name, const std::vector<std::wstring>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        Line(name + "[" + std::to_string(i) + "]", texts[i]);
}

void CTextGolden::Options(const std::string& name, const Info_OptionList& options)
{
    for (size_t i = 0; i < options.size(); ++i)
        Line(name + "[" + std::to_string(i) + "]", std::to_wstring(options[i].first) + L" " + options[i].second);
}

void CTextGolden::Expect_File(const char* fileName) const
{
    const std::filesystem::path file = std::filesystem::path(PRINTER_FIXTURES) / "pages" / fileName;
    if (std::getenv("UI_GOLDEN_UPDATE") != nullptr)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << Text();
    }
    EXPECT_EQ(Text(), settingstest::File_Read(file)) << "rewrite with UI_GOLDEN_UPDATE=1 for review";
}
} // namespace pagetest
