#pragma once
// The settings that a settings import never replaces (Kelmarsh::NoneImportProperty()): the language
// of the front ends and of the texts the libraries show.
#include "ELanguageType.h"

class CSerialize_NoneImportProperty
{
public:
    // The language of this run; English unless set.
    ELanguageType LanguageType_Get() const;
    // Test hook: the language of this run from now on.
    void LanguageType_Test_Set(ELanguageType language);
};
