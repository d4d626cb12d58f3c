#include "Packet_Base.h"

Packet_Base::~Packet_Base() = default;

bool Packet_Base::Match(const unsigned char* /*data*/, int /*length*/)
{
    return false;
}
