#include "Info_SettingImportExport.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_CommonBasic.h"
#include "ConfigFileInOut.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "ExpandBuffer.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "SettingsImage_Reader.h"
#include "SettingsImage_Writer.h"

namespace
{
constexpr unsigned SettingImage_RegisterTimeout_ms = 2000;

bool SettingImage_Progress(float percent)
{
    if (!CM_Helper::post_message(EBrannochId::Progress_Value, &percent, static_cast<int>(sizeof(percent))))
    {
        KLOG(Error) << "failure: progress " << percent;
        return false;
    }
    return true;
}

// Whether a transfer was asked to stop before its next register; logged once per stop.
bool SettingImage_Stopped(const Info_SettingImportExport::Stop_t& stop)
{
    if (!stop || !stop())
        return false;
    KLOG(Error) << "failure: the transfer was stopped";
    return true;
}

// "<94 145>(EEPROM) : <403> = L"
std::wstring SettingImage_LengthText(uint32_t length)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return texts.StringConnect({94, 145}) + L"(EEPROM) : " + texts.StringResource(403) + L" = " +
           std::to_wstring(length);
}

std::wstring SettingImage_CrcText()
{
    return CC_LocalString().StringConnect({94, 145}) + L" : CRC";
}

// Inflates the payload and writes the settings file.
bool SettingImage_Write(const ExpandBuffer& payload, const std::wstring& path)
{
    ExpandBuffer settings;
    if (!ConfigFileInOut::Decompress_Buffer_2_Buffer(payload, settings))
    {
        KLOG(Error) << "failure: the image does not inflate";
        return false;
    }
    if (!FileHelper::write_file_atomic(path, settings.m_buffer, static_cast<size_t>(settings.m_validLen)))
    {
        KLOG(Error) << "failure: write " << FileHelper::native_path_get(path);
        return false;
    }
    return true;
}
} // namespace

bool Info_SettingImportExport::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({399, 202}) + L"/" + texts.StringResource(152);
        data.exportFileText = texts.StringConnect({399, 152}) + L"(" + texts.StringConnect({448, 160}) + L")";
        data.importFileText = texts.StringConnect({399, 202}) + L"(" + texts.StringConnect({172, 160}) + L")";
        data.exportBoardText = texts.StringConnect({399, 152}) + L"(" + texts.StringConnect({448, 42, 262}) + L")";
        data.importBoardText = texts.StringConnect({399, 202}) + L"(" + texts.StringConnect({172, 42, 262}) + L")";
        data.tipText = texts.StringResource(353);
        return true;
    });
}

bool Info_SettingImportExport::Msg_get(EMsg_Id id, std::wstring& text)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    text = id == EMsg_Id::Import_Done ? texts.StringResource(432) + L" : " + texts.StringConnect({325, 373, 19})
                                      : std::wstring();
    return true;
}

bool Info_SettingImportExport::Setting_File_2_Current(const std::wstring& path)
{
    KLOG_SCOPE();
    return Guarded([&] {
        std::wstring text;
        const bool imported = ConfigFileInOut::Setting_File_2_Current(path, text);
        if (imported)
            Msg_get(EMsg_Id::Import_Done, text);
        if (!CM_Helper::post_message_Text(text))
            return Failure("post the outcome");
        return imported;
    });
}

bool Info_SettingImportExport::Setting_EEPROM_2_File(const std::wstring& path, std::wstring& message,
                                                     const Stop_t& stop)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork)
            return Setting_EEPROM_2_File_U(path, message, stop);
        const auto read = [&stop](uint32_t reg, uint32_t& value) {
            if (SettingImage_Stopped(stop))
                return false;
            unsigned word = 0;
            if (!DCC_Helper::Reg_Read(0, BoardType_Main, 0, reg, word, SettingImage_RegisterTimeout_ms))
                return false;
            value = word;
            return true;
        };
        ExpandBuffer payload;
        uint32_t length = 0;
        switch (SettingsImage_Reader::Register_Read(read, SettingImage_Progress, payload, length))
        {
        case SettingsImage_Reader::EResult::Ok:
            break;
        case SettingsImage_Reader::EResult::LengthRefused:
            message = SettingImage_LengthText(length);
            return Failure("image length " + std::to_string(length));
        case SettingsImage_Reader::EResult::CrcMismatch:
            message = SettingImage_CrcText();
            return Failure("image CRC");
        default:
            return Failure("read the image");
        }
        if (!SettingImage_Write(payload, path))
            return Failure();
        return true;
    });
}

