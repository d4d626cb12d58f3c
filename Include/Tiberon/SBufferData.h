#pragma once
// A plain heap buffer of elements: a data pointer and a size, zero-filled on every allocation. The
// writers use it for short scratch lines (a zero plane of a raster file).
#include <algorithm>
#include <new>

#include "CCustomBoostLog.h"

template <class T>
struct SBufferData
{
    SBufferData() = default;
    SBufferData(const SBufferData&) = delete;
    SBufferData& operator=(const SBufferData&) = delete;
    ~SBufferData() { Release(); }

    // size elements afterwards, all zero. Another size than the current one frees the old block and
    // allocates a new one (0: none); the same size only zero-fills. The flag is the callers' and makes
    // no difference. A negative size, or memory that cannot be had, leaves no buffer: "failure", false.
    bool AllocateBuffer(int size, bool flag = false)
    {
        (void)flag;
        if (size < 0)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: buffer size " << size;
            Release();
            return false;
        }
        if (size != m_size)
        {
            Release();
            if (size > 0)
            {
                m_data = new (std::nothrow) T[static_cast<size_t>(size)];
                if (m_data == nullptr)
                {
                    KLOG_SCOPE();
                    KLOG(Error) << "failure: allocation of " << size << " elements";
                    return false;
                }
                m_size = size;
            }
        }
        std::fill_n(m_data, m_size, T{});
        return true;
    }

    void Release()
    {
        delete[] m_data;
        m_data = nullptr;
        m_size = 0;
    }

    T* m_data = nullptr;
    int m_size = 0;
};
