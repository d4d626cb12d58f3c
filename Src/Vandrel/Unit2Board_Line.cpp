#include "Unit2Board_Line.h"

#include "CTiberonClock.h"
#include "Unit2Board.h"

Unit2Board_Line::Unit2Board_Line(Unit2Board& dealer) : m_dealer(dealer) {}
Unit2Board_Line::~Unit2Board_Line() { StopAndWaitExit(CTiberonClock::Infinite); delete m_currentItem; }
bool Unit2Board_Line::OneLoop() { return false; }
bool Unit2Board_Line::Prepare() { return CustomThreadBase::Prepare(); }
void Unit2Board_Line::Finally() { CustomThreadBase::Finally(); }
bool Unit2Board_Line::Create(RangePool&, const CPrintUnitDataMap_Base&) { return false; }
bool Unit2Board_Line::Process() { return false; }
bool Unit2Board_Line::Input_Release() { return false; }
bool Unit2Board_Line::MapBandData_Line_AllInput(int) { return false; }
bool Unit2Board_Line::MapBandData_Line_OneInput(int, const CBandData&) { return false; }
