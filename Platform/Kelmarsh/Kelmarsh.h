#pragma once
// Configuration-common stand-in: shared records, units and localised strings. Each record or
// enumeration has a header of its own in this folder.
class CSerialize_OptionBasic;
class CSerialize_NoneImportProperty;

class Kelmarsh
{
public:
    static bool Initialize();
    static bool UnInitialize();

    // The operator's options (length unit); the process-wide object.
    static CSerialize_OptionBasic& OptionBasic();
    // The language of the pages; the process-wide object.
    static CSerialize_NoneImportProperty& NoneImportProperty();
};
