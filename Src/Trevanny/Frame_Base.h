#pragma once
// A frame carried inside a board packet: like a packet, its bytes are the buffer's data. Frames hold
// request state beside their bytes and are never copied.
#include "ExpandBuffer.h"

class Frame_Base : public ExpandBuffer
{
public:
    Frame_Base() = default;
    Frame_Base(const Frame_Base&) = delete;
    Frame_Base& operator=(const Frame_Base&) = delete;
    ~Frame_Base() override;

    // True when the received bytes answer this frame; reads nothing outside data[0..length). The base
    // recognises nothing.
    virtual bool Match(const unsigned char* data, int length);
};
