#include "cli/instance_command.h"

#include "cli/command_line.h"
#include "cli/drawn_instance.h"
#include "cli/help_text.h"
#include "cli/option_values.h"
#include "datafile/instance_format.h"
#include "experiment/plan_settings.h"

#include <optional>
#include <ostream>

namespace stablematch {

namespace {

constexpr const char* InstanceUsage = R"(Usage: stablematch-cli instance --n N --seed S [--model M] [--format F] [--out FILE]

Writes the instance that `analyse --n N --seed S --model M` analyses and that an
experiment's row with that n, seed and model ran, so that other programs can read it.

{options}
Every command's --file reads the file back in the format its extension names, as the
window does, so the file is written in that format and no other.
)";

// The option list of --help, made from the settings' definitions.
std::string instanceOptionsHelp()
{
    return helpEntries({
        settingEntry(InstanceSizeSetting, "N"),
        {"--seed S", "the instance's seed, " + std::to_string(SeedSetting.lowest) + " to " + std::to_string(SeedSetting.highest)
                         + " (an experiment's CSV gives each row's seed)"},
        {"--model M", "uniform (default), mallows:PHI, masterlist:P or euclidean:D, as the experiment takes it"},
        {"--format F",
         "ranks (the data file the window and --file read), lists (each person's preference list, best "
         "first, one person a line) or json (an object with \"n\", \"men\" and \"women\"; see INSTANCE FORMATS in man stablematch-cli). "
         "Default: the format --out's extension names (.json json, .lists lists, anything else ranks), "
         "which F must match; ranks to standard output"},
        {"--out FILE", "write the instance there instead of to standard output; FILE is written whole or not at all"},
        {"--help", "show this text"},
    });
}

struct InstanceOptions {
    DrawnInstanceOptions draw;
    std::optional<InstanceFormat> format; // as given; then the one written
    std::string out;
    bool help = false;
};

Expected<InstanceOptions> readInstanceOptions(const std::vector<std::string>& args)
{
    const auto given = readCommandLine(args, {{"--help", "-h"}, {"--n", "--seed", "--model", "--format", "--out"}});
    if (!given)
        return std::unexpected(given.error());
    InstanceOptions options;
    for (const auto& [name, text] : given->options) {
        Expected<void> read;
        if (name == "--help" || name == "-h")
            options.help = true;
        else if (name == "--format")
            read = store(readInstanceFormat(text), options.format);
        else if (name == "--out")
            read = store(readFileName(name, text), options.out);
        else
            read = readDrawnInstanceOption(options.draw, name, text);
        if (!read)
            return std::unexpected(read.error());
    }
    if (!options.help && (!options.draw.n || !options.draw.seed))
        return fail("instance needs --n and --seed: they name the instance.");
    if (!options.out.empty()) {
        const Expected<InstanceFormat> format = formatForFile(options.out, options.format);
        if (!format)
            return std::unexpected(format.error());
        options.format = *format;
    }
    return options;
}

} // namespace

int runInstanceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const Expected<InstanceOptions> options = readInstanceOptions(args);
    if (!options) {
        err << options.error().message << " See stablematch-cli instance --help.\n";
        return 2;
    }
    if (options->help) {
        out << usageText(InstanceUsage, {{"options", instanceOptionsHelp()}});
        return 0;
    }
    const Instance instance = drawnInstance(options->draw);
    const std::string source = drawnInstanceCommand(options->draw);
    if (options->out.empty()) {
        TextPieces pieces([&out](std::string_view text) { out << text; });
        writeInstanceText(instance, options->format.value_or(InstanceFormat::Ranks), source, pieces);
        return 0;
    }
    if (const Expected<void> written = writeInstanceFileAs(options->out, instance, options->format, source); !written) {
        err << written.error().message << '\n';
        return 1;
    }
    return 0;
}

} // namespace stablematch
