#pragma once
// File base of every settings class of the global settings store: the XML file machinery of
// BoostXmlSerialize_Base, with the store's folder and its rule that a missing file keeps the defaults
// (nothing is written until the object is saved).
#include <functional>
#include <string>

#include "BoostXmlSerialize_Base.h"

class GCSerialize_Base : public BoostXmlSerialize_Base
{
public:
    // "<start folder>/AssemblyData/Variable/[<printer sub type>/]<file name>".
    std::wstring XmlFilePath_Get() const override;
    bool AllowAbsentFile() override { return true; }

    // Reads the object's file; a file that cannot be read is logged and kept aside by the base. The
    // store's objects are then put back to their defaults (GC_Settings_Instance).
    bool Load();

    // The sub-folder of the printer sub type, used by classes whose files depend on it; empty: none.
    static void PrinterSubType_Set(const std::wstring& folder);
    static std::wstring PrinterSubType_Get();

protected:
    virtual bool IsAddPrinterSubTypeToXmlPath() const { return false; } // slot 9

    // The common setter: the record is replaced in memory first; only a true flag writes the file.
    template <class TRecord>
    bool Record_Set(TRecord& member, const TRecord& value, bool save)
    {
        member = value;
        return !save || Serialize();
    }
};

namespace wendlecot_detail
{
// Registers how to bring an object of the store back to its file's state (for Store_Reload).
void Reloader_Add(std::function<bool()> reload);
} // namespace wendlecot_detail

// The store's one object of a settings class, loaded from its file on first use.
template <class TSettings>
TSettings& GC_Settings_Instance()
{
    static TSettings& instance = []() -> TSettings& {
        static TSettings object;
        // A file that failed to read leaves nothing half-read behind: the defaults apply.
        if (!object.Load())
            object = TSettings();
        wendlecot_detail::Reloader_Add([] {
            object = TSettings();
            if (object.Load())
                return true;
            object = TSettings();
            return false;
        });
        return object;
    }();
    return instance;
}
