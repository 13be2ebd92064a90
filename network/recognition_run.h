#pragma once

#include "network/plane_store.h"
#include "network/weight_matrix.h"

#include <cstdint>
#include <string>

namespace hopfield {

enum class Branch { Advance, ExactMatch, Cycle };

inline constexpr int kStepLimit = 10;

// The whole state of the network: planes, weights, step counter and the two
// lines of the run. The result line decides whether a press is counted.
class Network {
public:
    PlaneStore& planes() { return planes_; }
    const PlaneStore& planes() const { return planes_; }
    const WeightMatrix& weights() const { return weights_; }
    std::int32_t stepCounter() const { return stepCounter_; }
    const std::string& resultLine() const { return resultLine_; }
    const std::string& stepLine() const { return stepLine_; }

    void train() { weights_.train(planes_); }
    Branch recognitionStep();
    void reset();

private:
    void updateOutput();

    PlaneStore planes_;
    WeightMatrix weights_;
    std::int32_t stepCounter_ = 0;
    std::string resultLine_;
    std::string stepLine_ = "Шаг - 0";
};

}  // namespace hopfield
