#pragma once
// Properties that a settings import never brings (Kelmarsh::NoneImportProperty()): the language the
// pages show their localised labels in, English until set, and the languages offered with the one
// chosen for the next start. The stand-in holds them for the run of the process (the save flag of the
// setter is taken for the callers' signature). Safe from any thread.
#include <atomic>
#include <mutex>
#include <vector>

#include "ELanguageType.h"

// The languages the preference page offers, in its order, and the language of the next start.
struct SLanguageParam
{
    std::vector<ELanguageType> languages{ELanguageType::English, ELanguageType::Chinese_Simplified,
                                         ELanguageType::Chinese_Traditional, ELanguageType::Japanese,
                                         ELanguageType::Turkish};
    ELanguageType languageNext = ELanguageType::English;
    bool operator==(const SLanguageParam&) const = default;
};

class CSerialize_NoneImportProperty
{
public:
    ELanguageType LanguageType_Get() const { return m_language.load(); }
    void LanguageType_Set(ELanguageType language) { m_language = language; }

    SLanguageParam languageParam() const;
    // Only an offered language; any other logs "failure" and keeps the choice.
    bool language_next_set(ELanguageType language, bool save);
    // The whole record (tests, start-up): any list, any next language.
    void languageParam_Set(const SLanguageParam& param);

private:
    std::atomic<ELanguageType> m_language{ELanguageType::English};
    mutable std::mutex m_mutex;
    SLanguageParam m_languageParam;
};
