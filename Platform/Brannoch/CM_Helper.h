#pragma once
// The message bus: numbered messages with a byte payload, delivered synchronously to every
// registered callback on the thread that posts them.
#include <cstdint>
#include <string>
#include <vector>

#include "EBrannochId.h"

// A receiver: true when it took the message. It runs on the posting thread.
using BrannochCallback = bool (*)(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

// One posted message, as the test recorder keeps it.
struct SBrannochMessage
{
    EBrannochId id;
    std::vector<uint8_t> payload;

    // The payload as UTF-16 text (messages Text_Message and Step_Info).
    std::u16string Text_Get() const;
};

class CM_Helper
{
public:
    // Brings the bus into being now rather than at the first post. A library that registers work for
    // the end of the process which may still post calls it first, so that the bus outlives that work
    // (objects of the process end in the reverse order of their making). Always true.
    static bool Initialize();
    // The stack release's call: the bus itself lives with the process (callbacks registered by objects
    // that outlive the release must stay reachable), so it only counts. Always true.
    static bool UnInitialize();
    // Delivers the message to every callback; false when the payload is invalid (negative length, or
    // bytes announced without data) or a callback refused it.
    static bool post_message(EBrannochId id, const void* data, int length);
    // Posts a wide text as UTF-16 without terminator: message Text_Message, or Step_Info.
    static bool post_message_Text(const std::wstring& text);
    static bool post_message_StepInfo(const std::wstring& text);

    // Adds a callback with its context; a pair already registered is not added twice.
    static bool Callback_Add(void* context, BrannochCallback callback);
    // Removes the pair; when it returns, the callback runs on no other thread. Allowed inside the
    // callback itself. False when the pair was not registered.
    static bool Callback_Remove(void* context, BrannochCallback callback);

    // Whether receivers must copy the payload and pass it on as a buffer (texts, paths, records)
    // rather than inline in at most 8 bytes.
    static bool is_message_send(EBrannochId id);

    // Test hooks: record every posted message; refuse every post.
    static void Recorder_Start();
    static void Recorder_Stop();
    static std::vector<SBrannochMessage> Recorded_Get();
    static void PostRefused_Set(bool refused);
    // Test hook: refuse every Callback_Add ("failure" logged, nothing registered).
    static void CallbackAddRefused_Set(bool refused);
    // Test hooks: Initialize and UnInitialize calls since the process started.
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();
};
