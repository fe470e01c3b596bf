// The program entry: the start-up steps in order, then the command interpreter.
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "frontend/bench.h"
#include "frontend/console.h"
#include "frontend/inifile.h"
#include "frontend/linereader.h"
#include "frontend/settings.h"
#include "frontend/usage.h"
#include "search/searchparams.h"
#include "frontend/version.h"
#include "util/platform.h"

namespace {

// Copies text into a PATH_SIZE buffer, cut to fit.
void copyCut(char* to, const char* from) {
    std::strncpy(to, from, PATH_SIZE - 1);
    to[PATH_SIZE - 1] = '\0';
}

// The last "i=" argument names the initialization file. A name that does not fit is
// refused with a warning rather than cut, which would name another file.
void takeIniFileName(int argc, char* argv[]) {
    copyCut(iniFileName, "DRASKx.ini");
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] != 'i' || argument[1] != '=') continue;
        // One character more than fits tells a long name from one that just fits.
        char name[PATH_SIZE + 1];
        if (!firstWord(argument + 2, name, sizeof name)) continue;
        if (std::strlen(name) > PATH_SIZE - 1) {
            std::printf("warning: ini file name longer than %d characters, keeping %s\n", PATH_SIZE - 1,
                        iniFileName);
            continue;
        }
        copyCut(iniFileName, name);
    }
}

// The argument "bench" runs the benchmark instead of the interpreter; "bench strong"
// runs it with the strong search.
bool benchAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "bench") == 0) return true;
    return false;
}

bool strongAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "strong") == 0) return true;
    return false;
}

const char* architecturePrefix(unsigned architecture) {
    switch (architecture) {
        case 0: return "Version: X86, ";
        case 6: return "Version: IA64, ";
        case 9: return "Version: X64, ";
        default: return "";
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    platformIgnoreInterrupt();

    // The protocol needs every character to reach the interface at once, and input
    // polling needs nothing read ahead into a stream buffer.
    std::setbuf(stdout, nullptr);
    std::setbuf(stdin, nullptr);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);

    if (infoArgumentAnswered(argc, argv)) return 0;

    if (benchAsked(argc, argv)) {
        // Nothing but the benchmark's own lines: frameworks read the last one.
        initEngine();
        return runBench(strongAsked(argc, argv) ? SearchType::STRONG : SearchType::CLASSIC);
    }

    std::printf("%s v%s\n", PROGRAM_NAME, PROGRAM_VERSION);
    std::printf("DRASK_CUSTOM_VALUES defined\n");

    initEngine();

    unsigned architecture = 0;
    unsigned processors = 0;
    platformProcessorInfo(&architecture, &processors);
    std::printf("%s%u CPU's (1 CPU used)\n", architecturePrefix(architecture), processors);
    std::printf("Search structure = %ukB\n", static_cast<unsigned>(sizeof(Board) / 1024));

    copyCut(programPath, argc > 0 && argv[0] ? argv[0] : "");
    takeIniFileName(argc, argv);
    readIniFile();

    std::printf("'help' displays a list of commands\n");
    commandLoop();
    return 0;
}
