#include "cli/ShortForm.h"

#include "cli/UnitNames.h"
#include "registry/Names.h"

namespace quantora::cli {

int RunShortForm(TSession& session, const TArguments& positional, TStreams streams) {
    const std::string& input = positional.front();
    const std::string& from = positional[1];
    const std::string& to = positional.back();
    const int category = CategoryHolding(session.Categories, from, &to);
    return ConvertAndPrint(session, category, from, to, input, streams);
}

}  // namespace quantora::cli
