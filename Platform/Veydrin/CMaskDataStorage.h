#pragma once
// Owner of every pass mask handed out by the halftoning library.
//
// Rules:
// - MaskData_Current_Init makes the current mask of a colour group; the current mask is null until the
//   first successful call, and a refused request leaves the earlier current mask in place.
// - MaskData_Apply gives the mask of one colour's copy of the request; an equal request gets the
//   same mask again.
// - Every mask stays valid until the storage is destroyed, so a caller may keep a pointer after the
//   current mask has moved on. The storage is safe for concurrent callers.
#include <memory>
#include <mutex>
#include <vector>

#include "CMaskData_Base.h"
#include "SMaskParam.h"

class CMaskDataStorage
{
public:
    CMaskDataStorage();
    ~CMaskDataStorage();
    CMaskDataStorage(const CMaskDataStorage&) = delete;
    CMaskDataStorage& operator=(const CMaskDataStorage&) = delete;

    bool MaskData_Current_Init(const SMaskParam& param);
    CMaskData_Base* MaskData_Current_Get() const;
    bool MaskData_Apply(const SMaskParam& param, CMaskData_Base*& out);

    // Makes a mask built from explicit values the current one (tests and tools).
    void MaskData_Current_Set(std::unique_ptr<CMaskData_Base> mask);
    // Forgets which request made which mask, so that every request builds its mask anew. Masks handed
    // out stay valid until the storage goes (callers may still hold them), the current one included.
    bool MaskData_Clear();

private:
    CMaskData_Base* Find_or_Create(const SMaskParam& param);

    struct SEntry
    {
        SMaskParam param;
        std::unique_ptr<CMaskData_Base> mask;
    };
    mutable std::mutex m_mutex;
    std::vector<SEntry> m_entries;
    std::vector<std::unique_ptr<CMaskData_Base>> m_adopted;
    CMaskData_Base* m_current = nullptr;
};
