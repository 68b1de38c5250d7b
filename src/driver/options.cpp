/*
 * Turns the argument list into an Options value in one pass from left to right. Each argument is
 * first looked up in the flag table, then tested for the source suffix; one that fits neither ends
 * the reading. After an early return the fields set so far stand and the later arguments have no
 * effect.
 */
#include "driver/options.h"

#include "platform/platform.h"

namespace {

enum class Flag { Version, Web, Watch, Export };

struct FlagWord {
    const char* word;
    Flag flag;
};

const FlagWord kFlagWords[] = {
    {"--பதிப்பு", Flag::Version}, {"--version", Flag::Version}, {"-v", Flag::Version},
    {"--வலை", Flag::Web},         {"--கண்காணி", Flag::Watch},  {"--ஏற்றுமதி", Flag::Export},
    {"export", Flag::Export},
};

const char* const kSourceSuffix = ".உல்வெ";

bool matchFlag(const std::string& argument, Flag& flag) {
    for (const FlagWord& entry : kFlagWords) {
        if (argument == entry.word) {
            flag = entry.flag;
            return true;
        }
    }
    return false;
}

}  // namespace

Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Holds no value until matchFlag returns true, so it is read in that branch only.
        Flag flag;
        if (matchFlag(argument, flag)) {
            switch (flag) {
                case Flag::Version: options.showVersion = true; return options;
                case Flag::Web: options.web = true; break;
                case Flag::Watch: options.watch = true; break;
                // An export is a web build too: "export" alone sets both fields.
                case Flag::Export: options.exportSite = options.web = true; break;
            }
        } else if (hasEnding(argument, kSourceSuffix)) {
            if (!options.sourceFile.empty()) {
                options.secondSourceFile = argument;
                return options;
            }
            options.sourceFile = argument;
        } else {
            options.unknownArgument = argument;
            // Needed beside the text, since an empty argument is unknown too and leaves
            // unknownArgument empty.
            options.hasUnknownArgument = true;
            return options;
        }
    }
    return options;
}
