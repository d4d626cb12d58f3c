#include "Serialize_cmd.h"

#include "BLW_Helper.h"
#include "FileHelper.h"
#include "StelvarJsonForm.h"

using namespace stelvar_json;

namespace
{
// The envelopes' samples: the envelope written to a file of the start folder's "Temp", its command
// reset, the file read back.
template <class D>
bool CmdEnvelope_Sample(D& envelope, const char* fileName)
{
    KLOG_SCOPE();
    const std::wstring path =
        FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / fileName);
    if (!FileHelper::create_directory_by_file_path(path) || !envelope.Serialize(path))
        return false;
    envelope.Init();
    return envelope.Deserialize(path);
}

// An unmatched "cmd" keeps the command; the text's command is taken whatever the envelope is.
template <auto M>
constexpr SRow<RecordOf<M>> CmdEnvelope_CommandRow()
{
    return Named<M>("cmd", EWrite::Always, EUnmatched::Current, EAbsent::Keep);
}
} // namespace

// The per-envelope texts: its own file, its form's name (in the logs), what its save is called.
struct SCmdEnvelope_Texts
{
    const wchar_t* file;
    const char* form;
    const char* save;
};

namespace
{
template <class D>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts{};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_rip>{L"command_rip.json", "Serialize_cmd_rip",
                                                                   "the rip command"};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_query>{L"command_rip.json", "Serialize_cmd_query",
                                                                     "the query command"};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_start>{L"command_rip.json", "Serialize_cmd_start",
                                                                     "the start command"};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_quit>{L"command_quit.json", "Serialize_cmd_quit",
                                                                    "the quit command"};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_installDriver>{
    L"command_installDriver.json", "Serialize_cmd_installDriver", "the installDriver command"};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_deleteDriver>{
    L"command_deleteDriver.json", "Serialize_cmd_deleteDriver", "the deleteDriver command"};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_selectDriver>{
    L"command_selectDriver.json", "Serialize_cmd_selectDriver", "the selectDriver command"};
template <>
constexpr SCmdEnvelope_Texts CmdEnvelope_texts<Serialize_cmd_modifyDriverPropertyTable>{
    L"command_modifyDriverPropertyTable.json", "Serialize_cmd_modifyDriverPropertyTable",
    "the modifyDriverPropertyTable command"};
} // namespace

// ---- the shared envelope ----

template <class D, class A, ECommand_zolv C, bool V>
const SForm<Serialize_cmd_Envelope<D, A, C, V>>& Serialize_cmd_Envelope<D, A, C, V>::JsonForm()
{
    using R = Serialize_cmd_Envelope;
    constexpr const char* name = CmdEnvelope_texts<D>.form;
    if constexpr (V)
    {
        static constexpr SRow<R> rows[] = {
            CmdEnvelope_CommandRow<&R::m_command>(),
            Text<&R::m_version>("version"),
            Nested<&R::m_arg>("arg"),
        };
        static constexpr SForm<R> form = Form(name, EStore::Always, rows);
        return form;
    }
    else if constexpr (std::is_same_v<A, SCmd_noArgument>)
    {
        static constexpr SRow<R> rows[] = {
            CmdEnvelope_CommandRow<&R::m_command>(),
        };
        static constexpr SForm<R> form = Form(name, EStore::Always, rows);
        return form;
    }
    else
    {
        static constexpr SRow<R> rows[] = {
            CmdEnvelope_CommandRow<&R::m_command>(),
            Nested<&R::m_arg>("arg"),
        };
        static constexpr SForm<R> form = Form(name, EStore::Always, rows);
        return form;
    }
}

template <class D, class A, ECommand_zolv C, bool V>
bool Serialize_cmd_Envelope<D, A, C, V>::Init()
{
    m_command = C;
    if constexpr (V)
        m_version.clear();
    return true;
}

template <class D, class A, ECommand_zolv C, bool V>
bool Serialize_cmd_Envelope<D, A, C, V>::arg(const A& value, bool save)
    requires(!std::is_same_v<A, SCmd_noArgument>)
{
    m_arg = value;
    return Document_Save(*this, save, CmdEnvelope_texts<D>.save);
}

template <class D, class A, ECommand_zolv C, bool V>
bool Serialize_cmd_Envelope<D, A, C, V>::version(const std::wstring& value, bool save)
    requires V
{
    m_version = value;
    return Document_Save(*this, save, CmdEnvelope_texts<D>.save);
}

template <class D, class A, ECommand_zolv C, bool V>
std::wstring Serialize_cmd_Envelope<D, A, C, V>::XmlFileName() const
{
    return CmdEnvelope_texts<D>.file;
}

