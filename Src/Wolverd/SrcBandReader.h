#pragma once
// Builds, per colour group of the current job, the chain of source-band threads.
class SrcBandReader
{
public:
  SrcBandReader();
  ~SrcBandReader();
};
