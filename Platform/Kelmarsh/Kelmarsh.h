#pragma once
// Configuration-common stand-in: shared records, units and localised strings. Each record or
// enumeration has a header of its own in this folder.
class CSerialize_NoneImportProperty;

class Kelmarsh
{
public:
    static bool Initialize();
    static bool UnInitialize();

    // The settings a settings import leaves alone (CSerialize_NoneImportProperty.h).
    static CSerialize_NoneImportProperty& NoneImportProperty();
};
