#pragma once
// The ink-channel pages' one write: the ink key (colour code and number) each unit prints, kept in the
// cartridge-unit settings.
#include <utility>
#include <vector>

#include "CSerialize_CartUnit.h"

class InkChannelConfig
{
public:
    // For every (unit id, key) pair the cartridge unit of that id takes the pair's colour code and
    // number (its other fields kept), then "CartUnit.xml" is written. All or nothing: a unit id the
    // settings lack refuses the whole map ("failure", nothing changed), and a refused write puts every
    // unit back.
    static bool InkChannelKey_update(const std::vector<std::pair<int, SCartUnit>>& map);
};
