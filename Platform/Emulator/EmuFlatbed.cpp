// The flatbed machine on the USB face: first stubs of the test face.
#include "CEmuPrinter.h"
#include "EmuPrinterState.h"

void CEmuPrinter::HeadJetOut_WordsPerFire_Set(uint32_t) {}
void CEmuPrinter::HeadJetOut_Preset(uint32_t) {}
uint32_t CEmuPrinter::HeadJetOut_Get() const { return 0; }
void CEmuPrinter::HeadPass_Fault_Inject(const SEmuPassFault&) {}
std::vector<SEmuPassRecord> CEmuPrinter::HeadPasses_Get() const { return {}; }
void CEmuPrinter::HeadMicroSpit_OpenFor(uint32_t) {}
uint32_t CEmuPrinter::HeadMicroSpit_CloseCount() const { return 0; }
void CEmuPrinter::HeadToshiba_PrintHeadInfo_Set(bool) {}
void CEmuPrinter::HitWarning_Arm(const SEmuTrigger&) {}
uint32_t CEmuPrinter::HitWarning_RaiseCount() const { return 0; }
uint32_t CEmuPrinter::HitWarning_ClearCount() const { return 0; }
void CEmuPrinter::MachineOrigin_AtRight_Set(bool) {}
std::vector<SEmuUvRecord> CEmuPrinter::UvRecords_Get() const { return {}; }
void CEmuPrinter::UsbInputs_Script_Set(std::vector<SEmuUsbInputStep>) {}
std::vector<SEmuMotorMove> CEmuPrinter::MotorMoves_Get() const { return {}; }
void CEmuPrinter::Flatbed_Records_Clear() {}
void CEmuPrinter::Device_Unplug_At(int64_t) {}
void CEmuPrinter::Link_Down_Span(int64_t, int64_t, std::function<void()>) {}
void CEmuPrinter::RegisterFault_Inject(const SEmuRegisterFault&) {}
