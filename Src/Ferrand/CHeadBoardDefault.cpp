// Stub bodies; the operations follow.
#include "CHeadBoardDefault.h"

#include "WaveInfo.h"

CHeadBoardDefault::CHeadBoardDefault() = default;
CHeadBoardDefault::CHeadBoardDefault(uint32_t headTypeId, uint32_t headCount) : m_nHeadNums(headCount), m_nHeadTypeID(headTypeId) {}
CHeadBoardDefault::~CHeadBoardDefault() = default;
bool CHeadBoardDefault::SetUsbDriver(CUSBDeviceVirtual* device) { return false; }
bool CHeadBoardDefault::SetHeadTypeID(uint32_t id) { return false; }
uint32_t CHeadBoardDefault::GetHeadTypeID() { return 0; }
bool CHeadBoardDefault::DeviceGetFiberLinkStatus(unsigned char* status) { return false; }
bool CHeadBoardDefault::DeviceSetInitReg() { return false; }
bool CHeadBoardDefault::DeviceGetJetoutTotal(unsigned int* total) { return false; }
bool CHeadBoardDefault::DeviceGetPassDone() { return false; }
bool CHeadBoardDefault::IsMicroSpitStop() { return false; }
bool CHeadBoardDefault::CloseMicroSpit() { return false; }
bool CHeadBoardDefault::CloseMicroSpitEx() { return false; }
bool CHeadBoardDefault::DeviceSetMicroSpit(unsigned short frequency) { return false; }
bool CHeadBoardDefault::IsMicroSpitOpen() { return false; }
bool CHeadBoardDefault::DeviceGetMicroSpitFreq(unsigned short* frequency) { return false; }
bool CHeadBoardDefault::DeviceSetDpi(unsigned int index) { return false; }
bool CHeadBoardDefault::DeviceSetDpiEx(unsigned short first, unsigned short second) { return false; }
bool CHeadBoardDefault::DeviceSetData(unsigned int index, bool direction, unsigned int start, unsigned int count, unsigned char combine) { return false; }
bool CHeadBoardDefault::DeviceSetData(unsigned int index, bool direction, unsigned int start, unsigned int count) { return false; }
bool CHeadBoardDefault::DeviceSetData(bool direction, unsigned int start, unsigned int count) { return false; }
bool CHeadBoardDefault::DeviceSetStart(bool first, bool second) { return false; }
bool CHeadBoardDefault::DeviceGetPaperBorder(bool* border) { return false; }
bool CHeadBoardDefault::DeviceSetPaperBorderSensorPolarity(bool polarity) { return false; }
bool CHeadBoardDefault::DeviceSetDataChannel(unsigned short channels) { return false; }
bool CHeadBoardDefault::DeviceGetDataChannel(unsigned short* channels) { return false; }
bool CHeadBoardDefault::AddMicroRangeRegs(unsigned short start, unsigned short end, std::vector<SAddrInfo>& batch) { return false; }
bool CHeadBoardDefault::DeviceSetMicroRange(unsigned short start, unsigned short end) { return false; }
bool CHeadBoardDefault::DeviceGetFireColumnsCount(unsigned int* count) { return false; }
bool CHeadBoardDefault::DeviceGetRegRWMonitorInfo(char* text) { return false; }
bool CHeadBoardDefault::DeviceGetRegHBCtrl3Value(unsigned char* value) { return false; }
bool CHeadBoardDefault::DeviceGetHBRegGroupInfo(unsigned char* buffer, int count) { return false; }
bool CHeadBoardDefault::DeviceSetWaveValue(std::vector<SWavInfo> bytes) { return false; }
bool CHeadBoardDefault::DeviceSetWaveValue(unsigned short address, unsigned char value) { return false; }
bool CHeadBoardDefault::DeviceGetWaveValue(unsigned short address, unsigned char* value) { return false; }
bool CHeadBoardDefault::DeviceSetChannelFireOffset(int channel, unsigned char offset, bool unused) { return false; }
bool CHeadBoardDefault::DeviceSetFireOffsetRicoh(int index, unsigned char offset) { return false; }
bool CHeadBoardDefault::DeviceSetDataCombinDir(unsigned char direction) { return false; }
bool CHeadBoardDefault::DeviceEnableTestMode(bool on, float unused) { return false; }
bool CHeadBoardDefault::DeviceEnableTestMode_Epson(bool on, float unused) { return false; }
bool CHeadBoardDefault::DeviceSetWhitePHPoints(unsigned short address, unsigned char value) { return false; }
bool CHeadBoardDefault::HeadsExchang_HB(int board, int mode) { return false; }
bool CHeadBoardDefault::GetPrintHeadOffsetVoltage(int index, int32_t* value) { return false; }
bool CHeadBoardDefault::SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower) { return false; }
bool CHeadBoardDefault::GetPrintHeadOffsetVoltageEx(int index, int32_t* value) { return false; }
bool CHeadBoardDefault::SetPrintHeadOffsetVoltageEx(int index, int32_t* value, int upper, int lower) { return false; }
bool CHeadBoardDefault::JetSetEpsonVoltage_2Amplifier_HEAD(int bank) { return false; }
bool CHeadBoardDefault::MotoXGetJetcarPosi(int* p0, int* p1, int* p2, int* p3) { return false; }
bool CHeadBoardDefault::MotoXGetJetcarPosi_Cur(int* p0, int* p1, int* p2, int* p3) { return false; }
bool CHeadBoardDefault::_MotoYSetAutoRun(bool on) { return false; }
bool CHeadBoardDefault::DeviceGetHBLogic(unsigned char* version) { return false; }
bool CHeadBoardDefault::DeviceResetGrating() { return false; }
bool CHeadBoardDefault::SetHeadCtrlSimul(bool first, bool second) { return false; }
bool CHeadBoardDefault::DataClear() { return false; }
bool CHeadBoardDefault::DeviceInitOrFreePower(unsigned char powerSwitch, unsigned char on) { return false; }
uint32_t CHeadBoardDefault::GetHeadNums() { return 0; }
void CHeadBoardDefault::SetHeadNums(uint32_t count) {  }
int CHeadBoardDefault::GetBaseVolaget_WaveForm(int index) { return 0; }
bool CHeadBoardDefault::Posi_unit_len_set(int length) { return false; }
bool CHeadBoardDefault::Posi_unit_num_set(int number) { return false; }
bool CHeadBoardDefault::SetToshibaPointMode(unsigned char mode) { return false; }
bool CHeadBoardDefault::SetToshibaDataSequent(unsigned char sequence) { return false; }
bool CHeadBoardDefault::SetToshibaHeadIndexForReadVoltOrTemp(unsigned char head) { return false; }
bool CHeadBoardDefault::DeviceSetToshibaFireWaveTime(unsigned short time) { return false; }
bool CHeadBoardDefault::DeviceSetToshibaWaveSel(unsigned char* table) { return false; }
bool CHeadBoardDefault::DeviceGetToshibaCfgNo(unsigned char* configByte, unsigned short* configNumber) { return false; }
bool CHeadBoardDefault::DeviceSetToshibaDryRun(bool on) { return false; }
bool CHeadBoardDefault::ToshibaHeadSeleted(unsigned short mask) { return false; }
bool CHeadBoardDefault::DeviceSetToshiBaWaveValue(unsigned short wave, unsigned char* bytes, bool data) { return false; }
bool CHeadBoardDefault::DeviceGetToshiBaWaveValue(unsigned short wave, unsigned char* bytes) { return false; }
bool CHeadBoardDefault::ToshiBaWhitePointType_set(unsigned char* values, int count) { return false; }
bool CHeadBoardDefault::WriteWaveData(unsigned short head, unsigned int dotMode, int voltageOffset, bool verify, bool extra) { return false; }
bool CHeadBoardDefault::WriteWaveDataToDev(unsigned char* image, unsigned short head, unsigned int dotMode, bool verify) { return false; }
int CHeadBoardDefault::WaveSelToIndexList(unsigned int sel0, unsigned int sel1, int* list, int count) { return 0; }
int CHeadBoardDefault::WaveSelToIndexListAll(unsigned int sel0, unsigned int sel1, int* list) { return 0; }
bool CHeadBoardDefault::LoadWaveInfo(const std::string& folder) { return false; }
int CHeadBoardDefault::GetExtraWaveDDrIndex() { return 0; }
bool CHeadBoardDefault::GetWaveSelInfo(unsigned short head, int dotMode, int* count, int* sel0, int* sel1) { return false; }
bool CHeadBoardDefault::DeviceSetWave(unsigned short* dotModes) { return false; }
bool CHeadBoardDefault::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node, std::vector<SAddrInfo>& batch) { return false; }
bool CHeadBoardDefault::SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node) { return false; }
bool CHeadBoardDefault::SetWaveInfo(int index, __PRINT_WAVE_PARAM_NODE* node) { return false; }
int CHeadBoardDefault::GetHeadBoardWaveDDrNums() { return 0; }
uint16_t CHeadBoardDefault::OffsetVoltage_Encode(int32_t, int, int) { return 0; }
int32_t CHeadBoardDefault::OffsetVoltage_Decode(uint16_t) { return 0; }
uint32_t CHeadBoardDefault::MicroSpit_Period(unsigned short) { return 0; }
bool CHeadBoardDefault::Device_Check() const { return false; }
bool CHeadBoardDefault::RegBits_Update(uint16_t, uint8_t, uint8_t) const { return false; }
__PRINT_WAVE_PARAM_NODE* CHeadBoardDefault::WaveNode_Find(unsigned int, uint32_t, int) const { return nullptr; }
