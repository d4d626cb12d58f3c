#include "CSerialize_NoneImportProperty.h"

#include <atomic>

#include "Kelmarsh.h"

namespace
{
// Read by every thread that builds a text; set only by tests.
std::atomic<ELanguageType> g_noneImportLanguage{ELanguageType::English};
} // namespace

ELanguageType CSerialize_NoneImportProperty::LanguageType_Get() const
{
    return g_noneImportLanguage.load();
}

void CSerialize_NoneImportProperty::LanguageType_Test_Set(ELanguageType language)
{
    g_noneImportLanguage.store(language);
}

CSerialize_NoneImportProperty& Kelmarsh::NoneImportProperty()
{
    static CSerialize_NoneImportProperty property;
    return property;
}
