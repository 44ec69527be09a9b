#include "cli/drawn_instance.h"

#include "experiment/model_draws.h"
#include "experiment/plan_options.h"
#include "text/number_text.h"

namespace stablematch {

Expected<void> readDrawnInstanceOption(DrawnInstanceOptions& options, const std::string& name, const std::string& text)
{
    if (name == "--n")
        return store(readSetting(InstanceSizeSetting, trimmed(text)), options.n);
    if (name == "--seed")
        return store(readSetting(SeedSetting, text), options.seed);
    if (name == "--model") {
        const Expected<std::vector<PreferenceModel>> models = readModels(text);
        if (!models)
            return std::unexpected(models.error());
        if (models->size() != 1)
            return fail("--model names one model here, not a sweep: " + quotedText(text) + ".");
        options.model = models->front();
        options.modelGiven = true;
        return {};
    }
    return fail("Unknown option " + quotedText(name) + ".");
}

Instance drawnInstance(const DrawnInstanceOptions& options) { return drawnInstance(*options.n, options.model, *options.seed); }

std::string drawnInstanceCommand(const DrawnInstanceOptions& options)
{
    std::string command = "stablematch-cli instance --n " + std::to_string(options.n.value_or(0)) + " --seed "
                          + std::to_string(options.seed.value_or(0));
    if (options.model.kind != ModelKind::Uniform)
        command += " --model " + modelLabel(options.model);
    return command;
}

} // namespace stablematch
