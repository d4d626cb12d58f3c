#pragma once
// The headers every file of the shell reads; precompiled, never included by hand.
#include <boost/signals2/signal.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"
#include "UILib.h"
