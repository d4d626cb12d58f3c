#pragma once
// What the gear-ratio page tests share: answers to the pages' boxes, the text messages the bus carried,
// and a log channel's text written since a mark.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BLW_Helper.h"
#include "CC_LocalString.h"
#include "MessageBoxUI.h"
#include "UiTestKit.h"

namespace GearRatioTest
{
// The next box is expected with this title (and text, when given), answered by the button of that
// string (297 OK, 52 Cancel) or, with 0, by its close button.
inline void answer(const std::wstring& title, int buttonString, const std::wstring& text = L"")
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [=](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().title, title);
        if (!text.empty())
        {
            EXPECT_EQ(box->Param_Get().text, text);
        }
        if (buttonString == 0)
            EXPECT_TRUE(modal.clickButton(L"MessageBoxUI_Close"));
        else
            EXPECT_TRUE(modal.clickButton(UiTestKit::localString(buttonString)));
    });
}

// The operator texts (message 6) the bus carried.
inline std::vector<std::wstring> texts(const UiTestKit::BusRecorder& bus)
{
    std::vector<std::wstring> out;
    for (const SBrannochMessage& message : bus.messages())
        if (message.id == EBrannochId::Text_Message)
        {
            const std::u16string text = message.Text_Get();
            out.emplace_back(text.begin(), text.end());
        }
    return out;
}

// A log channel's ("Info", "Error") text written after construction.
class ChannelMark
{
public:
    explicit ChannelMark(std::string channel) : m_channel(std::move(channel)), m_size(read().size()) {}
    std::string text() const
    {
        const std::string all = read();
        return all.size() > m_size ? all.substr(m_size) : std::string();
    }
    bool has(const std::string& needle) const { return text().find(needle) != std::string::npos; }

private:
    std::string read() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / m_channel, error))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::string all;
        for (const auto& file : files)
        {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            all += content.str();
        }
        return all;
    }
    std::string m_channel;
    size_t m_size;
};
} // namespace GearRatioTest
