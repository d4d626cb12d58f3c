#pragma once
// The band-data writer of USB-linked machines: one thread per job between the kernel's pool of band
// records and the job sender. It writes each band's bytes into the main board's print-data ring in
// chunks of at most 2 MiB, checks from the board's write address that the whole band arrived, writes
// the missing part after a refused chunk and the whole band again after a mismatch or a lost link,
// then hands a copy of the record without its bytes to the sender through its own pool of three.
// While it exists it also runs the alternative panel's heartbeat, unless the panel mode is 5.
//
// The owner: construct, Create (the kernel's pool), GetProcessor_Output, Start("SendPrintData_U"); at
// the end of the job stop it, wait for it and delete it.
#include <atomic>
#include <cstdint>
#include <string>

#include "BandInfo_Base.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"

class SendSerTicktockCmd_U;

class SendPrintData_U : public CustomThreadBase
{
public:
    SendPrintData_U() = default;
    SendPrintData_U(const SendPrintData_U&) = delete;
    SendPrintData_U& operator=(const SendPrintData_U&) = delete;
    // Stops the thread if the owner has not, deletes the output pool, stops and deletes the heartbeat.
    ~SendPrintData_U() override;

    // Keeps the input pool (not owned) and makes the output pool and the heartbeat; does not start.
    bool Create(CRyxPtrQueueBuffer<BandInfo_Base>* input);
    CRyxPtrQueueBuffer<BandInfo_Base>* GetProcessor_Output() { return m_outputBuffer; }
    // Deletes the output pool.
    bool UnInitialize();

    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

    // Observers for the owner and tests: the link or machine-ready state was lost and the writer waits
    // for it; the heartbeat thread exists.
    bool IsRelinking() const { return m_relink.load(); }
    bool Heartbeat_Exists() const { return m_ticktockThread != nullptr; }

    // Bytes per chunk written to the board, and the ring's free space counted in blocks of 2^21 words.
    static constexpr int ChunkBytes = 0x200000;
    static constexpr int BlockShift = 21;
    static constexpr int OutputPoolRecords = 3;

private:
    bool OutputProcessor_Create();
    void Initialize_variable();
    bool GetDDrInfo(unsigned int& wr, unsigned int& rd, unsigned int& freeSize);
    uint64_t RingSize_Get() const;
    bool BandInProgress() const;

    void DataClear_Start();           // 1
    void Input_Get();                 // 2
    void PrepareForSend();            // 3
    void GetSdromValidSize();         // 4
    void JustDispactAcion();          // 5
    void SendData();                  // 6
    bool RelineToPrepareSend();
    void SendData_end();              // 7
    void ValidSendDataSize_check();   // 8
    void ReSendData_wait();           // 9
    void OutPut_Set();                // 10
    void SendTailData();              // 11
    void AllBandSendCompleted();      // 12

    int BandLength() const;
    uint8_t* BandStart() const;
    static void SavePassDataToFile(const uint8_t* data, unsigned int length, unsigned int index);

    int m_failCount = 0;
    int m_outputPoolSize = 0;
    int m_processState = 0;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_inputBuffer = nullptr;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_outputBuffer = nullptr;
    BandInfo_Base* m_curBandInfo = nullptr;
    SendSerTicktockCmd_U* m_ticktockThread = nullptr;
    std::atomic<bool> m_relink{false};
    uint8_t* m_pWriteData = nullptr;
    unsigned int m_wrReg = 0;
    unsigned int m_lastWrReg = 0;
    unsigned int m_rdReg = 0;
    int m_bandCount = 0;
    unsigned int m_freeSize = 0;
    int m_nWriteCacheLen = 0;
    int m_sendLen = 0;
    int m_freeBlocks = 0;
    uint64_t m_tickSendStart = 0;
    uint64_t m_tickSendEnd = 0;
};
