#pragma once
// The page procedures' tests:
// - CBusRecorder: the progress values (message 5) and operator texts (message 6) posted while it lives;
// - CHoldingQueue with its install and remove (UiMachineQueue.h, shared with the page tests);
// - the id-text switch of the string table on for the lifetime of an IdTexts object;
// - CTextGolden: the pages' texts, a line per field or list entry, checked against a golden file.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "EBrannochId.h"
#include "Info_Base.h"
#include "UiMachineQueue.h"

namespace pagetest
{
class CBusRecorder
{
public:
    CBusRecorder();
    ~CBusRecorder();
    CBusRecorder(const CBusRecorder&) = delete;
    CBusRecorder& operator=(const CBusRecorder&) = delete;

    std::vector<float> Progress() const;
    std::vector<std::wstring> Texts() const;
    // The raw payloads of message 6 (UTF-16 code units, no terminator).
    std::vector<std::vector<uint8_t>> TextPayloads() const;

private:
    static bool Received(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    mutable std::mutex m_mutex;
    std::vector<float> m_progress;
    std::vector<std::vector<uint8_t>> m_texts;
};

class IdTexts
{
public:
    IdTexts();
    ~IdTexts();
    IdTexts(const IdTexts&) = delete;
    IdTexts& operator=(const IdTexts&) = delete;
};

// A page test over a fresh settings folder; no refused record or file is left for the next test.
class CStorePage : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

class CTextGolden
{
public:
    void Line(const std::string& name, const std::wstring& text);
    // One line per text, named name[i].
    void Lines(const std::string& name, const std::vector<std::wstring>& texts);
    void Options(const std::string& name, const Info_OptionList& options);
    std::string Text() const { return m_text.str(); }
    // Expects the text to equal tests/fixtures/pages/<fileName>; UI_GOLDEN_UPDATE=1 rewrites the file
    // first, for review.
    void Expect_File(const char* fileName) const;

private:
    std::ostringstream m_text;
};
} // namespace pagetest
