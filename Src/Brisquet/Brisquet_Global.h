#pragma once
// The layer's only state: the command lock, which orders every board command, EEPROM write and EEPROM
// read across all devices, and the command sequence counter (1 for the first command after load,
// stepped in unsigned arithmetic so that its wrap after 2^31 - 1 is defined).
#include <cstdint>
#include <mutex>

#include "PacketDefine.h"

class CBrisquet_Global
{
public:
    // The command lock: not recursive; whoever holds it calls only the link and the packet builders.
    static std::mutex& CmdLock();

    // The next sequence number, taken under the command lock.
    static int32_t Sequence_Next();
    // Test hook: the counter's value (the next command carries this value + 1, wrapped).
    static void Sequence_Set(int32_t value);

    // Verified EEPROM write: read (locked); equal -> true without sending; else up to three times send
    // the write request and read it back after 70 ms, all under the lock.
    static bool EEprom_Set(int device, int boardIndex, EBoardType board, unsigned address, unsigned value);
    // Locked EEPROM read (2000 ms); logs nothing, value as the link left it on false.
    static bool EEprom_Get(int device, int boardIndex, EBoardType board, unsigned address, unsigned& value);

    // A board command with the next sequence number; payload may be null with length 0. A payload too
    // long for the packet's length field throws boost's positive-overflow error (the lock is released).
    static bool Cmd_Exec(int device, EPc2Board_Cmd command, const unsigned char* payload, int length);
    // The exchange itself: holds the lock, sends the request and waits 2000 ms for the reply that
    // carries the same sequence number and command.
    static bool Cmd_Exec(int device, int sequence, EPc2Board_Cmd command, const unsigned char* payload,
                         int length);
};
