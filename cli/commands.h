#pragma once

#include <ostream>

namespace hopfield::cli {

struct Arguments;

// What the commands of the table run. Each writes its results to `out` and
// throws on failure: SampleFileError or PatternError.
void runCheck(const Arguments& arguments, std::ostream& out);
void runWeights(const Arguments& arguments, std::ostream& out);
void runNormalize(const Arguments& arguments, std::ostream& out);
void runRecall(const Arguments& arguments, std::ostream& out);
void runBasins(const Arguments& arguments, std::ostream& out);
void runCapacity(const Arguments& arguments, std::ostream& out);
void runSamples(const Arguments& arguments, std::ostream& out);
void runCapacityScan(const Arguments& arguments, std::ostream& out);
void runOneStepError(const Arguments& arguments, std::ostream& out);
void runTemperature(const Arguments& arguments, std::ostream& out);

}  // namespace hopfield::cli
