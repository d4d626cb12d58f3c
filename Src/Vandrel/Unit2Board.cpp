#include "Unit2Board.h"

#include "CCustomBoostLog.h"

Unit2Board::Unit2Board() = default;
Unit2Board::~Unit2Board() { Release(); }
bool Unit2Board::Create(int, const CPrintUnitDataMap_Base&) { KLOG_SCOPE(); KLOG(Error) << "failure"; return false; }
bool Unit2Board::GenerateBandData(const std::vector<CBandData*>&, CBandData&) { KLOG_SCOPE(); KLOG(Error) << "failure"; return false; }
bool Unit2Board::Release() { return true; }
int Unit2Board::LinesPerItem_Get(int, int) { return 1; }
bool Unit2Board::Create_SrcData() { return false; }
bool Unit2Board::Create_LineGenerator(int) { return false; }
bool Unit2Board::Release_LineGenerator() { return true; }
bool Unit2Board::Initialize(const std::vector<CBandData*>&, CBandData&) { return false; }
bool Unit2Board::AddSourceLine() { return false; }
bool Unit2Board::Last_Procedure() { return true; }
bool Unit2Board::BandFailed() const { return true; }
void Unit2Board::Range_Done(bool) {}
void Unit2Board::Line_Ended() {}
