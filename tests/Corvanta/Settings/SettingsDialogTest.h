#pragma once
// What the settings dialogs' tests share: the operator texts (message 6) the bus recorder kept.
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "UiTestKit.h"

namespace settingsdialogtest
{
inline std::vector<std::u16string> Notices_Of(const UiTestKit::BusRecorder& bus)
{
    std::vector<std::u16string> texts;
    for (const SBrannochMessage& message : bus.messages())
    {
        if (message.id == EBrannochId::Text_Message)
            texts.push_back(message.Text_Get());
    }
    return texts;
}
} // namespace settingsdialogtest
