#include "CSerialize_NoneImportProperty.h"

#include "Kelmarsh.h"

CSerialize_NoneImportProperty& Kelmarsh::NoneImportProperty()
{
    static CSerialize_NoneImportProperty properties;
    return properties;
}
