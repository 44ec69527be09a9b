#pragma once

#include "engine/problem.h"

#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// How both sides of an experiment's instances rank each other.
enum class ModelKind {
    Uniform,    // the program's own random instance
    Mallows,    // parameter: the dispersion phi, 0 < phi <= 1, around a reference order per side
    MasterList, // parameter: the probability p, 0 <= p <= 1, of following a common list per side
    Euclidean,  // parameter: the dimension d, 1 to MaxDimension, of the unit cube people live in
};

struct PreferenceModel {
    ModelKind kind = ModelKind::Uniform;
    double parameter = 0;

    friend bool operator==(const PreferenceModel&, const PreferenceModel&) = default;
};

inline constexpr int MaxDimension = 100;

// "uniform", "mallows:0.5", "masterlist:0.25", "euclidean:2": the shortest text that reads
// back as the same model, as the CSV's model column and --model take it.
[[nodiscard]] std::string modelLabel(const PreferenceModel& model);

// One model ("mallows:0.5") or a sweep of one kind over several parameters
// ("mallows:0.2,0.5,1"), as --model takes it. The problem names the value and the range.
[[nodiscard]] Expected<std::vector<PreferenceModel>> readModels(std::string_view text);

// Whether the model's parameter is within its kind's range; the problem names the setting as
// spelled: "model mallows: the dispersion PHI must be a number above 0 and at most 1, not 2."
[[nodiscard]] Expected<void> checkModel(const PreferenceModel& model, std::string_view spelled);

// Models as --model takes them: "uniform", or one kind's parameters ("mallows:0.2,0.5").
// Expects models of one kind.
[[nodiscard]] std::string modelsText(const std::vector<PreferenceModel>& models);

// The name of a model's parameter for axes and messages: "phi", "p", "d", or "" for uniform.
[[nodiscard]] std::string parameterName(ModelKind kind);

} // namespace stablematch
