/*
 * Reads, checks and writes the preference models as --model spells them. Kinds pairs each kind
 * with its name, and both reading and labelling look names up there. parameterRefusal holds each
 * kind's parameter range; readModels (through readParameter) and checkModel both use it, so a
 * model read from text and one built in a plan meet the same rules. modelLabel writes the shortest
 * decimal that reads back as the same double, and modelsText folds a one-kind sweep into one label
 * with several parameters.
 */
#include "experiment/preference_model.h"

#include "text/number_text.h"
#include "text/quoted_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace stablematch {

namespace {

struct KindName {
    ModelKind kind;
    std::string_view name;
};

constexpr std::array Kinds{KindName{ModelKind::Uniform, "uniform"}, KindName{ModelKind::Mallows, "mallows"},
                           KindName{ModelKind::MasterList, "masterlist"}, KindName{ModelKind::Euclidean, "euclidean"}};

// std::to_chars with no precision writes the shortest text that reads back as the same double,
// such as "0.5" or "0.1". Any double fits in 32 characters.
std::string shortest(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return {text, result.ptr};
}

// What a parameter of the kind must be, when value is not that; nothing when it is.
std::optional<std::string> parameterRefusal(ModelKind kind, std::optional<double> value)
{
    switch (kind) {
    case ModelKind::Mallows:
        // Written as a negated test, so a NaN fails as well.
        if (!value || !(*value > 0 && *value <= 1))
            return "the dispersion PHI must be a number above 0 and at most 1";
        break;
    case ModelKind::MasterList:
        if (!value || !(*value >= 0 && *value <= 1))
            return "the probability P must be a number from 0 to 1";
        break;
    case ModelKind::Euclidean:
        // The floor test refuses fractions: 2.5 is refused, while 2.0 passes and is labelled "2".
        if (!value || *value != std::floor(*value) || *value < 1 || *value > MaxDimension)
            return "the dimension D must be a whole number from 1 to " + std::to_string(MaxDimension);
        break;
    case ModelKind::Uniform:
        break;
    }
    return std::nullopt;
}

std::string_view kindName(ModelKind kind)
{
    for (const KindName& k : Kinds) {
        if (k.kind == kind)
            return k.name;
    }
    // Reached only by a kind missing from Kinds.
    return "uniform";
}

Expected<PreferenceModel> readParameter(ModelKind kind, std::string_view kindName, std::string_view text)
{
    const std::string item(trimmed(text));
    const std::optional<double> value = parseDecimal(item);
    if (const std::optional<std::string> refused = parameterRefusal(kind, value))
        return fail("--model " + std::string(kindName) + ": " + *refused + ", not " + quotedText(item) + ".");
    // Each kind that readModels passes here refuses a missing value, so value_or(0) never changes
    // the result in practice.
    return PreferenceModel{kind, value.value_or(0)};
}

} // namespace

std::string modelLabel(const PreferenceModel& model)
{
    const std::string name(kindName(model.kind));
    // For example, Mallows with 0.25 gives "mallows:0.25"; uniform carries no parameter.
    return model.kind == ModelKind::Uniform ? name : name + ':' + shortest(model.parameter);
}

Expected<void> checkModel(const PreferenceModel& model, std::string_view spelled)
{
    // The parameter is always present here, so only the range of each kind decides.
    if (const std::optional<std::string> refused = parameterRefusal(model.kind, model.parameter))
        return fail(std::string(spelled) + " " + std::string(kindName(model.kind)) + ": " + *refused + ", not "
                    + shortest(model.parameter) + ".");
    return {};
}

std::string modelsText(const std::vector<PreferenceModel>& models)
{
    std::string text;
    for (const PreferenceModel& model : models) {
        const std::string label = modelLabel(model);
        // The first label is kept whole, and later ones keep only the text after their colon. So
        // {mallows 0.2, mallows 0.5} gives "mallows:0.2,0.5".
        text += text.empty() ? label : ',' + label.substr(label.find(':') + 1);
    }
    return text;
}

std::string parameterName(ModelKind kind)
{
    switch (kind) {
    case ModelKind::Mallows:
        return "phi";
    case ModelKind::MasterList:
        return "p";
    case ModelKind::Euclidean:
        return "d";
    case ModelKind::Uniform:
        break;
    }
    return "";
}

Expected<std::vector<PreferenceModel>> readModels(std::string_view text)
{
    const std::string_view whole = trimmed(text);
    const std::size_t colon = whole.find(':');
    // The text before the first colon, trimmed, must equal one of Kinds' names exactly; if none
    // matches, the loop falls through to the final message.
    const std::string_view name = trimmed(whole.substr(0, colon));
    for (const KindName& k : Kinds) {
        if (k.name != name)
            continue;
        if (k.kind == ModelKind::Uniform) {
            if (colon != std::string_view::npos)
                return fail("--model uniform takes no parameter: write 'uniform', not " + quotedText(whole) + ".");
            return std::vector<PreferenceModel>{PreferenceModel{}};
        }
        if (colon == std::string_view::npos)
            return fail("--model " + std::string(name) + " needs its parameter, e.g. '" + std::string(name)
                        + (k.kind == ModelKind::Euclidean ? ":2'." : ":0.5'."));
        std::vector<PreferenceModel> models;
        std::string_view rest = whole.substr(colon + 1);
        // Splits the parameters at commas: "mallows:0.2,0.5" gives two models. Each one is checked
        // by readParameter, and the first bad one ends the reading.
        for (;;) {
            const std::size_t comma = rest.find(',');
            const Expected<PreferenceModel> model = readParameter(k.kind, k.name, rest.substr(0, comma));
            if (!model)
                return std::unexpected(model.error());
            // Equality is on the read double, so "0.5" and "0.50" count as the same value listed
            // twice.
            for (const PreferenceModel& earlier : models) {
                if (earlier == *model)
                    return fail("--model lists " + modelLabel(*model) + " twice: give each value once.");
            }
            models.push_back(*model);
            if (comma == std::string_view::npos)
                return models;
            rest = rest.substr(comma + 1);
        }
    }
    // Reached when the name matches no kind, including empty text.
    return fail("--model must be uniform, mallows:PHI, masterlist:P or euclidean:D, not " + quotedText(whole) + ".");
}

} // namespace stablematch
