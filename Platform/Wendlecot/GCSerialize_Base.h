#pragma once
// File base of every settings class of the global settings store: the XML file machinery of
// BoostXmlSerialize_Base, with the store's folder and its rule that a missing file keeps the defaults
// (nothing is written until the object is saved).
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BoostXmlSerialize_Base.h"

namespace wendlecot_detail
{
// True while a test hook refuses the setters of this record type (wendlecot_test below).
bool RecordSet_Refused(const std::type_info& record);
} // namespace wendlecot_detail

class GCSerialize_Base : public BoostXmlSerialize_Base
{
public:
    // "<start folder>/AssemblyData/Variable/[<printer sub type>/]<file name>".
    std::wstring XmlFilePath_Get() const override;
    bool AllowAbsentFile() override { return true; }
    // Writes the file, unless a test hook refuses this object's file (wendlecot_test below).
    bool Serialize() const override;
    using BoostXmlSerialize_Base::Serialize;
    // The object's plain file name ("AxisParam.xml"), the name of its entry in a whole settings file.
    std::wstring FileName_Get() const { return XmlFileName(); }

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
        if (wendlecot_detail::RecordSet_Refused(typeid(TRecord)))
            return false;
        member = value;
        return !save || Serialize();
    }
};

namespace wendlecot_detail
{
// Registers how to bring an object of the store back to its file's state (for Store_Reload).
void Reloader_Add(std::function<bool()> reload);

// One settings class of the store, as the whole-configuration file (ConfigFileInOut) handles it. Every
// class whose accessor uses GC_Settings_Instance is registered when the library loads.
struct SStoreClass
{
    std::function<std::unique_ptr<GCSerialize_Base>()> fresh;    // a new object holding the defaults
    std::function<GCSerialize_Base&()> running;                  // the store's object (loaded on first use)
    std::function<void(const GCSerialize_Base&)> replace;        // the store's object := a fresh one read
};
bool StoreClass_Add(SStoreClass entry);
std::vector<SStoreClass> StoreClasses_Get();

template <class TSettings>
struct StoreClass_Registration
{
    static const bool added;
};
} // namespace wendlecot_detail

namespace wendlecot_test
{
// Test hooks that make a step of the store fail without file-system tricks. The setters of the record
// type (its name as the class names it, "SAxisCommon_X") refuse before anything changes; empty: none.
void RecordSet_Refuse(const std::string& recordType);
// Serialize() of the object with this file name ("AxisParam.xml") refuses; empty: none.
void Serialize_Refuse(const std::wstring& fileName);
} // namespace wendlecot_test

// The store's one object of a settings class, loaded from its file on first use.
template <class TSettings>
TSettings& GC_Settings_Instance()
{
    (void)wendlecot_detail::StoreClass_Registration<TSettings>::added;
    static TSettings& instance = []() -> TSettings& {
        // Never destroyed: threads still running while the process exits (a print being ended) may use
        // it after the static objects are gone.
        static TSettings& object = *new TSettings();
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

template <class TSettings>
const bool wendlecot_detail::StoreClass_Registration<TSettings>::added = wendlecot_detail::StoreClass_Add({
    [] { return std::unique_ptr<GCSerialize_Base>(std::make_unique<TSettings>()); },
    []() -> GCSerialize_Base& { return GC_Settings_Instance<TSettings>(); },
    [](const GCSerialize_Base& read) { GC_Settings_Instance<TSettings>() = static_cast<const TSettings&>(read); },
});