bool Info_SettingImportExport::Read_EEPROM_Data_U(uint32_t offset, ExpandBuffer& payload, std::wstring& message,
                                                  const Stop_t& stop)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const auto read = [&stop](uint32_t address, uint8_t* destination, int length) {
            if (SettingImage_Stopped(stop))
                return false;
            return DLM_Helper::Flash_Read(address, destination, length);
        };
        uint32_t length = 0;
        switch (SettingsImage_Reader::Flash_Read(offset, read, SettingImage_Progress, payload, length))
        {
        case SettingsImage_Reader::EResult::Ok:
            return true;
        case SettingsImage_Reader::EResult::FlashReadFailed:
            message = CC_LocalString().StringConnect({362, 94, 145});
            return Failure("flash copy at " + std::to_string(offset) + ": a page does not read");
        case SettingsImage_Reader::EResult::LengthRefused:
            message = SettingImage_LengthText(length);
            return Failure("flash copy at " + std::to_string(offset) + ": length " + std::to_string(length));
        case SettingsImage_Reader::EResult::CrcMismatch:
            message = SettingImage_CrcText();
            return Failure("flash copy at " + std::to_string(offset) + ": CRC");
        default:
            return Failure("flash copy at " + std::to_string(offset));
        }
    });
}

bool Info_SettingImportExport::Setting_EEPROM_2_File_U(const std::wstring& path, std::wstring& message,
                                                       const Stop_t& stop)
{
    KLOG_SCOPE();
    return Guarded([&] {
        ExpandBuffer payload;
        if (!Read_EEPROM_Data_U(SettingsImage_Reader::Flash_Copy1, payload, message, stop) &&
            // A stopped read of the first copy is no reason to try the second.
            ((stop && stop()) ||
             !Read_EEPROM_Data_U(SettingsImage_Reader::Flash_Copy2, payload, message, stop)))
            return false;
        if (!SettingImage_Write(payload, path))
            return Failure();
        if (!SettingImage_Progress(100.0f))
            return Failure();
        return true;
    });
}

bool Info_SettingImportExport::Setting_Current_2_Payload(const std::wstring& path, ExpandBuffer& payload)
{
    KLOG_SCOPE();
    if (!FileHelper::create_directory_by_file_path(path))
        return Failure("the folder of " + FileHelper::native_path_get(path));
    if (!ConfigFileInOut::Setting_Current_2_File(path))
        return Failure("the settings file " + FileHelper::native_path_get(path));
    ExpandBuffer file;
    if (!FileHelper::file_2_buffer(path, file))
        return Failure("read " + FileHelper::native_path_get(path));
    if (!SettingsImage_Writer::Compress_Buffer_2_Buffer(file, payload))
        return Failure("compression");
    return true;
}

bool Info_SettingImportExport::Payload_2_Register(const ExpandBuffer& payload, const Stop_t& stop)
{
    KLOG_SCOPE();
    std::vector<SettingsImage_Writer::SRegisterWrite> writes;
    if (!SettingsImage_Writer::Register_Encode(payload, writes))
        return Failure("an image of " + std::to_string(payload.m_validLen) + " bytes");
    for (const SettingsImage_Writer::SRegisterWrite& write : writes)
    {
        if (SettingImage_Stopped(stop))
            return false;
        if (!DCC_Helper::Reg_Write(0, BoardType_Main, 0, write.reg, write.value))
            return Failure("register " + std::to_string(write.reg));
        if (write.percent >= 0 && !SettingImage_Progress(write.percent))
            return false;
    }
    return true;
}

bool Info_SettingImportExport::Payload_2_Flash(const ExpandBuffer& payload, std::wstring& message, const Stop_t& stop)
{
    KLOG_SCOPE();
    std::vector<SettingsImage_Writer::SFlashWrite> writes;
    if (!SettingsImage_Writer::Flash_Encode(payload, writes))
        return Failure("an image of " + std::to_string(payload.m_validLen) + " bytes");
    if (!SettingImage_Progress(0.0f))
        return false;
    // The device layer takes the bytes as a mutable buffer.
    for (SettingsImage_Writer::SFlashWrite& write : writes)
    {
        if (SettingImage_Stopped(stop))
            return false;
        if (!DLM_Helper::Flash_Write(write.address, write.bytes.data(), static_cast<int>(write.bytes.size())))
        {
            message = CC_LocalString().StringConnect(write.backup ? std::vector<int>{502, 82, 94, 145}
                                                                  : std::vector<int>{502, 94, 145});
            return Failure("flash page at " + std::to_string(write.address));
        }
        if (write.backup && !SettingImage_Progress(write.percent))
            return false;
    }
    return SettingImage_Progress(100.0f);
}
