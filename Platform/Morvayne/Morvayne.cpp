#include "Morvayne.h"

CLcdCurrentData& Morvayne::LcdCurrentData_Get()
{
    static CLcdCurrentData data;
    return data;
}
