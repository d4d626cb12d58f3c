#pragma once
// Entry points of the device-common library: the automatic-report parser and the receive-side
// matchers of the packet link. Initialize brings the parser back to "no report yet"; UnInitialize
// drops the panel-key callbacks. Both always succeed.
class Gorlestan
{
public:
    static bool Initialize();
    static bool UnInitialize();
};
