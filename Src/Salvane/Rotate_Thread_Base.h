#pragma once
// The threaded to-1-bit rotation: a coordinator thread hands contiguous ranges of whole source byte
// columns to worker threads and rotates the leftover bits of every line itself. Every byte column
// owns its eight output lines, so the threads never write the same byte.
#include <atomic>
#include <list>

#include "CustomThreadBase.h"

class CBandData;

class Rotate_Thread_Part_Base : public CustomThreadBase
{
public:
    Rotate_Thread_Part_Base() = default;
    ~Rotate_Thread_Part_Base() override;

    // Stores the range [firstColumn, endColumn) of source byte columns and starts the thread.
    bool Create(const CBandData& source, CBandData& target, int firstColumn, int endColumn);
    int CompleteSrcLineByteCount_Get() const;
    // True once the part has rotated its whole range.
    bool Result_Get() const { return m_result.load(); }

protected:
    bool OneLoop() override;
    bool Prepare() override;
    virtual bool Initialize();
    virtual bool Process();
    virtual bool RunDataRotate() = 0;
    // Rotates the part's range in the given direction.
    bool Columns_Rotate(bool clockwise);

    const CBandData* m_source = nullptr;
    CBandData* m_target = nullptr;
    int m_firstColumn = 0;
    int m_endColumn = 0;
    int m_processState = 0;
    std::atomic<bool> m_result{false};
};

class Rotate_Thread_Base : public CustomThreadBase
{
public:
    Rotate_Thread_Base();
    ~Rotate_Thread_Base() override;

    // Stores the bands and the worker count and starts the coordinator thread.
    bool Create(const CBandData& source, CBandData& target, int workerCount);
    int CompleteSrcLineByteCount_Get() const;
    // True once every part and the leftover bits are rotated; false after any failure.
    bool Result_Get() const { return m_result.load(); }

protected:
    bool OneLoop() override;
    bool Prepare() override;
    virtual bool Initialize();
    virtual bool CreateSubThread();
    virtual bool ProcessRestBits();
    virtual bool WaitSubThreadComplete();
    virtual Rotate_Thread_Part_Base* NewSubThread() = 0;
    // Rotates the partial last source byte of every line in the given direction.
    bool RestBits_Rotate(bool clockwise);

    const CBandData* m_source = nullptr;
    CBandData* m_target = nullptr;
    int m_workerCount = 0;
    std::list<Rotate_Thread_Part_Base*>* m_subThreadList = nullptr;
    int m_processState = 0;
    std::atomic<bool> m_result{false};

private:
    bool Releaes_SubThreadList();
    bool m_partsFailed = false;
};

class Rotate_Clockwise90_To_1Bit_Part : public Rotate_Thread_Part_Base
{
protected:
    bool RunDataRotate() override;
};

class Rotate_Anticlockwise90_To_1Bit_Part : public Rotate_Thread_Part_Base
{
protected:
    bool RunDataRotate() override;
};

class CRotate_Clockwise90_To_1Bit : public Rotate_Thread_Base
{
public:
    ~CRotate_Clockwise90_To_1Bit() override;

protected:
    bool ProcessRestBits() override;
    Rotate_Thread_Part_Base* NewSubThread() override;
};

class CRotate_Anticlockwise90_To_1Bit : public Rotate_Thread_Base
{
public:
    ~CRotate_Anticlockwise90_To_1Bit() override;

protected:
    bool ProcessRestBits() override;
    Rotate_Thread_Part_Base* NewSubThread() override;
};
