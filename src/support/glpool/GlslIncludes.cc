/*
 * Expands include directives in shader text by scanning it from the front and splicing in the
 * modules' GLSL, at most one copy of each.
 */
#include "support/glpool/GlslIncludes.h"

#include "support/glpool/Glsl.h"

#include <algorithm>
#include <set>

namespace qoz {
namespace {

struct Module {
    std::string_view directive;
    std::string_view text;
};

constexpr Module modules[] = {
    {"include(QozGlslProjection)", glsl::QozGlslProjection},
    {"include(QozGlslAlpha)", glsl::QozGlslAlpha},
    {"include(QozGlslRandom)", glsl::QozGlslRandom},
    {"include(lighting)", glsl::lighting},
    {"include(noise3D)", glsl::noise3D},
    {"include(facingQuad)", glsl::facingQuad},
    {"include(trianglePoint)", glsl::trianglePoint},
    {"include(triangleLine)", glsl::triangleLine},
};

} // namespace

std::string resolveGlslIncludes(std::string_view source)
{
    std::string text{source};
    // Modules spliced in so far. A later directive for one of them is erased, so nothing is
    // defined twice and modules that include each other can't keep the loop running.
    std::set<const Module *> included;
    // `position` stays at the start of a spliced text, so directives inside that text are expanded
    // too.
    for (size_t position = 0; (position = text.find("include(", position)) != std::string::npos;) {
        const auto *module = std::ranges::find_if(modules, [&](const Module &candidate) {
            return std::string_view{text}.substr(position).starts_with(candidate.directive);
        });
        if (module == std::end(modules))
            ++position;
        else if (included.insert(module).second)
            text.replace(position, module->directive.size(), '\n' + std::string{module->text});
        else
            text.erase(position, module->directive.size());
    }
    return text;
}

} // namespace qoz
