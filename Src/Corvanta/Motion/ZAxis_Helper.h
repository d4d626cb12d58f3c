#pragma once
// What the Z-axis pages share: the key code of an operator-panel message and the store of the Z
// axis record.
#include <cstdint>

struct SAxisCommon_Z;

class ZAxis_Helper
{
public:
    ZAxis_Helper() = delete;

    // The key code, the payload's first 32-bit word; false ("failure" logged) for a payload shorter
    // than that, which is then ignored.
    static bool panelKey_read(const unsigned char* data, unsigned int length, uint32_t& key);
    // The record to the store with save; false ("failure" logged with what) when it is refused.
    static bool record_store(const SAxisCommon_Z& record, const char* what);
};
