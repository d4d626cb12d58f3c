#pragma once
// The settings import and export page: its texts, the import of a settings file into the running
// configuration (the outcome posted to the operator as bus message 6), and the read of the settings
// image the export pages keep on the main board into a settings file (registers on the network
// generation, two flash copies on the USB generation; progress as bus message 5) and the write of that
// image in either form. Long operations:
// the pages call them from a worker thread. No values of its own.
#include <cstdint>
#include <functional>
#include <string>

#include "Info_Base.h"

class ExpandBuffer;

class Info_SettingImportExport : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring exportFileText;
        std::wstring importFileText;
        std::wstring exportBoardText;
        std::wstring importBoardText;
        std::wstring tipText;
    };

    // The kinds of outcome text; only Import_Done has one.
    enum class EMsg_Id : int32_t
    {
        None = 0,
        Import_Done = 1,
    };

    // Asked before each register (or flash page) of a board transfer: true stops it there, and the
    // transfer ends as a failing register access does. Empty: the transfer never stops.
    using Stop_t = std::function<bool()>;

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);

    // Imports the file through the settings store and posts the outcome as message 6 (the import-done
    // text, or the store's account); the store's result, or false when the post fails.
    static bool Setting_File_2_Current(const std::wstring& path);
    // The current settings written to path (its folder made when missing), read back and compressed:
    // the payload of the board image. False ("failure") at the first step that fails.
    static bool Setting_Current_2_Payload(const std::wstring& path, ExpandBuffer& payload);
    // The payload laid into the main board's registers (length, data words, CRC; the whole layout and
    // its length checked before the first write), progress as message 5 after each data register.
    // False ("failure") for a refused length, a refused write or a failed post.
    static bool Payload_2_Register(const ExpandBuffer& payload, const Stop_t& stop = {});
    // The USB generation's form: the payload as the flash image (length, data, CRC twice), each page
    // to the primary copy and then to the backup copy; progress 0, then after each backup page, then
    // 100. A refused page gives the message its copy's text; false ("failure") for a refused length,
    // a refused page or a failed post (the message untouched but for the refused page).
    static bool Payload_2_Flash(const ExpandBuffer& payload, std::wstring& message, const Stop_t& stop = {});
    // Reads the board's image for the machine's generation, checks it, inflates it and writes the
    // settings file to path (nothing is written before all of that passed). On a refused length, a
    // CRC mismatch or an unreadable flash page the message receives the operator's text; on success it
    // is not touched.
    static bool Setting_EEPROM_2_File(const std::wstring& path, std::wstring& message, const Stop_t& stop = {});
    // The USB generation's form: the primary flash copy, else the second one.
    static bool Setting_EEPROM_2_File_U(const std::wstring& path, std::wstring& message, const Stop_t& stop = {});
    // One flash copy at the offset, still compressed.
    static bool Read_EEPROM_Data_U(uint32_t offset, ExpandBuffer& payload, std::wstring& message,
                                   const Stop_t& stop = {});

private:
    friend struct Info_SettingImportExport_Test;
    // The outcome text of a kind (empty for any but Import_Done); true.
    static bool Msg_get(EMsg_Id id, std::wstring& text);
};
