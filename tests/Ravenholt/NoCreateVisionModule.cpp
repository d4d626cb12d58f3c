// A module that has "ReleaseVision" but no "CreateVision": a binding must refuse and unload it.
extern "C" void ReleaseVision() {}
