#pragma once
// Properties that a settings import never brings (Kelmarsh::NoneImportProperty()): the language the
// pages show their localised labels in, English until set. Safe from any thread.
#include <atomic>

#include "ELanguageType.h"

class CSerialize_NoneImportProperty
{
public:
    ELanguageType LanguageType_Get() const { return m_language.load(); }
    void LanguageType_Set(ELanguageType language) { m_language = language; }

private:
    std::atomic<ELanguageType> m_language{ELanguageType::English};
};
