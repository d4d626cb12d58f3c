#include "SrcBandReader.h"

SrcBandReader::SrcBandReader() = default;
SrcBandReader::~SrcBandReader() = default;
