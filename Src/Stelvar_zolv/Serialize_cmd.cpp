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

// ---- rip ----

const SForm<Serialize_cmd_rip>& Serialize_cmd_rip::JsonForm()
{
    using R = Serialize_cmd_rip;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
        Text<&R::m_version>("version"),
        Nested<&R::m_arg>("arg"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_rip", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_rip::Init()
{
    m_command = ECommand_zolv::rip;
    m_version.clear();
    return true;
}

bool Serialize_cmd_rip::arg(const SArgument_rip& value, bool save)
{
    m_arg = value;
    return Document_Save(*this, save, "the rip command");
}

bool Serialize_cmd_rip::version(const std::wstring& value, bool save)
{
    m_version = value;
    return Document_Save(*this, save, "the rip command");
}

std::wstring Serialize_cmd_rip::temp_output_tiff_path()
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Dump" / "rip_output.tiff");
}

bool Serialize_cmd_rip::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_rip::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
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

const SForm<Serialize_cmd_query>& Serialize_cmd_query::JsonForm()
{
    using R = Serialize_cmd_query;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
        Nested<&R::m_arg>("arg"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_query", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_query::Init()
{
    m_command = ECommand_zolv::query;
    return true;
}

bool Serialize_cmd_query::arg(const SArgument_query& value, bool save)
{
    m_arg = value;
    return Document_Save(*this, save, "the query command");
}

bool Serialize_cmd_query::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_query::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_cmd_query::Usage()
{
    Serialize_cmd_query envelope;
    envelope.arg().type(EType_query::status);
    envelope.arg().ripId(L"sample");
    return CmdEnvelope_Sample(envelope, "cmd_query.json");
}

// ---- start ----

const SForm<Serialize_cmd_start>& Serialize_cmd_start::JsonForm()
{
    using R = Serialize_cmd_start;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
        Nested<&R::m_arg>("arg"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_start", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_start::Init()
{
    KLOG_SCOPE();
    m_command = ECommand_zolv::start;
    if (!m_arg.Init())
    {
        KLOG(Error) << "failure: reset the start argument";
        return false;
    }
    return true;
}

bool Serialize_cmd_start::arg(const SArgument_start& value, bool save)
{
    m_arg = value;
    return Document_Save(*this, save, "the start command");
}

bool Serialize_cmd_start::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_start::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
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

const SForm<Serialize_cmd_quit>& Serialize_cmd_quit::JsonForm()
{
    using R = Serialize_cmd_quit;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_quit", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_quit::Init()
{
    m_command = ECommand_zolv::quit;
    return true;
}

bool Serialize_cmd_quit::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_quit::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_cmd_quit::Usage()
{
    Serialize_cmd_quit envelope;
    return CmdEnvelope_Sample(envelope, "cmd_quit.json");
}

// ---- installDriver ----

const SForm<Serialize_cmd_installDriver>& Serialize_cmd_installDriver::JsonForm()
{
    using R = Serialize_cmd_installDriver;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
        Nested<&R::m_arg>("arg"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_installDriver", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_installDriver::Init()
{
    m_command = ECommand_zolv::installDriver;
    return true;
}

bool Serialize_cmd_installDriver::arg(const SArgument_installDriver& value, bool save)
{
    m_arg = value;
    return Document_Save(*this, save, "the installDriver command");
}

bool Serialize_cmd_installDriver::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_installDriver::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_cmd_installDriver::Usage()
{
    Serialize_cmd_installDriver envelope;
    envelope.arg().filePath(
        FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "sample_driver.pkg"));
    return CmdEnvelope_Sample(envelope, "cmd_installDriver.json");
}

// ---- deleteDriver ----

const SForm<Serialize_cmd_deleteDriver>& Serialize_cmd_deleteDriver::JsonForm()
{
    using R = Serialize_cmd_deleteDriver;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
        Nested<&R::m_arg>("arg"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_deleteDriver", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_deleteDriver::Init()
{
    m_command = ECommand_zolv::deleteDriver;
    return true;
}

bool Serialize_cmd_deleteDriver::arg(const SArgument_deleteDriver& value, bool save)
{
    m_arg = value;
    return Document_Save(*this, save, "the deleteDriver command");
}

bool Serialize_cmd_deleteDriver::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_deleteDriver::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_cmd_deleteDriver::Usage()
{
    Serialize_cmd_deleteDriver envelope;
    envelope.arg().driverId(L"sample");
    return CmdEnvelope_Sample(envelope, "cmd_deleteDriver.json");
}

// ---- selectDriver ----

const SForm<Serialize_cmd_selectDriver>& Serialize_cmd_selectDriver::JsonForm()
{
    using R = Serialize_cmd_selectDriver;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
        Nested<&R::m_arg>("arg"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_selectDriver", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_selectDriver::Init()
{
    m_command = ECommand_zolv::selectDriver;
    return true;
}

bool Serialize_cmd_selectDriver::arg(const SArgument_selectDriver& value, bool save)
{
    m_arg = value;
    return Document_Save(*this, save, "the selectDriver command");
}

bool Serialize_cmd_selectDriver::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_selectDriver::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_cmd_selectDriver::Usage()
{
    Serialize_cmd_selectDriver envelope;
    envelope.arg().driverId(L"sample");
    return CmdEnvelope_Sample(envelope, "cmd_selectDriver.json");
}

// ---- modifyDriverPropertyTable ----

const SForm<Serialize_cmd_modifyDriverPropertyTable>& Serialize_cmd_modifyDriverPropertyTable::JsonForm()
{
    using R = Serialize_cmd_modifyDriverPropertyTable;
    static constexpr SRow<R> rows[] = {
        CmdEnvelope_CommandRow<&R::m_command>(),
        Nested<&R::m_arg>("arg"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_modifyDriverPropertyTable", EStore::Always, rows);
    return form;
}

bool Serialize_cmd_modifyDriverPropertyTable::Init()
{
    m_command = ECommand_zolv::modifyDriverPropertyTable;
    return true;
}

bool Serialize_cmd_modifyDriverPropertyTable::arg(const SArgument_modifyDriverPropertyTable& value, bool save)
{
    m_arg = value;
    return Document_Save(*this, save, "the modifyDriverPropertyTable command");
}

bool Serialize_cmd_modifyDriverPropertyTable::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_modifyDriverPropertyTable::Root_Read(const json& root)
{
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_cmd_modifyDriverPropertyTable::Usage()
{
    Serialize_cmd_modifyDriverPropertyTable envelope;
    envelope.arg().driverId(L"sample");
    envelope.arg().curColorCorrectionGroupIndex(0);
    return CmdEnvelope_Sample(envelope, "cmd_modifyDriverPropertyTable.json");
}