template <class D, class A, ECommand_zolv C, bool V>
bool Serialize_cmd_Envelope<D, A, C, V>::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

template <class D, class A, ECommand_zolv C, bool V>
bool Serialize_cmd_Envelope<D, A, C, V>::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

template class Serialize_cmd_Envelope<Serialize_cmd_rip, SArgument_rip, ECommand_zolv::rip, true>;
template class Serialize_cmd_Envelope<Serialize_cmd_query, SArgument_query, ECommand_zolv::query>;
template class Serialize_cmd_Envelope<Serialize_cmd_start, SArgument_start, ECommand_zolv::start>;
template class Serialize_cmd_Envelope<Serialize_cmd_quit, SCmd_noArgument, ECommand_zolv::quit>;
template class Serialize_cmd_Envelope<Serialize_cmd_installDriver, SArgument_installDriver,
                                      ECommand_zolv::installDriver>;
template class Serialize_cmd_Envelope<Serialize_cmd_deleteDriver, SArgument_deleteDriver, ECommand_zolv::deleteDriver>;
template class Serialize_cmd_Envelope<Serialize_cmd_selectDriver, SArgument_selectDriver, ECommand_zolv::selectDriver>;
template class Serialize_cmd_Envelope<Serialize_cmd_modifyDriverPropertyTable, SArgument_modifyDriverPropertyTable,
                                      ECommand_zolv::modifyDriverPropertyTable>;

// ---- rip ----

std::wstring Serialize_cmd_rip::temp_output_tiff_path()
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Dump" / "rip_output.tiff");
}

bool Serialize_cmd_rip::Usage()
{
    Serialize_cmd_rip envelope;
    envelope.version(L"1.0", false);
    SArgument_rip& arg = envelope.arg();
    arg.prn(FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "sample.prn"));
    arg.tiff(temp_output_tiff_path());
    SImageInfo_rip image;
    image.image(FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "sample.tif"));
    image.rect({0, 0, 210, 297});
    image.colorChannelsControl().gammas({1.0f, 1.0f, 1.0f, 1.0f});
    arg.layout().ImageInfo_list().push_back(image);
    return CmdEnvelope_Sample(envelope, "cmd_rip.json");
}

// ---- query ----

bool Serialize_cmd_query::Usage()
{
    Serialize_cmd_query envelope;
    envelope.arg().type(EType_query::status);
    envelope.arg().ripId(L"sample");
    return CmdEnvelope_Sample(envelope, "cmd_query.json");
}

// ---- start ----

bool Serialize_cmd_start::Init()
{
    KLOG_SCOPE();
    Serialize_cmd_Envelope::Init();
    if (!arg().Init())
    {
        KLOG(Error) << "failure: reset the start argument";
        return false;
    }
    return true;
}

bool Serialize_cmd_start::Usage()
{
    Serialize_cmd_start envelope;
    const auto folder = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp";
    envelope.arg().prn(FileHelper::wide_path_get(folder / "sample.prn"));
    SImageInfo_start image;
    image.image(FileHelper::wide_path_get(folder / "sample.tif"));
    envelope.arg().layout().ImageInfo_list().push_back(image);
    return CmdEnvelope_Sample(envelope, "cmd_start.json");
}

// ---- quit ----

bool Serialize_cmd_quit::Usage()
{
    Serialize_cmd_quit envelope;
    return CmdEnvelope_Sample(envelope, "cmd_quit.json");
}

// ---- installDriver ----

bool Serialize_cmd_installDriver::Usage()
{
    Serialize_cmd_installDriver envelope;
    envelope.arg().filePath(
        FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "sample_driver.pkg"));
    return CmdEnvelope_Sample(envelope, "cmd_installDriver.json");
}

// ---- deleteDriver ----

bool Serialize_cmd_deleteDriver::Usage()
{
    Serialize_cmd_deleteDriver envelope;
    envelope.arg().driverId(L"sample");
    return CmdEnvelope_Sample(envelope, "cmd_deleteDriver.json");
}

// ---- selectDriver ----

bool Serialize_cmd_selectDriver::Usage()
{
    Serialize_cmd_selectDriver envelope;
    envelope.arg().driverId(L"sample");
    return CmdEnvelope_Sample(envelope, "cmd_selectDriver.json");
}

// ---- modifyDriverPropertyTable ----

bool Serialize_cmd_modifyDriverPropertyTable::Usage()
{
    Serialize_cmd_modifyDriverPropertyTable envelope;
    envelope.arg().driverId(L"sample");
    envelope.arg().curColorCorrectionGroupIndex(0);
    return CmdEnvelope_Sample(envelope, "cmd_modifyDriverPropertyTable.json");
}
