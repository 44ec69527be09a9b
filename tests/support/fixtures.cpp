/*
 * Resolves the fixtures folder, preferring a non-empty STABLEMATCH_FIXTURES environment value over
 * the compiled-in path, and builds fixture paths from it.
 */
#include "support/fixtures.h"

#include <cstdlib>

namespace stablematch::testing {

std::string fixturesFolder()
{
    const char* moved = std::getenv("STABLEMATCH_FIXTURES");
    return moved != nullptr && *moved != '\0' ? moved : STABLEMATCH_FIXTURES_FOLDER;
}

std::string fixture(std::string_view name) { return fixturesFolder() + "/" + std::string(name); }

std::string docsFolder() { return STABLEMATCH_DOCS_FOLDER; }

} // namespace stablematch::testing
