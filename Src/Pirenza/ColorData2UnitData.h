#pragma once
// Chain owner of one colour's colour-to-unit stages (built up in the following commits).
class CColorData2UnitData;
