#pragma once
// Growable byte buffer: payloads, packets, files and received data. The data pointer and the valid
// length are read directly by callers.
#include <cstdint>

class ExpandBuffer
{
public:
    ExpandBuffer() = default;
    ExpandBuffer(const ExpandBuffer& other);
    ExpandBuffer(ExpandBuffer&& other) noexcept;
    ExpandBuffer& operator=(const ExpandBuffer& other);
    ExpandBuffer& operator=(ExpandBuffer&& other) noexcept;
    virtual ~ExpandBuffer();

    // At least n bytes of capacity afterwards; keep false lets the old bytes go. False for n < 0 or
    // when the memory cannot be had.
    bool buffer_capacity(int n, bool keep = true);
    // Faults the capacity's memory in (contents unchanged), so that a first write to fresh memory does
    // not pay for it where the time counts.
    void buffer_fault_in();
    // Valid length n. grow true grows the capacity as needed (keeping the bytes); grow false fails
    // when n exceeds the capacity. zeroNew true zero-fills the bytes between the old and new length.
    bool buffer_valid_len(int n, bool grow = true, bool zeroNew = false);
    // Replaces the content with n bytes from data.
    bool buffer(const void* data, int n);
    // Appends n bytes from data.
    bool buffer_add(const void* data, int n);
    bool clone_from(const ExpandBuffer& other);
    // Valid length 0; the capacity stays.
    void buffer_clear() { m_validLen = 0; }
    int buffer_capacity_get() const { return m_capacity; }

    uint8_t* m_buffer = nullptr; // data pointer
    int m_validLen = 0;          // valid length in bytes

private:
    int m_capacity = 0;
};
